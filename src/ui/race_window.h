#pragma once

#include "lane_table.h"
#include "race_canvas.h"
#include "shared_race.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <array>
#include <cstdint>
#include <memory>

class PixelImage;
class QButtonGroup;
class QLabel;
class StaminaBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace plovant {
struct Athlete;
struct KeptRaceSetUp;
struct RaceState;
class RandomSource;
} // namespace plovant

// The race window. Its creation takes the career's lane table over from the
// window before it, sets the race up on the record's meet parameters and
// starts the race timer (100 ms a tick, as the game is played); each tick
// draws the pool on the back buffer `ura` and copies it to the visible
// `omote`. Only what a tick changed is drawn, copied and repainted: the cells
// the sprites left and the cells they moved to, and the place and the bar
// when their values change. The pool picture and the surfaces are made when
// the window is first shown. At the finish the pool vanishes and End ends
// the modal run with result 1. Until then the window cannot be closed: a
// race abandoned half-way would hand the caller whatever place the last tick
// left.
//
// A small control beside End's place sets the pace: ×1, ×4 (a tick every
// 25 ms), ×16 (four ticks every 25 ms, shown once) or straight to the finish
// (every remaining tick at once, the last one shown). Keys 1, 2, 3 and 0 do
// the same, and the arrows (→ and ↑ faster, ← and ↓ slower) step between ×1,
// ×4 and ×16. Ticks run without drawing show nothing until the last of them.
// To the finish is for the race it is chosen in: the next race starts at the
// last of the other three that was watched.
//
// The window's controls and pictures are made only when it is first shown,
// so the hidden start-up race costs no widget, icon or picture at all; what
// its ticks left is shown from then on.
class TForm2 : public QDialog, public plovant::RaceCanvas {
    Q_OBJECT
public:
    static constexpr int kEndResult = 1;
    static constexpr int kTickMs = 100;

    // `tickMs` is the timer's interval at ×1 (×4 and ×16 wait a quarter of
    // it); only tests that run whole careers through the windows pass a
    // shorter one.
    // The race runs on `race`, the career's lane table; `shared` holds the
    // pace and hands the table over between windows.
    TForm2(SharedRace& shared, plovant::RaceState& race, const plovant::Athlete& athlete,
           plovant::RandomSource& random, QWidget* parent = nullptr, int tickMs = kTickMs);
    // A race of the record watched again: `setUp` is what its set-up wrote,
    // `meetName` the core's name of its meet. It runs on lanes of its own,
    // so the career's lane table, record and pace are never touched, and it
    // may be closed at any time.
    TForm2(const plovant::KeptRaceSetUp& setUp, const char* meetName, QWidget* parent = nullptr, int tickMs = kTickMs);
    ~TForm2() override;

    // Whether this window replays a race of the record.
    bool isReplay() const { return replay_ != nullptr; }

    // The athlete's place as this window's last tick left it.
    std::int32_t rank() const;
    // Whether the finish has been presented (End shown, timer stopped).
    bool finishShown() const { return finishShown_; }

    RacePace pace() const { return pace_; }
    // Watches the rest of the race, and the later races of the run, at
    // `pace`. To the finish runs every remaining tick here and now and is
    // not carried over; once the race is over only the later races are
    // affected, and to the finish does nothing.
    void setPace(RacePace pace);

    // The tick's drawing, on the window's own images.
    void copyBackground() override;
    void drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y) override;
    void showStamina(std::int32_t percent) override;
    void showPlace(std::int32_t place) override;
    void copyToFront() override;
    void presentFinish() override;

public slots:
    // The timer's event, callable directly by tests: one race tick, four at
    // ×16, every remaining one at to the finish.
    void Timer1Timer();
    void done(int result) override;
    // Showing the window for the first time makes its controls.
    void setVisible(bool visible) override;
    // Esc: refused until the finish, then the same as End.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ReplayLanes;
    TForm2(std::unique_ptr<ReplayLanes> replay, QWidget* parent, int tickMs);
    void FormCreate();
    // The window itself and its timer, without any of its controls.
    void setUpWindow();
    // Gives a tick still due on this window's race and stops it for good,
    // as a newer window takes over the shared lane table.
    void handOverRace();
    void buildControls();
    void buildPaceControl();
    void checkPaceButton();
    // The finish on the controls: the pool gone, End shown and focused.
    void showFinish();
    bool hasSurfaces() const;
    // Runs up to `count` ticks; all but the last are not drawn.
    void runTicks(int count);
    // Shows what ticks run without drawing left: the picture, bar and place.
    void showHeldTicks();
    void applyStamina();
    void applyPlace();
    void applyPace();
    // Closes up a caption's letters so that it ends before x `right`.
    static void fitBefore(QLabel& label, int right);
    QLabel* makeLabel(const char* name, QPoint at, const QString& text);
    // The pool picture and the three surfaces, made when the window is first
    // shown: the start-up window, never shown, runs its tick without them.
    void prepareSurfaces();
    // What the stamina bar stands on: the picture's ground, or the window's face.
    void groundStaminaBar();
    // Puts the last tick's sprites on ura and copies what changed to omote.
    void composeFront();

    // A replay's own lanes, record and pace; none for a meet's race.
    std::unique_ptr<ReplayLanes> replay_;
    SharedRace& shared_;
    plovant::RaceState& race_;
    const plovant::Athlete& athlete_;
    plovant::RandomSource* random_; // none in a replay: its set-up is kept

    PixelImage* bg = nullptr;
    PixelImage* omote = nullptr;
    PixelImage* ura = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    StaminaBar* ProgressBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QTimer* Timer1 = nullptr;
    QButtonGroup* paceButtons_ = nullptr;
    const int tickMs_;
    RacePace pace_; // the pace this race is watched at
    QString meetName_;

    // The nine sprite frames side by side, premultiplied once for fast masked
    // drawing; the alpha channel is each frame's mask.
    QImage ImageList1;
    // Open on ura for the window's whole life: a painter begun per tick would
    // allocate its state every 100 ms.
    QPainter uraPainter_;

    struct Sprite {
        std::int32_t frame, x, y;
    };
    // The sprites the current tick draws, in its order.
    std::array<Sprite, plovant::kLaneCount> sprites_{};
    int spriteCount_ = 0;
    // The cells ura and omote show sprites in, all else being the pool.
    std::array<QRect, plovant::kLaneCount> shownCells_{};
    int shownCellCount_ = 0;
    // A tick's picture that has not reached the surfaces yet.
    bool picturePending_ = false;

    std::int32_t rank_ = 0;
    std::int32_t stamina_ = 0;       // the bar's value as the last tick left it
    std::int32_t shownStamina_ = -1; // what the bar and Label1 show, to skip
    std::int32_t shownPlace_ = -1;   // updates that change nothing
    bool placeKnown_ = false;        // whether a tick has given the place
    // While true, the tick's drawing calls only note what they would show.
    bool holding_ = false;
    bool finishShown_ = false;
    bool runOver_ = false;
};
