/*
 * Runs a finished race again from its KeptRaceSetUp and ranks the lanes. raceFromSetUp rebuilds
 * the state the first tick saw, replayRace drives the ordinary raceTick on it while noting when
 * each lane first touches the wall, and placeLanes then orders the rivals around the athlete. No
 * random source is needed, since the drawn stats are part of the kept set-up.
 */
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
        // The first tick may depend on this: with a dive of 0 at progress 0, neither the
        // underwater nor the swim rule applies, and the lane moves by its held speed.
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
// Rivals in the order they touched the wall (those that had not, by their
// progress), and the athlete among them at the game's own place: one more
// than the rivals at or past its whole-percent progress when it finished.
void placeLanes(RaceResults& results)
{
    std::array<int, kLaneCount> rivals{};
    const int rivalCount = results.lanesRaced - 1;
    std::iota(rivals.begin(), rivals.end(), 1);
    const auto& lanes = results.lanes;
    std::stable_sort(rivals.begin(), rivals.begin() + rivalCount, [&](int a, int b) {
        const LaneResult& ra = lanes[static_cast<std::size_t>(a)];
        const LaneResult& rb = lanes[static_cast<std::size_t>(b)];
        // A touchTick of 0 means no touch, so this test comes first; compared as a number, 0 would
        // sort ahead of every real tick.
        if ((ra.touchTick == 0) != (rb.touchTick == 0))
            return ra.touchTick != 0;
        if (ra.touchTick != rb.touchTick)
            return ra.touchTick < rb.touchTick;
        return ra.progress > rb.progress;
    });
    const std::int32_t athletePlace = 1 + static_cast<std::int32_t>(std::count_if(
        rivals.begin(), rivals.begin() + rivalCount,
        [&](int lane) { return lanes[static_cast<std::size_t>(lane)].progress >= lanes[0].progress; }));
    results.lanes[0].place = athletePlace;
    for (int i = 0; i < rivalCount; ++i) {
        // Rivals before the athlete's place keep their position, and the rest move down one to
        // leave it free. With the athlete at 100 and rivals at 101, 100 and 97, the athlete is 1 +
        // 2 = 3rd and the rivals take 1, 2 and 4.
        const std::int32_t place = i + 1 < athletePlace ? i + 1 : i + 2;
        results.lanes[static_cast<std::size_t>(rivals[static_cast<std::size_t>(i)])].place = place;
    }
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
            // raceTick has already counted this tick, so a touch is recorded as 1 or more. Only
            // the first one is kept.
            if (result.touchTick == 0 && race.lanes.laneProgress[lane] >= kFinish)
                result.touchTick = race.ticks;
        }
    }
    // Taken after the last tick, not at each touch: rivals past the wall keep moving, and the
    // athlete's place compares progress at the moment the race ends.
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
