/*
 * Prepares a RaceState for its first tick: stats are drawn for the lanes in use, lane 0 is
 * overwritten with the athlete's own, and the race's counters are cleared. The result is then
 * copied into race.setUp, from which the race can be replayed. laneSpeed is left alone throughout,
 * so a lane starts with the speed its last race left.
 */
#include "race_setup.h"

#include "day_advance.h"
#include "random_source.h"

namespace plovant {

namespace {
// One underwater percent point for every 300 points of diveSkill.
constexpr std::int32_t kDiveSkillPerPoint = 30000 / 100;

void drawRival(LaneTable& lanes, int lane, std::int32_t rivalBase, RandomSource& random)
{
    lanes.laneKick[lane] = random.R(1000) + rivalBase;
    lanes.laneStroke[lane] = random.R(1000) + rivalBase;
    lanes.laneStamina[lane] = random.R(1000) + rivalBase;
    // Drawn in a statement of its own to fix the order of the two draws; within one subtraction
    // C++ leaves the order of the calls open.
    const std::int32_t longest = random.R(46);
    lanes.laneDive[lane] = longest - random.R(10);
    lanes.laneTurn[lane] = random.R(1000) + rivalBase;
    lanes.laneForm[lane] = random.R(1000) + rivalBase;
    lanes.laneDistance[lane] = 0;
    lanes.laneProgress[lane] = 0;
    lanes.laneDrawX[lane] = 0;
    lanes.laneTurnX[lane] = 0;
    lanes.laneFrame[lane] = 0;
}
KeptRaceSetUp keptSetUpOf(const RaceState& race, const Athlete& athlete)
{
    KeptRaceSetUp kept;
    kept.lastLane = race.lastLane;
    kept.raceLength = race.raceLength;
    // Taken from the record because lane 0's stamina may already be cut by fatigue, while the
    // bar's 100 % is the full stat.
    kept.staminaStat = athlete.stamina;
    kept.athleteTired = race.athleteTired;
    const LaneTable& lanes = race.lanes;
    for (int lane = 0; lane <= race.lastLane; ++lane)
        kept.lanes[static_cast<std::size_t>(lane)] = {lanes.laneKick[lane], lanes.laneStroke[lane], lanes.laneStamina[lane],
                                                      lanes.laneDive[lane], lanes.laneTurn[lane], lanes.laneForm[lane],
                                                      lanes.laneSpeed[lane]};
    return kept;
}
} // namespace

void raceSetup(RaceState& race, const Athlete& athlete, RandomSource& random)
{
    random.seedFromClock();
    race.lastLane = athlete.lastLane;
    race.raceLength = athlete.raceLength;
    race.meetName = athlete.meetName;
    race.athleteTired = athlete.tired;

    LaneTable& lanes = race.lanes;
    // Lane 0 is included although its stats are replaced below: this clears its distance and
    // progress from the last race, and its draws shift those of the rivals. lastLane must stay
    // below kLaneCount.
    for (int lane = 0; lane <= race.lastLane; ++lane)
        drawRival(lanes, lane, athlete.rivalBase, random);

    lanes.laneKick[0] = athlete.kickPower;
    lanes.laneStroke[0] = athlete.strokePower;
    lanes.laneStamina[0] = athlete.stamina;
    lanes.laneDive[0] = athlete.diveSkill / kDiveSkillPerPoint;
    lanes.laneTurn[0] = athlete.turnSkill;
    lanes.laneForm[0] = athlete.formSkill;

    // The integer division drops the remainder: where this applies, a tired of 3500 divides a
    // stamina of 9000 by 3, leaving 3000. kFatigueWarningLevel must be at least 999 to keep the
    // divisor from being 0.
    if (athlete.tired > kFatigueWarningLevel)
        lanes.laneStamina[0] = athlete.stamina / (athlete.tired / 1000);

    race.rank = 0;
    race.staminaPercent = 0;
    race.finished = false;
    race.ticks = 0;
    race.bestProgress = 0;
    race.ticksWithoutProgress = 0;
    race.rescued = false;
    // Comes last so that the copy holds lane 0's final stats, and before any tick drains stamina
    // or changes speed.
    race.setUp = keptSetUpOf(race, athlete);
}

} // namespace plovant
