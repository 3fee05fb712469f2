#pragma once

#include "career_history.h"
#include "day_advance.h"
#include "lane_table.h"
#include "meets.h"
#include "race_replay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace plovant {

// Why the record shows what it shows: each use of the menu command and each
// meet explained from what the history keeps, and nothing it does not.

// What training moves, in the columns of the training table.
enum class TrainedStat { KickPower, StrokePower, TurnSkill, DiveSkill, FormSkill, Stamina, Tired };
inline constexpr int kTrainedStatCount = 7;

// The item's change to one stat, read from the training table.
std::int32_t effectOn(const TrainingEffect& effect, TrainedStat stat);

// One stat across a day: before, after, and what moved it.
struct StatChange {
    // Before and after are known: stamina and fatigue always, the hidden
    // attributes where the start and every day's boxes up to this one are.
    bool known = false;
    std::int32_t before = 0;
    std::int32_t after = 0;
    std::array<std::int32_t, kTrainingItemCount> byItem{}; // the ticked items' changes
    std::int32_t allItemsExtra = 0; // the fatigue of doing all eight
    std::int32_t clampedAway = 0;   // what the floor of 0 gave back to the fatigue

    friend bool operator==(const StatChange&, const StatChange&) = default;
};

struct DayFacts {
    std::int32_t dayNumber = 0;
    bool isStart = false;   // the first day: the athlete as drawn, nothing played
    bool boxesKept = false; // false: a day kept before the boxes were
    TrainingSelection ticked{};
    std::array<StatChange, kTrainedStatCount> stats{};
    bool fatigueWarning = false; // in message line 2 at the day's end
    // The two message lines at the day's end, as the core writes them.
    std::string mes1;
    std::string mes2;
    std::optional<std::size_t> meetIndex; // the meet held in this use, if any

    friend bool operator==(const DayFacts&, const DayFacts&) = default;
};

// The facts of the history's day `dayIndex` (which must exist).
DayFacts dayFactsOf(const CareerHistory& history, std::size_t dayIndex);

// The history's day on which a meet's result was seen: the day after its date.
std::optional<std::size_t> dayIndexOfMeet(const CareerHistory& history, std::size_t meetIndex);

// A meet's conditions and results, from its kept set-up.
struct MeetFacts {
    MeetKind kind = MeetKind::Local;
    std::int32_t year = 0;
    std::int32_t place = 0;
    std::int32_t rivalBase = 0; // the rivals' stats lie from this to this + 999
    std::int32_t raceLength = 0;
    // What follows is known only where the set-up was kept.
    bool setUpKept = false;
    LaneStart athlete;
    std::int32_t staminaStat = 0;
    // The fatigue's divisor of the race stamina; 0 where none applied.
    std::int32_t fatigueDivisor = 0;
    RaceResults results;
};

// The highest a rival's stat can be drawn above the meet's strength.
inline constexpr std::int32_t kRivalSpread = 999;

MeetFacts meetFactsOf(const CareerHistory& history, std::size_t meetIndex);

} // namespace plovant
