/*
 * Checks the history a career keeps: the numbering of its dates, and the lists of days and meets
 * it gathers. Dates are counted on a calendar of twelve 30-day months, and the day list relies on
 * that count to keep its entries in rising order. Both lists have a fixed limit sized for one
 * career, and clearing them makes the history ready for another.
 */
#include "career_history.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plovant {
namespace {

struct DateCase {
    const char* name;
    std::int32_t year, month, day;
    std::int32_t dayNumber;
};

void PrintTo(const DateCase& row, std::ostream* out) { *out << row.name; }

class DayNumber : public testing::TestWithParam<DateCase> {};

// The number is 360 * (year - 1) + 30 * (month - 1) + (day - 1), so 1/7/20 gives 180 + 19 = 199.
TEST_P(DayNumber, CountsTwelveMonthsOfThirtyDaysFromTheStart)
{
    const DateCase& row = GetParam();
    EXPECT_EQ(dayNumberOf(row.year, row.month, row.day), row.dayNumber);
}

TEST_P(DayNumber, GivesTheDateBack)
{
    const DateCase& row = GetParam();
    EXPECT_EQ(calendarDayOf(row.dayNumber), (CalendarDay{row.year, row.month, row.day}));
}

INSTANTIATE_TEST_SUITE_P(History, DayNumber,
                         testing::Values(DateCase{"TheStart", 1, 1, 1, 0}, DateCase{"LastDayOfAMonth", 1, 1, 30, 29},
                                         DateCase{"NextMonth", 1, 2, 1, 30}, DateCase{"NextYear", 2, 1, 1, 360},
                                         DateCase{"TheLocalMeetOfYear1", 1, 7, 20, 199},
                                         DateCase{"TheCareersEnd", 10, 8, 1, 3450}),
                         test::RowName{});

// Only the date and speed vary, so the speed tells which of several calls was kept.
Athlete on(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t speed = 0)
{
    Athlete athlete;
    athlete.year = year;
    athlete.month = month;
    athlete.day = day;
    athlete.speed = speed;
    athlete.stamina = 2;
    athlete.technique = 3;
    athlete.tired = 4;
    return athlete;
}

// A day is kept only when it is later than the last one kept, so the first record of a date
// stands.
TEST(History, KeepsTheShownStatsOfEachNewDayOnly)
{
    CareerHistory history;
    history.addDay(on(1, 1, 1, 100));
    history.addDay(on(1, 1, 1, 200)); // the same date again
    history.addDay(on(1, 1, 3, 300));
    history.addDay(on(1, 1, 2, 400)); // an earlier date
    ASSERT_EQ(history.days().size(), 2u);
    EXPECT_EQ(history.days()[0], (HistoryDay{0, 100, 2, 3, 4}));
    EXPECT_EQ(history.days()[1], (HistoryDay{2, 300, 2, 3, 4}));
}

TEST(History, PlacesAMeetOnItsDateOfTheYear)
{
    CareerHistory history;
    history.addMeet(meetOf(MeetKind::PanPacific), 5, 8);
    ASSERT_EQ(history.meets().size(), 1u);
    // Year 5, 8/24 is day 1440 + 210 + 23 = 1673. No set-up was passed in, so none is held.
    EXPECT_EQ(history.meets()[0], (HistoryMeet{MeetKind::PanPacific, 5, dayNumberOf(5, 8, 24), 8, std::nullopt}));
}

TEST(History, HoldsATenYearCareerAndNoMore)
{
    // Day numbers run from 0 to 3450, both ends included, which makes 3451 days.
    EXPECT_EQ(CareerHistory::kMaxDays, 3451u);
    EXPECT_EQ(CareerHistory::kMaxMeets, 13u);

    CareerHistory history;
    // Eleven years offer 3960 days, more than the limit.
    for (std::int32_t year = 1; year <= 11; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= 30; ++day)
                history.addDay(on(year, month, day));
        }
    }
    for (int meet = 0; meet < 20; ++meet)
        history.addMeet(meetOf(MeetKind::Local), 1, 1);
    EXPECT_EQ(history.days().size(), CareerHistory::kMaxDays);
    EXPECT_EQ(history.days().back().dayNumber, kCareerEndDayNumber);
    EXPECT_EQ(history.meets().size(), CareerHistory::kMaxMeets);

    history.clear();
    EXPECT_TRUE(history.days().empty());
    EXPECT_TRUE(history.meets().empty());
    // The first date is accepted again, so clearing also forgets the last day kept.
    history.addDay(on(1, 1, 1));
    EXPECT_EQ(history.days().size(), 1u);
}

} // namespace
} // namespace plovant
