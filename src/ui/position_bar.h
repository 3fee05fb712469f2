#pragma once

#include <QPixmap>
#include <QProgressBar>
#include <QRect>
#include <QString>

// A stat's bar on the main window, filled exactly as far as its position:
// of the area inside the groove's frame, value / 100 of the width, to the
// pixel. The style's own chunk is shorter than its share by the frame and
// its rounded end, so that a bar at 31 showed less than three tenths.
class PositionBar final : public QProgressBar {
public:
    explicit PositionBar(QWidget* parent = nullptr);

    // Where the chunk of a full bar lies, and how much of it a value fills.
    QRect chunkArea() const;
    static int filledWidth(int areaWidth, int value, int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The empty bar or the full one as the style draws it on the ground
    // beneath, kept in Qt's pixmap cache and shared by the four bars: a bar
    // moves most days, and the style's gradients and rounded frames cost far
    // more than copying their pixels.
    QPixmap picture(bool full, const QString& key) const;
    QString pictureKey() const;
};
