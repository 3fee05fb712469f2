#pragma once

#include <QImage>
#include <QWidget>

// A drawing surface shown at one logical pixel per picture pixel. Pixel art
// must stay crisp on a scaled screen, so it is painted nearest-neighbour and
// never smoothed. The surface is allocated once, when its owner first needs
// it; until something has been drawn on it the widget shows nothing and the
// window's face shows through.
class PixelImage : public QWidget {
    Q_OBJECT
public:
    PixelImage(const QString& name, QSize surfaceSize, QWidget* parent);

    // Gives the widget its surface, white, if it has none yet.
    void allocateSurface();
    bool hasSurface() const { return !surface_.isNull(); }

    // The surface itself, for drawing on in place; a null image until allocated.
    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }

    // Whether anything has been drawn yet; a blank image paints nothing.
    bool hasPicture() const { return hasPicture_; }
    void markDrawn();

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize size_;
    QImage surface_;
    bool hasPicture_ = false;
};
