/*
 * One source notes each draw it passes on; the other answers from such a list in order, and after
 * one mismatch only with 0.
 */
#include "journal_draws.h"

#include <utility>

namespace plovant::journal {

std::int32_t RecordingRandomSource::R(std::int32_t n)
{
    const std::int32_t value = source_.R(n);
    draws_.push_back(Draw{n, value});
    return value;
}

std::int32_t ReplayRandomSource::R(std::int32_t n)
{
    if (mismatched_ || next_ >= draws_.size() || draws_[next_].n != n) {
        mismatched_ = true;
        return 0;
    }
    return draws_[next_++].value;
}

} // namespace plovant::journal
