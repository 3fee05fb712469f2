#pragma once

class QWidget;

// Start-up ends for the benchmark when a window's first paint is done: on X
// when the server reports the window's first damage, elsewhere when Qt has
// painted the window's first frame. Call it before the window is shown. The
// window's process then writes one line to standard output and quits:
//   first_paint_ns=<CLOCK_MONOTONIC ns> vmhwm_kb=<peak resident set> seen_by=damage|paint
// The monotonic clock is the machine's, so the parent that started the
// process can subtract its own start time from it.
void quitAfterFirstPaint(QWidget& window);
