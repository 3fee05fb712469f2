#include "first_paint.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The process's peak resident set so far, from the kernel's own count.
long peakResidentKilobytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    long peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            peak = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return peak;
}

// `seenBy`: "damage", the X server's report, or "paint", Qt's own.
void report(const char* seenBy)
{
    const long long paintedAt = monotonicNanoseconds();
    std::printf("first_paint_ns=%lld vmhwm_kb=%ld seen_by=%s\n", paintedAt, peakResidentKilobytes(), seenBy);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Whether Qt has painted any part of the window yet.
class PaintSeen final : public QObject {
public:
    explicit PaintSeen(QWidget& window) : QObject(&window), window_(window) {}
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_)
            seen = true;
        return false;
    }

private:
    QWidget& window_;
};

// On X the first paint is what the player sees: the first damage the server
// reports on the window after Qt has painted it, when its pixels are drawn.
// The window is made before it is shown so that the server tracks its damage
// from its first pixel on. Qt hands every event of its connection to native
// event filters first, so the server's report reaches us there.
class ServerDamageWatch final : public QAbstractNativeEventFilter {
public:
    // False when the server cannot report damage.
    bool watch(QWidget& window)
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
        if (connection == nullptr)
            return false;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            return false;
        // The extension must be told the version its client speaks before use.
        free(xcb_damage_query_version_reply(connection,
                                            xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                                                     XCB_DAMAGE_MINOR_VERSION),
                                            nullptr));
        notifyEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        const xcb_damage_damage_t id = xcb_generate_id(connection);
        xcb_damage_create(connection, id, static_cast<xcb_drawable_t>(window.winId()),
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection);
        painted_ = new PaintSeen(window);
        QCoreApplication::instance()->installEventFilter(painted_);
        qGuiApp->installNativeEventFilter(this);
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!seen_ && painted_->seen && type == "xcb_generic_event_t"
            && (static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f) == notifyEvent_) {
            seen_ = true;
            report("damage");
        }
        return false;
    }

private:
    int notifyEvent_ = -1;
    PaintSeen* painted_ = nullptr;
    bool seen_ = false;
};

// Elsewhere (offscreen): every paint of the application is watched. The
// window and its children are painted in one pass, so the report waits for
// the event loop to come back, when the whole first frame is done.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QMetaObject::invokeMethod(this, [] { report("paint"); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
    bool seen_ = false;
};

} // namespace

void quitAfterFirstPaint(QWidget& window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        static ServerDamageWatch damage;
        if (damage.watch(window))
            return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(window));
}
