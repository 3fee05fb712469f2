/*
 * Runs races without a window by chaining raceSetup and raceTick, telling an optional observer
 * after each step. Both runRaceToFinish overloads share one template loop, and HeadlessMeetRace
 * brings that loop to runMeet through MeetRace. The RaceState belongs to the caller, so the held
 * lane speeds pass from one race to the next.
 */
#include "headless_race.h"

#include "race_setup.h"
#include "race_tick.h"

namespace plovant {

namespace {
void setUp(RaceState& race, const Athlete& athlete, RandomSource& random, RaceObserver* observer)
{
    raceSetup(race, athlete, random);
    if (observer != nullptr)
        observer->raceSetUp(race, athlete);
}

// A template, so that a NullRaceCanvas keeps its own type and selects the raceTick overload made
// for it.
template <class Canvas>
void tick(RaceState& race, const Athlete& athlete, Canvas& canvas, RaceObserver* observer)
{
    raceTick(race, athlete, canvas);
    if (observer != nullptr)
        observer->raceTicked(race);
}

template <class Canvas>
std::int32_t runRace(RaceState& race, const Athlete& athlete, RandomSource& random, Canvas& canvas, RaceObserver* observer)
{
    setUp(race, athlete, random, observer);
    // raceTick sets finished once lane 0 reaches kFinish; a stalled athlete still gets there by
    // the rescue floor, 5000 a tick for a raceLength of 2000000.
    while (!race.finished)
        tick(race, athlete, canvas, observer);
    return race.rank;
}
} // namespace

std::int32_t runRaceToFinish(RaceState& race, const Athlete& athlete, RandomSource& random, RaceCanvas& canvas,
                             RaceObserver* observer)
{
    return runRace(race, athlete, random, canvas, observer);
}

std::int32_t runRaceToFinish(RaceState& race, const Athlete& athlete, RandomSource& random, NullRaceCanvas& canvas,
                             RaceObserver* observer)
{
    return runRace(race, athlete, random, canvas, observer);
}

void runStartupRace(RaceState& race, const Athlete& athlete, RandomSource& random, RaceObserver* observer)
{
    NullRaceCanvas canvas;
    setUp(race, athlete, random, observer);
    tick(race, athlete, canvas, observer);
}

std::int32_t HeadlessMeetRace::raceMeet(RaceState& race, const Athlete& athlete)
{
    NullRaceCanvas canvas;
    return runRaceToFinish(race, athlete, random_, canvas, observer_);
}

} // namespace plovant
