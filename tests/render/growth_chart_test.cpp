// Where the growth chart draws what it draws, read back from its SVG and
// held to the numbers: the chart's own axis labels give the scale, so a
// line put on the wrong axis or at the wrong value is seen.

#include "growth_chart.h"

#include "career.h"
#include "calendar.h"
#include "headless_race.h"
#include "random_source.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plovant::test {
namespace {

// The fatigue series' colour: its line, its axis labels and its warning.
const QString kFatigueColour = QStringLiteral("#c82a2a");

struct DrawnChart {
    std::map<int, double> fatigueLabelY; // value on the right axis -> baseline y
    std::map<int, double> statsLabelY;   // value on the left axis -> baseline y
    std::vector<std::vector<QPointF>> dashedFatigueLines;
};

std::vector<QPointF> pointsOf(const QString& text)
{
    std::vector<QPointF> points;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2)
            points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
    }
    return points;
}

DrawnChart readChart(const QByteArray& svg)
{
    DrawnChart chart;
    QXmlStreamReader xml(svg);
    QString groupStroke;
    bool groupDashed = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            groupStroke = attributes.value(QLatin1String("stroke")).toString();
            groupDashed = attributes.hasAttribute(QLatin1String("stroke-dasharray"));
        } else if (xml.name() == QLatin1String("polyline") && groupDashed && groupStroke == kFatigueColour) {
            chart.dashedFatigueLines.push_back(pointsOf(attributes.value(QLatin1String("points")).toString()));
        } else if (xml.name() == QLatin1String("text")) {
            const QString fill = attributes.value(QLatin1String("fill")).toString();
            const double x = attributes.value(QLatin1String("x")).toDouble();
            const double y = attributes.value(QLatin1String("y")).toDouble();
            bool isNumber = false;
            const int value = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toInt(&isNumber);
            if (!isNumber)
                continue;
            // The right axis is the fatigue's, in its colour; the left the stats', in black.
            if (fill == kFatigueColour)
                chart.fatigueLabelY[value] = y;
            else if (x < kGrowthChartSize.width() / 2)
                chart.statsLabelY[value] = y;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return chart;
}

// The y of `value` on an axis, from two of its labels (both a label's
// baseline, so the text's offset cancels out).
double yOn(const std::map<int, double>& labels, int from, int to, double value)
{
    const double y0 = labels.at(from);
    const double y1 = labels.at(to);
    return y0 + (value - from) / (to - from) * (y1 - y0);
}

TEST(GrowthChartTest, FatigueWarningLineIsAt8000OnTheFatigueAxis)
{
    CareerHistory history;
    const DrawnChart chart = readChart(growthChartSvg(history, QStringLiteral("t")));
    // An empty career: stats from 0 to 20000, fatigue from 0 to 10000.
    ASSERT_TRUE(chart.fatigueLabelY.count(0) && chart.fatigueLabelY.count(10000));
    ASSERT_TRUE(chart.statsLabelY.count(0) && chart.statsLabelY.count(20000));
    const double labelOffset = 5; // a label's baseline below the value it marks
    const double expected = yOn(chart.fatigueLabelY, 0, 10000, 8000) - labelOffset;
    std::optional<std::vector<QPointF>> warning;
    for (const std::vector<QPointF>& line : chart.dashedFatigueLines) {
        // The legend's sample is a short dash; the warning crosses the plot.
        if (line.size() == 2 && line[1].x() - line[0].x() > kGrowthChartSize.width() / 2)
            warning = line;
    }
    ASSERT_TRUE(warning) << "no dashed line across the plot in the fatigue's colour";
    EXPECT_DOUBLE_EQ((*warning)[0].y(), (*warning)[1].y()) << "level";
    EXPECT_NEAR((*warning)[0].y(), expected, 0.5);
    EXPECT_GT(std::abs((*warning)[0].y() - (yOn(chart.statsLabelY, 0, 20000, 8000) - labelOffset)), 50)
        << "not at 8000 on the stats' axis";
    // The label "8000" of the fatigue axis's own steps sits on the same line.
    if (chart.fatigueLabelY.count(8000)) {
        EXPECT_NEAR(chart.fatigueLabelY.at(8000) - labelOffset, (*warning)[0].y(), 0.5);
    }
}


// The record window's picture grows a day at a time; one drawn afresh for the
// same history must have the same pixels, or the window would drift from
// the chart a reopened window shows. Checked on days around meets (the marks
// drawn over lines that come later), at a scale that is not whole, and
// with the window's own title, whose date changes piece by piece (over
// years, so that the stretches of a date come back and are copied), and at
// a scale on which the title's band ends within a row of device pixels.
struct GrowthRow {
    const char* name;
    std::size_t days;
    qreal ratio;
    bool dated = false;
};

// The title of a history: its length, or the date of its last day as the
// record window writes it.
QString titleOf(const CareerHistory& history, bool dated)
{
    if (!dated)
        return QStringLiteral("t %1").arg(history.days().size());
    if (history.days().empty())
        return QStringLiteral("成長の記録");
    const CalendarDay date = calendarDayOf(history.days().back().dayNumber);
    return QStringLiteral("成長の記録 (%1年%2月%3日まで)").arg(date.year).arg(date.month).arg(date.day);
}

class GrowthChartPictureGrowth : public testing::TestWithParam<GrowthRow> {};

TEST_P(GrowthChartPictureGrowth, DayByDayIsTheSameAsDrawnAfresh)
{
    const GrowthRow& row = GetParam();
    SeededRandomSource random(7);
    HeadlessMeetRace race(random);
    Career career;
    career.start(random);
    TrainingSelection ticked{};
    ticked[0] = ticked[1] = ticked[3] = true;
    const QSize size(800, 450);
    GrowthChartPicture grown;
    grown.update(career.history(), QStringLiteral("t"), size, row.ratio);
    std::size_t meets = 0;
    while (career.history().days().size() < row.days && !career.over()) {
        career.playDay(ticked, race);
        grown.update(career.history(), titleOf(career.history(), row.dated), size, row.ratio);
        meets = career.history().meets().size();
    }
    ASSERT_EQ(career.history().days().size(), row.days);
    GrowthChartPicture fresh;
    fresh.update(career.history(), titleOf(career.history(), row.dated), size, row.ratio);
    EXPECT_TRUE(grown.image() == fresh.image()) << meets << " meets";
}

INSTANTIATE_TEST_SUITE_P(Days, GrowthChartPictureGrowth,
                         testing::Values(GrowthRow{"first_days", 40, 1.0}, GrowthRow{"past_the_first_meets", 400, 1.0},
                                         GrowthRow{"years_on", 2000, 1.0}, GrowthRow{"scaled", 700, 1.5},
                                         GrowthRow{"dated_title", 400, 1.0, true},
                                         GrowthRow{"dated_title_scaled", 400, 2.0, true},
                                         GrowthRow{"dated_title_at_a_quarter_more", 400, 1.25, true},
                                         GrowthRow{"dated_title_years_on", 1200, 1.0, true}),
                         [](const testing::TestParamInfo<GrowthRow>& row) { return std::string(row.param.name); });

// An axis that grows draws the lines again in stretches of days, a line
// apart from the others in one call, lines that meet a day at a time; a
// picture grown a day at a time draws each day's four pieces. Both must
// have the same pixels wherever the lines run close or cross: on careers
// whose lines meet often, on the least canvas (lines nearest each other),
// a wide one, and at scales 1.5 and 2. Compared every 50 days, so that
// most days lie after the last time an axis grew.
struct CrossingRow {
    const char* name;
    std::uint32_t seed;
    std::vector<int> ticked;
    QSize size;
    qreal ratio;
    std::size_t days;
};

class GrowthChartPictureCrossingLines : public testing::TestWithParam<CrossingRow> {};

TEST_P(GrowthChartPictureCrossingLines, DayByDayIsTheSameAsDrawnAfreshEveryFiftyDays)
{
    const CrossingRow& row = GetParam();
    SeededRandomSource random(row.seed);
    HeadlessMeetRace race(random);
    Career career;
    career.start(random);
    TrainingSelection ticked{};
    for (const int item : row.ticked)
        ticked[static_cast<std::size_t>(item)] = true;
    GrowthChartPicture grown;
    while (career.history().days().size() < row.days && !career.over()) {
        career.playDay(ticked, race);
        const QString title = titleOf(career.history(), false);
        grown.update(career.history(), title, row.size, row.ratio);
        if (career.history().days().size() % 50 != 0)
            continue;
        GrowthChartPicture fresh;
        fresh.update(career.history(), title, row.size, row.ratio);
        ASSERT_TRUE(grown.image() == fresh.image()) << "after " << career.history().days().size() << " days";
    }
    ASSERT_EQ(career.history().days().size(), row.days);
}

INSTANTIATE_TEST_SUITE_P(
    Careers, GrowthChartPictureCrossingLines,
    testing::Values(CrossingRow{"close_on_the_least_canvas", 11, {1, 2, 3}, QSize(600, 250), 1.0, 1200},
                    CrossingRow{"close_on_the_least_canvas_scaled", 11, {1, 2, 3}, QSize(600, 250), 2.0, 800},
                    CrossingRow{"close_at_one_and_a_half", 11, {1, 2, 3}, QSize(700, 400), 1.5, 800},
                    CrossingRow{"running_and_kicks_on_a_wide_canvas", 7, {0, 1, 3}, QSize(1203, 611), 1.0, 1200},
                    CrossingRow{"every_item", 5, {0, 1, 2, 3, 4, 5, 6, 7}, QSize(800, 450), 1.0, 1200}),
    [](const testing::TestParamInfo<CrossingRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace plovant::test
