#pragma once

#include "career_runner.h"
#include "sim_options.h"

#include <string>

namespace plovant::sim {

// The growth chart of a career kept day by day (CareerRunner with keepDays)
// as the bytes of an SVG or PNG file; empty if it could not be drawn. Needs
// no display, whatever the environment asks for.
std::string careerChartBytes(const CareerRecord& career, const std::string& title, ChartFormat format);

} // namespace plovant::sim
