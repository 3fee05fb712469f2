// The race window's tick as the timer runs it, alone and with the repaint it
// causes, against a peer: the smallest window we would write for the same
// picture (bench/peer_race_window), driven by the same races. The parts of
// a tick and the two whole-surface copies it once made are timed too.
//
// plovant-bench-race-window measures on the offscreen platform, the same on
// every machine; plovant-bench-race-window-xcb measures the same on the X
// display in DISPLAY, where the repaint also waits for the X server, and
// says so and skips (exit 77) when there is none.

#include "athlete.h"
#include "lane_table.h"
#include "meets.h"
#include "olympic_final.h"
#include "peer_race_window.h"
#include "pixel_image.h"
#include "race_setup.h"
#include "race_tick.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"
#include "window_bench_main.h"
#include "x_server.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace plovant;
using plovant::bench::enterOlympicFinal;
using Clock = std::chrono::steady_clock;

// The window's surfaces: 601 × 401 pixels of 4 bytes.
constexpr std::size_t kSurfaceBytes = std::size_t{601} * 401 * 4;

// The timer must never fire on its own: the benchmark calls the tick.
constexpr int kTimerOutOfTheWay = 1000 * 60 * 60;

#ifdef PLOVANT_BENCH_ON_DISPLAY
constexpr bool kOnDisplay = true;
#else
constexpr bool kOnDisplay = false;
#endif

// What a tick asks for reaches the screen: the paint and the backing
// store's flush run in the event loop; on a display the round trip to the X
// server then waits until the server has taken all of it.
void repaint()
{
    QApplication::processEvents();
    if (kOnDisplay)
        QGuiApplication::sync();
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The CPU time so far of the X server of DISPLAY, or a negative number when
// it cannot be read.
class XServerCpu {
public:
    XServerCpu()
    {
        if (kOnDisplay)
            pid_ = plovant::bench::xServerPid(qEnvironmentVariable("DISPLAY").toStdString());
    }

    bool found() const { return seconds() >= 0; }
    double seconds() const { return plovant::bench::processCpuSecondsOf(pid_); }

private:
    pid_t pid_ = -1;
};


// Counts the paints of one widget, to tell how often a tick repaints it.
class PaintCounter final : public QObject {
public:
    std::int64_t paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One race window after another on the shared lane table, each shown and
// painted once before its first tick is timed.
class RaceWindows {
public:
    RaceWindows() : random_(1)
    {
        createAthlete(athlete_, random_);
        enterOlympicFinal(athlete_);
        next();
    }

    void next()
    {
        window_.reset();
        window_ = std::make_unique<TForm2>(shared_, race_, athlete_, random_, nullptr, kTimerOutOfTheWay);
        window_->show();
        repaint();
        if (auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")))
            bar->installEventFilter(&staminaBarPaints_);
    }

    // Paints of the stamina bar after each window's first, which is on showing.
    std::int64_t staminaBarPaints() const { return staminaBarPaints_.paints; }

    TForm2& window() { return *window_; }
    const RaceState& race() const { return race_; }
    // One race tick, as the window's timer gives it.
    void tick() { window_->Timer1Timer(); }

private:
    PaintCounter staminaBarPaints_; // outlives every window it watches
    SeededRandomSource random_;
    Athlete athlete_;
    SharedRace shared_;
    RaceState race_;
    std::unique_ptr<TForm2> window_;
};

// The floor, on the window's own surfaces: the background onto the back
// buffer and the back buffer onto the front image, as two plain memcpys.
class SurfaceCopies {
public:
    explicit SurfaceCopies(TForm2& window)
        : bg_(surfaceOf(window, "bg")), ura_(surfaceOf(window, "ura")), omote_(surfaceOf(window, "omote"))
    {
    }

    void run()
    {
        std::memcpy(ura_.bits(), bg_.constBits(), kSurfaceBytes);
        benchmark::ClobberMemory();
        std::memcpy(omote_.bits(), ura_.constBits(), kSurfaceBytes);
        benchmark::ClobberMemory();
    }

private:
    static QImage& surfaceOf(TForm2& window, const char* name)
    {
        auto* image = window.findChild<PixelImage*>(QLatin1String(name));
        if (image == nullptr || static_cast<std::size_t>(image->surface().sizeInBytes()) != kSurfaceBytes)
            qFatal("the race window has no %s surface of 601 x 401 x 4 bytes", name);
        return image->surface();
    }

    QImage& bg_;
    QImage& ura_;
    QImage& omote_;
};

// The lanes whose sprite the next tick draws: those short of the finish.
int lanesInThePool(const RaceState& race)
{
    int lanes = 0;
    for (int lane = 0; lane <= race.lastLane; ++lane) {
        if (race.lanes.laneProgress[lane] < kFinish)
            ++lanes;
    }
    return lanes;
}

double secondsSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Each iteration times one tick and then the two copies of its floor, so
// that both see the same moment of a shared machine; the benchmark's time is
// the tick's, the floor and the ratio are counters.
void BM_DrawnTick(benchmark::State& state)
{
    RaceWindows windows;
    auto floor = std::make_unique<SurfaceCopies>(windows.window());
    double tickSeconds = 0;
    double floorSeconds = 0;
    std::int64_t races = 0;
    std::int64_t spritesDrawn = 0;
    for (auto _ : state) {
        spritesDrawn += lanesInThePool(windows.race());
        const Clock::time_point before = Clock::now();
        windows.window().Timer1Timer();
        const Clock::time_point ticked = Clock::now();
        floor->run();
        const Clock::time_point copied = Clock::now();
        tickSeconds += secondsSince(before, ticked);
        floorSeconds += secondsSince(ticked, copied);
        state.SetIterationTime(secondsSince(before, ticked));
        if (windows.race().finished) {
            // A finished window ticks no more; the next race is set up untimed.
            windows.next();
            floor = std::make_unique<SurfaceCopies>(windows.window());
            ++races;
        }
    }
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floorSeconds / ticks * 1e6;
    state.counters["ratio"] = tickSeconds / floorSeconds;
    state.counters["races"] = static_cast<double>(races);
    state.counters["sprites_per_tick"] = static_cast<double>(spritesDrawn) / ticks;
    state.counters["stamina_bar_paints_per_tick"] = static_cast<double>(windows.staminaBarPaints()) / ticks;
}
BENCHMARK(BM_DrawnTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same tick with the repaint it asks for: the changed cells of the front
// image onto the window's backing store, and on a display to the X server.
void BM_DrawnTickRepainted(benchmark::State& state)
{
    RaceWindows windows;
    const std::int64_t paintsBefore = windows.staminaBarPaints();
    for (auto _ : state) {
        windows.tick();
        repaint();
        if (windows.race().finished) {
            state.PauseTiming();
            windows.next();
            state.ResumeTiming();
        }
    }
    // Each new window's first paint of the bar is counted too, once a race.
    state.counters["stamina_bar_paints_per_tick"] =
        static_cast<double>(windows.staminaBarPaints() - paintsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawnTickRepainted)->Unit(benchmark::kMicrosecond);

// The peer window on races of its own, drawn from the same seed, athlete and
// set-ups as RaceWindows', so that both show the same sprites tick by tick.
class PeerRaces {
public:
    PeerRaces() : random_(1)
    {
        createAthlete(athlete_, random_);
        enterOlympicFinal(athlete_);
        // Beside the race window on a display, not over it.
        window_.move(202, 540);
        window_.show();
        repaint();
        if (auto* bar = window_.findChild<QProgressBar*>(QStringLiteral("ProgressBar1")))
            bar->installEventFilter(&staminaBarPaints_);
        next();
    }

    std::int64_t staminaBarPaints() const { return staminaBarPaints_.paints; }

    void next() { raceSetup(race_, athlete_, random_); }
    void tick() { raceTick(race_, athlete_, window_); }
    const RaceState& race() const { return race_; }

private:
    PaintCounter staminaBarPaints_; // outlives the window it watches
    SeededRandomSource random_;
    Athlete athlete_;
    RaceState race_;
    bench::PeerRaceWindow window_;
};

// The peer's tick with the repaint it asks for.
void BM_PeerTickRepainted(benchmark::State& state)
{
    PeerRaces peer;
    const std::int64_t paintsBefore = peer.staminaBarPaints();
    for (auto _ : state) {
        peer.tick();
        repaint();
        if (peer.race().finished)
            peer.next();
    }
    state.counters["stamina_bar_paints_per_tick"] =
        static_cast<double>(peer.staminaBarPaints() - paintsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PeerTickRepainted)->Unit(benchmark::kMicrosecond);

// The race window's repainted tick and the peer's in turns, the order
// swapped every tick, so both see the same moments of a shared machine. The
// time is the race window's; the peer's, the ratio and the CPU times (the
// process's, and the X server's on a display) are counters.
void BM_RepaintedTickAgainstPeer(benchmark::State& state)
{
    RaceWindows windows;
    PeerRaces peer;
    const XServerCpu server;
    struct Side {
        double wall = 0;
        double cpu = 0;
        double serverCpu = 0;
    };
    Side game;
    Side peerSide;
    const auto timed = [&server](Side& side, auto&& tick) {
        const double serverBefore = server.seconds();
        const double cpuBefore = processCpuSeconds();
        const Clock::time_point before = Clock::now();
        tick();
        repaint();
        const double wall = secondsSince(before, Clock::now());
        side.wall += wall;
        side.cpu += processCpuSeconds() - cpuBefore;
        side.serverCpu += server.seconds() - serverBefore;
        return wall;
    };
    bool peerFirst = false;
    for (auto _ : state) {
        double wall = 0;
        if (peerFirst) {
            timed(peerSide, [&] { peer.tick(); });
            wall = timed(game, [&] { windows.tick(); });
        } else {
            wall = timed(game, [&] { windows.tick(); });
            timed(peerSide, [&] { peer.tick(); });
        }
        peerFirst = !peerFirst;
        state.SetIterationTime(wall);
        if (windows.race().finished != peer.race().finished) {
            state.SkipWithError("the race window and the peer ran different races");
            return;
        }
        if (windows.race().finished) {
            windows.next();
            peer.next();
            repaint();
        }
    }
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["peer_us"] = peerSide.wall / ticks * 1e6;
    state.counters["ratio"] = game.wall / peerSide.wall;
    state.counters["cpu_us"] = game.cpu / ticks * 1e6;
    state.counters["peer_cpu_us"] = peerSide.cpu / ticks * 1e6;
    state.counters["cpu_ratio"] = game.cpu / peerSide.cpu;
    if (server.found()) {
        state.counters["server_cpu_us"] = game.serverCpu / ticks * 1e6;
        state.counters["peer_server_cpu_us"] = peerSide.serverCpu / ticks * 1e6;
    }
}
BENCHMARK(BM_RepaintedTickAgainstPeer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Where a tick's time goes beyond its floor, by the window's own drawing
// operations. The pool with all eight sprites on it, frames and places as a
// race has them early on:
void BM_TickPoolAndSprites(benchmark::State& state)
{
    RaceWindows windows;
    TForm2& window = windows.window();
    std::int32_t step = 0;
    for (auto _ : state) {
        window.copyBackground();
        for (int lane = 0; lane < kLaneCount; ++lane)
            window.drawSprite((step + lane) % 5, kSpriteStartX + 10 * ((step + 3 * lane) % 50), kSpriteTopY + lane * kLanePitch);
        window.copyToFront();
        ++step;
    }
}
BENCHMARK(BM_TickPoolAndSprites)->Unit(benchmark::kMicrosecond);

// The stamina bar moving by a few percent, as it does every few ticks of a
// race: QProgressBar repaints itself at once, inside the tick, whenever its
// chunk has moved far enough to show.
void BM_TickStaminaBar(benchmark::State& state)
{
    RaceWindows windows;
    TForm2& window = windows.window();
    std::int32_t percent = 60;
    for (auto _ : state) {
        percent = percent == 60 ? 40 : 60;
        window.showStamina(percent);
    }
}
BENCHMARK(BM_TickStaminaBar)->Unit(benchmark::kMicrosecond);

// The live place changing, as it does whenever a rival is passed.
void BM_TickPlaceLabel(benchmark::State& state)
{
    RaceWindows windows;
    TForm2& window = windows.window();
    std::int32_t place = 3;
    for (auto _ : state) {
        place = place == 3 ? 4 : 3;
        window.showPlace(place);
    }
}
BENCHMARK(BM_TickPlaceLabel)->Unit(benchmark::kMicrosecond);

// The same two copies between buffers of the benchmark's own, on their own.
void BM_TwoSurfaceCopies(benchmark::State& state)
{
    std::vector<unsigned char> background(kSurfaceBytes, 0x40);
    std::vector<unsigned char> back(kSurfaceBytes, 0);
    std::vector<unsigned char> front(kSurfaceBytes, 0);
    for (auto _ : state) {
        std::memcpy(back.data(), background.data(), kSurfaceBytes);
        benchmark::ClobberMemory();
        std::memcpy(front.data(), back.data(), kSurfaceBytes);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(front.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * static_cast<std::int64_t>(kSurfaceBytes));
}
BENCHMARK(BM_TwoSurfaceCopies)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return plovant::bench::runWindowBenchmarks(argc, argv, kOnDisplay, "the race window's benchmarks");
}
