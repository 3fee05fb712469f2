/*
 * Draws the pool, the sprite sheet and the icon, then saves them as PNG files in one folder.
 */
#include "artwork_drawing.h"

#include <QDir>

namespace plovant::artgen {

QString iconFile(int size)
{
    return QStringLiteral("icons/plovant-%1.png").arg(size);
}

QImage blownUpIcon(const QImage& icon, int size)
{
    // Fast transformation copies the nearest source pixel, so no blended colours appear.
    return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool writeArtwork(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("icons")))
        return false;
    const QImage icon = drawIconPicture();
    // The && chain stops at the first failed save, leaving the later files unwritten.
    bool written = drawPoolPicture().save(dir.filePath(QLatin1String(kPoolFile)), "PNG")
        && drawSpriteSheet().save(dir.filePath(QLatin1String(kSpriteFile)), "PNG")
        && icon.save(dir.filePath(QLatin1String(kIconFile)), "PNG");
    for (int size : kIconSizes)
        written = written && blownUpIcon(icon, size).save(dir.filePath(iconFile(size)), "PNG");
    return written;
}

} // namespace plovant::artgen
