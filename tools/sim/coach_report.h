#pragma once

#include "coach_search.h"

#include <string>
#include <vector>

namespace plovant::sim {

// What the coach was asked: for the heading of the report and the plan file.
struct CoachQuestion {
    std::string from;    // "a new career" or the career file's name
    CalendarDay today;   // the career's date
    std::uint32_t seed = 0;
    std::uint64_t budget = 0;
};

std::string coachReportText(const CoachAdvice& advice, const CoachQuestion& question);
std::string coachReportJson(const CoachAdvice& advice, const CoachQuestion& question);

// The best plan as a plan file, its figures in the comments at its head.
std::string coachPlanFile(const CoachAdvice& advice, const CoachQuestion& question);

// "3,4,6 from 1/1/2, 1,4,7 from 2/7/21": a plan's phases, equal neighbours joined.
std::string phasesText(const RankedPlan& plan, const std::vector<CalendarDay>& starts);

} // namespace plovant::sim
