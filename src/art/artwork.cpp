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

// Of `length` source pixels shown over `side`, the one under the centre of
// pixel `at`; a centre on the edge between two takes the first, as Qt's
// fixed-point sampling falls.
int sourcePixel(int at, int length, int side)
{
    return ((2 * at + 1) * length - 1) / (2 * side);
}

// The icon at `side` x `side`, pixel for pixel what QImage::scaled gives
// without smoothing (the art tests hold the two together), without the
// painter that Qt's scaling sets up.
QImage iconPixels(int side)
{
    static const QImage icon = artgen::drawIconPicture();
    QImage result(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int fromY = sourcePixel(y, icon.height(), side);
        for (int x = 0; x < side; ++x)
            row[x] = icon.pixel(sourcePixel(x, icon.width(), side), fromY);
    }
    return result;
}

// The window icon, drawn from its grid (the art tests hold icon.png against
// the same drawing) when a window system asks for a size, and kept by
// nothing: a start decodes no PNG and makes no picture that nothing shows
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
        return side > 0 ? QPixmap::fromImage(iconPixels(side)) : QPixmap();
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
    static const QImage icon = loadPicture("icon.png", QImage::Format_ARGB32);
    return icon;
}

QIcon appIcon()
{
    return QIcon(new PixelArtIconEngine);
}

} // namespace plovant::art
