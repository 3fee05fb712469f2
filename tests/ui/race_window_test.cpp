// The race window, offscreen: its controls, the tick's drawing on its images,
// the finish, the keys that may and may not end it, and its meet seam.

#include "artwork.h"
#include "athlete.h"
#include "game_font.h"
#include "game_start.h"
#include "headless_race.h"
#include "lane_table.h"
#include "modal_race_driver.h"
#include "pixel_image.h"
#include "race_canvas.h"
#include "race_setup.h"
#include "race_tick.h"
#include "race_window.h"
#include "random_source.h"
#include "shared_race.h"
#include "stamina_bar.h"
#include "window_meet_race.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

// Each RaceRecord starts its own source from this seed, so two records built and entered the same
// way hold the same athlete and run the same race. The tests that set a window beside a headless
// race, or beside another window, rest on that.
constexpr std::uint32_t kSeed = 7;
// Short enough to finish in a few dozen ticks with a fresh athlete.
constexpr std::int32_t kShortRace = 150000;
// Ends the ticking loops when a race never finishes, so the check after the loop fails instead of
// the test hanging. In tickToFinish it counts timer events, not race ticks: at ×16 one event runs
// four ticks.
constexpr int kTickBound = 100000;

// A fresh athlete entered in a race of the given size.
struct RaceRecord {
    // lastLane is the index of the last lane, not a count: 4 gives five lanes, 3 gives four and 7
    // gives eight.
    explicit RaceRecord(std::int32_t lastLane = 4, std::int32_t raceLength = kShortRace)
    {
        // Comes before the assignments below, so that the rival base, lanes, length and name the
        // tests rely on are the last word on the athlete, whatever was drawn here.
        plovant::createAthlete(athlete, random);
        athlete.rivalBase = 2500;
        athlete.lastLane = lastLane;
        athlete.raceLength = raceLength;
        athlete.meetName = "日本選手権";
    }
    plovant::SeededRandomSource random{kSeed};
    plovant::Athlete athlete;
    // Carries what outlasts a single race, such as the pace. Two windows built on the same record
    // therefore belong to one run, while a second record stands for another run that knows nothing
    // of the first.
    SharedRace shared;
    // The window ticks this very object, so a test reads record.race after a tick to see what the
    // window did. A record is declared before the windows made on it, which are therefore
    // destroyed first.
    plovant::RaceState race;
};

// Seeded races to watch at every pace. A stat given as 0 stays as drawn.
struct PacedRace {
    std::int32_t raceLength;
    std::int32_t kickAndStroke;
    std::int32_t stamina;
    bool rescued; // whether the race ends by the rescue of a stalled athlete
};

// Eight lanes: a short race, a weak swimmer's long one (over 2000 ticks),
// and one whose athlete runs out of stamina and stalls.
const PacedRace kOrdinaryRace{kShortRace, 0, 0, false};
// Here 500 goes to both kick and stroke, and the final 0 leaves stamina as createAthlete drew it.
const PacedRace kLongSlowRace{4500000, 500, 0, false};
// Stamina 500 with kick and stroke as drawn: the athlete tires before the end, and the last field
// makes the pace test demand that the race ended by the rescue.
const PacedRace kRescuedRace{3000000, 0, 500, true};

// Call it before a window or raceSetup is made on the record, as the callers here do, since it
// changes the athlete the race is set up from.
void enter(RaceRecord& record, const PacedRace& paced)
{
    // Replaces the last lane the record was built with, so a default record of five lanes races
    // with eight.
    record.athlete.lastLane = 7;
    record.athlete.raceLength = paced.raceLength;
    if (paced.kickAndStroke != 0) {
        record.athlete.kickPower = paced.kickAndStroke;
        record.athlete.strokePower = paced.kickAndStroke;
    }
    if (paced.stamina != 0)
        record.athlete.stamina = paced.stamina;
}

// The first difference between two races' lane tables and own variables.
QString raceDifference(const plovant::RaceState& seen, const plovant::RaceState& headless)
{
    // Pointers to members let one loop compare the columns and name the one that differs. A column
    // of LaneTable without a row here goes unnoticed, so add one when the table grows.
    const std::pair<const char*, plovant::LaneColumn plovant::LaneTable::*> columns[] = {
        {"laneDrawX", &plovant::LaneTable::laneDrawX},       {"laneTurnX", &plovant::LaneTable::laneTurnX},
        {"laneFrame", &plovant::LaneTable::laneFrame},       {"laneProgress", &plovant::LaneTable::laneProgress},
        {"laneDistance", &plovant::LaneTable::laneDistance}, {"laneSpeed", &plovant::LaneTable::laneSpeed},
        {"laneKick", &plovant::LaneTable::laneKick},         {"laneStroke", &plovant::LaneTable::laneStroke},
        {"laneStamina", &plovant::LaneTable::laneStamina},   {"laneDive", &plovant::LaneTable::laneDive},
        {"laneTurn", &plovant::LaneTable::laneTurn},         {"laneForm", &plovant::LaneTable::laneForm},
    };
    // The message gives the tick of the first argument's race. When the tick counts themselves
    // differ, "ticks" is named only if the lane columns agree, because those are compared first.
    const QString at = QStringLiteral("tick %1: ").arg(seen.ticks);
    for (const auto& [name, column] : columns) {
        if (seen.lanes.*column != headless.lanes.*column)
            return at + QString::fromLatin1(name);
    }
    // These variables have different types, so each comparison is made here and only its outcome
    // is kept beside the name. A new variable of the race needs a row to be compared.
    const std::pair<const char*, bool> fields[] = {
        {"ticks", seen.ticks == headless.ticks},
        {"rank", seen.rank == headless.rank},
        {"staminaPercent", seen.staminaPercent == headless.staminaPercent},
        {"finished", seen.finished == headless.finished},
        {"rescued", seen.rescued == headless.rescued},
        {"bestProgress", seen.bestProgress == headless.bestProgress},
        {"ticksWithoutProgress", seen.ticksWithoutProgress == headless.ticksWithoutProgress},
    };
    for (const auto& [name, same] : fields) {
        if (!same)
            return at + QString::fromLatin1(name);
    }
    // An empty string means that nothing differed, which is why callers compare the result with
    // QString() or ask isEmpty().
    return {};
}

// Finds a button by the name assistive tools read, so it works whether the button shows text or an
// icon. Returns null when no button has that name, as in a window never shown, whose controls are
// not built yet.
QToolButton* paceButton(const QWidget& window, const QString& accessibleName)
{
    for (auto* button : window.findChildren<QToolButton*>()) {
        if (button->accessibleName() == accessibleName)
            return button;
    }
    return nullptr;
}

// The pace control's choices, by the names assistive tools read.
const QString kPaceNames[] = {QStringLiteral("×1"), QStringLiteral("×4"), QStringLiteral("×16"),
                              QStringLiteral("ゴールまで")};

// Joins the names of the checked buttons instead of stopping at the first. Two buttons down at
// once give "×1 and ×4", and none gives an empty string, so either state fails a comparison with a
// single pace.
QString checkedPace(const QWidget& window)
{
    QString checked;
    for (const QString& name : kPaceNames) {
        QToolButton* button = paceButton(window, name);
        if (button != nullptr && button->isChecked())
            checked += checked.isEmpty() ? name : QStringLiteral(" and ") + name;
    }
    return checked;
}

// How a column of the pace table watches its race, event after event.
enum class Watching { AtTimes1, AtTimes16, ToTheFinish, Switching };

// A window whose timer the test drives by hand.
std::unique_ptr<TForm2> handDrivenWindow(RaceRecord& record)
{
    // The constructor starts Timer1, so it is stopped at once: otherwise a test that runs the
    // event loop would get ticks it did not ask for. The timer can be found before show(), unlike
    // the window's widgets.
    auto window = std::make_unique<TForm2>(record.shared, record.race, record.athlete, record.random);
    window->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    return window;
}

// The same, shown: a window draws once it is on screen.
std::unique_ptr<TForm2> shownWindow(RaceRecord& record)
{
    // Ticks may come before show() too; the window then draws its latest state when shown. Tests
    // that need a window without widgets use handDrivenWindow and leave out this step.
    auto window = handDrivenWindow(record);
    window->show();
    return window;
}

// What the window system holds of the window, as the repaints left it.
QImage onScreen(QWidget& window)
{
    // The repaints asked for are posted; they reach the screen once handled.
    QApplication::processEvents();
    // Reads the pixels back from the screen, not from the widget, so an area that changed without
    // a repaint being asked for still shows its old content here. The fixed format matters because
    // QImage compares unequal when formats differ.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The whole window painted afresh, as a full repaint would show it.
QImage repaintedWhole(QWidget& window)
{
    // grab() makes the widgets draw themselves anew, whatever was repainted before. Set beside
    // onScreen(), it shows up a tick that updated too little of the screen.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Calls the timer's slot directly, so no real time passes. Returns false if the bound was reached
// first, and true without a tick when the finish is already shown.
bool tickToFinish(TForm2& window)
{
    for (int tick = 0; tick < kTickBound && !window.finishShown(); ++tick)
        window.Timer1Timer();
    return window.finishShown();
}

// Looks a child up by object name and type, and gives null when either does not match. Before the
// first show() only Timer1 can be found this way, because the widgets are built by showing.
template <class T>
T* control(const QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

PixelImage* image(const QWidget& window, const char* name)
{
    return control<PixelImage>(window, name);
}

// Forwards the tick's drawing to the window and remembers where sprites went.
class SpriteRecorder final : public plovant::RaceCanvas {
public:
    // Stands in for the window as the canvas given to raceTick, so the window must outlive it.
    // Each call is passed on, which keeps the window's back image and the recorded list in step.
    explicit SpriteRecorder(TForm2& window) : window_(window) {}
    struct Sprite {
        // x and y are the top left corner of the sprite's cell on the back image, the same
        // coordinates spriteFault reads pixels at.
        std::int32_t frame, x, y;
    };
    std::vector<Sprite> sprites;

    // The tick starts its picture with the background, so clearing here leaves the list holding
    // just the latest tick's sprites. A sprite drawn before this call would be lost from the list,
    // as it would be painted over in the picture.
    void copyBackground() override
    {
        sprites.clear();
        window_.copyBackground();
    }
    void drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y) override
    {
        sprites.push_back({frame, x, y});
        window_.drawSprite(frame, x, y);
    }
    // The remaining calls leave no record; they are forwarded so that the window goes through a
    // whole tick.
    void showStamina(std::int32_t percent) override { window_.showStamina(percent); }
    void showPlace(std::int32_t place) override { window_.showPlace(place); }
    void copyToFront() override { window_.copyToFront(); }
    void presentFinish() override { window_.presentFinish(); }

private:
    TForm2& window_;
};

// Known pixels of the artwork: every frame leaves its cell's corners to the
// water, the figures lie in rows 6 to 22 of their cells with a navy cap or
// body, and frame 0's navy oval is solid along its middle row.
constexpr QRgb kNavy = qRgb(0, 0, 128);
// Both bounds are inside the figure and count from the cell's top row. Rows 0 to 5, and row 23 to
// the last, must show the background unchanged.
constexpr int kFigureTop = 6;
constexpr int kFigureBottom = 22;
// Also relative to the cell. Row 14 is halfway between the figure's rows 6 and 22.
constexpr QPoint kUnderwaterMiddle(15, 14);

// Returns the first thing wrong with one sprite's cell, or an empty string. The cell is compared
// with the bare background, so the check presumes that no other sprite's figure reaches into the
// rows and corners tested here.
QString spriteFault(const QImage& picture, const QImage& background, const SpriteRecorder::Sprite& sprite)
{
    const int size = plovant::art::kSpriteSize;
    const QPoint at(sprite.x, sprite.y);
    const QString where = QStringLiteral("frame %1 at %2, %3: ").arg(sprite.frame).arg(sprite.x).arg(sprite.y);
    // A corner that differs means that the cell was copied as a solid square, without its
    // transparent part.
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        if (picture.pixel(at + corner) != background.pixel(at + corner))
            return where + QStringLiteral("a corner hides the water");
    }
    bool navy = false;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb shown = picture.pixel(at + QPoint(x, y));
            // For example, a sprite at y 100 may change rows 106 to 122 of the picture, and a
            // changed pixel in row 105 or 123 is reported.
            if ((y < kFigureTop || y > kFigureBottom) && shown != background.pixel(at + QPoint(x, y)))
                return where + QStringLiteral("drawn outside the figure's rows at row %1").arg(y);
            // Rebuilding the colour from its three parts sets alpha to opaque, so the comparison
            // with kNavy is about colour alone.
            navy = navy || qRgb(qRed(shown), qGreen(shown), qBlue(shown)) == kNavy;
        }
    }
    // One navy pixel is enough. This catches a cell left empty, which would pass the background
    // checks above without a fault.
    if (!navy)
        return where + QStringLiteral("no navy figure");
    // Only frame 0 has a pixel known to be solid, so the other frames rest on the looser navy
    // check.
    if (sprite.frame == 0 && picture.pixel(at + kUnderwaterMiddle) != (kNavy | 0xff000000u))
        return where + QStringLiteral("the oval's middle is not navy");
    return {};
}

// The picture is the background with each sprite's figure in its cell, and
// untouched wherever no sprite was drawn.
QString compositionFault(const QImage& picture, const QImage& background,
                         const std::vector<SpriteRecorder::Sprite>& sprites)
{
    // Gathers the checked cells as a region, so that the scan below can skip them. Cells that
    // overlap merge without harm.
    QRegion cells;
    for (const auto& sprite : sprites) {
        const QString fault = spriteFault(picture, background, sprite);
        if (!fault.isEmpty())
            return fault;
        cells += QRect(sprite.x, sprite.y, plovant::art::kSpriteSize, plovant::art::kSpriteSize);
    }
    // Scans the rest of the picture row by row and reports the first changed pixel, which catches
    // drawing that no recorded sprite accounts for.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!cells.contains(QPoint(x, y)) && picture.pixel(x, y) != background.pixel(x, y))
                return QStringLiteral("changed outside every sprite at %1, %2").arg(x).arg(y);
        }
    }
    return {};
}

// The window uses the button colour as its ground, so this is also the colour expected wherever
// nothing has been drawn on it.
QColor faceColour(const QWidget& window)
{
    return window.palette().color(QPalette::Button);
}

// What an assistive tool reads as the widget's value.
int accessibleValue(QWidget* widget)
{
    // The answer is -1 when the widget offers no accessible value. The bar runs from 0 to 100, so
    // -1 cannot pass for a real reading.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible == nullptr || accessible->valueInterface() == nullptr)
        return -1;
    return accessible->valueInterface()->currentValue().toInt();
}

// Counts the clock reseeds a window asks for, drawing from a replayable source.
class ReseedCounter final : public plovant::RandomSource {
public:
    // Counts the draw and takes the number from the seeded source, so the race stays repeatable
    // while the draws are counted.
    std::int32_t R(std::int32_t n) override
    {
        ++drawsSinceReseed;
        return seeded_.R(n);
    }
    // Only notes the request and leaves seeded_ alone: the numbers go on from where they were
    // instead of depending on the clock. Draws made before the reseed drop out of the count, so a
    // window that drew its rivals too early would come out short.
    void seedFromClock() override
    {
        ++reseeds;
        drawsSinceReseed = 0;
    }
    int reseeds = 0;
    int drawsSinceReseed = 0;

private:
    plovant::SeededRandomSource seeded_{kSeed};
};

} // namespace

// Test data columns carry their values as QVariant, which needs the types declared to Qt's
// meta-type system. The macro has to stand at global scope, after the unnamed namespace has
// closed.
Q_DECLARE_METATYPE(PacedRace)
Q_DECLARE_METATYPE(Watching)
Q_DECLARE_METATYPE(RacePace)

class RaceWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots one by one, and a slot ending in _data fills the rows for the slot
    // of the same name without the ending. Each test builds its own records and windows, so none
    // depends on an earlier one.
    void theWindowIsAFramelessModalDialogOfTheGivenSize();
    void everyControlStartsAsDesigned_data();
    void everyControlStartsAsDesigned();
    void theTimerTicksTenTimesASecondOnceCreated();
    void eachWindowReseedsFromTheClockBeforeDrawingTheRivals();
    void beforeTheFirstTickThePoolIsBlankAndTheFaceShows();
    void theStaminaBarShowsZeroToHundred_data();
    void theStaminaBarShowsZeroToHundred();
    void aTickCopiesTheBackBufferToTheFront();
    void aFourLaneRaceDrawsOnlyInTheTopFourLanes();
    void theFinishHidesThePoolKeepsThePlaceAndShowsEnd();
    void accessibleNamesFollowTheRace();
    void keysAndCloseEndTheRunOnlyAfterTheFinish_data();
    void keysAndCloseEndTheRunOnlyAfterTheFinish();
    void endEndsTheRunWithResultOne();
    void noLaneMovesAfterTheModalRunIsOver();
    void aNewWindowStopsOnlyTheWindowBeforeItOnItsOwnTable();
    void theHiddenStartupWindowRunsItsSingleTickUnseen();
    void theGamesStartUpDecodesNoPictureForItsHiddenRace();
    void aWindowShownAfterUnseenTicksShowsTheLastTicksPicture();
    void theMeetSeamReturnsThePlaceOfAScriptedRace_data();
    void theMeetSeamReturnsThePlaceOfAScriptedRace();
    void theFrontImageIsShownPixelForPixel();
    void everyPaceRunsTheSameTicks_data();
    void everyPaceRunsTheSameTicks();
    void eachPaceSetsTheTimer_data();
    void eachPaceSetsTheTimer();
    void keysAndTheControlChooseThePace_data();
    void keysAndTheControlChooseThePace();
    void theArrowsStepBetweenTheSpeedsOnly();
    void theControlCoversNothingOfThePoolOrTheLabels();
    void thePaceIsReachedByTabAndKeepsTheWindowsKeys();
    void toTheFinishOnAFinishedRaceDoesNothing();
    void thePaceHoldsForTheLaterRacesOfTheRun();
    void theScreenAfterEveryTickIsTheWholeWindowRepainted_data();
    void theScreenAfterEveryTickIsTheWholeWindowRepainted();
    void pixelArtStaysSharpAtScale();
    void theStaminaBarLooksAsTheStyleDrawsIt_data();
    void theStaminaBarLooksAsTheStyleDrawsIt();
};

void RaceWindowTest::theWindowIsAFramelessModalDialogOfTheGivenSize()
{
    RaceRecord record;
    // Not shown on purpose: these are settings of the constructor, and the geometry is read before
    // a window system could move the window.
    auto window = handDrivenWindow(record);
    QCOMPARE(window->windowTitle(), QStringLiteral("PLOVANT"));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    // The pool image is 601 by 401 at 8, 8 and so ends before 609, 409. The window's 620 by 418
    // leaves 11 pixels to its right and 9 below it.
    QCOMPARE(window->geometry(), QRect(202, 115, 620, 418));
    QCOMPARE(window->palette().color(QPalette::Window), faceColour(*window));
    QCOMPARE(window->font().families(), gameFont().families());
    QCOMPARE(window->font().pixelSize(), 12);
}

// The state between showing the window and its first tick. Label1 still carries its own name as
// text, because the first tick is what puts a place there.
void RaceWindowTest::everyControlStartsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: only the place is fixed
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("bg") << "bg" << QRect(0, 0, 601, 401) << QString() << false << true;
    QTest::newRow("omote") << "omote" << QRect(8, 8, 601, 401) << QString() << true << true;
    QTest::newRow("ura") << "ura" << QRect(16, 16, 601, 401) << QString() << false << true;
    QTest::newRow("Label1") << "Label1" << QRect(528, 24, 0, 0) << "Label1" << true << true;
    QTest::newRow("Label2") << "Label2" << QRect(16, 24, 0, 0) << "スタミナ" << true << true;
    QTest::newRow("Label3") << "Label3" << QRect(248, 24, 0, 0) << "日本選手権" << true << true;
    QTest::newRow("ProgressBar1") << "ProgressBar1" << QRect(56, 24, 150, 17) << QString() << true << true;
    // End starts both hidden and disabled, so before the finish neither a click nor a key can
    // press it.
    QTest::newRow("Button1") << "Button1" << QRect(248, 368, 75, 25) << "終了" << false << false;
}

void RaceWindowTest::everyControlStartsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    RaceRecord record;
    // Shown because the controls do not exist before that.
    auto window = shownWindow(record);
    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    // The rows with a size of 0 by 0 are the labels, whose size follows from font and text. Their
    // place is compared here, and their size against sizeHint() below.
    if (geometry.isEmpty())
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
    // isVisibleTo() tells whether the control would show whenever the window does, so the answer
    // does not depend on the window being on screen.
    QCOMPARE(widget->isVisibleTo(window.get()), visible);
    QCOMPARE(widget->isEnabled(), enabled);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->autoFillBackground());
        // A label keeps exactly the size its text needs. Since it fills its background, a larger
        // one would cover more of the pool than necessary, and a smaller one would cut the text.
        QCOMPARE(label->size(), label->sizeHint());
    }
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        QCOMPARE(bar->value(), 0);
        QVERIFY(!bar->isTextVisible());
    }
}

void RaceWindowTest::theTimerTicksTenTimesASecondOnceCreated()
{
    RaceRecord record;
    // Built directly and not with handDrivenWindow, which would stop the timer this test looks at.
    // No event loop runs here, so the race does not move meanwhile.
    TForm2 window(record.shared, record.race, record.athlete, record.random);
    auto* timer = control<QTimer>(window, "Timer1");
    QVERIFY(timer != nullptr);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    // Qt's default coarse timer may be off by about five percent of the interval; the precise type
    // keeps to milliseconds.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
}

void RaceWindowTest::eachWindowReseedsFromTheClockBeforeDrawingTheRivals()
{
    RaceRecord record; // five lanes, seven draws each
    ReseedCounter random;
    TForm2 first(record.shared, record.race, record.athlete, random);
    QCOMPARE(random.reseeds, 1);
    // Lanes 0 to 4 with seven draws each make 35. Fewer would mean that some were drawn before the
    // reseed, more that the setup draws something else as well.
    QCOMPARE(random.drawsSinceReseed, 5 * 7);
    // A second window on the same record, while the first still lives, must reseed again: the
    // counter goes to 2 and the draws start over from 0 to reach 35 once more.
    TForm2 second(record.shared, record.race, record.athlete, random);
    QCOMPARE(random.reseeds, 2);
    QCOMPARE(random.drawsSinceReseed, 5 * 7);
}

void RaceWindowTest::beforeTheFirstTickThePoolIsBlankAndTheFaceShows()
{
    RaceRecord record;
    auto window = shownWindow(record);
    QVERIFY(!image(*window, "omote")->hasPicture());
    const QImage face = window->grab().toImage();
    // The image lies at 8, 8 and measures 601 by 401, so its middle is 308, 208 in the window. The
    // last check takes 8, 8 off again to get 300, 200 on the back image.
    const QPoint poolMiddle = image(*window, "omote")->geometry().center();
    QCOMPARE(face.pixelColor(poolMiddle), faceColour(*window));

    window->Timer1Timer();
    // The first tick is what gives the front image a picture; until then the window's ground shows
    // through where the pool will be.
    QVERIFY(image(*window, "omote")->hasPicture());
    const QImage pool = window->grab().toImage();
    QCOMPARE(pool.pixelColor(poolMiddle), image(*window, "ura")->surface().pixelColor(poolMiddle - QPoint(8, 8)));
}

void RaceWindowTest::theStaminaBarShowsZeroToHundred_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("shown");
    // Values outside the bar's range are clamped, not refused: -40 must show as 0 and 250 as 100.
    QTest::newRow("below empty") << -40 << 0;
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("part") << 57 << 57;
    QTest::newRow("full") << 100 << 100;
    QTest::newRow("above full") << 250 << 100;
}

void RaceWindowTest::theStaminaBarShowsZeroToHundred()
{
    QFETCH(int, percent);
    QFETCH(int, shown);
    RaceRecord record;
    auto window = shownWindow(record);
    window->showStamina(percent == 0 ? 1 : 0); // make sure the value below is a change
    window->showStamina(percent);
    auto* bar = control<QProgressBar>(*window, "ProgressBar1");
    QCOMPARE(bar->value(), shown);
    // Assistive tools must read the clamped value too, not the percentage passed in.
    QCOMPARE(accessibleValue(bar), shown);
}

void RaceWindowTest::aTickCopiesTheBackBufferToTheFront()
{
    RaceRecord record;
    auto window = shownWindow(record);
    // References to the window's own images, not copies, so the comparisons in the loop see the
    // state after each tick.
    const QImage& front = image(*window, "omote")->surface();
    const QImage& back = image(*window, "ura")->surface();
    // constBits() reads the address without detaching the image. bits() could copy shared pixels
    // and so move the very address being watched.
    const uchar* frontPixels = front.constBits();
    const uchar* backPixels = back.constBits();
    for (int tick = 0; tick < 3; ++tick) {
        window->Timer1Timer();
        QCOMPARE(front, back);
        // Drawn in place: a tick that made new images would move the pixels.
        QCOMPARE(front.constBits(), frontPixels);
        QCOMPARE(back.constBits(), backPixels);
    }
    QCOMPARE(front.size(), QSize(601, 401));
}

void RaceWindowTest::aFourLaneRaceDrawsOnlyInTheTopFourLanes()
{
    // Last lane 3 means lanes 0 to 3 are swum.
    RaceRecord record(3);
    auto window = shownWindow(record);
    SpriteRecorder recorder(*window);
    const QImage& background = image(*window, "bg")->surface();
    const QImage& back = image(*window, "ura")->surface();
    // Lanes are kLanePitch apart, so four pitches below the first lane's sprites is where the
    // sprites of a fifth lane would start.
    const int firstUnusedLaneTop = plovant::kSpriteTopY + 4 * plovant::kLanePitch;

    bool sawEveryLane = false;
    for (int tick = 0; tick < 12 && !record.race.finished; ++tick) {
        // Runs the rules' tick straight onto the recorder, past the window's Timer1Timer, so that
        // the sprites can be noted on their way. The loop therefore watches the race's own
        // finished flag.
        plovant::raceTick(record.race, record.athlete, recorder);
        const QString fault = compositionFault(back, background, recorder.sprites);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (const auto& sprite : recorder.sprites)
            QVERIFY2(sprite.y < firstUnusedLaneTop, qPrintable(QString::number(sprite.y)));
        // A tick may draw fewer than four sprites, but one of the twelve has to draw exactly four.
        // Without this the checks above could pass on an empty list.
        sawEveryLane = sawEveryLane || recorder.sprites.size() == 4;
        const QRect unusedLanes(0, firstUnusedLaneTop, back.width(), back.height() - firstUnusedLaneTop);
        // Compares the whole strip below the fourth lane, whether or not a sprite was recorded
        // there.
        QCOMPARE(back.copy(unusedLanes), background.copy(unusedLanes));
    }
    QVERIFY(sawEveryLane);
}

void RaceWindowTest::theFinishHidesThePoolKeepsThePlaceAndShowsEnd()
{
    RaceRecord record;
    auto window = shownWindow(record);
    auto* end = control<QPushButton>(*window, "Button1");
    // One tick first, to show that the controls change with the finish and not merely with the
    // start of the race.
    window->Timer1Timer();
    QVERIFY(!window->finishShown());
    QVERIFY(!end->isVisibleTo(window.get()));
    QVERIFY(!end->isEnabled());
    QVERIFY(image(*window, "omote")->isVisibleTo(window.get()));

    QVERIFY(tickToFinish(*window));
    QVERIFY(record.race.finished);
    QVERIFY(!image(*window, "omote")->isVisibleTo(window.get()));
    QVERIFY(end->isVisibleTo(window.get()));
    QVERIFY(end->isEnabled());
    // As the default button, End also answers Enter when it does not have the focus.
    QVERIFY(end->isDefault());
    QVERIFY(!control<QTimer>(*window, "Timer1")->isActive());
    QCOMPARE(window->rank(), record.race.rank);
    // The place is written from the race's final rank, so a rank of 3 reads "3位".
    QCOMPARE(control<QLabel>(*window, "Label1")->text(), QString::number(record.race.rank) + QStringLiteral("位"));
}

void RaceWindowTest::accessibleNamesFollowTheRace()
{
    RaceRecord record;
    auto window = shownWindow(record);
    auto* placeLabel = control<QLabel>(*window, "Label1");
    auto* bar = control<QProgressBar>(*window, "ProgressBar1");
    // Before the first tick there is no place to read out, so the label is named for what it will
    // show and not for its placeholder text.
    QCOMPARE(placeLabel->accessibleName(), QStringLiteral("順位"));

    window->Timer1Timer();
    const QString place = QString::number(record.race.rank) + QStringLiteral("位");
    QCOMPARE(placeLabel->accessibleName(), place);
    // A name that changed with every tick would be announced every tick.
    QCOMPARE(bar->accessibleName(), QStringLiteral("スタミナ"));
    // The race's stamina percentage may leave the range 0 to 100, so it goes through the bar's own
    // clamping before it is compared.
    QCOMPARE(accessibleValue(bar), plovant::shownBarValue(record.race.staminaPercent));
    QCOMPARE(control<QLabel>(*window, "Label3")->accessibleName(), QStringLiteral("日本選手権"));
    QCOMPARE(control<QPushButton>(*window, "Button1")->accessibleName(), QStringLiteral("終了"));
    QVERIFY(image(*window, "omote")->accessibleName().contains(QStringLiteral("日本選手権")));
}

void RaceWindowTest::keysAndCloseEndTheRunOnlyAfterTheFinish_data()
{
    // Real key codes are positive, so 0 and -1 are free to stand for the two ways of closing that
    // are not keys.
    QTest::addColumn<int>("key"); // 0: the window manager's close, -1: a reject() from elsewhere
    QTest::addColumn<bool>("toEndButton");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
    QTest::newRow("Enter on End") << int(Qt::Key_Return) << true;
    QTest::newRow("Space on End") << int(Qt::Key_Space) << true;
    QTest::newRow("close") << 0 << false;
    QTest::newRow("reject") << -1 << false;
}

void RaceWindowTest::keysAndCloseEndTheRunOnlyAfterTheFinish()
{
    QFETCH(int, key);
    QFETCH(bool, toEndButton);
    RaceRecord record;
    auto window = handDrivenWindow(record);
    QSignalSpy finished(window.get(), &QDialog::finished);
    // open() shows the window modally but returns at once, unlike exec(), so the test can go on
    // ticking and pressing. The signal spy then tells whether the modal run ended.
    window->open();
    auto* end = control<QPushButton>(*window, "Button1");
    const auto press = [&] {
        if (key == 0)
            window->close();
        else if (key < 0)
            window->reject();
        else
            QTest::keyClick(toEndButton ? static_cast<QWidget*>(end) : window.get(), Qt::Key(key));
    };

    window->Timer1Timer();
    // During the race the press must neither end the run nor hide the window, and it must not
    // change the pace either.
    press();
    QCOMPARE(finished.count(), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(window->pace(), RacePace::Times1);

    QVERIFY(tickToFinish(*window));
    press();
    QCOMPARE(finished.count(), 1);
    // However the window is closed after the finish, by Esc, close or reject() too, the result is
    // 1, the same as pressing End.
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QVERIFY(!window->isVisible());
}

void RaceWindowTest::endEndsTheRunWithResultOne()
{
    RaceRecord record;
    auto window = handDrivenWindow(record);
    QSignalSpy finished(window.get(), &QDialog::finished);
    window->open();
    QVERIFY(tickToFinish(*window));
    // Noted before the click, so that the last check shows the window's rank unchanged by the end
    // of its run.
    const std::int32_t finalPlace = record.race.rank;
    QTest::mouseClick(control<QPushButton>(*window, "Button1"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(window->result(), 1);
    QCOMPARE(window->rank(), finalPlace);
    QVERIFY(!control<QTimer>(*window, "Timer1")->isActive());
}

void RaceWindowTest::noLaneMovesAfterTheModalRunIsOver()
{
    RaceRecord record;
    auto early = handDrivenWindow(record);
    early->open();
    early->Timer1Timer();
    early->Timer1Timer();
    // done() ends the run even in mid-race, where reject() and the keys are refused. The window
    // must stop its timer and still answer rank() afterwards.
    early->done(0); // ended from outside before the finish
    QVERIFY(!control<QTimer>(*early, "Timer1")->isActive());
    QCOMPARE(early->rank(), record.race.rank); // the caller reads the last tick's place
    // A copy, taken after the run ended: a late tick of the old window is measured against it.
    const plovant::LaneTable before = record.race.lanes;
    early->Timer1Timer();
    QCOMPARE(record.race.lanes.laneDistance, before.laneDistance);

    // The next race shares the lane table: the old window must not move it.
    auto next = handDrivenWindow(record);
    // Copied after the new window has set up its race, so the distances are those at the start and
    // ticks is 0. A tick by the ended window would change them.
    const plovant::LaneTable fresh = record.race.lanes;
    early->Timer1Timer();
    QCOMPARE(record.race.lanes.laneDistance, fresh.laneDistance);
    QCOMPARE(record.race.ticks, 0);

    // Nor may a finished one, whose race is over but not its window.
    QVERIFY(tickToFinish(*next));
    // The finished window was never closed, so this covers the other way a window can be over when
    // the next one takes the lane table.
    auto third = handDrivenWindow(record);
    const plovant::LaneTable third0 = record.race.lanes;
    next->Timer1Timer();
    QCOMPARE(record.race.lanes.laneDistance, third0.laneDistance);
}

void RaceWindowTest::aNewWindowStopsOnlyTheWindowBeforeItOnItsOwnTable()
{
    RaceRecord first;
    RaceRecord second;
    // Both windows keep their timers running, since the timers are what is checked. Nothing here
    // runs the event loop, so they cannot fire and the tick counts stay exact.
    auto firstRace = std::make_unique<TForm2>(first.shared, first.race, first.athlete, first.random);
    auto otherTable = std::make_unique<TForm2>(second.shared, second.race, second.athlete, second.random);
    QVERIFY(control<QTimer>(*firstRace, "Timer1")->isActive());

    // A window on the first table takes it over from the first window, even
    // though a window on another table was made in between.
    auto next = handDrivenWindow(first);
    QVERIFY(!control<QTimer>(*firstRace, "Timer1")->isActive());
    const plovant::LaneTable handedOver = first.race.lanes;
    firstRace->Timer1Timer();
    QCOMPARE(first.race.lanes.laneDistance, handedOver.laneDistance);

    QVERIFY(control<QTimer>(*otherTable, "Timer1")->isActive());
    // One call must add exactly one tick, which shows that the window on the other table still
    // drives its own race.
    const std::int32_t ticks = second.race.ticks;
    otherTable->Timer1Timer();
    QCOMPARE(second.race.ticks, ticks + 1);
}

void RaceWindowTest::theHiddenStartupWindowRunsItsSingleTickUnseen()
{
    plovant::SeededRandomSource random(kSeed);
    plovant::Athlete athlete;
    plovant::createAthlete(athlete, random);
    SharedRace shared;
    plovant::RaceState race;
    // The athlete comes straight from createAthlete, without the race length a RaceRecord sets,
    // and such a race is over after a single tick.
    TForm2 hiddenRace(shared, race, athlete, random);

    // Runs the event loop until the window's own timer has ticked, which takes about 100 ms. The
    // 5000 ms are only the limit for giving up.
    QTRY_VERIFY_WITH_TIMEOUT(hiddenRace.finishShown(), 5000);
    QVERIFY(!hiddenRace.isVisible());
    QCOMPARE(race.ticks, 1);
    QVERIFY(!control<QTimer>(hiddenRace, "Timer1")->isActive());
    // Never shown, it never needed a control or a picture.
    QVERIFY(hiddenRace.findChildren<QWidget*>().isEmpty());

    // A fresh source and athlete from the same seed, because the first source has already been
    // drawn from. The headless start-up race must then give lane 0 the same speed as the hidden
    // window's.
    plovant::SeededRandomSource sameRandom(kSeed);
    plovant::Athlete sameAthlete;
    plovant::createAthlete(sameAthlete, sameRandom);
    plovant::RaceState headless;
    plovant::runStartupRace(headless, sameAthlete, sameRandom);
    QCOMPARE(race.lanes.laneSpeed[0], headless.lanes.laneSpeed[0]);
}

void RaceWindowTest::theGamesStartUpDecodesNoPictureForItsHiddenRace()
{
    plovant::SeededRandomSource random(kSeed);
    GameStart game(random);
    // The career runs its hidden start-up race itself: no race window is
    // made for it, so nothing of one is built or decoded at start.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // topLevelWidgets() lists hidden windows as well, so a race window that was made but never
    // shown would be found here.
    QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return qobject_cast<TForm2*>(w) != nullptr; }));

    plovant::SeededRandomSource sameRandom(kSeed);
    plovant::Athlete sameAthlete;
    plovant::createAthlete(sameAthlete, sameRandom);
    plovant::RaceState headless;
    plovant::runStartupRace(headless, sameAthlete, sameRandom);
    QCOMPARE(game.mainWindow().session().career().race().lanes.laneSpeed[0], headless.lanes.laneSpeed[0]);
}

void RaceWindowTest::aWindowShownAfterUnseenTicksShowsTheLastTicksPicture()
{
    RaceRecord unseen;
    RaceRecord seen;
    // Two records from the same seed run the same race, so after equal ticks the window that drew
    // all along is the model for the one that drew nothing.
    auto late = handDrivenWindow(unseen);
    auto early = shownWindow(seen);
    for (int tick = 0; tick < 5; ++tick) {
        late->Timer1Timer();
        early->Timer1Timer();
    }
    QVERIFY(late->findChildren<QWidget*>().isEmpty());
    // Showing builds the controls and draws the current state in one go; no further tick is needed
    // for the picture.
    late->show();
    QVERIFY(image(*late, "omote")->hasPicture());
    for (const char* name : {"bg", "omote", "ura"})
        QVERIFY2(image(*late, name)->surface() == image(*early, name)->surface(), name);
    QCOMPARE(repaintedWhole(*late), repaintedWhole(*early));
    QCOMPARE(control<QLabel>(*late, "Label1")->text(), control<QLabel>(*early, "Label1")->text());

    // A race that finished unseen shows its finish.
    QVERIFY(tickToFinish(*late));
    QVERIFY(tickToFinish(*early));
    // A third record whose race ends before its window is ever shown. It is compared with the
    // window that was on screen throughout.
    RaceRecord finishedUnseen;
    auto finished = handDrivenWindow(finishedUnseen);
    QVERIFY(tickToFinish(*finished));
    finished->show();
    QVERIFY(control<QPushButton>(*finished, "Button1")->isVisible());
    QVERIFY(!image(*finished, "omote")->isVisible());
    QCOMPARE(repaintedWhole(*finished), repaintedWhole(*early));
}

void RaceWindowTest::theMeetSeamReturnsThePlaceOfAScriptedRace_data()
{
    QTest::addColumn<RacePace>("pace"); // as an earlier race of the run left it
    QTest::newRow("x1") << RacePace::Times1;
    QTest::newRow("x16") << RacePace::Times16;
    QTest::newRow("to the finish") << RacePace::ToTheFinish;
}

void RaceWindowTest::theMeetSeamReturnsThePlaceOfAScriptedRace()
{
    QFETCH(RacePace, pace);
    RaceRecord record;
    // The pace lives in the shared state, so the window that the seam opens by itself picks it up
    // from here.
    record.shared.setPace(pace);
    QWidget owner;
    WindowMeetRace seam(record.shared, record.random, &owner, 1);

    // Has to exist before raceMeet, which blocks in the modal run until End is pressed. The
    // driver's timer fires inside that run and does the pressing.
    ModalRaceDriver driver;
    bool sawModalWindow = false;
    driver.onOpen = [&](TForm2& window) {
        sawModalWindow = window.isWindow() && window.windowModality() == Qt::ApplicationModal;
    };
    const std::int32_t place = seam.raceMeet(record.race, record.athlete);
    // Zero means that the race ended by End and was not cut off after the driver's time limit, in
    // which case the place would prove nothing.
    QCOMPARE(driver.forcedEnds, 0);
    QVERIFY(sawModalWindow);
    QCOMPARE(driver.races.size(), std::size_t{1});
    QCOMPARE(driver.races[0].place, QString::number(place) + QStringLiteral("位"));
    QVERIFY(record.race.finished);
    // The seam must leave no race window behind on its owner, or one would pile up with each meet.
    QVERIFY(owner.findChildren<TForm2*>().isEmpty());

    // The same race from the same seed, without a window, gives the place to expect whatever pace
    // the windowed race ran at.
    RaceRecord same;
    plovant::NullRaceCanvas canvas;
    QCOMPARE(place, plovant::runRaceToFinish(same.race, same.athlete, same.random, canvas));
}

void RaceWindowTest::theFrontImageIsShownPixelForPixel()
{
    if (qApp->devicePixelRatio() != 1.0)
        QSKIP("checked at scale 1");
    RaceRecord record;
    auto window = shownWindow(record);
    window->Timer1Timer();
    // Grabs the image widget alone, so labels and bar lying over the pool do not get into the
    // comparison.
    const QImage shown = image(*window, "omote")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, image(*window, "omote")->surface());
}

void RaceWindowTest::theScreenAfterEveryTickIsTheWholeWindowRepainted_data()
{
    QTest::addColumn<int>("lastLane");
    QTest::addColumn<int>("raceLength");
    QTest::newRow("eight lanes") << 7 << kShortRace;
    QTest::newRow("four lanes") << 3 << kShortRace;
    // The longer race makes the swimmers turn, so sprites going the other way are repainted too.
    QTest::newRow("a length and back") << 7 << 600000;
}

void RaceWindowTest::theScreenAfterEveryTickIsTheWholeWindowRepainted()
{
    if (qApp->devicePixelRatio() != 1.0)
        QSKIP("checked at scale 1");
    QFETCH(int, lastLane);
    QFETCH(int, raceLength);
    RaceRecord record(lastLane, raceLength);
    auto window = shownWindow(record);
    // Before the window is exposed there may be nothing of it on screen to read back.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(onScreen(*window), repaintedWhole(*window));
    // These two flags make sure that the place label and the bar really changed in the race.
    // Otherwise matching pictures would say nothing about their repaints.
    bool sawPlaceChange = false;
    bool sawStaminaChange = false;
    // -1 marks that no tick has been seen yet, so the first tick's value does not count as a
    // change.
    std::int32_t place = -1;
    int bar = -1;
    auto* barWidget = control<QProgressBar>(*window, "ProgressBar1");
    while (!record.race.finished && record.race.ticks < kTickBound) {
        window->Timer1Timer();
        const QImage shown = onScreen(*window);
        QVERIFY2(shown == repaintedWhole(*window), qPrintable(QStringLiteral("tick %1").arg(record.race.ticks)));
        sawPlaceChange = sawPlaceChange || (place != -1 && place != record.race.rank);
        sawStaminaChange = sawStaminaChange || (bar != -1 && bar != barWidget->value());
        place = record.race.rank;
        bar = barWidget->value();
    }
    QVERIFY(window->finishShown());
    QVERIFY(sawPlaceChange);
    QVERIFY(sawStaminaChange);
}

void RaceWindowTest::everyPaceRunsTheSameTicks_data()
{
    QTest::addColumn<PacedRace>("paced");
    QTest::addColumn<Watching>("watching");
    const std::pair<const char*, PacedRace> races[] = {
        {"ordinary", kOrdinaryRace}, {"long slow", kLongSlowRace}, {"rescued", kRescuedRace}};
    const std::pair<const char*, Watching> columns[] = {{"x1", Watching::AtTimes1},
                                                        {"x16", Watching::AtTimes16},
                                                        {"to the finish", Watching::ToTheFinish},
                                                        {"switched mid-race", Watching::Switching}};
    // Three races by four ways of watching give twelve rows, named like "rescued, x16".
    for (const auto& [race, paced] : races) {
        for (const auto& [column, watching] : columns)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(race), QLatin1String(column))))
                << paced << watching;
    }
}

void RaceWindowTest::everyPaceRunsTheSameTicks()
{
    if (qApp->devicePixelRatio() != 1.0)
        QSKIP("checked at scale 1");
    QFETCH(PacedRace, paced);
    QFETCH(Watching, watching);

    // The race at ×1, for the picture its finish leaves.
    RaceRecord atTimes1;
    enter(atTimes1, paced);
    auto reference = shownWindow(atTimes1);
    // The reference window is finished first and then left alone, so its images hold the finish
    // picture until the end of the test.
    QVERIFY(tickToFinish(*reference));

    RaceRecord record;
    enter(record, paced);
    auto window = shownWindow(record);
    auto* end = control<QPushButton>(*window, "Button1");
    // The same race without a window, ticked along to wherever the window is.
    RaceRecord twin;
    enter(twin, paced);
    // The window's constructor sets up its own race, but a race without a window needs the call.
    // The comparison after it shows that both start out equal.
    plovant::raceSetup(twin.race, twin.athlete, twin.random);
    plovant::NullRaceCanvas nothing;
    QCOMPARE(raceDifference(record.race, twin.race), QString());

    int event = 0;
    while (!window->finishShown() && event < kTickBound) {
        const std::int32_t ticksBefore = record.race.ticks;
        switch (watching) {
        case Watching::AtTimes1:
            break;
        case Watching::AtTimes16:
            // Set before the first event is run, so the whole race goes at ×16.
            if (event == 0)
                window->setPace(RacePace::Times16);
            break;
        case Watching::ToTheFinish:
            // Three events at ×1 come first, so the jump starts in mid-race. setPace() itself then
            // runs the race to its end.
            if (event == 3)
                window->setPace(RacePace::ToTheFinish);
            break;
        case Watching::Switching: {
            // ×16, ×1, ×4 and ×16 again, then to the finish.
            const RacePace order[] = {RacePace::Times16, RacePace::Times1, RacePace::Times4, RacePace::Times16,
                                      RacePace::ToTheFinish};
            // Changes pace at events 0, 5, 10, 15 and 20. With four ticks an event at ×16 and one
            // at ×1 and ×4, a race that lasts so long has run 20 + 5 + 5 + 20 = 50 ticks when the
            // jump to the finish comes.
            if (event % 5 == 0)
                window->setPace(order[(event / 5) % 5]);
            break;
        }
        }
        // Choosing to the finish may already have ended the race in this round, and then there is
        // no event left to run.
        if (!window->finishShown())
            window->Timer1Timer();
        ++event;
        QVERIFY(record.race.ticks > ticksBefore);
        // Brings the twin level with the window, four ticks after an event at ×16 and the whole
        // rest of the race after a jump. The comparison is thus made after every event.
        while (twin.race.ticks < record.race.ticks)
            plovant::raceTick(twin.race, twin.athlete, nothing);
        const QString difference = raceDifference(record.race, twin.race);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // End has to appear in the same event that finishes the race, neither earlier nor later.
        QCOMPARE(end->isVisibleTo(window.get()), record.race.finished);
    }
    QVERIFY(window->finishShown());
    QCOMPARE(record.race.rescued, paced.rescued);
    // Picks out the long race's rows by their length and makes sure the race stays long enough to
    // be a real test of the paces.
    if (paced.raceLength == kLongSlowRace.raceLength)
        QVERIFY2(record.race.ticks > 2000, qPrintable(QString::number(record.race.ticks)));

    // At the finish: the headless race's place and table, and the picture of ×1.
    RaceRecord headless;
    enter(headless, paced);
    // Needs no raceSetup call of its own, unlike the twin: runRaceToFinish sets up the race as
    // well as running it.
    const std::int32_t place = plovant::runRaceToFinish(headless.race, headless.athlete, headless.random, nothing);
    QCOMPARE(window->rank(), place);
    QCOMPARE(raceDifference(record.race, headless.race), QString());
    QCOMPARE(raceDifference(atTimes1.race, headless.race), QString());
    QCOMPARE(control<QLabel>(*window, "Label1")->text(), QString::number(place) + QStringLiteral("位"));
    for (const char* name : {"omote", "ura"})
        QVERIFY2(image(*window, name)->surface() == image(*reference, name)->surface(), name);
    QCOMPARE(onScreen(*window), repaintedWhole(*window));
    // The pace control shows the pace it ended at; otherwise the picture is ×1's.
    window->setPace(RacePace::Times1);
    QCOMPARE(repaintedWhole(*window), repaintedWhole(*reference));
}

void RaceWindowTest::eachPaceSetsTheTimer_data()
{
    QTest::addColumn<RacePace>("pace");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticksPerEvent");
    // Interval and ticks together make the speed: ×1 is 10 ticks a second, ×4 is 40 events of one
    // tick, and ×16 is 40 events of four ticks, or 160.
    QTest::newRow("x1") << RacePace::Times1 << 100 << 1;
    QTest::newRow("x4") << RacePace::Times4 << 25 << 1;
    QTest::newRow("x16") << RacePace::Times16 << 25 << 4;
}

void RaceWindowTest::eachPaceSetsTheTimer()
{
    QFETCH(RacePace, pace);
    QFETCH(int, interval);
    QFETCH(int, ticksPerEvent);
    RaceRecord record;
    // Over 2000 ticks long, so even the four ticks of a ×16 event stay clear of the finish, where
    // the timer would stop.
    enter(record, kLongSlowRace);
    TForm2 window(record.shared, record.race, record.athlete, record.random);
    auto* timer = control<QTimer>(window, "Timer1");
    // Moves off the starting pace first, so that the ×1 row tests a real change back and not the
    // value the window opened with.
    window.setPace(RacePace::Times16);
    window.setPace(pace);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), interval);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    const std::int32_t before = record.race.ticks;
    window.Timer1Timer();
    QCOMPARE(record.race.ticks - before, ticksPerEvent);
}

void RaceWindowTest::keysAndTheControlChooseThePace_data()
{
    // The code of the digit key 0 is not zero, so the row for that key is not taken for a click.
    QTest::addColumn<int>("key"); // 0: a click on the button
    QTest::addColumn<QString>("choice");
    QTest::addColumn<RacePace>("pace");
    QTest::newRow("key 2") << int(Qt::Key_2) << "×4" << RacePace::Times4;
    QTest::newRow("key 3") << int(Qt::Key_3) << "×16" << RacePace::Times16;
    QTest::newRow("key 0") << int(Qt::Key_0) << "ゴールまで" << RacePace::ToTheFinish;
    QTest::newRow("click x4") << 0 << "×4" << RacePace::Times4;
    QTest::newRow("click x16") << 0 << "×16" << RacePace::Times16;
    QTest::newRow("click to the finish") << 0 << "ゴールまで" << RacePace::ToTheFinish;
}

void RaceWindowTest::keysAndTheControlChooseThePace()
{
    QFETCH(int, key);
    QFETCH(QString, choice);
    QFETCH(RacePace, pace);
    RaceRecord record;
    enter(record, kLongSlowRace);
    auto window = shownWindow(record);
    QCOMPARE(window->pace(), RacePace::Times1);
    QCOMPARE(checkedPace(*window), QStringLiteral("×1"));
    window->Timer1Timer();

    QToolButton* button = paceButton(*window, choice);
    QVERIFY(button != nullptr);
    // Either way of choosing must have the same effect: the pace, the checked button and, for the
    // last choice, the finished race.
    if (key == 0)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(window.get(), Qt::Key(key));
    QCOMPARE(window->pace(), pace);
    QCOMPARE(checkedPace(*window), choice);
    QCOMPARE(window->finishShown(), pace == RacePace::ToTheFinish);
    QCOMPARE(record.race.finished, pace == RacePace::ToTheFinish);

    // Key 1 brings ×1 back, unless the race is already over.
    if (pace != RacePace::ToTheFinish) {
        // Also shows that going back restores the 100 ms interval, not just the checked button.
        QTest::keyClick(window.get(), Qt::Key_1);
        QCOMPARE(window->pace(), RacePace::Times1);
        QCOMPARE(checkedPace(*window), QStringLiteral("×1"));
        QCOMPARE(control<QTimer>(*window, "Timer1")->interval(), 100);
    }
}

void RaceWindowTest::theArrowsStepBetweenTheSpeedsOnly()
{
    RaceRecord record;
    enter(record, kLongSlowRace);
    auto window = shownWindow(record);
    // Right and Up go faster, Left and Down slower. The repeated entries press once more at either
    // end: ×16 must neither wrap round to ×1 nor run on to the finish.
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Right, "×4"}, {Qt::Key_Right, "×16"}, {Qt::Key_Right, "×16"}, {Qt::Key_Left, "×4"},
        {Qt::Key_Left, "×1"},  {Qt::Key_Left, "×1"},   {Qt::Key_Up, "×4"},     {Qt::Key_Up, "×16"},
        {Qt::Key_Up, "×16"},   {Qt::Key_Down, "×4"},   {Qt::Key_Down, "×1"},   {Qt::Key_Down, "×1"},
    };
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(window.get(), key);
        QCOMPARE(checkedPace(*window), QString::fromUtf8(shown));
        QVERIFY(!window->finishShown());
    }
}

void RaceWindowTest::theControlCoversNothingOfThePoolOrTheLabels()
{
    RaceRecord record(7);
    record.athlete.meetName = "ぺけらの水泳大会"; // as wide as any meet's name
    auto window = shownWindow(record);
    // The tick replaces Label1's placeholder with a place, so the label is measured with the text
    // it shows in a race.
    window->Timer1Timer();
    // The water with its border, the labels, the bar and End's place.
    QList<QRect> covered = {QRect(QPoint(37, 48) + QPoint(8, 8), QPoint(563, 351) + QPoint(8, 8)),
                            QRect(248, 368, 75, 25)};
    // Read from the window, since label sizes depend on the font. The two fixed rectangles before
    // them are the water, from 45, 56 to 571, 359 once the image's offset of 8, 8 is added, and
    // End, which is still hidden.
    for (const char* name : {"Label1", "Label2", "Label3", "ProgressBar1"})
        covered << control<QWidget>(*window, name)->geometry();
    for (const QString& name : kPaceNames) {
        QToolButton* button = paceButton(*window, name);
        QVERIFY2(button != nullptr, qPrintable(name));
        QVERIFY(button->isVisible());
        QVERIFY(!button->toolTip().isEmpty());
        QVERIFY(!button->text().isEmpty() || !button->icon().isNull());
        // Also inside the window: a button pushed past the edge would overlap nothing and still be
        // out of reach.
        QVERIFY(window->rect().contains(button->geometry()));
        for (const QRect& rect : covered)
            QVERIFY2(!button->geometry().intersects(rect), qPrintable(name));
        // With Tab focus only, a click on a pace button does not take the keyboard focus.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    }
    // The caption ends before its bar begins.
    QVERIFY(control<QWidget>(*window, "Label2")->geometry().right() < control<QWidget>(*window, "ProgressBar1")->x());
}

// Tab reaches the pace; on a focused button the arrows still step between
// x1, x4 and x16 (never to the finish), and after the finish Space is End.
void RaceWindowTest::thePaceIsReachedByTabAndKeepsTheWindowsKeys()
{
    RaceRecord record(7);
    auto window = shownWindow(record);
    // Keyboard focus exists only in the active window, so hasFocus() and focusWidget() below would
    // tell nothing without the wait.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A meet's race opens as it always has: no pace button has the focus
    // (and its frame) until Tab gives it one.
    for (const QString& name : kPaceNames)
        QVERIFY2(!paceButton(*window, name)->hasFocus(), qPrintable(name));
    QTest::keyClick(window.get(), Qt::Key_Tab);
    QVERIFY(qobject_cast<QToolButton*>(QApplication::focusWidget()) != nullptr);
    QToolButton* times4 = paceButton(*window, kPaceNames[1]);
    times4->setFocus();
    QVERIFY(times4->hasFocus());
    QTest::keyClick(times4, Qt::Key_Space);
    QCOMPARE(window->pace(), RacePace::Times4);
    QTest::keyClick(times4, Qt::Key_Right);
    QCOMPARE(window->pace(), RacePace::Times16);
    // Sent to whichever widget has the focus now, since a step may move it along with the pace. A
    // further Right at ×16 must leave the pace as it is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(window->pace(), RacePace::Times16);
    QVERIFY(!window->finishShown());
    QVERIFY(tickToFinish(*window));
    // During the race Space on this button would choose ×1. After the finish it has to end the run
    // instead, which the result of 1 shows.
    paceButton(*window, kPaceNames[0])->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window->result(), 1);
}

void RaceWindowTest::toTheFinishOnAFinishedRaceDoesNothing()
{
    RaceRecord record;
    auto window = shownWindow(record);
    QVERIFY(tickToFinish(*window));
    // A copy of the whole race, taken before three attempts to move it on: the key, the click and
    // a stray timer event.
    const plovant::RaceState finished = record.race;
    const QImage atTheFinish = repaintedWhole(*window);

    QTest::keyClick(window.get(), Qt::Key_0);
    QTest::mouseClick(paceButton(*window, QStringLiteral("ゴールまで")), Qt::LeftButton);
    window->Timer1Timer();
    QCOMPARE(raceDifference(record.race, finished), QString());
    QVERIFY(window->finishShown());
    QVERIFY(control<QPushButton>(*window, "Button1")->isVisible());
    QVERIFY(!control<QTimer>(*window, "Timer1")->isActive());
    QCOMPARE(window->rank(), finished.rank);
    // To the finish is for the race it is chosen in: after the finish it
    // changes nothing, not even the pace the next race starts at.
    QCOMPARE(checkedPace(*window), QStringLiteral("×1"));
    QCOMPARE(window->pace(), RacePace::Times1);
    QCOMPARE(record.shared.pace(), RacePace::Times1);
    QCOMPARE(repaintedWhole(*window), atTheFinish);
}

void RaceWindowTest::thePaceHoldsForTheLaterRacesOfTheRun()
{
    RaceRecord record;
    auto first = handDrivenWindow(record);
    first->setPace(RacePace::Times16);
    // Finishes the first race at ×16, so the pace is tested across the end of a race and not only
    // across windows.
    QVERIFY(tickToFinish(*first));

    auto next = shownWindow(record);
    QCOMPARE(next->pace(), RacePace::Times16);
    QCOMPARE(checkedPace(*next), QStringLiteral("×16"));
    QCOMPARE(control<QTimer>(*next, "Timer1")->interval(), 25);

    // To the finish ends only the race it is chosen in: the next race starts
    // at the pace watched before it, ×16 here, or ×4 after a step down.
    next->setPace(RacePace::ToTheFinish);
    // Already true without an event in between, because choosing to the finish runs the rest of
    // the race at once.
    QVERIFY(next->finishShown());
    auto third = shownWindow(record);
    QCOMPARE(third->pace(), RacePace::Times16);
    QCOMPARE(checkedPace(*third), QStringLiteral("×16"));
    // Steps from ×16 down to ×4 and then jumps to the finish. The fourth window must open at ×4,
    // the last pace the race was watched at.
    QTest::keyClick(third.get(), Qt::Key_Down);
    QTest::keyClick(third.get(), Qt::Key_0);
    QVERIFY(third->finishShown());
    TForm2 fourth(record.shared, record.race, record.athlete, record.random);
    QCOMPARE(fourth.pace(), RacePace::Times4);
    QCOMPARE(control<QTimer>(fourth, "Timer1")->interval(), 25);
    QVERIFY(!fourth.finishShown());

    // Another run starts at ×1.
    RaceRecord otherRun;
    auto fresh = shownWindow(otherRun);
    QCOMPARE(fresh->pace(), RacePace::Times1);
    QCOMPARE(checkedPace(*fresh), QStringLiteral("×1"));
}

void RaceWindowTest::pixelArtStaysSharpAtScale()
{
    RaceRecord record;
    auto window = shownWindow(record);
    window->Timer1Timer();
    PixelImage* front = image(*window, "omote");
    if (qgetenv("QT_SCALE_FACTOR") != "2")
        QSKIP("needs QT_SCALE_FACTOR=2");
    // Under the scale asked for, a screen that ignored it must fail, not skip.
    QCOMPARE(front->devicePixelRatioF(), 2.0);

    // A one-pixel checkerboard is what smoothing would blur first.
    QImage& surface = front->surface();
    // Painted straight into the front image, without a tick that would copy the back image over
    // it.
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x)
            surface.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    const QPixmap grabbed = front->grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    // Twice 601 by 401.
    QCOMPARE(shown.size(), QSize(1202, 802));
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Each source pixel must fill a block of two by two in one colour: pixel 3, 5 covers 6
            // to 7 across and 10 to 11 down. A blended colour in the block means the image was
            // smoothed.
            const QRgb expected = surface.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    if (shown.pixel(2 * x + dx, 2 * y + dy) != expected)
                        QFAIL(qPrintable(QStringLiteral("blended at %1, %2").arg(x).arg(y)));
                }
            }
        }
    }
}

void RaceWindowTest::theStaminaBarLooksAsTheStyleDrawsIt_data()
{
    QTest::addColumn<int>("ticks"); // -1: run to the finish
    QTest::newRow("on the face, before the first tick") << 0;
    QTest::newRow("on the pool's ground, during the race") << 1;
    QTest::newRow("on the face again, after the finish") << -1;
}

void RaceWindowTest::theStaminaBarLooksAsTheStyleDrawsIt()
{
    // The bar keeps a picture of each value; a plain QProgressBar in its
    // place, over the same window, is what each must look like, at any scale.
    QFETCH(int, ticks);
    RaceRecord record;
    auto window = shownWindow(record);
    // For the row of -1 only this step runs, since the loop below does nothing for a negative
    // count.
    if (ticks < 0)
        QVERIFY(tickToFinish(*window));
    for (int tick = 0; tick < ticks; ++tick)
        window->Timer1Timer();
    auto* bar = control<StaminaBar>(*window, "ProgressBar1");
    QVERIFY(bar != nullptr);
    QVERIFY2(bar->hasGround(), "the bar knows what it stands on, so it keeps its pictures");
    // A child of the same window, so it is drawn over the same ground and in the same style. It is
    // declared after the window and so is destroyed before it.
    QProgressBar plain(window.get());
    plain.setGeometry(bar->geometry());
    plain.setRange(0, 100);
    plain.setTextVisible(false);
    // Two extra pixels on each side catch a kept picture that spills over the bar's edge.
    const QRect around = bar->geometry().adjusted(-2, -2, 2, 2);
    for (int value = 0; value <= 100; ++value) {
        window->showStamina(value);
        plain.setValue(value);
        // Only one of the two bars is visible in each grab. They share a place, so the upper one
        // would otherwise hide the other and the comparison would prove nothing.
        plain.hide();
        bar->show();
        const QImage kept = window->grab(around).toImage();
        bar->hide();
        plain.show();
        const QImage drawn = window->grab(around).toImage();
        QVERIFY2(kept == drawn, qPrintable(QStringLiteral("value %1").arg(value)));
    }
}

// Provides main() with the QApplication that widgets need. The moc output is included after it
// because the test class, with its Q_OBJECT, is declared in a source file and not in a header.
QTEST_MAIN(RaceWindowTest)
#include "race_window_test.moc"
