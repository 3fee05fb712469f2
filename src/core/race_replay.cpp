#include "race_replay.h"

#include "race_canvas.h"
#include "race_tick.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace plovant {

RaceState raceFromSetUp(const KeptRaceSetUp& setUp, std::string meetName)
{
    RaceState race;
    race.lastLane = setUp.lastLane;
    race.raceLength = setUp.raceLength;
    race.athleteTired = setUp.athleteTired;
    race.meetName = std::move(meetName);
    LaneTable& lanes = race.lanes;
    for (int lane = 0; lane <= setUp.lastLane && lane < kLaneCount; ++lane) {
        const LaneStart& start = setUp.lanes[static_cast<std::size_t>(lane)];
        lanes.laneKick[lane] = start.kick;
        lanes.laneStroke[lane] = start.stroke;
        lanes.laneStamina[lane] = start.stamina;
        lanes.laneDive[lane] = start.dive;
        lanes.laneTurn[lane] = start.turn;
        lanes.laneForm[lane] = start.form;
        lanes.laneSpeed[lane] = start.heldSpeed;
    }
    race.setUp = setUp;
    return race;
}

Athlete replayAthleteOf(const KeptRaceSetUp& setUp)
{
    Athlete athlete;
    athlete.stamina = setUp.staminaStat;
    return athlete;
}

namespace {
void placeLanes(RaceResults& results)
{
    std::array<int, kLaneCount> order{};
    std::iota(order.begin(), order.end(), 0);
    const auto end = order.begin() + results.lanesRaced;
    // Rivals before the athlete when level; the athlete's place then is the
    // game's: one more than the rivals at or past its progress.
    std::stable_sort(order.begin(), end, [&](int a, int b) {
        const std::int32_t pa = results.lanes[static_cast<std::size_t>(a)].progress;
        const std::int32_t pb = results.lanes[static_cast<std::size_t>(b)].progress;
        if (pa != pb)
            return pa > pb;
        return a != 0 && b == 0;
    });
    for (int i = 0; i < results.lanesRaced; ++i)
        results.lanes[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])].place = i + 1;
}
} // namespace

RaceResults replayRace(const KeptRaceSetUp& setUp)
{
    RaceState race = raceFromSetUp(setUp);
    const Athlete athlete = replayAthleteOf(setUp);
    RaceResults results;
    results.lanesRaced = std::clamp(setUp.lastLane + 1, 0, kLaneCount);
    NullRaceCanvas canvas;
    while (!race.finished) {
        raceTick(race, athlete, canvas);
        for (int lane = 0; lane < results.lanesRaced; ++lane) {
            LaneResult& result = results.lanes[static_cast<std::size_t>(lane)];
            if (result.touchTick == 0 && race.lanes.laneProgress[lane] >= kFinish)
                result.touchTick = race.ticks;
        }
    }
    for (int lane = 0; lane < results.lanesRaced; ++lane)
        results.lanes[static_cast<std::size_t>(lane)].progress = race.lanes.laneProgress[lane];
    placeLanes(results);
    results.place = race.rank;
    results.ticks = race.ticks;
    results.rescued = race.rescued;
    results.speedsLeft = race.lanes.laneSpeed;
    return results;
}

} // namespace plovant
