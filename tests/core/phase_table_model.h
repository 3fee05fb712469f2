#pragma once

#include "lane_table.h"

#include <array>
#include <cstdint>

// The phase table of the race read row by row, as a model to hold the tick
// against: rows tested in order on the lane's progress p and underwater
// length d, every row that holds setting the speed, draining the stamina by
// its share of that speed and setting the frame. Its arithmetic wraps in 32
// bits, as the game's does.
namespace plovant::test {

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

inline std::int32_t wrapped(std::int64_t value) { return static_cast<std::int32_t>(value); }

inline bool phaseHolds(PhaseTest test, std::int32_t p, std::int32_t d)
{
    const std::int64_t dive = d;
    switch (test) {
    case PhaseTest::StartUnderwater:
        return p < dive;
    case PhaseTest::OutboundSwim:
        return dive < p && p < 46;
    case PhaseTest::Turn:
        return 46 <= p && p <= 54;
    case PhaseTest::UnderwaterAfterTurn:
        return 54 < p && p <= dive + 54;
    case PhaseTest::ReturnSwim:
        return p > dive + 54;
    }
    return false;
}

// Walks the table for one lane and runs every rule that holds. Returns how
// many rules ran (0 leaves the held speed).
inline int applyPhaseRules(LaneTable& lanes, int lane)
{
    const std::int32_t p = lanes.laneProgress[lane];
    const std::int32_t d = lanes.laneDive[lane];
    int applied = 0;
    for (const PhaseRule& rule : kPhaseRules) {
        if (!phaseHolds(rule.test, p, d))
            continue;
        const std::int64_t kick = lanes.laneKick[lane];
        std::int32_t speed = 0;
        switch (rule.speed) {
        case PhaseSpeed::Underwater:
            speed = wrapped(2 * kick + lanes.laneStamina[lane] + lanes.laneForm[lane]);
            break;
        case PhaseSpeed::Swim:
            speed = wrapped(kick + lanes.laneStroke[lane] + lanes.laneForm[lane]);
            break;
        case PhaseSpeed::Turn:
            speed = wrapped(lanes.laneTurn[lane] + std::int64_t{lanes.laneForm[lane]} + kick);
            break;
        }
        lanes.laneSpeed[lane] = speed;
        lanes.laneStamina[lane] =
            wrapped(std::int64_t{lanes.laneStamina[lane]} - wrapped(std::int64_t{rule.drainFactor} * speed) / 500);
        std::int32_t& frame = lanes.laneFrame[lane];
        switch (rule.frame) {
        case FrameRule::Underwater:
            frame = 0;
            break;
        case FrameRule::Outbound:
            frame = frame + 1 > 4 ? 1 : frame + 1;
            break;
        case FrameRule::Return:
            frame = (frame < 5 ? 5 : frame) + 1;
            if (frame > 8)
                frame = 5;
            break;
        }
        ++applied;
    }
    return applied;
}

} // namespace plovant::test
