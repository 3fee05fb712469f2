#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace plovant {

// Every chance in the game goes through R(n), so tests can script the draws
// and a seed can replay a whole career.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; n is always at least 1.
    virtual std::int32_t R(std::int32_t n) = 0;
    // Called where the game reseeds from the time of day (each window's
    // creation). Sources that must replay a career leave their state alone.
    virtual void seedFromClock() {}
};

// A seed from the time of day, for the game's own source and for any run
// that is to be repeated from the seed it prints.
std::uint32_t clockSeed();

// Maps one 32-bit output of the generator onto 0..n-1 by rejection, with our
// own integer code: the std:: distributions differ between standard libraries,
// and a seed must give the same career everywhere.
std::int32_t drawBelow(std::mt19937& engine, std::int32_t n);

// A generator's state as text, and back; false (the engine unchanged) for a
// text that is not a whole std::mt19937 state.
std::string engineState(const std::mt19937& engine);
bool setEngineState(std::mt19937& engine, std::string_view text);

// A replayable source: seeded once, never reseeded by the clock.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : engine_(seed) {}
    std::int32_t R(std::int32_t n) override { return drawBelow(engine_, n); }

    // The generator's state in std::mt19937's own text form, so that a run
    // saved part way goes on with exactly the draws it would have made.
    std::string state() const { return engineState(engine_); }
    // False, with the state unchanged, when `text` is not such a state.
    bool setState(std::string_view text) { return setEngineState(engine_, text); }

private:
    std::mt19937 engine_;
};

// The game's own source: a fresh seed from the clock at each window creation.
class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource() { seedFromClock(); }
    std::int32_t R(std::int32_t n) override { return drawBelow(engine_, n); }
    void seedFromClock() override;

private:
    std::mt19937 engine_;
};

} // namespace plovant
