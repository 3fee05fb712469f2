#include "artwork.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace plovant::art {

namespace {

// Decoded once; callers get implicitly shared copies and detach when they draw.
QImage loadPicture(const char* name, QImage::Format format)
{
    return QImage(QStringLiteral(":/art/") + QLatin1String(name)).convertToFormat(format);
}

// The sizes a desktop asks for most; each is the 32-pixel icon blown up
// without smoothing, so the window manager never blurs the pixel art.
constexpr std::array<int, 5> kIconSizes{32, 48, 64, 128, 256};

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
    const QImage icon = iconPicture();
    QIcon result;
    for (int size : kIconSizes)
        result.addPixmap(QPixmap::fromImage(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return result;
}

} // namespace plovant::art
