#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plovant {

inline constexpr int kLaneCount = 8;
using LaneColumn = std::array<std::int32_t, kLaneCount>;

// One entry per lane; lane 0 is the athlete, lanes 1 to lastLane the rivals.
struct LaneTable {
    LaneColumn laneDrawX{};
    LaneColumn laneTurnX{};
    LaneColumn laneFrame{};
    LaneColumn laneProgress{};
    LaneColumn laneDistance{};
    LaneColumn laneSpeed{};
    LaneColumn laneKick{};
    LaneColumn laneStroke{};
    LaneColumn laneStamina{};
    LaneColumn laneDive{};
    LaneColumn laneTurn{};
    LaneColumn laneForm{};

    friend bool operator==(const LaneTable&, const LaneTable&) = default;
};

// A stalled athlete is helped to the wall: after this many ticks without a new
// highest progress (20 s of race), every move is at least raceLength / 400.
inline constexpr std::int32_t kStallTicksBeforeRescue = 200;
inline constexpr std::int32_t kRescueFloorDivisor = 400;

// The lane table and the race's own variables. One of these lives for the
// whole run and every race writes into it: a new race overwrites only the
// lanes it uses, and laneSpeed carries over from race to race.
struct RaceState {
    LaneTable lanes;
    std::int32_t raceLength = 0;
    std::int32_t athleteTired = 0;
    std::int32_t staminaPercent = 0;
    std::int32_t lastLane = 0;
    std::string meetName;
    std::int32_t rank = 0;

    // Our own bookkeeping beside the race: whether it has finished, how many
    // ticks it took, and the rescue of a stalled athlete.
    bool finished = false;
    std::int32_t ticks = 0;
    std::int32_t bestProgress = 0;
    std::int32_t ticksWithoutProgress = 0;
    bool rescued = false;

    friend bool operator==(const RaceState&, const RaceState&) = default;
};

} // namespace plovant
