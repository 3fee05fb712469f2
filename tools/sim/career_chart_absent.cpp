#include "career_chart.h"

namespace plovant::sim {

// Built without Qt: there is nothing to draw the chart with.
bool chartsCanBeDrawn()
{
    return false;
}

std::string careerChartBytes(const CareerRecord&, const std::string&, ChartFormat)
{
    return {};
}

} // namespace plovant::sim
