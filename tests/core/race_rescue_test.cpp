#include "headless_race.h"
#include "meets.h"
#include "race_fixtures.h"
#include "race_setup.h"
#include "race_tick.h"
#include "random_source.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace plovant {
namespace {

using test::LaneSetup;
using test::placeLane;
using test::athleteWithStamina;
using test::raceOf;

constexpr std::int32_t kOlympicPool = 8000000;   // the longest race, where stalls are most common
constexpr std::int32_t kPanPacificPool = 4500000;

// An athlete of starting stats (kick 3000, stroke 3000, turn 1500, form 1500),
// alone in the pool at a given progress.
LaneSetup stuckLane(std::int32_t raceLength, std::int32_t percent, std::int32_t dive, std::int32_t stamina)
{
    return {.distance = percent * (raceLength / 100), .kick = 3000, .stroke = 3000, .stamina = stamina, .dive = dive,
            .turn = 1500, .form = 1500};
}

struct StuckCase {
    const char* name;
    std::int32_t raceLength;
    LaneSetup lane;
    std::int32_t stamina; // the stamina stat
    // Where the athlete stands when the stall is noticed.
    std::int32_t stallLowest, stallHighest;
    // The tick by which the stall is noticed: 200 ticks after its last new best.
    std::int32_t rescueBound;
};

void PrintTo(const StuckCase& row, std::ostream* out) { *out << row.name; }

class StuckRace : public testing::TestWithParam<StuckCase> {};

TEST_P(StuckRace, EndsSoonAfterTheStallIsNoticed)
{
    const StuckCase& row = GetParam();
    RaceState race = raceOf(row.raceLength, 0);
    placeLane(race, 0, row.lane);
    const Athlete athlete = athleteWithStamina(row.stamina);
    NullRaceCanvas canvas;

    std::int32_t stallProgress = race.lanes.laneProgress[0];
    while (!race.rescued && !race.finished && race.ticks < 100000) {
        stallProgress = race.lanes.laneProgress[0];
        raceTick(race, athlete, canvas);
    }
    ASSERT_TRUE(race.rescued) << "finished unaided at tick " << race.ticks;
    const std::int32_t rescueTick = race.ticks;
    EXPECT_GE(rescueTick, kStallTicksBeforeRescue + 1);
    EXPECT_LE(rescueTick, row.rescueBound);
    EXPECT_GE(stallProgress, row.stallLowest);
    EXPECT_LE(stallProgress, row.stallHighest);

    while (!race.finished && race.ticks < 100000)
        raceTick(race, athlete, canvas);
    ASSERT_TRUE(race.finished);
    // From the stall on every tick covers at least a 400th of the pool.
    const std::int32_t toTheWall = kFinish - stallProgress + 1;
    EXPECT_LE(race.ticks - rescueTick, kRescueFloorDivisor * toTheWall / 100);
}

INSTANTIATE_TEST_SUITE_P(
    KnownWays, StuckRace,
    testing::Values(
        // Exhausted at the turn: the turn moves it on by a third of 6000, the
        // underwater rule after it back by a third of 6000 - 30000 + 1500.
        StuckCase{"rockingAt54And55", kOlympicPool, stuckLane(kOlympicPool, 54, 5, -30000), 6000, 54, 55, 260},
        // kickPower below 0: the start dive is 2 × -10000 + 6000 + 1500, back past the wall.
        StuckCase{"kickBelowZeroMovesBackFromTheStart", kOlympicPool,
                  {.kick = -10000, .stroke = 3000, .stamina = 6000, .dive = 5, .turn = 1500, .form = 1500}, 6000, -25, -1,
                  201},
        // Stamina far below 0: 6000 - 30000 + 1500 under water, cut to a third.
        StuckCase{"staminaFarBelowZeroMovesBackFromTheStart", kOlympicPool, stuckLane(kOlympicPool, 0, 5, -30000), -30000,
                  -15, -1, 201},
        // A long start dive on a fading tank: the underwater speed sinks
        // towards 0 and the athlete crawls to a stop short of the turn.
        StuckCase{"longUnderwaterCrawlsShortOfTheTurn", kPanPacificPool, stuckLane(kPanPacificPool, 0, 45, 5500), 6000, 41,
                  44, 1000},
        // The same under water after the turn, short of the wall.
        StuckCase{"longUnderwaterCrawlsShortOfTheWall", kPanPacificPool, stuckLane(kPanPacificPool, 55, 45, 3700), 6000, 88,
                  90, 1050},
        // Exhausted at p = d with nothing held and no rival to write a speed.
        StuckCase{"exhaustedAtPEqualsD", kOlympicPool, stuckLane(kOlympicPool, 10, 10, -1), 6000, 10, 10, 202}),
    test::RowName{});

// Standing at p = d = 0 at the start, the athlete moves by its held speed
// alone: in a pool of 4000000 a speed of 200 reaches 1 % on the 200th tick,
// one of 199 has gone 200 ticks without a new best and is helped on the 201st.
struct StallCase {
    const char* name;
    std::int32_t heldSpeed;
    bool rescued;
    std::int32_t distanceAfter201;
};

void PrintTo(const StallCase& row, std::ostream* out) { *out << row.name; }

class StallThreshold : public testing::TestWithParam<StallCase> {};

TEST_P(StallThreshold, HelpsOnlyAfter200TicksWithoutANewBest)
{
    const StallCase& row = GetParam();
    RaceState race = raceOf(4000000, 0);
    placeLane(race, 0, {.kick = 1000, .stroke = 1000, .stamina = 1000000, .form = 1000, .speed = row.heldSpeed});
    const Athlete athlete = athleteWithStamina(1000000);
    NullRaceCanvas canvas;
    for (int tick = 0; tick < 200; ++tick)
        raceTick(race, athlete, canvas);
    EXPECT_EQ(race.lanes.laneDistance[0], 200 * row.heldSpeed);
    EXPECT_FALSE(race.rescued);

    raceTick(race, athlete, canvas);
    EXPECT_EQ(race.rescued, row.rescued);
    EXPECT_EQ(race.lanes.laneDistance[0], row.distanceAfter201);
    // The floor moves the athlete; the held speed stays what the rules left.
    EXPECT_EQ(race.lanes.laneSpeed[0], row.rescued ? row.heldSpeed : 3000);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheThreshold, StallThreshold,
    testing::Values(StallCase{"newBestOnTick200", 200, false, 40000 + 3000},
                    StallCase{"stillStalledAfter200Ticks", 199, true, 200 * 199 + 4000000 / 400}),
    test::RowName{});

TEST(Rescue, KeepsHelpingToTheWallAndLeavesTheRivalsAlone)
{
    RaceState race = raceOf(kOlympicPool, 2);
    placeLane(race, 0, stuckLane(kOlympicPool, 54, 5, -30000));
    // A rival swimming on an empty tank, and a fresh one.
    placeLane(race, 1, {.distance = 2000000, .kick = 3000, .stroke = 3000, .stamina = -100, .dive = 5, .form = 1500});
    placeLane(race, 2, {.kick = 2000, .stroke = 2000, .stamina = 1000000, .dive = 5, .turn = 2000, .form = 2000});
    const Athlete athlete = athleteWithStamina(6000);
    NullRaceCanvas canvas;
    while (!race.finished && race.ticks < 5000) {
        const LaneColumn before = race.lanes.laneDistance;
        const bool helped = race.rescued;
        raceTick(race, athlete, canvas);
        for (int rival = 1; rival <= 2; ++rival) {
            EXPECT_EQ(race.lanes.laneDistance[rival] - before[rival], race.lanes.laneSpeed[rival])
                << "rival " << rival << " at tick " << race.ticks;
        }
        if (helped) {
            EXPECT_GE(race.lanes.laneDistance[0] - before[0], kOlympicPool / kRescueFloorDivisor)
                << "tick " << race.ticks;
        }
    }
    EXPECT_TRUE(race.finished);
    EXPECT_TRUE(race.rescued);
}

bool sameLanes(const LaneTable& a, const LaneTable& b)
{
    return a.laneDrawX == b.laneDrawX && a.laneTurnX == b.laneTurnX && a.laneFrame == b.laneFrame &&
           a.laneProgress == b.laneProgress && a.laneDistance == b.laneDistance && a.laneSpeed == b.laneSpeed &&
           a.laneKick == b.laneKick && a.laneStroke == b.laneStroke && a.laneStamina == b.laneStamina &&
           a.laneDive == b.laneDive && a.laneTurn == b.laneTurn && a.laneForm == b.laneForm;
}

// A meet's race for an athlete whose stats suit it, by seed.
struct NormalCase {
    const char* name;
    MeetKind meet;
    std::int32_t year;
    std::int32_t statLevel; // kickPower and strokePower; stamina is twice this
    std::uint32_t seed;
};

void PrintTo(const NormalCase& row, std::ostream* out) { *out << row.name; }

class NormalRace : public testing::TestWithParam<NormalCase> {};

TEST_P(NormalRace, RunsTickForTickAsIfThereWereNoRescue)
{
    const NormalCase& row = GetParam();
    const Meet& meet = meetOf(row.meet);
    const MeetYear* when = meetYear(meet, row.year);
    ASSERT_NE(when, nullptr);
    Athlete athlete = test::averageAthlete();
    athlete.kickPower = athlete.strokePower = row.statLevel;
    athlete.stamina = 2 * row.statLevel;
    recomputeShownStats(athlete);
    enterMeet(athlete, meet, *when);

    SeededRandomSource random(row.seed);
    RaceState race;
    raceSetup(race, athlete, random);
    // The same race with its stall count held at 0, so the rescue can never start.
    RaceState unaided = race;
    NullRaceCanvas canvas;
    while (!race.finished && race.ticks < 5000) {
        unaided.ticksWithoutProgress = 0;
        raceTick(race, athlete, canvas);
        raceTick(unaided, athlete, canvas);
        ASSERT_TRUE(sameLanes(race.lanes, unaided.lanes)) << "tick " << race.ticks;
        ASSERT_EQ(race.rank, unaided.rank);
        ASSERT_EQ(race.staminaPercent, unaided.staminaPercent);
    }
    EXPECT_TRUE(race.finished);
    EXPECT_TRUE(unaided.finished);
    EXPECT_FALSE(race.rescued);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMeet, NormalRace,
    testing::Values(NormalCase{"localYear1", MeetKind::Local, 1, 3000, 1}, NormalCase{"localYear2", MeetKind::Local, 2, 4500, 2},
                    NormalCase{"nationalYear4", MeetKind::National, 4, 6000, 3},
                    NormalCase{"nationalYear10", MeetKind::National, 10, 15000, 4},
                    NormalCase{"olympicsYear4", MeetKind::Olympics, 4, 13000, 5},
                    NormalCase{"olympicsYear8", MeetKind::Olympics, 8, 14000, 6},
                    NormalCase{"worldYear6", MeetKind::World, 6, 14000, 7},
                    NormalCase{"panPacificYear5", MeetKind::PanPacific, 5, 8000, 8}),
    test::RowName{});

} // namespace
} // namespace plovant
