// What the recovery journal costs a run of 「まとめて進行」: a month's run
// (30 days, each one use of the day's command, shown as it goes) of a
// year-10 career with the journal kept against the same month of the same
// career without it, in turns, in the process's CPU time. Year 10's first
// five months hold no meet, so every day is the same work on both sides.
//
// - BM_MonthRunInAStretch: months after the first, while the days are not
//   saved: each day appends one record.
// - BM_MonthRunStartingAStretch: the first month after the career was
//   opened: its first day writes the journal's snapshot too.
// - BM_MonthRunInAStretchControl: the first, with no journal on either
//   side: what the measurement itself gives to one side.

#include "career.h"
#include "career_file.h"
#include "game_start.h"
#include "headless_race.h"
#include "random_source.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr std::uint32_t kSeed = 7;
constexpr plovant::TrainingSelection kBoxes{false, true, false, false, true, true, false, false};
constexpr int kMonthsWithoutMeets = 5;

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A career at the first day of year 10, played headless.
const plovant::Career& year10Career()
{
    static const plovant::Career career = [] {
        plovant::SeededRandomSource random(kSeed);
        plovant::Career played;
        played.start(random);
        plovant::HeadlessMeetRace race(random);
        while (played.athlete().year < 10)
            played.playDay(kBoxes, race);
        return played;
    }();
    return career;
}

// One game, with or without its journal, on the year-10 career.
class Game {
public:
    explicit Game(const QString& recoveryFolder) : random_(kSeed), start_(random_, 1, recoveryFolder)
    {
        start_.mainWindow().show();
        reopen();
    }
    // As if the career's file were opened again: no journal yet.
    void reopen()
    {
        start_.session().adoptCareer(year10Career(), kBoxes, QStringLiteral("/tmp/year10.plovant"));
        QApplication::processEvents();
    }
    // A month's run to its end, in CPU seconds.
    double month()
    {
        const double before = cpuSeconds();
        start_.session().startRun(plovant::RunLength::Month);
        while (start_.session().runGoesOn())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        return cpuSeconds() - before;
    }
    const plovant::Career& career() { return start_.session().career(); }

private:
    plovant::SeededRandomSource random_;
    GameStart start_;
};

// `journal` false: both sides without it, the measurement's own bias.
void monthAgainstMonth(benchmark::State& state, bool startingAStretch, bool journal = true)
{
    QTemporaryDir dir;
    Game with(journal ? dir.filePath(QStringLiteral("recovery")) : QString());
    Game without{QString()};
    double withSeconds = 0;
    double withoutSeconds = 0;
    int month = 0;
    bool withoutFirst = false;
    for (auto _ : state) {
        if (month == kMonthsWithoutMeets || (startingAStretch && month == 1)) {
            state.PauseTiming();
            with.reopen();
            without.reopen();
            month = 0;
            state.ResumeTiming();
        }
        if (!startingAStretch && month == 0) {
            // The stretch's first month, untimed: its snapshot is the other benchmark's.
            with.month();
            without.month();
            ++month;
        }
        double mine = 0;
        if (withoutFirst) {
            withoutSeconds += without.month();
            mine = with.month();
        } else {
            mine = with.month();
            withoutSeconds += without.month();
        }
        withoutFirst = !withoutFirst;
        withSeconds += mine;
        state.SetIterationTime(mine);
        ++month;
        if (!(with.career() == without.career())) {
            state.SkipWithError("the two games played different careers");
            return;
        }
    }
    state.counters["without_ms"] = withoutSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = withSeconds / withoutSeconds;
}

void BM_MonthRunInAStretch(benchmark::State& state)
{
    monthAgainstMonth(state, false);
}
BENCHMARK(BM_MonthRunInAStretch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MonthRunStartingAStretch(benchmark::State& state)
{
    monthAgainstMonth(state, true);
}
BENCHMARK(BM_MonthRunStartingAStretch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MonthRunInAStretchControl(benchmark::State& state)
{
    monthAgainstMonth(state, false, false);
}
BENCHMARK(BM_MonthRunInAStretchControl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return plovant::bench::runWindowBenchmarks(argc, argv, false, "the journal's benchmarks");
}
