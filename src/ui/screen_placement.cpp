/*
 * Computes where windows go by rectangle arithmetic, and runs a placement again once a window's
 * real frame is known. Placements go through placeInside, which clamps each axis on its own.
 * placeRecordWindow works in frame sizes throughout: it tries the four sides of the main window,
 * falls back to leastCovering, and takes the frame off again at the end. FrameWatch, started by
 * placeAgainWhenFramed, listens to the window's events until a frame shows up and then removes
 * itself.
 */
#include "screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// One axis: the start of a span of `length` inside [low, high).
int placeSpan(int start, int length, int low, int high)
{
    // The far end is corrected first and the near end last, so a span longer than the range ends
    // up at `low`. With start 50 and length 120 in [0, 100), the first step gives -20 and the
    // second 0.
    if (start + length > high)
        start = high - length;
    if (start < low)
        start = low;
    return start;
}

} // namespace

QPoint placeInside(const QRect& wanted, const QRect& available)
{
    // QRect::right() is left + width - 1, so the exclusive end is built from the width instead.
    return {placeSpan(wanted.x(), wanted.width(), available.left(), available.left() + available.width()),
            placeSpan(wanted.y(), wanted.height(), available.top(), available.top() + available.height())};
}

QRect availableAreaAt(const QRect& wanted)
{
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QRect() : screen->availableGeometry();
}

QPoint placeOnScreen(const QRect& wanted)
{
    const QRect available = availableAreaAt(wanted);
    if (available.isEmpty())
        return wanted.topLeft();
    return placeInside(wanted, available);
}

QRect placeFramedInside(const QRect& client, const QMargins& frame, const QRect& available)
{
    // An empty area means no screen is known; clamping into it would only drag the window to that
    // area's corner.
    if (available.isEmpty())
        return client;
    // The outer rectangle is clamped, then the client is set back inside it. A client at (0, 0)
    // with margins 8 left and 30 top, on an area starting at (0, 0), has its frame moved from (-8,
    // -30) to (0, 0) and lands at (8, 30).
    const QPoint outer = placeInside(client.marginsAdded(frame), available);
    return {outer + QPoint(frame.left(), frame.top()), client.size()};
}

namespace {

// The room beside `main` on one side, within `available`.
enum class Side { Right, Left, Below, Above };

QRect roomBeside(Side side, const QRect& main, const QRect& available)
{
    QRect room = available;
    switch (side) {
    case Side::Right:
        // right() is the last column inside, so the room starts one past it. Where the main window
        // reaches the area's edge, the result is an empty rectangle, which the caller skips.
        room.setLeft(main.right() + 1);
        break;
    case Side::Left:
        room.setRight(main.left() - 1);
        break;
    case Side::Below:
        room.setTop(main.bottom() + 1);
        break;
    case Side::Above:
        room.setBottom(main.top() - 1);
        break;
    }
    return room;
}

// A frame of `size` in `room`, as near the main window's corner as it goes.
QRect frameIn(Side side, const QSize& size, const QRect& room, const QRect& main)
{
    QPoint at;
    switch (side) {
    case Side::Right:
        at = {room.left(), main.top()};
        break;
    case Side::Left:
        // The + 1 turns the inclusive edge into an exclusive one, so the frame's last column is
        // the room's last and touches the main window.
        at = {room.right() + 1 - size.width(), main.top()};
        break;
    case Side::Below:
        at = {main.left(), room.top()};
        break;
    case Side::Above:
        at = {main.left(), room.bottom() + 1 - size.height()};
        break;
    }
    // Lining up with the main window's corner can leave the frame hanging out of the room; this
    // slides it back in.
    return {placeInside(QRect(at, size), room), size};
}

bool holds(const QSize& room, const QSize& size)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

qint64 areaOf(const QRect& rect)
{
    // Widened before multiplying, so the product cannot overflow an int. An empty intersection
    // counts as nothing covered.
    return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

// No side has room: the least size where it covers the least of the main
// window, pushed against each side in turn or below the menu bar and date,
// and not over the date row where any place avoids it.
QRect leastCovering(const RecordPlacementInput& input, const QSize& wanted, const QSize& least)
{
    const QRect& main = input.mainFrame;
    const QRect& room = input.available;
    // Beside the main window only the width drops to its least, and above or below it only the
    // height; the other dimension keeps the wished length as far as the area allows.
    const QSize across(least.width(), std::min(wanted.height(), room.height()));
    const QSize along(std::min(wanted.width(), room.width()), least.height());
    const std::pair<QPoint, QSize> tries[] = {
        {{main.left(), input.mainKeptInSight.bottom() + 1}, least},
        {{main.right() + 1, main.top()}, across},
        {{main.left() - across.width(), main.top()}, across},
        {{main.left(), main.bottom() + 1}, along},
        {{main.left(), main.top() - along.height()}, along},
    };
    std::optional<QRect> best;
    // True when `a` should give way to `b`: touching the date row decides first, and the covered
    // area counts only when both or neither touch it.
    const auto worse = [&](const QRect& a, const QRect& b) {
        const bool aDate = a.intersects(input.mainDate);
        const bool bDate = b.intersects(input.mainDate);
        if (aDate != bDate)
            return aDate;
        return areaOf(a.intersected(main)) > areaOf(b.intersected(main));
    };
    for (const auto& [at, size] : tries) {
        const QRect candidate(placeInside(QRect(at, size), room), size);
        // `worse` is strict, so on a tie the earlier entry of `tries` stays; the place below the
        // menu bar and date is listed first for that reason.
        if (!best || worse(*best, candidate))
            best = candidate;
    }
    return *best;
}

} // namespace

QRect placeRecordWindow(const RecordPlacementInput& input)
{
    const QMargins& frame = input.frame;
    const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
    // A wish below the least size is raised to it in each dimension before the frame is added.
    const QSize wanted = input.wanted.expandedTo(input.least) + frameExtra;
    const QSize least = input.least + frameExtra;
    const auto toClient = [&](const QRect& frameRect) { return frameRect.marginsRemoved(frame); };

    std::optional<QRect> best;
    // The order of the sides is the order of preference. A side that holds the full size returns
    // at once, even if an earlier side already left a shrunk candidate.
    for (Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        const QRect room = roomBeside(side, input.mainFrame, input.available);
        if (room.isEmpty())
            continue;
        if (holds(room.size(), wanted))
            return toClient(frameIn(side, wanted, room, input.mainFrame));
        // Each dimension is cut separately: 400x600 in a room of 300x900 becomes 300x600, and the
        // side is dropped if the least width is 320.
        const QSize shrunk = wanted.boundedTo(room.size());
        if (!holds(shrunk, least))
            continue;
        const QRect candidate = frameIn(side, shrunk, room, input.mainFrame);
        const auto area = [](const QRect& r) { return qint64{r.width()} * r.height(); };
        if (!best || area(candidate) > area(*best))
            best = candidate;
    }
    if (best)
        return toClient(*best);

    return toClient(leastCovering(input, wanted, least));
}

namespace {

// Until a window is framed both rectangles are the same, so null margins mean no frame yet.
QMargins ownFrameMargins(const QWidget& w)
{
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Watches a window until the window manager has framed it; a window that no
// manager frames (offscreen, frameless) is only ever looked at, never moved.
class FrameWatch final : public QObject {
public:
    // The window is the parent, so a watch that never sees a frame is destroyed with it.
    FrameWatch(QWidget& window, const QMargins& placedWith, std::function<void()> place)
        : QObject(&window), window_(window), placedWith_(placedWith), place_(std::move(place))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning false lets the event go on to the window as usual.
        if (watched != &window_ || (event->type() != QEvent::Move && event->type() != QEvent::Paint))
            return false;
        const QMargins frame = ownFrameMargins(window_);
        if (frame.isNull())
            return false;
        // Removed before the new placement, whose own move would otherwise come back here.
        window_.removeEventFilter(this);
        // Moved from the event loop, not from inside the window's own event.
        if (frame != placedWith_)
            QTimer::singleShot(0, &window_, place_);
        // Deletion waits for the event loop because this object's own function is still running;
        // the timer holds its own copy of `place_`.
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    QMargins placedWith_;
    std::function<void()> place_;
};

} // namespace

QMargins frameMarginsOf(const QWidget& window, const QWidget& framed)
{
    const QMargins own = ownFrameMargins(window);
    return own.isNull() ? ownFrameMargins(framed) : own;
}

void placeAgainWhenFramed(QWidget& window, const QMargins& placedWith, std::function<void()> place)
{
    new FrameWatch(window, placedWith, std::move(place));
}
