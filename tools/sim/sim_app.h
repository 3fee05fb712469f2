#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace plovant::sim {

inline constexpr int kExitBadInput = 2;

// The whole program behind main: `args` without the program name. Shows a
// progress line on `err` only when `errIsTerminal`. Returns the exit status.
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal);

// Whether standard error is a terminal, on every platform.
bool standardErrorIsTerminal();

} // namespace plovant::sim
