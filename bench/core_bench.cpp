// The rules without a window: one race tick of an eight-lane race, a whole
// career as the game plays it, and plovant-sim's careers on 1 to N threads.

#include "athlete.h"
#include "career.h"
#include "headless_race.h"
#include "lane_table.h"
#include "meets.h"
#include "olympic_final.h"
#include "parallel_careers.h"
#include "race_canvas.h"
#include "race_setup.h"
#include "race_tick.h"
#include "random_source.h"
#include "training_plan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace plovant;
using plovant::bench::enterOlympicFinal;

// An Olympic final: the one eight-lane meet, in its first year.

void BM_RaceTick(benchmark::State& state)
{
    SeededRandomSource random(1);
    Athlete athlete;
    createAthlete(athlete, random);
    enterOlympicFinal(athlete);
    RaceState start;
    raceSetup(start, athlete, random);

    // A finished race would make every later tick return at once, so the
    // race starts over from the same set-up; the copy is a few hundred bytes
    // once a race, next to the race's hundreds of ticks.
    RaceState race = start;
    NullRaceCanvas canvas;
    std::int64_t races = 0;
    for (auto _ : state) {
        raceTick(race, athlete, canvas);
        if (race.finished) {
            race = start;
            ++races;
        }
    }
    state.counters["lanes"] = static_cast<double>(start.lastLane + 1);
    if (races > 0)
        state.counters["ticks_per_race"] = static_cast<double>(state.iterations()) / static_cast<double>(races);
}
BENCHMARK(BM_RaceTick);

// Each box ticked with probability 1/2 each day, from a generator apart from
// the game's, so the career's own draws are those of its seed.
TrainingSelection coinFlipBoxes(std::mt19937& coin)
{
    TrainingSelection boxes{};
    for (bool& box : boxes)
        box = (coin() & 1U) != 0;
    return boxes;
}

void BM_HeadlessCareer(benchmark::State& state)
{
    std::uint32_t seed = 1;
    std::int64_t days = 0;
    std::int64_t meets = 0;
    for (auto _ : state) {
        SeededRandomSource random(seed);
        std::mt19937 coin(seed);
        ++seed;
        // As the game starts: the athlete, then the hidden start-up race.
        Athlete athlete;
        createAthlete(athlete, random);
        RaceState race;
        runStartupRace(race, athlete, random);
        HeadlessMeetRace meetRace(race, random);
        while (athlete.menuEnabled) {
            const DayOutcome outcome = playDay(athlete, coinFlipBoxes(coin), meetRace);
            ++days;
            if (outcome.meet != nullptr)
                ++meets;
        }
        benchmark::DoNotOptimize(athlete.wins);
    }
    const auto careers = static_cast<double>(state.iterations());
    state.counters["days_per_career"] = static_cast<double>(days) / careers;
    state.counters["meets_per_career"] = static_cast<double>(meets) / careers;
    state.counters["careers_per_s"] = benchmark::Counter(careers, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessCareer)->Unit(benchmark::kMillisecond);

// plovant-sim --careers with its default plan (no box ticked), the same
// careers for every thread count so the times compare directly.
// Enough blocks of seeds that the last ones handed out leave few threads idle.
constexpr std::uint64_t kSimCareers = 6000;

void BM_SimCareers(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    const sim::PlanFactory makePlan = [](std::uint32_t) {
        return std::make_unique<sim::FixedPlan>(TrainingSelection{});
    };
    for (auto _ : state) {
        const sim::CareerSummary summary = sim::playCareers(1, kSimCareers, makePlan, threads);
        benchmark::DoNotOptimize(&summary);
    }
    state.counters["threads"] = static_cast<double>(threads);
    state.counters["careers_per_s"] = benchmark::Counter(static_cast<double>(kSimCareers) * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
}

std::vector<int> threadCounts()
{
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<int> counts;
    for (int threads = 1; threads <= cores; ++threads)
        counts.push_back(threads);
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    auto* sim = benchmark::RegisterBenchmark("BM_SimCareers", BM_SimCareers);
    for (const int threads : threadCounts())
        sim->Arg(threads);
    sim->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
