// 開く, 保存 and 名前を付けて保存: the career on screen written to a file and
// read back exactly, the title, the question before unsaved days are lost,
// and files that are refused.

#include "career_file.h"
#include "career_file_commands.h"
#include "career_file_read_ahead.h"
#include "game_start.h"
#include "headless_race.h"
#include "main_window.h"
#include "modal_race_driver.h"
#include "random_source.h"
#include "record_window.h"
#include "sim_app.h"
#include "window_meet_race.h"

#include <QAction>
#include <QTimer>
#include <QFileInfo>
#include <QFileDialog>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>

namespace {

// Everything the main window shows.
struct Shown {
    // One entry for a label or progress bar, as name=value|accessible name, so a failed comparison
    // tells which widget differs and a wrong spoken text counts as well as a wrong visible one.
    QStringList texts;
    bool menuEnabled = false;
    QList<bool> boxes;
    // The pixels of the central widget, for what the texts and boxes do not cover.
    QImage client;
};

// A run of the game whose meets are raced headless, and whose dialogs answer
// as the test says.
struct Game {
    // The hooks capture this, so a Game has to stay where it was built. They stand in for the
    // modal dialogs, which would otherwise wait for a player.
    explicit Game(std::uint32_t seed) : random(seed), start(random, 1), meetRace(random)
    {
        form().session().setMeetRace(meetRace);
        // The answer is read when the question comes, so a test can change it between two
        // commands. The names are kept in order, and their number tells how often the game asked.
        files().setSaveQuestion([this](QWidget&, const QString& name) {
            questions << name;
            return answer;
        });
        files().setFileChooser([this](QWidget&, CareerFileCommands::Dialog, const QString&) {
            ++chosen;
            return chosenFile;
        });
        // Text and reason are joined by " / " into one string, so a test can look for either part,
        // or pin the reason with endsWith.
        files().setComplaint([this](QWidget&, const QString&, const QString& text, const QString& reason) {
            complaints << text + " / " + reason;
        });
    }

    TForm1& form() { return start.mainWindow(); }
    CareerSession& session() { return start.session(); }
    CareerFileCommands& files() { return start.files(); }
    QAction* action(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name)); }

    // Only adds ticks: boxes that are already ticked stay so.
    void tick(const QList<int>& items)
    {
        for (int item : items)
            form().findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(item))->setChecked(true);
    }
    // Stops early once N1 is disabled, as it is when the career has ended, so a count larger than
    // the uses that remain does no harm.
    void uses(int count)
    {
        for (int i = 0; i < count && action("N1")->isEnabled(); ++i)
            action("N1")->trigger();
    }

    // The lists follow the order of the window's child widgets. Two windows built the same way
    // give the same order, so their lists can be compared entry by entry.
    Shown shown()
    {
        Shown s;
        for (QLabel* label : form().findChildren<QLabel*>())
            s.texts << label->objectName() + '=' + label->text() + '|' + label->accessibleName();
        for (QProgressBar* bar : form().findChildren<QProgressBar*>())
            s.texts << bar->objectName() + '=' + QString::number(bar->value()) + '|' + bar->accessibleName();
        s.menuEnabled = action("N1")->isEnabled();
        for (QCheckBox* box : form().findChildren<QCheckBox*>())
            s.boxes << box->isChecked();
        // grab() renders the widget even when its window was never shown, so the tests that
        // compare pictures need not show one.
        s.client = form().centralWidget()->grab().toImage();
        return s;
    }

    // Members are built in the order they are declared: random has to come before start and
    // meetRace, which are both constructed from it.
    plovant::SeededRandomSource random;
    GameStart start;
    plovant::HeadlessMeetRace meetRace;
    // Cancel is the default, so a command that asks unexpectedly does not go through, and the test
    // that relied on it fails.
    CareerFileCommands::Answer answer = CareerFileCommands::Answer::Cancel;
    QStringList questions;
    QString chosenFile;
    int chosen = 0;
    QStringList complaints;
};

// A file of `name` in `folder` that holds no career; empty if it could not be made.
QString notACareer(const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    // write() gives -1 on failure. The destructor of file flushes and closes it, so the caller
    // gets the path of a finished file.
    if (!file.open(QIODevice::WriteOnly) || file.write("not a career") < 0)
        return {};
    return path;
}

// A failing QCOMPARE returns from this helper, not from the test that called it: the test is
// marked as failed but runs on. The texts come first because their difference is easier to read
// than that of two images.
void compareShown(const Shown& actual, const Shown& expected)
{
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.menuEnabled, expected.menuEnabled);
    QCOMPARE(actual.boxes, expected.boxes);
    QCOMPARE(actual.client, expected.client);
}

// A file that cannot be opened gives the same empty result as an empty file, so a test that must
// tell them apart has to check for the career inside.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test of its own: it fills the table for the slot of the same name, which then runs once
// for each row.
class CareerFileTest : public QObject {
    Q_OBJECT
private slots:
    void fileCommandsSitAboveQuit_data();
    void fileCommandsSitAboveQuit();
    void openedCareerShowsAsSaved_data();
    void openedCareerShowsAsSaved();
    void opensWhatTheSimulatorSaved();
    void titleShowsTheFileAndItsUnsavedMark();
    void quittingWithUnsavedDaysAsks_data();
    void quittingWithUnsavedDaysAsks();
    void aCareerNeverSavedAsksBeforeItsDaysAreLost();
    void newCareerAsksAboutUnsavedDays();
    void refusedFileChangesNothing();
    void failedSaveSaysSoAndKeepsTheOldFile();
    void aFullDiskSaysTheDiskIsFull();
    void aNameIsShownWithItsHiddenCharactersEscaped();
    void commandsWaitWhileARaceIsOpen();
    void aNameThatIsNotUtf8IsOpenedAndSavedByItsBytes();
    void aFileRefusedAtTheStartSaysANewCareerStarts();
    void aNameWithADotGetsTheExtension_data();
    void aNameWithADotGetsTheExtension();
};

void CareerFileTest::fileCommandsSitAboveQuit_data()
{
    // The row's name is the object name of the action, which the test looks up through
    // currentDataTag(). The spoken text is the menu text without its mnemonic and its dots.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("OpenCareer") << "開く(&O)…" << QKeySequence(Qt::CTRL | Qt::Key_O) << "開く";
    QTest::newRow("SaveCareer") << "保存(&S)" << QKeySequence(Qt::CTRL | Qt::Key_S) << "保存";
    QTest::newRow("SaveCareerAs") << "名前を付けて保存(&V)…" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "名前を付けて保存";
}

void CareerFileTest::fileCommandsSitAboveQuit()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, spoken);
    Game game(1);
    QAction* command = game.action(QTest::currentDataTag());
    QVERIFY(command != nullptr);
    QCOMPARE(command->text(), text);
    QCOMPARE(command->shortcut(), keys);
    // With an application-wide shortcut the keys also work while another window of the game, such
    // as the record window, has the focus.
    QCOMPARE(command->shortcutContext(), Qt::ApplicationShortcut);
    QCOMPARE(command->toolTip(), spoken);
    const QList<QAction*> menu = game.form().findChild<QMenu*>(QStringLiteral("GameMenu"))->actions();
    // indexOf gives -1 for an action that is not in the menu, and -1 would pass the "above Quit"
    // check below, so presence is checked first.
    QVERIFY(menu.indexOf(command) >= 0);
    QVERIFY(menu.indexOf(command) < menu.indexOf(game.action("Quit")));
    QVERIFY(menu.indexOf(command) > menu.indexOf(game.action("ShowRecord")));
}

void CareerFileTest::openedCareerShowsAsSaved_data()
{
    // days counts uses of the menu. From 1/1 with months of 30 days, 198 uses lead to 7/19, the
    // day of the local meet, and the 199th races it; 210 therefore ends 11 uses after the race.
    // For the last row the count only has to be large enough, as uses() stops at the end.
    QTest::addColumn<int>("days");
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("start") << 0 << QList<int>{};
    QTest::newRow("after the local meet") << 210 << QList<int>{1, 4, 5};
    QTest::newRow("fatigue warning") << 40 << QList<int>{0, 2, 3, 7};
    QTest::newRow("the end") << 3441 << QList<int>{1, 4};
}

// The file holds everything the window shows; another run that opens it
// shows the same, and the record window follows the opened history.
void CareerFileTest::openedCareerShowsAsSaved()
{
    QFETCH(int, days);
    QFETCH(QList<int>, ticked);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("career.plovant"));

    Game saving(5);
    saving.tick(ticked);
    saving.uses(days);
    QVERIFY(saving.files().saveTo(path));
    QVERIFY(saving.complaints.isEmpty());

    // Another seed and three uses give this run a career of its own, so what matches afterwards
    // must have come from the file.
    Game opening(9);
    opening.uses(3);
    // The record window is opened before the file, so the check on its table covers a window that
    // has to follow a change of career, not one filled when it opens.
    opening.action("ShowRecord")->trigger();
    QVERIFY(opening.files().openFile(path));
    QVERIFY(opening.form().session().career() == saving.form().session().career());
    compareShown(opening.shown(), saving.shown());
    const auto* meets = opening.form().recordWindow()->findChild<QTableWidget*>(QStringLiteral("meetTable"));
    QVERIFY(meets != nullptr);
    // The table has one row for a meet, so its length must be that of the saved history.
    QCOMPARE(meets->rowCount(), static_cast<int>(saving.form().session().career().history().meets().size()));
}

void CareerFileTest::opensWhatTheSimulatorSaved()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sim.plovant"));
    std::ostringstream out;
    std::ostringstream err;
    // The simulator writes its career at 4/6/21, and the checks below find year 4 and day 21 again
    // in the game.
    QCOMPARE(plovant::sim::runSim({"--seed", "7", "--train", "2,3,6", "--save-at", "4/6/21", path.toStdString()}, out, err, false), 0);

    Game game(1);
    QVERIFY(game.files().openFile(path));
    QVERIFY(game.complaints.isEmpty());
    QCOMPARE(game.form().session().athlete().year, 4);
    QCOMPARE(game.form().session().athlete().day, 21);
    // The boxes come in the order of their numbers, 0 to 7, so the plan 2,3,6 shows as true in the
    // third, fourth and seventh place.
    QCOMPARE(game.shown().boxes, (QList<bool>{false, false, true, true, false, false, true, false}));
    // Played on in the game, and saved, it is a file like any other.
    game.uses(20);
    QVERIFY(game.files().saveTo(path));
    // Read back with the plain reader and not through the window, so the check is on what the file
    // holds.
    const plovant::careerfile::ReadResult read = plovant::careerfile::readCareer(fileBytes(path).toStdString());
    QVERIFY(read.saved.has_value());
    // The simulator part of a file is optional, and a save from the game leaves it out, even when
    // the career was opened from a file the simulator wrote.
    QVERIFY(!read.saved->simulator.has_value());
    QVERIFY(read.saved->career == game.form().session().career());
    // And the simulator goes on with the game's file to the end.
    std::ostringstream summary;
    // The seed differs from the first run's 7, since the career so far comes from the file. The
    // epilogue in the summary shows that the run got to the end.
    QCOMPARE(plovant::sim::runSim({"--seed", "3", "--json", "--from", path.toStdString()}, summary, err, false), 0);
    QVERIFY(summary.str().find("\"epilogue\"") != std::string::npos);
}

void CareerFileTest::titleShowsTheFileAndItsUnsavedMark()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("swimmer.plovant"));
    Game game(2);
    // windowHandle() gives null until the window has a native window, so the form has to be shown
    // before its title can be read.
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    QCOMPARE(game.form().windowHandle()->title(), QStringLiteral("PLOVANT"));
    game.uses(3);

    game.chosenFile = path;
    game.action("SaveCareer")->trigger(); // no file yet: asks for a name
    QCOMPARE(game.chosen, 1);
    // The save through the dialog makes the chosen path the window's file and clears its modified
    // mark; the title follows from these two.
    QCOMPARE(game.form().windowFilePath(), path);
    QVERIFY(!game.form().isWindowModified());
    // The platform adds " — PLOVANT", the application's name, as the desktop does.
    QCOMPARE(game.form().windowHandle()->title(), QStringLiteral("swimmer.plovant"));

    // One more use is enough to make the career unsaved again, which Qt shows as the star in the
    // title.
    game.uses(1);
    QVERIFY(game.form().isWindowModified());
    QCOMPARE(game.form().windowHandle()->title(), QStringLiteral("swimmer.plovant*"));
    game.action("SaveCareer")->trigger(); // to the same file, without a dialog
    QCOMPARE(game.chosen, 1);
    QVERIFY(!game.form().isWindowModified());

    // The answer is still Cancel here, so this gets through only because the save just above left
    // nothing to ask about.
    game.action("NewCareer")->trigger();
    QCOMPARE(game.form().windowHandle()->title(), QStringLiteral("PLOVANT"));
    QVERIFY(game.form().windowFilePath().isEmpty());
}

void CareerFileTest::quittingWithUnsavedDaysAsks_data()
{
    // Only Save brings the file up to date, and only Cancel keeps the window open.
    QTest::addColumn<CareerFileCommands::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("fileHasTheLastDay");
    QTest::newRow("save") << CareerFileCommands::Answer::Save << true << true;
    QTest::newRow("don't save") << CareerFileCommands::Answer::DontSave << true << false;
    QTest::newRow("cancel") << CareerFileCommands::Answer::Cancel << false << false;
}

void CareerFileTest::quittingWithUnsavedDaysAsks()
{
    QFETCH(CareerFileCommands::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, fileHasTheLastDay);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quit.plovant"));
    Game game(3);
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    // Ten uses are saved and two more are played, so the file lags behind the career on screen and
    // quitting has something to ask about.
    game.uses(10);
    QVERIFY(game.files().saveTo(path));
    const QByteArray before = fileBytes(path);
    game.uses(2);
    // A copy, taken before the question, to tell afterwards whether quitting changed the career
    // and whether the file caught up with it.
    const plovant::Career played = game.form().session().career();

    game.answer = answer;
    game.action("Quit")->trigger();
    // Comparing the whole list checks two things: the game asked exactly once, and it named the
    // file without its folder.
    QCOMPARE(game.questions, QStringList{QStringLiteral("quit.plovant")});
    QCOMPARE(!game.form().isVisible(), closed);
    QVERIFY(game.form().session().career() == played);
    const plovant::careerfile::ReadResult read = plovant::careerfile::readCareer(fileBytes(path).toStdString());
    QVERIFY(read.saved.has_value());
    QCOMPARE(read.saved->career == played, fileHasTheLastDay);
    // Without a save the file must be the same byte for byte, not merely hold an equal career.
    if (!fileHasTheLastDay)
        QCOMPARE(fileBytes(path), before);
}

void CareerFileTest::aCareerNeverSavedAsksBeforeItsDaysAreLost()
{
    Game game(4);
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    game.uses(30);
    game.answer = CareerFileCommands::Answer::Cancel;
    game.action("Quit")->trigger();
    // A career without a file has no name to show, so the question gets an empty one.
    QCOMPARE(game.questions, QStringList{QString()});
    QVERIFY(game.form().isVisible());
    // The cancelled question settled nothing: the second Quit asks again, and this time the window
    // closes.
    game.answer = CareerFileCommands::Answer::DontSave;
    game.action("Quit")->trigger();
    QCOMPARE(game.questions.size(), 2);
    QVERIFY(!game.form().isVisible());
}

void CareerFileTest::newCareerAsksAboutUnsavedDays()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("new.plovant"));
    Game game(6);
    game.uses(5);
    QVERIFY(game.files().saveTo(path));
    game.uses(1);
    game.answer = CareerFileCommands::Answer::Cancel;
    game.action("NewCareer")->trigger();
    QCOMPARE(game.questions.size(), 1);
    // The history holds the starting day and one entry for each use: 1 + 5 + 1 = 7. The cancelled
    // command has dropped none of them.
    QCOMPARE(game.form().session().career().history().days().size(), std::size_t{7});

    // Opening another file asks too, before the dialog.
    game.action("OpenCareer")->trigger();
    QCOMPARE(game.questions.size(), 2);
    // The chooser was not called: after Cancel there is no point in picking a file.
    QCOMPARE(game.chosen, 0);

    game.answer = CareerFileCommands::Answer::DontSave;
    game.action("NewCareer")->trigger();
    QCOMPARE(game.questions.size(), 3);
    // The new career has only its starting day, so the six uses are gone, as the answer said.
    QCOMPARE(game.form().session().career().history().days().size(), std::size_t{1});
}

void CareerFileTest::refusedFileChangesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.plovant"));
    Game game(8);
    game.uses(40);
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Apart from its version the file lacks all a career needs. The reason expected below is about
    // the version, so that has to be reported ahead of the missing parts.
    broken.write("{\"format\": \"plovant-career\", \"version\": 3}");
    broken.close();
    const Shown before = game.shown();
    const plovant::Career career = game.form().session().career();

    // A career under way that was never saved is not given up unasked.
    game.chosenFile = path;
    // The answer is still Cancel: the game asks, and the broken file is not complained about
    // because it is never opened.
    game.action("OpenCareer")->trigger();
    QCOMPARE(game.questions.size(), 1);
    QCOMPARE(game.complaints.size(), 0);
    game.answer = CareerFileCommands::Answer::DontSave;
    game.action("OpenCareer")->trigger();
    QCOMPARE(game.questions.size(), 2);
    QCOMPARE(game.complaints.size(), 1);
    QVERIFY2(game.complaints[0].contains(QStringLiteral("「broken.plovant」を開けませんでした")), qPrintable(game.complaints[0]));
    // The reason in the game's language, never the reader's English.
    QVERIFY2(game.complaints[0].contains(QStringLiteral("形式の版 3 は新しい PLOVANT のもの")), qPrintable(game.complaints[0]));
    // The career, the picture and the path all stay as they were. With the path still empty, a
    // later save asks for a name and does not write over the refused file.
    QVERIFY(game.form().session().career() == career);
    compareShown(game.shown(), before);
    QVERIFY(game.session().filePath().isEmpty());
}

void CareerFileTest::failedSaveSaysSoAndKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.plovant"));
    Game game(10);
    QVERIFY(game.files().saveTo(path));
    const QByteArray before = fileBytes(path);
    game.uses(4);
    // A folder that cannot be written, and one that has vanished.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Root can write despite the permissions, so a probe file tells whether they hold here. If the
    // probe can be made, the first half of the test is skipped.
    const bool writable = QFile(folder.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (!writable) {
        QVERIFY(!game.files().saveTo(path));
        QCOMPARE(game.complaints.size(), 1);
        QVERIFY(game.complaints[0].contains(QStringLiteral("「kept.plovant」に保存できませんでした")));
        QCOMPARE(fileBytes(path), before);
    }
    // Write permission comes back before the second half, so that only the missing folder can make
    // that save fail, and so that the temporary folder can be cleared away at the end.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!game.files().saveTo(folder.filePath(QStringLiteral("gone/kept.plovant"))));
    // The second failure is the only complaint if the probe could be written; otherwise it follows
    // the one from the locked folder.
    QCOMPARE(game.complaints.size(), writable ? 1 : 2);
    // A failed save under another name must not take that name over: the next save still goes to
    // the old file, and the four uses still count as unsaved.
    QCOMPARE(game.session().filePath(), path);
    QVERIFY(game.session().unsaved());
}

// /dev/full takes the file and fails its every write, as a disk that has
// filled: the reason says so, not that the save was cancelled.
void CareerFileTest::aFullDiskSaysTheDiskIsFull()
{
    Game game(10);
    game.uses(3);
    QVERIFY(!game.files().saveTo(QStringLiteral("/dev/full")));
    QCOMPARE(game.complaints.size(), 1);
    // The hook puts " / " before the reason, so this match covers the reason from its first
    // character to its last.
    QVERIFY2(game.complaints[0].endsWith(QStringLiteral(" / ディスクに空きがありません（ENOSPC）")), qPrintable(game.complaints[0]));
    // The career had no file before, and a save that failed must not give it one.
    QVERIFY(game.session().filePath().isEmpty());
}

// U+202E would turn the message around; a tab would break its line.
void CareerFileTest::aNameIsShownWithItsHiddenCharactersEscaped()
{
    QTemporaryDir folder;
    // The name holds both characters for real; the file system takes them, so it is the message
    // that has to deal with them.
    const QString path = notACareer(folder, QStringLiteral("txt.\u202Eexe\t.plovant"));
    QVERIFY(!path.isEmpty());
    Game game(10);
    QVERIFY(!game.files().openFile(path));
    QCOMPARE(game.complaints.size(), 1);
    // The escapes are those of the UTF-8 bytes: U+202E is the three bytes e2 80 ae, and the tab is
    // 09. The doubled backslashes stand for single ones in the message.
    QVERIFY2(game.complaints[0].startsWith(QStringLiteral("「txt.\\xe2\\x80\\xaeexe\\x09.plovant」を開けませんでした")),
             qPrintable(game.complaints[0]));
}

// A screen reader can trigger a menu item while the race's modal window is
// open; the commands wait for the day to finish.
void CareerFileTest::commandsWaitWhileARaceIsOpen()
{
    QTemporaryDir folder;
    plovant::SeededRandomSource random(12);
    GameStart start(random, 1);
    int chosen = 0;
    start.files().setFileChooser([&](QWidget&, CareerFileCommands::Dialog, const QString&) {
        ++chosen;
        return folder.filePath(QStringLiteral("race.plovant"));
    });
    TForm1& form = start.mainWindow();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The days before the meet are played with the headless race; the real race window is put in
    // only for the day that needs it.
    plovant::HeadlessMeetRace headless(random);
    form.session().setMeetRace(headless);
    auto* n1 = form.findChild<QAction*>(QStringLiteral("N1"));
    // 6 * 30 + 18 = 198 uses lead from 1/1 to 7/19, so the next use is the one that races the
    // local meet.
    for (int i = 0; i < 6 * 30 + 18; ++i)
        n1->trigger();
    QCOMPARE(form.session().athlete().day, 19);
    WindowMeetRace windowRace(start.race(), random, &form, 1);
    form.session().setMeetRace(windowRace);
    ModalRaceDriver driver;
    bool tried = false;
    // Triggers the three commands from inside the race, while the main window is still in the
    // middle of its day.
    driver.onOpen = [&](TForm2&) {
        for (const char* name : {"OpenCareer", "SaveCareer", "SaveCareerAs"})
            form.findChild<QAction*>(QString::fromLatin1(name))->trigger();
        tried = true;
    };
    n1->trigger(); // the local meet, raced in its modal window
    // Without this check the test would also pass if the callback had never run, since the chooser
    // would not have been called then either.
    QVERIFY(tried);
    QCOMPARE(driver.races.size(), std::size_t{1});
    QCOMPARE(chosen, 0);
    QVERIFY(start.session().filePath().isEmpty());
}

// plovant FILE hands the name's bytes as the system gave them.
void CareerFileTest::aNameThatIsNotUtf8IsOpenedAndSavedByItsBytes()
{
    QTemporaryDir folder;
    Game saving(5);
    saving.uses(20);
    const QString plain = folder.filePath(QStringLiteral("plain.plovant"));
    QVERIFY(saving.files().saveTo(plain));
    // The byte e9 followed by a dot is not valid UTF-8, so this name cannot go through a QString
    // and come back the same. It is kept as bytes all the way.
    const QByteArray native = QFile::encodeName(folder.path()) + "/caf\xe9.plovant";
    // std::rename takes the bytes as they are, where QFile::rename would want a QString. The
    // career is saved under a plain name first for that reason.
    QVERIFY(std::rename(QFile::encodeName(plain).constData(), native.constData()) == 0);

    Game game(6);
    CareerFileReadAhead given(native);
    QVERIFY(game.files().openFileAtStart(given));
    QVERIFY(game.complaints.isEmpty());
    QVERIFY(game.session().career() == saving.session().career());
    // Two more uses make the next save write something new, which the reopened game below can be
    // checked against.
    game.uses(2);
    game.action("SaveCareer")->trigger();
    QVERIFY2(game.complaints.isEmpty(), qPrintable(game.complaints.join(QLatin1Char('\n'))));
    // Saved again under the very same bytes, not a decoded stand-in.
    const auto files = std::distance(std::filesystem::directory_iterator(QFile::encodeName(folder.path()).toStdString()),
                                     std::filesystem::directory_iterator());
    // A save under a decoded name would have left a second file beside the first, so a count of
    // one shows that the old one was replaced.
    QCOMPARE(files, 1);
    Game reopened(7);
    CareerFileReadAhead givenAgain(native);
    QVERIFY(reopened.files().openFileAtStart(givenAgain));
    QVERIFY(reopened.session().career() == game.session().career());
}

void CareerFileTest::aFileRefusedAtTheStartSaysANewCareerStarts()
{
    QTemporaryDir folder;
    const QString path = notACareer(folder, QStringLiteral("refused.plovant"));
    QVERIFY(!path.isEmpty());
    Game game(8);
    // A copy of the career the game started with, to show that the refused file has not touched
    // it.
    const plovant::Career fresh = game.session().career();
    CareerFileReadAhead given(QFile::encodeName(path));
    QVERIFY(!game.files().openFileAtStart(given));
    QCOMPARE(game.complaints.size(), 1);
    // At the start there is no career on screen to go back to, so the complaint also tells the
    // player what happens instead.
    QVERIFY2(game.complaints[0].contains(QStringLiteral("新しいキャリアで始めます")), qPrintable(game.complaints[0]));
    QVERIFY(game.session().career() == fresh);
}

void CareerFileTest::aNameWithADotGetsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // "dotted.name.v2" has a suffix, but not the game's, so the extension is still added.
    // "LOUD.PLOVANT" already has it, since case does not matter, and is kept as typed.
    QTest::newRow("no dot") << "career" << "career.plovant";
    QTest::newRow("dots of its own") << "dotted.name.v2" << "dotted.name.v2.plovant";
    QTest::newRow("the extension already") << "kept.plovant" << "kept.plovant";
    QTest::newRow("the extension in capitals") << "LOUD.PLOVANT" << "LOUD.PLOVANT";
}

// Through the real save dialog, as a player types the name.
void CareerFileTest::aNameWithADotGetsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir folder;
    QWidget parent;
    // chooseCareerFile blocks until its dialog closes, so the typing has to be queued beforehand;
    // the timer then fires in the event loop of the dialog.
    QTimer::singleShot(0, &parent, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        dialog->setDirectory(folder.path());
        dialog->selectFile(typed);
        // accept() is protected in QFileDialog, but it is a slot and can be called by its name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // If the dialog is still open after five seconds it is closed, so the test fails at the
    // comparison and does not hang. With parent as the context, the timer dies with the test if it
    // ends sooner.
    QTimer::singleShot(5000, &parent, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    const QString chosen = chooseCareerFile(parent, CareerFileCommands::Dialog::Save, QString());
    QCOMPARE(QFileInfo(chosen).fileName(), saved);
    // The path is compared as well, since a name with the right ending could still have gone to
    // another folder.
    QCOMPARE(QFileInfo(chosen).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
}

// Makes the QApplication that the widgets need before it runs the tests. The moc file is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(CareerFileTest)
#include "career_file_test.moc"
