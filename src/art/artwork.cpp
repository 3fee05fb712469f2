#include "artwork.h"

#include "icon_sizes.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>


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

// The sizes a desktop asks a window for, so the window manager never blurs
// the pixel art by scaling it itself.
QIcon appIcon()
{
    const QImage icon = iconPicture();
    QIcon result;
    for (int size : kWindowIconSizes)
        result.addPixmap(QPixmap::fromImage(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return result;
}

} // namespace plovant::art
