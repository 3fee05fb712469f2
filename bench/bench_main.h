#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace plovant::bench {

// What a benchmark program returns when it cannot measure here (no display).
inline constexpr int kSkipped = 77;

// Every benchmark program takes --smoke: each benchmark once and briefly, as
// the tests run them to see that they still build, find the windows' parts
// and run to the end. Nothing it prints is a measurement.
inline bool takeSmokeFlag(int& argc, char** argv)
{
    bool smoke = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return smoke;
}

// Whether a benchmark gave up (SkipWithError): a run that measured nothing
// must not pass, least of all as a smoke test. Google Benchmark 1.8 renamed
// the flag.
template <class Run>
bool endedInError(const Run& run)
{
    if constexpr (requires { run.error_occurred; })
        return run.error_occurred;
    else
        return run.skipped != decltype(run.skipped){};
}

class ErrorWatchingReporter final : public benchmark::ConsoleReporter {
public:
    // Colours on a terminal only, and counters on each row, as the default
    // reporter prints them.
    ErrorWatchingReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Color : OO_None) {}
    bool sawError() const { return sawError_; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            sawError_ = sawError_ || endedInError(run);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    bool sawError_ = false;
};

// Google Benchmark's own start and end, with the smoke run's minimum time.
// Fails when any benchmark ended in an error.
inline int runBenchmarks(int argc, char** argv, bool smoke)
{
    static char briefly[] = "--benchmark_min_time=0.000001";
    std::vector<char*> args(argv, argv + argc);
    if (smoke)
        args.insert(args.begin() + 1, briefly);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    ErrorWatchingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.sawError() ? 1 : 0;
}

} // namespace plovant::bench
