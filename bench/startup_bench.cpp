// Start-up to the first painted main window, and the peak memory of the
// whole run, for the game, for the game given a year-10 career's file
// (`plovant FILE`) and for a bare Qt window of the same controls.
// Each run is a fresh process; the two kinds take turns in random order so
// that a slow moment of the machine does not fall on one of them alone.

#include "bench_main.h"
#include "career.h"
#include "career_file.h"
#include "headless_race.h"
#include "output_file.h"
#include "random_source.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string g_benchDir;
// The ended career's file that the game is given, and the data folder the
// children keep their journal's lock in, both the benchmark's own.
std::string g_careerFile;
std::string g_dataHome;
// Qt's start-up warnings of the children (no runtime directory, the offscreen
// platform's limits) would bury the table; they are kept here instead.
std::string g_childLog;

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string executableDir()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        throw std::runtime_error("cannot read /proc/self/exe");
    const std::string exe(path.data(), static_cast<std::size_t>(length));
    return exe.substr(0, exe.rfind('/'));
}

struct StartupRun {
    double secondsToFirstPaint = 0;
    long peakKilobytes = 0;       // the child's whole life, from the kernel
    long peakAtPaintKilobytes = 0; // what the child saw at its first paint
};

// Starts `program` on Qt's `platform` (with `argument`, when not empty),
// reads its first-paint line and waits for it to end.
StartupRun runOnce(const std::string& program, const char* platform, const std::string& argument = {})
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    const long long startedAt = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int log = open(g_childLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDERR_FILENO);
            close(log);
        }
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("QT_QPA_PLATFORM", platform, 1);
        setenv("XDG_DATA_HOME", g_dataHome.c_str(), 1);
        if (argument.empty())
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not exit cleanly; see " + g_childLog);
    long long paintedAt = 0;
    long peakAtPaint = 0;
    char seenBy[16] = {};
    if (std::sscanf(output.c_str(), "first_paint_ns=%lld vmhwm_kb=%ld seen_by=%15s", &paintedAt, &peakAtPaint, seenBy) != 3)
        throw std::runtime_error(program + " reported no first paint: " + output);
    // On X the first paint counts when the server has drawn it.
    if (std::strcmp(platform, "xcb") == 0 && std::strcmp(seenBy, "damage") != 0)
        throw std::runtime_error(program + " saw no damage event of the X server: " + output);

    StartupRun run;
    run.secondsToFirstPaint = static_cast<double>(paintedAt - startedAt) * 1e-9;
    run.peakKilobytes = usage.ru_maxrss; // kilobytes on Linux
    run.peakAtPaintKilobytes = peakAtPaint;
    return run;
}

void startUp(benchmark::State& state, const char* program, const char* platform, const std::string& argument)
{
    const std::string path = g_benchDir + "/" + program;
    StartupRun last;
    for (auto _ : state) {
        try {
            last = runOnce(path, platform, argument);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        state.SetIterationTime(last.secondsToFirstPaint);
    }
    state.counters["peak_rss_kb"] = static_cast<double>(last.peakKilobytes);
    state.counters["vmhwm_at_paint_kb"] = static_cast<double>(last.peakAtPaintKilobytes);
}

constexpr const char* kGame = "plovant-bench-startup-game";
constexpr const char* kBare = "plovant-bench-startup-bare";

// A career played to its end with a fixed plan, saved as the game saves it.
// A file that cannot be written stops the benchmark before any run.
void writeEndedCareer(const std::string& path)
{
    plovant::SeededRandomSource random(7);
    plovant::Career career;
    career.start(random);
    plovant::HeadlessMeetRace race(random);
    constexpr plovant::TrainingSelection kBoxes{false, true, false, false, true, true, false, false};
    while (!career.over())
        career.playDay(kBoxes, race);
    std::string error;
    const std::unique_ptr<plovant::OutputFile> file = plovant::OutputFile::open(path, error);
    if (file == nullptr || !file->write(plovant::careerfile::writeCareer(
                               plovant::careerfile::SavedCareer{career, kBoxes, std::nullopt}))
        || !file->commit(error))
        throw std::runtime_error("cannot write " + path + ": " + error);
}

} // namespace

int main(int argc, char** argv)
{
    const bool smoke = plovant::bench::takeSmokeFlag(argc, argv);
    g_benchDir = executableDir();
    g_childLog = g_benchDir + "/startup-children.log";
    std::remove(g_childLog.c_str());
    g_dataHome = g_benchDir + "/startup-data";
    g_careerFile = g_benchDir + "/startup-ended-career.plovant";
    try {
        writeEndedCareer(g_careerFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plovant-bench-startup: %s\n", error.what());
        return 1;
    }

    // Always headless, so every machine measures the same thing; on the X
    // server of DISPLAY as well when there is one, where the player pays.
    struct Platform {
        const char* name;
        const char* suffix;
    };
    std::vector<Platform> platforms = {{"offscreen", ""}};
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0')
        platforms.push_back({"xcb", "OnX"});

    // The first runs fill the page cache and the font caches; neither kind
    // should pay for that in its timed runs.
    try {
        for (const Platform& platform : platforms) {
            for (const char* program : {kGame, kBare}) {
                for (int warmUp = 0; warmUp < (smoke ? 0 : 2); ++warmUp)
                    runOnce(g_benchDir + "/" + program, platform.name);
            }
            for (int warmUp = 0; warmUp < (smoke ? 0 : 2); ++warmUp)
                runOnce(g_benchDir + "/" + kGame, platform.name, g_careerFile);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plovant-bench-startup: %s\n", error.what());
        return 1;
    }

    const int runs = smoke ? 1 : 60;
    for (const Platform& platform : platforms) {
        struct Kind {
            const char* name;
            const char* program;
            std::string argument;
        };
        for (const Kind& kind : {Kind{"Game", kGame, {}}, Kind{"GameFile", kGame, g_careerFile}, Kind{"Bare", kBare, {}}}) {
            const std::string name = std::string("BM_Startup") + kind.name + platform.suffix;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [kind, platformName = platform.name](benchmark::State& state) {
                                             startUp(state, kind.program, platformName, kind.argument);
                                         })
                ->UseManualTime()->Iterations(1)->Repetitions(runs)->Unit(benchmark::kMillisecond);
        }
    }

    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    args.push_back(nullptr);
    return plovant::bench::runBenchmarks(static_cast<int>(args.size()) - 1, args.data(), smoke);
}
