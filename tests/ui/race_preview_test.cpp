// plovant-race-preview as a process: a bad command line is refused with one
// line and exit code 2, a good one saves a picture of the race window.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray standardError;
};

Run runPreview(const QStringList& arguments, const QTemporaryDir& runtimeDir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Without one Qt warns on stderr, which would hide whether ours is one line.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PLOVANT_RACE_PREVIEW), arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

} // namespace

class RacePreviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(runtimeDir_.isValid()); }
    void aBadCommandLineIsOneLineAndExitTwo_data();
    void aBadCommandLineIsOneLineAndExitTwo();
    void aScreenshotShowsTheWholeWindow();
    void toTheFinishShowsTheFinishAtOnce();

private:
    QTemporaryDir runtimeDir_;
};

void RacePreviewTest::aBadCommandLineIsOneLineAndExitTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("complaint");
    QTest::newRow("unknown meet") << QStringList{"--meet", "harbour"} << QByteArray("harbour");
    QTest::newRow("year not held") << QStringList{"--meet", "local", "--year", "5"} << QByteArray("years 1 2");
    QTest::newRow("year not a number") << QStringList{"--year", "four"} << QByteArray("--year");
    QTest::newRow("seed not a number") << QStringList{"--seed", "-1"} << QByteArray("--seed");
    QTest::newRow("unknown pace") << QStringList{"--pace", "2"} << QByteArray("--pace");
    QTest::newRow("negative wait") << QStringList{"--after-ms", "-5"} << QByteArray("--after-ms");
    QTest::newRow("unknown option") << QStringList{"--lanes", "8"} << QByteArray("lanes");
    QTest::newRow("missing value") << QStringList{"--seed"} << QByteArray("--seed");
    QTest::newRow("stray argument") << QStringList{"national"} << QByteArray("national");
}

void RacePreviewTest::aBadCommandLineIsOneLineAndExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, complaint);
    const Run run = runPreview(arguments, runtimeDir_);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.startsWith("plovant-race-preview: "), run.standardError.constData());
    QCOMPARE(run.standardError.count('\n'), 1);
    QVERIFY2(run.standardError.contains(complaint), run.standardError.constData());
}

void RacePreviewTest::aScreenshotShowsTheWholeWindow()
{
    const QString file = runtimeDir_.filePath(QStringLiteral("race.png"));
    const Run run = runPreview({"--meet", "world", "--year", "6", "--seed", "3", "--screenshot", file, "--after-ms", "300"},
                               runtimeDir_);
    QCOMPARE(run.exitCode, 0);
    const QImage shot(file);
    QCOMPARE(shot.size(), QSize(620, 418));
}

void RacePreviewTest::toTheFinishShowsTheFinishAtOnce()
{
    // The world championships of year 6 take this fresh athlete over two
    // thousand ticks, more than three minutes and a half at x1.
    const QString file = runtimeDir_.filePath(QStringLiteral("finish.png"));
    const Run run = runPreview({"--meet", "world", "--year", "6", "--seed", "3", "--pace", "finish", "--screenshot",
                                file, "--after-ms", "300"},
                               runtimeDir_);
    QCOMPARE(run.exitCode, 0);
    const QImage shot(file);
    QCOMPARE(shot.size(), QSize(620, 418));
    // The pool has vanished: the middle of the window is its face, not water.
    QVERIFY(shot.pixelColor(310, 200) != QColor(31, 143, 255));
}

QTEST_GUILESS_MAIN(RacePreviewTest)
#include "race_preview_test.moc"
