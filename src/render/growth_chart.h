#pragma once

#include "career_history.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class QPainter;

namespace plovant {

// The growth chart: the four shown stats day by day over the ten years, the
// fatigue-warning level and every meet with its place (wins in gold). It is
// laid out on a fixed canvas; a painter scaled onto a widget draws it sharp
// at any size. All of it needs a QGuiApplication (for the fonts), none of it
// a display.
inline constexpr QSize kGrowthChartSize(1600, 900);

// The mark of a won meet, in the chart and wherever its meets are listed.
inline const QColor kWinGold(0xff, 0xd7, 0x40);

void drawGrowthChart(QPainter& painter, const CareerHistory& history, const QString& title);

// The least canvas on which the chart, laid out for its own size, keeps its
// text at its own size: the legend wraps and meet labels give up rows on a
// smaller one than the saved canvas, the plot keeps a readable height.
inline constexpr int kGrowthChartLeastWidth = 600;
QSize growthChartLeastSize();

// The chart laid out for a widget's own size and kept as a picture, so that
// a day added to the history costs its new stretch of line and the title,
// not the whole chart again. Anything else (another size, a new meet, an
// axis that grows, another career) draws it afresh.
class GrowthChartPicture {
public:
    GrowthChartPicture();
    ~GrowthChartPicture();
    GrowthChartPicture(const GrowthChartPicture&) = delete;
    GrowthChartPicture& operator=(const GrowthChartPicture&) = delete;

    // Brings the picture up to the history at `size` (logical pixels) times
    // `ratio`; returns the part that changed (logical pixels), empty when
    // nothing did: on a day, a few small rectangles.
    QRegion update(const CareerHistory& history, const QString& title, const QSize& size, qreal ratio);
    // The picture whole, as a copy.
    QImage image() const;
    // Where the pixels of a part of the picture are kept: the base (the
    // ground, the axes and the lines) wherever nothing lies over it, and a
    // picture with the title and the meets laid over the base elsewhere, so
    // that a day's stretch of lines is shown from the base without a copy.
    struct Part {
        QRect logical;
        const QImage* pixels;
    };
    // The parts of `logical` (logical pixels), each with where its pixels
    // are, into `parts`.
    void partsOf(const QRect& logical, std::vector<Part>& parts) const;
    // The pixel size of the picture's smallest text, in logical pixels; 0
    // before it is first drawn.
    int smallestTextPixels() const;

private:
    struct Layout;
    void startAfresh(const QSize& size, qreal ratio, QImage drawnAhead);
    QRegion addDays(const std::vector<HistoryDay>& days, std::size_t from);
    QRegion addMeets(const CareerHistory& history, std::size_t from);
    void layMeetsOverBase(const QRegion& changed);
    QRegion retitle(const QString& title, bool grown);

    std::unique_ptr<Layout> layout_;
    // The base with the title and the meets laid over it, kept only where
    // they lie (the title's band and the meets' cover): elsewhere the base
    // is the picture.
    QImage image_;
    QSize size_;
    qreal ratio_ = 0;
    int legendRows_ = 1;
    QString title_;
    std::size_t daysDrawn_ = 0;
    std::size_t meetsDrawn_ = 0;
    HistoryDay lastDay_;
};

// Copies `part` into `window`, a picture of a window's pixels in which the
// chart's top left lies at `at` (logical pixels), row by row: where both are
// pictures of one kind and the part lies on whole pixels of the window.
// False, and nothing copied, elsewhere.
bool copyPartInto(QImage& window, QPoint at, const GrowthChartPicture::Part& part);

// A meet's label as the chart lays it out on a canvas of `size`: its box
// and the text in it, in the order of the history's meets.
struct GrowthChartMeetLabel {
    QRectF box;
    QString text;
    double lineX = 0; // where the meet's line runs down the plot
};
std::vector<GrowthChartMeetLabel> growthChartMeetLabels(const CareerHistory& history, const QSize& size);

// The chart as an SVG document, the title also as the document's title.
QByteArray growthChartSvg(const CareerHistory& history, const QString& title);
// The chart as a picture of kGrowthChartSize times devicePixelRatio pixels.
QImage growthChartImage(const CareerHistory& history, const QString& title, qreal devicePixelRatio = 1.0);
// The picture at devicePixelRatio 1 as PNG bytes; empty if encoding failed.
QByteArray growthChartPng(const CareerHistory& history, const QString& title);

} // namespace plovant
