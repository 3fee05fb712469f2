#pragma once

#include "athlete.h"
#include "lane_table.h"

#include <array>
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

// The phases of a lane's race, decided by its progress p and its underwater
// length d at the start of the tick. Rows are tested in this order and every
// row that holds runs. The tick itself runs these rules as straight tests on
// p and d; the table stays as their reading, and a test holds the two to the
// same speed, drain and frame over every p and d around the race.
enum class PhaseTest { StartUnderwater, OutboundSwim, Turn, UnderwaterAfterTurn, ReturnSwim };
enum class PhaseSpeed { Underwater, Swim, Turn };
enum class FrameRule { Underwater, Outbound, Return };

struct PhaseRule {
    PhaseTest test;
    PhaseSpeed speed;
    std::int32_t drainFactor; // drain = drainFactor × speed ÷ 500
    FrameRule frame;
};

inline constexpr std::array<PhaseRule, 5> kPhaseRules{{
    {PhaseTest::StartUnderwater, PhaseSpeed::Underwater, 2, FrameRule::Underwater},
    {PhaseTest::OutboundSwim, PhaseSpeed::Swim, 1, FrameRule::Outbound},
    {PhaseTest::Turn, PhaseSpeed::Turn, 1, FrameRule::Underwater},
    {PhaseTest::UnderwaterAfterTurn, PhaseSpeed::Underwater, 2, FrameRule::Underwater},
    {PhaseTest::ReturnSwim, PhaseSpeed::Swim, 1, FrameRule::Return},
}};

inline constexpr std::int32_t kDrainDivisor = 500;

bool phaseHolds(PhaseTest test, std::int32_t p, std::int32_t d);

// Walks the table for one lane and runs every rule that holds: speed, drain
// and frame. Returns how many rules ran (0 leaves the held speed).
int applyPhaseRules(LaneTable& lanes, int lane);

// One 100 ms step of the race for every lane in use. Does nothing once the
// race has finished. `athlete` gives the stamina stat, the 100 % of the bar.
void raceTick(RaceState& race, const Athlete& athlete, RaceCanvas& canvas);

// The same step for a race that nobody sees: the drawing calls are known to
// do nothing, so none is made. Same results as the drawn tick.
void raceTick(RaceState& race, const Athlete& athlete, NullRaceCanvas& canvas);

} // namespace plovant
