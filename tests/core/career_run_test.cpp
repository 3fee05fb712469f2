/*
 * Checks runs of several days at three levels. nextMeetDate finds the coming meet, plannedRunDays
 * turns a run length into a number of days, and playRun plays them until a stop applies. The
 * central rule is that a run leaves the career exactly as the same days played singly would. The
 * last test drives CareerRun by hand, reporting each played day to it as a caller's own loop
 * would.
 */
#include "career_run.h"
#include "row_name.h"
#include "scripted_meet_race.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace plovant {
namespace {

using test::ScriptedMeetRace;

Athlete athleteOn(CalendarDay date, std::int32_t nationalTeam = 0)
{
    Athlete athlete;
    athlete.year = date.year;
    athlete.month = date.month;
    athlete.day = date.day;
    athlete.nationalTeam = nationalTeam;
    return athlete;
}

struct NextMeetCase {
    const char* name;
    CalendarDay today;
    std::int32_t nationalTeam;
    // Empty when no meet is left for this athlete in the career.
    std::optional<CalendarDay> next;
};

void PrintTo(const NextMeetCase& row, std::ostream* out) { *out << row.name; }

class NextMeet : public testing::TestWithParam<NextMeetCase> {};

// The search starts after today's date and depends on the nationalTeam flag: from 4/6/21 it gives
// the Olympics on 4/8/15 with the flag set, and otherwise passes on to 5/8/24.
TEST_P(NextMeet, IsTheFirstMeetWhoseConditionHolds)
{
    const NextMeetCase& row = GetParam();
    EXPECT_EQ(nextMeetDate(athleteOn(row.today, row.nationalTeam)), row.next);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, NextMeet,
    testing::Values(NextMeetCase{"firstDay", {1, 1, 1}, 0, CalendarDay{1, 7, 20}},
                    NextMeetCase{"theEveIsBeforeTheMeet", {1, 7, 19}, 0, CalendarDay{1, 7, 20}},
                    // On a meet's own date (before its use) the meet is today, not next.
                    NextMeetCase{"theMeetsOwnDate", {1, 7, 20}, 0, CalendarDay{2, 7, 20}},
                    NextMeetCase{"yearThreeHoldsNone", {2, 7, 21}, 0, CalendarDay{4, 6, 20}},
                    NextMeetCase{"nationalChampionWaitsForTheOlympics", {4, 6, 21}, 1, CalendarDay{4, 8, 15}},
                    NextMeetCase{"othersSkipTheOlympics", {4, 6, 21}, 0, CalendarDay{5, 8, 24}},
                    NextMeetCase{"nationalChampionWaitsForTheWorlds", {6, 6, 21}, 1, CalendarDay{6, 7, 20}},
                    NextMeetCase{"othersSkipTheWorlds", {6, 6, 21}, 0, CalendarDay{7, 8, 24}},
                    NextMeetCase{"noneAfterTheLastNationals", {10, 6, 21}, 0, std::nullopt},
                    NextMeetCase{"noneAfterTheLastWorlds", {10, 7, 21}, 0, std::nullopt}),
    test::RowName{});

// From every date of the career, with the flag either way: the run to the
// eve ends on the day before a meet that will be held, holds none on the
// way, and is under two years.
TEST(RunToTheEve, EndsTheDayBeforeTheNextMeetHeldAndIsUnderTwoYears)
{
    std::int32_t longest = 0;
    // The career's last day is left out as a start, since no run is planned from it.
    for (std::int32_t today = 0; today < kCareerEndDayNumber; ++today) {
        for (const std::int32_t team : {0, 1}) {
            const Athlete start = athleteOn(calendarDayOf(today), team);
            const std::int32_t days = plannedRunDays(RunLength::ToNextMeetsEve, start);
            ASSERT_GE(days, 0);
            longest = std::max(longest, days);
            Athlete walked = start;
            // The walk begins at day 1 because the starting date may itself be a meet's date. From
            // 1/7/18 the run is one day long: it walks to the 19th, and the day after it is the
            // meet of the 20th.
            for (std::int32_t day = 1; day <= days; ++day) {
                walked = athleteOn(calendarDayOf(today + day), team);
                ASSERT_EQ(meetOnDate(walked), nullptr) << "a meet inside the run from day " << today;
            }
            const Athlete after = athleteOn(calendarDayOf(today + days + 1), team);
            // Without a next meet the run must reach the career's last day exactly, so the day
            // after it is not looked at.
            if (nextMeetDate(start))
                ASSERT_NE(meetOnDate(after), nullptr) << "no meet after the run from day " << today << " team " << team;
            else
                ASSERT_EQ(today + days, kCareerEndDayNumber) << "from day " << today;
        }
    }
    // The longest wait starts on 2/7/20, with the next meet on 4/6/20. That is 690 days, so 689 to
    // the eve, against a limit of 720.
    EXPECT_LT(longest, 2 * kMonthsPerYear * kDaysPerMonth);
}

// A scripted career's run against the same days played one use at a time.
struct RunCase {
    const char* name;
    CalendarDay start;
    std::int32_t tired;
    // Indexes of the training boxes to tick.
    std::vector<int> boxes;
    RunLength length;
    RunStop stop;
    std::int32_t days; // uses the run plays
    // The date after the last use. It can be further on than days suggests, because a meet's use
    // moves the date by two.
    CalendarDay end;
};

void PrintTo(const RunCase& row, std::ostream* out) { *out << row.name; }

class Runs : public testing::TestWithParam<RunCase> {};

TEST_P(Runs, StopWhereTheyShouldAndEqualSingleUses)
{
    const RunCase& row = GetParam();
    Athlete start = athleteOn(row.start);
    start.tired = row.tired;
    // As the day before left it.
    if (row.tired > kFatigueWarningLevel)
        start.mes2 = kFatigueWarning;
    start.kickPower = 3000;
    start.stamina = 6000;
    TrainingSelection ticked{};
    for (int box : row.boxes)
        ticked[box] = true;

    // A career built this way starts with an empty history, so its number of stored days equals
    // the number of uses played.
    Career run(start, {}, {});
    ScriptedMeetRace runRaces{3};
    EXPECT_EQ(playRun(run, row.length, ticked, runRaces), row.stop);
    EXPECT_EQ(dateOf(run.athlete()), row.end);
    EXPECT_EQ(run.history().days().size(), static_cast<std::size_t>(row.days));

    Career single(start, {}, {});
    // The second career gets its own race script with the same place. Sharing one would let the
    // first run use up the result.
    ScriptedMeetRace singleRaces{3};
    for (std::int32_t use = 0; use < row.days; ++use)
        single.playDay(ticked, singleRaces);
    EXPECT_EQ(run, single);
    EXPECT_EQ(runRaces.given, singleRaces.given);
}

// The planned length is an upper limit: the week from 1/7/17 ends after 3 uses because a meet was
// held. When the planned days and the season run out together, as in the 40-day row, SeasonEnd is
// reported instead of DaysDone. On a meet's eve the plan is zero days, and DaysDone comes back
// with nothing played.
INSTANTIATE_TEST_SUITE_P(
    ScriptedCareers, Runs,
    testing::Values(
        RunCase{"aWeek", {1, 1, 1}, 0, {3}, RunLength::Week, RunStop::DaysDone, 7, {1, 1, 8}},
        RunCase{"aMonthRollsTheMonth", {1, 1, 1}, 0, {0, 1}, RunLength::Month, RunStop::DaysDone, 30, {1, 2, 1}},
        RunCase{"toTheNationalsEve", {4, 1, 1}, 0, {1, 4}, RunLength::ToNextMeetsEve, RunStop::DaysDone, 5 * 30 + 18,
                {4, 6, 19}},
        // Weight training: 7420, 7740, then 8060 shows the warning.
        RunCase{"theFatigueWarningOnTheThirdDay", {1, 1, 1}, 7100, {7}, RunLength::Month, RunStop::FatigueWarning, 3,
                {1, 1, 4}},
        // A warning already shown does not stop the run.
        RunCase{"aWarningShownBeforeGoesOn", {1, 1, 1}, 9000, {7}, RunLength::Week, RunStop::DaysDone, 7, {1, 1, 8}},
        // The 18th, the 19th, then the meet of the 20th: its race, and the date moves to the 21st.
        RunCase{"aWeekCrossesTheLocalMeet", {1, 7, 17}, 0, {}, RunLength::Week, RunStop::MeetHeld, 3, {1, 7, 21}},
        RunCase{"aMonthReachesTheSeasonEnd", {10, 7, 25}, 0, {1}, RunLength::Month, RunStop::SeasonEnd, 6,
                {10, 8, 1}},
        RunCase{"noMeetLeftRunsToTheSeasonEnd", {10, 6, 21}, 0, {}, RunLength::ToNextMeetsEve, RunStop::SeasonEnd, 40,
                {10, 8, 1}},
        RunCase{"onTheEveThereIsNothingToPlay", {1, 7, 19}, 0, {}, RunLength::ToNextMeetsEve, RunStop::DaysDone, 0,
                {1, 7, 19}}),
    test::RowName{});

TEST(Runs, NoneAfterTheSeasonEnd)
{
    Athlete over = athleteOn(kCareerEnd);
    over.menuEnabled = false;
    Career career(over, {}, {});
    ScriptedMeetRace races;
    // Zero planned days report SeasonEnd here, not the DaysDone of a run begun on an eve, and the
    // empty history below shows that no day was played.
    for (const RunLength length : {RunLength::Week, RunLength::Month, RunLength::ToNextMeetsEve}) {
        EXPECT_EQ(plannedRunDays(length, over), 0);
        EXPECT_EQ(playRun(career, length, TrainingSelection{}, races), RunStop::SeasonEnd);
    }
    EXPECT_TRUE(career.history().days().empty());
}

TEST(Runs, AStopEndsTheRunBeforeItsNextDay)
{
    Career career(athleteOn({1, 1, 1}), {}, {});
    ScriptedMeetRace races;
    CareerRun run(RunLength::Month, career);
    // The day is played while the arguments are evaluated, so dayPlayed gets control only after
    // the career has moved on.
    run.dayPlayed(career, career.playDay(TrainingSelection{}, races));
    run.stopNow();
    EXPECT_EQ(run.stop(), RunStop::Stopped);
    // The career itself still plays this day, but the stopped run does not count it: daysPlayed
    // stays at 1 and the reason stays Stopped.
    run.dayPlayed(career, career.playDay(TrainingSelection{}, races));
    EXPECT_EQ(run.daysPlayed(), 1);
    EXPECT_EQ(run.stop(), RunStop::Stopped);
}

} // namespace
} // namespace plovant
