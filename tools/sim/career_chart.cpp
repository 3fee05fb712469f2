/*
 * Draws a career's kept day history through the Qt growth chart and hands the picture back as a
 * byte string, which stays empty when no application object exists.
 */
#include "career_chart.h"

#include "growth_chart.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

namespace plovant::sim {

bool chartsCanBeDrawn()
{
    return true;
}

std::string careerChartBytes(const CareerRecord& career, const std::string& title, ChartFormat format)
{
    // The fonts need the application object, which is main()'s to make.
    if (QGuiApplication::instance() == nullptr)
        return {};
    const QString shownTitle = QString::fromUtf8(title.c_str());
    // Every format but Svg comes out as PNG.
    const QByteArray bytes = format == ChartFormat::Svg ? growthChartSvg(career.history, shownTitle)
                                                        : growthChartPng(career.history, shownTitle);
    return bytes.toStdString();
}

} // namespace plovant::sim
