#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// What the set-up wrote into one lane that the ticks go on to read: the
// stats it drew or loaded, and the speed the lane held from its last race
// (the set-up leaves that alone, and a tick without a phase rule uses it).
struct LaneStart {
    std::int32_t kick = 0;
    std::int32_t stroke = 0;
    std::int32_t stamina = 0;
    std::int32_t dive = 0;
    std::int32_t turn = 0;
    std::int32_t form = 0;
    std::int32_t heldSpeed = 0;

    friend bool operator==(const LaneStart&, const LaneStart&) = default;
};

// Everything a race's ticks read, as its set-up left it: with it the race
// can be run again tick for tick without the career or the random source.
// `staminaStat` is the athlete's stamina stat, the 100 % of the bar, and
// `athleteTired` the fatigue the set-up read (the race stamina's handicap).
struct KeptRaceSetUp {
    std::int32_t lastLane = 0;
    std::int32_t raceLength = 1;
    std::int32_t staminaStat = 0;
    std::int32_t athleteTired = 0;
    std::array<LaneStart, kLaneCount> lanes{};

    friend bool operator==(const KeptRaceSetUp&, const KeptRaceSetUp&) = default;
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
    // What the last set-up wrote, until the career takes it into its
    // history; between races there is none.
    std::optional<KeptRaceSetUp> setUp;

    friend bool operator==(const RaceState&, const RaceState&) = default;
};

} // namespace plovant
