/*
 * Plays one whole career without a window, from creation through the startup race to the ending,
 * with a fixed seed so that each run repeats the same draws.
 */
#include "career.h"
#include "headless_race.h"
#include "random_source.h"

#include <gtest/gtest.h>

TEST(Smoke, ACareerRunsToItsEpilogue)
{
    plovant::SeededRandomSource random(7);
    plovant::Athlete athlete;
    plovant::RaceState race;
    plovant::createAthlete(athlete, random);
    plovant::runStartupRace(race, athlete, random);
    plovant::HeadlessMeetRace meets(race, random);
    plovant::TrainingSelection plan{false, false, true, true, false, false, true, false};
    int uses = 0;
    // The cap turns a career that never ends into a failed check instead of a hang.
    while (athlete.menuEnabled && uses < 5000) {
        plovant::playDay(athlete, plan, meets);
        ++uses;
    }
    EXPECT_FALSE(athlete.menuEnabled);
    EXPECT_EQ(athlete.year, 10);
    EXPECT_EQ(athlete.month, 8);
    EXPECT_EQ(athlete.day, 1);
    std::printf("wins %d tired %d\n", athlete.wins, athlete.tired);
}
