// コーチに相談 in the game: the search in the background, its plans in words,
// the coach ticking the boxes day by day until the player touches one, and
// the search stopped by closing the window or replacing the career.

#include "career_session.h"
#include "coach_follower.h"
#include "coach_window.h"
#include "coach_words.h"
#include "game_start.h"
#include "headless_race.h"
#include "main_window.h"
#include "random_source.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// A fresh game for one test, started on a fixed seed. ask() opens the coach window through the
// menu action and starts a search, and the tests then drive the career through action().
struct Game {
    Game() : random(31), start(random, 1), headless(random)
    {
        // Meets are raced headless, so a test can trigger thousands of days with nobody there to
        // drive a race window.
        start.session().setMeetRace(headless);
        // Answered at once, so that NewCareer goes through without a question waiting for a
        // player.
        start.files().setSaveQuestion([](QWidget&, const QString&) { return CareerFileCommands::Answer::DontSave; });
        start.mainWindow().show();
    }
    QAction* action(const char* name) { return start.mainWindow().findChild<QAction*>(QString::fromLatin1(name)); }
    // The budget is set before ask(), which starts the search. The call does not wait for plans: a
    // caller looks at searching() or lets the event loop run until advice() has some.
    CoachWindow* ask(std::uint64_t budget)
    {
        action("AskCoach")->trigger();
        CoachWindow* window = start.coachWindow();
        window->setBudget(budget);
        window->ask();
        return window;
    }

    // Members are built in this order, and start and headless are both constructed from random, so
    // it has to stay first.
    plovant::SeededRandomSource random;
    GameStart start;
    plovant::HeadlessMeetRace headless;
};

} // namespace

class CoachWindowTest : public QObject {
    Q_OBJECT
private slots:
    void thePlansAreShownInWords_data();
    void thePlansAreShownInWords();
    void theCoachTicksTheBoxesUntilThePlayerTouchesOne();
    void closingOrANewCareerStopsTheSearch();
    void aCareerThatIsOverIsNotAdvised();
};

// Box numbers of the first plan line, and the words expected for it.
void CoachWindowTest::thePlansAreShownInWords_data()
{
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QString>("words");
    QTest::newRow("one item") << QList<int>{1} << "休養のみを毎日";
    // Item 1 is the rest (休養): it has the lowest number here but is named last, after items 4 and
    // 7.
    QTest::newRow("rest last") << QList<int>{1, 4, 7} << "クロール練習・ウェイトトレーニング・休養を毎日";
    QTest::newRow("nothing") << QList<int>{} << "練習なしを毎日";
}

// A second line, rest from 4/6/10, follows each row's boxes. It is worded with its date and
// without 毎日, while the first line's own date 1/1/2 does not appear.
void CoachWindowTest::thePlansAreShownInWords()
{
    QFETCH(QList<int>, boxes);
    QFETCH(QString, words);
    plovant::TrainingSelection ticked{};
    for (const int item : boxes)
        ticked[item] = true;
    plovant::TrainingSelection rest{};
    rest[1] = true;
    const std::vector<plovant::PlanLine> lines{{{1, 1, 2}, ticked}, {{4, 6, 10}, rest}};
    QCOMPARE(planInWords(lines), words + QStringLiteral("、4年6月10日からは休養のみ"));
}

void CoachWindowTest::theCoachTicksTheBoxesUntilThePlayerTouchesOne()
{
    Game game;
    CoachWindow* window = game.ask(2000);
    // The search runs in the background, so the event loop has to turn until plans arrive, for a
    // minute at most.
    QTRY_VERIFY_WITH_TIMEOUT(!window->advice().plans.empty(), 60000);
    QVERIFY(!window->searching());
    // Nothing of the career changed yet.
    QCOMPARE(game.start.session().career().history().days().size(), std::size_t{1});
    auto* best = window->findChild<QLabel*>(QStringLiteral("coachPlan0"));
    QVERIFY(best != nullptr);
    QVERIFY2(best->text().contains(QStringLiteral("を毎日")), qPrintable(best->text()));
    QVERIFY2(best->text().contains(QStringLiteral("優勝の見込み")), qPrintable(best->text()));

    window->findChild<QPushButton*>(QStringLiteral("coachFollow"))->click();
    QVERIFY(game.start.coach().following());
    QVERIFY(game.start.mainWindow().windowTitle().contains(QStringLiteral("コーチ")));
    // The test works out the boxes of each day from the first plan itself, to compare them with
    // what the coach ticked.
    const plovant::PlanDays plan(window->advice().plans.front().lines);
    for (int day = 0; day < 40; ++day) {
        // Taken before the trigger: the boxes seen afterwards belong to the day just played, one
        // after the present date.
        const plovant::CalendarDay next = plovant::calendarDayOf(plovant::dateOf(game.start.session().athlete()).dayNumber() + 1);
        game.action("N1")->trigger();
        QVERIFY(game.start.session().boxes() == plan.boxesOn(next));
    }
    // A run of days is ticked the same way.
    game.action("RunWeek")->trigger();
    QTRY_VERIFY(!game.start.session().runGoesOn());
    // The run has already moved the date, so the plan is asked about the date itself, not the day
    // after.
    QVERIFY(game.start.session().boxes() == plan.boxesOn(plovant::dateOf(game.start.session().athlete())));

    auto* box = game.start.mainWindow().findChild<QCheckBox*>(QStringLiteral("CheckBox0"));
    box->click();
    QVERIFY(!game.start.coach().following());
    QVERIFY(!game.start.mainWindow().windowTitle().contains(QStringLiteral("コーチ")));
    // Remembered after the click, so the next day shows that the player's own choice stays.
    const plovant::TrainingSelection chosen = game.start.session().boxes();
    game.action("N1")->trigger();
    QVERIFY(game.start.session().boxes() == chosen);
}

void CoachWindowTest::closingOrANewCareerStopsTheSearch()
{
    Game game;
    // The search must still be going when the window closes, hence the large budget; one that had
    // finished would fail the check below.
    CoachWindow* window = game.ask(plovant::kMaxCoachBudget);
    QVERIFY(window->searching());
    window->close();
    QVERIFY(!window->searching());
    QVERIFY(window->advice().plans.empty());

    window = game.ask(plovant::kMaxCoachBudget);
    QVERIFY(window->searching());
    game.action("NewCareer")->trigger();
    QVERIFY(!window->searching());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("coachStatus"))->text().contains(QStringLiteral("キャリアが変わりました")));
}

void CoachWindowTest::aCareerThatIsOverIsNotAdvised()
{
    Game game;
    // More than enough: from 1/1/1 to 10/8/1 there are 9 * 360 + 7 * 30 = 3450 days. Once the
    // career is over the action is disabled and the remaining triggers do nothing.
    for (int i = 0; i < 4000; ++i)
        game.action("N1")->trigger();
    QVERIFY(game.start.session().career().over());
    CoachWindow* window = game.ask(2000);
    QVERIFY(!window->searching());
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("coachStatus"))->text().contains(QStringLiteral("終わっています")));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("coachFollow"))->isEnabled());
}

QTEST_MAIN(CoachWindowTest)
#include "coach_window_test.moc"
