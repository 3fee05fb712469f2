#pragma once

#include "athlete.h"
#include "calendar.h"
#include "plan_lines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plovant {

// A plan the search tries: boxes for each phase of the career, and a
// fatigue rule. With the rule, a day whose boxes would bring the fatigue
// warning is played with rest added, or with rest alone when even that
// would: the athlete trains as hard as it can without ever racing tired.
struct CandidatePlan {
    std::vector<BoxMask> phases; // one for each date of phaseStarts()
    bool restWhenWarned = false;

    friend bool operator==(const CandidatePlan&, const CandidatePlan&) = default;
};

// Phases are cut where a meet has just been raced, and long stretches
// without a meet into pieces of about this many days, so that the search can
// build the athlete differently before each meet.
inline constexpr std::int32_t kLongestPhaseDays = 180;

// The dates the phases start on, for a career whose record stands at
// `today`: its next day, the day after each meet still to come, and the
// cuts of long stretches. The last meet's day ends the last phase.
std::vector<CalendarDay> phaseStarts(const CalendarDay& today);

// The same boxes in every phase.
CandidatePlan uniformPlan(std::size_t phaseCount, BoxMask boxes, bool restWhenWarned);

// The boxes of one day: the phase's, and the fatigue rule on `tired`, the
// fatigue before the day.
TrainingSelection candidateBoxes(BoxMask phaseBoxes, bool restWhenWarned, std::int32_t tired);

// The candidate as plan lines, played out from `start` on the path that
// holds every meet (each national championship won). A plan file of these
// lines ticks the same boxes on every day of that path; on another path it
// ticks the boxes of the day before a day that path alone plays, and the
// search judges the lines themselves, so it is exact on every path.
std::vector<PlanLine> planLinesOf(const CandidatePlan& plan, const std::vector<CalendarDay>& starts, const Athlete& start);

// What the fatigue of `tired` becomes after a day with `boxes`.
std::int32_t tiredAfterDay(std::int32_t tired, const TrainingSelection& boxes);

} // namespace plovant
