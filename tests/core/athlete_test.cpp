/*
 * Pins down the arithmetic behind a new athlete's record and its four bars. The creation tests
 * feed createAthlete six scripted draws and read the finished record back, so they depend on both
 * the number and the order of the draws. The range suite follows the same path with the smallest
 * and the largest draw and goes on to the bars that creation leaves filled in. The last suite
 * skips creation: it sets a single stat, calls refreshBars, and passes the resulting position
 * through shownBarValue.
 */
#include "athlete.h"
#include "row_name.h"
#include "scripted_random_source.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace plovant {
namespace {

using test::ScriptedRandomSource;

TEST(AthleteCreation, SeedsFromTheClockThenDrawsSixTimesBelow2000)
{
    ScriptedRandomSource random{1, 2, 3, 4, 5, 6};
    Athlete athlete;
    createAthlete(athlete, random);

    // One entry of zero means a single seeding with no draw before it. A second seeding, or one
    // made after a draw, would change this list.
    EXPECT_EQ(random.drawsBeforeEachSeed(), std::vector<std::size_t>{0});
    // The parentheses build six copies of 2000, one limit per draw. Braces would build a list of
    // two elements, 6 and 2000.
    EXPECT_EQ(random.asked(), std::vector<std::int32_t>(6, 2000));
}

TEST(AthleteCreation, DrawsGoToKickStrokeStaminaTurnDiveFormInThatOrder)
{
    // The six draws differ so that swapped fields show up; with equal draws, kick and stroke could
    // trade places unnoticed.
    ScriptedRandomSource random{1, 2, 3, 4, 5, 6};
    Athlete athlete;
    createAthlete(athlete, random);

    // A drawn stat is a base plus its draw: 2000 for kick and stroke, 5000 for stamina, 500 for
    // turn, dive and form. The third draw thus gives 5000 + 3.
    EXPECT_EQ(athlete.kickPower, 2001);
    EXPECT_EQ(athlete.strokePower, 2002);
    EXPECT_EQ(athlete.stamina, 5003);
    EXPECT_EQ(athlete.turnSkill, 504);
    EXPECT_EQ(athlete.diveSkill, 505);
    EXPECT_EQ(athlete.formSkill, 506);
    EXPECT_EQ(athlete.speed, 2001 + 2002);
    EXPECT_EQ(athlete.technique, 504 + 505 + 506);
}

TEST(AthleteCreation, StartsOnTheFirstDayWithAnEmptyRecord)
{
    ScriptedRandomSource random{0, 0, 0, 0, 0, 0};
    Athlete athlete;
    // These fields get leftover values first, so a creation that relied on the defaults of a new
    // Athlete instead of resetting the record would fail below.
    athlete.year = 7;
    athlete.tired = 5000;
    athlete.wins = 3;
    athlete.nationalTeam = 1;
    athlete.menuFlags.fill(1);
    athlete.meetName = "old";
    athlete.raceLength = 99;
    athlete.menuEnabled = false;
    createAthlete(athlete, random);

    EXPECT_EQ(athlete.year, 1);
    EXPECT_EQ(athlete.month, 1);
    EXPECT_EQ(athlete.day, 1);
    EXPECT_EQ(athlete.raceLength, 1);
    EXPECT_EQ(athlete.tired, 0);
    EXPECT_EQ(athlete.rivalBase, 0);
    EXPECT_EQ(athlete.lastLane, 0);
    EXPECT_EQ(athlete.meetName, "");
    EXPECT_EQ(athlete.wins, 0);
    EXPECT_EQ(athlete.nationalTeam, 0);
    for (std::int32_t flag : athlete.menuFlags)
        EXPECT_EQ(flag, 0);
    EXPECT_TRUE(athlete.menuEnabled);
}

TEST(AthleteCreation, ShowsTheWelcomeAndHintMessages)
{
    ScriptedRandomSource random{0, 0, 0, 0, 0, 0};
    Athlete athlete;
    createAthlete(athlete, random);

    EXPECT_EQ(athlete.mes1, "練習メニューを選んで日程進行してください。メニューは複数選べます。");
    EXPECT_EQ(athlete.mes2, "カーソルをメニューの上に移動するとヒントが出ます。");
}

// The lowest and highest draws bound what a fresh athlete's bars can show.
struct CreationRange {
    const char* name;
    std::int32_t draw;
    std::int32_t speed, stamina, technique;
    std::int32_t speedBar, staminaBar, techniqueBar;
};

void PrintTo(const CreationRange& row, std::ostream* out) { *out << row.name; }

// The fixture is empty because it only ties the TEST_P body to its table of rows.
class AthleteCreationRange : public testing::TestWithParam<CreationRange> {};

TEST_P(AthleteCreationRange, GivesTheShownStatsAndBars)
{
    const CreationRange& row = GetParam();
    ScriptedRandomSource random;
    random.queueRepeated(row.draw, 6);
    Athlete athlete;
    createAthlete(athlete, random);

    EXPECT_EQ(athlete.speed, row.speed);
    EXPECT_EQ(athlete.stamina, row.stamina);
    EXPECT_EQ(athlete.technique, row.technique);
    EXPECT_EQ(athlete.bars.speed, row.speedBar);
    EXPECT_EQ(athlete.bars.stamina, row.staminaBar);
    EXPECT_EQ(athlete.bars.technique, row.techniqueBar);
    EXPECT_EQ(athlete.bars.tired, 0);
}

// With draws of 0, technique is 3 * 500 = 1500, and 1500 / 200 = 7.5 is cut to 7. With draws of
// 1999, speed is 2 * 3999 = 7998 and its bar is 39, not a rounded 40.
INSTANTIATE_TEST_SUITE_P(LowestAndHighestDraws, AthleteCreationRange,
                         testing::Values(CreationRange{"lowest", 0, 4000, 5000, 1500, 20, 25, 7},
                                         CreationRange{"highest", 1999, 7998, 6999, 7497, 39, 34, 37}),
                         test::RowName{});

// A bar's raw position for a stat, and what the 0..100 bar then shows.
struct BarCase {
    const char* name;
    // Pointers to members let one test body cover four pairs of stat and bar.
    std::int32_t Athlete::*stat;
    std::int32_t BarPositions::*bar;
    std::int32_t value;
    // The stored position is not limited to 0..100; the clamping happens in shownBarValue.
    std::int32_t position;
    std::int32_t shown;
};

void PrintTo(const BarCase& row, std::ostream* out) { *out << row.name; }

class BarRefresh : public testing::TestWithParam<BarCase> {};

TEST_P(BarRefresh, PositionsTruncateTowardZeroAndShowClamped)
{
    const BarCase& row = GetParam();
    Athlete athlete;
    athlete.*row.stat = row.value;
    refreshBars(athlete);

    EXPECT_EQ(athlete.bars.*row.bar, row.position);
    EXPECT_EQ(shownBarValue(athlete.bars.*row.bar), row.shown);
}

constexpr auto kSpeed = &Athlete::speed;
constexpr auto kStamina = &Athlete::stamina;
constexpr auto kTechnique = &Athlete::technique;
constexpr auto kTired = &Athlete::tired;
constexpr auto kSpeedBar = &BarPositions::speed;
constexpr auto kStaminaBar = &BarPositions::stamina;
constexpr auto kTechniqueBar = &BarPositions::technique;
constexpr auto kTiredBar = &BarPositions::tired;

// Speed, stamina and technique divide by 200, tired by 100. Negative rows tell truncation from
// rounding down: -399 / 200 gives -1, where rounding down would give -2, and -199 gives 0. The
// position stays negative or above 100, as with 40000 giving 200, and is shown as 0 or 100.
INSTANTIATE_TEST_SUITE_P(
    AtAndBeyondTheLimits, BarRefresh,
    testing::Values(BarCase{"speed19999", kSpeed, kSpeedBar, 19999, 99, 99},
                    BarCase{"speed20000", kSpeed, kSpeedBar, 20000, 100, 100},
                    BarCase{"speed40000", kSpeed, kSpeedBar, 40000, 200, 100},
                    BarCase{"speed199", kSpeed, kSpeedBar, 199, 0, 0},
                    BarCase{"speedMinus199", kSpeed, kSpeedBar, -199, 0, 0},
                    BarCase{"speedMinus200", kSpeed, kSpeedBar, -200, -1, 0},
                    BarCase{"speedMinus20000", kSpeed, kSpeedBar, -20000, -100, 0},
                    BarCase{"stamina19999", kStamina, kStaminaBar, 19999, 99, 99},
                    BarCase{"stamina20000", kStamina, kStaminaBar, 20000, 100, 100},
                    BarCase{"stamina40000", kStamina, kStaminaBar, 40000, 200, 100},
                    BarCase{"staminaMinus399", kStamina, kStaminaBar, -399, -1, 0},
                    BarCase{"technique19999", kTechnique, kTechniqueBar, 19999, 99, 99},
                    BarCase{"technique20000", kTechnique, kTechniqueBar, 20000, 100, 100},
                    BarCase{"technique40000", kTechnique, kTechniqueBar, 40000, 200, 100},
                    BarCase{"techniqueMinus250", kTechnique, kTechniqueBar, -250, -1, 0},
                    BarCase{"tired9999", kTired, kTiredBar, 9999, 99, 99},
                    BarCase{"tired10000", kTired, kTiredBar, 10000, 100, 100},
                    BarCase{"tired25000", kTired, kTiredBar, 25000, 250, 100},
                    BarCase{"tiredMinus99", kTired, kTiredBar, -99, 0, 0},
                    BarCase{"tiredMinus100", kTired, kTiredBar, -100, -1, 0}),
    test::RowName{});

} // namespace
} // namespace plovant
