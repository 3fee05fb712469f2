#pragma once

#include "training_plan.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plovant::sim {

enum class PlanKind { Fixed, Dated, Random };
enum class ChartFormat { Png, Svg };

inline constexpr std::uint32_t kMaxCareers = 1000000;

struct SimOptions {
    bool help = false;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    PlanKind planKind = PlanKind::Fixed;
    TrainingSelection fixedBoxes{};
    std::vector<PlanLine> planLines;
    std::string planFile;
    std::uint32_t careers = 1;
    bool json = false;
    std::string tracePath;
    std::string chartPath;
    ChartFormat chartFormat = ChartFormat::Png;
};

// Either the options, or the one line that tells what is wrong with them.
struct ParsedOptions {
    std::optional<SimOptions> options;
    std::string error;
};

// Reads the command line (without the program name) and any plan file it
// names, so that nothing is run before everything has been checked.
// `clockSeed` is the seed used when --seed is not given.
ParsedOptions parseOptions(const std::vector<std::string>& args, std::uint32_t clockSeed);

// "2,3,6" or "-"; on failure `error` says why.
std::optional<TrainingSelection> parseBoxList(std::string_view text, std::string& error);

// A plan file's lines; on failure `error` names the line.
std::optional<std::vector<PlanLine>> parsePlan(std::istream& in, std::string& error);

// A seed taken from the time of day, for runs without --seed.
std::uint32_t seedFromClock();

std::string helpText();

} // namespace plovant::sim
