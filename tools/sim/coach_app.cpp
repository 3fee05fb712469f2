/*
 * Runs the coach command from checked options to exit code. It opens the plan's file if one is
 * asked for, searches, commits the plan and then prints the report as text or JSON. Each failure
 * to write ends the run with one message and the code 1, so a plan that cannot be committed also
 * means no report.
 */
#include "coach_app.h"

#include "coach_report.h"
#include "output_file.h"
#include "shown_text.h"

#include <cerrno>
#include <memory>

namespace plovant::sim {

namespace {

// Returns the exit code, so a caller can report and leave in one statement.
int failed(std::ostream& err, const std::string& message)
{
    err << "plovant-sim: " << message << '\n';
    return 1;
}

CoachQuestion questionOf(const SimOptions& options)
{
    CoachQuestion question;
    question.from = options.from ? "the career in " + shownText(options.fromPath) : "a new career";
    question.today = options.from ? dateOf(options.from->career.athlete()) : CalendarDay{};
    question.seed = options.seed;
    question.budget = options.coachBudget;
    return question;
}

CoachAdvice adviceFor(const SimOptions& options, std::ostream& err, bool errIsTerminal, const ThreadStarter& startThread)
{
    CoachSettings settings;
    settings.seed = options.seed;
    settings.budget = options.coachBudget;
    settings.threads = options.jobs;
    CoachProgress progress;
    progress.startThread = startThread;
    // The carriage return rewrites one line in place, which makes sense on a terminal but would
    // clutter a log.
    if (errIsTerminal) {
        progress.report = [&err](std::uint64_t played, std::uint64_t budget) {
            err << "\rplovant-sim: coach: " << played << " of " << budget << " futures" << std::flush;
        };
    }
    // Left empty, it asks the search for plans for a new career.
    std::optional<Career> career;
    if (options.from)
        career = options.from->career;
    CoachAdvice advice = searchPlans(career, settings, progress);
    // Ends the progress line, which has no newline of its own, so later messages start on a fresh
    // one.
    if (errIsTerminal)
        err << '\n';
    return advice;
}

} // namespace

int runCoachCommand(const SimOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal,
                    const ThreadStarter& startThread)
{
    // The plan's file is made before the search, so that a folder that
    // cannot be written stops the run before a minute is spent on it.
    std::unique_ptr<OutputFile> planFile;
    if (!options.coachPlanPath.empty()) {
        std::string why;
        planFile = OutputFile::open(options.coachPlanPath, why);
        if (!planFile)
            return failed(err, "--coach-plan " + shownText(options.coachPlanPath) + ": cannot write the file: " + why);
    }
    const CoachAdvice advice = adviceFor(options, err, errIsTerminal, startThread);
    const CoachQuestion question = questionOf(options);
    if (planFile) {
        std::string why;
        planFile->write(coachPlanFile(advice, question));
        if (!planFile->commit(why))
            return failed(err, "cannot write the plan to " + shownText(planFile->path()) + ": " + why);
    }
    // Cleared so that an error left by earlier work is not given as the reason for a failed write.
    errno = 0;
    out << (options.json ? coachReportJson(advice, question) : coachReportText(advice, question));
    // Without the flush, a failure to write text still in the buffer, as on a full disk, would go
    // unseen by the test of the stream.
    out.flush();
    if (out)
        return 0;
    // Saved at once, since building the message could change errno. If it is 0, the message gives
    // no reason.
    const int reason = errno;
    return failed(err, "cannot write to standard output" + (reason != 0 ? ": " + systemReason(reason) : std::string()));
}

} // namespace plovant::sim
