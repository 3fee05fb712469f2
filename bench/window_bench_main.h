#pragma once

#include "bench_main.h"

#include <QApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace plovant::bench {

// The main() of a window benchmark: measured headless on the offscreen
// platform, the same on every machine, or on the X display in DISPLAY, and
// skipped (not failed) where there is none to open. `what` names the
// benchmarks in the line that says so.
inline int runWindowBenchmarks(int argc, char** argv, bool onDisplay, const char* what)
{
    const bool smoke = takeSmokeFlag(argc, argv);
    if (onDisplay) {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            std::printf("no X display (DISPLAY is not set): %s on xcb are skipped\n", what);
            return kSkipped;
        }
        // Offscreen only as the fallback that tells a display that cannot
        // be opened from one that can.
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (onDisplay && QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("the X display in DISPLAY cannot be opened: %s on xcb are skipped\n", what);
        return kSkipped;
    }
    return runBenchmarks(argc, argv, smoke);
}

} // namespace plovant::bench
