#pragma once

#include "random_source.h"

#include <cstdint>

namespace plovant {

// The draws of the coach's futures. Each future has a stream for its start
// (a new career's athlete and hidden race) and one for each meet, keyed by
// the search's seed, the future and the meet: a race held under one plan
// and not under another shifts no other race's draws, so every plan meets
// the same rivals in future k (common random numbers). A small generator:
// a future seeds a dozen of them, and mt19937 is slow to seed.
class FutureRandomSource final : public RandomSource {
public:
    FutureRandomSource(std::uint32_t seed, std::uint64_t future, std::uint32_t stream);
    std::int32_t R(std::int32_t n) override;

private:
    std::uint64_t next();
    std::uint64_t state_[4];
};

// The stream of a future's start; a meet's is its slot (meet_slots.h) + 1.
inline constexpr std::uint32_t kStartStream = 0;

} // namespace plovant
