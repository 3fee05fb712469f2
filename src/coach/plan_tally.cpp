/*
 * Sums up the results of many futures and draws means, shares and confidence intervals from the
 * sums. Each thread can fill a tally of its own with add, and merge then joins them field by
 * field. Floating point enters only when a figure is read, through shareOf or intervalOf, so it
 * never builds up in the totals.
 */
#include "plan_tally.h"

#include <algorithm>
#include <cmath>

namespace plovant {

namespace {
// The two-sided 95 % point of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

// Wins of 1, 2 and 3 come as count 3, sum 6 and squares 14: the mean is 2, the variance (14 - 12)
// / 2 = 1 and the interval about 0.87 to 3.13.
Interval intervalOf(std::int64_t count, std::int64_t sum, std::int64_t squares)
{
    if (count == 0)
        return {};
    const auto n = static_cast<double>(count);
    const double mean = static_cast<double>(sum) / n;
    // Rounding can bring nearly equal samples slightly below zero, where the square root would
    // give NaN. A single sample has no variance to estimate and gets an interval of zero width.
    const double variance =
        count > 1 ? std::max(0.0, (static_cast<double>(squares) - n * mean * mean) / (n - 1)) : 0.0;
    const double half = kZ95 * std::sqrt(variance / n);
    return {mean, mean - half, mean + half};
}

double shareOf(std::int64_t part, std::int64_t whole)
{
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}
} // namespace

void PlanTally::add(const FutureResult& result)
{
    futures += 1;
    winSum += result.wins;
    // Widened before the multiplication, so the square is formed in 64 bits.
    winSquares += std::int64_t{result.wins} * result.wins;
    lostTicks += result.lostTicks;
    for (int slot = 0; slot < kMeetSlotCount; ++slot) {
        if ((result.slotsWon >> slot & 1u) != 0)
            slotWins[static_cast<std::size_t>(slot)] += 1;
    }
    // Clamped to keep the index inside the array; winSum still takes the wins unclamped.
    epilogues[static_cast<std::size_t>(std::clamp(result.wins, 0, kMaxWins))] += 1;
}

void PlanTally::merge(const PlanTally& other)
{
    futures += other.futures;
    winSum += other.winSum;
    winSquares += other.winSquares;
    lostTicks += other.lostTicks;
    for (std::size_t i = 0; i < slotWins.size(); ++i)
        slotWins[i] += other.slotWins[i];
    for (std::size_t i = 0; i < epilogues.size(); ++i)
        epilogues[i] += other.epilogues[i];
}

// A strict order: plans equal in both sums are not better either way, so a tie replaces nothing.
// Sums are compared, not means, so both tallies must hold equally many futures.
bool judgedBetter(const PlanTally& a, const PlanTally& b)
{
    return a.winSum != b.winSum ? a.winSum > b.winSum : a.lostTicks < b.lostTicks;
}

double PlanTally::meanWins() const { return shareOf(winSum, futures); }
double PlanTally::chanceAt(int slot) const { return shareOf(slotWins[static_cast<std::size_t>(slot)], futures); }
// Takes wins from 0 to kMaxWins; unlike add, it does not clamp.
double PlanTally::epilogueShare(int wins) const { return shareOf(epilogues[static_cast<std::size_t>(wins)], futures); }

// The difference is taken within one future before squaring, so luck that both plans share cancels
// out of the variance.
void PairTally::add(std::int32_t a, std::int32_t b)
{
    const std::int64_t difference = std::int64_t{a} - b;
    futures += 1;
    differenceSum += difference;
    differenceSquares += difference * difference;
}

void PairTally::merge(const PairTally& other)
{
    futures += other.futures;
    differenceSum += other.differenceSum;
    differenceSquares += other.differenceSquares;
}

double PairTally::meanDifference() const { return shareOf(differenceSum, futures); }

Interval winsInterval(const PlanTally& tally) { return intervalOf(tally.futures, tally.winSum, tally.winSquares); }

Interval differenceInterval(const PairTally& tally)
{
    return intervalOf(tally.futures, tally.differenceSum, tally.differenceSquares);
}

} // namespace plovant
