#include "sim_app.h"

#include "career_chart.h"
#include "career_file.h"
#include "career_summary.h"
#include "coach_app.h"
#include "output_file.h"
#include "plovant_version.h"
#include "random_source.h"
#include "shown_text.h"
#include "sim_inputs.h"
#include "sim_options.h"
#include "trace_writer.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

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
        return "plan file " + shownText(options.planFile) + " (" + std::to_string(options.planLines.size()) + " lines)";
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

int failed(std::ostream& err, const std::string& message)
{
    err << "plovant-sim: " << message << '\n';
    return 1;
}

// A file the run writes, by the option that names it.
struct Output {
    const char* option;
    const std::string& path;
};

// /dev/null, a terminal: written in place, by both outputs if need be.
bool isCharacterDevice(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_character_file(std::filesystem::status(path, ec));
}

// Two outputs, or an output and the plan, that are one file would leave only
// one of them, or destroy the plan; standard output redirected to one of them
// would be mixed with it. All are found before anything runs.
std::optional<std::string> sharedFileError(const SimOptions& options, const std::vector<Output>& outputs)
{
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Output& a = outputs[i];
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            const Output& b = outputs[j];
            if (sameFile(a.path, b.path) && !isCharacterDevice(a.path))
                return std::string(a.option) + " " + shownText(a.path) + " and " + b.option + " " + shownText(b.path) +
                       " are the same file: give each its own";
        }
        if (options.planKind == PlanKind::Dated && sameFile(a.path, options.planFile))
            return std::string(a.option) + " " + shownText(a.path) + " is the plan file: it would be overwritten";
        if (isStandardOutputFile(a.path))
            return std::string(a.option) + " " + shownText(a.path) +
                   " is standard output, where the summary goes: give it a file of its own";
    }
    if (options.planKind == PlanKind::Dated && isStandardOutputFile(options.planFile))
        return "--plan " + shownText(options.planFile) + " is standard output: the summary would overwrite it";
    return std::nullopt;
}

// Prints the summary (or the help) and checks that it was written: a full
// disk or a closed pipe is a failure, not a run that printed nothing.
int writeStandardOutput(std::ostream& out, std::ostream& err, const std::string& text)
{
    errno = 0;
    out << text;
    out.flush();
    if (out)
        return 0;
    const int reason = errno;
    return failed(err, "cannot write to standard output" + (reason != 0 ? ": " + systemReason(reason) : std::string()));
}

// The races the summary lists for a career saved part way: plovant-sim's
// own files keep each race's ticks and rescue; a game's file keeps only the
// places, so its continuation lists the races it runs itself.
std::vector<RaceRecord> racesSaved(const careerfile::SavedCareer& saved)
{
    std::vector<RaceRecord> races;
    if (!saved.simulator)
        return races;
    const std::vector<HistoryMeet>& meets = saved.career.history().meets();
    for (std::size_t i = 0; i < meets.size(); ++i) {
        const careerfile::SimulatorRace& race = saved.simulator->races[i];
        races.push_back({meets[i].kind, meets[i].year, meets[i].place, race.ticks, race.rescued});
    }
    return races;
}

// The state of a run as a career file: what the main window would show, with
// the boxes of the day just played, and the generators to go on with.
std::string savedRunBytes(const CareerRunner& runner, std::uint32_t seed, const SeededRandomSource& random,
                          const TrainingPlan& plan)
{
    careerfile::SavedCareer saved;
    saved.career = runner.career();
    for (std::size_t i = 0; i < saved.checkBoxes.size(); ++i)
        saved.checkBoxes[i] = runner.athlete().menuFlags[i] == 1;
    careerfile::SimulatorState state;
    state.seed = seed;
    state.gameGenerator = random.state();
    if (const auto* randomPlan = dynamic_cast<const RandomPlan*>(&plan))
        state.planGenerator = randomPlan->state();
    for (const RaceRecord& race : runner.record().races)
        state.races.push_back({race.ticks, race.rescued});
    saved.simulator = std::move(state);
    return careerfile::writeCareer(saved);
}

// One career: a new one from the seed, or the one of --from; with --save-at
// its state is written to `saveFile` on the way.
CareerRecord playSingleCareer(const SimOptions& options, TrainingPlan& plan, CareerObserver* observer, bool keepDays,
                              OutputFile* saveFile)
{
    SeededRandomSource random(options.seed);
    if (options.from && options.from->simulator) {
        random.setState(options.from->simulator->gameGenerator);
        auto* randomPlan = dynamic_cast<RandomPlan*>(&plan);
        if (randomPlan != nullptr && options.from->simulator->planGenerator)
            randomPlan->setState(*options.from->simulator->planGenerator);
    }
    CareerRunner runner(random, plan, observer, keepDays);
    if (options.from)
        runner.resume(options.from->career, racesSaved(*options.from));
    else
        runner.start();
    bool saved = saveFile == nullptr;
    while (!runner.career().over()) {
        runner.playOneDay();
        if (!saved && !(dateOf(runner.athlete()) < *options.saveAt)) {
            saveFile->write(savedRunBytes(runner, options.seed, random, plan));
            saved = true;
        }
    }
    CareerRecord record = runner.takeRecord();
    record.seed = options.seed;
    return record;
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

std::string versionText()
{
    return std::string("plovant-sim ") + PLOVANT_VERSION + "\n";
}

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal,
           const ThreadStarter& startThread)
{
    ParsedOptions parsed = parseOptions(args, clockSeed());
    if (!parsed.options)
        return badInput(err, parsed.error);
    if (parsed.options->help)
        return writeStandardOutput(out, err, helpText());
    if (parsed.options->version)
        return writeStandardOutput(out, err, versionText());
    if (const auto error = readInputFiles(*parsed.options))
        return badInput(err, *error);
    const SimOptions& options = *parsed.options;
    if (!options.chartPath.empty() && !chartsCanBeDrawn())
        return badInput(err, "--chart needs the Qt build of plovant-sim; this one was built without Qt");

    std::vector<Output> outputs;
    if (!options.tracePath.empty())
        outputs.push_back({"--trace", options.tracePath});
    if (!options.chartPath.empty())
        outputs.push_back({"--chart", options.chartPath});
    if (options.saveAt)
        outputs.push_back({"--save-at", options.savePath});
    if (!options.coachPlanPath.empty())
        outputs.push_back({"--coach-plan", options.coachPlanPath});
    if (const auto shared = sharedFileError(options, outputs))
        return badInput(err, *shared);
    if (options.coach)
        return runCoachCommand(options, out, err, errIsTerminal, startThread);

    // With all input checked, the new files are made before the first day is
    // played, so a folder that cannot be written stops the run before it
    // starts. The targets themselves are only touched when all is written.
    std::string openError;
    const auto openOutput = [&openError](const char* option, const std::string& path) {
        std::unique_ptr<OutputFile> file;
        if (path.empty() || !openError.empty())
            return file;
        std::string why;
        file = OutputFile::open(path, why);
        if (!file)
            openError = std::string(option) + " " + shownText(path) + ": cannot write the file: " + why;
        return file;
    };
    const std::unique_ptr<OutputFile> traceFile = openOutput("--trace", options.tracePath);
    const std::unique_ptr<OutputFile> chartFile = openOutput("--chart", options.chartPath);
    const std::unique_ptr<OutputFile> saveFile = openOutput("--save-at", options.savePath);
    if (!openError.empty())
        return badInput(err, openError);

    const std::string plan = planDescription(options);
    CareerSummary summary;
    if (options.careers == 1) {
        std::unique_ptr<TrainingPlan> careerPlan = planFor(options, options.seed);
        std::unique_ptr<OutputFileBuffer> traceBuffer;
        std::unique_ptr<std::ostream> traceStream;
        std::unique_ptr<TraceWriter> writer;
        if (traceFile) {
            traceBuffer = std::make_unique<OutputFileBuffer>(*traceFile);
            traceStream = std::make_unique<std::ostream>(traceBuffer.get());
            writer = std::make_unique<TraceWriter>(*traceStream);
        }
        const CareerRecord career =
            playSingleCareer(options, *careerPlan, writer.get(), chartFile != nullptr, saveFile.get());
        summary.add(career);
        if (chartFile) {
            const std::string title = "PLOVANT seed " + std::to_string(options.seed) + ", " + plan + ": " +
                                      std::to_string(career.finalAthlete.wins) + " wins";
            const std::string bytes = careerChartBytes(career, title, options.chartFormat);
            if (bytes.empty())
                return failed(err, "cannot draw the chart for " + shownText(options.chartPath));
            chartFile->write(bytes);
        }
        // Every file written out before any is put in place: a failure leaves
        // all the old files as they were.
        const std::initializer_list<std::pair<OutputFile*, const char*>> files{
            {traceFile.get(), "trace"}, {chartFile.get(), "chart"}, {saveFile.get(), "career file"}};
        for (const auto& [file, what] : files) {
            std::string why;
            if (file != nullptr && !file->finish(why))
                return failed(err, std::string("cannot write the ") + what + " to " + shownText(file->path()) + ": " + why);
        }
        for (const auto& [file, what] : files) {
            std::string why;
            if (file != nullptr && !file->commit(why))
                return failed(err, std::string("cannot put the ") + what + " in place as " + shownText(file->path()) + ": " +
                                       why);
        }
    } else {
        ProgressReport progress;
        if (errIsTerminal) {
            progress = [&err](std::uint64_t done, std::uint64_t total) {
                err << "\rplovant-sim: " << done << " of " << total << " careers" << std::flush;
            };
        }
        // --from: every career goes on from the file's, each with its own seed.
        std::optional<CareerStart> from;
        if (options.from)
            from = CareerStart{options.from->career, racesSaved(*options.from)};
        summary = playCareers(
            options.seed, options.careers, [&options](std::uint32_t seed) { return planFor(options, seed); }, options.jobs,
            progress, startThread, from ? &*from : nullptr);
        if (errIsTerminal)
            err << '\n';
    }

    return writeStandardOutput(out, err, options.json ? summaryJson(summary, plan) : summaryText(summary, plan));
}

int finishStandardOutput(int status, std::ostream& err)
{
    // As coreutils' close_stdout: what stdio still holds is written only at
    // the close, and a failure there is as real as any other.
    errno = 0;
    const bool closed = std::fclose(stdout) == 0;
    if (closed || status != 0)
        return status;
    const int reason = errno;
    return failed(err, "cannot write to standard output" + (reason != 0 ? ": " + systemReason(reason) : std::string()));
}

} // namespace plovant::sim
