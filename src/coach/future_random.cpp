#include "future_random.h"

#include <limits>

namespace plovant {

namespace {
// splitmix64, the seeding its authors give for xoshiro: any key, even 0,
// spreads into a state of well-mixed words.
std::uint64_t splitMix(std::uint64_t& x)
{
    x += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

FutureRandomSource::FutureRandomSource(std::uint32_t seed, std::uint64_t future, std::uint32_t stream)
{
    std::uint64_t key = (std::uint64_t{seed} << 32 | stream) ^ 0x636f616368ull;
    std::uint64_t mixed = splitMix(key) ^ future;
    for (std::uint64_t& word : state_)
        word = splitMix(mixed);
}

// xoshiro256**.
std::uint64_t FutureRandomSource::next()
{
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

std::int32_t FutureRandomSource::R(std::int32_t n)
{
    if (n <= 1)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    // As drawBelow: outputs at or above the largest multiple of n are drawn
    // again, so that every value is equally likely.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % range;
    std::uint32_t value;
    do {
        value = static_cast<std::uint32_t>(next() >> 32);
    } while (value >= limit);
    return static_cast<std::int32_t>(value % range);
}

} // namespace plovant
