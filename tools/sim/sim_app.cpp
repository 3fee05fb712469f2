#include "sim_app.h"

#include "career_chart.h"
#include "career_summary.h"
#include "parallel_careers.h"
#include "sim_options.h"
#include "trace_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace plovant::sim {

namespace {

std::unique_ptr<TrainingPlan> planFor(const SimOptions& options, std::uint32_t seed)
{
    switch (options.planKind) {
    case PlanKind::Fixed:
        return std::make_unique<FixedPlan>(options.fixedBoxes);
    case PlanKind::Dated:
        return std::make_unique<DatedPlan>(options.planLines);
    case PlanKind::Random:
        return std::make_unique<RandomPlan>(seed);
    }
    return nullptr;
}

std::string planDescription(const SimOptions& options)
{
    switch (options.planKind) {
    case PlanKind::Fixed:
        return options.fixedBoxes == TrainingSelection{} ? "no box ticked" : "boxes " + describeBoxes(options.fixedBoxes) + " every day";
    case PlanKind::Dated:
        return "plan file " + options.planFile + " (" + std::to_string(options.planLines.size()) + " lines)";
    case PlanKind::Random:
        return "random boxes, each with probability 1/2 a day";
    }
    return {};
}

int badInput(std::ostream& err, const std::string& message)
{
    err << "plovant-sim: " << message << '\n';
    return kExitBadInput;
}

} // namespace

bool standardErrorIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal)
{
    const ParsedOptions parsed = parseOptions(args, seedFromClock());
    if (!parsed.options)
        return badInput(err, parsed.error);
    const SimOptions& options = *parsed.options;
    if (options.help) {
        out << helpText();
        return 0;
    }

    // Every file is opened before the first day is played, so bad paths stop
    // the run before it starts rather than after it. A trace made for a run
    // that then cannot start is taken away again.
    std::ofstream trace;
    bool traceIsNew = false;
    if (!options.tracePath.empty()) {
        std::error_code ignored;
        traceIsNew = !std::filesystem::exists(options.tracePath, ignored);
        trace.open(options.tracePath, std::ios::binary | std::ios::trunc);
        if (!trace)
            return badInput(err, "--trace " + options.tracePath + ": cannot write the file");
    }
    if (!options.chartPath.empty()) {
        std::ofstream probe(options.chartPath, std::ios::binary | std::ios::trunc);
        if (!probe) {
            if (trace.is_open()) {
                trace.close();
                std::error_code ignored;
                if (traceIsNew)
                    std::filesystem::remove(options.tracePath, ignored);
            }
            return badInput(err, "--chart " + options.chartPath + ": cannot write the file");
        }
    }

    const std::string plan = planDescription(options);
    CareerSummary summary;
    if (options.careers == 1) {
        std::unique_ptr<TrainingPlan> careerPlan = planFor(options, options.seed);
        std::unique_ptr<TraceWriter> writer;
        if (trace.is_open())
            writer = std::make_unique<TraceWriter>(trace);
        const CareerRecord career = playCareer(options.seed, *careerPlan, writer.get(), !options.chartPath.empty());
        summary.add(career);
        if (trace.is_open()) {
            trace.close();
            if (!trace) {
                err << "plovant-sim: writing the trace to " << options.tracePath << " failed\n";
                return 1;
            }
        }
        if (!options.chartPath.empty()) {
            const std::string title = "PLOVANT seed " + std::to_string(options.seed) + ", " + plan + ": " +
                                      std::to_string(career.finalAthlete.wins) + " wins";
            std::string error;
            if (!drawCareerChart(career, title, options.chartPath, options.chartFormat, error)) {
                err << "plovant-sim: " << error << '\n';
                return 1;
            }
        }
    } else {
        ProgressReport progress;
        if (errIsTerminal) {
            progress = [&err](std::uint64_t done, std::uint64_t total) {
                err << "\rplovant-sim: " << done << " of " << total << " careers" << std::flush;
            };
        }
        summary = playCareers(
            options.seed, options.careers, [&options](std::uint32_t seed) { return planFor(options, seed); }, 0, progress);
        if (errIsTerminal)
            err << '\n';
    }

    out << (options.json ? summaryJson(summary, plan) : summaryText(summary, plan));
    out.flush();
    return 0;
}

} // namespace plovant::sim
