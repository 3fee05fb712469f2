// The run of the game as main() starts it: the game menu, a new career that
// is exactly a fresh start, the question before a career is given up, and
// the windows kept on screen.

#include "game_start.h"
#include "headless_race.h"
#include "lane_table.h"
#include "main_window.h"
#include "modal_race_driver.h"
#include "race_window.h"
#include "record_window.h"
#include "screen_placement.h"
#include "scripted_random_source.h"
#include "shared_race.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Draws of a known athlete: speed 4300, stamina 5300, technique 3000.
const std::vector<std::int32_t> kKnownAthlete{100, 200, 300, 400, 500, 600};
// Each scripted source in the tests gets this same seed after its queue, so two runs stay alike
// past the six queued draws as well.
constexpr std::uint32_t kSeedAfterTheScript = 20240611;
// Uses from 1/1/1 to the day before the first meet (the local meet of 7/20).
constexpr int kUsesBeforeTheFirstMeet = 6 * 30 + 18;

// The shared scripted source, restartable: a new career after restart()
// gets the very draws a fresh run with the same script gets.
class RestartableRandom final : public plovant::RandomSource {
public:
    // The script is kept as well as queued, because restart() has to be able to build the same
    // source again.
    explicit RestartableRandom(std::vector<std::int32_t> script = kKnownAthlete) : script_(std::move(script)) { restart(); }

    // Replaces the whole source rather than refilling it, so the log of draws starts from nothing
    // again too. draws() therefore counts since the last restart, which lets a test compare a new
    // career's count with that of a fresh run.
    void restart()
    {
        current_ = std::make_unique<plovant::test::ScriptedRandomSource>();
        for (std::int32_t value : script_)
            current_->queue(value);
        current_->thenSeeded(kSeedAfterTheScript);
    }
    // The game holds a reference to this object, not to the source behind it. That is why
    // restart() can swap the source under a running game and the next draw already comes from the
    // new one.
    std::int32_t R(std::int32_t n) override { return current_->R(n); }
    void seedFromClock() override { current_->seedFromClock(); }
    std::size_t draws() const { return current_->asked().size(); }

private:
    std::vector<std::int32_t> script_;
    // Not null once the constructor has run, since that calls restart(); the forwarding methods
    // rely on it.
    std::unique_ptr<plovant::test::ScriptedRandomSource> current_;
};

// Everything a start leaves behind, to tell two starts apart.
struct Snapshot {
    plovant::Athlete athlete;
    plovant::CareerHistory history;
    plovant::RaceState race;
    // One entry for each label, in the form name=text|accessible name, so a difference shows which
    // label it is in.
    QStringList texts;
    bool menuEnabled = false;
    QList<bool> boxes;
    // The picture of the central widget alone, so the menu bar and the window frame play no part
    // in the comparison.
    QImage client;
};

// One run of the game with a scripted source, where the save question is answered by the test
// instead of by a message box. Tests reach windows, actions and boxes through it by object name,
// step days with uses() and compare runs with snapshot().
struct Game {
    explicit Game(std::vector<std::int32_t> script = kKnownAthlete) : random(std::move(script)), start(random, 1)
    {
        // The lambda holds a pointer to this Game, so a Game has to stay where it was built for as
        // long as start can ask.
        start.files().setSaveQuestion([this](QWidget& parent, const QString&) {
            ++questions;
            questionParent = &parent;
            // Runs while the question is still unanswered, so a test can make further requests at
            // just that moment. An empty std::function throws when called, hence the check.
            if (duringTheQuestion)
                duringTheQuestion();
            // True gives the career up without saving it, false keeps it. Save is not among the
            // answers, so no test using Game takes the saving path.
            return answer ? CareerFileCommands::Answer::DontSave : CareerFileCommands::Answer::Cancel;
        });
    }

    TForm1& form() { return start.mainWindow(); }
    // Gives null when no action has that object name; callers that are unsure check before using
    // it.
    QAction* action(const char* name) { return form().findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* gameMenu() { return form().findChild<QMenu*>(QStringLiteral("GameMenu")); }
    // Items count from 0, so box(0) is CheckBox0.
    QCheckBox* box(int item) { return form().findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(item)); }

    // The hidden start-up race has had its one tick.
    bool startUpTicked() { return form().session().career().race().finished && form().session().career().race().ticks == 1; }

    // Triggers the day's command up to count times and stops early once the command is disabled,
    // as it is at the career's end. A count larger than a career is thus a way to say "to the
    // end".
    void uses(int count)
    {
        for (int i = 0; i < count && form().findChild<QAction*>(QStringLiteral("N1"))->isEnabled(); ++i) {
            action("N1")->trigger();
            // Lets posted events be handled before the next day is asked for, so each use starts
            // from a settled window.
            QCoreApplication::processEvents();
        }
    }

    Snapshot snapshot()
    {
        Snapshot shown;
        shown.athlete = form().session().athlete();
        shown.history = form().session().career().history();
        shown.race = form().session().career().race();
        // Two forms built in the same way list their children in the same order, so the texts of
        // two snapshots can be compared entry by entry.
        for (QLabel* label : form().findChildren<QLabel*>())
            shown.texts << label->objectName() + '=' + label->text() + '|' + label->accessibleName();
        shown.menuEnabled = action("N1")->isEnabled();
        for (int item = 0; item < plovant::kTrainingItemCount; ++item)
            shown.boxes << box(item)->isChecked();
        // grab() renders the widget even when its window was never shown, so snapshots work for
        // games that stay hidden.
        shown.client = form().centralWidget()->grab().toImage();
        return shown;
    }

    // Declared before start because start is built on a reference to it. Members are destroyed in
    // reverse order, so the source also outlives the game that draws from it.
    RestartableRandom random;
    GameStart start;
    bool answer = true;
    int questions = 0;
    // The parent handed over with the latest question, null until one is asked.
    QWidget* questionParent = nullptr;
    std::function<void()> duringTheQuestion;
};

// A failing check returns from this helper only: the failure is recorded, but the calling test
// goes on with its next line. The career's state is compared before texts and picture, so a wrong
// draw is reported as such and not as a difference in pixels.
void compareSnapshots(const Snapshot& actual, const Snapshot& expected)
{
    QVERIFY(actual.athlete == expected.athlete);
    QVERIFY(actual.history == expected.history);
    QVERIFY2(actual.race == expected.race, "the lane table or the race's own variables differ");
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.menuEnabled, expected.menuEnabled);
    QCOMPARE(actual.boxes, expected.boxes);
    QCOMPARE(actual.client, expected.client);
}

// An accessible child can be missing, which gives an empty name here instead of a crash.
QString accessibleName(QAccessibleInterface* iface)
{
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

} // namespace

// Each test builds its own game, so none depends on what another left behind or on their order. A
// slot ending in _data supplies the rows for the test of the same name, which Qt Test runs once
// for each row.
class GameStartTest : public QObject {
    Q_OBJECT
private slots:
    void startUpDrawsTheAthleteThenRunsTheHiddenRace();
    void gameMenuSitsRightOfTheDaysCommand_data();
    void gameMenuSitsRightOfTheDaysCommand();
    void clientAreaIsTheSameWithTheGameMenu();
    void gameMenuAndRecordAreInTheGamesFont_data();
    void gameMenuAndRecordAreInTheGamesFont();
    void newCareerIsAFreshStart_data();
    void newCareerIsAFreshStart();
    void answeringNoLeavesTheCareerAsItWas();
    void theQuestionIsAskedInJapaneseAndCancelKeepsTheCareer();
    void requestsDuringTheQuestionMakeOneNewCareer();
    void gameMenuIsOutOfReachWhileARaceIsOpen();
    void quitClosesTheGame();
    void windowsLieInsideTheScreen();
    void aMovedWindowStaysWhereThePlayerPutIt();
};

void GameStartTest::startUpDrawsTheAthleteThenRunsTheHiddenRace()
{
    plovant::test::ScriptedRandomSource random;
    for (std::int32_t value : kKnownAthlete)
        random.queue(value);
    random.thenSeeded(kSeedAfterTheScript);
    GameStart start(random, 1);

    // The athlete's six draws, then the start-up race's set-up: a reseed at
    // each window's creation, before its first draw.
    QCOMPARE(std::vector<std::int32_t>(random.asked().begin(), random.asked().begin() + 6),
             (std::vector<std::int32_t>{2000, 2000, 2000, 2000, 2000, 2000}));
    QVERIFY(random.asked().size() > 6);
    // Each number is the count of draws made before that reseed: 0 for the first, then 6 once the
    // athlete is drawn.
    QCOMPARE(random.drawsBeforeEachSeed(), (std::vector<std::size_t>{0, 6}));
    QCOMPARE(start.mainWindow().session().athlete().speed, 4300);
    // The start-up race is done before the window shows, and no race window
    // is made for it: nobody ever sees it.
    const plovant::RaceState& race = start.mainWindow().session().career().race();
    QCOMPARE(race.meetName, std::string());
    QVERIFY(race.finished);
    QCOMPARE(race.ticks, 1);
    QCOMPARE(race.rank, 1);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // topLevelWidgets() lists hidden windows too, so a race window that was made but not shown
    // would be found as well.
    QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<TForm2*>(w) != nullptr; }));
    // A fresh career already holds one day, which is why other tests take more than one entry as
    // the sign that days were used.
    QCOMPARE(start.mainWindow().session().career().history().days().size(), std::size_t{1});
}

void GameStartTest::gameMenuSitsRightOfTheDaysCommand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("spoken"); // what a screen reader says

    // The row's name is the action's object name, and the test looks the action up by it. The
    // spoken text drops the & but keeps the letter: (&N) is read as (N).
    QTest::newRow("NewCareer") << "新しいキャリア(&N)" << QKeySequence(Qt::CTRL | Qt::Key_N) << "新しいキャリア(N)";
    QTest::newRow("ShowRecord") << "成長の記録(&R)" << QKeySequence(Qt::CTRL | Qt::Key_R) << "成長の記録(R)";
    QTest::newRow("Quit") << "終了(&X)" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "終了(X)";
}

void GameStartTest::gameMenuSitsRightOfTheDaysCommand()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, spoken);

    Game game;
    auto* bar = game.form().findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    const QList<QAction*> inTheBar = bar->actions();
    QCOMPARE(inTheBar.size(), 3);
    QCOMPARE(inTheBar[0], game.action("N1"));
    QCOMPARE(inTheBar[0]->text(), QStringLiteral("日程進行(&A)"));
    // The day's command acts when it is chosen and opens no menu of its own.
    QVERIFY(inTheBar[0]->menu() == nullptr);
    QCOMPARE(inTheBar[2]->menu(), game.gameMenu());
    QCOMPARE(inTheBar[2]->text(), QStringLiteral("ゲーム(&G)"));
    QCOMPARE(game.gameMenu()->accessibleName(), QStringLiteral("ゲーム"));

    QAction* command = game.action(QTest::currentDataTag());
    QVERIFY(command != nullptr);
    QVERIFY(game.gameMenu()->actions().contains(command));
    QCOMPARE(command->text(), text);
    QCOMPARE(command->shortcut(), keys);
    QVERIFY(command->isEnabled());

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(game.gameMenu());
    QVERIFY(menu != nullptr);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names << accessibleName(menu->child(i));
    QVERIFY2(names.contains(spoken), qPrintable(names.join(',')));
}

void GameStartTest::clientAreaIsTheSameWithTheGameMenu()
{
    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    QWidget* client = game.form().centralWidget();
    auto* bar = game.form().findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    const QImage withTheMenu = client->grab().toImage();
    const QPoint clientAt = client->pos();
    // Place, picture and bar height are all taken before the bar is changed, since the same window
    // serves for both measurements.
    const int barHeight = bar->height();

    // The same window with the bar holding only the day's command.
    bar->removeAction(game.gameMenu()->menuAction());
    bar->removeAction(game.form().findChild<QMenu*>(QStringLiteral("RunMenu"))->menuAction());
    // The bar lays itself out again through events; without this the old layout would be measured
    // a second time.
    QCoreApplication::processEvents();
    QCOMPARE(bar->actions().size(), 1);
    // A bar too narrow for its entries wraps to a second row and pushes the client area down; an
    // equal height shows that the extra menus cause no wrap.
    QCOMPARE(bar->height(), barHeight);
    QCOMPARE(client->pos(), clientAt);
    QCOMPARE(client->size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));
    QCOMPARE(client->grab().toImage(), withTheMenu);
}

void GameStartTest::gameMenuAndRecordAreInTheGamesFont_data()
{
    QTest::addColumn<bool>("record");
    QTest::newRow("the game menu") << false;
    QTest::newRow("the record window") << true;
}

void GameStartTest::gameMenuAndRecordAreInTheGamesFont()
{
    QFETCH(bool, record);

    Game game;
    QWidget* window = game.gameMenu();
    if (record) {
        game.action("ShowRecord")->trigger();
        // The window is fetched after the trigger because recordWindow() is null until the record
        // has been opened.
        window = game.form().recordWindow();
    }
    // QFontInfo tells which font is really used, not which was asked for, so a fallback to a face
    // without Japanese would be noticed.
    const QFontInfo shown(window->font());
    QCOMPARE(shown.pixelSize(), 12);
    QVERIFY2(QFontDatabase::writingSystems(shown.family()).contains(QFontDatabase::Japanese),
             qPrintable(shown.family()));
}

void GameStartTest::newCareerIsAFreshStart_data()
{
    QTest::addColumn<int>("uses"); // -1: to the end of the career
    QTest::addColumn<bool>("asks");

    QTest::newRow("before any day") << 0 << false;
    QTest::newRow("after some days, boxes ticked") << 40 << true;
    // 198 uses lead to 7/19 and the next one holds the meet, so 201 uses end a little after it.
    QTest::newRow("after the first meet") << kUsesBeforeTheFirstMeet + 3 << true;
    // Days not saved are asked about, over or not.
    QTest::newRow("after the career's end") << -1 << true;
}

// Compares a new career begun in a played game with a game just started, both on the same script.
// The order matters: play first, then restart the source, then ask for the new career, so that its
// first draw is the script's first value.
void GameStartTest::newCareerIsAFreshStart()
{
    QFETCH(int, uses);
    QFETCH(bool, asks);

    Game fresh;
    QTRY_VERIFY(fresh.startUpTicked());
    const Snapshot expected = fresh.snapshot();

    Game played;
    QTRY_VERIFY(played.startUpTicked());
    plovant::HeadlessMeetRace headless(played.random);
    // Meets on the way are raced without a window, so uses() can pass them without anyone having
    // to drive a modal race.
    played.form().session().setMeetRace(headless);
    played.box(0)->setChecked(true);
    played.box(6)->setChecked(true);
    // 4000 is only an upper limit: uses() stops when the command is disabled. Were it too small,
    // the command would still be enabled and the next check would fail.
    played.uses(uses < 0 ? 4000 : uses);
    QCOMPARE(played.action("N1")->isEnabled(), uses >= 0);
    QCOMPARE(played.form().session().career().history().days().size() > 1, uses != 0);

    played.random.restart();
    QSignalSpy changed(&played.start.session(), &CareerSession::careerReplaced);
    played.action("NewCareer")->trigger();
    QCOMPARE(played.questions, asks ? 1 : 0);
    if (asks)
        QCOMPARE(played.questionParent, &played.form());
    QCOMPARE(changed.count(), 1);

    // The start-up race ran again, on a fresh lane table.
    QVERIFY(played.startUpTicked());
    compareSnapshots(played.snapshot(), expected);
    // Equal state could still hide an extra draw at the end; equal counts rule that out.
    QCOMPARE(played.random.draws(), fresh.random.draws());
}

void GameStartTest::answeringNoLeavesTheCareerAsItWas()
{
    Game game;
    QTRY_VERIFY(game.startUpTicked());
    game.box(3)->setChecked(true);
    game.uses(12);
    const Snapshot before = game.snapshot();
    const std::size_t draws = game.random.draws();

    game.answer = false;
    QSignalSpy changed(&game.start.session(), &CareerSession::careerReplaced);
    game.action("NewCareer")->trigger();
    QCOMPARE(game.questions, 1);
    QCOMPARE(changed.count(), 0);
    // Not one number was drawn, so no part of a new career was begun before the answer came.
    QCOMPARE(game.random.draws(), draws);
    compareSnapshots(game.snapshot(), before);

    // The career goes on from where it was.
    game.uses(1);
    // The career starts on day 1, and 12 uses plus this one make day 14.
    QCOMPARE(game.form().session().athlete().day, 14);
}

void GameStartTest::theQuestionIsAskedInJapaneseAndCancelKeepsTheCareer()
{
    RestartableRandom random;
    // Built without Game, so the question is not replaced and the real message box appears.
    GameStart start(random, 1);
    TForm1& form = start.mainWindow();
    form.findChild<QAction*>(QStringLiteral("N1"))->trigger();
    const plovant::Athlete before = form.session().athlete();

    QString title;
    QString text;
    QStringList buttons;
    bool answered = false;
    // Set up before the trigger, because trigger() does not return until the box is answered. The
    // timer fires inside the box's own event loop.
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        // A failure here leaves only the lambda, with the box still open and answered still false;
        // the later timer then closes the box.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
        answered = true;
        box->button(QMessageBox::Cancel)->click();
    });
    // Should the box never be found, close whatever is modal so the test ends.
    QTimer::singleShot(5000, &form, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    form.findChild<QAction*>(QStringLiteral("NewCareer"))->trigger();

    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("保存しますか?"));
    QCOMPARE(text, QStringLiteral("今のキャリアは保存していません。保存しますか?"));
    // The order of a message box's buttons depends on the platform's style, so the texts are
    // sorted before they are compared.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"キャンセル", "保存(&S)", "保存しない(&N)"}));
    QVERIFY(form.session().athlete() == before);
    QCOMPARE(form.session().athlete().day, 2);
}

void GameStartTest::requestsDuringTheQuestionMakeOneNewCareer()
{
    Game fresh;
    QTRY_VERIFY(fresh.startUpTicked());
    const Snapshot expected = fresh.snapshot();

    Game game;
    QTRY_VERIFY(game.startUpTicked());
    game.uses(5);
    game.random.restart();
    QAction* newCareer = game.action("NewCareer");
    // Six requests arrive while the first question is open, three through the action and three by
    // key. They must neither ask again nor wait to be carried out afterwards.
    game.duringTheQuestion = [&] {
        for (int i = 0; i < 3; ++i) {
            newCareer->trigger();
            QTest::keyClick(&game.form(), Qt::Key_N, Qt::ControlModifier);
        }
    };
    QSignalSpy changed(&game.start.session(), &CareerSession::careerReplaced);
    newCareer->trigger();
    QCOMPARE(game.questions, 1);
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY(game.startUpTicked());
    compareSnapshots(game.snapshot(), expected);
    QCOMPARE(game.random.draws(), fresh.random.draws());
}

void GameStartTest::gameMenuIsOutOfReachWhileARaceIsOpen()
{
    Game game;
    game.form().show();
    game.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    QTRY_VERIFY(game.startUpTicked());
    // The window handle exists only once the window has been created, so it is fetched after
    // show().
    QWindow* window = game.form().windowHandle();

    // With no race open, the keys reach the menu: Ctrl+N asks at once...
    game.uses(1);
    // The answer is Cancel, so the day already used stays and counts towards the days before the
    // meet.
    game.answer = false;
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(game.questions, 1);
    // ...and Alt+G opens the game menu.
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(game.gameMenu()->isVisible());
    QTest::keyClick(game.gameMenu(), Qt::Key_Escape);
    QTest::keyClick(game.gameMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!game.gameMenu()->isVisible());

    // With the one use above this makes 198, six months of 30 days and 18 more: 7/19, the day
    // before the meet.
    game.uses(kUsesBeforeTheFirstMeet - 1);
    QCOMPARE(game.form().session().athlete().day, 19);
    ModalRaceDriver driver;
    // Shows that the hook ran to its end. Without it, a race that never opened, or a check failing
    // inside the hook, could let the test pass with nothing tried.
    bool tried = false;
    bool menuOpened = false;
    driver.onOpen = [&](TForm2& race) {
        QCOMPARE(QApplication::activeModalWidget(), &race);
        QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
        // The commands reach every window of the game, but not past the race.
        for (const Qt::Key key : {Qt::Key_N, Qt::Key_R, Qt::Key_Q})
            QTest::keyClick(&race, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Noted while the race is still open, since what the menu does after the race proves
        // nothing.
        menuOpened = game.gameMenu()->isVisible();
        tried = true;
    };
    game.action("N1")->trigger(); // the local meet, raced in its modal window
    QVERIFY(tried);
    QCOMPARE(driver.races.size(), std::size_t{1});
    QVERIFY(!menuOpened);
    QCOMPARE(game.questions, 1);
    QVERIFY(game.form().recordWindow() == nullptr);
    QVERIFY(game.form().isVisible()); // Ctrl+Q in the race quit nothing
    QCOMPARE(game.form().session().career().history().meets().size(), std::size_t{1});
}

void GameStartTest::quitClosesTheGame()
{
    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    game.action("ShowRecord")->trigger();
    QVERIFY(game.form().recordWindow()->isVisible());
    game.action("Quit")->trigger();
    QVERIFY(!game.form().isVisible());
}

// Run on an offscreen screen of 1920 x 1080, once as it is and once scaled
// by 2 (CTest sets QT_SCALE_FACTOR): the windows keep their places where
// they fit and move inside the screen where they do not.
void GameStartTest::windowsLieInsideTheScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0;
    QCOMPARE(screen->devicePixelRatio(), scale);
    // Screen geometry is in device-independent pixels, so at a scale of 2 the same screen measures
    // 960 x 540.
    QCOMPARE(screen->geometry().size(), QSize(1920, 1080) / scale);
    const QRect available = screen->availableGeometry();

    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    const QRect frame = game.form().frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                       .arg(frame.width()).arg(frame.height())));
    if (scale == 1.0) {
        QCOMPARE(game.form().pos(), QPoint(229, 421));
    } else {
        // Only the height runs over: the window keeps its left edge and
        // comes up to the screen's bottom edge.
        QCOMPARE(frame.left(), 229);
        QCOMPARE(frame.bottom(), available.bottom());
    }

    // The race window fits either way and keeps its place.
    plovant::RaceState lanes;
    TForm2 race(game.start.race(), lanes, game.form().session().athlete(), game.random, &game.form(), 1);
    // The right edge lies at 202 + 620 = 822 and the lower one at 115 + 418 = 533, inside 960 x
    // 540 as well, so one expected place serves both scales.
    QCOMPARE(race.geometry(), QRect(202, 115, 620, 418));
    QVERIFY(available.contains(race.geometry()));
}

void GameStartTest::aMovedWindowStaysWhereThePlayerPutIt()
{
    Game game;
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    // Confirms the starting place first, so that the move below is known to be a real change.
    QCOMPARE(game.form().pos(), QPoint(229, 421));
    game.form().move(40, 60);
    game.form().hide();
    // Showing the window a second time must not place it again, or the player's own position would
    // be lost.
    game.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    QCOMPARE(game.form().pos(), QPoint(40, 60));
}

// Supplies main() with a QApplication and runs the slots. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(GameStartTest)
#include "game_start_test.moc"
