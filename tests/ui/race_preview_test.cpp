// plovant-race-preview as a process: a bad command line is refused with one
// line and exit code 2, a good one saves a picture of the race window, and a
// picture that cannot be saved is one line and a non-zero exit code with every
// earlier file left as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <iterator>
#include <memory>

// The screenshot's faults are made with Linux's own calls (a FIFO, a small
// mounted file system, names as bytes).
#ifdef Q_OS_LINUX
#include "../tools/small_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Runs the preview program as a child process and judges it from outside, by its exit code, its
// standard error and the files it leaves. runPreview() starts it, waits for it and returns the
// first two as a Run, while snapshot() turns a folder into a map so that its state before and
// after a run can be compared. One temporary folder is shared by the tests as the child's runtime
// folder and also holds several of their pictures, under a different name in each test. Tests
// built on Linux calls or paths skip themselves elsewhere.
struct Run {
    // Stays -1 if the program could not start, crashed or ran out of time, so such a run matches
    // none of the codes 0, 1 and 2 that the tests expect.
    int exitCode = -1;
    QByteArray standardError;
};

// `program` is the preview itself unless a shell is to give it arguments
// that are not UTF-8, which a QStringList cannot carry.
Run runPreview(const QStringList& arguments, const QTemporaryDir& runtimeDir, const QString& standardOutput = {},
               const QString& program = QStringLiteral(PLOVANT_RACE_PREVIEW))
{
    QProcess process;
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform draws into memory, so the child needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Without one Qt warns on stderr, which would hide whether ours is one line.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // This is also false when the program never started. Either way the caller gets a default Run,
    // with -1 and an empty standard error.
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed child to end, so that QProcess is not destroyed while its process
        // still runs.
        process.waitForFinished();
        return {};
    }
    // exitCode() means something only after a normal exit, so a crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

// Every entry of the folder, hidden ones too, with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    const QDir dir(folder);
    // QDir::System is needed for the pipe to be listed, as Qt counts FIFOs among system files. The
    // listing does not go into subfolders.
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        // Only a regular file is opened: opening the pipe would wait for a writer.
        if (!QFileInfo(file).isFile() || QFileInfo(file).isSymLink())
            entries[name] = "not a regular file";
        else
            entries[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("not a readable file");
    }
    return entries;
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
    void aScreenshotThatCannotBeSavedLeavesTheEarlierOne_data();
    void aScreenshotThatCannotBeSavedLeavesTheEarlierOne();
    void aScreenshotReplacesTheEarlierOneWholeUnderTheNameGiven();
    void theLineThatTellsOfTheScreenshotIsCheckedToo();
    void aReaderThatHasGoneIsAFailedWrite();
    void standardOutputIsRefusedAsTheScreenshot_data();
    void standardOutputIsRefusedAsTheScreenshot();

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
    QTest::newRow("screenshot without a name") << QStringList{"--screenshot="} << QByteArray("--screenshot needs a file name");
    // The newline must come out as the four characters \x0a. Printed raw, it would split the
    // complaint in two and break the count of one line.
    QTest::newRow("value with a newline") << QStringList{"--meet", "x\ny"} << QByteArray("unknown meet 'x\\x0ay'");
}

void RacePreviewTest::aBadCommandLineIsOneLineAndExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, complaint);
    const Run run = runPreview(arguments, runtimeDir_);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.standardError.startsWith("plovant-race-preview: "), run.standardError.constData());
    // Together with the prefix check, one newline shows that the complaint is the only line, with
    // no Qt warning beside it.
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
    // A file that is missing or cannot be decoded gives a null image of size 0 x 0, so this check
    // covers loading as well.
    QCOMPARE(shot.size(), QSize(620, 418));
}

void RacePreviewTest::toTheFinishShowsTheFinishAtOnce()
{
    // The world championships of year 6 take this fresh athlete over two
    // thousand ticks, more than three minutes and a half at x1.
    const QString file = runtimeDir_.filePath(QStringLiteral("finish.png"));
    // The 300 ms wait is far short of the 210 seconds and more that the race lasts at x1, so only
    // the finish pace can bring the end into the picture.
    const Run run = runPreview({"--meet", "world", "--year", "6", "--seed", "3", "--pace", "finish", "--screenshot",
                                file, "--after-ms", "300"},
                               runtimeDir_);
    QCOMPARE(run.exitCode, 0);
    const QImage shot(file);
    QCOMPARE(shot.size(), QSize(620, 418));
    // The pool has vanished: the middle of the window is its face, not water.
    QVERIFY(shot.pixelColor(310, 200) != QColor(31, 143, 255));
}

// Code 1 goes with the rows where space runs out during the write, code 2 with targets that cannot
// be opened for writing at all.
void RacePreviewTest::aScreenshotThatCannotBeSavedLeavesTheEarlierOne_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("complaint");
    QTest::newRow("dev full") << "dev full" << 1 << QByteArray("the screenshot to /dev/full: No space left on device");
    QTest::newRow("full disk") << "full disk" << 1 << QByteArray("No space left on device");
    QTest::newRow("missing folder") << "missing folder" << 2 << QByteArray("cannot write the file: No such file or directory");
    // The complaint stops before the system's reason, which depends on how the folder was made
    // unwritable: a read-only mount or missing permissions.
    QTest::newRow("unwritable folder") << "unwritable folder" << 2 << QByteArray("cannot write the file");
    QTest::newRow("a folder") << "a folder" << 2 << QByteArray("cannot write the file: it is a folder");
    QTest::newRow("a pipe nobody reads") << "a pipe nobody reads" << 2 << QByteArray("no program reads the pipe");
}

void RacePreviewTest::aScreenshotThatCannotBeSavedLeavesTheEarlierOne()
{
#ifndef Q_OS_LINUX
    QSKIP("made with Linux's own calls");
#else
    QFETCH(QString, fault);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, complaint);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString small = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(small));
    const auto writeEarlier = [](const QString& path) {
        QFile earlier(path);
        return earlier.open(QIODevice::WriteOnly) && earlier.write("an earlier picture\n") > 0;
    };
    QVERIFY(writeEarlier(dir.filePath(QStringLiteral("shot.png"))));
    // Declared after dir and so destroyed before it, while the folder it was given still exists.
    std::unique_ptr<plovant::test::SmallFileSystem> mounted;
    QString target;
    if (fault == "dev full") {
        target = QStringLiteral("/dev/full");
    } else if (fault == "full disk" || fault == "unwritable folder") {
        target = small + QStringLiteral("/shot.png");
        mounted = std::make_unique<plovant::test::SmallFileSystem>(small.toStdString(), "256k");
        if (mounted->mounted()) {
            // The earlier picture has to go in after the mount, which would otherwise hide it, and
            // before the disk is filled or made read-only.
            QVERIFY(writeEarlier(target));
            if (fault == "full disk")
                QVERIFY(plovant::test::fillUp(small.toStdString()));
            else
                QVERIFY(plovant::test::remountReadOnly(small.toStdString()));
        } else if (fault == "unwritable folder" && ::geteuid() != 0) {
            // Without a mount, permission bits can do the same job, but not for root, who is not
            // held back by them.
            QVERIFY(writeEarlier(target));
            // Read and execute stay on so that snapshot() can still list the folder and read the
            // picture in it.
            QVERIFY(QFile::setPermissions(small, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // A full disk has no substitute for the mount, so the row is skipped with the reason
            // given.
            QSKIP(mounted->why().c_str());
        }
    } else if (fault == "missing folder") {
        target = dir.filePath(QStringLiteral("no/such/shot.png"));
    } else if (fault == "a folder") {
        target = small;
    } else if (fault == "a pipe nobody reads") {
        target = dir.filePath(QStringLiteral("pipe"));
        // A plain blocking open of a pipe for writing waits until a reader comes. A preview that
        // did so would be killed after 20 seconds and show up as exit code -1.
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    }
    const auto before = snapshot(dir.path());
    // The outer snapshot records this folder only as "not a regular file", so its contents need a
    // snapshot of their own.
    const auto smallBefore = snapshot(small);

    const Run run = runPreview({"--screenshot", target, "--after-ms", "100"}, runtimeDir_);
    const auto after = snapshot(dir.path());
    const auto smallAfter = snapshot(small);
    // Comes before the checks because a failed one returns at once, and QTemporaryDir could not
    // then empty a folder without write permission. The snapshots are already taken.
    QFile::setPermissions(small, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.standardError.startsWith("plovant-race-preview: "), run.standardError.constData());
    QCOMPARE(run.standardError.count('\n'), 1);
    QVERIFY2(run.standardError.contains(complaint), run.standardError.constData());
    // Comparing whole folders also catches a partly written or temporary file left behind.
    QCOMPARE(after, before);
    QCOMPARE(smallAfter, smallBefore);
#endif
}

void RacePreviewTest::aScreenshotReplacesTheEarlierOneWholeUnderTheNameGiven()
{
#ifndef Q_OS_LINUX
    QSKIP("made with Linux's own calls");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A shell gives the name as bytes: "shot", the byte FF, ".png".
    const QByteArray name = QFile::encodeName(dir.path()) + "/shot\xff.png";
    {
        // This is the name that would result if the byte FF were dropped on the way. The picture
        // would then land here and the open() below would find nothing.
        QFile earlier(dir.filePath(QStringLiteral("shot.png")));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("an earlier picture\n") > 0);
    }
    // After -c and the script, the next word becomes $0, the preview, and the one after it $1, the
    // path up to "shot". Octal 377 is 255, the byte FF. With exec the preview takes the shell's
    // place, so the exit code is its own.
    const Run run = runPreview({"-c", "exec \"$0\" --screenshot \"$1$(printf '\\377').png\" --after-ms 100",
                                QStringLiteral(PLOVANT_RACE_PREVIEW), dir.filePath(QStringLiteral("shot"))},
                               runtimeDir_, {}, QStringLiteral("/bin/sh"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.standardError, QByteArray());
    // Opened with the system call because a QString cannot carry the lone byte FF.
    const int fd = ::open(name.constData(), O_RDONLY);
    QVERIFY2(fd >= 0, "the picture is under the very bytes given");
    char signature[8] = {};
    QCOMPARE(::read(fd, signature, sizeof signature), ssize_t{8});
    ::close(fd);
    // The eight bytes that begin a PNG file. The length is given so that exactly these are
    // compared.
    QCOMPARE(QByteArray(signature, 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // Nothing else was made: the earlier picture and the new one. (QDir
    // decodes names, so it would not see the new one.)
    const auto entries = std::distance(std::filesystem::directory_iterator(name.left(name.lastIndexOf('/')).toStdString()),
                                       std::filesystem::directory_iterator());
    ::unlink(name.constData()); // beyond QTemporaryDir, for the same reason
    // Compared only after the unlink, so a wrong count does not leave the oddly named file behind.
    // The count itself was taken earlier and includes both pictures.
    QCOMPARE(entries, std::ptrdiff_t{2});
#endif
}

void RacePreviewTest::theLineThatTellsOfTheScreenshotIsCheckedToo()
{
#ifndef Q_OS_LINUX
    QSKIP("made with Linux's own calls");
#else
    const QString file = runtimeDir_.filePath(QStringLiteral("told.png"));
    // Here /dev/full is the child's standard output, not its target: the picture can be saved, and
    // only the line that reports it fails.
    const Run run = runPreview({"--screenshot", file, "--after-ms", "100"}, runtimeDir_, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, QByteArray("plovant-race-preview: cannot write to standard output: No space left on device\n"));
    QCOMPARE(QImage(file).size(), QSize(620, 418)); // the picture itself was saved
#endif
}

void RacePreviewTest::aReaderThatHasGoneIsAFailedWrite()
{
    // The reader, true, has gone long before the preview tells of its picture.
    const QString file = runtimeDir_.filePath(QStringLiteral("unread.png"));
    // Bash is named because PIPESTATUS is not in a plain sh. Without it the script would end with
    // the status of true, which is 0, and hide the preview's own.
    const Run run = runPreview({"-c", "\"$0\" --screenshot \"$1\" --after-ms 300 | true; exit ${PIPESTATUS[0]}",
                                QStringLiteral(PLOVANT_RACE_PREVIEW), file},
                               runtimeDir_, {}, QStringLiteral("/bin/bash"));
    // A preview ended by the SIGPIPE signal would give 128 + 13 = 141 here, so 1 shows that it
    // lived to report the failed write.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardError, QByteArray("plovant-race-preview: cannot write to standard output: Broken pipe\n"));
}

void RacePreviewTest::standardOutputIsRefusedAsTheScreenshot_data()
{
    QTest::addColumn<QString>("screenshot"); // "@OUT": the file standard output goes to, by its own name
    QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout");
    QTest::newRow("/proc/self/fd/1") << QStringLiteral("/proc/self/fd/1");
    // The first two rows name the open descriptor, while this one is an ordinary path, so the
    // target cannot be recognised by its spelling alone.
    QTest::newRow("its own name") << QStringLiteral("@OUT");
}

void RacePreviewTest::standardOutputIsRefusedAsTheScreenshot()
{
#ifndef Q_OS_LINUX
    QSKIP("made with Linux's own names");
#else
    QFETCH(QString, screenshot);
    const QString out = runtimeDir_.filePath(QStringLiteral("told.txt"));
    // The path is known only at run time, so the table holds a marker and the real name goes in
    // here.
    if (screenshot == QLatin1String("@OUT"))
        screenshot = out;
    const Run run = runPreview({"--screenshot", screenshot, "--after-ms", "100"}, runtimeDir_, out);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.standardError.count('\n'), 1);
    QVERIFY2(run.standardError.contains("is standard output"), run.standardError.constData());
    QFile told(out);
    QVERIFY(told.open(QIODevice::ReadOnly));
    // QProcess empties the file when it starts the child, so text from an earlier row cannot be
    // left over.
    QCOMPARE(told.readAll(), QByteArray()); // refused before anything was printed
#endif
}

// Only the child opens a window. This process needs no more than QCoreApplication, since QImage
// works without a GUI application.
QTEST_GUILESS_MAIN(RacePreviewTest)
#include "race_preview_test.moc"
