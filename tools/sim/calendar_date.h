#pragma once

#include "athlete.h"
#include "career_history.h"
#include "day_advance.h"
#include "season_end.h"

#include <cstdint>

namespace plovant::sim {

// A date of the game's calendar: ten years of twelve 30-day months.
struct CalendarDate {
    std::int32_t year = 1;
    std::int32_t month = 1;
    std::int32_t day = 1;

    // Days since year 1, month 1, day 1: the calendar as one number line.
    constexpr std::int32_t dayNumber() const { return dayNumberOf(year, month, day); }

    friend constexpr bool operator==(const CalendarDate&, const CalendarDate&) = default;
    friend constexpr bool operator<(const CalendarDate& a, const CalendarDate& b) { return a.dayNumber() < b.dayNumber(); }
    friend constexpr bool operator<=(const CalendarDate& a, const CalendarDate& b) { return a.dayNumber() <= b.dayNumber(); }
};

inline constexpr std::int32_t kCareerYears = kLastYear;
// The date the last use of the menu command moves to: the day after July of
// year 10, when the season end switches the menu off.
inline constexpr CalendarDate kCareerEnd{kLastYear, kLastMonth + 1, 1};

constexpr CalendarDate dateOf(const Athlete& athlete)
{
    return {athlete.year, athlete.month, athlete.day};
}

// The date the next use of the menu command moves the calendar to.
inline CalendarDate nextDate(const Athlete& athlete)
{
    Athlete probe;
    probe.year = athlete.year;
    probe.month = athlete.month;
    probe.day = athlete.day;
    advanceCalendar(probe);
    return dateOf(probe);
}

} // namespace plovant::sim
