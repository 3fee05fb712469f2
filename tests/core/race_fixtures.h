#pragma once

#include "athlete.h"
#include "lane_table.h"
#include "scripted_random_source.h"

#include <cstdint>

namespace plovant::test {

// One lane's columns as a test wants them before a tick. Progress follows
// from the distance unless given.
struct LaneSetup {
    std::int32_t distance = 0;
    std::int32_t kick = 0;
    std::int32_t stroke = 0;
    std::int32_t stamina = 1000000;
    std::int32_t dive = 0;
    std::int32_t turn = 0;
    std::int32_t form = 0;
    std::int32_t speed = 0;
    std::int32_t frame = 0;
    std::int32_t drawX = 0;
    std::int32_t turnX = 0;
};

inline void placeLane(RaceState& race, int lane, const LaneSetup& setup)
{
    LaneTable& lanes = race.lanes;
    lanes.laneDistance[lane] = setup.distance;
    lanes.laneProgress[lane] = static_cast<std::int32_t>(std::int64_t{setup.distance} * 100 / race.raceLength);
    lanes.laneKick[lane] = setup.kick;
    lanes.laneStroke[lane] = setup.stroke;
    lanes.laneStamina[lane] = setup.stamina;
    lanes.laneDive[lane] = setup.dive;
    lanes.laneTurn[lane] = setup.turn;
    lanes.laneForm[lane] = setup.form;
    lanes.laneSpeed[lane] = setup.speed;
    lanes.laneFrame[lane] = setup.frame;
    lanes.laneDrawX[lane] = setup.drawX;
    lanes.laneTurnX[lane] = setup.turnX;
}

// A race ready for its first tick, without the draws of a set-up.
inline RaceState raceOf(std::int32_t raceLength, std::int32_t lastLane)
{
    RaceState race;
    race.raceLength = raceLength;
    race.lastLane = lastLane;
    return race;
}

// The tick reads only the stamina stat of the record: the 100 % of the bar.
inline Athlete athleteWithStamina(std::int32_t stamina)
{
    Athlete athlete;
    athlete.stamina = stamina;
    return athlete;
}

// An athlete of middling starting stats, fatigue 0, underwater length 5.
inline Athlete averageAthlete()
{
    Athlete athlete;
    athlete.kickPower = 3000;
    athlete.strokePower = 3000;
    athlete.stamina = 6000;
    athlete.turnSkill = 1500;
    athlete.diveSkill = 1500;
    athlete.formSkill = 1500;
    recomputeShownStats(athlete);
    return athlete;
}

// The seven set-up draws of one lane, in the order the set-up asks for them.
struct LaneDraws {
    std::int32_t kick, stroke, stamina, diveLongest, diveShort, turn, form;
};

inline void queueLane(ScriptedRandomSource& random, const LaneDraws& draws)
{
    random.queue({draws.kick, draws.stroke, draws.stamina, draws.diveLongest, draws.diveShort, draws.turn, draws.form});
}

inline void queueQuietLanes(ScriptedRandomSource& random, int laneCount)
{
    for (int lane = 0; lane < laneCount; ++lane)
        queueLane(random, {0, 0, 0, 0, 0, 0, 0});
}

} // namespace plovant::test
