#include "artwork.h"

// Placeholder pictures until the artwork lands.
namespace plovant::art {

QImage poolPicture()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(31, 143, 255));
    return image;
}

QImage spriteSheet()
{
    QImage image(kSpriteSize * kSpriteFrameCount, kSpriteSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage spriteFrame(int frame)
{
    return spriteSheet().copy(frame * kSpriteSize, 0, kSpriteSize, kSpriteSize);
}

QImage iconPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    return image;
}

QIcon appIcon()
{
    return QIcon(QPixmap::fromImage(iconPicture()));
}

} // namespace plovant::art
