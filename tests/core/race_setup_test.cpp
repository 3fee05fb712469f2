/*
 * Checks race setup through scripted random draws. A test queues seven draws for each lane in use,
 * lets raceSetup consume them, and compares the lane table with numbers worked out by hand.
 * Because the draws are consumed strictly in queue order, the queue must start with the athlete's
 * lane 0, even though the values drawn for it are discarded. The later tests start from a table
 * already holding values, to tell what setup resets, what it overwrites and what it leaves for the
 * next race, above all the held speeds.
 */
#include "headless_race.h"
#include "race_fixtures.h"
#include "race_setup.h"
#include "random_source.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace plovant {
namespace {

using test::averageAthlete;
using test::LaneDraws;
using test::queueLane;
using test::queueQuietLanes;
using test::ScriptedRandomSource;

// Overwrites just the meet's fields of an average athlete, so a test that cares about kick,
// stamina or fatigue sets those afterwards on the returned copy. lastLane is an index: 3 means
// four lanes in use.
Athlete meetAthlete(std::int32_t lastLane, std::int32_t rivalBase = 2500)
{
    Athlete athlete = averageAthlete();
    athlete.lastLane = lastLane;
    athlete.rivalBase = rivalBase;
    athlete.raceLength = 2000000;
    athlete.meetName = "ぺけらの水泳大会";
    return athlete;
}

class RaceSetupDraws : public testing::TestWithParam<std::int32_t> {};

TEST_P(RaceSetupDraws, SeedsThenDrawsSevenTimesForEveryLaneInUseAthleteIncluded)
{
    const std::int32_t lastLane = GetParam();
    ScriptedRandomSource random;
    // Lanes 0 to lastLane are inclusive, hence one more lane of draws than lastLane; for lastLane
    // 7 that is 8 lanes and 56 draws.
    queueQuietLanes(random, lastLane + 1);
    RaceState race;
    raceSetup(race, meetAthlete(lastLane), random);

    // These are the bounds asked for, not the values returned. The order per lane is kick, stroke,
    // stamina, the two dive draws, turn, form; swapping two of the thousands would pass here and
    // is caught by the next test.
    std::vector<std::int32_t> expected;
    for (int lane = 0; lane <= lastLane; ++lane)
        expected.insert(expected.end(), {1000, 1000, 1000, 46, 10, 1000, 1000});
    EXPECT_EQ(random.asked(), expected);
    // One seeding, with zero draws before it. Seeding after the first draw, or once per lane,
    // would change this list.
    EXPECT_EQ(random.drawsBeforeEachSeed(), std::vector<std::size_t>{0});
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(LaneCounts, RaceSetupDraws, testing::Values(0, 3, 4, 7),
                         [](const testing::TestParamInfo<std::int32_t>& row) { return "lastLane" + test::numberName(row.param); });

// Each queued number is unique within its lane group, so a stat fed from the wrong draw or the
// wrong lane gives a visibly wrong sum.
TEST(RaceSetup, GivesEachRivalItsOwnDrawsInOrder)
{
    ScriptedRandomSource random;
    queueLane(random, {900, 901, 902, 45, 9, 903, 904}); // the athlete's, thrown away
    queueLane(random, {11, 12, 13, 40, 3, 14, 15});
    queueLane(random, {21, 22, 23, 5, 7, 24, 25});
    queueLane(random, {31, 32, 33, 0, 9, 34, 35});
    RaceState race;
    raceSetup(race, meetAthlete(3, 2500), random);

    const LaneTable& lanes = race.lanes;
    EXPECT_EQ(lanes.laneKick[1], 2511);
    EXPECT_EQ(lanes.laneStroke[1], 2512);
    EXPECT_EQ(lanes.laneStamina[1], 2513);
    // The dive takes two draws and ignores the rival base: 40 - 3 = 37 here, 5 - 7 = -2 in lane 2
    // and 0 - 9 = -9 in lane 3. A negative length is legal.
    EXPECT_EQ(lanes.laneDive[1], 37);
    EXPECT_EQ(lanes.laneTurn[1], 2514);
    EXPECT_EQ(lanes.laneForm[1], 2515);
    EXPECT_EQ(lanes.laneKick[2], 2521);
    EXPECT_EQ(lanes.laneDive[2], -2);
    EXPECT_EQ(lanes.laneForm[2], 2525);
    EXPECT_EQ(lanes.laneStamina[3], 2533);
    EXPECT_EQ(lanes.laneDive[3], -9);
    EXPECT_EQ(lanes.laneTurn[3], 2534);
}

struct RivalRange {
    const char* name;
    // Same seven draws for all eight lanes, in draw order: kick, stroke, stamina, dive plus, dive
    // minus, turn, form.
    LaneDraws draws;
    // Expected value of the five stats built as base plus draw, with the base at 2500.
    std::int32_t stat;
    std::int32_t dive;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure; without
// it a struct is dumped as raw bytes.
void PrintTo(const RivalRange& row, std::ostream* out) { *out << row.name; }

class RaceSetupRivalRange : public testing::TestWithParam<RivalRange> {};

// The extremes follow from the bounds: a draw below 1000 gives 2500 to 3499, and the dive runs
// from 0 - 9 = -9 to 45 - 0 = 45. Equal dive draws, 4 and 4, cancel to 0.
TEST_P(RaceSetupRivalRange, StatsLieAboveTheMeetsBase)
{
    const RivalRange& row = GetParam();
    ScriptedRandomSource random;
    for (int lane = 0; lane < 8; ++lane)
        queueLane(random, row.draws);
    RaceState race;
    raceSetup(race, meetAthlete(7, 2500), random);

    for (int lane = 1; lane <= 7; ++lane) {
        const LaneTable& lanes = race.lanes;
        EXPECT_EQ(lanes.laneKick[lane], row.stat);
        EXPECT_EQ(lanes.laneStroke[lane], row.stat);
        EXPECT_EQ(lanes.laneStamina[lane], row.stat);
        EXPECT_EQ(lanes.laneTurn[lane], row.stat);
        EXPECT_EQ(lanes.laneForm[lane], row.stat);
        EXPECT_EQ(lanes.laneDive[lane], row.dive);
    }
}

INSTANTIATE_TEST_SUITE_P(LowestAndHighest, RaceSetupRivalRange,
                         testing::Values(RivalRange{"lowest", {0, 0, 0, 0, 9, 0, 0}, 2500, -9},
                                         RivalRange{"highest", {999, 999, 999, 45, 0, 999, 999}, 3499, 45},
                                         RivalRange{"noUnderwater", {0, 0, 0, 4, 4, 0, 0}, 2500, 0}),
                         test::RowName{});

// The queued draws are large and unlike the attributes, so if lane 0 took its stats from them as a
// rival does, no expectation would hold.
TEST(RaceSetup, PutsTheAthletesOwnAttributesIntoLaneZero)
{
    ScriptedRandomSource random;
    queueLane(random, {900, 901, 902, 45, 9, 903, 904});
    Athlete athlete = meetAthlete(0);
    athlete.kickPower = 3100;
    athlete.strokePower = 3200;
    athlete.stamina = 6300;
    athlete.turnSkill = 1400;
    athlete.diveSkill = 1500;
    athlete.formSkill = 1600;
    RaceState race;
    raceSetup(race, athlete, random);

    const LaneTable& lanes = race.lanes;
    EXPECT_EQ(lanes.laneKick[0], 3100);
    EXPECT_EQ(lanes.laneStroke[0], 3200);
    EXPECT_EQ(lanes.laneStamina[0], 6300);
    // The one attribute that is not copied as it stands: diveSkill 1500 / 300 = 5.
    EXPECT_EQ(lanes.laneDive[0], 5);
    EXPECT_EQ(lanes.laneTurn[0], 1400);
    EXPECT_EQ(lanes.laneForm[0], 1600);
}

// Uses values unlike meetAthlete's defaults, so a constant left in setup cannot pass for the
// record's own value.
TEST(RaceSetup, CopiesTheMeetsParametersFromTheRecord)
{
    ScriptedRandomSource random;
    queueQuietLanes(random, 5);
    Athlete athlete = meetAthlete(4, 5000);
    athlete.raceLength = 3000000;
    athlete.meetName = "日本選手権";
    RaceState race;
    raceSetup(race, athlete, random);

    EXPECT_EQ(race.lastLane, 4);
    EXPECT_EQ(race.raceLength, 3000000);
    EXPECT_EQ(race.meetName, "日本選手権");
    EXPECT_FALSE(race.finished);
}

struct DiveCase {
    std::int32_t diveSkill;
    std::int32_t laneDive;
};

void PrintTo(const DiveCase& row, std::ostream* out)
{
    *out << "diveSkill " << row.diveSkill << " gives " << row.laneDive;
}

class RaceSetupUnderwaterLength : public testing::TestWithParam<DiveCase> {};

// Integer division drops the fraction on both sides of zero: 299 and -299 give 0, -601 gives -2
// and not -3. Rounding down would turn -299 into -1, which the phase rules treat differently from
// 0.
TEST_P(RaceSetupUnderwaterLength, IsOnePointPer300DiveSkillTruncatedTowardZero)
{
    ScriptedRandomSource random;
    queueQuietLanes(random, 1);
    Athlete athlete = meetAthlete(0);
    athlete.diveSkill = GetParam().diveSkill;
    RaceState race;
    raceSetup(race, athlete, random);

    EXPECT_EQ(race.lanes.laneDive[0], GetParam().laneDive);
}

INSTANTIATE_TEST_SUITE_P(AroundZero, RaceSetupUnderwaterLength,
                         testing::Values(DiveCase{299, 0}, DiveCase{300, 1}, DiveCase{-299, 0}, DiveCase{-300, -1},
                                         DiveCase{-601, -2}, DiveCase{500, 1}, DiveCase{2499, 8}),
                         [](const testing::TestParamInfo<DiveCase>& row) { return "diveSkill" + test::numberName(row.param.diveSkill); });

struct HandicapCase {
    std::int32_t tired;
    std::int32_t raceStamina;
};

void PrintTo(const HandicapCase& row, std::ostream* out)
{
    *out << "tired " << row.tired << " gives " << row.raceStamina;
}

class RaceSetupFatigueHandicap : public testing::TestWithParam<HandicapCase> {};

// The divisor is the fatigue in whole thousands, and it applies strictly above 8000. At 8000 the
// 6000 stays whole; at 8010 it falls to 6000 / 8 = 750; 9000 gives 6000 / 9 = 666, and 123456
// gives 6000 / 123 = 48.
TEST_P(RaceSetupFatigueHandicap, DividesTheStaminaByThousandsOfFatigueAbove8000)
{
    ScriptedRandomSource random;
    queueQuietLanes(random, 1);
    Athlete athlete = meetAthlete(0);
    athlete.stamina = 6000;
    athlete.tired = GetParam().tired;
    RaceState race;
    raceSetup(race, athlete, random);

    EXPECT_EQ(race.lanes.laneStamina[0], GetParam().raceStamina);
}

INSTANTIATE_TEST_SUITE_P(AroundTheThreshold, RaceSetupFatigueHandicap,
                         testing::Values(HandicapCase{0, 6000}, HandicapCase{8000, 6000}, HandicapCase{8010, 750},
                                         HandicapCase{8999, 750}, HandicapCase{9000, 666}, HandicapCase{10000, 600},
                                         HandicapCase{123456, 48}),
                         [](const testing::TestParamInfo<HandicapCase>& row) { return "tired" + test::numberName(row.param.tired); });

TEST(RaceSetup, LeavesTheLanesAboveTheLastOneAndEveryHeldSpeedAlone)
{
    RaceState race = test::raceOf(1000, 7);
    // Fills all lanes, in use or not, with values setup would not produce, and gives each its own
    // speed so that a shifted or cleared column shows.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        test::placeLane(race, lane,
                        {.distance = 777 + lane, .kick = 11, .stroke = 12, .stamina = 13, .dive = 14, .turn = 15, .form = 16,
                         .speed = 100 + lane, .frame = 7, .drawX = 380, .turnX = 520});
    }
    // Copied by value before setup runs; the distance and progress of the unused lanes are
    // compared with this copy.
    const LaneTable before = race.lanes;
    ScriptedRandomSource random;
    queueQuietLanes(random, 4);
    raceSetup(race, meetAthlete(3), random);

    // Covers the lanes in use as well: setup leaves the speed column alone in lanes 0 to 3 too,
    // while it rewrites their other stats.
    for (int lane = 0; lane < kLaneCount; ++lane)
        EXPECT_EQ(race.lanes.laneSpeed[lane], 100 + lane) << "lane " << lane;
    for (int lane = 4; lane < kLaneCount; ++lane) {
        const LaneTable& lanes = race.lanes;
        EXPECT_EQ(lanes.laneDistance[lane], before.laneDistance[lane]);
        EXPECT_EQ(lanes.laneProgress[lane], before.laneProgress[lane]);
        EXPECT_EQ(lanes.laneKick[lane], 11);
        EXPECT_EQ(lanes.laneStroke[lane], 12);
        EXPECT_EQ(lanes.laneStamina[lane], 13);
        EXPECT_EQ(lanes.laneDive[lane], 14);
        EXPECT_EQ(lanes.laneTurn[lane], 15);
        EXPECT_EQ(lanes.laneForm[lane], 16);
        EXPECT_EQ(lanes.laneFrame[lane], 7);
        EXPECT_EQ(lanes.laneDrawX[lane], 380);
        EXPECT_EQ(lanes.laneTurnX[lane], 520);
    }
}

TEST(RaceSetup, EachRaceInARowStartsEveryLaneInUseFromTheWall)
{
    SeededRandomSource seeded(11);
    NullRaceCanvas canvas;
    RaceState race;
    Athlete athlete = meetAthlete(7, 8000);
    // A complete eight-lane race leaves real distances, offsets, frames and the finished flag
    // behind for the second setup to clear.
    runRaceToFinish(race, athlete, seeded, canvas);
    const LaneColumn speedsLeft = race.lanes.laneSpeed;

    // The second race uses fewer lanes than the first, so lanes 5 to 7 still hold old positions
    // and are left out of the loop below.
    athlete.lastLane = 4;
    ScriptedRandomSource random;
    queueQuietLanes(random, 5);
    raceSetup(race, athlete, random);

    for (int lane = 0; lane <= 4; ++lane) {
        const LaneTable& lanes = race.lanes;
        EXPECT_EQ(lanes.laneDistance[lane], 0) << "lane " << lane;
        EXPECT_EQ(lanes.laneProgress[lane], 0) << "lane " << lane;
        EXPECT_EQ(lanes.laneDrawX[lane], 0) << "lane " << lane;
        EXPECT_EQ(lanes.laneTurnX[lane], 0) << "lane " << lane;
        EXPECT_EQ(lanes.laneFrame[lane], 0) << "lane " << lane;
    }
    // Compares the whole column: the speeds outlive setup in lanes 0 to 7, and a lane that starts
    // with no phase rule in force moves by them.
    EXPECT_EQ(race.lanes.laneSpeed, speedsLeft);
    EXPECT_FALSE(race.finished);
    EXPECT_FALSE(race.rescued);
    EXPECT_EQ(race.ticks, 0);
}

} // namespace
} // namespace plovant
