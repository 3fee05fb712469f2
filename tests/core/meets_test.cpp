/*
 * Covers the competition side of the career, from the announcement of a meet through its date, its
 * race parameters and its result to whole days played through Career. The lower layers are tested
 * by table: announceNextMeet writes mes1, meetOnDate picks the meet, runMeet fills the record,
 * races and stores the outcome. ScriptedMeetRace stands in for the race; it hands out the places
 * it was given and keeps what it saw at each call. The nationalTeam flag links the meets, since a
 * win at the nationals opens the Olympics or the world championships. The MeetDay tests then check
 * the order within playDay: training and date first, then either a race or an announcement.
 */
#include "career.h"
#include "meets.h"
#include "row_name.h"
#include "scripted_meet_race.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace plovant {
namespace {

using test::ScriptedMeetRace;

constexpr const char* kNoMeet = "試合の予定無し";
// Years 5, 7 and 9 use this spelling with なし in hiragana, the other years the one above in kanji.
// The comparison is exact, so the two cannot be swapped.
constexpr const char* kNoMeetPanPacific = "試合の予定なし";
constexpr const char* kLocalAhead = "次の大会は7月20日 ぺけらの水泳大会";
constexpr const char* kNationalAhead = "次の大会は6月20日 日本選手権";
constexpr const char* kOlympicsAhead = "次の大会は8月15日 オリンピック";
constexpr const char* kWorldAhead = "次の大会は7月20日 世界選手権";
// This meet goes by three names: the long one here, パンパシフィック as meetName in the record, and パンパシ大会
// in the result text.
constexpr const char* kPanPacificAhead = "次の大会は8月24日 パンパシフィック水泳選手権大会";
// A text that no rule writes, so finding it afterwards proves that mes1 was left alone.
constexpr const char* kYesterday = "昨日のメッセージ";

// Fields other than the date and the flag keep their defaults. The flag is 1 for a member of the
// national team and 0 otherwise.
Athlete onDate(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t nationalTeam)
{
    Athlete athlete;
    athlete.year = year;
    athlete.month = month;
    athlete.day = day;
    athlete.nationalTeam = nationalTeam;
    return athlete;
}

struct AnnouncementCase {
    const char* name;
    std::int32_t year, month, day, nationalTeam;
    const char* mes1;
};

void PrintTo(const AnnouncementCase& row, std::ostream* out) { *out << row.name; }

class Announcement : public testing::TestWithParam<AnnouncementCase> {};

// The announcement runs from the first of the meet's month to the day before the meet. On the day
// itself it is over: in year 1, July 19 names the local meet and July 20 says that none is due.
TEST_P(Announcement, NamesTheNextMeetOrThatNoneIsDue)
{
    const AnnouncementCase& row = GetParam();
    Athlete athlete = onDate(row.year, row.month, row.day, row.nationalTeam);
    athlete.mes1 = kYesterday;
    announceNextMeet(athlete);
    EXPECT_EQ(athlete.mes1, row.mes1);
}

// Rows on both sides of each window's edges hold the limits in place. In years 4, 6, 8 and 10 two
// rules can apply to one record, so the no-meet text of the nationals' rule must not hide a later
// one: on August 1 of year 4 a selected athlete has to read of the Olympics.
INSTANTIATE_TEST_SUITE_P(
    ByDateAndFlag, Announcement,
    testing::Values(
        // Rule 1: years 1 and 2.
        AnnouncementCase{"year1January", 1, 1, 2, 0, kNoMeet}, AnnouncementCase{"year1July1", 1, 7, 1, 0, kLocalAhead},
        AnnouncementCase{"year1July19", 1, 7, 19, 0, kLocalAhead}, AnnouncementCase{"year1July20", 1, 7, 20, 0, kNoMeet},
        AnnouncementCase{"year2June30", 2, 6, 30, 0, kNoMeet}, AnnouncementCase{"year2July19", 2, 7, 19, 0, kLocalAhead},
        AnnouncementCase{"year2December", 2, 12, 30, 0, kNoMeet},
        // Year 3: no rule, yesterday's text stays.
        AnnouncementCase{"year3January", 3, 1, 1, 0, kYesterday}, AnnouncementCase{"year3July19", 3, 7, 19, 0, kYesterday},
        AnnouncementCase{"year3June19Selected", 3, 6, 19, 1, kYesterday},
        // Rule 2: years 4, 6, 8, 10.
        AnnouncementCase{"year4May30", 4, 5, 30, 0, kNoMeet}, AnnouncementCase{"year4June1", 4, 6, 1, 0, kNationalAhead},
        AnnouncementCase{"year4June19", 4, 6, 19, 0, kNationalAhead}, AnnouncementCase{"year4June20", 4, 6, 20, 0, kNoMeet},
        AnnouncementCase{"year10June19", 10, 6, 19, 0, kNationalAhead},
        // Rule 3: years 4 and 8, August 1 to 14, national team only.
        AnnouncementCase{"year4July30Selected", 4, 7, 30, 1, kNoMeet},
        AnnouncementCase{"year4August1Selected", 4, 8, 1, 1, kOlympicsAhead},
        AnnouncementCase{"year4August14Selected", 4, 8, 14, 1, kOlympicsAhead},
        AnnouncementCase{"year4August15Selected", 4, 8, 15, 1, kNoMeet},
        AnnouncementCase{"year4August1NotSelected", 4, 8, 1, 0, kNoMeet},
        AnnouncementCase{"year4August14NotSelected", 4, 8, 14, 0, kNoMeet},
        AnnouncementCase{"year8August14Selected", 8, 8, 14, 1, kOlympicsAhead},
        AnnouncementCase{"year6AugustSelectedNoOlympics", 6, 8, 10, 1, kNoMeet},
        // Rule 4: years 6 and 10, July 1 to 19, national team only.
        AnnouncementCase{"year6July1Selected", 6, 7, 1, 1, kWorldAhead},
        AnnouncementCase{"year6July19Selected", 6, 7, 19, 1, kWorldAhead},
        AnnouncementCase{"year6July20Selected", 6, 7, 20, 1, kNoMeet},
        AnnouncementCase{"year6July19NotSelected", 6, 7, 19, 0, kNoMeet},
        AnnouncementCase{"year10July19Selected", 10, 7, 19, 1, kWorldAhead},
        AnnouncementCase{"year4JulySelectedNoWorlds", 4, 7, 10, 1, kNoMeet},
        // Rule 5: years 5, 7, 9, with the hiragana text otherwise.
        AnnouncementCase{"year5January", 5, 1, 1, 0, kNoMeetPanPacific},
        AnnouncementCase{"year5August1", 5, 8, 1, 0, kPanPacificAhead},
        AnnouncementCase{"year7August23", 7, 8, 23, 0, kPanPacificAhead},
        AnnouncementCase{"year9August24", 9, 8, 24, 0, kNoMeetPanPacific},
        AnnouncementCase{"year9July30", 9, 7, 30, 0, kNoMeetPanPacific}),
    test::RowName{});

// An empty meet means that the date has none for this athlete, either because of the year or
// because the flag is missing.
struct MeetDateCase {
    const char* name;
    std::int32_t year, month, day, nationalTeam;
    std::optional<MeetKind> meet;
};

void PrintTo(const MeetDateCase& row, std::ostream* out) { *out << row.name; }

class MeetCalendar : public testing::TestWithParam<MeetDateCase> {};

// The lookup needs an exact date as well as the right year and flag, and gives a null pointer when
// one of them fails.
TEST_P(MeetCalendar, HoldsTheMeetOfTheDateWhenItsConditionHolds)
{
    const MeetDateCase& row = GetParam();
    const Meet* meet = meetOnDate(onDate(row.year, row.month, row.day, row.nationalTeam));
    if (!row.meet) {
        // The streamed name is evaluated only when the check fails, and then the pointer is not
        // null.
        EXPECT_EQ(meet, nullptr) << meet->meetName;
    } else {
        // An ASSERT rather than an EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(meet, nullptr);
        EXPECT_EQ(meet->kind, *row.meet);
    }
}

// July 20 shows why the date alone is not enough: it is the local meet in years 1 and 2, the world
// championships in years 6 and 10 for a selected athlete, and nothing in years 3 and 4. The local
// and Pan Pacific meets ignore the flag.
INSTANTIATE_TEST_SUITE_P(
    ByDateAndFlag, MeetCalendar,
    testing::Values(
        MeetDateCase{"localYear1", 1, 7, 20, 0, MeetKind::Local}, MeetDateCase{"localYear2", 2, 7, 20, 0, MeetKind::Local},
        MeetDateCase{"localForASelectedAthleteToo", 1, 7, 20, 1, MeetKind::Local},
        MeetDateCase{"dayBeforeTheLocal", 1, 7, 19, 0, std::nullopt},
        MeetDateCase{"dayAfterTheLocal", 1, 7, 21, 0, std::nullopt},
        MeetDateCase{"noMeetInYear3", 3, 7, 20, 0, std::nullopt},
        MeetDateCase{"year3NationalDate", 3, 6, 20, 1, std::nullopt},
        MeetDateCase{"nationalYear4", 4, 6, 20, 0, MeetKind::National},
        MeetDateCase{"nationalYear6", 6, 6, 20, 0, MeetKind::National},
        MeetDateCase{"nationalYear8", 8, 6, 20, 0, MeetKind::National},
        MeetDateCase{"nationalYear10", 10, 6, 20, 0, MeetKind::National},
        MeetDateCase{"noNationalInYear5", 5, 6, 20, 0, std::nullopt},
        MeetDateCase{"olympicsYear4Selected", 4, 8, 15, 1, MeetKind::Olympics},
        MeetDateCase{"olympicsYear4NotSelected", 4, 8, 15, 0, std::nullopt},
        MeetDateCase{"olympicsYear8Selected", 8, 8, 15, 1, MeetKind::Olympics},
        MeetDateCase{"noOlympicsInYear6", 6, 8, 15, 1, std::nullopt},
        MeetDateCase{"worldYear6Selected", 6, 7, 20, 1, MeetKind::World},
        MeetDateCase{"worldYear6NotSelected", 6, 7, 20, 0, std::nullopt},
        MeetDateCase{"worldYear10Selected", 10, 7, 20, 1, MeetKind::World},
        MeetDateCase{"noWorldsInYear4", 4, 7, 20, 1, std::nullopt},
        MeetDateCase{"panPacificYear5", 5, 8, 24, 0, MeetKind::PanPacific},
        MeetDateCase{"panPacificYear7Selected", 7, 8, 24, 1, MeetKind::PanPacific},
        MeetDateCase{"panPacificYear9", 9, 8, 24, 0, MeetKind::PanPacific},
        MeetDateCase{"noPanPacificInYear6", 6, 8, 24, 1, std::nullopt}),
    test::RowName{});

// The expected race parameters of one meet in one year. lastLane is the highest lane index,
// counted from 0, so 3 stands for the athlete and three rivals.
struct MeetRowCase {
    const char* name;
    MeetKind meet;
    std::int32_t year, month, day;
    std::int32_t rivalBase, raceLength, lastLane;
    const char* meetName;
};

void PrintTo(const MeetRowCase& row, std::ostream* out) { *out << row.name; }

class MeetParameters : public testing::TestWithParam<MeetRowCase> {};

// The values are read from the recorded call, not from the record afterwards, because the race has
// to find them already in place. Only meetName is checked again at the end, to show that storing
// the result leaves it alone.
TEST_P(MeetParameters, GoIntoTheRecordBeforeTheRace)
{
    const MeetRowCase& row = GetParam();
    Athlete athlete = onDate(row.year, row.month, row.day, 1);
    ScriptedMeetRace race{3};
    RaceState lanes;
    runMeet(athlete, meetOf(row.meet), lanes, race);

    // Stops the test if no race took place, since the next line indexes the first call.
    ASSERT_EQ(race.calls.size(), 1u);
    const test::RaceCall& call = race.calls[0];
    EXPECT_EQ(call.rivalBase, row.rivalBase);
    EXPECT_EQ(call.raceLength, row.raceLength);
    EXPECT_EQ(call.lastLane, row.lastLane);
    EXPECT_EQ(call.meetName, row.meetName);
    EXPECT_EQ(athlete.meetName, row.meetName);
}

// A meet's parameters can depend on the year. The local, national and Pan Pacific rivals get
// stronger from one edition to the next, while the Olympics keep a rivalBase of 13000 and double
// the length from 4000000 to 8000000. The world championships stay the same.
INSTANTIATE_TEST_SUITE_P(
    EveryMeetOfTheCareer, MeetParameters,
    testing::Values(MeetRowCase{"localYear1", MeetKind::Local, 1, 7, 20, 2500, 2000000, 3, "ぺけらの水泳大会"},
                    MeetRowCase{"localYear2", MeetKind::Local, 2, 7, 20, 4000, 2000000, 3, "ぺけらの水泳大会"},
                    MeetRowCase{"nationalYear4", MeetKind::National, 4, 6, 20, 5000, 3000000, 4, "日本選手権"},
                    MeetRowCase{"nationalYear6", MeetKind::National, 6, 6, 20, 8000, 3000000, 4, "日本選手権"},
                    MeetRowCase{"nationalYear8", MeetKind::National, 8, 6, 20, 12000, 3000000, 4, "日本選手権"},
                    MeetRowCase{"nationalYear10", MeetKind::National, 10, 6, 20, 15000, 3000000, 4, "日本選手権"},
                    MeetRowCase{"olympicsYear4", MeetKind::Olympics, 4, 8, 15, 13000, 4000000, 7, "オリンピック"},
                    MeetRowCase{"olympicsYear8", MeetKind::Olympics, 8, 8, 15, 13000, 8000000, 7, "オリンピック"},
                    MeetRowCase{"worldYear6", MeetKind::World, 6, 7, 20, 14000, 7000000, 7, "世界選手権"},
                    MeetRowCase{"worldYear10", MeetKind::World, 10, 7, 20, 14000, 7000000, 7, "世界選手権"},
                    MeetRowCase{"panPacificYear5", MeetKind::PanPacific, 5, 8, 24, 8000, 4500000, 7, "パンパシフィック"},
                    MeetRowCase{"panPacificYear7", MeetKind::PanPacific, 7, 8, 24, 10000, 4500000, 7, "パンパシフィック"},
                    MeetRowCase{"panPacificYear9", MeetKind::PanPacific, 9, 8, 24, 12000, 4500000, 7, "パンパシフィック"}),
    test::RowName{});

constexpr const char* kWarning = "疲労が溜まってます!!";

// nationalTeamBefore is set before the meet and nationalTeam is expected after it, so one row
// shows whether the flag is set, cleared or kept.
struct ResultCase {
    const char* name;
    MeetKind meet;
    std::int32_t year, month, day;
    std::int32_t place;
    std::int32_t nationalTeamBefore;
    const char* mes1;
    const char* mes2;
    std::int32_t wins; // after, from 4
    std::int32_t nationalTeam;
};

void PrintTo(const ResultCase& row, std::ostream* out) { *out << row.name; }

class MeetResult : public testing::TestWithParam<ResultCase> {};

// A win and a defeat write to different fields. First place adds a win and replaces mes2 but
// leaves mes1; any other place writes the result to mes1 and leaves mes2 and the wins. Both
// messages are filled beforehand so that an untouched one can be told from a cleared one.
TEST_P(MeetResult, WritesThePlaceOrCountsTheWin)
{
    const ResultCase& row = GetParam();
    Athlete athlete = onDate(row.year, row.month, row.day, row.nationalTeamBefore);
    athlete.wins = 4;
    athlete.mes1 = kNoMeet;
    athlete.mes2 = kWarning;
    ScriptedMeetRace race{row.place};
    RaceState lanes;
    EXPECT_EQ(runMeet(athlete, meetOf(row.meet), lanes, race), row.place);

    EXPECT_EQ(athlete.mes1, row.mes1);
    EXPECT_EQ(athlete.mes2, row.mes2);
    EXPECT_EQ(athlete.wins, row.wins);
    EXPECT_EQ(athlete.nationalTeam, row.nationalTeam);
    // A meet takes two days, with no roll-over of the month.
    EXPECT_EQ(athlete.year, row.year);
    EXPECT_EQ(athlete.month, row.month);
    EXPECT_EQ(athlete.day, row.day + 1);
}

// The flag follows the meet. The nationals set it on a win and clear it otherwise, the Olympics
// and the world championships clear it whatever the place, a second place at the local meet clears
// it, and the Pan Pacific meet leaves it as it was. Only a win at the nationals puts a text into
// mes2; the other wins empty it.
INSTANTIATE_TEST_SUITE_P(
    ByMeetAndPlace, MeetResult,
    testing::Values(
        ResultCase{"localWon", MeetKind::Local, 1, 7, 20, 1, 0, kNoMeet, "", 5, 0},
        ResultCase{"localFourth", MeetKind::Local, 2, 7, 20, 4, 0, "ぺけらの水泳大会は4位でした", kWarning, 4, 0},
        ResultCase{"localClearsTheFlag", MeetKind::Local, 2, 7, 20, 2, 1, "ぺけらの水泳大会は2位でした", kWarning, 4, 0},
        ResultCase{"nationalWonSelects", MeetKind::National, 4, 6, 20, 1, 0, kNoMeet, "日本代表に選ばれました", 5, 1},
        ResultCase{"nationalThird", MeetKind::National, 4, 6, 20, 3, 0, "日本選手権は3位でした", kWarning, 4, 0},
        ResultCase{"nationalSecondClearsTheFlag", MeetKind::National, 6, 6, 20, 2, 1, "日本選手権は2位でした", kWarning, 4, 0},
        ResultCase{"nationalFifth", MeetKind::National, 10, 6, 20, 5, 0, "日本選手権は5位でした", kWarning, 4, 0},
        ResultCase{"olympicsWonEndsTheSelection", MeetKind::Olympics, 4, 8, 15, 1, 1, kNoMeet, "", 5, 0},
        ResultCase{"olympicsEighth", MeetKind::Olympics, 8, 8, 15, 8, 1, "オリンピックは8位でした", kWarning, 4, 0},
        ResultCase{"worldWonEndsTheSelection", MeetKind::World, 6, 7, 20, 1, 1, kNoMeet, "", 5, 0},
        ResultCase{"worldSecond", MeetKind::World, 10, 7, 20, 2, 1, "世界選手権は2位でした", kWarning, 4, 0},
        ResultCase{"panPacificFifth", MeetKind::PanPacific, 5, 8, 24, 5, 0, "パンパシ大会は5位でした", kWarning, 4, 0},
        ResultCase{"panPacificKeepsASelection", MeetKind::PanPacific, 7, 8, 24, 6, 1, "パンパシ大会は6位でした", kWarning, 4, 1},
        ResultCase{"panPacificWonKeepsTheFlag", MeetKind::PanPacific, 9, 8, 24, 1, 0, kNoMeet, "", 5, 0},
        ResultCase{"panPacificWonKeepsASelection", MeetKind::PanPacific, 9, 8, 24, 1, 1, kNoMeet, "", 5, 1}),
    test::RowName{});

// Calls recordMeetResult directly, so places that no race here would give can be tried. Neither 10
// nor -3 is cut to a range or padded. The list leaves out 1, which would count as a win and write
// no place.
TEST(MeetResult, ThePlaceIsWrittenInPlainDecimals)
{
    for (std::int32_t place : {2, 8, 10, -3}) {
        Athlete athlete = onDate(4, 6, 20, 0);
        recordMeetResult(athlete, meetOf(MeetKind::National), place);
        EXPECT_EQ(athlete.mes1, "日本選手権は" + std::to_string(place) + "位でした");
    }
}

// The meets in the tables fall on the 15th, 20th or 24th, so only a direct call reaches this edge.
// The step after a meet is a plain + 1: the 30th becomes 31, a day that advanceDay's 30-day months
// do not have.
TEST(MeetResult, TheDayAfterAMeetDoesNotRollTheMonthOver)
{
    Athlete athlete = onDate(4, 6, 30, 0);
    recordMeetResult(athlete, meetOf(MeetKind::National), 2);
    EXPECT_EQ(athlete.day, 31);
    EXPECT_EQ(athlete.month, 6);
}

// Follows one day through playDay. Training lifts kick from 3000 to 3010 and moves the date from
// July 19 to 20, the race then sees both new values, and the result moves the day on to 21. An
// announcement made after the race would overwrite the result in mes1, so the last check also
// guards that order.
TEST(MeetDay, TrainsFirstThenRacesThenShowsTheNextDay)
{
    Athlete start = onDate(1, 7, 19, 0);
    start.kickPower = 3000;
    Career career(start, {}, {});
    // A reference to the career's own record, so reads after playDay see the new state.
    const Athlete& athlete = career.athlete();
    TrainingSelection kick{};
    kick[3] = true; // kick practice, +10
    ScriptedMeetRace race{2};
    const DayOutcome outcome = career.playDay(kick, race);

    // Compares addresses: the outcome must point at the very entry that meetOf returns, not at a
    // copy.
    ASSERT_EQ(outcome.meet, &meetOf(MeetKind::Local));
    EXPECT_EQ(outcome.meetYear, 1);
    EXPECT_EQ(outcome.place, 2);
    ASSERT_EQ(race.calls.size(), 1u);
    EXPECT_EQ(race.calls[0].day, 20);
    EXPECT_EQ(race.calls[0].kickPower, 3010);
    EXPECT_EQ(athlete.day, 21);
    EXPECT_EQ(athlete.mes1, "ぺけらの水泳大会は2位でした");
}

// The announcement is made for the date after the step: played on July 18, the day ends on the
// 19th, the last one that still names the local meet. No place is scripted because no race may be
// asked for.
TEST(MeetDay, TheDayBeforeAMeetAnnouncesIt)
{
    Career career(onDate(1, 7, 18, 0), {}, {});
    const Athlete& athlete = career.athlete();
    ScriptedMeetRace race;
    const DayOutcome outcome = career.playDay(TrainingSelection{}, race);
    EXPECT_EQ(outcome.meet, nullptr);
    EXPECT_EQ(athlete.mes1, kLocalAhead);
    EXPECT_TRUE(race.calls.empty());
}

// Second place on June 20 leaves the flag at 0, which must keep the Olympics out of both the
// announcements and the calendar.
TEST(MeetDay, ASecondPlaceAtTheNationalsMeansNoOlympics)
{
    Career career(onDate(4, 6, 19, 0), {}, {});
    const Athlete& athlete = career.athlete();
    ScriptedMeetRace race{2};
    career.playDay(TrainingSelection{}, race);
    EXPECT_EQ(athlete.nationalTeam, 0);
    // Runs to September 1 and so passes August 1 to 15, where a selected athlete would be told of
    // the Olympics and race. The first day played here also replaces the nationals' result in
    // mes1.
    while (athlete.month < 9) {
        career.playDay(TrainingSelection{}, race);
        EXPECT_EQ(athlete.mes1, kNoMeet) << athlete.month << "/" << athlete.day;
    }
    // Still the one race at the nationals; a second call would mean that an Olympic race had been
    // held.
    EXPECT_EQ(race.calls.size(), 1u);
}

// The two scripted places are used in order: 1 at the nationals, which sets the flag, and 4 at the
// Olympics, which ends the selection again.
TEST(MeetDay, ANationalChampionIsToldOfTheOlympicsAndRacesThem)
{
    Career career(onDate(4, 6, 19, 0), {}, {});
    const Athlete& athlete = career.athlete();
    ScriptedMeetRace race{1, 4};
    career.playDay(TrainingSelection{}, race);
    EXPECT_EQ(athlete.nationalTeam, 1);
    EXPECT_EQ(athlete.mes2, "日本代表に選ばれました");
    // Both parts of the condition are needed, as July has a 14th too. The loop stops on the eve of
    // the Olympics, so the next playDay lands on August 15 and races.
    while (!(athlete.month == 8 && athlete.day == 14)) {
        career.playDay(TrainingSelection{}, race);
        // The flag alone is not enough for the announcement: through the rest of June and all of
        // July the text says that no meet is due, and it changes on August 1.
        EXPECT_EQ(athlete.mes1, athlete.month == 8 ? kOlympicsAhead : kNoMeet) << athlete.month << "/" << athlete.day;
    }
    const DayOutcome outcome = career.playDay(TrainingSelection{}, race);
    ASSERT_EQ(outcome.meet, &meetOf(MeetKind::Olympics));
    ASSERT_EQ(race.calls.size(), 2u);
    EXPECT_EQ(race.calls[1].raceLength, 4000000);
    EXPECT_EQ(race.calls[1].lastLane, 7);
    EXPECT_EQ(athlete.mes1, "オリンピックは4位でした");
    EXPECT_EQ(athlete.nationalTeam, 0);
    // August 14 becomes the 15th through training and the 16th through the meet.
    EXPECT_EQ(athlete.day, 16);
}

} // namespace
} // namespace plovant
