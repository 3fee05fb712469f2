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
// - BM_RestoreAgainstOpen: a journal left by a dead game (year 10 and a
//   month of it) read, replayed and shown, against opening the career's
//   file of the same day, in turns, in wall time.

#include "career.h"
#include "career_file.h"
#include "game_start.h"
#include "headless_race.h"
#include "journal_draws.h"
#include "journal_keeper.h"
#include "random_source.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>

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
    explicit Game(const QString& recoveryFolder)
        : random_(kSeed), start_(random_, 1, recoveryFolder),
          careerFile_(QDir(recoveryFolder).filePath(QStringLiteral("year10.plovant")))
    {
        start_.mainWindow().show();
        reopen();
    }
    // As if the career's file were opened again: no journal yet.
    void reopen()
    {
        start_.session().adoptCareer(year10Career(), kBoxes, careerFile_);
        QApplication::processEvents();
    }
    // A month's run to its end, in CPU seconds.
    double month()
    {
        // Each side's run in an active window, as a player's click leaves
        // it, not in whichever window was shown last.
        start_.mainWindow().activateWindow();
        QApplication::processEvents();
        const double before = cpuSeconds();
        start_.session().startRun(plovant::RunLength::Month);
        while (start_.session().runGoesOn())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        return cpuSeconds() - before;
    }
    const plovant::Career& career() { return start_.session().career(); }
    void open(const QString& path) { start_.files().openFile(path); }

private:
    plovant::SeededRandomSource random_;
    GameStart start_;
    QString careerFile_; // the name the career has, in the benchmark's own folder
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
BENCHMARK(BM_MonthRunInAStretch)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MonthRunStartingAStretch(benchmark::State& state)
{
    monthAgainstMonth(state, true);
}
BENCHMARK(BM_MonthRunStartingAStretch)->UseManualTime()->Unit(benchmark::kMillisecond);

// A month of year 10 played onto the year-10 career with its journal kept:
// the journal's bytes and the career file of the same day.
struct LeftMonth {
    QByteArray journal;
    QByteArray careerFile;
};

LeftMonth leftMonth(const QString& folder)
{
    const std::string path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("made.journal"))).toStdString();
    plovant::SeededRandomSource seeded(kSeed);
    plovant::journal::RecordingRandomSource draws(seeded);
    plovant::journal::JournalKeeper keeper(path, draws);
    plovant::Career career = year10Career();
    plovant::HeadlessMeetRace race(draws);
    for (int day = 0; day < 30; ++day) {
        keeper.beforeDay(career, kBoxes, QFile::encodeName(QDir(folder).filePath(QStringLiteral("year10.plovant"))).toStdString());
        const plovant::DayOutcome outcome = career.playDay(kBoxes, race);
        keeper.afterDay(career, outcome, kBoxes, kBoxes);
    }
    LeftMonth left;
    QFile file(QFile::decodeName(path.c_str()));
    if (file.open(QIODevice::ReadOnly))
        left.journal = file.readAll();
    left.careerFile = QByteArray::fromStdString(plovant::careerfile::writeCareer({career, kBoxes, std::nullopt}));
    return left;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

double wallSecondsOf(const std::function<void()>& work)
{
    const auto before = std::chrono::steady_clock::now();
    work();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
}

void BM_RestoreAgainstOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const LeftMonth left = leftMonth(dir.path());
    const QString careerFile = dir.filePath(QStringLiteral("year10.plovant"));
    writeFile(careerFile, left.careerFile);
    plovant::SeededRandomSource random(kSeed);
    GameStart restoring(random, 1, folder);
    restoring.recovery()->setRestoreQuestion([](QWidget*) { return CareerRecovery::Answer::Restore; });
    restoring.mainWindow().show();
    Game opening{QString()};
    double restoreSeconds = 0;
    double openSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restoring.recovery()->careerSafe();
        writeFile(QDir(folder).filePath(QStringLiteral("dead-game.journal")), left.journal);
        state.ResumeTiming();
        const double restore = wallSecondsOf([&] {
            if (!restoring.offerLeftCareer())
                state.SkipWithError("the journal was not restored");
        });
        openSeconds += wallSecondsOf([&] { opening.open(careerFile); });
        restoreSeconds += restore;
        state.SetIterationTime(restore);
        if (!(restoring.session().career() == opening.career())) {
            state.SkipWithError("the restored career is not the file's");
            return;
        }
    }
    state.counters["open_ms"] = openSeconds / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio"] = restoreSeconds / openSeconds;
}
BENCHMARK(BM_RestoreAgainstOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MonthRunInAStretchControl(benchmark::State& state)
{
    monthAgainstMonth(state, false, false);
}
BENCHMARK(BM_MonthRunInAStretchControl)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return plovant::bench::runWindowBenchmarks(argc, argv, false, "the journal's benchmarks");
}
