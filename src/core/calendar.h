#pragma once

#include <cstdint>

namespace plovant {

// The game's calendar: twelve months of 30 days, from year 1, month 1, day 1
// until the season end after July of year 10.
inline constexpr std::int32_t kDaysPerMonth = 30;
inline constexpr std::int32_t kMonthsPerYear = 12;
inline constexpr std::int32_t kLastYear = 10;
inline constexpr std::int32_t kLastMonth = 7;

// Days since year 1, month 1, day 1: the calendar as one number line.
constexpr std::int32_t dayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return ((year - 1) * kMonthsPerYear + (month - 1)) * kDaysPerMonth + (day - 1);
}

// A date as the main window shows it.
struct CalendarDay {
    std::int32_t year = 1;
    std::int32_t month = 1;
    std::int32_t day = 1;

    constexpr std::int32_t dayNumber() const { return dayNumberOf(year, month, day); }

    // Written out rather than as <=>: Qt 6.4's moc, which reads the headers
    // of the windows, cannot parse <compare>.
    friend constexpr bool operator==(const CalendarDay&, const CalendarDay&) = default;
    friend constexpr bool operator<(const CalendarDay& a, const CalendarDay& b) { return a.dayNumber() < b.dayNumber(); }
    friend constexpr bool operator<=(const CalendarDay& a, const CalendarDay& b) { return a.dayNumber() <= b.dayNumber(); }
    friend constexpr bool operator>(const CalendarDay& a, const CalendarDay& b) { return b < a; }
    friend constexpr bool operator>=(const CalendarDay& a, const CalendarDay& b) { return b <= a; }
};

constexpr CalendarDay calendarDayOf(std::int32_t dayNumber)
{
    return {dayNumber / (kMonthsPerYear * kDaysPerMonth) + 1, dayNumber / kDaysPerMonth % kMonthsPerYear + 1,
            dayNumber % kDaysPerMonth + 1};
}

// The day after `date`: one day on, the month rolling over after its 30th
// day and the year after its 12th month.
constexpr CalendarDay nextDay(CalendarDay date)
{
    date.day += 1;
    if (date.day > kDaysPerMonth) {
        date.day -= kDaysPerMonth;
        date.month += 1;
    }
    if (date.month > kMonthsPerYear) {
        date.month -= kMonthsPerYear;
        date.year += 1;
    }
    return date;
}

// The day the last use of the menu command moves to: the day after July of
// the last year, when the season end switches the menu off.
inline constexpr CalendarDay kCareerEnd{kLastYear, kLastMonth + 1, 1};
inline constexpr std::int32_t kCareerEndDayNumber = kCareerEnd.dayNumber();

} // namespace plovant
