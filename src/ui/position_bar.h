#pragma once

#include <QProgressBar>
#include <QRect>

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
};
