// まとめて進行: runs of days on the main window, each day the very use of
// the menu command, and the commands held while a race is modal.

#include "career_run.h"
#include "game_start.h"
#include "headless_race.h"
#include "main_window.h"
#include "modal_race_driver.h"
#include "record_window.h"
#include "scripted_random_source.h"
#include "window_meet_race.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCheckBox>
#include <QEventLoop>
#include <QDialog>
#include <QPushButton>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Draws of a known athlete: speed 4300, stamina 5300, technique 3000; a
// fixed seed after them, so that two games of the same script play alike.
const std::vector<std::int32_t> kKnownAthlete{100, 200, 300, 400, 500, 600};

// Gives out the known draws first and then those of a fixed seed. Two games built on it go the
// same way as long as they ask for the same draws in the same order, which is what lets a run be
// compared with single uses.
class ScriptedRandom final : public plovant::test::ScriptedRandomSource {
public:
    ScriptedRandom()
    {
        for (std::int32_t value : kKnownAthlete)
            queue(value);
        thenSeeded(20240611);
    }
};

// A run of the game as main() starts it, its meets raced headless unless a
// test asks for the race window.
struct Game {
    // random comes first because the others are constructed from it, and windowRace also needs
    // start's race and main window. The member order below has to keep to this.
    Game() : start(random, 1), headless(random), windowRace(start.race(), random, &start.mainWindow(), 1)
    {
        form().session().setMeetRace(headless);
        // Counts the questions and notes whether a run was still going on at that moment. The
        // lambda holds `this`, so a Game has to stay where it was built.
        start.files().setSaveQuestion([this](QWidget&, const QString&) {
            ++questions;
            runDuringTheQuestion = form().session().runGoesOn();
            return CareerFileCommands::Answer::DontSave;
        });
    }

    TForm1& form() { return start.mainWindow(); }
    QAction* action(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name)); }
    QCheckBox* box(int item) { return form().findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(item)); }
    // The first day is in the history from the start, so a new career has 1 and n uses of the
    // day's command make it 1 + n. A meet is one use and one entry too, though it moves the date
    // by two days.
    std::size_t days() { return form().session().career().history().days().size(); }
    plovant::CalendarDay date() { return plovant::dateOf(form().session().athlete()); }
    // Read off the labels rather than the session, without leading zeros, as in 1/7/21.
    QString shownDate()
    {
        const auto text = [this](const char* name) { return form().findChild<QLabel*>(QString::fromLatin1(name))->text(); };
        return text("Labelyear") + '/' + text("Labelmonth") + '/' + text("Labelday");
    }
    // Sets the whole selection: a box that is not listed is cleared.
    void tick(const std::vector<int>& boxes)
    {
        for (int item = 0; item < plovant::kTrainingItemCount; ++item)
            box(item)->setChecked(std::find(boxes.begin(), boxes.end(), item) != boxes.end());
    }
    // Single uses of the day's command until the date has reached `from`.
    void playTo(plovant::CalendarDay from)
    {
        // Compares with < because a meet takes the date two days on, from 1/7/19 to 1/7/21, and
        // could jump over `from`. At the career's end the command is disabled, which keeps the
        // loop from going on for good.
        while (date() < from && action("N1")->isEnabled())
            action("N1")->trigger();
    }
    // Called after playTo(), so that the days leading up to the test's own race stay headless.
    void raceInTheWindow() { form().session().setMeetRace(windowRace); }
    // Runs the event loop as the game does until no run goes on (QTRY's
    // waits sleep between their looks, which would slow every day down).
    bool waitForTheRunsEnd(int timeoutMs = 30000)
    {
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (!form().session().runGoesOn())
                loop.quit();
        });
        // With an interval of 0 the look comes round whenever the loop has dealt with its waiting
        // events, so the end of a run is noticed at once.
        look.start(0);
        // The way out if the run does not end. The loop is the receiver, so a timeout still
        // pending when the loop is destroyed is dropped.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        // Asked again, since the loop may have been left by the timeout.
        return !form().session().runGoesOn();
    }
    // Starts a run and waits for its end; false if it did not start or end.
    bool run(const char* command)
    {
        action(command)->trigger();
        // A run has to be going on as soon as the trigger returns; its days are then played from
        // the event loop. A command that started nothing gives false without waiting.
        return form().session().runGoesOn() && waitForTheRunsEnd();
    }
    // The text of each label under its object name, then the eight or however many boxes as 0 or
    // 1, so two games can be compared in one go and a difference names its label.
    QStringList shown()
    {
        QStringList texts;
        for (QLabel* label : form().findChildren<QLabel*>())
            texts << label->objectName() + '=' + label->text();
        for (int item = 0; item < plovant::kTrainingItemCount; ++item)
            texts << QString::number(box(item)->isChecked());
        return texts;
    }

    ScriptedRandom random;
    GameStart start;
    plovant::HeadlessMeetRace headless;
    WindowMeetRace windowRace;
    int questions = 0;
    bool runDuringTheQuestion = false;
};

// Calls `then` once, after the run's `day`th day is in the history.
void afterDay(Game& game, int day, std::function<void()> then)
{
    // Shared, because the lambda keeps copies of both pointers and uses them after this function
    // has returned.
    auto count = std::make_shared<int>(0);
    // Filled in once connect() returns; the lambda reads it later to disconnect itself.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&game.start.session(), &CareerSession::dayPlayed, &game.form(), [=] {
        // Counts the signals since the connection was made, not the days of the career, so days
        // played earlier by playTo() do not count if the call comes after it. The callback runs
        // inside the signal, before the run goes on to another day.
        if (++*count == day) {
            QObject::disconnect(*connection);
            then();
        }
    });
}

// Looks an item up by its accessible name, as a screen reader would say it: the text 1週間(&W) is
// found as 1週間(W). Null if no child has that name.
QAccessibleActionInterface* pressable(QAccessibleInterface* menu, const QString& name)
{
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->text(QAccessible::Name) == name)
            return item->actionInterface();
    }
    return nullptr;
}

} // namespace

// Lets a CalendarDay travel through QVariant, as a column of test data and back out with QFETCH.
Q_DECLARE_METATYPE(plovant::CalendarDay)

class DayRunTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the application is set up before a Game is
    // built.
    void initTestCase() { setUpApplication(); }
    void runMenuSitsBetweenTheDaysCommandAndTheGameMenu_data();
    void runMenuSitsBetweenTheDaysCommandAndTheGameMenu();
    void aRunIsTheSameDaysAsSingleUses_data();
    void aRunIsTheSameDaysAsSingleUses();
    void escStopsTheRunAfterTheDayThatIsRunning();
    void commandsAreOffDuringARunAndAfterTheEnd();
    void manyPressesStartOneRun();
    void closingTheWindowOrANewCareerStopsTheRun_data();
    void closingTheWindowOrANewCareerStopsTheRun();
    void theDaysCommandAndTheRunsWorkFromTheRecordWindow();
    void aModalRaceHoldsEveryCommandAgainstAScreenReader();
    void onAMeetsEveTheRunSaysWhyItPlaysNothing();
    void aModalRaceHoldsTheBoxesAndTheRecordWindow();
    void aRunStopsBehindAnApplicationModalWindow();
};

// Each row is named after the object name of its action, and the test finds the command by that
// tag.
void DayRunTest::runMenuSitsBetweenTheDaysCommandAndTheGameMenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("RunWeek") << "1週間(&W)" << QKeySequence(Qt::Key_F7) << "1週間(W)";
    QTest::newRow("RunMonth") << "1か月(&M)" << QKeySequence(Qt::Key_F8) << "1か月(M)";
    QTest::newRow("RunToMeetsEve") << "次の大会の前日まで(&T)" << QKeySequence(Qt::Key_F9) << "次の大会の前日まで(T)";
    QTest::newRow("RunStop") << "停止(&S)" << QKeySequence(Qt::Key_Escape) << "停止(S)";
}

void DayRunTest::runMenuSitsBetweenTheDaysCommandAndTheGameMenu()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, spoken);

    Game game;
    auto* bar = game.form().findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    auto* menu = game.form().findChild<QMenu*>(QStringLiteral("RunMenu"));
    // The order of the bar is checked by position: the day's command, the runs, then the game
    // menu.
    const QList<QAction*> inTheBar = bar->actions();
    QCOMPARE(inTheBar.size(), 3);
    QCOMPARE(inTheBar[0], game.action("N1"));
    QCOMPARE(inTheBar[1]->menu(), menu);
    QCOMPARE(inTheBar[1]->text(), QStringLiteral("まとめて進行(&M)"));
    QCOMPARE(inTheBar[2]->text(), QStringLiteral("ゲーム(&G)"));
    QCOMPARE(menu->accessibleName(), QStringLiteral("まとめて進行"));

    QAction* command = game.action(QTest::currentDataTag());
    QVERIFY(menu->actions().contains(command));
    QCOMPARE(command->text(), text);
    QCOMPARE(command->shortcut(), keys);
    QCOMPARE(command->shortcutContext(), Qt::ApplicationShortcut);
    // Only 停止 waits for a run.
    QCOMPARE(command->isEnabled(), keys != QKeySequence(Qt::Key_Escape));
    QVERIFY2(pressable(QAccessible::queryAccessibleInterface(menu), spoken) != nullptr, qPrintable(spoken));

    // The day's command answers Alt+A from every window of the game.
    QCOMPARE(game.action("N1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
    QCOMPARE(game.action("N1")->shortcutContext(), Qt::ApplicationShortcut);
}

void DayRunTest::aRunIsTheSameDaysAsSingleUses_data()
{
    QTest::addColumn<plovant::CalendarDay>("from"); // single uses up to this date first
    QTest::addColumn<std::vector<int>>("boxes");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("raceWindow");  // the meets in the race window rather than headless
    QTest::addColumn<int>("tickDuringRun"); // weight training ticked after this day of the run
    QTest::addColumn<QString>("end");

    using Day = plovant::CalendarDay;
    // Seven days from 1/1/1 end on 1/1/8. Months have 30 days, so the month in the next row ends
    // on 1/2/1.
    QTest::newRow("a week") << Day{1, 1, 1} << std::vector<int>{3} << "RunWeek" << false << 0 << "1/1/8";
    // A box ticked during the run counts from the next day.
    QTest::newRow("a month, a box ticked on its way") << Day{1, 1, 1} << std::vector<int>{0, 1} << "RunMonth" << false
                                                      << 3 << "1/2/1";
    // The championship is on 4/6/20; the run has to stop the day before, with the meet still to
    // come.
    QTest::newRow("to the eve of the national championship")
        << Day{4, 1, 1} << std::vector<int>{1, 4} << "RunToMeetsEve" << false << 0 << "4/6/19";
    // Weight training from 7360: 7680, 8000, then 8320 shows the warning.
    QTest::newRow("the fatigue warning on the third day") << Day{1, 1, 24} << std::vector<int>{7} << "RunMonth" << false
                                                          << 0 << "1/1/27";
    // The 18th, the 19th, then the local meet of the 20th in its window.
    QTest::newRow("a week crosses a meet") << Day{1, 7, 17} << std::vector<int>{} << "RunWeek" << true << 0 << "1/7/21";
    // Nine days lead from 10/7/22 to 10/8/1, where the career ends, so the run stops well short of
    // a month.
    QTest::newRow("a month reaches the season end") << Day{10, 7, 22} << std::vector<int>{1, 4} << "RunMonth" << false
                                                    << 0 << "10/8/1";
}

// Plays the run in one game, counts its days, and plays as many single uses in a second game from
// the same script. The whole careers and what the two windows show must then be equal.
void DayRunTest::aRunIsTheSameDaysAsSingleUses()
{
    QFETCH(plovant::CalendarDay, from);
    QFETCH(std::vector<int>, boxes);
    QFETCH(QString, command);
    QFETCH(bool, raceWindow);
    QFETCH(int, tickDuringRun);
    QFETCH(QString, end);

    Game run;
    // Ticked before playTo(), so both games also train alike on the days before the run.
    run.tick(boxes);
    run.playTo(from);
    if (raceWindow)
        run.raceInTheWindow();
    // Connected after playTo(), so the count starts with the run's own first day.
    if (tickDuringRun > 0)
        afterDay(run, tickDuringRun, [&run] { run.box(7)->setChecked(true); });
    const std::size_t before = run.days();
    // One driver serves both games: it has seen one race after the run and two after the single
    // uses.
    ModalRaceDriver driver;
    QVERIFY(run.run(command.toLatin1().constData()));
    QCOMPARE(driver.forcedEnds, 0);
    QCOMPARE(driver.races.size(), std::size_t{raceWindow ? 1u : 0u});
    QCOMPARE(run.shownDate(), end);
    // Counted in uses, not in dates. In the row with the meet the date goes from 1/7/17 to 1/7/21
    // but this is 3: the 18th, the 19th and the meet.
    const int played = static_cast<int>(run.days() - before);
    // Nothing more follows.
    QTest::qWait(20);
    QCOMPARE(run.days(), before + played);

    Game single;
    single.tick(boxes);
    single.playTo(from);
    if (raceWindow)
        single.raceInTheWindow();
    // Starts at 1, so a tickDuringRun of 0 matches no use. The box is ticked after that day is
    // played, the same point at which the run's callback ticks it.
    for (int use = 1; use <= played; ++use) {
        single.action("N1")->trigger();
        if (use == tickDuringRun)
            single.box(7)->setChecked(true);
    }
    QVERIFY(run.form().session().career() == single.form().session().career());
    QCOMPARE(run.shown(), single.shown());
    QCOMPARE(driver.races.size(), std::size_t{raceWindow ? 2u : 0u});
    // The row that reaches the season end leaves the command disabled; after the others it has to
    // be back.
    QCOMPARE(run.action("N1")->isEnabled(), !run.form().session().career().over());
}

void DayRunTest::escStopsTheRunAfterTheDayThatIsRunning()
{
    Game game;
    game.form().show();
    game.form().activateWindow();
    // Key presses reach a shortcut through the active window, so the test waits until the form is.
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    afterDay(game, 5, [&game] {
        // Inside the fifth day: it is played to its end, and no other.
        QVERIFY(game.action("RunStop")->isEnabled());
        QTest::keyClick(&game.form(), Qt::Key_Escape);
    });
    game.action("RunMonth")->trigger();
    QVERIFY(game.waitForTheRunsEnd());
    // Time for one more day to show up, should the run have left something waiting in the event
    // loop.
    QTest::qWait(20);
    // Five days from 1/1/1, and in the history those five after the first entry.
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/6"));
    QCOMPARE(game.days(), std::size_t{6});
    QVERIFY(!game.action("RunStop")->isEnabled());
    QVERIFY(game.action("N1")->isEnabled());
    QVERIFY(game.action("RunMonth")->isEnabled());
}

void DayRunTest::commandsAreOffDuringARunAndAfterTheEnd()
{
    Game game;
    game.form().show();
    game.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(game.form().findChild<QMenu*>("RunMenu"));
    // Gathered here and compared after the run, because a failing check inside the lambda would
    // leave the lambda and not the test.
    QStringList enabledDuringTheRun;
    afterDay(game, 2, [&] {
        for (const char* name : {"N1", "RunWeek", "RunMonth", "RunToMeetsEve", "RunStop"}) {
            if (game.action(name)->isEnabled())
                enabledDuringTheRun << QString::fromLatin1(name);
        }
        // Every way of asking for another day or run: none plays one.
        for (const char* name : {"N1", "RunWeek", "RunMonth", "RunToMeetsEve"})
            game.action(name)->trigger();
        for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
            QTest::keyClick(&game.form(), key);
        // Alt+A is the shortcut of the day's command, which is disabled during a run just like the
        // menu items.
        QTest::keyClick(&game.form(), Qt::Key_A, Qt::AltModifier);
        for (const char* spoken : {"1週間(W)", "1か月(M)"})
            pressable(menu, QString::fromUtf8(spoken))->doAction(QAccessibleActionInterface::pressAction());
        // Calls the slot itself, past the disabled action, so the form too has to refuse a day
        // while a run goes on.
        QMetaObject::invokeMethod(&game.form(), &TForm1::N1Click);
    });
    game.action("RunWeek")->trigger();
    QVERIFY(game.waitForTheRunsEnd());
    QTest::qWait(20);
    QCOMPARE(enabledDuringTheRun, QStringList{"RunStop"});
    // The first entry and the week's seven days: none of the requests made on the second day added
    // one.
    QCOMPARE(game.days(), std::size_t{1 + 7});

    // The run left the career at 1/1/8; single uses take it on until the command is disabled.
    game.playTo(plovant::kCareerEnd);
    QVERIFY(game.form().session().career().over());
    const std::size_t atTheEnd = game.days();
    // 停止 is among them: with the career over there is no run left to stop.
    for (const char* name : {"N1", "RunWeek", "RunMonth", "RunToMeetsEve", "RunStop"})
        QVERIFY2(!game.action(name)->isEnabled(), name);
    for (const char* name : {"RunWeek", "RunMonth", "RunToMeetsEve"})
        game.action(name)->trigger();
    QTest::keyClick(&game.form(), Qt::Key_F8);
    QTest::qWait(20);
    QVERIFY(!game.form().session().runGoesOn());
    QCOMPARE(game.days(), atTheEnd);
}

// The first trigger starts the week. The nine requests after it must neither start it again nor
// make it longer, so the date ends at 1/1/8.
void DayRunTest::manyPressesStartOneRun()
{
    Game game;
    game.form().show();
    game.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    for (int press = 0; press < 5; ++press) {
        game.action("RunWeek")->trigger();
        QTest::keyClick(&game.form(), Qt::Key_F7);
    }
    QVERIFY(game.waitForTheRunsEnd());
    QTest::qWait(20);
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/8"));
}

void DayRunTest::closingTheWindowOrANewCareerStopsTheRun_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("the window closed") << true;
    QTest::newRow("a new career") << false;
}

void DayRunTest::closingTheWindowOrANewCareerStopsTheRun()
{
    QFETCH(bool, close);

    Game game;
    game.form().show();
    afterDay(game, 3, [&] {
        // Closed from inside the third day's signal. That day still counts, and no fourth may
        // follow.
        if (close)
            game.form().close();
        else // chosen between two days of the run
            QTimer::singleShot(0, &game.form(), [&] { game.action("NewCareer")->trigger(); });
    });
    game.action("RunMonth")->trigger();
    QVERIFY(game.waitForTheRunsEnd());
    QTest::qWait(20);
    if (close) {
        QVERIFY(!game.form().isVisible());
        // The first entry and the three days played before the window went.
        QCOMPARE(game.days(), std::size_t{1 + 3});
    } else {
        // Stopped before the question, and the new career starts afresh.
        QCOMPARE(game.questions, 1);
        // Noted by the save question's callback in Game: the run had already stopped when the
        // player was asked.
        QVERIFY(!game.runDuringTheQuestion);
        QCOMPARE(game.days(), std::size_t{1});
        QCOMPARE(game.shownDate(), QStringLiteral("1/1/1"));
        QVERIFY(game.action("RunMonth")->isEnabled());
    }
}

// The dates add up across the steps: four days to 1/1/5, three to 1/1/8, two to 1/1/10, a week to
// 1/1/17, and two days of a stopped month to 1/1/19.
void DayRunTest::theDaysCommandAndTheRunsWorkFromTheRecordWindow()
{
    Game game;
    game.form().show();
    game.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    // In the main window every press of Alt+A is one day.
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(&game.form(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/5"));

    game.action("ShowRecord")->trigger();
    // The window exists once ShowRecord has been used; it has to be active before keys are sent to
    // it.
    RecordWindow* record = game.form().recordWindow();
    record->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(record));
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(record, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/8"));
    // As the desktop hands the presses to the record window.
    for (int press = 0; press < 2; ++press)
        QTest::keyClick(record->windowHandle(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/10"));

    QTest::keyClick(record, Qt::Key_F7);
    QVERIFY(game.form().session().runGoesOn());
    QVERIFY(game.waitForTheRunsEnd());
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/17"));
    QCOMPARE(record->findChild<QWidget*>(QStringLiteral("chart")) != nullptr, true);

    // Esc stops a run from there too, and closes the window only when none goes on.
    afterDay(game, 2, [&] { QTest::keyClick(record, Qt::Key_Escape); });
    QTest::keyClick(record, Qt::Key_F8);
    QVERIFY(game.waitForTheRunsEnd());
    QCOMPARE(game.shownDate(), QStringLiteral("1/1/19"));
    QVERIFY(record->isVisible());
    // With no run going on 停止 is disabled and does not take the key, so Esc reaches the window and
    // closes it.
    QTest::keyClick(record, Qt::Key_Escape);
    QVERIFY(!record->isVisible());
}

void DayRunTest::aModalRaceHoldsEveryCommandAgainstAScreenReader()
{
    Game game;
    game.form().show();
    // Played up to the eve with headless meets; the next use is the local meet of 1/7/20.
    game.playTo({1, 7, 19});
    game.raceInTheWindow();
    const std::size_t before = game.days();

    auto* bar = game.form().findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    QAccessibleInterface* barItems = QAccessible::queryAccessibleInterface(bar);
    QAccessibleInterface* runMenu = QAccessible::queryAccessibleInterface(game.form().findChild<QMenu*>("RunMenu"));
    QAccessibleInterface* gameMenu = QAccessible::queryAccessibleInterface(game.form().findChild<QMenu*>("GameMenu"));
    ModalRaceDriver driver;
    QStringList pressed;
    // Runs while the race window is open, so what is pressed here comes from behind a modal
    // window.
    driver.onOpen = [&](TForm2&) {
        QVERIFY(game.start.session().held());
        // The names have to match what the menu says today. On a meet's eve the third run carries
        // a note after its text, hence its longer name.
        const std::pair<QAccessibleInterface*, const char*> items[] = {
            {barItems, "日程進行(A)"}, {runMenu, "1週間(W)"},        {runMenu, "1か月(M)"},
            {runMenu, "次の大会の前日まで(T)（今日が前日です）"}, {gameMenu, "新しいキャリア(N)"}, {gameMenu, "成長の記録(R)"},
            {gameMenu, "終了(X)"}};
        for (const auto& [menu, spoken] : items) {
            // An item that is not found is passed over here, and the count of seven below then
            // fails. Without that count a misspelt name would look like a command that was held.
            if (QAccessibleActionInterface* item = pressable(menu, QString::fromUtf8(spoken))) {
                item->doAction(QAccessibleActionInterface::pressAction());
                pressed << QString::fromUtf8(spoken);
            }
        }
        // Lets whatever the presses may have queued happen now, while the race is still open.
        QCoreApplication::processEvents();
    };
    game.action("N1")->trigger(); // the local meet, in its modal race window

    QCOMPARE(pressed.size(), 7);
    QCOMPARE(driver.races.size(), std::size_t{1});
    // Held for the length of the race and let go once it is over.
    QVERIFY(!game.start.session().held());
    QVERIFY(game.form().isVisible());
    QVERIFY(game.form().recordWindow() == nullptr);
    QCOMPARE(game.questions, 0);
    QVERIFY(!game.form().session().runGoesOn());
    // The meet alone was played: one entry in the history, though the date moved from 1/7/19 to
    // 1/7/21.
    QCOMPARE(game.days(), before + 1);
    QCOMPARE(game.shownDate(), QStringLiteral("1/7/21"));
}

void DayRunTest::onAMeetsEveTheRunSaysWhyItPlaysNothing()
{
    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    game.playTo({1, 7, 19});
    QAction* eve = game.action("RunToMeetsEve");
    // The command stays enabled on the eve, so that using it can tell the player why nothing is
    // played.
    QVERIFY(eve->isEnabled());
    QVERIFY2(eve->text().contains(QStringLiteral("今日が前日です")), qPrintable(eve->text()));
    QVERIFY2(eve->statusTip().contains(QStringLiteral("今日が前日です")), qPrintable(eve->statusTip()));
    const std::size_t before = game.days();

    QTest::keyClick(&game.form(), Qt::Key_F9);
    QMessageBox* why = nullptr;
    // The message is looked for while the event loop runs, as it need not be there the moment the
    // key press returns.
    QTRY_VERIFY((why = game.form().findChild<QMessageBox*>(QStringLiteral("eveRunRefusal"))) != nullptr);
    QVERIFY(why->text().contains(QStringLiteral("今日が次の大会の前日です")));
    QVERIFY(!game.form().session().runGoesOn());
    QCOMPARE(game.days(), before);
    // Closes the message before the next day is asked for.
    why->accept();

    // The next day is the meet's: from after it, the command is itself again.
    game.action("N1")->trigger();
    QCOMPARE(eve->text(), QStringLiteral("次の大会の前日まで(&T)"));
}

// A screen reader's Toggle and Press reach widgets behind a modal window;
// none of them changes anything while a meet's race is open.
void DayRunTest::aModalRaceHoldsTheBoxesAndTheRecordWindow()
{
    Game game;
    game.form().show();
    // Two boxes ticked and the others clear, so a toggle that got through would show in either
    // direction.
    game.tick({1, 4});
    game.playTo({1, 7, 19});
    // Opened before the race, so that its save button is there to be pressed from behind the race
    // window.
    game.action("ShowRecord")->trigger();
    RecordWindow* record = game.form().recordWindow();
    QVERIFY(record != nullptr);
    game.raceInTheWindow();
    // The selection before the race, to be compared with both the session and the boxes
    // afterwards.
    const plovant::TrainingSelection boxes = game.start.session().boxes();
    ModalRaceDriver driver;
    int toggled = 0;
    driver.onOpen = [&](TForm2&) {
        for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(game.box(item));
            if (QAccessibleActionInterface* actions = box->actionInterface()) {
                actions->doAction(QAccessibleActionInterface::toggleAction());
                // Counts the boxes that really offered an action. If none did, the comparison
                // after the race would prove nothing.
                ++toggled;
            }
        }
        QAccessibleInterface* save =
            QAccessible::queryAccessibleInterface(record->findChild<QPushButton*>(QStringLiteral("saveChart")));
        save->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };
    game.action("N1")->trigger();

    QCOMPARE(driver.races.size(), std::size_t{1});
    QCOMPARE(toggled, plovant::kTrainingItemCount);
    QVERIFY(game.start.session().boxes() == boxes);
    for (int item = 0; item < plovant::kTrainingItemCount; ++item)
        QCOMPARE(game.box(item)->isChecked(), boxes[item]);
    // The press on the save button must not have opened its file dialog.
    QVERIFY(record->findChild<QFileDialog*>(QStringLiteral("saveChartDialog")) == nullptr);
}

void DayRunTest::aRunStopsBehindAnApplicationModalWindow()
{
    Game game;
    game.form().show();
    game.action("RunMonth")->trigger();
    // The first entry and at least three days: the run is well under way before the other window
    // comes up.
    QTRY_VERIFY(game.days() > 3);
    QDialog other;
    other.setWindowModality(Qt::ApplicationModal);
    // Shown without exec(), so the test goes on while the window is modal.
    other.show();
    QTRY_VERIFY(!game.form().session().runGoesOn());
    const std::size_t days = game.days();
    QTest::qWait(20);
    QCOMPARE(game.days(), days);
    // A whole month from 1/1/1 would leave 1 + 30 = 31 entries. Fewer means the run was stopped
    // and did not simply come to its end.
    QVERIFY(days < 31);
}

QTEST_MAIN(DayRunTest)
#include "day_run_test.moc"
