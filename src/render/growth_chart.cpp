#include "growth_chart.h"

#include "ahead_thread.h"
#include "font_families.h"
#include "meet_labels.h"
#include "meets.h"
#include "day_advance.h"
#include "season_end.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace plovant {

namespace {

// The margins around the plot on any canvas, and the rows above it: one of
// the legend and five of meet labels on the saved canvas.
constexpr double kPlotSide = 90;
constexpr double kPlotBottomMargin = 85;
constexpr double kLegendY = 60;
constexpr double kLabelBandTop = 84;
constexpr double kLabelRowHeight = 26;
constexpr int kLabelRows = 5;
// The least plot a canvas keeps before it gives up rows of meet labels.
constexpr double kLeastPlotHeight = 120;
// The least plot of the least canvas: low enough for the record window to
// stand above the game on an 800 x 600 screen; its text keeps its size,
// only the lines come closer.
constexpr double kSmallestPlotHeight = 64;
constexpr double kLegendGap = 26;
// The title's band at the top, clear of the legend below it.
constexpr double kTitleBandHeight = 46;
// The calendar the chart spans: from the start to the day the career ends.
constexpr std::int32_t kLastDay = kCareerEndDayNumber;

// The text's pixel sizes: the title, the legend, and the axes and meets.
constexpr int kTitleTextPixels = 20;
constexpr int kLegendTextPixels = 14;
constexpr int kLabelTextPixels = 13;

const QColor kSpeedColor(0x1f, 0x6f, 0xd1);
const QColor kStaminaColor(0x2e, 0x9e, 0x44);
const QColor kTechniqueColor(0xe0, 0x8a, 0x00);
const QColor kTiredColor(0xc8, 0x2a, 0x2a);
const QColor kGridColor(0xe4, 0xe4, 0xe4);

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

    friend bool operator==(const Axis&, const Axis&) = default;
};

// Where everything goes on a canvas and what the axes span.
struct Frame {
    QSizeF canvas;
    int legendRows = 1;
    int labelRows = kLabelRows;
    QRectF plot;
    Axis stats;
    Axis tired;

    double labelBandTop() const { return kLabelBandTop + (legendRows - 1) * kLabelRowHeight; }
    double toY(const Axis& axis, double value) const
    {
        return plot.bottom() - (value - axis.lo) / (axis.hi - axis.lo) * plot.height();
    }
    double toX(std::int32_t dayNumber) const
    {
        return plot.left() + static_cast<double>(dayNumber) / kLastDay * plot.width();
    }
    friend bool operator==(const Frame&, const Frame&) = default;
};

QString numberText(double value)
{
    return QString::number(static_cast<long long>(std::llround(value)));
}

// A series' line: what it shows, on which axis, in which colour.
struct SeriesLine {
    const QColor* color;
    std::int32_t HistoryDay::*field;
    bool rightAxis;
};

// Without their labels, for what runs every day: no text to translate.
const std::array<SeriesLine, 4> kSeriesLines{{
    {&kSpeedColor, &HistoryDay::speed, false},
    {&kStaminaColor, &HistoryDay::stamina, false},
    {&kTechniqueColor, &HistoryDay::technique, false},
    {&kTiredColor, &HistoryDay::tired, true},
}};

struct Series {
    QString label;
    QColor color;
    std::int32_t HistoryDay::*field;
    bool rightAxis;
};

std::vector<Series> chartSeries()
{
    // Built at each use, in the game's language.
    const std::array<const char*, 4> labels{
        QT_TRANSLATE_NOOP("GrowthChart", "スピード"), QT_TRANSLATE_NOOP("GrowthChart", "スタミナ"),
        QT_TRANSLATE_NOOP("GrowthChart", "技術"), QT_TRANSLATE_NOOP("GrowthChart", "疲労 (右目盛)")};
    std::vector<Series> series;
    for (std::size_t i = 0; i < kSeriesLines.size(); ++i)
        series.push_back({QCoreApplication::translate("GrowthChart", labels[i]), *kSeriesLines[i].color,
                          kSeriesLines[i].field, kSeriesLines[i].rightAxis});
    return series;
}

// The legend's entries: a sample line and its text.
struct LegendEntry {
    QPen pen;
    QString text;
};

std::vector<LegendEntry> legendEntries()
{
    std::vector<LegendEntry> entries;
    for (const Series& s : chartSeries())
        entries.push_back({QPen(s.color, 3), s.label});
    entries.push_back({QPen(kTiredColor, 1.5, Qt::DashLine), QCoreApplication::translate("GrowthChart", "疲労警告 %1 (右目盛)").arg(kFatigueWarningLevel)});
    entries.push_back({QPen(Qt::gray, 1, Qt::DotLine), QCoreApplication::translate("GrowthChart", "大会と順位 (金: 優勝)")});
    return entries;
}

// Lays the legend out in rows within the canvas; draws it too when given a
// painter. Returns the rows it takes.
int layOutLegend(QPainter* p, double canvasWidth, double y)
{
    const QFont font = chartFont(kLegendTextPixels);
    const QFontMetrics metrics(font);
    if (p != nullptr)
        p->setFont(font);
    double x = kPlotSide;
    int rows = 1;
    for (const LegendEntry& entry : legendEntries()) {
        const double width = 34 + metrics.horizontalAdvance(entry.text);
        if (x > kPlotSide && x + width > canvasWidth - 4) {
            x = kPlotSide;
            y += kLabelRowHeight;
            ++rows;
        }
        if (p != nullptr) {
            p->setPen(entry.pen);
            p->drawLine(QPointF(x, y), QPointF(x + 28, y));
            p->setPen(Qt::black);
            p->drawText(QPointF(x + 34, y + 5), entry.text);
        }
        x += width + kLegendGap;
    }
    return rows;
}

// The axes of a history: empty bars fill at 20000 (stats) and 10000
// (fatigue), so the axes show at least that much, and more when the career
// goes past it. Kept day by day, so that a day added costs that day alone.
struct Extents {
    double statsLo = 0;
    double statsHi = 20000;
    double tiredHi = 10000;

    void add(const HistoryDay& d)
    {
        for (const SeriesLine& s : kSeriesLines) {
            const double v = d.*s.field;
            if (s.rightAxis) {
                tiredHi = std::max(tiredHi, v);
            } else {
                statsLo = std::min(statsLo, v);
                statsHi = std::max(statsHi, v);
            }
        }
    }
    std::pair<Axis, Axis> axes() const { return {Axis::around(statsLo, statsHi, 8), Axis::around(0, tiredHi, 8)}; }
};

Extents extentsOf(const CareerHistory& history)
{
    Extents extents;
    for (const HistoryDay& d : history.days())
        extents.add(d);
    return extents;
}

// The plot fills the canvas inside fixed margins; a short canvas gives up
// rows of meet labels before the plot gets too low to read.
Frame frameFor(const QSizeF& canvas, int legendRows, const Extents& extents)
{
    Frame frame;
    frame.canvas = canvas;
    frame.legendRows = legendRows;
    const auto plotTop = [&frame] { return frame.labelBandTop() + frame.labelRows * kLabelRowHeight + 1; };
    while (frame.labelRows > 1 && canvas.height() - plotTop() - kPlotBottomMargin < kLeastPlotHeight)
        --frame.labelRows;
    frame.plot = QRectF(kPlotSide, plotTop(), canvas.width() - 2 * kPlotSide,
                        canvas.height() - plotTop() - kPlotBottomMargin);
    std::tie(frame.stats, frame.tired) = extents.axes();
    return frame;
}

Frame frameFor(const QSizeF& canvas, const CareerHistory& history)
{
    return frameFor(canvas, layOutLegend(nullptr, canvas.width(), kLegendY), extentsOf(history));
}

void drawAxes(QPainter& p, const Frame& f)
{
    const QRectF& kPlot = f.plot;
    const Axis& stats = f.stats;
    const Axis& tired = f.tired;
    p.setFont(chartFont(kLabelTextPixels));
    const QFontMetrics metrics(p.font());
    for (double v = stats.lo; v <= stats.hi + stats.step / 2; v += stats.step) {
        const double y = f.toY(stats, v);
        p.setPen(QPen(kGridColor, 1));
        p.drawLine(QPointF(kPlot.left(), y), QPointF(kPlot.right(), y));
        p.setPen(Qt::black);
        const QString text = numberText(v);
        p.drawText(QPointF(kPlot.left() - 8 - metrics.horizontalAdvance(text), y + 5), text);
    }
    p.setPen(kTiredColor);
    for (double v = tired.lo; v <= tired.hi + tired.step / 2; v += tired.step)
        p.drawText(QPointF(kPlot.right() + 8, f.toY(tired, v) + 5), numberText(v));

    // Years along the bottom: a line at each new year, its number in the middle.
    for (std::int32_t year = 1; year <= kLastYear; ++year) {
        const double x = f.toX(dayNumberOf(year, 1, 1));
        p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
        p.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom() + 6));
        const double next = f.toX(std::min(dayNumberOf(year + 1, 1, 1), kLastDay));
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

// The meets' labels of a frame, in the order of the history's meets.
std::vector<PlacedMeetLabel> meetLabels(const std::vector<HistoryMeet>& meets, const Frame& f)
{
    std::vector<MeetLabelSpot> spots;
    spots.reserve(meets.size());
    for (const HistoryMeet& held : meets) {
        spots.push_back({f.toX(held.dayNumber),
                         QCoreApplication::translate("GrowthChart", "%1年 %2 %3位")
                             .arg(held.year)
                             .arg(QCoreApplication::translate("Meets", meetOf(held.kind).meetName))
                             .arg(held.place),
                         QString::number(held.place)});
    }
    const MeetLabelBand band{f.canvas.width(), f.labelBandTop(), f.labelRows, kLabelRowHeight};
    return layOutMeetLabels(spots, band, QFontMetricsF(chartFont(kLabelTextPixels)));
}

// One meet: its label, a dotted line down to the plot's foot (from a label
// moved off the line, a short slanted stroke to the plot's top first) and
// its place on the speed line, where the race was swum. Returns what it
// covers: the label, the slanted stroke's own span above the plot, the
// narrow strip of its line and the mark's square, so that a day's lines
// that pass beside the meet's line never lay its layer over themselves.
QRegion drawMeet(QPainter& p, const CareerHistory& history, const HistoryMeet& held, const PlacedMeetLabel& label,
                const Frame& f)
{
    const std::int32_t dayNumber = held.dayNumber;
    const double x = f.toX(dayNumber);
    const QRectF& box = label.box;

    const auto covered = [](const QRectF& rect) { return rect.adjusted(-2, -2, 2, 2).toAlignedRect(); };
    QRegion cover = covered(box);
    p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    if (x > box.left() && x < box.right()) {
        p.drawLine(QPointF(x, box.bottom()), QPointF(x, f.plot.bottom()));
    } else {
        const double from = std::clamp(x, box.left() + 3, box.right() - 3);
        p.drawLine(QPointF(from, box.bottom()), QPointF(x, f.plot.top()));
        p.drawLine(QPointF(x, f.plot.top()), QPointF(x, f.plot.bottom()));
        cover += covered(QRectF(QPointF(std::min(from, x), box.bottom()), QPointF(std::max(from, x), f.plot.top())));
    }
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(held.place == 1 ? kWinGold : QColor(Qt::white));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, label.text);

    // The line down, a pixel wide.
    cover += covered(QRectF(x - 1, box.bottom(), 2, f.plot.bottom() + 1 - box.bottom()));
    const auto point = std::find_if(history.days().begin(), history.days().end(),
                                    [&](const HistoryDay& d) { return d.dayNumber >= dayNumber; });
    if (point != history.days().end()) {
        constexpr double kMarkRadius = 5;
        const QPointF mark(x, f.toY(f.stats, point->speed));
        p.setBrush(held.place == 1 ? kWinGold : QColor(Qt::white));
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(mark, kMarkRadius, kMarkRadius);
        p.setBrush(Qt::NoBrush);
        // With its pen's half pixel and the smoothed edge.
        const double reach = kMarkRadius + 1;
        cover += covered(QRectF(mark.x() - reach, mark.y() - reach, 2 * reach, 2 * reach));
    }
    return cover;
}

// Every meet with its label; returns what they cover.
QRegion drawMeets(QPainter& p, const CareerHistory& history, const std::vector<PlacedMeetLabel>& labels, const Frame& f)
{
    p.setFont(chartFont(kLabelTextPixels));
    QRegion covered;
    for (std::size_t i = 0; i < labels.size(); ++i)
        covered += drawMeet(p, history, history.meets()[i], labels[i], f);
    return covered;
}

void drawMeets(QPainter& p, const CareerHistory& history, const Frame& f)
{
    drawMeets(p, history, meetLabels(history.meets(), f), f);
}

// The labels of the meets as last laid out, kept while the meets and the
// band stay: an axis that grows draws the chart again but moves no label,
// and laying them out is a search.
class KeptMeetLabels {
public:
    const std::vector<PlacedMeetLabel>& of(const std::vector<HistoryMeet>& meets, const Frame& f)
    {
        const bool sameBand = f.canvas == frame_.canvas && f.legendRows == frame_.legendRows
                              && f.labelRows == frame_.labelRows && f.plot == frame_.plot;
        if (!sameBand || meets != meets_) {
            labels_ = meetLabels(meets, f);
            meets_ = meets;
            frame_ = f;
        }
        return labels_;
    }
    // The labels as last laid out.
    const std::vector<PlacedMeetLabel>& last() const { return labels_; }

private:
    std::vector<HistoryMeet> meets_;
    Frame frame_;
    std::vector<PlacedMeetLabel> labels_;
};

// The four lines over days [from, end) of the history, from the day before,
// on a painter clipped to the plot.
void drawLines(QPainter& p, const CareerHistory& history, std::size_t from, const Frame& f)
{
    for (const Series& s : chartSeries()) {
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(history.days().size() - from + 1));
        for (std::size_t i = from > 0 ? from - 1 : 0; i < history.days().size(); ++i) {
            const HistoryDay& d = history.days()[i];
            const double v = d.*s.field;
            line << QPointF(f.toX(d.dayNumber), f.toY(s.rightAxis ? f.tired : f.stats, v));
        }
        p.setPen(QPen(s.color, 2));
        p.drawPolyline(line);
    }
}

QFont titleFont()
{
    return chartFont(kTitleTextPixels, true);
}

// The title's baseline, from the canvas's top.
constexpr double kTitleBaseline = 34;

void drawTitle(QPainter& p, const QString& title, const Frame& f)
{
    p.setPen(Qt::black);
    p.setFont(titleFont());
    p.drawText(QPointF(f.plot.left(), kTitleBaseline), title);
}

void drawChart(QPainter& p, const CareerHistory& history, const QString& title, const Frame& f)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), f.canvas), Qt::white);

    drawTitle(p, title, f);
    layOutLegend(&p, f.canvas.width(), kLegendY);
    drawAxes(p, f);

    p.save();
    p.setClipRect(f.plot);
    p.setPen(QPen(kTiredColor, 1.5, Qt::DashLine));
    const double warningY = f.toY(f.tired, kFatigueWarningLevel);
    p.drawLine(QPointF(f.plot.left(), warningY), QPointF(f.plot.right(), warningY));
    drawLines(p, history, 0, f);
    p.restore();

    drawMeets(p, history, f);
}

// The pixels of `from` from `fromAt` on onto `rect` of `to`, both in one
// format and in device pixels: row by row, without a painter's set-up,
// which would cost more than a day's few small rectangles themselves.
void copyPixels(const QImage& from, QPoint fromAt, QImage& to, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const qsizetype pixelBytes = from.depth() / 8;
    const auto rowBytes = static_cast<std::size_t>(rect.width() * pixelBytes);
    // The rows found from the first: scanLine() would ask each time whether
    // the pixels must be copied before they are written.
    const qsizetype targetStride = to.bytesPerLine();
    const qsizetype sourceStride = from.bytesPerLine();
    uchar* target = to.bits() + rect.y() * targetStride + rect.x() * pixelBytes;
    const uchar* source = from.constBits() + fromAt.y() * sourceStride + fromAt.x() * pixelBytes;
    for (int row = 0; row < rect.height(); ++row) {
        std::memcpy(target, source, rowBytes);
        target += targetStride;
        source += sourceStride;
    }
}

// `c` times `alpha` / 255 on each 8-bit channel of `c`, rounded as a
// painter rounds it when it lays a picture with alpha over another.
constexpr std::uint32_t timesAlpha(std::uint32_t c, std::uint32_t alpha)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t t = ((c >> shift) & 0xffu) * alpha;
        out |= (((t + (t >> 8) + 0x80u) >> 8) & 0xffu) << shift;
    }
    return out;
}
static_assert(timesAlpha(0xff804020u, 255) == 0xff804020u && timesAlpha(0xffffffffu, 0) == 0);
static_assert(timesAlpha(0xff808080u, 128) == 0x80404040u);

// The pixels of `over` (premultiplied alpha) laid over those of `to` (one
// of 32 bits, opaque) on `rect`, in device pixels: what a painter's
// drawImage gives there, without a painter's set-up, which would cost more
// than a day's few small rectangles themselves.
void layPixels(const QImage& over, QImage& to, const QRect& rect)
{
    uchar* const pixels = to.bits();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(over.constScanLine(y)) + rect.left();
        auto* target = reinterpret_cast<std::uint32_t*>(pixels + y * to.bytesPerLine()) + rect.left();
        for (int x = 0; x < rect.width(); ++x) {
            const std::uint32_t s = source[x];
            if (s != 0)
                target[x] = s + timesAlpha(target[x], 255 - (s >> 24));
        }
    }
}

// The record window's title, set a piece at a time: its numbers apart from
// the words between them, each piece shaped once and kept. A new date then
// places glyphs already shaped instead of laying the whole title out again,
// and only where the title changed: the pieces before the change, and those
// after it when they keep their place, keep their pixels. A picture drawn
// afresh sets its title the same way, so both have the same pixels.
class TitleGlyphs {
public:
    // Takes `title` as the one shown, its pieces placed once; returns what a
    // title drawn over the one shown before must draw again: the ink of the
    // pieces from the first that differs to the last that differs or moves,
    // of both titles, in whole pixels. Empty when they are the same.
    QRectF retitle(const QString& title, QPointF baseline)
    {
        std::vector<Placed> was = std::exchange(shown_, place(title, baseline));
        const std::vector<Placed>& now = shown_;
        std::size_t head = 0;
        while (head < now.size() && head < was.size() && now[head].text == was[head].text)
            ++head;
        std::size_t tail = 0;
        while (tail + head < now.size() && tail + head < was.size()) {
            const Placed& a = now[now.size() - 1 - tail];
            const Placed& b = was[was.size() - 1 - tail];
            if (a.text != b.text || a.origin != b.origin)
                break;
            ++tail;
        }
        QRectF stretch;
        for (std::size_t i = head; i + tail < now.size(); ++i)
            stretch |= now[i].ink;
        for (std::size_t i = head; i + tail < was.size(); ++i)
            stretch |= was[i].ink;
        if (stretch.isEmpty())
            return {};
        return QRectF(QPointF(std::floor(stretch.left()), std::floor(stretch.top())),
                      QPointF(std::ceil(stretch.right()), std::ceil(stretch.bottom())));
    }

    // Draws the pieces of the title shown whose ink reaches into `within`
    // (all of them when it is empty); the others would only be clipped away.
    void draw(QPainter& p, const QRectF& within = {}) const
    {
        for (const Placed& placed : shown_) {
            if (!within.isEmpty() && !placed.ink.intersects(within))
                continue;
            for (const QGlyphRun& run : placed.piece.runs)
                p.drawGlyphRun(placed.origin, run);
        }
    }

    // Draws what draw(p, within) draws on a clean ground in `within`, and
    // nothing beyond it, onto `image` (within lies on whole device pixels).
    // Those pixels follow from `within` and the pieces reaching into it
    // alone: a stretch drawn before with the same pieces in the same places
    // (a date's day comes back each month) is copied, not drawn again.
    void drawStretch(QImage& image, const QRectF& within)
    {
        const qreal ratio = image.devicePixelRatio();
        const QRect device = QRectF(within.topLeft() * ratio, within.size() * ratio).toAlignedRect();
        const QByteArray key = stretchKey(within, ratio);
        if (const auto kept = stretches_.constFind(key); kept != stretches_.cend()) {
            copyPixels(*kept, QPoint(0, 0), image, device);
            return;
        }
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setClipRect(within);
            p.fillRect(within, Qt::white);
            p.setPen(Qt::black);
            draw(p, within);
        }
        if (stretches_.size() >= kKeptStretches)
            stretches_.clear();
        stretches_.insert(key, image.copy(device));
    }

private:
    // A career's dates come to about a hundred stretches of some five
    // kilobytes each: the days' numbers after each month's, once a year.
    static constexpr qsizetype kKeptStretches = 256;
    static constexpr qsizetype kStretchKeyBytes = 256;

    QByteArray stretchKey(const QRectF& within, qreal ratio) const
    {
        // Room for a date's few pieces at once: it is made every day.
        QByteArray key;
        key.reserve(kStretchKeyBytes);
        const auto add = [&key](double value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
        add(ratio);
        add(within.x());
        add(within.y());
        add(within.width());
        add(within.height());
        for (const Placed& placed : shown_) {
            if (!placed.ink.intersects(within))
                continue;
            add(placed.origin.x());
            add(placed.origin.y());
            key.append(reinterpret_cast<const char*>(placed.text.constData()), placed.text.size() * 2);
            key.append('\0').append('\0');
        }
        return key;
    }

    struct Piece {
        QList<QGlyphRun> runs;
        double advance = 0;
        double ascent = 0;
        // Where its glyphs leave ink, from the top left of its line.
        QRectF ink;
    };
    struct Placed {
        QString text;
        Piece piece;
        QPointF origin;
        QRectF ink;
    };

    // A glyph's smoothed edge may reach a little past its outline's box.
    static constexpr double kInkSlack = 2;

    // The pieces of `title`, its numbers apart from the words between them,
    // each where it is drawn. A piece of the title shown, with the same text
    // in the same place, is taken as it is: a day changes a piece or two.
    std::vector<Placed> place(const QString& title, QPointF baseline)
    {
        std::vector<Placed> placed;
        placed.reserve(shown_.size() + 1);
        double x = baseline.x();
        qsizetype start = 0;
        while (start < title.size()) {
            const bool digits = title[start].isDigit();
            qsizetype end = start + 1;
            while (end < title.size() && title[end].isDigit() == digits)
                ++end;
            const QStringView text = QStringView(title).mid(start, end - start);
            const std::size_t at = placed.size();
            if (at < shown_.size() && shown_[at].text == text
                && shown_[at].origin == QPointF(x, baseline.y() - shown_[at].piece.ascent)) {
                placed.push_back(shown_[at]);
            } else {
                QString own = text.toString();
                const Piece shaped = piece(own);
                const QPointF origin(x, baseline.y() - shaped.ascent);
                placed.push_back({std::move(own), shaped, origin, shaped.ink.translated(origin)});
            }
            x += placed.back().piece.advance;
            start = end;
        }
        return placed;
    }

    Piece piece(const QString& text)
    {
        if (const auto known = pieces_.constFind(text); known != pieces_.cend())
            return *known;
        // Dates and the words around them are few; anything else is not kept long.
        if (pieces_.size() >= 512)
            pieces_.clear();
        QTextLayout layout(text, font_);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        Piece piece;
        piece.runs = layout.glyphRuns();
        piece.advance = line.horizontalAdvance();
        piece.ascent = line.ascent();
        for (const QGlyphRun& run : piece.runs)
            piece.ink |= run.boundingRect();
        piece.ink.adjust(-kInkSlack, -kInkSlack, kInkSlack, kInkSlack);
        return pieces_.insert(text, piece).value();
    }

    QFont font_ = titleFont();
    QHash<QString, Piece> pieces_;
    std::vector<Placed> shown_;
    QHash<QByteArray, QImage> stretches_;
};

} // namespace

void drawGrowthChart(QPainter& p, const CareerHistory& history, const QString& title)
{
    drawChart(p, history, title, frameFor(QSizeF(kGrowthChartSize), history));
}

namespace {
class BasesAhead;
} // namespace

struct GrowthChartPicture::Layout {
    Layout();
    ~Layout();
    Frame frame;
    // Of the days drawn so far.
    Extents extents;
    // Shaped a piece at a time and kept: the title changes every day.
    TitleGlyphs title;
    // What lies under the meets: the ground, the axes and the lines, each
    // day's piece of line added as it comes.
    QImage base;
    // The painter of the lines' pieces, kept open on the base from one day
    // to the next, clipped to the plot: setting one up and ending it cost
    // more than the day's four pieces. Ended before the base is replaced
    // (declared after it, it also ends first).
    std::optional<QPainter> lines;
    // The meets alone on a clear ground, laid over the base, so that a line
    // drawn later never covers a meet's mark.
    QImage meets;
    // Where the meets' layer is not clear: elsewhere the base alone is the
    // picture.
    QRegion meetsCover;
    KeptMeetLabels labels;
    // What the axes may grow into next, each drawn on a thread of its own.
    std::unique_ptr<BasesAhead> ahead;
};

QSize growthChartLeastSize()
{
    const double width = kGrowthChartLeastWidth;
    const int legendRows = layOutLegend(nullptr, width, kLegendY);
    const double height = kLabelBandTop + (legendRows - 1) * kLabelRowHeight + kLabelRowHeight + 1 + kSmallestPlotHeight
                          + kPlotBottomMargin;
    return {kGrowthChartLeastWidth, static_cast<int>(std::ceil(height))};
}

namespace {

// A line's piece of day i, from the day before.
QLineF linePiece(const std::vector<HistoryDay>& days, std::size_t i, const SeriesLine& line, const Frame& f)
{
    const Axis& axis = line.rightAxis ? f.tired : f.stats;
    return {QPointF(f.toX(days[i - 1].dayNumber), f.toY(axis, days[i - 1].*line.field)),
            QPointF(f.toX(days[i].dayNumber), f.toY(axis, days[i].*line.field))};
}

// The four lines over days [from, to) in groups that share no pixel with
// one another: each line's rows over those days, widened by far more than
// a pen of width 2 and its smoothed edge reach at any scale, meet only
// those of the lines of its own group. Each line's group is the first
// line in it.
std::array<std::size_t, kSeriesLines.size()> lineGroups(const std::vector<HistoryDay>& days, std::size_t from,
                                                        std::size_t to, const Frame& f)
{
    constexpr double kReach = 4;
    std::array<std::pair<double, double>, kSeriesLines.size()> rows;
    std::array<std::size_t, kSeriesLines.size()> group;
    for (std::size_t line = 0; line < kSeriesLines.size(); ++line) {
        const SeriesLine& s = kSeriesLines[line];
        const Axis& axis = s.rightAxis ? f.tired : f.stats;
        const double first = f.toY(axis, days[from - 1].*s.field);
        rows[line] = {first, first};
        for (std::size_t i = from; i < to; ++i) {
            const double y = f.toY(axis, days[i].*s.field);
            rows[line] = {std::min(rows[line].first, y), std::max(rows[line].second, y)};
        }
        group[line] = line;
    }
    for (std::size_t a = 0; a < rows.size(); ++a) {
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
            const bool meet = rows[a].first - kReach <= rows[b].second + kReach
                              && rows[b].first - kReach <= rows[a].second + kReach;
            // Joined under the lesser of the two: the first line of both.
            const std::size_t kept = std::min(group[a], group[b]);
            const std::size_t joined = std::max(group[a], group[b]);
            if (meet && joined != kept)
                std::replace(group.begin(), group.end(), joined, kept);
        }
    }
    return group;
}

// Days at most this many to a stretch whose lines are grouped afresh.
constexpr std::size_t kStretchDays = 32;

// Each day's piece of the four lines, from the day before, for days [from,
// to). Every piece is blended alone (a pen of width 2 strokes each line of
// a call on its own), in the same order whether the picture is new or
// growing, so that a picture grown day by day is, pixel for pixel, the one
// drawn afresh. Over a stretch of days, a line that shares no pixel with
// the others is drawn in one call with its pen set once, since pieces that
// share no pixel may be blended in either order; lines that meet are
// drawn together a day at a time.
void drawLinePieces(QPainter& p, const std::vector<HistoryDay>& days, std::size_t from, std::size_t to, const Frame& f)
{
    std::array<QPen, kSeriesLines.size()> pens;
    for (std::size_t s = 0; s < kSeriesLines.size(); ++s)
        pens[s] = QPen(*kSeriesLines[s].color, 2);
    std::vector<QLineF> pieces;
    for (std::size_t start = std::max<std::size_t>(from, 1); start < to; start += kStretchDays) {
        const std::size_t end = std::min(start + kStretchDays, to);
        const auto group = lineGroups(days, start, end, f);
        for (std::size_t first = 0; first < kSeriesLines.size(); ++first) {
            if (group[first] != first)
                continue;
            if (std::count(group.begin(), group.end(), first) == 1) {
                pieces.clear();
                for (std::size_t i = start; i < end; ++i)
                    pieces.push_back(linePiece(days, i, kSeriesLines[first], f));
                p.setPen(pens[first]);
                p.drawLines(pieces.data(), static_cast<int>(pieces.size()));
                continue;
            }
            for (std::size_t i = start; i < end; ++i) {
                for (std::size_t s = first; s < kSeriesLines.size(); ++s) {
                    if (group[s] != first)
                        continue;
                    p.setPen(pens[s]);
                    p.drawLine(linePiece(days, i, kSeriesLines[s], f));
                }
            }
        }
    }
}

// The base and the picture are opaque and kept without an alpha channel, in
// the format of the screen's backing store: a day's stretch then reaches the
// screen as a plain copy of its rows, where pixels with alpha would be
// blended row by row. Only the meets' layer, laid over the base, keeps one.
// A picture of the same size and format is drawn over where it lies: new
// memory is cleared page by page as it is first written, a millisecond for
// the few megabytes of a chart drawn again. Either starts cleared, so that
// a scale's fraction of a pixel at the edge is drawn over the same ground.
QImage canvasImage(const QSize& size, qreal ratio, QImage::Format format = QImage::Format_RGB32, QImage reused = {})
{
    QImage image = std::move(reused);
    if (image.size() != size * ratio || image.format() != format || image.devicePixelRatio() != ratio) {
        image = QImage(size * ratio, format);
        image.setDevicePixelRatio(ratio);
    }
    image.fill(0u);
    return image;
}

// The ground, the legend, the axes and the warning line of a new base.
QImage baseOf(const Frame& f, const QSize& size, qreal ratio, QImage reused = {})
{
    QImage base = canvasImage(size, ratio, QImage::Format_RGB32, std::move(reused));
    QPainter p(&base);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), f.canvas), Qt::white);
    layOutLegend(&p, f.canvas.width(), kLegendY);
    drawAxes(p, f);
    p.setClipRect(f.plot);
    p.setPen(QPen(kTiredColor, 1.5, Qt::DashLine));
    const double warningY = f.toY(f.tired, kFatigueWarningLevel);
    p.drawLine(QPointF(f.plot.left(), warningY), QPointF(f.plot.right(), warningY));
    return base;
}

// The lines' painter on a base: smoothed, clipped to the plot.
void setUpLinesPainter(QPainter& p, const Frame& f)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(f.plot);
}

// One base an axis may grow into, drawn ahead on a thread of its own: afresh
// when a frame is new, then following the days in batches.
class BaseAhead {
public:
    // Forgets what was drawn and draws `frame`'s base from `days`, a copy
    // the bases share (the thread copies it again, off the day's time).
    void start(const Frame& frame, const QSize& size, qreal ratio,
               const std::shared_ptr<const std::vector<HistoryDay>>& days)
    {
        frame_ = frame;
        size_ = size;
        ratio_ = ratio;
        sent_ = days->size();
        const bool posted = thread_.replaceWaiting([this, frame, size, ratio, days] {
            drawnFrame_ = frame;
            days_ = *days;
            base_ = baseOf(frame, size, ratio);
            drawLines(0);
        });
        if (!posted)
            sent_ = kNone;
    }

    // Hands the thread the days added since it was last given some, once a
    // batch is due and it is free.
    void follow(const std::vector<HistoryDay>& days)
    {
        if (sent_ == kNone || days.size() < sent_ + kBatchDays || thread_.busy())
            return;
        std::vector<HistoryDay> added(days.begin() + static_cast<std::ptrdiff_t>(sent_), days.end());
        sent_ = days.size();
        thread_.post([this, added = std::move(added)] {
            const std::size_t from = days_.size();
            days_.insert(days_.end(), added.begin(), added.end());
            drawLines(from);
        });
    }

    // Whether it is being drawn for `frame` at `size` times `ratio`.
    bool isFor(const Frame& frame, const QSize& size, qreal ratio) const
    {
        return sent_ != kNone && frame == frame_ && size == size_ && ratio == ratio_;
    }

    // The base, once the thread is done with it, and the days it holds.
    std::pair<QImage, std::size_t> take()
    {
        thread_.wait();
        sent_ = kNone;
        return {std::move(base_), std::exchange(days_, {}).size()};
    }

    // Gives up what is drawn: the thread's work in hand is left to end.
    void drop() { sent_ = kNone; }

private:
    // Days handed over at a time: a batch costs the thread a wake-up and
    // the day that hands it a copy, and at most this many days' pieces are
    // left for the day an axis grows.
    static constexpr std::size_t kBatchDays = 32;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    void drawLines(std::size_t from)
    {
        if (days_.size() <= from)
            return;
        QPainter p(&base_);
        setUpLinesPainter(p, drawnFrame_);
        drawLinePieces(p, days_, from, days_.size(), drawnFrame_);
    }

    // The day's: what it is drawn for, and how many days the thread was
    // given, kNone while nothing is drawn.
    Frame frame_;
    QSize size_;
    qreal ratio_ = 0;
    std::size_t sent_ = kNone;
    // The thread's while it works (AheadThread's rule).
    Frame drawnFrame_;
    QImage base_;
    std::vector<HistoryDay> days_;
    // Last, so that it is stopped before what its jobs write goes.
    AheadThread thread_;
};

// The bases the axes may grow into next, each drawn ahead on a thread of its
// own. An axis that grows draws every line again, milliseconds of work after
// years of days, and the day that makes it grow would wait for all of it.
// An axis grows by a step: the stats' at its top or at its foot (a stat
// that falls below it), the fatigue's at its top. The three bases are drawn
// when a frame is new and follow the days in batches, so the day an axis
// grows takes its base with all but the last few days drawn; one axis often
// grows soon after another, so each base has a thread of its own and the
// day waits for its own alone. They are drawn as a base is on the day, the
// same pieces in the same order whatever the batches, so they have its
// pixels; axes that grow otherwise (two on one day, a leap past a whole
// step) draw the base on the day, as without them.
class BasesAhead {
public:
    // Forgets what was drawn ahead and draws what `now` may grow into, from
    // `days`.
    void start(const Frame& now, const Extents& extents, const QSize& size, qreal ratio,
               const std::vector<HistoryDay>& days)
    {
        Extents higher = extents;
        higher.statsHi = now.stats.hi + 1;
        Extents lower = extents;
        lower.statsLo = now.stats.lo - 1;
        Extents tireder = extents;
        tireder.tiredHi = now.tired.hi + 1;
        const std::array<Extents, kBases> grown{higher, lower, tireder};
        const auto shared = std::make_shared<const std::vector<HistoryDay>>(days);
        for (std::size_t i = 0; i < kBases; ++i)
            bases_[i].start(frameFor(now.canvas, now.legendRows, grown[i]), size, ratio, shared);
    }

    void follow(const std::vector<HistoryDay>& days)
    {
        for (BaseAhead& base : bases_)
            base.follow(days);
    }

    // The base drawn ahead for `now` at `size` times `ratio`, once its
    // thread is done with it, and the days it holds; none when `now` was
    // not foreseen. Either way what was drawn ahead is given up.
    std::optional<std::pair<QImage, std::size_t>> take(const Frame& now, const QSize& size, qreal ratio)
    {
        std::optional<std::pair<QImage, std::size_t>> taken;
        for (BaseAhead& base : bases_) {
            if (!taken && base.isFor(now, size, ratio))
                taken = base.take();
            else
                base.drop();
        }
        return taken;
    }

private:
    static constexpr std::size_t kBases = 3;
    std::array<BaseAhead, kBases> bases_;
};

// Lines' pieces nearer each other than this (logical pixels) are covered
// as one stretch: a rectangle more costs its copy, its paint and its flush
// more than the rows between two lines cost to copy again.
constexpr double kJoinedPiecesGap = 48;

// What the four lines' pieces over days [from, to) cover, from the day
// before: their span of days and of each line's values, with room for the
// pen's width and its smoothed edge, within the plot. Lines far apart are
// covered apart: the rows between them keep their pixels.
QRegion linePiecesCover(const std::vector<HistoryDay>& days, std::size_t from, std::size_t to, const Frame& f)
{
    constexpr double kPenReach = 3;
    const std::size_t first = from > 0 ? from - 1 : 0;
    std::array<std::pair<double, double>, kSeriesLines.size()> spans; // top and bottom of each line's piece
    for (std::size_t line = 0; line < kSeriesLines.size(); ++line) {
        const SeriesLine& s = kSeriesLines[line];
        const Axis& axis = s.rightAxis ? f.tired : f.stats;
        spans[line] = {f.plot.bottom(), f.plot.top()};
        for (std::size_t i = first; i < to; ++i) {
            const double y = f.toY(axis, days[i].*s.field);
            spans[line] = {std::min(spans[line].first, y), std::max(spans[line].second, y)};
        }
    }
    std::sort(spans.begin(), spans.end());
    const double left = f.toX(days[first].dayNumber) - kPenReach;
    const double right = f.toX(days[to - 1].dayNumber) + kPenReach;
    const QRectF within = f.plot.adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
    QRegion cover;
    const auto add = [&](std::pair<double, double> span) {
        const QRectF piece(QPointF(left, span.first - kPenReach), QPointF(right, span.second + kPenReach));
        cover += piece.intersected(within).toAlignedRect();
    };
    std::pair<double, double> joined = spans.front();
    for (std::size_t line = 1; line < spans.size(); ++line) {
        if (spans[line].first - joined.second > kJoinedPiecesGap) {
            add(joined);
            joined = spans[line];
        } else {
            joined.second = std::max(joined.second, spans[line].second);
        }
    }
    add(joined);
    return cover;
}

// The device pixels a logical rectangle covers at `ratio`, within `bounds`.
QRect devicePixelsOf(const QRect& logical, qreal ratio, const QRect& bounds)
{
    return QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio)
        .toAlignedRect()
        .intersected(bounds);
}

// The title's band at the top of a canvas `width` wide (logical pixels).
QRect titleBandOf(int width)
{
    return {0, 0, width, static_cast<int>(kTitleBandHeight)};
}

// The same pixels as `image`, addressed in device pixels.
QImage devicePixels(QImage& image)
{
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

} // namespace

GrowthChartPicture::Layout::Layout() : ahead(std::make_unique<BasesAhead>()) {}
GrowthChartPicture::Layout::~Layout() = default;

GrowthChartPicture::GrowthChartPicture() : layout_(std::make_unique<Layout>()) {}
GrowthChartPicture::~GrowthChartPicture() = default;

QRegion GrowthChartPicture::update(const CareerHistory& history, const QString& title, const QSize& size, qreal ratio)
{
    const bool sameCanvas = !image_.isNull() && size == size_ && ratio == ratio_;
    if (!sameCanvas)
        legendRows_ = layOutLegend(nullptr, size.width(), kLegendY);
    const std::vector<HistoryDay>& days = history.days();
    const std::vector<HistoryMeet>& meets = history.meets();
    const bool samePast = daysDrawn_ > 0 && days.size() >= daysDrawn_ && days[daysDrawn_ - 1] == lastDay_;
    Extents extents = samePast ? layout_->extents : Extents{};
    for (std::size_t i = samePast ? daysDrawn_ : 0; i < days.size(); ++i)
        extents.add(days[i]);
    const Frame now = frameFor(QSizeF(size), legendRows_, extents);
    const bool grown = sameCanvas && samePast && now == layout_->frame && meets.size() >= meetsDrawn_;
    if (grown && days.size() == daysDrawn_ && meets.size() == meetsDrawn_ && title == title_)
        return {};
    std::size_t drawnAhead = 0;
    if (!grown) {
        // An axis that grew on the same career and canvas may find its base
        // drawn ahead.
        std::optional<std::pair<QImage, std::size_t>> ahead;
        if (sameCanvas && samePast)
            ahead = layout_->ahead->take(now, size, ratio);
        layout_->frame = now;
        startAfresh(size, ratio, ahead ? std::move(ahead->first) : QImage());
        drawnAhead = ahead ? ahead->second : 0;
    }
    QRegion changed = addDays(days, grown ? daysDrawn_ : drawnAhead);
    changed += addMeets(history, grown ? meetsDrawn_ : 0);
    if (!grown) {
        image_ = canvasImage(size, ratio, QImage::Format_RGB32, std::move(image_));
        changed = QRect(QPoint(0, 0), size);
    }
    // Elsewhere the base alone is the picture: its rows are shown as they are.
    layMeetsOverBase(changed);
    if (!grown || title != title_)
        changed += retitle(title, grown);
    title_ = title;
    layout_->extents = extents;
    daysDrawn_ = days.size();
    meetsDrawn_ = meets.size();
    if (!days.empty())
        lastDay_ = days.back();
    if (grown)
        layout_->ahead->follow(days);
    else
        layout_->ahead->start(now, extents, size, ratio, days);
    return changed;
}

// A new base (or the one drawn ahead, its lines in it) and a clear layer for
// the meets.
void GrowthChartPicture::startAfresh(const QSize& size, qreal ratio, QImage drawnAhead)
{
    Layout& l = *layout_;
    size_ = size;
    ratio_ = ratio;
    l.lines.reset();
    l.base = drawnAhead.isNull() ? baseOf(l.frame, size, ratio, std::move(l.base)) : std::move(drawnAhead);
    // Cleared: transparent.
    l.meets = canvasImage(size, ratio, QImage::Format_ARGB32_Premultiplied, std::move(l.meets));
    l.meetsCover = QRegion();
}

// The lines' pieces from day `from` on, onto the base; returns what they cover.
QRegion GrowthChartPicture::addDays(const std::vector<HistoryDay>& days, std::size_t from)
{
    const Frame& now = layout_->frame;
    if (days.size() <= from)
        return {};
    std::optional<QPainter>& p = layout_->lines;
    if (!p) {
        p.emplace(&layout_->base);
        setUpLinesPainter(*p, now);
    }
    drawLinePieces(*p, days, from, days.size(), now);
    return linePiecesCover(days, from, days.size(), now);
}

// A new meet may move the labels before it to make room: then the layer is
// drawn again whole. Where the labels before it stay as they were, and
// each of their marks on the speed line was drawn (its day was there), the
// layer already holds what drawing it again would give up to the new
// meets, which are drawn last either way: they alone are drawn. Returns
// what changed.
QRegion GrowthChartPicture::addMeets(const CareerHistory& history, std::size_t from)
{
    const Frame& now = layout_->frame;
    const std::vector<HistoryMeet>& meets = history.meets();
    if (meets.size() <= from)
        return {};
    const std::vector<PlacedMeetLabel> before = from > 0 ? layout_->labels.last() : std::vector<PlacedMeetLabel>{};
    const std::vector<PlacedMeetLabel>& labels = layout_->labels.of(meets, now);
    const auto same = [](const PlacedMeetLabel& a, const PlacedMeetLabel& b) { return a.box == b.box && a.text == b.text; };
    const bool kept = from > 0 && before.size() == from && meets[from - 1].dayNumber <= lastDay_.dayNumber
                      && std::equal(before.begin(), before.end(), labels.begin(), same);
    // From the first meet the layer is as startAfresh cleared it.
    if (!kept && from > 0)
        layout_->meets.fill(Qt::transparent);
    QPainter p(&layout_->meets);
    p.setRenderHint(QPainter::Antialiasing);
    if (!kept) {
        layout_->meetsCover = drawMeets(p, history, labels, now);
        const double top = now.labelBandTop() - 2;
        return QRectF(0, top, now.canvas.width(), now.plot.bottom() + 10 - top).toAlignedRect();
    }
    p.setFont(chartFont(kLabelTextPixels));
    QRegion added;
    for (std::size_t i = from; i < meets.size(); ++i)
        added += drawMeet(p, history, meets[i], labels[i], now);
    layout_->meetsCover += added;
    return added;
}

// The picture's pixels where `changed` (logical pixels) meets the meets'
// cover below the title's band: the base copied, the meets laid over it.
// Each rectangle alone, so that a day's few small ones stay small.
void GrowthChartPicture::layMeetsOverBase(const QRegion& changed)
{
    const QRegion where = changed.subtracted(titleBandOf(size_.width())).intersected(layout_->meetsCover);
    if (where.isEmpty())
        return;
    QImage target = devicePixels(image_);
    const QImage base = devicePixels(layout_->base);
    const QImage meets = devicePixels(layout_->meets);
    const auto inDevicePixels = [&](const QRect& logical) { return devicePixelsOf(logical, ratio_, target.rect()); };
    // Copied and laid a rectangle at a time: where two share a row of device
    // pixels, the second lays its meets over the base again, not over
    // meets already laid.
    for (const QRect& logical : where) {
        const QRect rect = inDevicePixels(logical);
        copyPixels(base, rect.topLeft(), target, rect);
        layPixels(meets, target, rect);
    }
}

// A day changes the date at the title's end: where the title changed it is
// drawn again over a clean ground, clipped there, and what lies around keeps
// its pixels. On a scale that is not whole the clip would split pixels: the
// whole band is drawn again, as it is on a new picture. Returns what it drew.
QRegion GrowthChartPicture::retitle(const QString& title, bool grown)
{
    const Frame& now = layout_->frame;
    const QPointF baseline(now.plot.left(), kTitleBaseline);
    const QRectF band = titleBandOf(size_.width());
    const bool inPlace = grown && ratio_ == std::floor(ratio_);
    const QRectF stretch = layout_->title.retitle(title, baseline);
    const QRectF redrawn = inPlace ? stretch.intersected(band) : band;
    if (redrawn.isEmpty())
        return {};
    if (inPlace) {
        layout_->title.drawStretch(image_, redrawn);
        return redrawn.toAlignedRect();
    }
    // Where the band's edge splits device pixels (a scale that is not
    // whole), its smoothed ground is laid over what lies there: the base's,
    // each time, so that a band drawn again has the pixels of one drawn once.
    QImage target = devicePixels(image_);
    const QRectF scaled(band.topLeft() * ratio_, band.size() * ratio_);
    const QRect whole(QPoint(static_cast<int>(std::ceil(scaled.left())), static_cast<int>(std::ceil(scaled.top()))),
                      QPoint(static_cast<int>(std::floor(scaled.right())) - 1,
                             static_cast<int>(std::floor(scaled.bottom())) - 1));
    const QImage base = devicePixels(layout_->base);
    for (const QRect& split : QRegion(devicePixelsOf(band.toRect(), ratio_, target.rect())).subtracted(whole))
        copyPixels(base, split.topLeft(), target, split);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(redrawn);
    p.fillRect(redrawn, Qt::white);
    p.setPen(Qt::black);
    layout_->title.draw(p);
    return redrawn.toAlignedRect();
}

std::vector<GrowthChartMeetLabel> growthChartMeetLabels(const CareerHistory& history, const QSize& size)
{
    const Frame frame = frameFor(QSizeF(size), history);
    const std::vector<PlacedMeetLabel> placed = meetLabels(history.meets(), frame);
    std::vector<GrowthChartMeetLabel> labels;
    for (std::size_t i = 0; i < placed.size(); ++i)
        labels.push_back({placed[i].box, placed[i].text, frame.toX(history.meets()[i].dayNumber)});
    return labels;
}

void GrowthChartPicture::partsOf(const QRect& logical, std::vector<Part>& parts) const
{
    parts.clear();
    const QRect band = titleBandOf(size_.width()).intersected(logical);
    const QRegion& meets = layout_->meetsCover;
    if (band.isEmpty() && !meets.intersects(logical)) {
        parts.push_back({logical, &layout_->base});
        return;
    }
    const QRegion over = meets.intersected(logical) + band;
    for (const QRect& part : over)
        parts.push_back({part, &image_});
    for (const QRect& part : QRegion(logical).subtracted(over))
        parts.push_back({part, &layout_->base});
}

bool copyPartInto(QImage& window, QPoint at, const GrowthChartPicture::Part& part)
{
    const QImage& from = *part.pixels;
    const qreal ratio = from.devicePixelRatio();
    if (window.format() != from.format() || window.devicePixelRatio() != ratio)
        return false;
    const QRectF wanted(QPointF(part.logical.topLeft() + at) * ratio, QSizeF(part.logical.size()) * ratio);
    const QRect target = wanted.toRect();
    const QPointF sourceAt = QPointF(part.logical.topLeft()) * ratio;
    const QPoint source = sourceAt.toPoint();
    if (QRectF(target) != wanted || QPointF(source) != sourceAt || !window.rect().contains(target)
        || !from.rect().contains(QRect(source, target.size())))
        return false;
    copyPixels(from, source, window, target);
    return true;
}

QImage GrowthChartPicture::image() const
{
    if (image_.isNull())
        return {};
    QImage whole = layout_->base.copy();
    QImage target = devicePixels(whole);
    for (const QRect& logical : layout_->meetsCover + titleBandOf(size_.width())) {
        const QRect rect = devicePixelsOf(logical, ratio_, target.rect());
        copyPixels(image_, rect.topLeft(), target, rect);
    }
    return whole;
}

int GrowthChartPicture::smallestTextPixels() const
{
    if (image_.isNull())
        return 0;
    // Laid out for its own size and drawn unscaled: the fonts' own sizes.
    const double scale = image_.deviceIndependentSize().width() / layout_->frame.canvas.width();
    return static_cast<int>(std::floor(std::min({kTitleTextPixels, kLegendTextPixels, kLabelTextPixels}) * scale));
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
