#pragma once

#include <sys/types.h>

#include <string>

// The X server a benchmark draws on: the one of DISPLAY, whichever other
// servers the machine runs.
namespace plovant::bench {

// The process of DISPLAY's server, from the lock file the server keeps for
// its display (/tmp/.X<n>-lock, its pid in decimal); -1 when DISPLAY is not a
// local display or its lock cannot be read.
pid_t xServerPid(const std::string& display);

// A process's CPU time so far in seconds, or a negative number when it
// cannot be read. The scheduler's own count in nanoseconds
// (/proc/PID/schedstat) where the kernel keeps one, which a tick of a few
// hundred microseconds needs; else user and system time in clock ticks.
double processCpuSecondsOf(pid_t pid);

} // namespace plovant::bench
