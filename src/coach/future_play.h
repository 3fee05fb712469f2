#pragma once

#include "athlete.h"
#include "career.h"
#include "lane_table.h"
#include "meet_paths.h"

#include <cstdint>
#include <optional>

namespace plovant {

// Where a future begins: the record and the lane table.
struct FutureStart {
    Athlete athlete;
    RaceState race;
};

// The futures of one search. From a career under way every future starts
// where it stands; from a new career each future draws its own athlete and
// hidden start-up race, as a new game would. Training only adds to the
// hidden attributes and stamina, and every new athlete starts unfatigued, so
// a plan's days played once from one start (reference()) serve them all:
// a future adds its own start's difference to each meet's record.
class Futures {
public:
    // `career` none: a new career in each future.
    Futures(const std::optional<Career>& career, std::uint32_t seed);

    const Athlete& reference() const { return reference_.athlete; }
    std::uint32_t seed() const { return seed_; }
    FutureStart startOf(std::uint64_t future) const;

private:
    bool drawn_;
    std::uint32_t seed_;
    FutureStart reference_;
};

// What one future gave under one plan.
struct FutureResult {
    std::int32_t wins = 0;        // the career's, before the future too
    std::uint32_t slotsWon = 0;   // bit s: the meet of slot s won in this future
    std::int64_t lostTicks = 0;   // the ticks the athlete swam in the races it lost
};

// The races of future `future` along the plan's paths.
FutureResult playFuture(const MeetPaths& paths, const Futures& futures, const FutureStart& start, std::uint64_t future);

} // namespace plovant
