// The race window's tick as the timer runs it: the pool copied to the back
// buffer, the sprites masked onto it, the place and stamina shown and the
// back buffer copied to the front image. Its floor is the two whole-surface
// copies alone, measured in the same run.

#include "athlete.h"
#include "lane_table.h"
#include "meets.h"
#include "olympic_final.h"
#include "pixel_image.h"
#include "race_window.h"
#include "race_tick.h"
#include "random_source.h"
#include "shared_race.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace plovant;
using plovant::bench::enterOlympicFinal;
using Clock = std::chrono::steady_clock;

// The window's surfaces: 601 × 401 pixels of 4 bytes.
constexpr std::size_t kSurfaceBytes = std::size_t{601} * 401 * 4;

// The timer must never fire on its own: the benchmark calls the tick.
constexpr int kTimerOutOfTheWay = 1000 * 60 * 60;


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
        window_ = std::make_unique<TForm2>(race_, athlete_, random_, nullptr, kTimerOutOfTheWay);
        window_->show();
        QApplication::processEvents();
        if (auto* bar = window_->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")))
            bar->installEventFilter(&staminaBarPaints_);
    }

    // Paints of the stamina bar after each window's first, which is on showing.
    std::int64_t staminaBarPaints() const { return staminaBarPaints_.paints; }

    TForm2& window() { return *window_; }
    const RaceState& race() const { return race_.state(); }

private:
    PaintCounter staminaBarPaints_; // outlives every window it watches
    SeededRandomSource random_;
    Athlete athlete_;
    SharedRace race_;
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

// The same tick with the repaint it asks for: the front image onto the
// window's backing store (the offscreen platform's, so no display's cost).
void BM_DrawnTickRepainted(benchmark::State& state)
{
    RaceWindows windows;
    for (auto _ : state) {
        windows.window().Timer1Timer();
        QApplication::processEvents();
        if (windows.race().finished) {
            state.PauseTiming();
            windows.next();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DrawnTickRepainted)->Unit(benchmark::kMicrosecond);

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
    // Measured headless, the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
