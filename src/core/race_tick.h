#pragma once

#include "athlete.h"
#include "lane_table.h"

#include <cstdint>

namespace plovant {

class NullRaceCanvas;
class RaceCanvas;

// Sprite geometry on the pool picture: lanes 38 pixels apart, the start at
// x 25 and 10 pixels for every percent of the race.
inline constexpr std::int32_t kSpriteStartX = 25;
inline constexpr std::int32_t kSpriteTopY = 55;
inline constexpr std::int32_t kLanePitch = 38;
inline constexpr std::int32_t kPixelsPerPercent = 10;
inline constexpr std::int32_t kHalfway = 50;
inline constexpr std::int32_t kFinish = 100;

// One 100 ms step of the race for every lane in use. Does nothing once the
// race has finished. `athlete` gives the stamina stat, the 100 % of the bar.
void raceTick(RaceState& race, const Athlete& athlete, RaceCanvas& canvas);

// The same step for a race that nobody sees: the drawing calls are known to
// do nothing, so none is made. Same results as the drawn tick.
void raceTick(RaceState& race, const Athlete& athlete, NullRaceCanvas& canvas);

} // namespace plovant
