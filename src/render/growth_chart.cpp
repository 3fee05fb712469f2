#include "growth_chart.h"

#include "font_families.h"
#include "meets.h"
#include "day_advance.h"
#include "season_end.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace plovant {

namespace {

constexpr int kWidth = kGrowthChartSize.width();
constexpr int kHeight = kGrowthChartSize.height();
constexpr QRectF kPlot(90, 215, 1420, 600);
constexpr double kLabelBandTop = 84;
constexpr double kLabelRowHeight = 26;
constexpr int kLabelRows = 5;
// The calendar the chart spans: from the start to the day the career ends.
constexpr std::int32_t kLastDay = kCareerEndDayNumber;

const QColor kSpeedColor(0x1f, 0x6f, 0xd1);
const QColor kStaminaColor(0x2e, 0x9e, 0x44);
const QColor kTechniqueColor(0xe0, 0x8a, 0x00);
const QColor kTiredColor(0xc8, 0x2a, 0x2a);
const QColor kGridColor(0xe4, 0xe4, 0xe4);
const QColor kWinColor(0xff, 0xd7, 0x40);

QFont chartFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies(gameFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // An SVG names a single family: name the face the labels were measured
    // in, so that a viewer sets them as they were laid out here.
    font.setFamilies({QFontInfo(font).family()});
    return font;
}

// An axis from lo to hi in round steps of 1, 2 or 5 times a power of ten.
struct Axis {
    double lo = 0;
    double hi = 1;
    double step = 1;

    static Axis around(double lo, double hi, int wantedSteps)
    {
        const double raw = (hi - lo) / wantedSteps;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        double step = power;
        for (double factor : {1.0, 2.0, 5.0, 10.0}) {
            step = factor * power;
            if (step >= raw)
                break;
        }
        return {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
    }

    double toY(double value) const { return kPlot.bottom() - (value - lo) / (hi - lo) * kPlot.height(); }
};

double toX(std::int32_t dayNumber)
{
    return kPlot.left() + static_cast<double>(dayNumber) / kLastDay * kPlot.width();
}

QString numberText(double value)
{
    return QString::number(static_cast<long long>(std::llround(value)));
}

struct Series {
    QString label;
    QColor color;
    std::int32_t HistoryDay::*field;
    bool rightAxis;
};

void drawLegend(QPainter& p, const std::vector<Series>& series, double y)
{
    p.setFont(chartFont(14));
    const QFontMetrics metrics(p.font());
    double x = kPlot.left();
    for (const Series& s : series) {
        p.setPen(QPen(s.color, 3));
        p.drawLine(QPointF(x, y), QPointF(x + 28, y));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 34, y + 5), s.label);
        x += 34 + metrics.horizontalAdvance(s.label) + 26;
    }
    p.setPen(QPen(kTiredColor, 1.5, Qt::DashLine));
    p.drawLine(QPointF(x, y), QPointF(x + 28, y));
    p.setPen(Qt::black);
    const QString warning = QCoreApplication::translate("GrowthChart", "疲労警告 %1 (右目盛)").arg(kFatigueWarningLevel);
    p.drawText(QPointF(x + 34, y + 5), warning);
    x += 34 + metrics.horizontalAdvance(warning) + 26;
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    p.drawLine(QPointF(x, y), QPointF(x + 28, y));
    p.setPen(Qt::black);
    p.drawText(QPointF(x + 34, y + 5), QCoreApplication::translate("GrowthChart", "大会と順位 (金: 優勝)"));
}

void drawAxes(QPainter& p, const Axis& stats, const Axis& tired)
{
    p.setFont(chartFont(13));
    const QFontMetrics metrics(p.font());
    for (double v = stats.lo; v <= stats.hi + stats.step / 2; v += stats.step) {
        const double y = stats.toY(v);
        p.setPen(QPen(kGridColor, 1));
        p.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
        p.setPen(Qt::black);
        const QString text = numberText(v);
        p.drawText(QPointF(kPlot.left() - 8 - metrics.horizontalAdvance(text), y + 5), text);
    }
    p.setPen(kTiredColor);
    for (double v = tired.lo; v <= tired.hi + tired.step / 2; v += tired.step)
        p.drawText(QPointF(kPlot.right() + 8, tired.toY(v) + 5), numberText(v));

    // Years along the bottom: a line at each new year, its number in the middle.
    for (std::int32_t year = 1; year <= kLastYear; ++year) {
        const double x = toX(dayNumberOf(year, 1, 1));
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
        p.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom() + 6));
        const double next = toX(std::min(dayNumberOf(year + 1, 1, 1), kLastDay));
        p.setPen(Qt::black);
        const QString text = QCoreApplication::translate("GrowthChart", "%1年").arg(year);
        p.drawText(QPointF((x + next - metrics.horizontalAdvance(text)) / 2, kPlot.bottom() + 24), text);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(kPlot);
    p.drawText(QPointF(kPlot.left() - 80, kPlot.top() - 10),
               QCoreApplication::translate("GrowthChart", "スピード・スタミナ・技術"));
    p.setPen(kTiredColor);
    p.drawText(QPointF(kPlot.right() - 20, kPlot.top() - 10), QCoreApplication::translate("GrowthChart", "疲労"));
    p.setPen(Qt::black);
    p.drawText(QPointF(kPlot.center().x() - 40, kPlot.bottom() + 48),
               QCoreApplication::translate("GrowthChart", "年 (1年 = 12か月 × 30日)"));
}

void drawMeets(QPainter& p, const CareerHistory& history, const Axis& stats)
{
    p.setFont(chartFont(13));
    const QFontMetrics metrics(p.font());
    std::array<double, kLabelRows> rowEnd{};
    rowEnd.fill(-1e9);
    for (const HistoryMeet& held : history.meets()) {
        const Meet& meet = meetOf(held.kind);
        const std::int32_t dayNumber = held.dayNumber;
        const double x = toX(dayNumber);
        const QString text = QCoreApplication::translate("GrowthChart", "%1年 %2 %3位")
                                 .arg(held.year)
                                 .arg(QCoreApplication::translate("Meets", meet.meetName))
                                 .arg(held.place);
        const double width = metrics.horizontalAdvance(text) + 10;
        double left = std::min(x - 4, static_cast<double>(kWidth) - 4 - width);
        int row = 0;
        while (row + 1 < kLabelRows && rowEnd[static_cast<std::size_t>(row)] > left)
            ++row;
        rowEnd[static_cast<std::size_t>(row)] = left + width + 6;
        const QRectF box(left, kLabelBandTop + row * kLabelRowHeight, width, kLabelRowHeight - 4);

        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(QPointF(x, box.bottom()), QPointF(x, kPlot.bottom()));
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(held.place == 1 ? kWinColor : QColor(Qt::white));
        p.drawRect(box);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, text);

        // The place sits on the speed line too, where the race was swum.
        const auto point = std::find_if(history.days().begin(), history.days().end(),
                                        [&](const HistoryDay& d) { return d.dayNumber >= dayNumber; });
        if (point != history.days().end()) {
            p.setBrush(held.place == 1 ? kWinColor : QColor(Qt::white));
            p.setPen(QPen(Qt::black, 1));
            p.drawEllipse(QPointF(x, stats.toY(point->speed)), 5, 5);
            p.setBrush(Qt::NoBrush);
        }
    }
}

} // namespace

void drawGrowthChart(QPainter& p, const CareerHistory& history, const QString& title)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), Qt::white);

    const std::vector<Series> series{
        {QCoreApplication::translate("GrowthChart", "スピード"), kSpeedColor, &HistoryDay::speed, false},
        {QCoreApplication::translate("GrowthChart", "スタミナ"), kStaminaColor, &HistoryDay::stamina, false},
        {QCoreApplication::translate("GrowthChart", "技術"), kTechniqueColor, &HistoryDay::technique, false},
        {QCoreApplication::translate("GrowthChart", "疲労 (右目盛)"), kTiredColor, &HistoryDay::tired, true},
    };

    // Empty bars fill at 20000 (stats) and 10000 (fatigue): the axes show at
    // least that much, and more when the career goes past it.
    double statsLo = 0, statsHi = 20000, tiredHi = 10000;
    for (const HistoryDay& d : history.days()) {
        for (const Series& s : series) {
            const double v = d.*s.field;
            if (s.rightAxis) {
                tiredHi = std::max(tiredHi, v);
            } else {
                statsLo = std::min(statsLo, v);
                statsHi = std::max(statsHi, v);
            }
        }
    }
    const Axis stats = Axis::around(statsLo, statsHi, 8);
    const Axis tired = Axis::around(0, tiredHi, 8);

    p.setPen(Qt::black);
    p.setFont(chartFont(20, true));
    p.drawText(QPointF(kPlot.left(), 34), title);
    drawLegend(p, series, 60);
    drawAxes(p, stats, tired);

    p.save();
    p.setClipRect(kPlot);
    p.setPen(QPen(kTiredColor, 1.5, Qt::DashLine));
    const double warningY = tired.toY(kFatigueWarningLevel);
    p.drawLine(QPointF(kPlot.left(), warningY), QPointF(kPlot.right(), warningY));
    for (const Series& s : series) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(history.days().size()));
        for (const HistoryDay& d : history.days()) {
            const double v = d.*s.field;
            line << QPointF(toX(d.dayNumber), s.rightAxis ? tired.toY(v) : stats.toY(v));
        }
        p.setPen(QPen(s.color, 2));
        p.drawPolyline(line);
    }
    p.restore();

    drawMeets(p, history, stats);
}

QByteArray growthChartSvg(const CareerHistory& history, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kGrowthChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), kGrowthChartSize));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    drawGrowthChart(painter, history, title);
    painter.end();
    return bytes;
}

QImage growthChartImage(const CareerHistory& history, const QString& title, qreal devicePixelRatio)
{
    QImage image(kGrowthChartSize * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    drawGrowthChart(painter, history, title);
    return image;
}

QByteArray growthChartPng(const CareerHistory& history, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !growthChartImage(history, title).save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace plovant
