#pragma once

#include "career_runner.h"
#include "sim_options.h"

#include <string>

namespace plovant::sim {

// Writes the growth chart of a career kept day by day (CareerRunner with
// keepDays) to `path`. Needs no display. On failure `error` says why.
bool drawCareerChart(const CareerRecord& career, const std::string& title, const std::string& path, ChartFormat format,
                     std::string& error);

} // namespace plovant::sim
