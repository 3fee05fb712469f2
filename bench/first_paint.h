#pragma once

class QWidget;

// Start-up ends for the benchmark when a window's first paint is done. The
// window's process then writes one line to standard output and quits:
//   first_paint_ns=<CLOCK_MONOTONIC nanoseconds> vmhwm_kb=<peak resident set>
// The monotonic clock is the machine's, so the parent that started the
// process can subtract its own start time from it.
void quitAfterFirstPaint(QWidget& window);
