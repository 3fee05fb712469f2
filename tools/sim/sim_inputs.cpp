#include "sim_inputs.h"

#include "career_file.h"
#include "input_file.h"
#include "shown_text.h"

#include <sstream>
#include <utility>

namespace plovant::sim {

namespace {

std::optional<std::string> readPlanFile(SimOptions& options)
{
    if (options.planKind != PlanKind::Dated)
        return std::nullopt;
    const std::string name = "--plan " + shownText(options.planFile) + ": ";
    std::string why;
    const std::optional<std::string> bytes = readInputFile(options.planFile, kMaxPlanBytes, why);
    if (!bytes)
        return name + why;
    std::istringstream in(*bytes);
    auto lines = parsePlan(in, why);
    if (!lines)
        return name + why;
    options.planLines = std::move(*lines);
    return std::nullopt;
}

// Another --seed than the file's would not be the run it goes on from.
std::optional<std::string> readFromFile(SimOptions& options)
{
    if (options.fromPath.empty())
        return std::nullopt;
    const std::string name = "--from " + shownText(options.fromPath) + ": ";
    careerfile::ReadResult read = careerfile::openCareerFile(options.fromPath);
    if (!read.saved)
        return name + careerfile::refusalText(*read.refusal);
    // Many futures of a file draw from seeds of their own (--seed and on):
    // the generators it holds serve one continuation only.
    if (const auto& simulator = read.saved->simulator; simulator && options.careers == 1 && !options.coach) {
        if (options.seedGiven && options.seed != simulator->seed)
            return name + "the file goes on from seed " + std::to_string(simulator->seed) + ", not from --seed " +
                   std::to_string(options.seed);
        options.seed = simulator->seed;
    }
    if (options.saveAt && read.saved->career.over())
        return "--save-at: the career in " + shownText(options.fromPath) + " is over: no day is left to save after";
    options.from = std::move(read.saved);
    return std::nullopt;
}

// The coach plans the days left; a career that is over has none.
std::optional<std::string> checkCoachCareer(const SimOptions& options)
{
    if (options.coach && options.from && options.from->career.over())
        return "--coach: the career in " + shownText(options.fromPath) + " is over: no day is left to plan";
    return std::nullopt;
}

} // namespace

std::optional<std::string> readInputFiles(SimOptions& options)
{
    if (auto error = readPlanFile(options))
        return error;
    if (auto error = readFromFile(options))
        return error;
    return checkCoachCareer(options);
}

} // namespace plovant::sim
