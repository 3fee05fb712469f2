#pragma once

#include "calendar.h"
#include "day_advance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plovant {

// From its date on, a line's boxes are ticked, until the next line's date.
struct PlanLine {
    CalendarDay from;
    TrainingSelection boxes{};

    friend bool operator==(const PlanLine&, const PlanLine&) = default;
};

// "2,3,6", "-" for none, in the form the command line and plan files take.
std::string describeBoxes(const TrainingSelection& boxes);

// The boxes as bits, box k as bit k: 256 sets in one byte, for the search.
using BoxMask = std::uint8_t;
TrainingSelection boxesOfMask(BoxMask mask);
BoxMask maskOfBoxes(const TrainingSelection& boxes);

// The boxes of each use, by the day number it moves the calendar to: the
// last line dated on or before that day, none before the first line. Read
// once into a table, so a day's boxes cost one lookup however long the plan.
class PlanDays {
public:
    explicit PlanDays(const std::vector<PlanLine>& lines);
    const TrainingSelection& boxesOn(const CalendarDay& day) const;

private:
    std::vector<TrainingSelection> byDay_;
};

// A plan as a plan file: `comments` as "#" lines, then one line a change.
std::string planFileText(const std::vector<PlanLine>& lines, const std::vector<std::string>& comments);

// The lines that tick `boxesByUse[i]` on the use that moves the calendar to
// `days[i]`, a line only where the boxes change (none while nothing is ticked).
std::vector<PlanLine> linesOfDays(const std::vector<CalendarDay>& days, const std::vector<TrainingSelection>& boxesByUse);

} // namespace plovant
