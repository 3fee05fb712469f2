#pragma once

#include "athlete.h"
#include "lane_table.h"

namespace plovant {

class RandomSource;

// Draws the rivals, loads the athlete into lane 0 and makes the race ready for
// its first tick. Reads the meet's parameters from the athlete record.
void raceSetup(RaceState& race, const Athlete& athlete, RandomSource& random);

} // namespace plovant
