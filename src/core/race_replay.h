#pragma once

#include "athlete.h"
#include "lane_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace plovant {

// The lane table and race variables as a kept set-up left them, ready for
// the first tick: the lanes raced start at the wall, the others stay empty.
RaceState raceFromSetUp(const KeptRaceSetUp& setUp, std::string meetName = {});

// The record a replayed race reads: only the stamina stat, the 100 % of the
// bar, is read by the ticks.
Athlete replayAthleteOf(const KeptRaceSetUp& setUp);

// One lane at the end of a race: where it finished among the lanes raced,
// and the tick at which it first touched the wall (0: it had not when the
// athlete finished and the race ended).
struct LaneResult {
    std::int32_t place = 0;
    std::int32_t touchTick = 0;
    std::int32_t progress = 0;

    friend bool operator==(const LaneResult&, const LaneResult&) = default;
};

// A whole race run again from its set-up: the athlete's place as the game
// gives it, the ticks it took, whether the stalled athlete was helped to the
// wall, and every lane's result.
struct RaceResults {
    std::int32_t place = 0;
    std::int32_t ticks = 0;
    bool rescued = false;
    std::int32_t lanesRaced = 0;
    std::array<LaneResult, kLaneCount> lanes{};
    // The held speeds the race leaves, which the next race starts from.
    LaneColumn speedsLeft{};

    friend bool operator==(const RaceResults&, const RaceResults&) = default;
};

// Ticks the race of `setUp` to the athlete's finish, undrawn. The athlete's
// place is the game's (a rival level with it in whole percent is ahead);
// the rivals around it come in the order they touched the wall, and those
// that had not by their progress.
RaceResults replayRace(const KeptRaceSetUp& setUp);

} // namespace plovant
