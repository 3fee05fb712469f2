#pragma once

#include "career_file.h"
#include "coach_search.h"
#include "training_plan.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plovant::sim {

enum class PlanKind { Fixed, Dated, Random };
enum class ChartFormat { Png, Svg };
// The chart's labels: the game's Japanese, or its English translation.
enum class ChartLanguage { Japanese, English };

inline constexpr std::uint32_t kMaxCareers = 1000000;
// Far more threads than any machine has cores; a mistyped number stops here.
inline constexpr std::uint32_t kMaxJobs = 4096;
// A plan has a line a day at most, some 3,500 short lines: these bounds are
// far above any real plan and keep a wrong file from filling the memory.
inline constexpr std::size_t kMaxPlanBytes = 1024 * 1024;
inline constexpr std::size_t kMaxPlanLineBytes = 4096;

struct SimOptions {
    bool help = false;
    bool version = false;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    PlanKind planKind = PlanKind::Fixed;
    TrainingSelection fixedBoxes{};
    std::string planFile;
    std::vector<PlanLine> planLines; // the plan file's, once readInputFiles has read it
    std::uint32_t careers = 1;
    // Threads for --careers; 0: one for each CPU the process may run on.
    std::uint32_t jobs = 0;
    bool json = false;
    std::string tracePath;
    std::string chartPath;
    ChartFormat chartFormat = ChartFormat::Png;

    // A career file to go on from (--from), and the career readInputFiles read from it.
    std::string fromPath;
    std::optional<careerfile::SavedCareer> from;
    // A career file of the state once the calendar reaches a date (--save-at).
    std::optional<CalendarDay> saveAt;
    std::string savePath;

    // The language of the chart's labels (--language); the summary and the
    // trace are for scripts and stay as they are.
    ChartLanguage chartLanguage = ChartLanguage::Japanese;

    // The coach (--coach): a search of training plans for the career of
    // --from, or for a new career, within a budget of futures played.
    bool coach = false;
    std::uint64_t coachBudget = kDefaultCoachBudget;
    bool coachBudgetGiven = false;
    std::string coachPlanPath;
};

// Either the options, or the one line that tells what is wrong with them.
struct ParsedOptions {
    std::optional<SimOptions> options;
    std::string error;
};

// Reads the command line (without the program name): the arguments only,
// no file (readInputFiles reads those). `clockSeed` is the seed used when
// --seed is not given.
ParsedOptions parseOptions(const std::vector<std::string>& args, std::uint32_t clockSeed);

// "2,3,6" or "-"; on failure `error` says why.
std::optional<TrainingSelection> parseBoxList(std::string_view text, std::string& error);

// A plan file's lines; on failure `error` names the line. A byte-order mark
// at the start is skipped; a line longer than kMaxPlanLineBytes is refused.
std::optional<std::vector<PlanLine>> parsePlan(std::istream& in, std::string& error);

// Every spelling the command line takes, "--seed", "-h", ...
std::vector<std::string> optionNames();

std::string helpText();

} // namespace plovant::sim
