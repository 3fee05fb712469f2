#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where to put a window whose frame would cover `wanted`: at wanted's place
// where the frame fits inside `available`, else moved along each axis just
// enough to lie inside it. A frame larger than the area keeps its top-left
// corner (the title bar and the close button) inside.
QPoint placeInside(const QRect& wanted, const QRect& available);

// placeInside the available area of the screen under the wanted place's
// centre, or of the primary screen when no screen is there.
QPoint placeOnScreen(const QRect& wanted);

// The available area of the screen under `wanted`'s centre, or of the
// primary screen when no screen is there (empty without any screen).
QRect availableAreaAt(const QRect& wanted);

// The client rectangle of a window designed with its client area at
// `client`, framed by `frame`: kept there where the frame fits inside
// `available`, else moved just enough for the frame to lie inside it.
QRect placeFramedInside(const QRect& client, const QMargins& frame, const QRect& available);

// What the record window is placed by: the screen's available area, the
// window manager's frame around a window (none where it draws none), the
// main window's frame, the part of it that should stay in sight (its menu
// bar and date) and its date row alone, and the record window's wished and
// least client sizes.
struct RecordPlacementInput {
    QRect available;
    QMargins frame;
    QRect mainFrame;
    QRect mainKeptInSight;
    QRect mainDate;
    QSize wanted;
    QSize least;
};

// The record window's client rectangle. Beside the main window, on the
// first side of right, left, below and above that holds its wished size;
// else on the side that holds the most of it, shrunk as far as its least
// size. Only where no side holds that does it cover part of the main
// window: at its least size where it covers the least of it, below its menu
// bar and date if that is as little, and over the date row only where every
// place would. Its frame lies inside the available area whenever it fits.
QRect placeRecordWindow(const RecordPlacementInput& input);

// The frame a window manager puts around `window`: its own once it is
// framed, before that the one around `framed` (a window already shown).
QMargins frameMarginsOf(const QWidget& window, const QWidget& framed);

// The frame is known only once the window manager has framed the window,
// after it is shown, so a window is first placed with a guess of it
// (`placedWith`). Calls `place` once more if the frame turns out otherwise,
// when the shown window first moves or paints with a frame of its own.
void placeAgainWhenFramed(QWidget& window, const QMargins& placedWith, std::function<void()> place);
