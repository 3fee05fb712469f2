#pragma once

#include "parallel_careers.h"
#include "sim_options.h"

#include <ostream>

namespace plovant::sim {

// plovant-sim --coach, its options checked: the search, the report on
// `out` and the best plan into --coach-plan's file. A progress line on
// `err` when it is a terminal. 0, or 1 with one line on `err` when a file
// or the report could not be written (nothing left behind).
int runCoachCommand(const SimOptions& options, std::ostream& out, std::ostream& err, bool errIsTerminal,
                    const ThreadStarter& startThread);

} // namespace plovant::sim
