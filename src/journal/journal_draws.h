#pragma once

#include "random_source.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plovant::journal {

// One R(n) of a day: what was asked and what came.
struct Draw {
    std::int32_t n = 0;
    std::int32_t value = 0;

    friend bool operator==(const Draw&, const Draw&) = default;
};

// The game's own source with every draw noted, so that a day's race can be
// written to the journal as the draws it took and raced again from them.
class RecordingRandomSource final : public RandomSource {
public:
    explicit RecordingRandomSource(RandomSource& source) : source_(source) {}

    std::int32_t R(std::int32_t n) override;
    void seedFromClock() override { source_.seedFromClock(); }

    // The draws since they were last forgotten.
    const std::vector<Draw>& draws() const { return draws_; }
    void forgetDraws() { draws_.clear(); }

private:
    RandomSource& source_;
    std::vector<Draw> draws_;
};

// Hands back one day's recorded draws. A draw asked with another n, or one
// more than were recorded, means the journal does not describe this day:
// the source then answers 0 and remembers the fault for the replay to refuse.
class ReplayRandomSource final : public RandomSource {
public:
    explicit ReplayRandomSource(const std::vector<Draw>& draws) : draws_(draws) {}

    std::int32_t R(std::int32_t n) override;

    // Every draw was asked for, each with its own n, and no more.
    bool replayedExactly() const { return !mismatched_ && next_ == draws_.size(); }

private:
    const std::vector<Draw>& draws_;
    std::size_t next_ = 0;
    bool mismatched_ = false;
};

} // namespace plovant::journal
