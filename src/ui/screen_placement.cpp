#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// One axis: the start of a span of `length` inside [low, high).
int placeSpan(int start, int length, int low, int high)
{
    if (start + length > high)
        start = high - length;
    if (start < low)
        start = low;
    return start;
}

} // namespace

QPoint placeInside(const QRect& wanted, const QRect& available)
{
    return {placeSpan(wanted.x(), wanted.width(), available.left(), available.left() + available.width()),
            placeSpan(wanted.y(), wanted.height(), available.top(), available.top() + available.height())};
}

QPoint placeOnScreen(const QRect& wanted)
{
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return wanted.topLeft();
    return placeInside(wanted, screen->availableGeometry());
}
