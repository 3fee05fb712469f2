// The rules without a window: the race tick of an eight-lane race against its
// floor (bench/tight_race_tick), whole careers as the game plays them, and
// plovant-sim's careers on one thread against several.

#include "athlete.h"
#include "bench_main.h"
#include "career.h"
#include "career_file.h"
#include "headless_race.h"
#include "lane_table.h"
#include "meets.h"
#include "olympic_final.h"
#include "parallel_careers.h"
#include "race_canvas.h"
#include "race_setup.h"
#include "race_tick.h"
#include "random_source.h"
#include "tight_race_tick.h"
#include "training_plan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs both in the order given and swaps the order for the next round, so
// that a busy moment of the machine falls on each alike. Gives runCore's time.
template <class Core, class Floor>
double timeInTurns(bool& floorFirst, Core& runCore, Floor& runFloor)
{
    double seconds = 0;
    if (floorFirst) {
        runFloor();
        seconds = runCore();
    } else {
        seconds = runCore();
        runFloor();
    }
    floorFirst = !floorFirst;
    return seconds;
}

using namespace plovant;
using plovant::bench::enterOlympicFinal;
using plovant::bench::tightRaceTick;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Olympic finals, the one eight-lane meet, each set up from its own seed: a
// few different races, so that no branch learns a single race by heart.
struct RaceStart {
    Athlete athlete;
    RaceState race;
};

constexpr int kRaceStarts = 16;

std::vector<RaceStart> olympicFinals(int count)
{
    std::vector<RaceStart> starts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        RaceStart& start = starts[static_cast<std::size_t>(i)];
        SeededRandomSource random(static_cast<std::uint32_t>(i + 1));
        createAthlete(start.athlete, random);
        enterOlympicFinal(start.athlete);
        raceSetup(start.race, start.athlete, random);
    }
    return starts;
}

bool sameRace(const RaceState& a, const RaceState& b)
{
    static_assert(sizeof(LaneTable) == 12 * sizeof(LaneColumn), "the lane table is its columns alone");
    return std::memcmp(&a.lanes, &b.lanes, sizeof(LaneTable)) == 0 && a.raceLength == b.raceLength
           && a.athleteTired == b.athleteTired && a.staminaPercent == b.staminaPercent && a.lastLane == b.lastLane
           && a.meetName == b.meetName && a.rank == b.rank && a.finished == b.finished && a.ticks == b.ticks
           && a.bestProgress == b.bestProgress && a.ticksWithoutProgress == b.ticksWithoutProgress
           && a.rescued == b.rescued;
}

// A floor that computed something else would be no floor: before anything
// is timed, both ticks run a few hundred races of every meet side by side and
// must leave the same race after every tick.
bool floorLeavesWhatTheCoreLeaves()
{
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        SeededRandomSource random(seed);
        Athlete athlete;
        createAthlete(athlete, random);
        const Meet& meet = kMeets[seed % kMeets.size()];
        const MeetYear& row = meet.years[static_cast<std::size_t>(seed / kMeets.size()) % static_cast<std::size_t>(meet.yearCount)];
        enterMeet(athlete, meet, row);
        athlete.tired = static_cast<std::int32_t>(seed * 37 % 9000); // tired lanes run dry and stall
        RaceState core;
        raceSetup(core, athlete, random);
        RaceState tight = core;
        NullRaceCanvas canvas;
        for (int tick = 0; tick < 20000 && !core.finished; ++tick) {
            raceTick(core, athlete, canvas);
            tightRaceTick(tight, athlete.stamina);
            if (!sameRace(core, tight)) {
                std::fprintf(stderr, "the floor's tick %d of seed %u differs from the core's\n", tick, seed);
                return false;
            }
        }
    }
    return true;
}

// The ticks of the race window's core alone: one after another, a race
// started over from its set-up once it has finished. The copy is a few
// hundred bytes once a race, next to the race's hundreds of ticks.
template <class Tick>
void tickRaces(benchmark::State& state, Tick tick)
{
    const std::vector<RaceStart> starts = olympicFinals(kRaceStarts);
    std::size_t next = 0;
    RaceState race = starts[next].race;
    std::int64_t races = 0;
    for (auto _ : state) {
        tick(race, starts[next].athlete);
        if (race.finished) {
            next = (next + 1) % starts.size();
            race = starts[next].race;
            ++races;
        }
    }
    state.counters["lanes"] = static_cast<double>(race.lastLane + 1);
    if (races > 0)
        state.counters["ticks_per_race"] = static_cast<double>(state.iterations()) / static_cast<double>(races);
}

// The headless tick, as the simulator and the meets without a window run it.
void BM_RaceTick(benchmark::State& state)
{
    NullRaceCanvas canvas;
    tickRaces(state, [&](RaceState& race, const Athlete& athlete) { raceTick(race, athlete, canvas); });
}
BENCHMARK(BM_RaceTick);

// The same tick through the drawing interface, as the window calls it, with
// a canvas that draws nothing: what the calls themselves cost.
void BM_RaceTickThroughCanvas(benchmark::State& state)
{
    NullRaceCanvas nothing;
    RaceCanvas& canvas = nothing;
    benchmark::DoNotOptimize(&canvas);
    tickRaces(state, [&](RaceState& race, const Athlete& athlete) { raceTick(race, athlete, canvas); });
}
BENCHMARK(BM_RaceTickThroughCanvas);

void BM_RaceTickFloor(benchmark::State& state)
{
    tickRaces(state, [](RaceState& race, const Athlete& athlete) { tightRaceTick(race, athlete.stamina); });
}
BENCHMARK(BM_RaceTickFloor);

// The core's tick and the floor in turns, a whole race each, the one first
// and then the other, so both see the same moments of a shared machine. The
// time is the core's per race; the per-tick times and their ratio are
// counters.
void BM_RaceTickAgainstFloor(benchmark::State& state)
{
    const std::vector<RaceStart> starts = olympicFinals(kRaceStarts);
    NullRaceCanvas canvas;
    double coreSeconds = 0;
    double floorSeconds = 0;
    std::int64_t ticks = 0;
    std::size_t next = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        const RaceStart& start = starts[next];
        next = (next + 1) % starts.size();
        RaceState core = start.race;
        RaceState tight = start.race;
        const auto runCore = [&] {
            const Clock::time_point before = Clock::now();
            while (!core.finished)
                raceTick(core, start.athlete, canvas);
            const double seconds = secondsSince(before, Clock::now());
            coreSeconds += seconds;
            return seconds;
        };
        const auto runFloor = [&] {
            const Clock::time_point before = Clock::now();
            while (!tight.finished)
                tightRaceTick(tight, start.athlete.stamina);
            floorSeconds += secondsSince(before, Clock::now());
        };
        const double seconds = timeInTurns(floorFirst, runCore, runFloor);
        benchmark::DoNotOptimize(core.rank);
        benchmark::DoNotOptimize(tight.rank);
        state.SetIterationTime(seconds);
        ticks += core.ticks;
    }
    state.counters["tick_ns"] = coreSeconds / static_cast<double>(ticks) * 1e9;
    state.counters["floor_ns"] = floorSeconds / static_cast<double>(ticks) * 1e9;
    state.counters["ratio"] = coreSeconds / floorSeconds;
}
BENCHMARK(BM_RaceTickAgainstFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tick through the drawing interface (the window's path, with a canvas
// that draws nothing) and the same tick called on the null canvas directly,
// in turns a whole race each, as against the floor: what the calls through
// the interface cost, both measured in the same moments.
void BM_CanvasTickAgainstDirect(benchmark::State& state)
{
    const std::vector<RaceStart> starts = olympicFinals(kRaceStarts);
    NullRaceCanvas direct;
    NullRaceCanvas nothing;
    RaceCanvas& canvas = nothing;
    benchmark::DoNotOptimize(&canvas);
    double canvasSeconds = 0;
    double directSeconds = 0;
    std::int64_t ticks = 0;
    std::size_t next = 0;
    bool directFirst = false;
    for (auto _ : state) {
        const RaceStart& start = starts[next];
        next = (next + 1) % starts.size();
        RaceState throughCanvas = start.race;
        RaceState called = start.race;
        const auto runCanvas = [&] {
            const Clock::time_point before = Clock::now();
            while (!throughCanvas.finished)
                raceTick(throughCanvas, start.athlete, canvas);
            const double seconds = secondsSince(before, Clock::now());
            canvasSeconds += seconds;
            return seconds;
        };
        const auto runDirect = [&] {
            const Clock::time_point before = Clock::now();
            while (!called.finished)
                raceTick(called, start.athlete, direct);
            directSeconds += secondsSince(before, Clock::now());
        };
        const double seconds = timeInTurns(directFirst, runCanvas, runDirect);
        benchmark::DoNotOptimize(throughCanvas.rank);
        benchmark::DoNotOptimize(called.rank);
        state.SetIterationTime(seconds);
        ticks += throughCanvas.ticks;
    }
    state.counters["canvas_ns"] = canvasSeconds / static_cast<double>(ticks) * 1e9;
    state.counters["direct_ns"] = directSeconds / static_cast<double>(ticks) * 1e9;
    state.counters["ratio"] = canvasSeconds / directSeconds;
}
BENCHMARK(BM_CanvasTickAgainstDirect)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A meet's race on the floor's tick, for a career that differs from the
// game's only there.
class FloorMeetRace final : public MeetRace {
public:
    explicit FloorMeetRace(RandomSource& random) : random_(random) {}
    std::int32_t raceMeet(RaceState& race, const Athlete& athlete) override
    {
        raceSetup(race, athlete, random_);
        while (!race.finished)
            tightRaceTick(race, athlete.stamina);
        return race.rank;
    }

private:
    RandomSource& random_;
};

// The player of a benchmark career: each box ticked with probability 1/2
// each day, from a generator apart from the game's, so the career's own
// draws are those of its seed; or no box at all, plovant-sim's default plan.
enum class Plan { CoinFlips, NoBoxes };

class Player {
public:
    Player(Plan plan, std::uint32_t seed) : plan_(plan), coin_(seed) {}

    // One draw a day gives all eight boxes: the player's own cost stays
    // small next to the day it plays.
    TrainingSelection boxes()
    {
        TrainingSelection boxes{};
        if (plan_ == Plan::NoBoxes)
            return boxes;
        const auto bits = static_cast<std::uint32_t>(coin_());
        for (std::size_t box = 0; box < boxes.size(); ++box)
            boxes[box] = ((bits >> box) & 1U) != 0;
        return boxes;
    }

private:
    Plan plan_;
    std::mt19937 coin_;
};

struct CareerCounts {
    std::int64_t days = 0;
    std::int64_t meets = 0;
};

// A whole career as the game starts and plays it: the athlete, the hidden
// start-up race, then every day to the end. `Race` runs the meets.
template <class Race>
std::int32_t playWholeCareer(std::uint32_t seed, Plan plan, CareerCounts& counts)
{
    SeededRandomSource random(seed);
    Player player(plan, seed);
    Career career;
    career.start(random);
    Race meetRace(random);
    while (!career.over()) {
        const DayOutcome outcome = career.playDay(player.boxes(), meetRace);
        ++counts.days;
        if (outcome.meet != nullptr)
            ++counts.meets;
    }
    return career.athlete().wins;
}

void countCareers(benchmark::State& state, const CareerCounts& counts)
{
    const auto careers = static_cast<double>(state.iterations());
    state.counters["days_per_career"] = static_cast<double>(counts.days) / careers;
    state.counters["meets_per_career"] = static_cast<double>(counts.meets) / careers;
    state.counters["careers_per_s"] = benchmark::Counter(careers, benchmark::Counter::kIsRate);
}

void BM_HeadlessCareer(benchmark::State& state)
{
    const auto plan = static_cast<Plan>(state.range(0));
    std::uint32_t seed = 1;
    CareerCounts counts;
    for (auto _ : state)
        benchmark::DoNotOptimize(playWholeCareer<HeadlessMeetRace>(seed++, plan, counts));
    countCareers(state, counts);
}
// A career's time is an absolute goal, which a busy moment of a shared
// machine moves: its repetitions are spread over the whole run (the program
// interleaves them with the other benchmarks) and their median counts.
BENCHMARK(BM_HeadlessCareer)
    ->ArgName("no_boxes")
    ->Arg(static_cast<int>(Plan::CoinFlips))
    ->Arg(static_cast<int>(Plan::NoBoxes))
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// The same careers with the floor's tick in their meets, in turns with the
// game's own; the time is the game's, the floor's and the ratio are counters.
void BM_CareerAgainstFloor(benchmark::State& state)
{
    const auto plan = static_cast<Plan>(state.range(0));
    std::uint32_t seed = 1;
    CareerCounts counts;
    CareerCounts floorCounts;
    double coreSeconds = 0;
    double floorSeconds = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        std::int32_t wins = 0;
        const auto runCore = [&] {
            const Clock::time_point before = Clock::now();
            wins = playWholeCareer<HeadlessMeetRace>(seed, plan, counts);
            const double seconds = secondsSince(before, Clock::now());
            coreSeconds += seconds;
            return seconds;
        };
        std::int32_t floorWins = 0;
        const auto runFloor = [&] {
            const Clock::time_point before = Clock::now();
            floorWins = playWholeCareer<FloorMeetRace>(seed, plan, floorCounts);
            floorSeconds += secondsSince(before, Clock::now());
        };
        const double seconds = timeInTurns(floorFirst, runCore, runFloor);
        if (wins != floorWins) {
            state.SkipWithError("a career on the floor's tick ended differently");
            return;
        }
        ++seed;
        state.SetIterationTime(seconds);
    }
    countCareers(state, counts);
    state.counters["floor_ms"] = floorSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = coreSeconds / floorSeconds;
}
BENCHMARK(BM_CareerAgainstFloor)
    ->ArgName("no_boxes")
    ->Arg(static_cast<int>(Plan::NoBoxes))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening a saved career at its end (ten years of days, some 600 kB) against
// playing a whole career in the core, in turns; the time is the opening's,
// the career's and the ratio are counters.
void BM_OpenEndedCareerFile(benchmark::State& state)
{
    constexpr std::uint32_t kSeed = 7;
    SeededRandomSource random(kSeed);
    Career career;
    career.start(random);
    HeadlessMeetRace race(random);
    while (!career.over())
        career.playDay(TrainingSelection{false, true, false, false, true, true, false, false}, race);
    const std::string bytes = careerfile::writeCareer(careerfile::SavedCareer{career, {}, std::nullopt});
    std::uint32_t seed = 1;
    CareerCounts counts;
    double openSeconds = 0;
    double careerSeconds = 0;
    bool careerFirst = false;
    for (auto _ : state) {
        const auto runOpen = [&] {
            const Clock::time_point before = Clock::now();
            const careerfile::ReadResult read = careerfile::readCareer(bytes);
            const double seconds = secondsSince(before, Clock::now());
            benchmark::DoNotOptimize(read.saved.has_value());
            openSeconds += seconds;
            return seconds;
        };
        const auto runCareer = [&] {
            const Clock::time_point before = Clock::now();
            benchmark::DoNotOptimize(playWholeCareer<HeadlessMeetRace>(seed++, Plan::NoBoxes, counts));
            careerSeconds += secondsSince(before, Clock::now());
        };
        state.SetIterationTime(timeInTurns(careerFirst, runOpen, runCareer));
    }
    if (!careerfile::readCareer(bytes).saved)
        state.SkipWithError("the ended career's file is refused");
    state.counters["file_kB"] = static_cast<double>(bytes.size()) / 1000;
    state.counters["career_ms"] = careerSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = openSeconds / careerSeconds;
}
BENCHMARK(BM_OpenEndedCareerFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// plovant-sim --careers with its default plan (no box ticked) on one thread
// and on `threads` threads, in turns, the order swapped every round; each
// thread plays the same number of careers. The median of the rounds' ratios
// is the figure: a single timing of each would catch a busy moment of the
// machine on one side alone.
std::uint64_t g_careersPerThread = 400;

double careersPerSecond(unsigned threads)
{
    const sim::PlanFactory makePlan = [](std::uint32_t) {
        return std::make_unique<sim::FixedPlan>(TrainingSelection{});
    };
    const std::uint64_t careers = g_careersPerThread * threads;
    const Clock::time_point before = Clock::now();
    const sim::CareerSummary summary = sim::playCareers(1, careers, makePlan, threads);
    const double seconds = secondsSince(before, Clock::now());
    benchmark::DoNotOptimize(&summary);
    return static_cast<double>(careers) / seconds;
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_SimThreadScaling(benchmark::State& state)
{
    const auto threads = static_cast<unsigned>(state.range(0));
    std::vector<double> ratios;
    std::vector<double> oneRates;
    std::vector<double> manyRates;
    bool oneFirst = true;
    for (auto _ : state) {
        double one = 0;
        double many = 0;
        if (oneFirst) {
            one = careersPerSecond(1);
            many = careersPerSecond(threads);
        } else {
            many = careersPerSecond(threads);
            one = careersPerSecond(1);
        }
        oneFirst = !oneFirst;
        oneRates.push_back(one);
        manyRates.push_back(many);
        ratios.push_back(many / one);
    }
    state.counters["threads"] = static_cast<double>(threads);
    state.counters["rounds"] = static_cast<double>(ratios.size());
    state.counters["one_thread_careers_per_s"] = medianOf(oneRates);
    state.counters["careers_per_s"] = medianOf(manyRates);
    state.counters["median_ratio"] = medianOf(ratios);
    state.counters["min_ratio"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["max_ratio"] = *std::max_element(ratios.begin(), ratios.end());
}

// PLOVANT_BENCH_THREADS caps the threads on a machine shared with others;
// by default every core takes part.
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
    if (!floorLeavesWhatTheCoreLeaves())
        return 1;
    if (smoke)
        g_careersPerThread = 4;
    benchmark::RegisterBenchmark("BM_SimThreadScaling", BM_SimThreadScaling)
        ->Arg(static_cast<int>(smoke ? std::min(2U, scalingThreads()) : scalingThreads()))
        ->Iterations(smoke ? 1 : 7)
        ->Repetitions(1) // its rounds are its iterations, each with its ratio
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    args.push_back(nullptr);
    return plovant::bench::runBenchmarks(static_cast<int>(args.size()) - 1, args.data(), smoke);
}
