#include "artwork.h"

#include "artwork_drawing.h"
#include "icon_sizes.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>

namespace plovant::art {

namespace {

// Decoded once; callers get implicitly shared copies and detach when they draw.
// Named as PNG: a reader left to guess the format first loads every image
// plugin Qt has, to ask each of them.
QImage loadPicture(const char* name, QImage::Format format)
{
    QImageReader reader(QStringLiteral(":/art/") + QLatin1String(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(format);
}

// The largest window icon offered: every size a window system takes is raw
// pixels it keeps for the window's whole life.
constexpr int kLargestWindowIcon = *std::max_element(kWindowIconSizes.begin(), kWindowIconSizes.end());

// The window icon, drawn from its grid when a window system asks for a
// size, and kept by nothing: a start makes no picture that nothing shows
// (offscreen, or where the desktop takes the icon by name). The sizes
// offered are those a desktop asks a window for, so that the window manager
// never blurs the pixel art by scaling it itself; any size asked is the
// pixel art blown up or down without smoothing, in every mode.
class PixelArtIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new PixelArtIconEngine; }
    QString key() const override { return QStringLiteral("plovant-pixel-art"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kWindowIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min({size.width(), size.height(), kLargestWindowIcon});
        return {side, side};
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = actualSize(size, mode, state).width();
        return side > 0 ? QPixmap::fromImage(artgen::blownUpIcon(iconPicture(), side)) : QPixmap();
    }
    // QIcon asks in the screen's pixels already, and sets the ratio itself.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        QPixmap shown = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        if (shown.isNull())
            return;
        shown.setDevicePixelRatio(scale);
        QRect placed(QPoint(0, 0), shown.deviceIndependentSize().toSize());
        placed.moveCenter(rect.center());
        painter->drawPixmap(placed, shown);
    }
};

} // namespace

QImage poolPicture()
{
    static const QImage pool = loadPicture("pool.png", QImage::Format_RGB32);
    return pool;
}

QImage spriteSheet()
{
    static const QImage sheet = loadPicture("sprites.png", QImage::Format_ARGB32);
    return sheet;
}

QImage spriteFrame(int frame)
{
    if (frame < 0 || frame >= kSpriteFrameCount)
        return {};
    return spriteSheet().copy(frame * kSpriteSize, 0, kSpriteSize, kSpriteSize);
}

QImage iconPicture()
{
    // Drawn, not decoded: a 32-pixel grid costs less than a PNG reader.
    static const QImage icon = artgen::drawIconPicture();
    return icon;
}

QIcon appIcon()
{
    return QIcon(new PixelArtIconEngine);
}

} // namespace plovant::art
