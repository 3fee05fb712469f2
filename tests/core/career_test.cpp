#include "career.h"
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

class Career : public testing::TestWithParam<CareerCase> {};

// Crawl practice and rest every day: kick -1, stroke +8, form +5, stamina -4,
// and the fatigue stays at 0.
TrainingSelection crawlAndRest()
{
    TrainingSelection ticked{};
    ticked[1] = true;
    ticked[4] = true;
    return ticked;
}

TEST_P(Career, RunsFromTheFirstDayToTheEpilogue)
{
    const CareerCase& row = GetParam();
    Athlete athlete;
    test::ScriptedRandomSource random{1000, 1000, 1000, 1000, 1000, 1000};
    createAthlete(athlete, random); // kick 3000, stroke 3000, stamina 6000, turn, dive, form 1500
    ScriptedMeetRace race;
    for (const HeldMeet& meet : row.meets)
        race.queue(meet.place);

    std::vector<HeldMeet> held;
    std::int32_t uses = 0;
    while (athlete.menuEnabled && uses < 4000) {
        const std::string announced = athlete.mes1;
        const DayOutcome outcome = playDay(athlete, crawlAndRest(), race);
        ASSERT_TRUE(outcome.advanced);
        ++uses;
        if (outcome.meet == nullptr)
            continue;
        const test::RaceCall& call = race.calls.back();
        held.push_back({call.year, call.month, call.day, call.meetName, race.given.back(), athlete.nationalTeam});
        EXPECT_EQ(announced, kAnnouncements.at(call.meetName)) << "the day before " << held.back();
        // The meet's own day was trained before the race.
        EXPECT_EQ(call.kickPower, 3000 - uses) << held.back();
        EXPECT_EQ(athlete.day, call.day + 1);
    }

    EXPECT_EQ(held, row.meets);
    EXPECT_EQ(race.remaining(), 0u);
    EXPECT_EQ(athlete.wins, row.wins);
    EXPECT_EQ(athlete.nationalTeam, 0);
    // 3450 days from 1/1/1 to 10/8/1, less the second day of every meet.
    EXPECT_EQ(uses, 9 * 360 + 7 * 30 - static_cast<std::int32_t>(row.meets.size()));
    EXPECT_EQ(athlete.year, 10);
    EXPECT_EQ(athlete.month, 8);
    EXPECT_EQ(athlete.day, 1);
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
    ScriptedPlaces, Career,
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

TEST(Career, APanPacificWinDoesNotSelectForTheNationalTeam)
{
    Athlete athlete;
    athlete.year = 5;
    athlete.month = 8;
    athlete.day = 23;
    ScriptedMeetRace race{1};
    playDay(athlete, TrainingSelection{}, race);
    EXPECT_EQ(athlete.wins, 1);
    EXPECT_EQ(athlete.nationalTeam, 0);
    EXPECT_EQ(athlete.mes1, "試合の予定無し");
    EXPECT_EQ(athlete.mes2, "");
}

} // namespace
} // namespace plovant
