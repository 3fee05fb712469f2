#pragma once

#include "random_source.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace plovant::test {

// Fails the running test, in whichever framework the test executable uses:
// each executable that scripts draws defines it once (GoogleTest or QtTest).
void reportScriptFault(const std::string& what);

// Hands out queued draws and remembers every n it was asked for, so a test
// can pin both the values a rule gets and the order it asks for them.
// Running dry, or queuing a value that R(n) could never return, fails the test;
// a script can instead go on with a seeded source once it has run out, for
// tests that play on past the draws they care about.
class ScriptedRandomSource : public RandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<std::int32_t> values) : queued_(values) {}

    void queue(std::int32_t value) { queued_.push_back(value); }
    void queue(std::initializer_list<std::int32_t> values) { queued_.insert(queued_.end(), values); }
    void queueRepeated(std::int32_t value, int count) { queued_.insert(queued_.end(), static_cast<std::size_t>(count), value); }
    void thenSeeded(std::uint32_t seed) { rest_ = std::make_unique<SeededRandomSource>(seed); }

    std::int32_t R(std::int32_t n) override
    {
        asked_.push_back(n);
        if (queued_.empty()) {
            if (rest_ != nullptr)
                return rest_->R(n);
            reportScriptFault("R(" + std::to_string(n) + ") asked after the script ran dry (draw "
                              + std::to_string(asked_.size()) + ")");
            return 0;
        }
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        if (value < 0 || value >= n) {
            reportScriptFault("scripted value " + std::to_string(value) + " cannot come from R(" + std::to_string(n)
                              + ") (draw " + std::to_string(asked_.size()) + ")");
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
    std::unique_ptr<SeededRandomSource> rest_;
    std::vector<std::int32_t> asked_;
    int seeds_ = 0;
    std::vector<std::size_t> seedsBeforeDraw_;
};

} // namespace plovant::test
