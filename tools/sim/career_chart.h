#pragma once

#include "career_runner.h"
#include "sim_options.h"

#include <string>

namespace plovant::sim {

// Draws a career kept day by day (CareerRunner with keepDays): the four shown
// stats over the ten years, the fatigue-warning level and every meet with its
// place. Needs no display. On failure `error` says why.
bool drawCareerChart(const CareerRecord& career, const std::string& title, const std::string& path, ChartFormat format,
                     std::string& error);

} // namespace plovant::sim
