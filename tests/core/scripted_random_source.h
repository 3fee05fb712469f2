#pragma once

#include "random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

namespace plovant::test {

// Hands out queued draws and remembers every n it was asked for, so a test
// can pin both the values a rule gets and the order it asks for them.
// Running dry, or queuing a value that R(n) could never return, fails the test.
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<std::int32_t> values) : queued_(values) {}

    void queue(std::int32_t value) { queued_.push_back(value); }
    void queue(std::initializer_list<std::int32_t> values) { queued_.insert(queued_.end(), values); }
    void queueRepeated(std::int32_t value, int count) { queued_.insert(queued_.end(), static_cast<std::size_t>(count), value); }

    std::int32_t R(std::int32_t n) override
    {
        asked_.push_back(n);
        if (queued_.empty()) {
            ADD_FAILURE() << "R(" << n << ") asked after the script ran dry (draw " << asked_.size() << ")";
            return 0;
        }
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        if (value < 0 || value >= n) {
            ADD_FAILURE() << "scripted value " << value << " cannot come from R(" << n << ") (draw " << asked_.size() << ")";
            return 0;
        }
        return value;
    }

    void seedFromClock() override
    {
        ++seeds_;
        seedsBeforeDraw_.push_back(asked_.size());
    }

    // Every n asked, in order.
    const std::vector<std::int32_t>& asked() const { return asked_; }
    int seeds() const { return seeds_; }
    // How many draws had been asked when each seeding happened.
    const std::vector<std::size_t>& drawsBeforeEachSeed() const { return seedsBeforeDraw_; }
    std::size_t remaining() const { return queued_.size(); }

private:
    std::deque<std::int32_t> queued_;
    std::vector<std::int32_t> asked_;
    int seeds_ = 0;
    std::vector<std::size_t> seedsBeforeDraw_;
};

} // namespace plovant::test
