// The simulator's command line: the input is the arguments as byte strings,
// each ended by a zero byte (the last one by the input's end). Whatever they
// are, the options come back checked or refused in one line of words; the
// program plays nothing and writes nothing while reading them.

#include "fuzz_checks.h"
#include "sim_options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using plovant::fuzz::require;
using plovant::fuzz::requireOneLineOfWords;

constexpr std::uint32_t kClockSeed = 20261222;

std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (size == 0)
        args.clear();
    return args;
}

std::string shown(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& arg : args)
        text += "[" + arg + "] ";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> args = argumentsOf(data, size);
    const plovant::sim::ParsedOptions parsed = plovant::sim::parseOptions(args, kClockSeed);
    if (!parsed.options) {
        requireOneLineOfWords(parsed.error);
        return 0;
    }
    const plovant::sim::SimOptions& options = *parsed.options;
    require(parsed.error.empty(), "options accepted with an error", shown(args));
    if (options.help || options.version)
        return 0;
    require(options.careers >= 1 && options.careers <= plovant::sim::kMaxCareers, "careers out of range", shown(args));
    require(options.careers == 1 || (options.tracePath.empty() && options.chartPath.empty()),
            "a trace or chart for more than one career", shown(args));
    require(options.seedGiven || options.seed == kClockSeed, "a seed from nowhere", shown(args));
    require(options.planKind == plovant::sim::PlanKind::Dated ? !options.planFile.empty() : options.planLines.empty(),
            "plan lines without a plan file", shown(args));
    // The same arguments, read again, give the same options.
    const plovant::sim::ParsedOptions again = plovant::sim::parseOptions(args, kClockSeed);
    require(again.options && again.options->seed == options.seed && again.options->careers == options.careers &&
                again.options->fixedBoxes == options.fixedBoxes && again.options->tracePath == options.tracePath &&
                again.options->chartPath == options.chartPath && again.options->json == options.json,
            "the same arguments read as other options", shown(args));
    return 0;
}
