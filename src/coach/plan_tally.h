#pragma once

#include "future_play.h"
#include "meet_slots.h"
#include "season_end.h"

#include <array>
#include <cstdint>

namespace plovant {

// What a plan's futures add up to. Integer sums only, so that the totals do
// not depend on the order in which threads add them.
struct PlanTally {
    std::int64_t futures = 0;
    std::int64_t winSum = 0;
    std::int64_t winSquares = 0;
    std::int64_t lostTicks = 0;
    std::array<std::int64_t, kMeetSlotCount> slotWins{};
    std::array<std::int64_t, kMaxWins + 1> epilogues{};

    void add(const FutureResult& result);
    void merge(const PlanTally& other);
    double meanWins() const;
    double chanceAt(int slot) const;
    double epilogueShare(int wins) const;

    friend bool operator==(const PlanTally&, const PlanTally&) = default;
};

// More wins on the same futures, or as many and the races lost swum in
// fewer ticks: a meet that no plan wins yet still tells the search which
// athlete comes closer to winning it.
bool judgedBetter(const PlanTally& a, const PlanTally& b);

// Plan a against plan b on the same futures: the sums of their difference.
struct PairTally {
    std::int64_t futures = 0;
    std::int64_t differenceSum = 0;
    std::int64_t differenceSquares = 0;

    void add(std::int32_t a, std::int32_t b);
    void merge(const PairTally& other);
    double meanDifference() const;

    friend bool operator==(const PairTally&, const PairTally&) = default;
};

// An estimate with its 95 % interval (normal, from the sample's variance).
struct Interval {
    double mean = 0;
    double low = 0;
    double high = 0;
};

Interval winsInterval(const PlanTally& tally);
Interval differenceInterval(const PairTally& tally);

} // namespace plovant
