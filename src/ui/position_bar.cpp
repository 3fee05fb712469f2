#include "position_bar.h"

#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>

PositionBar::PositionBar(QWidget* parent) : QProgressBar(parent)
{
}

namespace {
// The groove's frame, inside which a full bar's chunk lies (Fusion's).
constexpr int kFrame = 2;
} // namespace

QRect PositionBar::chunkArea() const
{
    return rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

int PositionBar::filledWidth(int areaWidth, int value, int minimum, int maximum)
{
    if (maximum <= minimum)
        return 0;
    const long long shown = std::clamp(value, minimum, maximum) - minimum;
    const long long span = static_cast<long long>(maximum) - minimum;
    // Rounded to the nearest pixel.
    return static_cast<int>((areaWidth * shown * 2 + span) / (2 * span));
}

void PositionBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter, this);
    const QRect area = chunkArea();
    const int filled = filledWidth(area.width(), value(), minimum(), maximum());
    if (filled <= 0)
        return;
    // The style's own full chunk, cut where the position ends.
    option.progress = option.maximum;
    painter.setClipRect(QRect(area.left(), area.top(), filled, area.height()));
    style()->drawControl(QStyle::CE_ProgressBarContents, &option, &painter, this);
}
