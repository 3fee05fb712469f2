#include "race_window.h"

#include "artwork.h"
#include "athlete.h"
#include "game_font.h"
#include "game_language.h"
#include "lane_table.h"
#include "pixel_image.h"
#include "race_pace.h"
#include "stamina_bar.h"
#include "race_replay.h"
#include "race_setup.h"
#include "race_tick.h"
#include "screen_placement.h"
#include "shared_race.h"
#include "shown_messages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {
constexpr QRect kWindowRect(202, 115, 620, 418);
constexpr QSize kSurfaceSize(601, 401);
constexpr QPoint kBgAt(0, 0);
constexpr QPoint kFrontAt(8, 8);
constexpr QPoint kBackAt(16, 16);
constexpr QRect kStaminaBarRect(56, 24, 150, 17);
constexpr QRect kEndButtonRect(248, 368, 75, 25);
// The pace control stands on the ground below the pool, to the right of
// End's place and in line with it, clear of the water, the labels and End.
constexpr QRect kFirstPaceButtonRect(336, 368, 34, 25);
constexpr int kPaceButtonStep = 36;
// A replay says so on the ground left of End, where a meet's race shows nothing.
constexpr QPoint kReplayMarkAt(16, 372);

struct PaceChoice {
    RacePace pace;
    const char* objectName;
    const char* caption;
    const char* toolTip;
    const char* accessibleName;
    Qt::Key key;
};

// Digits, well away from Enter, Space and Esc, which end a finished race;
// the arrows step between the speeds.
constexpr PaceChoice kPaceChoices[] = {
    {RacePace::Times1, "PaceTimes1", "×1", QT_TRANSLATE_NOOP("TForm2", "等速で見る（1キー）"), "×1", Qt::Key_1},
    {RacePace::Times4, "PaceTimes4", "×4", QT_TRANSLATE_NOOP("TForm2", "4倍速で見る（2キー）"), "×4", Qt::Key_2},
    {RacePace::Times16, "PaceTimes16", "×16", QT_TRANSLATE_NOOP("TForm2", "16倍速で見る（3キー）"), "×16", Qt::Key_3},
    {RacePace::ToTheFinish, "PaceToTheFinish", "⏭", QT_TRANSLATE_NOOP("TForm2", "ゴールまで一気に進める（0キー）"), QT_TRANSLATE_NOOP("TForm2", "ゴールまで"), Qt::Key_0},
};

// Both images are the same size and format, so a whole-surface copy is one
// block of memory and a rectangle's is one block a row; either keeps the tick
// free of allocations.
void copySurface(const QImage& from, QImage& to)
{
    Q_ASSERT(from.size() == to.size() && from.format() == to.format());
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
}

void copyRect(const QImage& from, QImage& to, const QRect& rect)
{
    Q_ASSERT(from.size() == to.size() && from.format() == to.format() && from.rect().contains(rect));
    const auto rowBytes = static_cast<std::size_t>(rect.width()) * 4;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(to.scanLine(y) + rect.left() * 4, from.constScanLine(y) + rect.left() * 4, rowBytes);
}

QString poolName(const QString& meetName)
{
    return meetName.isEmpty() ? TForm2::tr("プール") : TForm2::tr("%1のプール").arg(meetName);
}
} // namespace

struct TForm2::ReplayLanes {
    SharedRace shared;
    plovant::RaceState race;
    plovant::Athlete athlete;
};

TForm2::TForm2(SharedRace& shared, plovant::RaceState& race, const plovant::Athlete& athlete,
               plovant::RandomSource& random, QWidget* parent, int tickMs)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), shared_(shared), race_(race), athlete_(athlete),
      random_(&random), tickMs_(tickMs < 0 ? 0 : tickMs), pace_(shared.pace())
{
    // The lane table is the career's: the window before us must be done with
    // it before our race is set up on it.
    shared_.takeOver(*this, [this] { handOverRace(); });
    setUpWindow();
    FormCreate();
}

TForm2::TForm2(const plovant::KeptRaceSetUp& setUp, const char* meetName, QWidget* parent, int tickMs)
    : TForm2(std::make_unique<ReplayLanes>(
                 ReplayLanes{{}, plovant::raceFromSetUp(setUp, meetName), plovant::replayAthleteOf(setUp)}),
             parent, tickMs)
{
}

TForm2::TForm2(std::unique_ptr<ReplayLanes> replay, QWidget* parent, int tickMs)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), replay_(std::move(replay)), shared_(replay_->shared),
      race_(replay_->race), athlete_(replay_->athlete), random_(nullptr), tickMs_(tickMs < 0 ? 0 : tickMs),
      pace_(shared_.pace())
{
    setUpWindow();
    setObjectName(QStringLiteral("ReplayForm2"));
    FormCreate();
    setWindowTitle(tr("PLOVANT - %1の再生").arg(meetName_));
}

TForm2::~TForm2()
{
    Timer1->stop();
    if (uraPainter_.isActive())
        uraPainter_.end();
}

void TForm2::setUpWindow()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("PLOVANT"));
    setWindowModality(Qt::ApplicationModal);
    setGeometry(QRect(placeOnScreen(kWindowRect), kWindowRect.size()));
    setFixedSize(kWindowRect.size());
    setFont(gameFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(tickMs_);
    connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
}

void TForm2::setVisible(bool visible)
{
    // The controls are made as the window is first shown: the start-up
    // window, never shown, runs its tick without a single widget.
    if (visible && Label1 == nullptr)
        buildControls();
    QDialog::setVisible(visible);
}

void TForm2::buildControls()
{
    // Created in stacking order: the images at the bottom, the labels over them.
    bg = new PixelImage(QStringLiteral("bg"), kSurfaceSize, this);
    bg->move(kBgAt);
    bg->hide();
    omote = new PixelImage(QStringLiteral("omote"), kSurfaceSize, this);
    omote->move(kFrontAt);
    ura = new PixelImage(QStringLiteral("ura"), kSurfaceSize, this);
    ura->move(kBackAt);
    ura->hide();

    Label1 = makeLabel("Label1", {528, 24}, QStringLiteral("Label1"));
    // The designed text means nothing read aloud; the first tick replaces both.
    Label1->setAccessibleName(tr("順位"));
    Label2 = makeLabel("Label2", {16, 24}, tr("スタミナ"));
    fitBefore(*Label2, kStaminaBarRect.left());
    Label3 = makeLabel("Label3", {248, 24}, meetName_);
    if (isReplay())
        makeLabel("replayMark", kReplayMarkAt, tr("レースの再生（Escで閉じる）"));
    omote->setAccessibleName(poolName(meetName_));

    ProgressBar1 = new StaminaBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(kStaminaBarRect);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // The value reaches assistive tools through the bar's own value interface.
    ProgressBar1->setAccessibleName(tr("スタミナ"));
    ProgressBar1->raise();

    Button1 = new QPushButton(tr("終了"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(kEndButtonRect);
    Button1->setAccessibleName(tr("終了"));
    Button1->setEnabled(false);
    Button1->hide();
    Button1->raise();
    connect(Button1, &QPushButton::clicked, this, [this] { done(kEndResult); });

    buildPaceControl();

    // What the ticks run so far have left to show.
    applyStamina();
    if (placeKnown_)
        applyPlace();
    if (finishShown_)
        showFinish();
}

void TForm2::buildPaceControl()
{
    paceButtons_ = new QButtonGroup(this);
    paceButtons_->setExclusive(true);
    QRect place = kFirstPaceButtonRect;
    for (const PaceChoice& choice : kPaceChoices) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(choice.objectName));
        button->setText(QString::fromUtf8(choice.caption));
        button->setToolTip(TForm2::tr(choice.toolTip));
        button->setAccessibleName(TForm2::tr(choice.accessibleName));
        button->setCheckable(true);
        // Tab reaches the pace as it reaches End; the window keeps its own
        // keys (the arrows, the digits, and End's after the finish).
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(this);
        button->setGeometry(place);
        place.translate(kPaceButtonStep, 0);
        if (choice.pace == RacePace::ToTheFinish) {
            // The style's own "skip to the end" symbol, drawn sharp at any scale.
            const QIcon icon = style()->standardIcon(QStyle::SP_MediaSkipForward, nullptr, button);
            if (!icon.isNull()) {
                button->setIcon(icon);
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
        button->raise();
        paceButtons_->addButton(button, static_cast<int>(choice.pace));
    }
    paceButtons_->button(static_cast<int>(pace_))->setChecked(true);
    connect(paceButtons_, &QButtonGroup::idClicked, this, [this](int id) { setPace(static_cast<RacePace>(id)); });
}

bool TForm2::hasSurfaces() const
{
    return bg != nullptr && bg->hasSurface();
}

void TForm2::prepareSurfaces()
{
    if (bg->hasSurface())
        return;
    bg->allocateSurface();
    {
        QPainter painter(&bg->surface());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, plovant::art::poolPicture());
    }
    bg->markDrawn();
    // ura and omote start as the bare pool: from then on each tick changes
    // them only in the sprites' cells.
    ura->allocateSurface();
    copySurface(bg->surface(), ura->surface());
    omote->allocateSurface();
    copySurface(bg->surface(), omote->surface());
    uraPainter_.begin(&ura->surface());
    ImageList1 = plovant::art::spriteSheet().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TForm2::groundStaminaBar()
{
    // A window never shown needs no ground: showing it gives one.
    if (!isVisible())
        return;
    // What the window shows under the bar, rendered with the bar out of the
    // way: the face or the pool's ground, and the caption's box at its left.
    const QRect place = ProgressBar1->geometry();
    const qreal ratio = devicePixelRatioF();
    QImage ground(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    ground.setDevicePixelRatio(ratio);
    ground.fill(Qt::transparent);
    const bool shown = ProgressBar1->isVisibleTo(this);
    ProgressBar1->setVisible(false);
    render(&ground, QPoint(), QRegion(place), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    ProgressBar1->setVisible(shown);
    ProgressBar1->setGround(ground);
}

QLabel* TForm2::makeLabel(const char* name, QPoint at, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    // Opaque: a small box of the window's face over the picture.
    label->setAutoFillBackground(true);
    label->move(at);
    label->setAccessibleName(text);
    label->adjustSize();
    return label;
}

void TForm2::fitBefore(QLabel& label, int right)
{
    // The caption's place and the bar's are the designed ones; in a face
    // wider than the original's the caption ran under the bar. A translated
    // caption starts further left; the Japanese one keeps its place and its
    // letters close up just enough instead, a pixel clear of the bar.
    if (gameLanguage() != GameLanguage::Japanese && label.geometry().right() + 2 > right)
        label.move(std::max(0, right - 2 - label.width()), label.y());
    const int over = label.geometry().right() + 2 - right;
    const int letters = static_cast<int>(label.text().size());
    if (over <= 0 || letters < 2)
        return;
    QFont font = label.font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -static_cast<qreal>(over) / (letters - 1));
    label.setFont(font);
    label.adjustSize();
}

void TForm2::FormCreate()
{
    // A replay's lanes come set up from the record.
    if (random_ != nullptr)
        plovant::raceSetup(race_, athlete_, *random_);
    rank_ = race_.rank;
    meetName_ = shownMeetName(race_.meetName.c_str());
    applyPace();
    Timer1->start();
}

void TForm2::applyPace()
{
    Timer1->setInterval(race_pace::tickIntervalOf(pace_, tickMs_));
}

void TForm2::checkPaceButton()
{
    if (paceButtons_ != nullptr)
        paceButtons_->button(static_cast<int>(pace_))->setChecked(true);
}

void TForm2::setPace(RacePace pace)
{
    const bool over = runOver_ || finishShown_;
    // To the finish hurries only the race it is chosen in: on a race that
    // is over it changes nothing, and the control goes back to what it was.
    if (!(over && pace == RacePace::ToTheFinish)) {
        pace_ = pace;
        shared_.setPace(race_pace::nextRacePace(shared_.pace(), pace));
    }
    checkPaceButton();
    // A race that is over has no ticks left to hurry; a speed chosen after
    // it still holds for the next race.
    if (over)
        return;
    if (pace == RacePace::ToTheFinish) {
        runTicks(race_pace::kAllTicks);
        return;
    }
    applyPace();
}

void TForm2::handOverRace()
{
    // A tick still due on our race is given now, so that the table is handed
    // on as our race left it.
    if (!runOver_ && !finishShown_)
        Timer1Timer();
    Timer1->stop();
    runOver_ = true;
}

std::int32_t TForm2::rank() const
{
    return rank_;
}

void TForm2::Timer1Timer()
{
    // The lane table is shared with every later race: a window whose race is
    // over must never move a lane again.
    if (runOver_ || finishShown_)
        return;
    runTicks(race_pace::ticksPerEventOf(pace_));
}

void TForm2::runTicks(int count)
{
    if (count == 1) {
        plovant::raceTick(race_, athlete_, *this);
        return;
    }
    // Only the last of these ticks can be seen, so only its picture, bar
    // and place are shown; the ticks themselves are the same.
    holding_ = true;
    for (int tick = 0; tick < count && !race_.finished; ++tick)
        plovant::raceTick(race_, athlete_, *this);
    if (holding_) {
        holding_ = false;
        showHeldTicks();
    }
}

void TForm2::showHeldTicks()
{
    applyStamina();
    applyPlace();
    if (picturePending_ && hasSurfaces())
        composeFront();
}

// The tick's picture is the pool with its sprites: the calls below note the
// sprites, and the front copy puts them on the surfaces, where they replace
// the previous tick's.
void TForm2::copyBackground()
{
    spriteCount_ = 0;
}

void TForm2::drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y)
{
    if (frame < 0 || frame >= plovant::art::kSpriteFrameCount || spriteCount_ == plovant::kLaneCount)
        return;
    sprites_[static_cast<std::size_t>(spriteCount_++)] = {frame, x, y};
}

void TForm2::composeFront()
{
    constexpr int size = plovant::art::kSpriteSize;
    const QRect surfaceRect = ura->surface().rect();
    QRegion changed;
    // ura is the pool with the previous sprites on it: the pool comes back
    // in their cells, which makes ura the pool as the background copy would.
    // The raster painter writes straight into ura's pixels, so the copies
    // under it need no pause in the painting.
    for (int i = 0; i < shownCellCount_; ++i) {
        copyRect(bg->surface(), ura->surface(), shownCells_[static_cast<std::size_t>(i)]);
        changed += shownCells_[static_cast<std::size_t>(i)];
    }
    shownCellCount_ = 0;
    for (int i = 0; i < spriteCount_; ++i) {
        const Sprite& sprite = sprites_[static_cast<std::size_t>(i)];
        // The painter clips to ura's surface; the alpha is the sprite's mask.
        uraPainter_.drawImage(QPoint(sprite.x, sprite.y), ImageList1, QRect(sprite.frame * size, 0, size, size));
        const QRect cell = QRect(sprite.x, sprite.y, size, size) & surfaceRect;
        if (cell.isEmpty())
            continue;
        shownCells_[static_cast<std::size_t>(shownCellCount_++)] = cell;
        changed += cell;
    }
    picturePending_ = false;
    ura->markDrawn();
    for (const QRect& rect : changed)
        copyRect(ura->surface(), omote->surface(), rect);
    if (!omote->hasPicture()) {
        // The first picture replaces the window's face under the whole pool.
        omote->markDrawn();
        omote->update();
        groundStaminaBar();
    } else {
        omote->update(changed);
    }
}

void TForm2::showStamina(std::int32_t percent)
{
    stamina_ = plovant::shownBarValue(percent);
    if (!holding_)
        applyStamina();
}

void TForm2::applyStamina()
{
    if (ProgressBar1 == nullptr || stamina_ == shownStamina_)
        return;
    shownStamina_ = stamina_;
    // QProgressBar repaints itself at once when its chunk moves, styled and
    // antialiased, in the middle of the tick. With updates held off the
    // change waits for the window's next paint like everything else.
    ProgressBar1->setUpdatesEnabled(false);
    ProgressBar1->setValue(stamina_);
    ProgressBar1->setUpdatesEnabled(true);
}

void TForm2::showPlace(std::int32_t place)
{
    rank_ = place;
    placeKnown_ = true;
    if (!holding_)
        applyPlace();
}

void TForm2::applyPlace()
{
    if (Label1 == nullptr || rank_ == shownPlace_)
        return;
    shownPlace_ = rank_;
    const QString text = tr("%1位").arg(rank_);
    Label1->setText(text);
    Label1->setAccessibleName(text);
    Label1->adjustSize();
}

void TForm2::copyToFront()
{
    picturePending_ = true;
    if (!holding_ && hasSurfaces())
        composeFront();
}

void TForm2::presentFinish()
{
    // The finish shows the last tick's picture, bar and place, however the
    // ticks before it were shown.
    if (holding_) {
        holding_ = false;
        showHeldTicks();
    }
    Timer1->stop();
    finishShown_ = true;
    if (Button1 != nullptr)
        showFinish();
}

void TForm2::showFinish()
{
    omote->hide();
    groundStaminaBar();
    Button1->setEnabled(true);
    Button1->setDefault(true);
    Button1->show();
    Button1->setFocus();
}

void TForm2::done(int result)
{
    Timer1->stop();
    runOver_ = true;
    QDialog::done(result);
}

void TForm2::reject()
{
    // A replay changes nothing: leaving it half-way loses nothing.
    if (finishShown_ || isReplay())
        done(kEndResult);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (!finishShown_ && !isReplay()) {
        event->ignore();
        return;
    }
    done(kEndResult);
    event->accept();
}

void TForm2::showEvent(QShowEvent* event)
{
    prepareSurfaces();
    // A tick that ran unseen is shown as it would have been drawn.
    if (picturePending_)
        composeFront();
    QDialog::showEvent(event);
    // The window keeps the keyboard itself, as it did before Tab could reach
    // the pace: no button opens focused, framed, or pressed by Space.
    if (!finishShown_)
        setFocus(Qt::OtherFocusReason);
    // Shown, the window has its size and scale: what lies under the bar now.
    groundStaminaBar();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || paceButtons_ == nullptr
        || !paceButtons_->buttons().contains(qobject_cast<QAbstractButton*>(watched)))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A focused pace button would move along its group on an arrow (and
    // check the next, the finish among them); Space and Enter choose it,
    // but only before the finish.
    const bool windowsKey = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right || key->key() == Qt::Key_Up
                            || key->key() == Qt::Key_Down || key->key() == Qt::Key_Escape
                            || (finishShown_ && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
                                                 || key->key() == Qt::Key_Enter));
    if (!windowsKey)
        return QDialog::eventFilter(watched, event);
    keyPressEvent(key);
    return true;
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (isReplay()) {
            reject();
            event->accept();
            return;
        }
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Before the finish these keys do nothing; after it they are End.
        if (finishShown_ && Button1 != nullptr)
            Button1->click();
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
        // A step between ×1, ×4 and ×16; only the 0 key goes to the finish.
        setPace(race_pace::steppedPace(pace_, event->key() == Qt::Key_Right || event->key() == Qt::Key_Up));
        event->accept();
        return;
    default:
        for (const PaceChoice& choice : kPaceChoices) {
            if (event->key() == choice.key) {
                setPace(choice.pace);
                event->accept();
                return;
            }
        }
        QDialog::keyPressEvent(event);
    }
}
