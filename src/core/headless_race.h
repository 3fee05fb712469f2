#pragma once

#include "lane_table.h"
#include "meets.h"
#include "race_canvas.h"

namespace plovant {

class RandomSource;

// Sets a race up and ticks it to the athlete's finish, as the race window
// would, without drawing anything.
std::int32_t runRaceToFinish(RaceState& race, const Athlete& athlete, RandomSource& random, RaceCanvas& canvas);

// The hidden race of start-up: set up on the fresh record and ticked once,
// which leaves lane 0 its start-underwater speed.
void runStartupRace(RaceState& race, const Athlete& athlete, RandomSource& random);

class HeadlessMeetRace final : public MeetRace {
public:
    HeadlessMeetRace(RaceState& race, RandomSource& random) : race_(race), random_(random) {}
    std::int32_t raceMeet(const Athlete& athlete) override;

private:
    RaceState& race_;
    RandomSource& random_;
};

} // namespace plovant
