/*
 * Converts training plans between their forms: dated lines, a table with one entry a day, bit
 * masks and text. PlanDays expands lines into the table, and linesOfDays goes the other way,
 * keeping just the changes. Both begin with no boxes ticked, which is why a plan that opens with
 * rest needs no line for it.
 */
#include "plan_lines.h"

#include <algorithm>

namespace plovant {

std::string describeBoxes(const TrainingSelection& boxes)
{
    std::string text;
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (!boxes[static_cast<std::size_t>(item)])
            continue;
        if (!text.empty())
            text += ',';
        // One character an item, which holds while there are at most ten items.
        text += static_cast<char>('0' + item);
    }
    return text.empty() ? "-" : text;
}

// Mask 0x4C has bits 2, 3 and 6 set and so ticks boxes 2, 3 and 6. maskOfBoxes is the inverse.
TrainingSelection boxesOfMask(BoxMask mask)
{
    TrainingSelection boxes{};
    for (int item = 0; item < kTrainingItemCount; ++item)
        boxes[static_cast<std::size_t>(item)] = (mask >> item & 1) != 0;
    return boxes;
}

BoxMask maskOfBoxes(const TrainingSelection& boxes)
{
    BoxMask mask = 0;
    for (int item = 0; item < kTrainingItemCount; ++item) {
        if (boxes[static_cast<std::size_t>(item)])
            mask = static_cast<BoxMask>(mask | 1u << item);
    }
    return mask;
}

// The extra entry is for the career's end day itself: day numbers run from 0 to 3450, so the table
// holds 3451.
PlanDays::PlanDays(const std::vector<PlanLine>& lines) : byDay_(static_cast<std::size_t>(kCareerEndDayNumber) + 1)
{
    std::size_t reached = 0;
    TrainingSelection current{};
    for (std::int32_t day = 0; day <= kCareerEndDayNumber; ++day) {
        // Lines must be in date order, since a later-dated one holds back those behind it. When
        // several have come due, the last one wins.
        while (reached < lines.size() && lines[reached].from.dayNumber() <= day)
            current = lines[reached++].boxes;
        byDay_[static_cast<std::size_t>(day)] = current;
    }
}

const TrainingSelection& PlanDays::boxesOn(const CalendarDay& day) const
{
    // Dates outside the career take the boxes of its first or last day.
    const std::int32_t number = std::clamp(day.dayNumber(), 0, kCareerEndDayNumber);
    return byDay_[static_cast<std::size_t>(number)];
}

std::string planFileText(const std::vector<PlanLine>& lines, const std::vector<std::string>& comments)
{
    std::string text;
    for (const std::string& comment : comments)
        text += "# " + comment + "\n";
    for (const PlanLine& line : lines)
        text += std::to_string(line.from.year) + "/" + std::to_string(line.from.month) + "/" +
                std::to_string(line.from.day) + " " + describeBoxes(line.boxes) + "\n";
    return text;
}

std::vector<PlanLine> linesOfDays(const std::vector<CalendarDay>& days, const std::vector<TrainingSelection>& boxesByUse)
{
    std::vector<PlanLine> lines;
    TrainingSelection current{};
    // Stops at the end of the shorter list.
    for (std::size_t i = 0; i < days.size() && i < boxesByUse.size(); ++i) {
        // Uses of none, 2, 2, none give two lines: one that ticks box 2 and one that clears it.
        if (boxesByUse[i] == current)
            continue;
        current = boxesByUse[i];
        lines.push_back({days[i], current});
    }
    return lines;
}

} // namespace plovant
