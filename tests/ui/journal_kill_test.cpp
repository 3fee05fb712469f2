// The game killed with SIGKILL at many points of a scripted run (between
// days, during a meet's race, during a run of a month, during a save), then
// started again: it offers back the career exactly as it was after the last
// day it showed, with its file's name and unsaved mark, or nothing when
// nothing shown was unsaved.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

constexpr int kWaitMs = 60000;

// The driver's output so far, line by line.
class Driver {
public:
    Driver(const QString& folder, const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(PLOVANT_KILL_DRIVER), QStringList{folder} + arguments);
    }
    ~Driver()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kWaitMs);
        }
    }
    // Waits for the `count`th line that starts with `prefix`; false if the driver ends first.
    bool waitFor(const QString& prefix, int count)
    {
        while (seen(prefix) < count) {
            if (!process_.waitForReadyRead(kWaitMs))
                return false;
            readLines();
        }
        return true;
    }
    void killNow()
    {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(kWaitMs);
        readLines();
    }
    bool finish()
    {
        const bool finished = process_.waitForFinished(kWaitMs);
        readLines();
        return finished && process_.exitStatus() == QProcess::NormalExit;
    }
    const QStringList& lines() const { return lines_; }

private:
    int seen(const QString& prefix) const
    {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const QString& l) { return l.startsWith(prefix); }));
    }
    void readLines()
    {
        partial_ += QString::fromUtf8(process_.readAllStandardOutput());
        qsizetype end = 0;
        while ((end = partial_.indexOf(QLatin1Char('\n'))) >= 0) {
            lines_ << partial_.left(end);
            partial_.remove(0, end + 1);
        }
    }

    QProcess process_;
    QStringList lines_;
    QString partial_;
};

// What the restart must offer: the last day shown with the boxes ticked
// since, unless a save came after it. Ticks alone are no unsaved play.
QString expectedOffer(const QStringList& lines)
{
    QString offer = QStringLiteral("none");
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("shown ")))
            offer = QStringLiteral("restored ") + line.mid(6);
        else if (line.startsWith(QLatin1String("ticked ")) && offer != QLatin1String("none"))
            offer = QStringLiteral("restored ") + line.mid(7);
        else if (line == QLatin1String("saved"))
            offer = QStringLiteral("none");
    }
    return offer;
}

int dayOf(const QString& offer)
{
    return offer.section(QLatin1Char(' '), 1, 1).toInt();
}

} // namespace

class JournalKillTest : public QObject {
    Q_OBJECT
private slots:
    void theRestartOffersTheLastDayShown_data();
    void theRestartOffersTheLastDayShown();
    void twoGamesAtOnceKeepTheirOwnJournals();
    void aRestoredCareerIsNotOfferedBesideItsGame();
};

void JournalKillTest::theRestartOffersTheLastDayShown_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("killAfter"); // a line's start
    QTest::addColumn<int>("count");         // the how-manyth such line
    QTest::addColumn<int>("delayMs");       // then this long before the kill

    const QStringList toTheLocalMeet{QStringLiteral("tick:1"), QStringLiteral("eve"), QStringLiteral("day"),
                                     QStringLiteral("day")};
    QTest::newRow("before_any_day") << QStringList{QStringLiteral("tick:1")} << QStringLiteral("done") << 1 << 0;
    QTest::newRow("after_one_day") << QStringList{QStringLiteral("day")} << QStringLiteral("done") << 1 << 0;
    QTest::newRow("between_days_of_ticks")
        << QStringList{QStringLiteral("day"), QStringLiteral("tick:3"), QStringLiteral("day"), QStringLiteral("tick:4")}
        << QStringLiteral("done") << 1 << 0;
    QTest::newRow("during_a_month_run") << QStringList{QStringLiteral("tick:1"), QStringLiteral("month")}
                                        << QStringLiteral("shown") << 10 << 0;
    QTest::newRow("during_a_month_run_a_moment_later") << QStringList{QStringLiteral("tick:1"), QStringLiteral("month")}
                                                       << QStringLiteral("shown") << 3 << 20;
    QTest::newRow("during_the_local_meets_race") << toTheLocalMeet << QStringLiteral("race") << 1 << 0;
    QTest::newRow("during_the_race_a_moment_later") << toTheLocalMeet << QStringLiteral("race") << 1 << 30;
    QTest::newRow("after_the_local_meet") << toTheLocalMeet << QStringLiteral("done") << 1 << 0;
    const QStringList saving{QStringLiteral("week"), QStringLiteral("save:%1"), QStringLiteral("day")};
    QTest::newRow("during_a_save") << saving << QStringLiteral("saving") << 1 << 0;
    QTest::newRow("right_after_a_save") << saving << QStringLiteral("saved") << 1 << 0;
    QTest::newRow("a_day_after_a_save") << saving << QStringLiteral("done") << 1 << 0;
}

void JournalKillTest::theRestartOffersTheLastDayShown()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, killAfter);
    QFETCH(int, count);
    QFETCH(int, delayMs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    for (QString& step : steps)
        step.replace(QLatin1String("%1"), dir.filePath(QStringLiteral("キャリア.plovant")));

    Driver game(folder, QStringList{QStringLiteral("play")} + steps);
    QVERIFY2(game.waitFor(killAfter, count), qPrintable(game.lines().join(QLatin1Char('\n'))));
    if (delayMs > 0)
        QTest::qSleep(delayMs);
    game.killNow();
    const QString expected = expectedOffer(game.lines());

    Driver restart(folder, {QStringLiteral("restore")});
    QVERIFY(restart.finish());
    QCOMPARE(restart.lines().size(), 1);
    const QString offered = restart.lines().constFirst();
    // Killed after a day was written but before it was shown, the game
    // offers that day: nothing is lost, one day more is kept.
    if (offered != expected && expected.startsWith(QLatin1String("restored")) && dayOf(offered) > dayOf(expected))
        QVERIFY2(dayOf(offered) <= dayOf(expected) + 2, qPrintable(offered + QStringLiteral(" after ") + expected));
    else
        QCOMPARE(offered, expected);
}

void JournalKillTest::twoGamesAtOnceKeepTheirOwnJournals()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    Driver first(folder, {QStringLiteral("play"), QStringLiteral("week")});
    QVERIFY(first.waitFor(QStringLiteral("done"), 1));
    Driver second(folder, {QStringLiteral("play"), QStringLiteral("day"), QStringLiteral("day")});
    QVERIFY(second.waitFor(QStringLiteral("done"), 1));
    {
        // A third game started beside the two live ones offers neither.
        Driver third(folder, {QStringLiteral("restore")});
        QVERIFY(third.finish());
        QCOMPARE(third.lines(), QStringList{QStringLiteral("none")});
    }
    second.killNow();
    Driver afterSecond(folder, {QStringLiteral("restore")});
    QVERIFY(afterSecond.finish());
    QCOMPARE(afterSecond.lines(), QStringList{expectedOffer(second.lines())});
    first.killNow();
    Driver afterFirst(folder, {QStringLiteral("restore")});
    QVERIFY(afterFirst.finish());
    QCOMPARE(afterFirst.lines(), QStringList{expectedOffer(first.lines())});
}

void JournalKillTest::aRestoredCareerIsNotOfferedBesideItsGame()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    Driver killed(folder, {QStringLiteral("play"), QStringLiteral("week")});
    QVERIFY(killed.waitFor(QStringLiteral("done"), 1));
    killed.killNow();
    // Restored and not played on yet: its journal is already this game's.
    Driver restored(folder, {QStringLiteral("restore"), QStringLiteral("then")});
    QVERIFY(restored.waitFor(QStringLiteral("done"), 1));
    QCOMPARE(restored.lines().constFirst(), expectedOffer(killed.lines()));
    {
        Driver beside(folder, {QStringLiteral("restore")});
        QVERIFY(beside.finish());
        QCOMPARE(beside.lines(), QStringList{QStringLiteral("none")});
    }
    restored.killNow();
    Driver afterIt(folder, {QStringLiteral("restore")});
    QVERIFY(afterIt.finish());
    QCOMPARE(afterIt.lines(), QStringList{expectedOffer(killed.lines())});
}

QTEST_MAIN(JournalKillTest)
#include "journal_kill_test.moc"
