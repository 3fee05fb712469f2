#include "headless_race.h"

#include "race_setup.h"
#include "race_tick.h"

namespace plovant {

std::int32_t runRaceToFinish(RaceState& race, const Athlete& athlete, RandomSource& random, RaceCanvas& canvas)
{
    raceSetup(race, athlete, random);
    while (!race.finished)
        raceTick(race, athlete, canvas);
    return race.rank;
}

void runStartupRace(RaceState& race, const Athlete& athlete, RandomSource& random)
{
    NullRaceCanvas canvas;
    raceSetup(race, athlete, random);
    raceTick(race, athlete, canvas);
}

std::int32_t HeadlessMeetRace::raceMeet(const Athlete& athlete)
{
    NullRaceCanvas canvas;
    return runRaceToFinish(race_, athlete, random_, canvas);
}

} // namespace plovant
