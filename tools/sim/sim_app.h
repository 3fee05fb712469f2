#pragma once

#include "parallel_careers.h"

#include <ostream>
#include <string>
#include <vector>

namespace plovant::sim {

inline constexpr int kExitBadInput = 2;

// The whole program behind main: `args` without the program name. Shows a
// progress line on `err` only when `errIsTerminal`. Returns the exit status:
// 0 after a run, 2 for bad input (nothing run, nothing written), 1 when a
// write failed; each failure is one line on `err`. `startThread` starts the
// threads of --careers (std::thread by default).
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal,
           const ThreadStarter& startThread = {});

// Closes the process's standard output after runSim has written to it and
// returns runSim's `status`, or 1 with one line on `err` when what was left
// to write could not be written.
int finishStandardOutput(int status, std::ostream& err);

// "plovant-sim 1.0.0" and a newline: what --version prints.
std::string versionText();

// Whether standard error is a terminal, on every platform.
bool standardErrorIsTerminal();

} // namespace plovant::sim
