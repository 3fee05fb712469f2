#include "artwork_drawing.h"

#include <QDir>

#include <cstring>

namespace plovant::artgen {

QString iconFile(int size)
{
    return QStringLiteral("icons/plovant-%1.png").arg(size);
}

namespace {

// Of `length` source pixels shown over `side`, the one under the centre of
// pixel `at`; a centre on the edge between two takes the first, as Qt's
// fixed-point sampling falls.
int sourcePixel(int at, int length, int side)
{
    return ((2 * at + 1) * length - 1) / (2 * side);
}

} // namespace

// The pixels of QImage::scaled without smoothing (the art tests hold the two
// together), in the icon's own format, colour table and all; without the
// painter that Qt's scaling sets up, which would bring much of Qt's painting
// code into a game's start that draws its window icon.
QImage blownUpIcon(const QImage& icon, int size)
{
    QImage result(size, size, icon.format());
    result.setColorTable(icon.colorTable());
    const int pixelBytes = icon.depth() / 8;
    for (int y = 0; y < size; ++y) {
        const uchar* from = icon.constScanLine(sourcePixel(y, icon.height(), size));
        uchar* row = result.scanLine(y);
        for (int x = 0; x < size; ++x)
            std::memcpy(row + x * pixelBytes, from + sourcePixel(x, icon.width(), size) * pixelBytes,
                        static_cast<std::size_t>(pixelBytes));
    }
    return result;
}

bool writeArtwork(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("icons")))
        return false;
    const QImage icon = drawIconPicture();
    bool written = drawPoolPicture().save(dir.filePath(QLatin1String(kPoolFile)), "PNG")
        && drawSpriteSheet().save(dir.filePath(QLatin1String(kSpriteFile)), "PNG");
    for (int size : kIconSizes)
        written = written && blownUpIcon(icon, size).save(dir.filePath(iconFile(size)), "PNG");
    return written;
}

} // namespace plovant::artgen
