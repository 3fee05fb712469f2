#pragma once

#include "athlete.h"
#include "day_advance.h"
#include "meets.h"
#include "plan_lines.h"

#include <array>
#include <cstdint>
#include <vector>

namespace plovant {

// One use of the menu command on the record alone, as Career::playDay plays
// it but for the history: the day's training, the announcements and the
// meet of the date entered into the record. Gives the meet, if one is held;
// its race is the caller's, and finishUse records its place.
const Meet* trainUse(Athlete& athlete, const TrainingSelection& boxes);
// The rest of the use: the meet's result (when one was held) and the season end.
void finishUse(Athlete& athlete, const Meet* meet, std::int32_t place);

// A meet on a path of a plan's career: the record as the race reads it
// (the day's training done, the meet's parameters entered) and the next
// meet after a win and after any other place.
struct MeetNode {
    Athlete athlete;
    int slot = -1;
    std::array<std::int32_t, 2> next{-1, -1};
};

inline constexpr int kAfterWin = 0;
inline constexpr int kAfterLoss = 1;

// Every path a plan's career can take from `start`. A plan fixes each day's
// training, so only the races are chance; and of their results only a
// national championship's changes what follows, by opening the Olympics or
// the world championship, whose meet day also moves the calendar past a
// day of training. So the days are played here once, and a future plays
// only the races along its path. nodes[0] is the first meet (none: empty).
struct MeetPaths {
    std::vector<MeetNode> nodes;
};

MeetPaths meetPathsOf(const Athlete& start, const PlanDays& plan);

} // namespace plovant
