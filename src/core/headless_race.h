#pragma once

#include "lane_table.h"
#include "meets.h"
#include "race_canvas.h"

namespace plovant {

class RandomSource;

// Told of each step of a race run here, for whoever records or traces it.
class RaceObserver {
public:
    virtual ~RaceObserver() = default;
    // Set up from `athlete`'s record, before the first tick.
    virtual void raceSetUp(const RaceState& /*race*/, const Athlete& /*athlete*/) {}
    virtual void raceTicked(const RaceState& /*race*/) {}
};

// Sets a race up and ticks it to the athlete's finish, as the race window
// would, drawing on `canvas`.
std::int32_t runRaceToFinish(RaceState& race, const Athlete& athlete, RandomSource& random, RaceCanvas& canvas,
                             RaceObserver* observer = nullptr);
// The same race, undrawn: every tick is the headless one.
std::int32_t runRaceToFinish(RaceState& race, const Athlete& athlete, RandomSource& random, NullRaceCanvas& canvas,
                             RaceObserver* observer = nullptr);

// The hidden race of start-up: set up on the fresh record and ticked once,
// which leaves lane 0 its start-underwater speed.
void runStartupRace(RaceState& race, const Athlete& athlete, RandomSource& random, RaceObserver* observer = nullptr);

// A meet's race run straight to the wall, undrawn, each step told to
// `observer` if there is one.
class HeadlessMeetRace final : public MeetRace {
public:
    explicit HeadlessMeetRace(RandomSource& random, RaceObserver* observer = nullptr)
        : random_(random), observer_(observer) {}
    std::int32_t raceMeet(RaceState& race, const Athlete& athlete) override;

private:
    RandomSource& random_;
    RaceObserver* observer_;
};

} // namespace plovant
