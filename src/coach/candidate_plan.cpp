/*
 * Turns a candidate plan, one box mask for each phase plus a fatigue rule, into dated plan lines.
 * phaseStarts gives the dates on which the masks change; planLinesOf plays a copy of the athlete
 * day by day, and candidateBoxes settles each day's boxes from the fatigue reached so far. Masks
 * and start dates are matched by index, so both must belong to the same career date.
 */
#include "candidate_plan.h"

#include "meet_paths.h"
#include "meet_slots.h"

#include <algorithm>

namespace plovant {

namespace {
// Must stay the same box as kRestBit in coach_search.cpp.
constexpr int kRestItem = 1;

// Cuts [from, to) into pieces of at most kLongestPhaseDays, of about equal length.
void addCuts(std::vector<CalendarDay>& starts, std::int32_t from, std::int32_t to)
{
    const std::int32_t length = to - from;
    // Rounds up: 400 days make 3 pieces, starting 0, 133 and 266 days after `from`.
    const std::int32_t pieces = (length + kLongestPhaseDays - 1) / kLongestPhaseDays;
    for (std::int32_t i = 0; i < pieces; ++i)
        starts.push_back(calendarDayOf(from + length * i / pieces));
}
} // namespace

std::vector<CalendarDay> phaseStarts(const CalendarDay& today)
{
    std::vector<CalendarDay> starts;
    std::int32_t from = nextDay(today).dayNumber();
    for (const MeetSlot& slot : meetSlots()) {
        const std::int32_t meetDay = slot.date.dayNumber();
        // Relies on the slots being in date order, since `from` only moves forward.
        if (meetDay < from)
            continue;
        addCuts(starts, from, meetDay + 1);
        from = meetDay + 1;
    }
    // With no meet left there is still one phase, starting no later than the career's last day.
    if (starts.empty())
        starts.push_back(calendarDayOf(std::min(from, kCareerEndDayNumber)));
    return starts;
}

CandidatePlan uniformPlan(std::size_t phaseCount, BoxMask boxes, bool restWhenWarned)
{
    return {std::vector<BoxMask>(phaseCount, boxes), restWhenWarned};
}

std::int32_t tiredAfterDay(std::int32_t tired, const TrainingSelection& boxes)
{
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (boxes[static_cast<std::size_t>(item)])
            tired += kTrainingEffects[static_cast<std::size_t>(item)].tired;
    }
    if (std::all_of(boxes.begin(), boxes.end(), [](bool ticked) { return ticked; }))
        tired += kAllItemsExtraTired;
    // Clamped after the whole sum, so the order of the items cannot matter.
    return std::max(tired, 0);
}

TrainingSelection candidateBoxes(BoxMask phaseBoxes, bool restWhenWarned, std::int32_t tired)
{
    TrainingSelection boxes = boxesOfMask(phaseBoxes);
    if (!restWhenWarned || tiredAfterDay(tired, boxes) <= kFatigueWarningLevel)
        return boxes;
    boxes[kRestItem] = true;
    // Adding rest can complete the full set, so this sum may include kAllItemsExtraTired where the
    // first did not.
    if (tiredAfterDay(tired, boxes) <= kFatigueWarningLevel)
        return boxes;
    TrainingSelection restOnly{};
    restOnly[kRestItem] = true;
    return restOnly;
}

std::vector<PlanLine> planLinesOf(const CandidatePlan& plan, const std::vector<CalendarDay>& starts, const Athlete& start)
{
    std::vector<CalendarDay> days;
    std::vector<TrainingSelection> boxes;
    Athlete athlete = start;
    std::size_t phase = 0;
    while (athlete.menuEnabled) {
        const CalendarDay day = nextDay(dateOf(athlete));
        while (phase + 1 < starts.size() && !(day < starts[phase + 1]))
            ++phase;
        // A phase beyond the plan's masks ticks no boxes.
        const BoxMask phaseBoxes = phase < plan.phases.size() ? plan.phases[phase] : BoxMask{0};
        days.push_back(day);
        boxes.push_back(candidateBoxes(phaseBoxes, plan.restWhenWarned, athlete.tired));
        finishUse(athlete, trainUse(athlete, boxes.back()), 1);
    }
    return linesOfDays(days, boxes);
}

} // namespace plovant
