// The coach against plain careers: futures the search plays per core-second
// (its own overheads, lines and meet paths, included) against the careers
// per core-second of plovant-sim --careers, from 1 thread to every core; and
// the peak memory as the futures grow and the plans judged stay the same.

#include "bench_main.h"
#include "candidate_plan.h"
#include "coach_search.h"
#include "parallel_careers.h"
#include "training_plan.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace plovant;
using Clock = std::chrono::steady_clock;

std::uint64_t g_futuresPerThread = 20000;
std::uint64_t g_careersPerThread = 600;

double secondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

double coachFuturesPerCoreSecond(unsigned threads)
{
    CoachSettings settings;
    settings.seed = 1;
    settings.budget = std::max<std::uint64_t>(kMinCoachBudget, g_futuresPerThread * threads);
    settings.threads = threads;
    const Clock::time_point before = Clock::now();
    const CoachAdvice advice = searchPlans(std::nullopt, settings);
    const double seconds = secondsSince(before);
    benchmark::DoNotOptimize(&advice);
    return static_cast<double>(advice.futuresPlayed) / seconds / threads;
}

// The fixed set the search is most often measured against.
double careersPerCoreSecond(unsigned threads)
{
    TrainingSelection boxes{};
    boxes[1] = boxes[4] = boxes[7] = true;
    const sim::PlanFactory makePlan = [boxes](std::uint32_t) { return std::make_unique<sim::FixedPlan>(boxes); };
    const std::uint64_t careers = g_careersPerThread * threads;
    const Clock::time_point before = Clock::now();
    const sim::CareerSummary summary = sim::playCareers(1, careers, makePlan, threads);
    const double seconds = secondsSince(before);
    benchmark::DoNotOptimize(&summary);
    return static_cast<double>(careers) / seconds / threads;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// In turns, the order swapped every round, so that a busy moment of the
// machine falls on both; the medians count.
void BM_CoachAgainstCareers(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    std::vector<double> futures;
    std::vector<double> careers;
    bool coachFirst = true;
    for (auto _ : state) {
        if (coachFirst) {
            futures.push_back(coachFuturesPerCoreSecond(threads));
            careers.push_back(careersPerCoreSecond(threads));
        } else {
            careers.push_back(careersPerCoreSecond(threads));
            futures.push_back(coachFuturesPerCoreSecond(threads));
        }
        coachFirst = !coachFirst;
    }
    state.counters["threads"] = static_cast<double>(threads);
    state.counters["futures_per_core_s"] = medianOf(futures);
    state.counters["careers_per_core_s"] = medianOf(careers);
    state.counters["ratio"] = medianOf(futures) / medianOf(careers);
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The same two plans halved to one on ever more futures (nearly the whole
// budget): the peak memory must not grow with them. Run from the smallest budget up, so that each peak is
// that budget's own or an earlier one's.
void BM_CoachMemoryInFutures(benchmark::State& state)
{
    const std::size_t phases = phaseStarts(CalendarDay{}).size();
    const std::vector<CandidatePlan> plans{uniformPlan(phases, 0x92, false), uniformPlan(phases, 0x58, true)};
    std::vector<long> peaks;
    const long before = peakKilobytes();
    for (auto _ : state) {
        for (const std::uint64_t budget : {g_futuresPerThread, 4 * g_futuresPerThread, 16 * g_futuresPerThread}) {
            CoachSettings settings;
            settings.budget = budget;
            settings.plansShown = 1;
            const CoachAdvice advice = comparePlans(std::nullopt, plans, settings);
            benchmark::DoNotOptimize(&advice);
            peaks.push_back(peakKilobytes());
        }
    }
    state.counters["futures_16x"] = static_cast<double>(16 * g_futuresPerThread);
    state.counters["peak_kb_before"] = static_cast<double>(before);
    state.counters["peak_kb_1x"] = static_cast<double>(peaks[0]);
    state.counters["peak_kb_4x"] = static_cast<double>(peaks[1]);
    state.counters["peak_kb_16x"] = static_cast<double>(peaks[2]);
}

unsigned scalingThreads()
{
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    if (const char* asked = std::getenv("PLOVANT_BENCH_THREADS")) {
        const long threads = std::strtol(asked, nullptr, 10);
        if (threads >= 1)
            return static_cast<unsigned>(std::min<long>(threads, cores));
    }
    return cores;
}

} // namespace

int main(int argc, char** argv)
{
    const bool smoke = plovant::bench::takeSmokeFlag(argc, argv);
    if (smoke) {
        g_futuresPerThread = 500;
        g_careersPerThread = 4;
    }
    // The memory first: a process's peak only grows, and the scaling runs
    // judge many more plans.
    benchmark::RegisterBenchmark("BM_CoachMemoryInFutures", BM_CoachMemoryInFutures)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    const unsigned most = smoke ? std::min(2U, scalingThreads()) : scalingThreads();
    auto* scaling = benchmark::RegisterBenchmark("BM_CoachAgainstCareers", BM_CoachAgainstCareers);
    for (unsigned threads = 1; threads < most; threads *= 2)
        scaling->Arg(static_cast<int>(threads));
    scaling->Arg(static_cast<int>(most))->Iterations(smoke ? 1 : 3)->UseRealTime()->Unit(benchmark::kSecond);
    return plovant::bench::runBenchmarks(argc, argv, smoke);
}
