#pragma once

#include "career_runner.h"
#include "sim_options.h"

#include <string>

namespace plovant::sim {

// Whether this build draws charts: the chart is drawn with Qt, and a build
// without Qt (for Windows, say) has the rest of the simulator only.
bool chartsCanBeDrawn();

// The growth chart of a career kept day by day (CareerRunner with keepDays)
// as the bytes of an SVG or PNG file; empty if it could not be drawn. Needs
// a QGuiApplication (for the fonts), made by the caller; no display.
std::string careerChartBytes(const CareerRecord& career, const std::string& title, ChartFormat format);

} // namespace plovant::sim
