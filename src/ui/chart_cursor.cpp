#include "chart_cursor.h"

#include "calendar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
// The growth chart's plot lies this far inside the chart's left and right
// edges at any size, and its bottom this far above the chart's bottom.
constexpr double kPlotSide = 90;
constexpr int kPlotBottomMargin = 85;
// The top of the band of meet labels: the line runs through it, by the meets.
constexpr int kLineTop = 84;
// A pointer this close to a meet's day picks the meet.
constexpr double kMeetPickPixels = 5;
constexpr int kLayerWidth = 9;
constexpr std::int32_t kDaysAMonth = plovant::kDaysPerMonth;

// The cursor's line, a narrow layer of its own over the chart.
class CursorLayer final : public QWidget {
public:
    explicit CursorLayer(QWidget* chart) : QWidget(chart)
    {
        setObjectName(QStringLiteral("chartCursor"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int middle = width() / 2;
        painter.fillRect(QRect(middle - 1, 0, 3, height()), QColor(0x20, 0x20, 0x20, 0x60));
        painter.fillRect(QRect(middle, 0, 1, height()), QColor(0x10, 0x10, 0x10));
        // Two small marks at the ends, visible over the darkest line.
        painter.fillRect(QRect(0, 0, width(), 3), QColor(0x10, 0x10, 0x10));
        painter.fillRect(QRect(0, height() - 3, width(), 3), QColor(0x10, 0x10, 0x10));
    }
};
} // namespace

ChartCursor::ChartCursor(QWidget& chart, const plovant::CareerHistory& history)
    : QObject(&chart), chart_(chart), history_(history), layer_(new CursorLayer(&chart))
{
    chart_.setFocusPolicy(Qt::StrongFocus);
    chart_.installEventFilter(this);
}

double ChartCursor::xOfDay(std::int32_t dayNumber, int chartWidth)
{
    return kPlotSide + static_cast<double>(dayNumber) / plovant::kCareerEndDayNumber * (chartWidth - 2 * kPlotSide);
}

std::int32_t ChartCursor::dayAtX(double x, int chartWidth)
{
    const double plotWidth = std::max(1.0, chartWidth - 2 * kPlotSide);
    const double day = (x - kPlotSide) / plotWidth * plovant::kCareerEndDayNumber;
    return static_cast<std::int32_t>(std::lround(std::clamp(day, 0.0, double{plovant::kCareerEndDayNumber})));
}

void ChartCursor::setDay(std::size_t index)
{
    if (history_.days().empty())
        return;
    index = std::min(index, history_.days().size() - 1);
    const bool moved = day_ != index;
    day_ = index;
    daysSeen_ = history_.days().size();
    moveLayer();
    if (moved)
        emit dayChosen(index);
}

void ChartCursor::historyChanged()
{
    // Days are only ever added to a career; fewer is another one.
    const bool another = history_.days().size() < daysSeen_;
    daysSeen_ = history_.days().size();
    if (day_ && (another || *day_ >= history_.days().size())) {
        day_.reset();
        layer_->hide();
        return;
    }
    moveLayer();
}

void ChartCursor::clear()
{
    day_.reset();
    daysSeen_ = history_.days().size();
    layer_->hide();
}

std::size_t ChartCursor::rowNear(std::int32_t dayNumber) const
{
    const std::vector<plovant::HistoryDay>& days = history_.days();
    const auto after = std::lower_bound(days.begin(), days.end(), dayNumber,
                                        [](const plovant::HistoryDay& d, std::int32_t n) { return d.dayNumber < n; });
    if (after == days.end())
        return days.size() - 1;
    if (after != days.begin() && dayNumber - (after - 1)->dayNumber < after->dayNumber - dayNumber)
        return static_cast<std::size_t>(after - 1 - days.begin());
    return static_cast<std::size_t>(after - days.begin());
}

void ChartCursor::moveLayer()
{
    if (!day_) {
        layer_->hide();
        return;
    }
    const std::int32_t dayNumber = history_.days()[*day_].dayNumber;
    const int x = static_cast<int>(std::lround(xOfDay(dayNumber, chart_.width())));
    layer_->setGeometry(x - kLayerWidth / 2, kLineTop, kLayerWidth,
                        std::max(1, chart_.height() - kPlotBottomMargin - kLineTop));
    layer_->show();
}

void ChartCursor::pointedAt(double x)
{
    if (history_.days().empty())
        return;
    // A meet is a few days' stretch at most of the line: the pointer near
    // one takes its result's day, where the record explains it.
    for (const plovant::HistoryMeet& meet : history_.meets()) {
        if (std::abs(xOfDay(meet.dayNumber, chart_.width()) - x) <= kMeetPickPixels) {
            setDay(rowNear(meet.dayNumber + 1));
            return;
        }
    }
    setDay(rowNear(dayAtX(x, chart_.width())));
}

bool ChartCursor::keyPressed(int key)
{
    const std::vector<plovant::HistoryDay>& days = history_.days();
    if (days.empty())
        return false;
    const std::size_t last = days.size() - 1;
    const std::size_t at = day_.value_or(last);
    switch (key) {
    case Qt::Key_Left: setDay(day_ && at > 0 ? at - 1 : at); return true;
    case Qt::Key_Right: setDay(day_ ? std::min(at + 1, last) : at); return true;
    case Qt::Key_PageUp: setDay(rowNear(days[at].dayNumber - kDaysAMonth)); return true;
    case Qt::Key_PageDown: setDay(rowNear(days[at].dayNumber + kDaysAMonth)); return true;
    case Qt::Key_Home: setDay(0); return true;
    case Qt::Key_End: setDay(last); return true;
    default: return false;
    }
}

bool ChartCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &chart_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(static_cast<QKeyEvent*>(event)->key());
    case QEvent::MouseButtonPress:
        chart_.setFocus(Qt::MouseFocusReason);
        pointedAt(static_cast<QMouseEvent*>(event)->position().x());
        return true;
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
            pointedAt(static_cast<QMouseEvent*>(event)->position().x());
        return false;
    case QEvent::Resize:
        moveLayer();
        return false;
    default:
        return false;
    }
}
