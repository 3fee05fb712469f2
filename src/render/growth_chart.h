#pragma once

#include "career_history.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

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

// The chart as an SVG document, the title also as the document's title.
QByteArray growthChartSvg(const CareerHistory& history, const QString& title);
// The chart as a picture of kGrowthChartSize times devicePixelRatio pixels.
QImage growthChartImage(const CareerHistory& history, const QString& title, qreal devicePixelRatio = 1.0);
// The picture at devicePixelRatio 1 as PNG bytes; empty if encoding failed.
QByteArray growthChartPng(const CareerHistory& history, const QString& title);

} // namespace plovant
