/*
 * Supplies the integer draws, the saving and restoring of a generator, and the clock seed behind
 * the random sources.
 */
#include "random_source.h"

#include <chrono>
#include <limits>
#include <sstream>

namespace plovant {

std::int32_t drawBelow(std::mt19937& engine, std::int32_t n)
{
    // Returns without using an output, so such a draw does not advance the generator.
    if (n <= 1)
        return 0;
    const auto range = static_cast<std::uint32_t>(n);
    // The largest multiple of n that fits: outputs at or above it would make
    // the low values more likely, so they are drawn again.
    const std::uint32_t limit = std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % range;
    std::uint32_t value;
    // For n = 1000 the limit is 4294967000, so the top 296 outputs are drawn again.
    do {
        value = static_cast<std::uint32_t>(engine());
    } while (value >= limit);
    return static_cast<std::int32_t>(value % range);
}

std::string engineState(const std::mt19937& engine)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << engine;
    return out.str();
}

bool setEngineState(std::mt19937& engine, std::string_view text)
{
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    // Reads into a spare generator so that a bad text cannot half-change the caller's. Trailing
    // white space is accepted, anything else after the state is not.
    std::mt19937 read;
    in >> read;
    if (in.fail() || !(in >> std::ws).eof())
        return false;
    engine = read;
    return true;
}

std::uint32_t clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // Folds the high half into the low one, so both affect the 32-bit seed.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

void ClockRandomSource::seedFromClock()
{
    engine_.seed(clockSeed());
}

} // namespace plovant
