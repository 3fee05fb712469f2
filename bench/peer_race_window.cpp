/*
 * Turns the calls of a race tick into Qt repaints of a few small cells. The sprites of a tick
 * gather in `next_`; `copyToFront` makes them `shown_` and queues the old and new cells, and
 * `paintEvent` later draws from `shown_` alone. A tick must therefore call `copyBackground` before
 * its sprites and `copyToFront` after them.
 */
#include "peer_race_window.h"

#include "artwork.h"
#include "athlete.h"
#include "game_font.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>

namespace plovant::bench {

namespace {
// Where the race window shows the pool, and its size.
constexpr QPoint kPoolAt(8, 8);
constexpr QSize kPoolSize(601, 401);

QLabel* labelAt(QWidget* parent, QPoint at, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // The labels lie over the pool; without a fill of their own its picture would show behind the
    // text.
    label->setAutoFillBackground(true);
    label->move(at);
    label->adjustSize();
    return label;
}
} // namespace

PeerRaceWindow::PeerRaceWindow()
    : pool_(art::poolPicture().convertToFormat(QImage::Format_RGB32)),
      sprites_(art::spriteSheet().convertToFormat(QImage::Format_ARGB32_Premultiplied))
{
    setWindowTitle(QStringLiteral("PLOVANT peer"));
    setFixedSize(620, 418);
    setFont(gameFont());
    // The pool and the face around it are painted whole, every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    place_ = labelAt(this, {528, 24}, QStringLiteral("Label1"));
    labelAt(this, {16, 24}, QStringLiteral("スタミナ"));
    labelAt(this, {248, 24}, QStringLiteral("オリンピック"));
    stamina_ = new QProgressBar(this);
    stamina_->setObjectName(QStringLiteral("ProgressBar1"));
    stamina_->setGeometry(56, 24, 150, 17);
    stamina_->setRange(0, 100);
    stamina_->setTextVisible(false);
}

// Clips in pool coordinates, then moves to the window's: a sprite at x = -5 keeps its part from
// pool x 0, which is window x 8. One wholly outside gives an empty cell.
QRect PeerRaceWindow::cellOf(const Sprite& sprite) const
{
    const QRect cell(sprite.x, sprite.y, art::kSpriteSize, art::kSpriteSize);
    return (cell & QRect(QPoint(0, 0), kPoolSize)).translated(kPoolAt);
}

// Copies no pixels: emptying the list is enough, as `paintEvent` restores the pool under each
// repainted cell.
void PeerRaceWindow::copyBackground()
{
    nextCount_ = 0;
}

void PeerRaceWindow::drawSprite(std::int32_t frame, std::int32_t x, std::int32_t y)
{
    if (frame >= 0 && frame < art::kSpriteFrameCount && nextCount_ < kLaneCount)
        next_[static_cast<std::size_t>(nextCount_++)] = {frame, x, y};
}

void PeerRaceWindow::showStamina(std::int32_t percent)
{
    const std::int32_t shown = shownBarValue(percent);
    if (shown == shownPercent_)
        return;
    shownPercent_ = shown;
    stamina_->setValue(shown);
}

void PeerRaceWindow::showPlace(std::int32_t rank)
{
    if (rank == shownRank_)
        return;
    shownRank_ = rank;
    place_->setText(QString::number(rank) + QStringLiteral("位"));
    place_->adjustSize();
}

void PeerRaceWindow::copyToFront()
{
    // The old cells must be queued before `shown_` is overwritten, or sprites that moved would
    // leave their last picture behind.
    for (int i = 0; i < shownCount_; ++i)
        update(cellOf(shown_[static_cast<std::size_t>(i)]));
    shown_ = next_;
    shownCount_ = nextCount_;
    for (int i = 0; i < shownCount_; ++i)
        update(cellOf(shown_[static_cast<std::size_t>(i)]));
}

void PeerRaceWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect poolRect(kPoolAt, kPoolSize);
    for (const QRect& rect : event->region()) {
        const QRect inPool = rect & poolRect;
        if (inPool != rect) {
            for (const QRect& face : QRegion(rect).subtracted(poolRect))
                painter.fillRect(face, palette().window());
        }
        // A rect of 20 × 20 at (0, 0) takes 12 × 12 at (8, 8) from the picture's (0, 0).
        if (!inPool.isEmpty())
            painter.drawImage(inPool, pool_, inPool.translated(-kPoolAt));
    }
    // Sprites are drawn with their full cell, so the clip keeps them off the face at the pool's
    // edge.
    painter.setClipRect(poolRect);
    for (int i = 0; i < shownCount_; ++i) {
        const Sprite& sprite = shown_[static_cast<std::size_t>(i)];
        const QRect cell = cellOf(sprite);
        if (event->region().intersects(cell))
            painter.drawImage(kPoolAt + QPoint(sprite.x, sprite.y), sprites_,
                              QRect(sprite.frame * art::kSpriteSize, 0, art::kSpriteSize, art::kSpriteSize));
    }
}

} // namespace plovant::bench
