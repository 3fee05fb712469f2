#include "career.h"
#include "random_source.h"
#include "row_name.h"
#include "scripted_meet_race.h"
#include "scripted_random_source.h"
#include "season_end.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace plovant {
namespace {

using test::ScriptedMeetRace;

// One meet the career holds, as a player would see it.
struct HeldMeet {
    std::int32_t year, month, day;
    std::string meetName;
    std::int32_t place;
    std::int32_t nationalTeamAfter;

    friend bool operator==(const HeldMeet&, const HeldMeet&) = default;
};

std::ostream& operator<<(std::ostream& out, const HeldMeet& meet)
{
    return out << meet.year << "/" << meet.month << "/" << meet.day << " " << meet.meetName << " place " << meet.place
               << " team " << meet.nationalTeamAfter;
}

const std::map<std::string, std::string> kAnnouncements{
    {"ぺけらの水泳大会", "次の大会は7月20日 ぺけらの水泳大会"},
    {"日本選手権", "次の大会は6月20日 日本選手権"},
    {"オリンピック", "次の大会は8月15日 オリンピック"},
    {"世界選手権", "次の大会は7月20日 世界選手権"},
    {"パンパシフィック", "次の大会は8月24日 パンパシフィック水泳選手権大会"},
};

HeldMeet local(std::int32_t year, std::int32_t place) { return {year, 7, 20, "ぺけらの水泳大会", place, 0}; }
HeldMeet national(std::int32_t year, std::int32_t place) { return {year, 6, 20, "日本選手権", place, place == 1 ? 1 : 0}; }
HeldMeet olympics(std::int32_t year, std::int32_t place) { return {year, 8, 15, "オリンピック", place, 0}; }
HeldMeet world(std::int32_t year, std::int32_t place) { return {year, 7, 20, "世界選手権", place, 0}; }
HeldMeet panPacific(std::int32_t year, std::int32_t place) { return {year, 8, 24, "パンパシフィック", place, 0}; }

struct CareerCase {
    const char* name;
    std::vector<HeldMeet> meets; // in order, with the places the races give
    std::int32_t wins;
};

void PrintTo(const CareerCase& row, std::ostream* out) { *out << row.name; }

class WholeCareer : public testing::TestWithParam<CareerCase> {};

// Crawl practice and rest every day: kick -1, stroke +8, form +5, stamina -4,
// and the fatigue stays at 0.
TrainingSelection crawlAndRest()
{
    TrainingSelection ticked{};
    ticked[1] = true;
    ticked[4] = true;
    return ticked;
}

TEST_P(WholeCareer, RunsFromTheFirstDayToTheEpilogue)
{
    const CareerCase& row = GetParam();
    test::ScriptedRandomSource random{1000, 1000, 1000, 1000, 1000, 1000};
    random.thenSeeded(1); // the start-up race's draws
    Career career;
    career.start(random); // kick 3000, stroke 3000, stamina 6000, turn, dive, form 1500
    const Athlete& athlete = career.athlete();
    ScriptedMeetRace race;
    for (const HeldMeet& meet : row.meets)
        race.queue(meet.place);

    std::vector<HeldMeet> held;
    std::vector<HistoryMeet> expectedHistory;
    std::int32_t uses = 0;
    while (!career.over() && uses < 4000) {
        const std::string announced = athlete.mes1;
        const DayOutcome outcome = career.playDay(crawlAndRest(), race);
        ASSERT_TRUE(outcome.advanced);
        ++uses;
        ASSERT_EQ(career.history().days().size(), static_cast<std::size_t>(uses) + 1);
        EXPECT_EQ(career.history().days().back().dayNumber, dateOf(athlete).dayNumber());
        if (outcome.meet == nullptr)
            continue;
        const test::RaceCall& call = race.calls.back();
        held.push_back({call.year, call.month, call.day, call.meetName, race.given.back(), athlete.nationalTeam});
        EXPECT_EQ(announced, kAnnouncements.at(call.meetName)) << "the day before " << held.back();
        // The meet's own day was trained before the race.
        EXPECT_EQ(call.kickPower, 3000 - uses) << held.back();
        EXPECT_EQ(athlete.day, call.day + 1);
        EXPECT_EQ(outcome.meetYear, call.year);
        EXPECT_EQ(outcome.place, race.given.back());
        EXPECT_EQ(outcome.meet->meetName, call.meetName);
        expectedHistory.push_back({outcome.meet->kind, call.year, dayNumberOf(call.year, call.month, call.day),
                                   race.given.back(), std::nullopt});
    }

    EXPECT_EQ(held, row.meets);
    EXPECT_EQ(career.history().meets(), expectedHistory);
    EXPECT_EQ(race.remaining(), 0u);
    EXPECT_EQ(athlete.wins, row.wins);
    EXPECT_EQ(athlete.nationalTeam, 0);
    // 3450 days from 1/1/1 to 10/8/1, less the second day of every meet.
    EXPECT_EQ(uses, 9 * 360 + 7 * 30 - static_cast<std::int32_t>(row.meets.size()));
    EXPECT_EQ(dateOf(athlete), kCareerEnd);
    EXPECT_EQ(athlete.kickPower, 3000 - uses);
    EXPECT_EQ(athlete.strokePower, 3000 + 8 * uses);
    EXPECT_EQ(athlete.formSkill, 1500 + 5 * uses);
    EXPECT_EQ(athlete.stamina, 6000 - 4 * uses);
    EXPECT_EQ(athlete.tired, 0);
    EXPECT_EQ(athlete.mes1, epilogueFor(row.wins));
    EXPECT_EQ(athlete.mes2, "ゲームオーバー");
    EXPECT_FALSE(athlete.menuEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptedPlaces, WholeCareer,
    testing::Values(
        // Every meet won: every national title leads to that year's Olympics or worlds.
        CareerCase{"winsAllThirteen",
                   {local(1, 1), local(2, 1), national(4, 1), olympics(4, 1), panPacific(5, 1), national(6, 1), world(6, 1),
                    panPacific(7, 1), national(8, 1), olympics(8, 1), panPacific(9, 1), national(10, 1), world(10, 1)},
                   13},
        // Never first: no national team, so no Olympics and no worlds.
        CareerCase{"winsNothing",
                   {local(1, 2), local(2, 4), national(4, 2), panPacific(5, 8), national(6, 5), panPacific(7, 3),
                    national(8, 2), panPacific(9, 2), national(10, 3)},
                   0},
        // Second at the nationals of year 6: no worlds that year, the rest goes on.
        CareerCase{"mixed",
                   {local(1, 1), local(2, 3), national(4, 1), olympics(4, 5), panPacific(5, 1), national(6, 2),
                    panPacific(7, 1), national(8, 1), olympics(8, 1), panPacific(9, 4), national(10, 1), world(10, 1)},
                   8}),
    test::RowName{});

TEST(WholeCareer, APanPacificWinDoesNotSelectForTheNationalTeam)
{
    Athlete start;
    start.year = 5;
    start.month = 8;
    start.day = 23;
    Career career(start, {}, {});
    ScriptedMeetRace race{1};
    career.playDay(TrainingSelection{}, race);
    EXPECT_EQ(career.athlete().wins, 1);
    EXPECT_EQ(career.athlete().nationalTeam, 0);
    EXPECT_EQ(career.athlete().mes1, "試合の予定無し");
    EXPECT_EQ(career.athlete().mes2, "");
}

// The start draws the athlete and then runs the hidden race of start-up on
// the fresh record: one lane over a length of 1, finished in its one tick,
// which leaves lane 0 its start-underwater speed for the first meet.
TEST(CareerStart, DrawsTheAthleteThenRunsTheHiddenStartUpRace)
{
    test::ScriptedRandomSource random{1000, 1000, 1000, 1000, 1000, 1000, // kick, stroke, stamina, turn, dive, form
                                      1, 2, 3, 40, 5, 6, 7};              // lane 0's draws, then overwritten
    Career career;
    career.start(random);

    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.drawsBeforeEachSeed(), (std::vector<std::size_t>{0, 6}));
    const RaceState& race = career.race();
    EXPECT_EQ(race.lastLane, 0);
    EXPECT_EQ(race.raceLength, 1);
    EXPECT_TRUE(race.finished);
    EXPECT_EQ(race.ticks, 1);
    // dive 1500 gives an underwater length of 5: the first tick is under water.
    EXPECT_EQ(race.lanes.laneSpeed[0], 2 * 3000 + 6000 + 1500);
    ASSERT_EQ(career.history().days().size(), 1u);
    EXPECT_EQ(career.history().days()[0], (HistoryDay{0, 6000, 6000, 4500, 0}));
    EXPECT_TRUE(career.history().meets().empty());
    EXPECT_FALSE(career.over());
}

// Two careers are the same value when every part is: record, lanes, history.
TEST(CareerValue, EqualCareersPlayOnEquallyAndADifferentDayTellsThemApart)
{
    SeededRandomSource firstDraws(42), secondDraws(42);
    Career first, second;
    first.start(firstDraws);
    second.start(secondDraws);
    ASSERT_EQ(first, second);

    TrainingSelection kick{};
    kick[3] = true;
    ScriptedMeetRace firstRaces, secondRaces;
    first.playDay(kick, firstRaces);
    second.playDay(kick, secondRaces);
    EXPECT_EQ(first, second);
    second.playDay(kick, secondRaces);
    EXPECT_NE(first, second);

    // Starting again forgets the career before: the same draws, the same start.
    SeededRandomSource thirdDraws(7), fourthDraws(7);
    first.start(thirdDraws);
    Career fresh;
    fresh.start(fourthDraws);
    EXPECT_EQ(first, fresh);
}

} // namespace
} // namespace plovant
