/*
 * Pins how a career ends: the date that triggers it, the closing text chosen by wins, and the
 * standstill afterwards. The two tables call checkSeasonEnd directly on an athlete set up by hand,
 * while the last test reaches the same ending through Career::playDay, where training and the date
 * change come into play as well.
 */
#include "career.h"
#include "row_name.h"
#include "scripted_meet_race.h"
#include "season_end.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plovant {
namespace {

using test::ScriptedMeetRace;

constexpr const char* kGameOverText = "ゲームオーバー";

struct EpilogueCase {
    const char* name;
    std::int32_t wins;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row type's namespace;
// failures then print the row's name.
void PrintTo(const EpilogueCase& row, std::ostream* out) { *out << row.name; }

class Epilogue : public testing::TestWithParam<EpilogueCase> {};

TEST_P(Epilogue, TellsWhatBecameOfTheAthleteByTheMeetsWon)
{
    Athlete athlete;
    // The first day past the end: July has 30 days here, so August 1 follows July 30.
    athlete.year = 10;
    athlete.month = 8;
    athlete.day = 1;
    athlete.wins = GetParam().wins;
    // Both messages start filled, so the checks prove that the ending overwrites them.
    athlete.mes1 = "試合の予定無し";
    athlete.mes2 = "疲労が溜まってます!!";
    checkSeasonEnd(athlete);

    EXPECT_EQ(athlete.mes1, GetParam().text);
    EXPECT_EQ(athlete.mes2, kGameOverText);
    EXPECT_FALSE(athlete.menuEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, Epilogue,
    testing::Values(EpilogueCase{"wins0", 0, "その後･･･近所の銭湯で溺死した。"},
                    EpilogueCase{"wins1", 1, "その後･･･近所の川で溺死した。"},
                    EpilogueCase{"wins2", 2, "その後･･･水泳とは縁の無い生活を送った。"},
                    EpilogueCase{"wins3", 3, "その後･･･漁師になったが二度と泳ぐことは無かった。"},
                    // Rows 4 and 5 end without a full stop.
                    EpilogueCase{"wins4", 4, "その後･･･近所の川で溺れてる子供を救出して町内のヒーローに"},
                    EpilogueCase{"wins5", 5, "その後･･･プールの監視員になり、水着ギャルを遠くから眺める日々"},
                    EpilogueCase{"wins6", 6, "その後･･･ライフガードの仕事に就き、充実した日々を送っている。"},
                    EpilogueCase{"wins7", 7, "その後･･･インストラクターの仕事に就き、充実した日々を送っている。"},
                    EpilogueCase{"wins8", 8, "その後･･･地方の高校で水泳部の監督として活躍している。"},
                    EpilogueCase{"wins9", 9, "その後･･･たくましい体を生かし、AV男優として活躍している。"},
                    EpilogueCase{"wins10", 10, "その後･･･芸能界に入り、ドラマやバラエティ等に引っ張りだこ。"},
                    EpilogueCase{"wins11", 11, "その後･･･監督として世界的スイマーを量産。"},
                    EpilogueCase{"wins12", 12, "その後･･･豪華なプール付きのマイホームで静かに暮らす。"},
                    EpilogueCase{"wins13", 13, "その後･･･数々の記録を残し引退。300年間塗り替えられる事は無かった。"},
                    // Out of play's reach: the nearest row.
                    EpilogueCase{"belowZeroReadsRow0", -1, "その後･･･近所の銭湯で溺死した。"},
                    EpilogueCase{"above13ReadsRow13", 14, "その後･･･数々の記録を残し引退。300年間塗り替えられる事は無かった。"}),
    test::RowName{});

struct SeasonDateCase {
    const char* name;
    std::int32_t year, month, day;
    bool over;
};

void PrintTo(const SeasonDateCase& row, std::ostream* out) { *out << row.name; }

class SeasonEnd : public testing::TestWithParam<SeasonDateCase> {};

TEST_P(SeasonEnd, ComesOnceJulyOfYear10IsPast)
{
    const SeasonDateCase& row = GetParam();
    Athlete athlete;
    athlete.year = row.year;
    athlete.month = row.month;
    athlete.day = row.day;
    athlete.mes1 = "試合の予定無し";
    // Taken before the call, so a date that is too early can be shown to leave the whole athlete
    // untouched, not just the menu flag.
    const Athlete before = athlete;
    checkSeasonEnd(athlete);

    EXPECT_EQ(athlete.menuEnabled, !row.over);
    if (!row.over) {
        EXPECT_TRUE(athlete == before);
    }
}

// Year and month must both be reached: December of year 9 has a late enough month but plays on, as
// does July 30 of year 10. December 30 of year 10 shows that the ending is not tied to August 1
// alone.
INSTANTIATE_TEST_SUITE_P(AroundTheLastDay, SeasonEnd,
                         testing::Values(SeasonDateCase{"year10July30", 10, 7, 30, false},
                                         SeasonDateCase{"year10August1", 10, 8, 1, true},
                                         SeasonDateCase{"year10December30", 10, 12, 30, true},
                                         SeasonDateCase{"year9August1", 9, 8, 1, false},
                                         SeasonDateCase{"year9December30", 9, 12, 30, false}),
                         test::RowName{});

TEST(SeasonEnd, TheUseThatReachesAugustOfYear10EndsTheGameAndNothingMovesAfter)
{
    Athlete start;
    start.year = 10;
    start.month = 7;
    start.day = 30;
    // The day's changes add up to +9, so 5009 is expected afterwards.
    start.kickPower = 5000;
    start.tired = 8500;
    // Six wins select the lifeguard text expected below.
    start.wins = 6;
    Career career(start, {}, {});
    // Refers to the athlete inside the career, so the checks below see what playDay changed.
    const Athlete& athlete = career.athlete();
    TrainingSelection everything{};
    everything.fill(true);
    // No places are queued, so any race would fail the test by itself.
    ScriptedMeetRace race;

    const DayOutcome last = career.playDay(everything, race);
    EXPECT_TRUE(last.advanced);
    EXPECT_EQ(last.meet, nullptr);
    EXPECT_EQ(athlete.year, 10);
    EXPECT_EQ(athlete.month, 8);
    EXPECT_EQ(athlete.day, 1);
    // That day's training still counts; the epilogue replaces the warning.
    EXPECT_EQ(athlete.kickPower, 5000 - 3 - 1 + 10 + 3);
    EXPECT_FALSE(athlete.menuEnabled);
    EXPECT_EQ(athlete.mes1, "その後･･･ライフガードの仕事に就き、充実した日々を送っている。");
    EXPECT_EQ(athlete.mes2, kGameOverText);

    EXPECT_TRUE(career.over());
    // Snapshot of the ended career, compared after three more uses to catch any drift.
    const Career over = career;
    for (int use = 0; use < 3; ++use) {
        const DayOutcome after = career.playDay(everything, race);
        // Once over, a use reports an empty outcome, unlike the last day, which had `advanced`
        // set.
        EXPECT_EQ(after, DayOutcome{});
    }
    EXPECT_TRUE(career == over);
    EXPECT_TRUE(race.calls.empty());
}

} // namespace
} // namespace plovant
