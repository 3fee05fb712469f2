// The main window as the player sees it: its controls, the athlete it draws,
// and what each use of the menu command shows.

#include "career_session.h"
#include "game_start.h"
#include "headless_race.h"
#include "lane_table.h"
#include "main_window.h"
#include "modal_race_driver.h"
#include "race_window.h"
#include "random_source.h"
#include "scripted_random_source.h"
#include "season_end.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <deque>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Scripted draws first, then a fixed seed, so a whole career can follow a script.
class ScriptedRandom final : public plovant::test::ScriptedRandomSource {
public:
    // Hands the script over value by value in the order the draws will be asked for. The default
    // empty script means that seeded numbers serve from the first draw on.
    explicit ScriptedRandom(const std::vector<std::int32_t>& script = {})
    {
        for (std::int32_t value : script)
            queue(value);
        // A script may stop early: with just the six athlete draws of kKnownAthlete, the seven
        // draws of the start-up race come from this seed. It must stay fixed, or those runs would
        // differ from one another.
        thenSeeded(20240611);
    }
};

// Draws of a known athlete: speed 4300, stamina 5300, technique 3000.
const std::vector<std::int32_t> kKnownAthlete{100, 200, 300, 400, 500, 600};
// The start-up race's draws for its one lane, which the athlete then takes.
const std::vector<std::int32_t> kStartUpRace{0, 0, 0, 0, 0, 0, 0};

// The ways a player can use the day's command. Trigger goes straight to the action, while Click
// and AltA also test the path from the mouse or the keyboard to it.
enum class Input { Trigger, Click, AltA };
// Where a key press enters: straight to the main window's widget, as QTest
// sends it to a widget, or to its native window, as the desktop hands a
// press to Qt, which offers it to the widget that has the keyboard.
enum class Through { Widget, Window };

// One freshly started game with its main window, as most tests here need it. Constructing it
// already runs the start-up, so the athlete is drawn and the date stands at 1/1/1, but the window
// is not shown yet.
struct Window {
    explicit Window(std::vector<std::int32_t> script = kKnownAthlete)
        : random(std::move(script)), game(random, 1), form(game.mainWindow())
    {
    }

    // Looks a control up by object name and type, and gives null if either does not match. The
    // helpers below use the result unchecked, so a renamed control crashes them rather than
    // failing a comparison.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    QAction* n1() const { return form.findChild<QAction*>(QStringLiteral("N1")); }
    QCheckBox* box(int item) const { return find<QCheckBox>(QStringLiteral("CheckBox%1").arg(item).toLatin1().constData()); }
    // Read from the three labels, not from the session, so a test that compares it checks what is
    // on screen. The numbers carry no leading zeros: the second day of play is "1/1/2".
    QString date() const { return text("Labelyear") + '/' + text("Labelmonth") + '/' + text("Labelday"); }

    // Needed before keys and focus are tested: until the window is active, no widget of it has the
    // keyboard and QApplication::focusWidget() may be null.
    void showActive()
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    // Uses the command once and returns without running the event loop, so a test can stack
    // several uses as fast input would. Compare uses(), which lets posted work run after each.
    void use(Input input)
    {
        switch (input) {
        case Input::Trigger:
            n1()->trigger();
            break;
        case Input::Click: {
            auto* bar = find<QMenuBar>("MainMenu1");
            // The bar is one widget for its several entries, so the click has to be aimed at the
            // middle of the rectangle that N1 takes up in it.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(n1()).center());
            break;
        }
        case Input::AltA:
            QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
            break;
        }
    }
    // The Window path needs the native window, which exists only once the form has been shown;
    // call showActive() first.
    void press(Through through, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        if (through == Through::Widget)
            QTest::keyClick(&form, key, modifiers);
        else
            QTest::keyClick(form.windowHandle(), key, modifiers);
    }
    // Lets what a use posted run, as the event loop does between two clicks.
    void uses(int count)
    {
        // The trigger comes before processEvents(), so whatever the last use posted has been
        // delivered when this returns.
        for (int i = 0; i < count; ++i) {
            n1()->trigger();
            QCoreApplication::processEvents();
        }
    }

    // Members are built in this order and destroyed in reverse. The game draws from the random
    // source while it is being constructed and keeps running on it, so the source has to come
    // first.
    ScriptedRandom random;
    // The start-up main() runs; its race windows tick every millisecond.
    GameStart game;
    // Refers to the window that game hands out, so it must be declared after game and is valid no
    // longer than game is.
    TForm1& form;
};

// Asks the accessibility interface, as a screen reader would, instead of the widget's own
// property, so names that the interface derives from the widget's text count too. Without an
// interface the result is empty and the comparison fails cleanly.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Same path for the longer description; for the training boxes it is compared with the tooltip.
QString accessibleDescription(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Description) : QString();
}

// A modal stand-in for the race window that tries to sneak in extra uses of
// the menu while it is open and just as it closes.
class SneakyModalRace final : public plovant::MeetRace {
public:
    explicit SneakyModalRace(Window& window) : window_(window) {}
    // Ignores the race and the athlete and reports second place whatever happens. It blocks in the
    // dialog's own event loop, which is what gives the extra triggers a chance to arrive while the
    // meet's use is still under way.
    std::int32_t raceMeet(plovant::RaceState&, const plovant::Athlete&) override
    {
        ++races;
        // Taken before the dialog opens, so these are the texts the main window was showing as the
        // race began.
        dateDuringRace = window_.date();
        messageDuringRace = window_.text("Labelmes1");
        QDialog dialog(&window_.form);
        dialog.setModal(true);
        QAction* n1 = window_.n1();
        // Tries three moments: at once from inside the modal loop, queued so that it arrives a
        // turn later, and queued just before the dialog closes. The last may be delivered after
        // exec() has returned. The dialog is the timers' context, so the captured locals are alive
        // whenever these lambdas run.
        QTimer::singleShot(0, &dialog, [&] {
            n1->trigger();
            QMetaObject::invokeMethod(n1, &QAction::trigger, Qt::QueuedConnection);
            QTimer::singleShot(10, &dialog, [&] {
                // Posted before accept(), so that it is already waiting in the queue when the
                // modal loop ends.
                QMetaObject::invokeMethod(n1, &QAction::trigger, Qt::QueuedConnection);
                dialog.accept();
            });
        });
        QTimer::singleShot(5000, &dialog, &QDialog::reject); // never hang the run
        dialog.exec();
        // The place that the main window has to report as 2位.
        return 2;
    }
    // Counts the calls of raceMeet(); a second one would mean that a smuggled trigger had played
    // on into another race.
    int races = 0;
    QString dateDuringRace;
    QString messageDuringRace;

private:
    // Held by reference, as the texts are read from the live window at the time of the race.
    Window& window_;
};

// The first meet's race of a run, with the uses before the meet played
// either at the player's pace (the event loop runs between them) or all at
// once. The hidden race of start-up is the career's own, finished before the
// window is shown: the meet starts from the speed it left either way.
struct FirstMeet {
    // How many races the driver had to end by force; anything but 0 means that a race did not come
    // to its end by itself.
    int forcedEnds = 0;
    std::size_t races = 0;
    QString place;
    std::int32_t ticks = 0;
    // True if, before the first use, the career's race was finished with a tick count of exactly
    // 1.
    bool startUpFinished = false;
    std::int32_t startUpPlace = 0;
};

// Both paces start from the same seed, so the draws are alike and any difference in the result
// comes from whether the event loop ran between the uses.
FirstMeet raceTheFirstMeet(bool atThePlayersPace)
{
    plovant::SeededRandomSource random(7);
    GameStart game(random, 1);
    TForm1& form = game.mainWindow();
    FirstMeet meet;
    // Read before the first use, while the career still holds the start-up race; the meet's race
    // replaces these values later.
    meet.startUpFinished = form.session().career().race().finished && form.session().career().race().ticks == 1;
    meet.startUpPlace = form.session().career().race().rank;
    form.show();
    QAction* n1 = form.findChild<QAction*>(QStringLiteral("N1"));
    // Months have 30 days here, so 6 * 30 uses lead from 1/1/1 to 1/7/1 and 18 more to 1/7/19, the
    // eve of the meet.
    for (int use = 0; use < 6 * 30 + 18; ++use) {
        n1->trigger();
        if (atThePlayersPace)
            QCoreApplication::processEvents();
    }

    // Has to exist before the trigger below: that call does not return until the modal race is
    // over, so nothing after it could drive the race.
    ModalRaceDriver driver(5000);
    n1->trigger(); // the local meet of July 20
    meet.forcedEnds = driver.forcedEnds;
    meet.races = driver.races.size();
    // If no race opened, the place stays empty and the caller's comparison reports it, instead of
    // this line reading past the end.
    meet.place = driver.races.empty() ? QString() : driver.races[0].place;
    meet.ticks = form.session().career().race().ticks;
    return meet;
}

} // namespace

// Lets the two enums serve as columns of test data. The macro has to stand outside the unnamed
// namespace and before the first addColumn that uses them.
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Through)

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The application's name and icon, as main() sets them first.
    void initTestCase() { setUpApplication(); }
    // Qt Test pairs slots by name: the one ending in _data fills a table, then its partner runs
    // once for each row. Renaming one of a pair without the other breaks the link.
    void controlsFollowTheLayout_data();
    void controlsFollowTheLayout();
    void windowIsFixedWithTheClientAreaBelowTheMenu();
    void tabWalksTheBoxesTheBarsAndTheMessageLines();
    void dateNumbersSitInTheGapsOfTheFrame_data();
    void dateNumbersSitInTheGapsOfTheFrame();
    void yearNumberEndsWhereOneDigitEnds_data();
    void yearNumberEndsWhereOneDigitEnds();
    void fontCoversJapanese_data();
    void fontCoversJapanese();
    void creationShowsTheDrawnAthlete_data();
    void creationShowsTheDrawnAthlete();
    void oneUseMovesTheDateAndAppliesTheTickedBoxes_data();
    void oneUseMovesTheDateAndAppliesTheTickedBoxes();
    void fatigueWarningAppearsAbove8000();
    void rapidUsesAdvanceExactlyThatManyDays_data();
    void rapidUsesAdvanceExactlyThatManyDays();
    void eachAltAPressIsOneDayAndLeavesTheMenuBarUnlit_data();
    void eachAltAPressIsOneDayAndLeavesTheMenuBarUnlit();
    void theMenuBarKeepsItsKeysAroundAltA_data();
    void theMenuBarKeepsItsKeysAroundAltA();
    void triggersDuringAModalRaceRunNoExtraDay();
    void aMeetDayRacesInTheRaceWindowAndShowsThePlace();
    void firstMeetRacesAloneWhenUsesOutrunTheEventLoop();
    void seasonEndDisablesTheMenuForGood();
    void screenReaderNamesFollowTheValues();
};

void MainWindowTest::controlsFollowTheLayout_data()
{
    // The row's name is the control's object name and the key the test looks it up by, so it must
    // match exactly. Positions are relative to the client area below the menu bar.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry"); // an empty size: the label sizes itself to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // Width and height of 0 mark a label whose size depends on its font, which the test checks
    // against its size hint instead of fixed numbers.
    const auto label = [](const char* name, int x, int y, const char* text) {
        QTest::newRow(name) << "QLabel" << QRect(x, y, 0, 0) << QString::fromUtf8(text) << QString();
    };
    // The ideographic and plain spaces leave the gaps in which the month and day labels lie. Their
    // number and kind matter: dateNumbersSitInTheGapsOfTheFrame counts characters in this text.
    label("Label1", 32, 8, "年\u3000\u3000月\u3000   日");
    label("Labelyear", 22, 8, "1");
    label("Labelmonth", 48, 8, "1");
    label("Labelday", 80, 8, "1");
    label("Labelspeed", 0, 32, "スピード");
    label("Labelstamina", 0, 56, "スタミナ");
    label("Labeltecnic", 8, 80, "技術");
    label("Labeltired", 8, 104, "疲労");
    // The values of the known athlete: speed 4000 + 100 + 200, stamina 5000 + 300, technique 1500
    // + 400 + 500 + 600, and no fatigue yet.
    label("Label2", 208, 32, "4300");
    label("Label3", 208, 56, "5300");
    label("Label4", 208, 80, "3000");
    label("Label5", 208, 104, "0");
    label("Labelren", 320, 16, "練習メニュー");
    label("Labelmes1", 64, 152, "練習メニューを選んで日程進行してください。メニューは複数選べます。");
    label("Labelmes2", 64, 176, "カーソルをメニューの上に移動するとヒントが出ます。");

    const std::pair<const char*, int> bars[] = {
        {"ProgressBarsp", 32}, {"ProgressBarst", 56}, {"ProgressBartec", 80}, {"ProgressBartir", 104}};
    for (const auto& [name, y] : bars)
        QTest::newRow(name) << "QProgressBar" << QRect(48, y, 153, 17) << QString() << QString();

    // The boxes share a height of 17 and differ in width: the last is 121 wide, the others 97.
    const auto box = [](const char* name, int x, int y, int width, const char* caption, const char* hint) {
        QTest::newRow(name) << "QCheckBox" << QRect(x, y, width, 17) << QString::fromUtf8(caption)
                            << QString::fromUtf8(hint);
    };
    box("CheckBox0", 264, 32, 97, "ランニング", "スピード減 スタミナ小 疲労小");
    box("CheckBox1", 360, 32, 97, "休養", "スピード減\u3000疲労減");
    box("CheckBox2", 264, 56, 97, "ターン練習", "テク中\u3000疲労中");
    box("CheckBox3", 360, 56, 97, "キック練習", "スピード中\u3000テク減\u3000スタミナ減\u3000疲労中");
    box("CheckBox4", 264, 80, 97, "クロール練習", "テク小\u3000スピード中\u3000スタミナ減\u3000疲労中");
    box("CheckBox5", 360, 80, 97, "潜水練習", "テク小\u3000スピード減\u3000疲労小\u3000");
    box("CheckBox6", 264, 104, 97, "フォーム練習", "テク中\u3000疲労中");
    box("CheckBox7", 360, 104, 121, "ウェイトトレーニング", "テク減\u3000スタミナ大\u3000スピード小\u3000疲労大");

    QTest::newRow("Shape1") << "QWidget" << QRect(56, 144, 385, 73) << QString() << QString();
}

void MainWindowTest::controlsFollowTheLayout()
{
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    Window window;
    // Searched as a plain QWidget so that one test serves the four kinds of control; the kind
    // itself is checked two lines on, by class name.
    QWidget* control = window.find(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    QVERIFY(control->inherits(kind.toLatin1().constData()));
    // The same parent for each control is what makes the positions comparable, since pos() is
    // relative to the parent.
    QCOMPARE(control->parentWidget(), window.form.centralWidget());
    QCOMPARE(control->pos(), geometry.topLeft());
    if (geometry.size().isEmpty())
        QCOMPARE(control->size(), control->sizeHint());
    else
        QCOMPARE(control->size(), geometry.size());
    QCOMPARE(control->toolTip(), hint);

    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* checkBox = qobject_cast<QCheckBox*>(control)) {
        QCOMPARE(checkBox->text(), text);
        // No training is chosen at the start, so a first use without any tick leaves the athlete's
        // values as drawn.
        QVERIFY(!checkBox->isChecked());
    }
    if (auto* bar = qobject_cast<QProgressBar*>(control)) {
        // A range of 0 to 100 means that the bars show scaled values: a speed of 4300 cannot be
        // given to them as it is.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QVERIFY(!bar->isTextVisible());
    }
}

void MainWindowTest::windowIsFixedWithTheClientAreaBelowTheMenu()
{
    Window window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    QWidget* client = window.form.centralWidget();
    auto* menu = window.find<QMenuBar>("MainMenu1");

    QCOMPARE(window.form.windowTitle(), QStringLiteral("PLOVANT"));
    QCOMPARE(window.form.windowType(), Qt::Window); // a tool window would leave the task bar
    QCOMPARE(client->size(), QSize(486, 221));
    // QRect::bottom() is the last row inside the rectangle, so the client area starts one below
    // it: a bar 22 high at y 0 has its bottom at 21 and the client at 22.
    QCOMPARE(client->y(), menu->geometry().bottom() + 1);
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(window.form.minimumSize(), window.form.maximumSize());
    // The menu bar's height follows the font and style, so it is measured; just the 221 of the
    // client area are fixed.
    QCOMPARE(window.form.size(), QSize(486, menu->height() + 221));
    // The client area, menu bar included, at its place; the frame around it.
    QCOMPARE(window.form.pos(), QPoint(229, 421));
    QVERIFY(!window.form.windowIcon().isNull());

    // The day's command first, the run menu and the game menu (their own
    // tests) after it.
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().first(), window.n1());
    QCOMPARE(window.n1()->text(), QStringLiteral("日程進行(&A)"));
    QVERIFY(window.n1()->menu() == nullptr);
    QVERIFY(window.n1()->isEnabled());

    // The message lines are opaque on the highlight colour, over the white frame.
    for (const char* name : {"Labelmes1", "Labelmes2"}) {
        QLabel* line = window.find<QLabel>(name);
        QVERIFY(line->autoFillBackground());
        QCOMPARE(line->palette().color(QPalette::Window), window.form.palette().color(QPalette::Light));
    }
    // grab() draws the widget with its children. The message lines are its siblings, not its
    // children, so they do not cover the pixels read below.
    const QImage frame = window.find("Shape1")->grab().toImage();
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(frame.pixelColor(frame.width() - 1, frame.height() - 1), QColor(Qt::black));
    // Two rows above the bottom edge, in the middle: inside the black outline, where the fill must
    // show.
    QCOMPARE(frame.pixelColor(frame.width() / 2, frame.height() - 3), QColor(Qt::white));
    QCOMPARE(window.form.palette().color(QPalette::Window), window.form.palette().color(QPalette::Button));
}

void MainWindowTest::tabWalksTheBoxesTheBarsAndTheMessageLines()
{
    Window window;
    window.showActive();
    // The window opens with the first box focused.
    QStringList walked{QApplication::focusWidget()->objectName()};
    // Eight boxes, four bars and two message lines make 14 stops, so the 14th Tab must come back
    // to the first box. With the starting focus, 15 names are gathered.
    for (int step = 0; step < 14; ++step) {
        // Sent to whatever has the focus at that moment, so the walk follows the real tab order
        // rather than a list assumed here.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // Then the message lines, for a screen reader to read them.
    const QStringList expected{"CheckBox0", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",
                               "CheckBox5", "CheckBox6", "CheckBox7", "ProgressBarsp", "ProgressBarst",
                               "ProgressBartec", "ProgressBartir", "Labelmes1", "Labelmes2", "CheckBox0"};
    QCOMPARE(walked, expected);

    // Space ticks the focused box.
    QTest::keyClick(window.box(0), Qt::Key_Space);
    QVERIFY(window.box(0)->isChecked());
}

void MainWindowTest::dateNumbersSitInTheGapsOfTheFrame_data()
{
    QTest::addColumn<QString>("number");
    // Both are counts of characters in 年, two spaces, 月, four spaces, 日. The month's gap is
    // therefore 1 to 3 and the day's 4 to 8; -1 stands for no limit on the left.
    QTest::addColumn<int>("from"); // the frame's text up to the gap's start
    QTest::addColumn<int>("to");   // and up to its end

    // Year: left of the frame. Month: the two spaces after 年. Day: the
    // spaces after 月. Two-digit months and days must fit too.
    QTest::newRow("Labelyear 1") << "1" << -1 << 0;
    QTest::newRow("Labelmonth 1") << "1" << 1 << 3;
    QTest::newRow("Labelmonth 12") << "12" << 1 << 3;
    QTest::newRow("Labelday 1") << "1" << 4 << 8;
    QTest::newRow("Labelday 30") << "30" << 4 << 8;
}

void MainWindowTest::dateNumbersSitInTheGapsOfTheFrame()
{
    QFETCH(QString, number);
    QFETCH(int, from);
    QFETCH(int, to);

    Window window;
    QLabel* frame = window.find<QLabel>("Label1");
    // The row names carry the number after a space to keep them distinct; the part before it is
    // the label's object name.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0);
    QLabel* label = window.find<QLabel>(name.toLatin1().constData());
    const QFontMetrics metrics(frame->font());
    // Halving the smallest int gives a bound that any real position passes and that still leaves
    // room for arithmetic without overflow.
    const int gapStart = from < 0 ? std::numeric_limits<int>::min() / 2
                                  : frame->x() + metrics.horizontalAdvance(frame->text().left(from));
    // For the year, left(0) is empty and has no width, so the gap ends exactly where the frame
    // begins.
    const int gapEnd = frame->x() + metrics.horizontalAdvance(frame->text().left(to));
    const int numberStart = label->x();
    // Measures the number from the table, not the label's present text. That is how 12 and 30 are
    // tested while the window still shows 1.
    const int numberEnd = label->x() + QFontMetrics(label->font()).horizontalAdvance(number);
    QVERIFY2(gapStart <= numberStart && numberEnd <= gapEnd,
             qPrintable(QStringLiteral("%1 spans %2..%3, the gap %4..%5")
                            .arg(number).arg(numberStart).arg(numberEnd).arg(gapStart).arg(gapEnd)));
    QCOMPARE(label->y(), frame->y());
}

void MainWindowTest::yearNumberEndsWhereOneDigitEnds_data()
{
    QTest::addColumn<int>("year");
    QTest::newRow("year 1") << 1;
    QTest::newRow("year 9") << 9;
    QTest::newRow("year 10") << 10;
}

// One digit of room before the frame's 年: years 1 to 9 stand where they
// always did, and 10 grows to the left instead of into 年.
void MainWindowTest::yearNumberEndsWhereOneDigitEnds()
{
    QFETCH(int, year);

    Window window;
    plovant::SeededRandomSource rivals(99);
    plovant::HeadlessMeetRace headless(rivals);
    // Replaces the race window for the meets on the way, so that years of play pass without
    // opening one.
    window.form.session().setMeetRace(headless);
    // Play ends on 10/8/1, so year 10 is the last this loop can reach; a row with a later year
    // would keep it running forever.
    while (window.form.session().athlete().year < year)
        window.uses(1);
    auto* label = window.find<QLabel>("Labelyear");
    QCOMPARE(label->text(), QString::number(year));
    const QFontMetrics metrics(label->font());
    // The right edge of a single digit that starts at x 22. The label's right edge has to stay
    // there however many digits it holds, so 10 begins further left than 22.
    const int oneDigitEnd = 22 + metrics.horizontalAdvance(QStringLiteral("1"));
    QCOMPARE(label->x() + label->width(), oneDigitEnd);
    QVERIFY(label->x() + metrics.horizontalAdvance(label->text()) <= window.find<QLabel>("Label1")->x());
    if (year < 10)
        QCOMPARE(label->x(), 22);
    QCOMPARE(label->y(), 8);
}

void MainWindowTest::fontCoversJapanese_data()
{
    QTest::addColumn<QString>("control");
    for (const char* name : {"Label1", "Labelmes1", "CheckBox7", "MainMenu1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MainWindowTest::fontCoversJapanese()
{
    QFETCH(QString, control);

    Window window;
    // QFontInfo describes the font that was really found, whereas font() would repeat the one
    // asked for, even if the system lacks it.
    const QFontInfo shown(window.find(control.toLatin1().constData())->font());
    QCOMPARE(shown.pixelSize(), 12);
    QVERIFY2(QFontDatabase::writingSystems(shown.family()).contains(QFontDatabase::Japanese),
             qPrintable(shown.family()));
}

void MainWindowTest::creationShowsTheDrawnAthlete_data()
{
    QTest::addColumn<std::vector<std::int32_t>>("draws");
    QTest::addColumn<QStringList>("numbers"); // Label2 to Label5
    // Speed, stamina and technique are divided by 200 and cut off: 7998 gives 39 and 1500 gives 7.
    // Fatigue is on another scale, 8320 giving 83 in fatigueWarningAppearsAbove8000.
    QTest::addColumn<QList<int>>("bars");     // speed, stamina, technique, fatigue

    QTest::newRow("lowest draws") << std::vector<std::int32_t>{0, 0, 0, 0, 0, 0}
                                  << QStringList{"4000", "5000", "1500", "0"} << QList<int>{20, 25, 7, 0};
    // The draws are made from 2000, so 1999 is the top: 4000 + 2 * 1999 = 7998 speed, 5000 + 1999
    // = 6999 stamina, 1500 + 3 * 1999 = 7497 technique.
    QTest::newRow("highest draws") << std::vector<std::int32_t>{1999, 1999, 1999, 1999, 1999, 1999}
                                   << QStringList{"7998", "6999", "7497", "0"} << QList<int>{39, 34, 37, 0};
    // Each draw lands in its own attribute: kick, stroke, stamina, turn, dive, form.
    QTest::newRow("one draw each") << std::vector<std::int32_t>{1, 20, 300, 4, 50, 600}
                                   << QStringList{"4021", "5300", "2154", "0"} << QList<int>{20, 26, 10, 0};
}

void MainWindowTest::creationShowsTheDrawnAthlete()
{
    QFETCH(std::vector<std::int32_t>, draws);
    QFETCH(QStringList, numbers);
    QFETCH(QList<int>, bars);

    // The script has just six values, so the start-up race already draws from the fixed seed. The
    // draws are compared by the limits they were asked with, which do not depend on the values
    // returned.
    Window window(draws);
    // The athlete's six draws, then the start-up race's one lane of rivals.
    QCOMPARE(window.random.asked(), (std::vector<std::int32_t>{2000, 2000, 2000, 2000, 2000, 2000, 1000, 1000, 1000,
                                                               46, 10, 1000, 1000}));
    QCOMPARE((QStringList{window.text("Label2"), window.text("Label3"), window.text("Label4"), window.text("Label5")}),
             numbers);
    QCOMPARE((QList<int>{window.find<QProgressBar>("ProgressBarsp")->value(),
                         window.find<QProgressBar>("ProgressBarst")->value(),
                         window.find<QProgressBar>("ProgressBartec")->value(),
                         window.find<QProgressBar>("ProgressBartir")->value()}),
             bars);
    QCOMPARE(window.date(), QStringLiteral("1/1/1"));
}

void MainWindowTest::oneUseMovesTheDateAndAppliesTheTickedBoxes_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QList<int>>("ticked");
    // A gain over the 5300 the known athlete starts with, whereas the two texts are the full
    // numbers expected on screen, such as 4300 - 3 = 4297 for running.
    QTest::addColumn<int>("staminaGain");
    QTest::addColumn<QString>("tired");
    QTest::addColumn<QString>("speed");

    QTest::newRow("menu click, weight training") << Input::Click << QList<int>{7} << 10 << "320" << "4306";
    QTest::newRow("Alt+A, running") << Input::AltA << QList<int>{0} << 5 << "100" << "4297";
    QTest::newRow("trigger, nothing ticked") << Input::Trigger << QList<int>{} << 0 << "0" << "4300";
    QTest::newRow("trigger, all eight") << Input::Trigger << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 8 << "1190"
                                        << "4315";
}

void MainWindowTest::oneUseMovesTheDateAndAppliesTheTickedBoxes()
{
    QFETCH(Input, input);
    QFETCH(QList<int>, ticked);
    QFETCH(int, staminaGain);
    QFETCH(QString, tired);
    QFETCH(QString, speed);

    Window window;
    window.showActive();
    for (int item : ticked) {
        QCheckBox* box = window.box(item);
        // Aimed near the left edge at half height, where the tick mark is, so the hit does not
        // depend on how long the caption is.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
    }
    window.use(input);

    QCOMPARE(window.date(), QStringLiteral("1/1/2"));
    QCOMPARE(window.text("Label3").toInt(), 5300 + staminaGain);
    QCOMPARE(window.text("Label5"), tired);
    QCOMPARE(window.text("Label2"), speed);
    QCOMPARE(window.text("Labelmes1"), QStringLiteral("試合の予定無し"));
    QCOMPARE(window.text("Labelmes2"), QString());
    for (const char* name : {"Labelday", "Label3", "Label5", "Labelmes1", "Labelmes2"}) {
        QLabel* label = window.find<QLabel>(name);
        // The labels have no fixed size, so each change of text has to resize them too; one left
        // at its old size would cut off a longer text.
        QCOMPARE(label->size(), label->sizeHint());
    }
    // The boxes stay as the player left them.
    for (int item = 0; item < plovant::kTrainingItemCount; ++item)
        QCOMPARE(window.box(item)->isChecked(), ticked.contains(item));
}

void MainWindowTest::fatigueWarningAppearsAbove8000()
{
    Window window;
    window.box(7)->setChecked(true); // +320 fatigue a day
    // 25 * 320 is exactly 8000, which must not warn yet; the use after it gives 8320 and does.
    window.uses(25);
    QCOMPARE(window.text("Label5"), QStringLiteral("8000"));
    QCOMPARE(window.text("Labelmes2"), QString());
    window.uses(1);
    QCOMPARE(window.text("Label5"), QStringLiteral("8320"));
    QCOMPARE(window.text("Labelmes2"), QStringLiteral("疲労が溜まってます!!"));
    QCOMPARE(window.find<QProgressBar>("ProgressBartir")->value(), 83);
    window.box(7)->setChecked(false);
    window.box(1)->setChecked(true); // rest: -500
    // 8320 - 500 = 7820 is below the limit again, so the warning must be taken away and not just
    // left standing.
    window.uses(1);
    QCOMPARE(window.text("Labelmes2"), QString());
}

void MainWindowTest::rapidUsesAdvanceExactlyThatManyDays_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("uses");
    QTest::addColumn<QString>("date");

    QTest::newRow("5 triggers") << Input::Trigger << 5 << "1/1/6";
    QTest::newRow("30 triggers roll the month") << Input::Trigger << 30 << "1/2/1";
    QTest::newRow("12 menu clicks") << Input::Click << 12 << "1/1/13";
    QTest::newRow("Alt+A held: 1 press and 9 repeats") << Input::AltA << 10 << "1/1/11";
}

void MainWindowTest::rapidUsesAdvanceExactlyThatManyDays()
{
    QFETCH(Input, input);
    QFETCH(int, uses);
    QFETCH(QString, date);

    Window window;
    window.showActive();
    // Gives a second count of the days, apart from the date: 30 uses must show 30 * 150 = 4500. A
    // day that moved the date without training, or trained twice, would show here.
    window.box(2)->setChecked(true); // turn practice: +150 fatigue a day
    // A held key is one Alt press, one A press, then A presses marked as repeats (i > 0), and the
    // two releases. keyClick would send a release after each press and so could not show this.
    if (input == Input::AltA) {
        // No event loop between the repeats, as when the keyboard floods the queue.
        QTest::simulateEvent(&window.form, true, Qt::Key_Alt, Qt::NoModifier, QString(), false);
        for (int i = 0; i < uses; ++i)
            QTest::simulateEvent(&window.form, true, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), i > 0);
        QTest::simulateEvent(&window.form, false, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false);
        QTest::simulateEvent(&window.form, false, Qt::Key_Alt, Qt::AltModifier, QString(), false);
    } else {
        for (int i = 0; i < uses; ++i)
            window.use(input);
    }
    // Runs whatever the uses left posted before anything is compared, so a day played late is
    // counted as well.
    QCoreApplication::processEvents();

    QCOMPARE(window.date(), date);
    QCOMPARE(window.text("Label5"), QString::number(150 * uses));
}

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
public:
    // Becomes a child of the widget it watches. As a local variable it must be declared after the
    // window, so that it is destroyed first and not deleted by its parent.
    explicit PaintCounter(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on; true would swallow it and the widget would no
        // longer be painted.
        return false;
    }
};

void MainWindowTest::eachAltAPressIsOneDayAndLeavesTheMenuBarUnlit_data()
{
    QTest::addColumn<Through>("through");
    QTest::addColumn<QString>("keyboardAt");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("duringARun");
    // How far one press moves the date: 1 where the command is to be played, 0 where the press
    // must have no effect.
    QTest::addColumn<int>("daysAPress");

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers ctrlAlt = alt | Qt::ControlModifier;
    QTest::newRow("Alt+A sent to the form, a box has the keyboard")
        << Through::Widget << "CheckBox0" << alt << false << 1;
    QTest::newRow("Alt+A as the desktop sends it, to a box") << Through::Window << "CheckBox3" << alt << false << 1;
    QTest::newRow("Alt+A as the desktop sends it, to a bar")
        << Through::Window << "ProgressBartir" << alt << false << 1;
    QTest::newRow("Alt+A during a run plays nothing") << Through::Window << "CheckBox0" << alt << true << 0;
    QTest::newRow("Alt+A sent to the form during a run") << Through::Widget << "CheckBox0" << alt << true << 0;
    QTest::newRow("Ctrl+Alt+A plays nothing") << Through::Window << "CheckBox0" << ctrlAlt << false << 0;
    QTest::newRow("Ctrl+Alt+A sent to the form") << Through::Widget << "CheckBox0" << ctrlAlt << false << 0;
}

void MainWindowTest::eachAltAPressIsOneDayAndLeavesTheMenuBarUnlit()
{
    QFETCH(Through, through);
    QFETCH(QString, keyboardAt);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, duringARun);
    QFETCH(int, daysAPress);

    Window window;
    window.showActive();
    auto* bar = window.find<QMenuBar>("MainMenu1");
    QWidget* keyboard = window.find(keyboardAt.toLatin1().constData());
    // The focus change and the first painting are settled before the counter is made, so that it
    // counts just what the presses cause.
    keyboard->setFocus();
    QCoreApplication::processEvents();
    PaintCounter counter(*bar);
    if (duringARun)
        window.form.session().startRun(plovant::RunLength::Week); // its first day waits for the event loop
    // Where Qt looks the key up it serves its two owners in this window in
    // turn: enough presses for each to have had several.
    for (int press = 1; press <= 6; ++press) {
        window.press(through, Qt::Key_A, modifiers);
        QCOMPARE(bar->activeAction(), nullptr);
        QCOMPARE(QApplication::focusWidget(), keyboard);
        // Checked after each press, so a day lost on one press and made up on the next is still
        // noticed. With one day a press the third gives 1/1/4; with none the date stays at 1/1/1.
        QCOMPARE(window.date(), QStringLiteral("1/1/%1").arg(1 + press * daysAPress));
    }
    // Must come before the event loop runs: the run's first day is still waiting and would
    // otherwise be played, moving the date that the next check expects unchanged.
    window.form.session().stopRun();
    QCoreApplication::processEvents();
    QCOMPARE(window.date(), QStringLiteral("1/1/%1").arg(1 + 6 * daysAPress));
    // A run greys the command out and back, which repaints the bar.
    if (!duringARun)
        QCOMPARE(counter.paints, 0);
    // The first box has the keyboard in several rows; the presses must not have ticked it on their
    // way.
    QCOMPARE(window.box(0)->isChecked(), false);
}

void MainWindowTest::theMenuBarKeepsItsKeysAroundAltA_data()
{
    QTest::addColumn<Through>("through");

    QTest::newRow("sent to the form") << Through::Widget;
    QTest::newRow("as the desktop sends them") << Through::Window;
}

// Alt alone still takes the keyboard to the menu bar, and the menus still
// open by their letters, before and after a day played by Alt+A.
void MainWindowTest::theMenuBarKeepsItsKeysAroundAltA()
{
    QFETCH(Through, through);

    Window window;
    window.showActive();
    auto* bar = window.find<QMenuBar>("MainMenu1");
    auto* gameMenu = window.find<QMenu>("GameMenu");
    auto* runMenu = window.find<QMenu>("RunMenu");
    // Leaves the menu bar in the steps a player needs: one Escape closes an open menu but keeps
    // the bar focused, a second gives the keyboard back. Pass null when no menu is open. The waits
    // are there because a popup may appear and vanish with a delay.
    const auto leave = [bar](QMenu* menu) {
        if (menu != nullptr) {
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
        }
        QVERIFY(bar->hasFocus());
        QTest::keyClick(bar, Qt::Key_Escape);
        QCOMPARE(bar->activeAction(), nullptr);
    };
    // Two days are played per round, one from the window and one from the menu bar: days 2 and 3
    // in the first, 4 and 5 in the second. The second round shows that the first left nothing
    // behind.
    for (int round = 1; round <= 2; ++round) {
        window.press(through, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(window.date(), QStringLiteral("1/1/%1").arg(2 * round));
        QCOMPARE(bar->activeAction(), nullptr);

        window.press(through, Qt::Key_Alt, Qt::NoModifier);
        // Alt alone lights the first entry without playing it, so the date may not move until
        // Alt+A follows.
        QCOMPARE(bar->activeAction(), window.n1());
        QVERIFY(bar->hasFocus());
        // With the menu bar walked by keys, Alt+A is still the day.
        QTest::keyClick(bar, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(window.date(), QStringLiteral("1/1/%1").arg(2 * round + 1));
        leave(nullptr);
        window.press(through, Qt::Key_G, Qt::AltModifier);
        leave(gameMenu);
        window.press(through, Qt::Key_M, Qt::AltModifier);
        leave(runMenu);
        // After the last Escape the focus must be back where it was before the first Alt, on the
        // box focused when the window opened.
        QVERIFY(window.box(0)->hasFocus());
    }
    QCOMPARE(window.date(), QStringLiteral("1/1/5"));
}

void MainWindowTest::triggersDuringAModalRaceRunNoExtraDay()
{
    Window window;
    window.showActive();
    SneakyModalRace race(window);
    window.form.session().setMeetRace(race);
    // 198 uses from 1/1/1 end on 1/7/19, so the next trigger is the one that meets the race.
    window.uses(6 * 30 + 18);
    QCOMPARE(window.date(), QStringLiteral("1/7/19"));
    QCOMPARE(window.text("Labelmes1"), QStringLiteral("次の大会は7月20日 ぺけらの水泳大会"));

    // Returns after the race is over. This single use goes through two dates: 1/7/20 is on screen
    // during the race and 1/7/21 once the place is known.
    window.n1()->trigger(); // the local meet
    QCOMPARE(race.races, 1);
    // The day of the meet was on screen behind the race.
    QCOMPARE(race.dateDuringRace, QStringLiteral("1/7/20"));
    QCOMPARE(race.messageDuringRace, QStringLiteral("試合の予定無し"));
    QCOMPARE(window.date(), QStringLiteral("1/7/21"));
    QCOMPARE(window.text("Labelmes1"), QStringLiteral("ぺけらの水泳大会は2位でした"));

    // Whatever is still posted from the race is delivered now: a trigger
    // that had not been dropped would run a day here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.date(), QStringLiteral("1/7/21"));
    QCOMPARE(race.races, 1);

    // Shows that the triggers were dropped for the length of the race and not that the command
    // stayed dead after it.
    window.n1()->trigger(); // the menu listens again
    QCOMPARE(window.date(), QStringLiteral("1/7/22"));
}

void MainWindowTest::aMeetDayRacesInTheRaceWindowAndShowsThePlace()
{
    // Rivals with every draw at its top: the athlete cannot win, so the place
    // is what message line 1 reports.
    std::vector<std::int32_t> script = kKnownAthlete;
    // The start-up race takes its seven draws first. Without these zeros the values meant for the
    // meet's rivals would be used up before the window even opens.
    script.insert(script.end(), kStartUpRace.begin(), kStartUpRace.end());
    // Seven draws for each of four lanes, in the order of the limits seen at start-up: 1000, 1000,
    // 1000, 46, 10, 1000, 1000. So 999 and 45 are the largest possible there, while the fifth draw
    // is 0.
    for (int lane = 0; lane < 4; ++lane)
        script.insert(script.end(), {999, 999, 999, 45, 0, 999, 999});
    Window window(script);
    window.showActive();
    window.uses(6 * 30 + 18);
    QCOMPARE(window.date(), QStringLiteral("1/7/19"));

    // Set up before the click, because the click returns after the race and the driver has to act
    // while it is open.
    ModalRaceDriver driver;
    QString dateBehindTheRace;
    driver.onOpen = [&](TForm2& race) {
        dateBehindTheRace = window.date();
        QCOMPARE(race.parentWidget(), &window.form);
    };
    window.use(Input::Click);

    QCOMPARE(driver.forcedEnds, 0);
    QCOMPARE(driver.races.size(), std::size_t{1});
    QCOMPARE(dateBehindTheRace, QStringLiteral("1/7/20"));
    QCOMPARE(driver.races[0].meetName, QStringLiteral("ぺけらの水泳大会"));
    const QString place = driver.races[0].place;
    // Any place but the first will do, since the exact one is not fixed by the script alone; the
    // message is then compared with whatever place the race window showed.
    QVERIFY2(QRegularExpression(QStringLiteral("^[234]位$")).match(place).hasMatch(), qPrintable(place));
    QCOMPARE(window.text("Labelmes1"), QStringLiteral("ぺけらの水泳大会は") + place + QStringLiteral("でした"));
    QCOMPARE(window.date(), QStringLiteral("1/7/21"));
    // The race window is gone once its place has been read.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // No event loop runs between the click and this check, so a race window still waiting for a
    // later deletion would be found here.
    QVERIFY(window.form.findChildren<TForm2*>().isEmpty());

    // The main window takes the keyboard again.
    QTRY_VERIFY(QApplication::activeWindow() == &window.form);
    window.use(Input::AltA);
    QCOMPARE(window.date(), QStringLiteral("1/7/22"));
    QCOMPARE(driver.races.size(), std::size_t{1});
}

void MainWindowTest::firstMeetRacesAloneWhenUsesOutrunTheEventLoop()
{
    // The paced run is the reference: it is checked on its own first, then the flooded run is
    // compared with it.
    const FirstMeet paced = raceTheFirstMeet(true);
    const FirstMeet flooded = raceTheFirstMeet(false);
    QVERIFY(paced.startUpFinished);
    QCOMPARE(paced.startUpPlace, 1);
    QCOMPARE(paced.forcedEnds, 0);
    QCOMPARE(paced.races, std::size_t{1});
    // The meet runs to its End tick for tick as it does at the player's pace.
    QVERIFY(flooded.startUpFinished);
    QCOMPARE(flooded.forcedEnds, 0);
    QCOMPARE(flooded.races, std::size_t{1});
    QCOMPARE(flooded.place, paced.place);
    // Equal places could be chance; equal tick counts show that the race itself took the same
    // course.
    QCOMPARE(flooded.ticks, paced.ticks);
}

void MainWindowTest::seasonEndDisablesTheMenuForGood()
{
    Window window;
    window.showActive();
    plovant::SeededRandomSource rivals(99);
    plovant::HeadlessMeetRace headless(rivals);
    window.form.session().setMeetRace(headless);
    window.box(4)->setChecked(true);
    window.box(1)->setChecked(true);

    int used = 0;
    // The limit ends the loop if the command is never disabled; the check after it then fails
    // instead of the test hanging.
    while (window.n1()->isEnabled() && used < 4000) {
        window.uses(1);
        ++used;
    }
    QVERIFY(!window.n1()->isEnabled());
    QCOMPARE(window.date(), QStringLiteral("10/8/1"));
    QCOMPARE(window.text("Labelmes2"), QStringLiteral("ゲームオーバー"));
    const std::int32_t wins = window.form.session().athlete().wins;
    // The closing text depends on the wins, which the rivals' seed decides, so it is looked up
    // from the session's count rather than written out here.
    QCOMPARE(window.text("Labelmes1"), QString::fromUtf8(plovant::epilogueFor(wins)));

    // Gathers the text of every label in the window, so one comparison catches a change in the
    // date, the values or the messages.
    const auto shown = [&window] {
        QStringList texts;
        for (QLabel* label : window.form.findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    const QStringList atTheEnd = shown();
    // Weight training would change speed, stamina, technique and fatigue, so a day played after
    // the end could not pass unseen.
    window.box(7)->setChecked(true);
    window.use(Input::Trigger);
    window.use(Input::Click);
    window.use(Input::AltA);
    // Calls the handler directly, past the disabled action, so the end of play has to hold there
    // as well and not just in the greyed-out menu.
    QMetaObject::invokeMethod(&window.form, &TForm1::N1Click);
    QCoreApplication::processEvents();
    QCOMPARE(shown(), atTheEnd);
    QVERIFY(!window.n1()->isEnabled());
}

void MainWindowTest::screenReaderNamesFollowTheValues()
{
    Window window;
    // The bars speak caption and value together, and Label1 speaks the whole date, though the
    // numbers are shown by separate labels. These names have to be renewed whenever the values
    // change.
    const auto names = [&window] {
        QStringList spoken;
        for (const char* name : {"ProgressBarsp", "ProgressBarst", "ProgressBartec", "ProgressBartir", "Label1",
                                 "Labelmes1", "Labelmes2"})
            spoken << accessibleName(window.find(name));
        return spoken;
    };
    QCOMPARE(names(), (QStringList{"スピード 4300", "スタミナ 5300", "技術 3000", "疲労 0", "1年 1月 1日",
                                   "練習メニューを選んで日程進行してください。メニューは複数選べます。",
                                   "カーソルをメニューの上に移動するとヒントが出ます。"}));

    window.box(7)->setChecked(true);
    window.uses(1);
    // One day of weight training: speed + 6, stamina + 10, technique - 4, fatigue + 320. The
    // second message line is empty now, and its spoken name must be empty too, not the old hint.
    QCOMPARE(names(), (QStringList{"スピード 4306", "スタミナ 5310", "技術 2996", "疲労 320", "1年 1月 2日",
                                   "試合の予定無し", ""}));

    for (int item = 0; item < plovant::kTrainingItemCount; ++item) {
        QCheckBox* box = window.box(item);
        // A box is spoken with its caption, and its hint, otherwise seen just under the mouse, is
        // offered as the description.
        QCOMPARE(accessibleName(box), box->text());
        QCOMPARE(accessibleDescription(box), box->toolTip());
    }
}

// Supplies a main() of its own that creates the QApplication, so setUpApplication() has to be
// called in initTestCase(). The moc file is included below because the Q_OBJECT class is declared
// in this source and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
