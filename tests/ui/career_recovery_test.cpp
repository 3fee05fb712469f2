// The recovery journal in the game: written by the session's days and read
// back after each, offered back by the next game with the window as it was,
// removed by every clean end, and a damaged or unwritable one costing the
// player one message and nothing else.

#include "career_file.h"
#include "checksum.h"
#include "game_start.h"
#include "journal_file.h"
#include "journal_format.h"
#include "journal_replay.h"
#include "modal_race_driver.h"
#include "random_source.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

// One game with its journal in `folder`, every dialog answered by the test.
struct Game {
    // `start` is built from `random`, so `random` is declared first, as members are made in the
    // order they are declared. The callbacks below hold `this` and read `answer` and `saveAnswer`
    // when a dialog comes up, so a test can change them after the game is made.
    explicit Game(const QString& folder, std::uint32_t seed = 5) : random(seed), start(random, 1, folder)
    {
        start.recovery()->setRestoreQuestion([this](QWidget*) {
            ++questions;
            return answer;
        });
        start.recovery()->setWarning([this](QWidget*, const QString& text, const QString&) { warnings << text; });
        start.files().setSaveQuestion([this](QWidget&, const QString&) { return saveAnswer; });
        // No test here expects a complaint. QFAIL marks the test failed but returns only from this
        // callback, so the game code that complained still runs on.
        start.files().setComplaint([](QWidget&, const QString&, const QString& text, const QString& reason) {
            QFAIL(qPrintable(text + QLatin1Char(' ') + reason));
        });
    }

    CareerSession& session() { return start.session(); }
    TForm1& form() { return start.mainWindow(); }
    void days(int count)
    {
        for (int i = 0; i < count; ++i)
            session().playDay();
    }
    // What the main window shows, title included.
    QStringList shown()
    {
        QStringList texts;
        for (QLabel* label : form().findChildren<QLabel*>())
            texts << label->objectName() + QLatin1Char('=') + label->text();
        for (QCheckBox* box : form().findChildren<QCheckBox*>())
            texts << box->objectName() + (box->isChecked() ? QStringLiteral("=on") : QStringLiteral("=off"));
        texts << form().windowFilePath() << (form().isWindowModified() ? QStringLiteral("modified") : QStringLiteral("clean"));
        return texts;
    }
    bool journalExists() { return QFileInfo::exists(start.recovery()->journalPath()); }

    plovant::SeededRandomSource random;
    GameStart start;
    ModalRaceDriver races;
    CareerRecovery::Answer answer = CareerRecovery::Answer::Restore;
    CareerFileCommands::Answer saveAnswer = CareerFileCommands::Answer::DontSave;
    int questions = 0;
    QStringList warnings;
};

// Folders and system entries are listed as well as files, so that a folder or a link under a
// journal's name counts too. An empty or missing folder gives an empty list.
QStringList journalsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
}

QStringList setAsideIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.damaged")}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
}

// Works from the file alone, through the program's own reader and replay, so the game must have
// written its bytes out already. A file that cannot be read comes back in the same shape as one
// that is refused: nothing restored, and the reason in words.
plovant::journal::RestoreResult readBack(const QString& path)
{
    std::string error;
    const std::optional<std::string> bytes = plovant::journal::readJournalFile(QFile::encodeName(path).toStdString(), error);
    if (!bytes)
        return {std::nullopt, error};
    return plovant::journal::restoreJournal(*bytes);
}

// A journal a dead game left in `folder`: made by `make` at a journal's name.
using Left = std::function<void(const QString& path)>;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A real journal of some days, as a killed game leaves it.
QByteArray realJournal(const QString& scratch, int days = 12)
{
    QByteArray bytes;
    {
        Game game(scratch);
        game.days(days);
        QFile file(game.start.recovery()->journalPath());
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    // Up to its last record, without the room its writer keeps past them.
    const plovant::journal::JournalRead read =
        plovant::journal::readJournal(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // With no readable contents the result is empty. Otherwise the cut leaves the last record
    // ending at the last byte, which lets a caller find that record by counting back from the end.
    bytes.truncate(read.contents ? static_cast<qsizetype>(read.contents->wholeBytes) : 0);
    QDir(scratch).removeRecursively();
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Left)

class CareerRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    void theJournalReadBackAfterEachDayIsTheCareer();
    void aLeftCareerComesBackAsItWasShown();
    void theAnswersToTheQuestion_data();
    void theAnswersToTheQuestion();
    void cleanEndsLeaveNoJournal_data();
    void cleanEndsLeaveNoJournal();
    void aDamagedJournalIsSetAsideWithOneMessage_data();
    void aDamagedJournalIsSetAsideWithOneMessage();
    void anUnwritableFolderCostsOneWarning();
    void theNewestOfTwoLeftCareersComesBackFirst();
    void theLogoutWithoutLeaveToAskKeepsTheJournal();
};

void CareerRecoveryTest::theJournalReadBackAfterEachDayIsTheCareer()
{
    QTemporaryDir dir;
    Game game(dir.filePath(QStringLiteral("recovery")));
    game.session().setBox(1, true);
    game.session().setBox(4, true);
    int checked = 0;
    // Connected after the journal: each day is in it when the window shows it.
    QObject::connect(&game.session(), &CareerSession::dayPlayed, &game.session(), [&] {
        // A failed QVERIFY here leaves only the lambda. `checked` is raised last, so the count of
        // 205 at the end also proves that no day skipped its check.
        const plovant::journal::RestoreResult read = readBack(game.start.recovery()->journalPath());
        QVERIFY2(read.restored.has_value(), read.refusal.c_str());
        QVERIFY(read.restored->saved.career == game.session().career());
        QVERIFY(read.restored->saved.checkBoxes == game.session().boxes());
        ++checked;
    });
    // Past the local meet of 1/7/20, raced in its window.
    for (int day = 0; day < 205; ++day) {
        // Each day sets one box in turn, off on every third day, except box 1, which is set on
        // each time. Day 12 turns box 4 off (12 % 8 = 4, 12 % 3 = 0); day 9 falls on box 1 and
        // leaves it on although 9 % 3 = 0. The change comes before the day, so that day's journal
        // must hold it.
        game.session().setBox(day % 8, day % 3 != 0 || day % 8 == 1);
        game.session().playDay();
    }
    QCOMPARE(checked, 205);
    QCOMPARE(game.races.races.size(), std::size_t{1});
}

void CareerRecoveryTest::aLeftCareerComesBackAsItWasShown()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    // The name is outside ASCII, so the path has to come through the journal whole to compare
    // equal further down.
    const QString saved = dir.filePath(QStringLiteral("選手.plovant"));
    QStringList shownBefore;
    {
        Game game(folder);
        game.days(3);
        QVERIFY(game.start.files().saveTo(saved));
        // The save has everything, so the journal of the first 3 days goes; the one left at the
        // end is made after it, with the 40 days that follow.
        QVERIFY(!game.journalExists());
        game.session().setBox(2, true);
        game.days(40);
        // No day follows this tick, so it must reach the journal by itself to come back.
        game.session().setBox(5, true);
        shownBefore = game.form().isWindowModified() ? game.shown() : QStringList();
        // The game ends here without a word, as a logout that does not wait would end it.
    }
    QVERIFY(!shownBefore.isEmpty());
    // Restore is the default answer, and the folder is the same one, which is how the new game
    // finds the left journal.
    Game next(folder);
    QVERIFY(next.start.offerLeftCareer());
    QCOMPARE(next.questions, 1);
    QCOMPARE(next.shown(), shownBefore);
    QCOMPARE(next.session().filePath(), QFileInfo(saved).absoluteFilePath());
    QVERIFY(next.session().daysUnsaved());
    // It goes on in the new game's own journal; the old one is gone.
    QCOMPARE(journalsIn(folder), QStringList{QFileInfo(next.start.recovery()->journalPath()).fileName()});
}

void CareerRecoveryTest::theAnswersToTheQuestion_data()
{
    QTest::addColumn<CareerRecovery::Answer>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("offeredAgain");
    QTest::newRow("restore") << CareerRecovery::Answer::Restore << true << false;
    QTest::newRow("discard") << CareerRecovery::Answer::Discard << false << false;
    QTest::newRow("later") << CareerRecovery::Answer::Later << false << true;
}

void CareerRecoveryTest::theAnswersToTheQuestion()
{
    QFETCH(CareerRecovery::Answer, answer);
    QFETCH(bool, restored);
    QFETCH(bool, offeredAgain);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    {
        Game game(folder);
        game.days(5);
    }
    {
        Game next(folder);
        next.answer = answer;
        QCOMPARE(next.start.offerLeftCareer(), restored);
        // A fresh career's history already holds one day, so 5 played days give 6 entries and a
        // career not restored gives 1.
        QCOMPARE(next.session().career().history().days().size(), restored ? std::size_t{6} : std::size_t{1});
        // Ends this game's own journal, if it has one, so that `third` can be asked only about the
        // one the first game left. In the "later" row that journal must outlast this call.
        next.start.recovery()->careerSafe();
    }
    Game third(folder);
    third.start.offerLeftCareer();
    QCOMPARE(third.questions, offeredAgain ? 1 : 0);
}

void CareerRecoveryTest::cleanEndsLeaveNoJournal_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("a_save") << QStringLiteral("save");
    QTest::newRow("a_new_career") << QStringLiteral("new");
    QTest::newRow("a_file_opened") << QStringLiteral("open");
    QTest::newRow("a_quit_after_the_question") << QStringLiteral("quit");
    QTest::newRow("a_logout_after_the_question") << QStringLiteral("logout");
    QTest::newRow("a_file_opened_and_not_played") << QStringLiteral("opened only");
}

void CareerRecoveryTest::cleanEndsLeaveNoJournal()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    const QString file = dir.filePath(QStringLiteral("a.plovant"));
    {
        Game game(folder);
        game.days(4);
        QVERIFY(game.start.files().saveTo(file));
        // The last row plays nothing after the save, so it opens a file over a career that has no
        // journal; the other rows must first have one to lose.
        if (end != QLatin1String("opened only")) {
            game.days(4);
            QVERIFY(game.journalExists());
        }
        if (end == QLatin1String("save"))
            QVERIFY(game.start.files().saveTo(file));
        else if (end == QLatin1String("new"))
            game.start.newCareer();
        else if (end == QLatin1String("open"))
            QVERIFY(game.start.files().mayGiveUpTheCareer() && game.start.files().openFile(file));
        else if (end == QLatin1String("quit"))
            QVERIFY(game.form().close());
        else if (end == QLatin1String("logout"))
            QVERIFY(game.start.commitData(true));
        else
            QVERIFY(game.start.files().openFile(file));
        // Checked while the game is alive: the end itself has to take the journal away, not the
        // destruction of the game.
        QVERIFY(!game.journalExists());
    }
    QCOMPARE(journalsIn(folder), QStringList());
    Game next(folder);
    QVERIFY(!next.start.offerLeftCareer());
    QCOMPARE(next.questions, 0);
}

void CareerRecoveryTest::aDamagedJournalIsSetAsideWithOneMessage_data()
{
    QTest::addColumn<Left>("make");
    // The rows only store how to make the file; it is made later, in the test's own folder.
    // `content` is captured by copy, as this function has returned by then.
    const auto bytes = [](QByteArray content) { return Left([content](const QString& path) { writeFile(path, content); }); };
    QTest::newRow("empty") << bytes(QByteArray());
    QTest::newRow("not_a_journal") << bytes(QByteArray("my career\n"));
    QTest::newRow("other_version") << Left([](const QString& path) {
        QByteArray journal = realJournal(path + QStringLiteral(".scratch"));
        journal[8] = 9;
        writeFile(path, journal);
    });
    QTest::newRow("cut_short_in_its_snapshot") << Left([](const QString& path) {
        writeFile(path, realJournal(path + QStringLiteral(".scratch")).left(600));
    });
    QTest::newRow("records_that_do_not_replay") << Left([](const QString& path) {
        const QByteArray journal = realJournal(path + QStringLiteral(".scratch"));
        // The last day (no meet: 21 bytes) with its check changed and its
        // checksum made right again: whole, but not the day played.
        const qsizetype start = journal.size() - 21;
        // A record is 4 bytes of length, 4 of checksum and then the payload, so these 21 bytes
        // hold 13 of payload, starting at `start + 8`.
        const std::string length = journal.mid(start, 4).toStdString();
        std::string payload = journal.mid(start + 8).toStdString();
        payload[8] = static_cast<char>(payload[8] ^ 1);
        // The checksum runs over the length and then the payload: the sum of the first is the
        // start value for the second.
        const std::uint32_t check = plovant::journal::crc32c(payload, plovant::journal::crc32c(length));
        std::string frame = length;
        // Lowest byte first: a check of 0x11223344 is stored as 44 33 22 11.
        for (int shift = 0; shift < 32; shift += 8)
            frame.push_back(static_cast<char>((check >> shift) & 0xffu));
        writeFile(path, journal.left(start) + QByteArray::fromStdString(frame + payload));
    });
    QTest::newRow("a_folder") << Left([](const QString& path) { QVERIFY(QDir().mkpath(path)); });
    QTest::newRow("a_link") << Left([](const QString& path) {
        // The link points to a journal that is whole, so being a link is by itself the reason to
        // refuse it. The `.real` name keeps the target out of the journal listing.
        writeFile(path + QStringLiteral(".real"), realJournal(path + QStringLiteral(".scratch")));
        QVERIFY(QFile::link(path + QStringLiteral(".real"), path));
    });
    QTest::newRow("huge") << Left([](const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(static_cast<qint64>(plovant::journal::kMaxJournalBytes) + 1));
    });
}

void CareerRecoveryTest::aDamagedJournalIsSetAsideWithOneMessage()
{
    QFETCH(Left, make);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    QVERIFY(QDir().mkpath(folder));
    make(QDir(folder).filePath(QStringLiteral("dead-game.journal")));
    Game game(folder);
    QVERIFY(!game.start.offerLeftCareer());
    QCOMPARE(game.questions, 0);
    QCOMPARE(game.warnings.size(), 1);
    QCOMPARE(journalsIn(folder), QStringList());
    // The bad file is kept under a name ending in `.damaged`, not deleted, and the next start must
    // not warn about it again.
    QCOMPARE(setAsideIn(folder).size(), 1);
    // The game starts fresh and plays on; the next start asks nothing.
    QCOMPARE(game.session().career().history().days().size(), std::size_t{1});
    game.days(2);
    game.start.recovery()->careerSafe();
    Game next(folder);
    QVERIFY(!next.start.offerLeftCareer());
    QCOMPARE(next.warnings.size(), 0);
}

void CareerRecoveryTest::theNewestOfTwoLeftCareersComesBackFirst()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    QVERIFY(QDir().mkpath(folder));
    // The newer one is named so that it would come second by name.
    const QString older = QDir(folder).filePath(QStringLiteral("a-dead-game.journal"));
    const QString newer = QDir(folder).filePath(QStringLiteral("b-dead-game.journal"));
    writeFile(older, realJournal(dir.filePath(QStringLiteral("scratch-older")), 7));
    writeFile(newer, realJournal(dir.filePath(QStringLiteral("scratch-newer")), 20));
    // Both files were written moments apart, so their times are set by hand: one minute old and
    // one hour old. ReadWrite opens them without emptying them, and QFile needs an open file to
    // set a time.
    for (const auto& [path, age] : {std::pair{newer, 60}, std::pair{older, 3600}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age), QFileDevice::FileModificationTime));
    }
    // The first start must take the 20-day career (21 entries) and leave the other for the second
    // start (8 entries). `careerSafe` ends the journal the restored career goes on in, or the
    // second start would find that one too.
    for (const int days : {20, 7}) {
        Game game(folder);
        QVERIFY(game.start.offerLeftCareer());
        QCOMPARE(game.session().career().history().days().size(), std::size_t(days + 1));
        game.start.recovery()->careerSafe();
    }
}

void CareerRecoveryTest::anUnwritableFolderCostsOneWarning()
{
    QTemporaryDir dir;
    // A file where the folder should be: it cannot be made or written in.
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    writeFile(folder, QByteArray("not a folder"));
    Game game(folder);
    QVERIFY(!game.start.offerLeftCareer());
    game.days(30);
    game.session().setBox(3, true);
    game.days(30);
    // The days after the first failure, and the box ticked between them, must not warn again. The
    // 60 days played are all in the career, 61 entries with the first.
    QCOMPARE(game.warnings.size(), 1);
    QCOMPARE(game.session().career().history().days().size(), std::size_t{61});
    QVERIFY(game.start.files().saveTo(dir.filePath(QStringLiteral("still.plovant"))));
    QCOMPARE(game.warnings.size(), 1);
}

void CareerRecoveryTest::theLogoutWithoutLeaveToAskKeepsTheJournal()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("recovery"));
    plovant::Career played;
    {
        Game game(folder);
        game.days(9);
        played = game.session().career();
        // `false` means that no dialog may be shown, so the unsaved days can only be kept by
        // leaving the journal behind.
        QVERIFY(game.start.commitData(false));
        // The window the session manager then closes asks nothing.
        game.saveAnswer = CareerFileCommands::Answer::Cancel;
        // Cancel would keep the window open and make `close` return false, so a question asked
        // here would fail this check.
        QVERIFY(game.form().close());
        QVERIFY(game.journalExists());
    }
    Game next(folder);
    QVERIFY(next.start.offerLeftCareer());
    QVERIFY(next.session().career() == played);
}

QTEST_MAIN(CareerRecoveryTest)
#include "career_recovery_test.moc"
