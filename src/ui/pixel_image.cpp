#include "pixel_image.h"

#include <QPainter>
#include <QPaintEvent>

PixelImage::PixelImage(const QString& name, QSize surfaceSize, QWidget* parent)
    : QWidget(parent), size_(surfaceSize)
{
    setObjectName(name);
    setFixedSize(surfaceSize);
}

void PixelImage::allocateSurface()
{
    if (hasSurface())
        return;
    surface_ = QImage(size_, QImage::Format_RGB32);
    surface_.fill(Qt::white);
}

void PixelImage::markDrawn()
{
    if (hasPicture_)
        return;
    hasPicture_ = true;
    // The picture covers the whole widget: nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void PixelImage::paintEvent(QPaintEvent* event)
{
    if (!hasPicture_ || !hasSurface())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The target rectangles are in logical pixels, so on a scaled screen each
    // picture pixel becomes an exact block of device pixels. Each exposed
    // rectangle on its own: their bounding box can be most of the picture.
    for (const QRect& exposed : event->region()) {
        const QRect dirty = exposed & surface_.rect();
        painter.drawImage(dirty, surface_, dirty);
    }
}
