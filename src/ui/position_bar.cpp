/*
 * Draws a progress bar by copying two pictures made by the style, the empty bar and the full one.
 * Painting lays down the empty picture whole, then the full one clipped to the width that the
 * value earns. Both are looked up in Qt's pixmap cache under one key, built from the size, scale,
 * state, colours, style and range. The value is left out of that key, so a bar that only moves
 * finds its pictures again and the style draws nothing.
 */
#include "position_bar.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionProgressBar>

#include <algorithm>

PositionBar::PositionBar(QWidget* parent) : QProgressBar(parent)
{
}

namespace {
// The groove's frame, inside which a full bar's chunk lies (Fusion's).
constexpr int kFrame = 2;
} // namespace

QRect PositionBar::chunkArea() const
{
    return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

int PositionBar::filledWidth(int areaWidth, int value, int minimum, int maximum)
{
    // An empty range, such as 0 to 0, shows as an empty bar; going on would divide by zero.
    if (maximum <= minimum)
        return 0;
    // The clamp covers a reset bar, whose value is one below the minimum. With an area 146 wide
    // and 31 of 0 to 100, the sum below is (146 * 31 * 2 + 100) / 200 = 45.
    const long long shown = std::clamp(value, minimum, maximum) - minimum;
    const long long span = static_cast<long long>(maximum) - minimum;
    // Rounded to the nearest pixel.
    return static_cast<int>((areaWidth * shown * 2 + span) / (2 * span));
}

void PositionBar::paintEvent(QPaintEvent*)
{
    const QString key = pictureKey();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture(false, key));
    const QRect area = chunkArea();
    const int filled = filledWidth(area.width(), value(), minimum(), maximum());
    if (filled <= 0)
        return;
    // The full bar's pixels, cut where the position ends.
    painter.setClipRect(QRect(area.left(), area.top(), filled, area.height()));
    painter.drawPixmap(0, 0, picture(true, key));
}

namespace {

// The colour the bar stands on: that of the nearest widget that fills its
// background, the window at the latest.
QColor groundOf(const QWidget& bar)
{
    const QWidget* ground = bar.parentWidget();
    while (ground != nullptr && !ground->autoFillBackground() && !ground->isWindow())
        ground = ground->parentWidget();
    // Only a bar without a parent gets here, since the walk stops at the window.
    if (ground == nullptr)
        return bar.palette().color(QPalette::Window);
    return ground->palette().color(ground->backgroundRole());
}

} // namespace

QString PositionBar::pictureKey() const
{
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    QByteArray key;
    const auto add = [&key](auto value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    add(size().width());
    add(size().height());
    add(devicePixelRatioF());
    add(static_cast<int>(option.state));
    add(option.palette.cacheKey());
    add(groundOf(*this).rgba64());
    add(reinterpret_cast<quintptr>(style()));
    add(option.minimum);
    add(option.maximum);
    // The key's raw bytes can hold zeros and unprintable values; hex makes them plain text for the
    // cache's string key.
    return QStringLiteral("plovant-position-bar/") + QString::fromLatin1(key.toHex());
}

QPixmap PositionBar::picture(bool full, const QString& key) const
{
    const QString name = key + (full ? QStringLiteral("/full") : QStringLiteral("/empty"));
    QPixmap picture;
    if (QPixmapCache::find(name, &picture))
        return picture;
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    // Allocated in device pixels and then given the ratio, so the style draws in logical
    // coordinates and the copy stays sharp on a scaled screen.
    picture = QPixmap(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(groundOf(*this));
    {
        QPainter painter(&picture);
        style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);
        if (full) {
            // Only this local option is set to the maximum; the bar's own value stays as it is.
            option.progress = option.maximum;
            style()->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, this);
        }
    }
    QPixmapCache::insert(name, picture);
    return picture;
}
