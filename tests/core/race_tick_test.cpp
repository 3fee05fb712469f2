/*
 * Pins down what one race tick does to the lanes, the ranking and the canvas. Tests place lanes
 * directly or through race setup, run raceTick one or more times, and compare the lane table and
 * the recorded calls with worked numbers. The expected path through a lane is: draw its sprite
 * from the state the last tick left, apply the phase rules for its progress p and underwater
 * length d, cut the speed if its stamina has run out, move, then show the stamina. Place,
 * foreground and a possible finish follow after the lanes. Speed persists between ticks and races,
 * so when no rule holds a lane keeps moving at its last one.
 */
#include "headless_race.h"
#include "phase_table_model.h"
#include "race_fixtures.h"
#include "race_setup.h"
#include "race_tick.h"
#include "random_source.h"
#include "recording_race_canvas.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace plovant {
namespace {

using test::CanvasCall;
using test::LaneSetup;
using test::placeLane;
using test::applyPhaseRules;
using test::athleteWithStamina;
using test::phaseHolds;
using test::PhaseTest;
using test::raceOf;
using test::RecordingRaceCanvas;

// Rules of the phase table, as a set.
enum RuleBit : unsigned {
    // Bit i stands for kTests[i], so these values and that array must stay in the same order.
    kStart = 1u << 0,
    kOutbound = 1u << 1,
    kTurn = 1u << 2,
    kAfterTurn = 1u << 3,
    kReturn = 1u << 4,
};

// Listed in the order the rules run, which matters when two hold at once: the later one decides
// speed and frame.
constexpr PhaseTest kTests[] = {PhaseTest::StartUnderwater, PhaseTest::OutboundSwim, PhaseTest::Turn,
                                PhaseTest::UnderwaterAfterTurn, PhaseTest::ReturnSwim};

// A pool so long that no tick moves a lane by a whole percent.
constexpr std::int32_t kLongPool = 100000000;
// Differs from the speeds the rules give in the phase cases (7300, 7271, 2000, 1700), so finding
// it after a tick shows that no rule ran.
constexpr std::int32_t kHeldSpeed = 1234;

// kick 1000, stroke 700, stamina 5000, form 300, turn 400:
// under water 2 × 1000 + 5000 + 300 = 7300 (drain 29), swimming 2000 (drain 4),
// turning 1700 (drain 3).
LaneSetup phaseLane(std::int32_t p, std::int32_t d, std::int32_t frame)
{
    // One percent of the pool is 1000000, so p percent is an exact distance and even a 7300 move
    // leaves the progress where it was.
    return {.distance = p * (kLongPool / 100), .kick = 1000, .stroke = 700, .stamina = 5000, .dive = d, .turn = 400,
            .form = 300, .speed = kHeldSpeed, .frame = frame};
}

struct PhaseCase {
    const char* name;
    // p is the progress in percent and d the underwater length, also in percent points of the
    // pool.
    std::int32_t p, d, frameBefore;
    // The set of RuleBit flags expected to hold; 0 means the lane coasts on its held speed.
    unsigned rules;
    // drain is the total of the rules that ran, written as a sum where there are two; speed is
    // also the distance expected for the tick.
    std::int32_t speed, drain, frameAfter;
};

void PrintTo(const PhaseCase& row, std::ostream* out) { *out << row.name; }

class PhaseRules : public testing::TestWithParam<PhaseCase> {};

// Checks each row twice: first that the table model agrees on which rules hold, then that a real
// tick has their effect. For d = 10 the bands are p below 10, 11 to 45, 46 to 54, 55 to 64, and 65
// upwards; p = 10 belongs to none. A negative d pulls the return band forward to 55 + d, so at d =
// -10 it begins at 45 and overlaps the outbound swim.
TEST_P(PhaseRules, SetSpeedDrainAndFrameByProgressAndUnderwaterLength)
{
    const PhaseCase& row = GetParam();
    // Compares each bit both ways, so a rule that holds without being listed fails just as a
    // missing one does.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(phaseHolds(kTests[i], row.p, row.d), (row.rules & (1u << i)) != 0) << "rule " << i;

    RaceState race = raceOf(kLongPool, 0);
    placeLane(race, 0, phaseLane(row.p, row.d, row.frameBefore));
    const std::int32_t distanceBefore = race.lanes.laneDistance[0];
    NullRaceCanvas canvas;
    // The athlete's 5000 stamina is the full mark for the bar; what the lane drains is its own
    // 5000 from phaseLane.
    raceTick(race, athleteWithStamina(5000), canvas);

    EXPECT_EQ(race.lanes.laneSpeed[0], row.speed);
    EXPECT_EQ(race.lanes.laneStamina[0], 5000 - row.drain);
    EXPECT_EQ(race.lanes.laneFrame[0], row.frameAfter);
    // The move uses the speed this tick has just set, not the one held before it.
    EXPECT_EQ(race.lanes.laneDistance[0], distanceBefore + row.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PhaseRules,
    testing::Values(
        PhaseCase{"startUnderwater", 0, 10, 3, kStart, 7300, 29, 0},
        PhaseCase{"startUnderwaterLastPoint", 9, 10, 0, kStart, 7300, 29, 0},
        PhaseCase{"heldAtPEqualsD", 10, 10, 3, 0, kHeldSpeed, 0, 3},
        PhaseCase{"firstOutboundStroke", 11, 10, 0, kOutbound, 2000, 4, 1},
        PhaseCase{"outboundNextFrame", 20, 10, 2, kOutbound, 2000, 4, 3},
        PhaseCase{"outboundWraps", 45, 10, 4, kOutbound, 2000, 4, 1},
        PhaseCase{"turnStart", 46, 10, 3, kTurn, 1700, 3, 0},
        PhaseCase{"turnEnd", 54, 10, 2, kTurn, 1700, 3, 0},
        PhaseCase{"underwaterAfterTurn", 55, 10, 0, kAfterTurn, 7300, 29, 0},
        PhaseCase{"underwaterAfterTurnLastPoint", 64, 10, 0, kAfterTurn, 7300, 29, 0},
        PhaseCase{"firstReturnStroke", 65, 10, 0, kReturn, 2000, 4, 6},
        PhaseCase{"returnNextFrame", 70, 10, 6, kReturn, 2000, 4, 7},
        PhaseCase{"returnWraps", 70, 10, 8, kReturn, 2000, 4, 5},
        PhaseCase{"returnFromFive", 70, 10, 5, kReturn, 2000, 4, 6},
        PhaseCase{"returnRaisesAnOutboundFrame", 70, 10, 3, kReturn, 2000, 4, 6},
        PhaseCase{"pastTheFinish", 150, 10, 7, kReturn, 2000, 4, 8},
        PhaseCase{"behindTheWall", -5, 10, 2, kStart, 7300, 29, 0},
        PhaseCase{"behindTheWallNegativeDive", -5, -10, 1, kOutbound, 2000, 4, 2},
        PhaseCase{"noUnderwaterHeldAtTheStart", 0, 0, 0, 0, kHeldSpeed, 0, 0},
        PhaseCase{"noUnderwaterTurnEnd", 54, 0, 0, kTurn, 1700, 3, 0},
        PhaseCase{"noUnderwaterReturnAt55", 55, 0, 0, kReturn, 2000, 4, 6},
        PhaseCase{"longDiveBeforeTheTurn", 45, 46, 0, kStart, 7300, 29, 0},
        PhaseCase{"longDiveHeldAtTheTurn", 46, 46, 2, kTurn, 1700, 3, 0},
        // Two rules: both drain, the later sets speed and frame; the second
        // underwater rule sees the stamina the first left (4971).
        PhaseCase{"startAndTurn", 46, 47, 2, kStart | kTurn, 1700, 29 + 3, 0},
        PhaseCase{"startAndTurnEnd", 54, 60, 2, kStart | kTurn, 1700, 29 + 3, 0},
        PhaseCase{"startAndUnderwaterAfterTurn", 55, 56, 2, kStart | kAfterTurn, 7271, 29 + 29, 0},
        PhaseCase{"outboundOnlyAtMinus10", 44, -10, 2, kOutbound, 2000, 4, 3},
        PhaseCase{"outboundAndReturn", 45, -10, 2, kOutbound | kReturn, 2000, 4 + 4, 6},
        PhaseCase{"outboundAndReturnFromReturnFrame", 30, -30, 8, kOutbound | kReturn, 2000, 4 + 4, 6},
        PhaseCase{"turnOnlyAtMinus1", 53, -1, 0, kTurn, 1700, 3, 0},
        PhaseCase{"turnAndReturn", 54, -1, 0, kTurn | kReturn, 2000, 3 + 4, 6}),
    test::RowName{});

// What the phase rules leave in a lane.
struct RuleResult {
    // These are the values the phase rules write. Distance is left out because the table model
    // applies rules without moving the lane.
    std::int32_t speed;
    std::int32_t stamina;
    std::int32_t frame;

    // Also provides the != used in the sweep, which C++20 derives from ==.
    friend bool operator==(const RuleResult&, const RuleResult&) = default;
};

// Needed by the FAIL message in the sweep, which streams both results side by side.
std::ostream& operator<<(std::ostream& out, const RuleResult& result)
{
    return out << "speed " << result.speed << ", stamina " << result.stamina << ", frame " << result.frame;
}

// Reads one lane, so the same call serves the ticked race and the copy the table was applied to.
RuleResult ruleResultOf(const LaneTable& lanes, int lane)
{
    return {lanes.laneSpeed[lane], lanes.laneStamina[lane], lanes.laneFrame[lane]};
}

// Stats for one full sweep over p, d and frame. The sweep supplies the progress, dive, speed and
// frame itself.
struct LaneStats {
    const char* name;
    std::int32_t kick, stroke, stamina, turn, form;
};

void PrintTo(const LaneStats& row, std::ostream* out) { *out << row.name; }

// The tick runs the rules as straight tests on p and d; the phase table,
// walked row by row, is their reading. Over every p and d around a race and
// every frame, a rival's tick must leave what the table does (a rival, so
// that its exhaustion touches only the athlete's speed).
template <class Canvas>
void expectTheTickToRunTheTable(const LaneStats& stats)
{
    // Lane 1, with the athlete's lane 0 left as raceOf made it.
    constexpr int kRival = 1;
    const Athlete athlete = athleteWithStamina(5000);
    Canvas canvas;
    // Runs from behind the wall to past the finish, with d from well below zero to beyond the
    // pool: 151 × 221 × 9 = 300339 ticks per set of stats, which is why a mismatch ends the sweep.
    for (std::int32_t p = -20; p <= 130; ++p) {
        for (std::int32_t d = -80; d <= 140; ++d) {
            for (std::int32_t frame = 0; frame <= 8; ++frame) {
                // A fresh race each time; a reused one would carry the drained stamina and changed
                // frame into the next combination.
                RaceState race = raceOf(kLongPool, kRival);
                placeLane(race, kRival, {.distance = p * (kLongPool / 100), .kick = stats.kick, .stroke = stats.stroke,
                                         .stamina = stats.stamina, .dive = d, .turn = stats.turn, .form = stats.form,
                                         .speed = kHeldSpeed, .frame = frame});
                // Must be copied before the tick, since both readings have to start from the same
                // lane state.
                LaneTable byTheTable = race.lanes;
                applyPhaseRules(byTheTable, kRival);
                raceTick(race, athlete, canvas);
                if (ruleResultOf(race.lanes, kRival) != ruleResultOf(byTheTable, kRival)) {
                    // FAIL returns from this function at the first mismatch, which is why the
                    // function has to return void. The message names p, d and frame, enough to add
                    // the case to the table above.
                    FAIL() << "p " << p << ", d " << d << ", frame " << frame << ": the tick left "
                           << ruleResultOf(race.lanes, kRival) << ", the table " << ruleResultOf(byTheTable, kRival);
                }
            }
        }
    }
}

class PhaseTable : public testing::TestWithParam<LaneStats> {};

// Headless and recording canvases are separate template arguments here, so both forms of the tick
// are held to the same rules.
TEST_P(PhaseTable, TheHeadlessTickRunsTheRulesOfTheTable)
{
    expectTheTickToRunTheTable<NullRaceCanvas>(GetParam());
}

// Drawing must not alter the race: this sweep expects the same speed, stamina and frame as the
// headless one.
TEST_P(PhaseTable, TheDrawnTickRunsTheRulesOfTheTable)
{
    expectTheTickToRunTheTable<RecordingRaceCanvas>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    EveryPAndD, PhaseTable,
    testing::Values(LaneStats{"field", 1000, 700, 5000, 400, 300},
                    // Under water the lane's own stamina takes the speed below 0,
                    // and the drain of a negative speed fills the tank.
                    LaneStats{"drained", 1000, 700, -100000, 400, 300},
                    // Every speed and the doubled drain wrap in 32 bits.
                    LaneStats{"wrapping", 900000000, 900000000, 800000000, 700000000, 600000000},
                    LaneStats{"wrappingBelow", -1500000000, -1000000000, -2000000000, 2000000000, -700000000}),
    test::RowName{});

// Two ticks of 50000 make 100000, a tenth of one percent, so the lane is still at p = 10 for the
// second tick and coasts again. Stamina and frame stay put because they change inside the rules.
TEST(RaceTick, HeldSpeedAtPEqualsDMovesTheLaneAndDrainsNothing)
{
    RaceState race = raceOf(kLongPool, 0);
    placeLane(race, 0, phaseLane(10, 10, 4));
    race.lanes.laneSpeed[0] = 50000;
    NullRaceCanvas canvas;
    const std::int32_t distanceBefore = race.lanes.laneDistance[0];
    raceTick(race, athleteWithStamina(5000), canvas);
    raceTick(race, athleteWithStamina(5000), canvas);

    EXPECT_EQ(race.lanes.laneDistance[0], distanceBefore + 2 * 50000);
    EXPECT_EQ(race.lanes.laneStamina[0], 5000);
    EXPECT_EQ(race.lanes.laneFrame[0], 4);
}

// frames holds the expected frame after each tick, starting from frame 0; its length also sets how
// many ticks run.
struct FrameCycle {
    const char* name;
    std::int32_t p;
    std::vector<std::int32_t> frames;
};

void PrintTo(const FrameCycle& row, std::ostream* out) { *out << row.name; }

class SwimFrames : public testing::TestWithParam<FrameCycle> {};

// Outbound steps through 1 to 4 and return through 5 to 8. On the way back a frame below 5 counts
// as 5 before the step, so a lane coming from frame 0 shows 6 first and reaches 5 only after 8.
TEST_P(SwimFrames, CycleThroughTheCrawl)
{
    RaceState race = raceOf(kLongPool, 0);
    placeLane(race, 0, phaseLane(GetParam().p, 10, 0));
    NullRaceCanvas canvas;
    std::vector<std::int32_t> frames;
    // Even six ticks at 2000 stay far inside one percent of the pool, so the lane cannot leave its
    // phase midway through the cycle.
    for (std::size_t tick = 0; tick < GetParam().frames.size(); ++tick) {
        raceTick(race, athleteWithStamina(5000), canvas);
        frames.push_back(race.lanes.laneFrame[0]);
    }
    EXPECT_EQ(frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(OutAndBack, SwimFrames,
                         testing::Values(FrameCycle{"outbound", 20, {1, 2, 3, 4, 1, 2}},
                                         FrameCycle{"return", 70, {6, 7, 8, 5, 6, 7}}),
                         test::RowName{});

struct OffsetCase {
    const char* name;
    std::int32_t startPercent;
    // The offset computed from the progress at the start of the tick; 45 % gives 450.
    std::vector<std::int32_t> drawX; // after each tick
    // One tick behind drawX and 25 pixels to the right: the sprite is drawn before the offset is
    // renewed.
    std::vector<std::int32_t> spriteX; // drawn in each tick
    // The outbound offset at the tick that reached halfway, kept from then on as the base for the
    // way back.
    std::int32_t turnX;
};

void PrintTo(const OffsetCase& row, std::ostream* out) { *out << row.name; }

class SpriteOffset : public testing::TestWithParam<OffsetCase> {};

// Starting at 45 %, the ticks see 45, 48, 51, 54 and 57 %. The first two give 450 and 480. At 51 %
// the turn point is stored as 510 and the offset becomes 510 - 10 × (51 - 50) = 500, then 470 and
// 440. Starting at 44 % lands exactly on 50 %, so the turn point is 500.
TEST_P(SpriteOffset, GoesOutTenPixelsAPercentAndComesBackFromWhereItTurned)
{
    // Every phase moves 3000 = 3 % of the pool a tick; no underwater phases.
    const OffsetCase& row = GetParam();
    RaceState race = raceOf(100000, 0);
    // Swimming adds kick, stroke and form, turning adds kick, turn and form. Equal values of 1000
    // make both 3000, so the step stays even across the turn.
    placeLane(race, 0, {.distance = row.startPercent * 1000, .kick = 1000, .stroke = 1000, .turn = 1000, .form = 1000});
    RecordingRaceCanvas canvas;
    std::vector<std::int32_t> drawX;
    for (std::size_t tick = 0; tick < row.drawX.size(); ++tick) {
        // The offset is read after each tick while the canvas records what was drawn during it,
        // which is what shows the lag of one tick.
        raceTick(race, athleteWithStamina(1000000), canvas);
        drawX.push_back(race.lanes.laneDrawX[0]);
    }
    std::vector<std::int32_t> spriteX;
    for (const CanvasCall& call : canvas.calls) {
        if (call.kind == CanvasCall::Kind::Sprite)
            spriteX.push_back(call.x);
    }
    EXPECT_EQ(drawX, row.drawX);
    EXPECT_EQ(spriteX, row.spriteX);
    EXPECT_EQ(race.lanes.laneTurnX[0], row.turnX);
}

INSTANTIATE_TEST_SUITE_P(AroundTheTurn, SpriteOffset,
                         testing::Values(OffsetCase{"turnsPastHalfway", 45, {450, 480, 500, 470, 440}, {25, 475, 505, 525, 495}, 510},
                                         OffsetCase{"turnsAtHalfway", 44, {440, 470, 500, 470, 440}, {25, 465, 495, 525, 495}, 500}),
                         test::RowName{});

struct OwnExhaustion {
    const char* name;
    // Stamina before the tick; the test is made after the drain of 4, so 4 ends at exactly 0 and
    // counts as exhausted while 5 leaves 1 and does not.
    std::int32_t staminaBefore;
    // Both the distance covered and the speed left in the lane: 2000, or 2000 / 3 = 666 when
    // exhausted.
    std::int32_t move;
};

void PrintTo(const OwnExhaustion& row, std::ostream* out) { *out << row.name; }

class AthleteExhaustion : public testing::TestWithParam<OwnExhaustion> {};

// The cut comes before the move, so it already shortens the tick in which the stamina runs out. It
// does not pile up while swimming, because the phase rule sets the full 2000 again each tick.
TEST_P(AthleteExhaustion, CutsTheAthletesOwnMoveToAThird)
{
    RaceState race = raceOf(kLongPool, 0);
    LaneSetup lane = phaseLane(20, 10, 0);
    lane.stamina = GetParam().staminaBefore;
    placeLane(race, 0, lane);
    const std::int32_t distanceBefore = race.lanes.laneDistance[0];
    NullRaceCanvas canvas;
    raceTick(race, athleteWithStamina(5000), canvas);

    EXPECT_EQ(race.lanes.laneDistance[0] - distanceBefore, GetParam().move);
    EXPECT_EQ(race.lanes.laneSpeed[0], GetParam().move);
}

// Swimming 2000 drains 4.
INSTANTIATE_TEST_SUITE_P(AroundZeroStamina, AthleteExhaustion,
                         testing::Values(OwnExhaustion{"belowZero", 2, 666}, OwnExhaustion{"exactlyZero", 4, 666},
                                         OwnExhaustion{"stillAbove", 5, 2000}, OwnExhaustion{"longExhausted", -90000, 666}),
                         test::RowName{});

// The rival's own speed is what gets divided: 2000 / 3 = 666 goes into lane 0, whatever the
// athlete's stamina. Lane 0 has been handled by then, so the effect shows one tick later, and only
// because no rule overwrites the speed at p = d.
TEST(RaceTick, AnExhaustedRivalKeepsItsSpeedAndSetsTheAthletesHeldSpeed)
{
    RaceState race = raceOf(kLongPool, 1);
    // The athlete stands at p = d with nothing held; the rival swims 2000 on an empty tank.
    LaneSetup athleteLane = phaseLane(10, 10, 0);
    // Zero instead of phaseLane's held speed, so the athlete's later movement can come from
    // nothing but the rival.
    athleteLane.speed = 0;
    placeLane(race, 0, athleteLane);
    LaneSetup rival = phaseLane(20, 10, 0);
    rival.stamina = -50;
    placeLane(race, 1, rival);
    const std::int32_t athleteStart = race.lanes.laneDistance[0];
    const std::int32_t rivalStart = race.lanes.laneDistance[1];
    NullRaceCanvas canvas;

    raceTick(race, athleteWithStamina(5000), canvas);
    EXPECT_EQ(race.lanes.laneDistance[1] - rivalStart, 2000);
    EXPECT_EQ(race.lanes.laneDistance[0], athleteStart) << "the athlete moved before the rival's exhaustion";
    EXPECT_EQ(race.lanes.laneSpeed[0], 666);

    // The athlete coasts on the 666 written last tick; the rival again covers its full 2000.
    raceTick(race, athleteWithStamina(5000), canvas);
    EXPECT_EQ(race.lanes.laneDistance[1] - rivalStart, 4000);
    EXPECT_EQ(race.lanes.laneDistance[0] - athleteStart, 666);
}

// With no rule to restore the speed, the cut applies to its own result each tick: 900 becomes 300,
// 100, 33, 11, 3, 1 and then 0. Integer division brings the lane to a real stop instead of an ever
// smaller crawl.
TEST(RaceTick, AnExhaustedAthleteAtPEqualsDSlowsToAStandstill)
{
    RaceState race = raceOf(kLongPool, 0);
    LaneSetup lane = phaseLane(10, 10, 0);
    lane.stamina = -1;
    lane.speed = 900;
    placeLane(race, 0, lane);
    NullRaceCanvas canvas;
    std::vector<std::int32_t> moves;
    for (int tick = 0; tick < 8; ++tick) {
        const std::int32_t before = race.lanes.laneDistance[0];
        raceTick(race, athleteWithStamina(5000), canvas);
        moves.push_back(race.lanes.laneDistance[0] - before);
    }
    EXPECT_EQ(moves, (std::vector<std::int32_t>{300, 100, 33, 11, 3, 1, 0, 0}));
}

// The rival ends at 2000002000, and that times 100 does not fit in 32 bits. Formed wide, it gives
// 200000200000 / 2000000 = 100000 percent. A wrapped product could put the rival behind the
// athlete and turn the rank into 1.
TEST(RaceTick, ALaneFarPastTheFinishKeepsItsProgressRight)
{
    RaceState race = raceOf(2000000, 1);
    placeLane(race, 0, phaseLane(20, 10, 0));
    // phaseLane measures p against kLongPool; in this shorter pool 20 percent is 400000, so
    // distance and progress are both set again by hand.
    race.lanes.laneDistance[0] = 400000;
    race.lanes.laneProgress[0] = 20;
    LaneSetup rival = phaseLane(0, 10, 6);
    rival.distance = 2000000000;
    placeLane(race, 1, rival);
    NullRaceCanvas canvas;
    raceTick(race, athleteWithStamina(5000), canvas);

    EXPECT_EQ(race.lanes.laneDistance[1], 2000002000);
    EXPECT_EQ(race.lanes.laneProgress[1], 100000);
    EXPECT_EQ(race.rank, 2);
}

// Each lane swims (return phase) by its kick alone in a pool of 1000, so
// progress is distance ÷ 10.
struct PlaceLane {
    // Position before the tick; it has to be at least 550 for the return swim to hold in a pool of
    // 1000 with no underwater length.
    std::int32_t distance;
    // Fed in as kick with the other speed stats left out, so it is the exact distance covered in
    // the tick.
    std::int32_t speed;
};

struct PlaceCase {
    const char* name;
    // The size fixes the number of lanes in use, with the athlete first.
    std::vector<PlaceLane> lanes; // lane 0 first
    std::int32_t rank;
    bool finished;
};

void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

class Place : public testing::TestWithParam<PlaceCase> {};

// Ranks are compared in whole percent after the lanes have moved, and a tie goes against the
// athlete. With 990 + 19 = 1009 and 980 + 25 = 1005 both stand at 100 %, so the athlete is second
// although it is 4 further on. It is the athlete's progress that ends the race.
TEST_P(Place, CountsEveryRivalLevelWithOrAheadOfTheAthlete)
{
    const PlaceCase& row = GetParam();
    // lastLane is the highest index in use, one less than the number of lanes.
    RaceState race = raceOf(1000, static_cast<std::int32_t>(row.lanes.size()) - 1);
    for (std::size_t lane = 0; lane < row.lanes.size(); ++lane)
        placeLane(race, static_cast<int>(lane), {.distance = row.lanes[lane].distance, .kick = row.lanes[lane].speed});
    RecordingRaceCanvas canvas;
    raceTick(race, athleteWithStamina(1000000), canvas);

    EXPECT_EQ(race.rank, row.rank);
    EXPECT_EQ(race.finished, row.finished);
    // The place drawn must be the one just computed, not the rank left from the tick before.
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), test::place(row.rank)), canvas.calls.end());
}

INSTANTIATE_TEST_SUITE_P(
    Ties, Place,
    testing::Values(PlaceCase{"aheadOfARivalJustAtTheWall", {{990, 30}, {980, 20}}, 1, true},
                    PlaceCase{"levelAtTheWallCountsBehind", {{990, 10}, {980, 20}}, 2, true},
                    PlaceCase{"levelInsideAPercent", {{990, 19}, {980, 25}}, 2, true},
                    PlaceCase{"amongTheField", {{990, 10}, {980, 20}, {990, 20}, {985, 5}}, 3, true},
                    PlaceCase{"leadingBeforeTheWall", {{900, 10}, {800, 10}, {700, 10}}, 1, false},
                    PlaceCase{"lastOfEight", {{700, 0}, {800, 0}, {800, 0}, {800, 0}, {800, 0}, {800, 0}, {800, 0}, {800, 0}}, 8, false},
                    PlaceCase{"behindARivalFarPastTheFinish", {{990, 10}, {2500, 10}, {600, 10}}, 2, true}),
    test::RowName{});

// Fills lanes 4 to 7 with marker values first, then runs setup and a whole race over lanes 0 to 3.
// A loop that ran to kLaneCount instead of lastLane would disturb the markers or rank the athlete
// below fourth.
TEST(RaceTick, AFourLaneRaceTouchesOnlyTheTopFourLanes)
{
    RaceState race;
    race.raceLength = 1000;
    for (int lane = 4; lane < kLaneCount; ++lane)
        placeLane(race, lane, {.distance = 123, .kick = 1, .stroke = 2, .stamina = 3, .dive = 4, .turn = 5, .form = 6, .speed = 7, .frame = 8, .drawX = 9, .turnX = 10});
    // Taken before setup, so the comparison at the end covers setup as well as the ticks.
    const LaneTable before = race.lanes;
    Athlete athlete = test::averageAthlete();
    athlete.lastLane = 3;
    athlete.rivalBase = 2500;
    athlete.raceLength = 2000000;
    SeededRandomSource random(5);
    raceSetup(race, athlete, random);

    RecordingRaceCanvas canvas;
    // Bounds the loop, so a race that never finishes fails the assertion below instead of hanging.
    int ticks = 0;
    while (!race.finished && ticks < 5000) {
        raceTick(race, athlete, canvas);
        ++ticks;
        ASSERT_GE(race.rank, 1);
        ASSERT_LE(race.rank, 4);
    }
    ASSERT_TRUE(race.finished);
    for (const CanvasCall& call : canvas.calls) {
        if (call.kind == CanvasCall::Kind::Sprite) {
            // Lanes are drawn 38 pixels apart from y = 55, so lane 3 is at 169 and a lower sprite
            // would belong to an unused lane.
            EXPECT_LE(call.y, 55 + 3 * 38);
        }
    }
    for (int lane = 4; lane < kLaneCount; ++lane) {
        EXPECT_EQ(race.lanes.laneDistance[lane], before.laneDistance[lane]);
        EXPECT_EQ(race.lanes.laneProgress[lane], before.laneProgress[lane]);
        EXPECT_EQ(race.lanes.laneSpeed[lane], before.laneSpeed[lane]);
        EXPECT_EQ(race.lanes.laneStamina[lane], before.laneStamina[lane]);
        EXPECT_EQ(race.lanes.laneFrame[lane], before.laneFrame[lane]);
        EXPECT_EQ(race.lanes.laneDrawX[lane], before.laneDrawX[lane]);
        EXPECT_EQ(race.lanes.laneTurnX[lane], before.laneTurnX[lane]);
    }
}

// Joins a full race, a second setup and one tick: setup clears the distance but not the speed, so
// with no rule at p = d = 0 the first move repeats the speed of the previous race.
TEST(RaceTick, TheNextRaceStartsAtTheWallOnTheSpeedsTheLastOneLeft)
{
    Athlete athlete = test::averageAthlete();
    athlete.lastLane = 7;
    athlete.rivalBase = 8000;
    athlete.raceLength = 2000000;
    SeededRandomSource seeded(21);
    RaceState race;
    NullRaceCanvas canvas;
    runRaceToFinish(race, athlete, seeded, canvas);
    // A copy, because the next race goes on using the same speed column.
    const LaneColumn speedsLeft = race.lanes.laneSpeed;
    ASSERT_GT(race.lanes.laneDistance[0], 0);

    // No lane has an underwater length this time, so every lane stands at
    // p = d = 0 on the first tick and moves by the speed it held.
    athlete.diveSkill = 0;
    test::ScriptedRandomSource random;
    test::queueQuietLanes(random, 8);
    raceSetup(race, athlete, random);
    raceTick(race, athlete, canvas);
    // Distance starts at 0, so after one tick it equals the held speed exactly. The stamina of the
    // lanes is above zero, so no exhaustion cut changes that speed.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        EXPECT_EQ(race.lanes.laneDistance[lane], speedsLeft[lane]) << "lane " << lane;
        EXPECT_EQ(race.lanes.laneSpeed[lane], speedsLeft[lane]) << "lane " << lane;
    }
    // Full stamina in both lanes shows that no rule ran. The rival's 8000 is the bare base, as
    // quiet draws add nothing to it.
    EXPECT_EQ(race.lanes.laneStamina[0], athlete.stamina);
    EXPECT_EQ(race.lanes.laneStamina[1], 8000);
}

struct StaminaCase {
    const char* name;
    std::int32_t tired;
    // Whole percent after truncation, of the athlete's stat and not of the reduced stamina the
    // race began with.
    std::int32_t percent;
};

void PrintTo(const StaminaCase& row, std::ostream* out) { *out << row.name; }

class StaminaBar : public testing::TestWithParam<StaminaCase> {};

// Fatigue shrinks the lane's stamina but not the divisor, so a tired athlete starts with a nearly
// empty bar: 634 × 100 / 6000 = 10. The lower stamina also slows the start dive, since it is part
// of the underwater speed.
TEST_P(StaminaBar, ShowsTheRaceStaminaAsAShareOfTheStaminaStat)
{
    // 6000 stamina: fresh, the start dive 13500 drains 54 (5946 → 99 %);
    // at 9000 fatigue the race stamina is 666 and 8166 drains 32 (634 → 10 %).
    Athlete athlete = test::averageAthlete();
    athlete.tired = GetParam().tired;
    test::ScriptedRandomSource random;
    test::queueQuietLanes(random, 1);
    RaceState race;
    raceSetup(race, athlete, random);
    RecordingRaceCanvas canvas;
    raceTick(race, athlete, canvas);

    EXPECT_EQ(race.staminaPercent, GetParam().percent);
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), test::stamina(GetParam().percent)), canvas.calls.end());
}

INSTANTIATE_TEST_SUITE_P(AfterTheFirstTick, StaminaBar,
                         testing::Values(StaminaCase{"fresh", 0, 99}, StaminaCase{"tired9000", 9000, 10}),
                         test::RowName{});

// The bar's divisor is the stamina stat, so 0 needs its own answer: an empty bar at every reading.
// The athlete is exhausted from the first drain on, swims at a third of its speed and must still
// reach the wall.
TEST(RaceTick, AStaminaStatOfZeroShowsAnEmptyBarAndTheRaceGoesOn)
{
    Athlete athlete = test::averageAthlete();
    athlete.stamina = 0;
    athlete.lastLane = 3;
    athlete.rivalBase = 2500;
    athlete.raceLength = 2000000;
    SeededRandomSource random(3);
    RaceState race;
    raceSetup(race, athlete, random);
    RecordingRaceCanvas canvas;
    // The tick limit turns a race that stalls into a failed expectation below.
    for (int tick = 0; tick < 20000 && !race.finished; ++tick)
        raceTick(race, athlete, canvas);

    EXPECT_TRUE(race.finished);
    for (const CanvasCall& call : canvas.calls) {
        if (call.kind == CanvasCall::Kind::Stamina) {
            EXPECT_EQ(call.a, 0);
        }
    }
}

// Each lane is drawn from its old frame and offset before it is advanced. Two ticks in a row show
// this, since the second draws exactly what the first left behind.
TEST(RaceTick, DrawsThePreviousTicksPictureInOrder)
{
    RaceState race = raceOf(100000, 1);
    placeLane(race, 0, {.distance = 20000, .kick = 1000, .stroke = 500, .dive = 10, .form = 500, .frame = 2, .drawX = 150});
    // Starts at 100 %, so it gets no sprite, yet it is still ranked, and a stamina reading still
    // follows its turn.
    placeLane(race, 1, {.distance = 100000, .kick = 2000, .dive = 10, .frame = 5, .drawX = 480});
    RecordingRaceCanvas canvas;
    const Athlete athlete = athleteWithStamina(1000000);

    raceTick(race, athlete, canvas);
    using namespace test;
    // 150 + 25 = 175 with the old frame 2; the tick then stores frame 3 and offset 10 × 20 = 200.
    // The second stamina call belongs to the rival's turn and repeats the athlete's percentage.
    EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{background(), sprite(2, 175, 55), stamina(99), stamina(99), place(2), front()}));

    canvas.calls.clear();
    raceTick(race, athlete, canvas);
    // Frame 3 at 200 + 25 = 225, both stored by the first tick.
    EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{background(), sprite(3, 225, 55), stamina(99), stamina(99), place(2), front()}));
}

// 99000 + 2000 takes the athlete to 101 %, so the first tick finishes the race. Later ticks must
// return before touching the canvas or the lanes, or the finish would be announced again and the
// result could change.
TEST(RaceTick, FinishesOnceAndThenNeitherDrawsNorMoves)
{
    RaceState race = raceOf(100000, 1);
    placeLane(race, 0, {.distance = 99000, .kick = 2000, .frame = 6, .drawX = 10});
    placeLane(race, 1, {.distance = 30000, .kick = 2000, .dive = 10, .frame = 1, .drawX = 300});
    RecordingRaceCanvas canvas;
    const Athlete athlete = athleteWithStamina(1000000);

    raceTick(race, athlete, canvas);
    using namespace test;
    // The rival is still drawn and moved in the finishing tick: the finish is called last, after
    // the place and the foreground, so the picture is complete when it comes.
    EXPECT_EQ(canvas.calls, (std::vector<CanvasCall>{background(), sprite(6, 35, 55), stamina(99), sprite(1, 325, 93), stamina(99),
                                                     place(1), front(), finish()}));
    EXPECT_TRUE(race.finished);
    EXPECT_EQ(race.rank, 1);

    // The rival would still have stamina and a speed to move by, which makes its unchanged
    // distance meaningful.
    const LaneTable atFinish = race.lanes;
    const std::size_t callsAtFinish = canvas.calls.size();
    for (int tick = 0; tick < 3; ++tick)
        raceTick(race, athlete, canvas);
    EXPECT_EQ(canvas.calls.size(), callsAtFinish);
    EXPECT_EQ(race.lanes.laneDistance, atFinish.laneDistance);
    EXPECT_EQ(race.lanes.laneSpeed, atFinish.laneSpeed);
    EXPECT_EQ(race.lanes.laneStamina, atFinish.laneStamina);
    EXPECT_EQ(race.lanes.laneFrame, atFinish.laneFrame);
    EXPECT_EQ(race.rank, 1);
}

// Quantities past the 32-bit range wrap as the game's 32-bit numbers would;
// only a lane's distance × 100 is formed wide.
TEST(RaceTick32Bit, TheUnderwaterDrainDoublesTheSpeedIn32Bits)
{
    RaceState race = raceOf(kLongPool, 0);
    // Under water 2 × 600000000 + 300000000 = 1500000000; doubled it wraps to
    // -1294967296, so the drain of -2589934 fills the tank.
    placeLane(race, 0, {.kick = 600000000, .stamina = 300000000, .dive = 10});
    NullRaceCanvas canvas;
    raceTick(race, athleteWithStamina(300000000), canvas);

    // The speed itself fits in 32 bits; it is the doubled value for the drain that does not.
    EXPECT_EQ(race.lanes.laneSpeed[0], 1500000000);
    // -1294967296 / 500 = -2589934 after truncation toward zero, and subtracting a negative drain
    // adds to the stamina.
    EXPECT_EQ(race.lanes.laneStamina[0], 300000000 + 2589934);
}

TEST(RaceTick32Bit, TheStaminaPercentMultipliesIn32Bits)
{
    RaceState race = raceOf(kLongPool, 0);
    // At p = d nothing drains: 30000000 × 100 wraps to -1294967296, over 3.
    placeLane(race, 0, phaseLane(10, 10, 0));
    // Set after placing the lane so that all else stays as phaseLane gives it; at p = d this
    // amount reaches the percentage undrained.
    race.lanes.laneStamina[0] = 30000000;
    RecordingRaceCanvas canvas;
    // The athlete's stamina of 3 is the divisor: -1294967296 / 3 = -431655765 after truncation.
    // The result goes to the race state and the canvas without being clamped to 0 to 100.
    raceTick(race, athleteWithStamina(3), canvas);

    EXPECT_EQ(race.staminaPercent, -431655765);
    EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), test::stamina(-431655765)), canvas.calls.end());
}

TEST(RaceTick32Bit, TheSpritePositionWraps)
{
    RaceState race = raceOf(kLongPool, 0);
    LaneSetup lane = phaseLane(10, 10, 0);
    // Ten below the largest 32-bit value, so the fixed 25 pixels push the sum past it.
    lane.drawX = 2147483637;
    placeLane(race, 0, lane);
    RecordingRaceCanvas canvas;
    raceTick(race, athleteWithStamina(5000), canvas);

    // 2147483637 + 25 - 2^32
    EXPECT_EQ(canvas.calls.at(1), test::sprite(0, -2147483634, 55));
}

// The hidden race of start-up: one lane, a pool of 1, and the record's first stats.
struct StartupCase {
    const char* name;
    // Replaces the skill the draws gave; divided by 300 it gives underwater lengths 5, 0 and -1,
    // one for each way the first tick can go.
    std::int32_t diveSkill;
    // In a pool of 1 a single unit of distance is 100 %, so the race finishes exactly when lane 0
    // moves at all.
    bool finishes;
    std::int32_t speed;
};

void PrintTo(const StartupCase& row, std::ostream* out) { *out << row.name; }

class StartupRace : public testing::TestWithParam<StartupCase> {};

// The start-up race is a single tick, whether or not it finishes, and the speed it leaves in lane
// 0 is what a later race may coast on.
TEST_P(StartupRace, OneTickLeavesLaneZeroItsFirstSpeed)
{
    Athlete athlete;
    // Six draws for the record's stats. The lane's seven are queued after them, because both steps
    // read from the same source.
    test::ScriptedRandomSource random{1000, 1000, 1000, 1000, 1000, 1000};
    createAthlete(athlete, random); // kick 3000, stroke 3000, stamina 6000, turn 1500, dive 1500, form 1500
    athlete.diveSkill = GetParam().diveSkill;
    test::queueLane(random, {1, 2, 3, 4, 5, 6, 7});
    RaceState race;
    runStartupRace(race, athlete, random);

    EXPECT_EQ(race.lastLane, 0);
    EXPECT_EQ(race.raceLength, 1);
    // Holds for the case that stands still too: the start-up race does not repeat ticks until the
    // finish.
    EXPECT_EQ(race.ticks, 1);
    EXPECT_EQ(race.finished, GetParam().finishes);
    EXPECT_EQ(race.lanes.laneSpeed[0], GetParam().speed);
    EXPECT_EQ(race.rank, 1);
    // Nothing is left over, so creation took six draws and setup seven, although lane 0 uses none
    // of the seven.
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ByUnderwaterLength, StartupRace,
    testing::Values(
        // The start dive: 2 × 3000 + 6000 + 1500.
        StartupCase{"startDive", 1500, true, 13500},
        // Underwater length 0: p = d, no rule; a fresh table holds 0, so the lane stands.
        StartupCase{"noUnderwaterHoldsNothing", 0, false, 0},
        // Underwater length -1: p = 0 lies past d, so it swims out: 3000 + 3000 + 1500.
        StartupCase{"negativeUnderwaterSwims", -300, true, 7500}),
    test::RowName{});

// Leaves the dive skill as drawn, unlike the cases above. Reaching the start dive speed shows that
// even the lowest draw gives an underwater length above 0, so a fresh athlete does not stall at p
// = d = 0.
TEST(StartupRace, AnyFreshAthleteFinishesInOneTickAtItsStartDiveSpeed)
{
    for (std::int32_t draw : {0, 1999}) {
        Athlete athlete;
        test::ScriptedRandomSource random;
        random.queueRepeated(draw, 6);
        createAthlete(athlete, random);
        // Top draws for lane 0; if they leaked into its stats, the speed below would not match the
        // record.
        test::queueLane(random, {999, 999, 999, 45, 9, 999, 999});
        RaceState race;
        runStartupRace(race, athlete, random);

        EXPECT_TRUE(race.finished) << "draw " << draw;
        // Kick counts twice under water, and the speed is read before exhaustion matters: the
        // drain of one start dive must not empty the stamina, or a third of this would remain.
        EXPECT_EQ(race.lanes.laneSpeed[0], 2 * athlete.kickPower + athlete.stamina + athlete.formSkill) << "draw " << draw;
    }
}

} // namespace
} // namespace plovant
