// The race window's paces on the longest race found: plovant-sim --train 1,5
// (rest and underwater practice, nothing that builds speed or stamina) over
// careers 1 to 4000 gives one of 14650 ticks, seed 3116's Pan-Pacific
// championships of year 9. Its career is played headless up to that race,
// which is then run in the window:
// - "to the finish" on it, from the first tick to the finish presented and
//   painted; the goal is under 50 ms, which no window that drew the sprites
//   of every tick on the screen could reach;
// - ×16 on it for a few seconds of the real timer; the goal is 160 ticks a
//   second within 2 %.

#include "bench_main.h"

#include "athlete.h"
#include "career_runner.h"
#include "lane_table.h"
#include "random_source.h"
#include "race_window.h"
#include "shared_race.h"
#include "training_plan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace plovant;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kLongestRaceSeed = 3116;
constexpr int kRestItem = 1;
constexpr int kUnderwaterItem = 5;
// The timer must never fire on its own while "to the finish" is timed.
constexpr int kTimerOutOfTheWay = 1000 * 60 * 60;

// A race of a career as the window needs it: the lane table before its
// set-up, the record it is set up from and the draws the set-up takes.
struct FoundRace {
    RaceState before;
    Athlete athlete;
    std::vector<std::int32_t> setUpDraws;
    RaceState afterSetUp;
    RaceState finished;
};

// Watches a career for its longest race.
class LongestRace final : public plovant::CareerObserver {
public:
    FoundRace longest;

    void drawn(std::int32_t, std::int32_t value) override { draws_.push_back(value); }
    void raceSetUp(const RaceState& race, const Athlete& athlete) override
    {
        // Seven draws a lane, the set-up's last.
        const auto count = static_cast<std::size_t>(7 * (race.lastLane + 1));
        current_.before = lastTicked_;
        current_.athlete = athlete;
        current_.setUpDraws.assign(draws_.end() - static_cast<std::ptrdiff_t>(count), draws_.end());
        current_.afterSetUp = race;
    }
    void raceTicked(const RaceState& race) override { lastTicked_ = race; }
    void meetRaced(const RaceState& race) override
    {
        if (race.ticks <= longest.finished.ticks)
            return;
        longest = current_;
        longest.finished = race;
    }

private:
    std::vector<std::int32_t> draws_;
    RaceState lastTicked_;
    FoundRace current_;
};

FoundRace findLongestRace()
{
    TrainingSelection boxes{};
    boxes[kRestItem] = true;
    boxes[kUnderwaterItem] = true;
    sim::FixedPlan plan(boxes);
    LongestRace watcher;
    sim::playCareer(kLongestRaceSeed, plan, &watcher);
    return watcher.longest;
}

const FoundRace& theLongestRace()
{
    static const FoundRace race = findLongestRace();
    return race;
}

// Gives the set-up the draws it took in the career, in order.
class ReplayedDraws final : public RandomSource {
public:
    explicit ReplayedDraws(const std::vector<std::int32_t>& draws) : draws_(draws) {}
    std::int32_t R(std::int32_t n) override
    {
        if (next_ == draws_.size() || draws_[next_] >= n)
            qFatal("the race's set-up asked for a draw the career did not make");
        return draws_[next_++];
    }
    void seedFromClock() override {}

private:
    const std::vector<std::int32_t>& draws_;
    std::size_t next_ = 0;
};

bool sameLanes(const RaceState& a, const RaceState& b)
{
    const LaneTable& x = a.lanes;
    const LaneTable& y = b.lanes;
    return x.laneDrawX == y.laneDrawX && x.laneTurnX == y.laneTurnX && x.laneFrame == y.laneFrame
        && x.laneProgress == y.laneProgress && x.laneDistance == y.laneDistance && x.laneSpeed == y.laneSpeed
        && x.laneKick == y.laneKick && x.laneStroke == y.laneStroke && x.laneStamina == y.laneStamina
        && x.laneDive == y.laneDive && x.laneTurn == y.laneTurn && x.laneForm == y.laneForm;
}

// The longest race set up in a shown window, before its first tick.
class LongRaceWindow {
public:
    explicit LongRaceWindow(int tickMs) : race_(theLongestRace()), draws_(race_.setUpDraws)
    {
        lanes_ = race_.before;
        window_ = std::make_unique<TForm2>(shared_, lanes_, race_.athlete, draws_, nullptr, tickMs);
        if (!sameLanes(lanes_, race_.afterSetUp))
            qFatal("the window set the race up otherwise than the career did");
        window_->show();
        QApplication::processEvents();
    }

    TForm2& window() { return *window_; }
    const RaceState& race() const { return lanes_; }
    const FoundRace& found() const { return race_; }

private:
    const FoundRace& race_;
    ReplayedDraws draws_;
    SharedRace shared_;
    RaceState lanes_;
    std::unique_ptr<TForm2> window_;
};

double secondsSince(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// From the first tick to the finish on screen: every tick of the race, the
// last picture, the pool vanishing and End, painted.
void BM_LongestRaceToTheFinish(benchmark::State& state)
{
    std::int64_t ticks = 0;
    for (auto _ : state) {
        LongRaceWindow race(kTimerOutOfTheWay);
        const Clock::time_point start = Clock::now();
        race.window().setPace(RacePace::ToTheFinish);
        QApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
        if (!race.window().finishShown() || !sameLanes(race.race(), race.found().finished)
            || race.race().ticks != race.found().finished.ticks) {
            state.SkipWithError("the race did not end as it does headless");
            return;
        }
        ticks = race.race().ticks;
    }
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_LongestRaceToTheFinish)->UseManualTime()->Unit(benchmark::kMillisecond);

bool g_smoke = false;

// ×16 on the real timer: ticks a second over a stretch of the same race,
// from the first timer event to the last, each seen right after its ticks.
void BM_Times16Cadence(benchmark::State& state)
{
    const int watchMs = g_smoke ? 250 : 5000;
    double ticksPerSecond = 0;
    for (auto _ : state) {
        LongRaceWindow race(TForm2::kTickMs);
        QElapsedTimer clock;
        qint64 firstNs = -1;
        qint64 lastNs = -1;
        std::int32_t firstTicks = 0;
        std::int32_t lastTicks = 0;
        auto* timer = race.window().findChild<QTimer*>(QStringLiteral("Timer1"));
        if (timer == nullptr) {
            state.SkipWithError("the race window has no Timer1");
            return;
        }
        // Connected after the window's own slot, so called after its ticks.
        QObject::connect(timer, &QTimer::timeout, &race.window(), [&] {
            lastNs = clock.nsecsElapsed();
            lastTicks = race.race().ticks;
            if (firstNs < 0) {
                firstNs = lastNs;
                firstTicks = lastTicks;
            }
        });
        clock.start();
        race.window().setPace(RacePace::Times16);
        QEventLoop loop;
        QTimer::singleShot(watchMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        if (race.window().finishShown() || lastNs <= firstNs) {
            state.SkipWithError("the stretch was not watched to its end");
            return;
        }
        const double seconds = static_cast<double>(lastNs - firstNs) / 1e9;
        state.SetIterationTime(seconds);
        ticksPerSecond = (lastTicks - firstTicks) / seconds;
    }
    state.counters["ticks_per_second"] = ticksPerSecond;
    state.counters["off_goal_percent"] = (ticksPerSecond / 160.0 - 1.0) * 100.0;
}
BENCHMARK(BM_Times16Cadence)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Measured headless, the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_smoke = plovant::bench::takeSmokeFlag(argc, argv);
    QApplication app(argc, argv);
    return plovant::bench::runBenchmarks(argc, argv, g_smoke);
}
