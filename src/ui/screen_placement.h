#pragma once

#include <QPoint>
#include <QRect>

// Where to put a window whose frame would cover `wanted`: at wanted's place
// where the frame fits inside `available`, else moved along each axis just
// enough to lie inside it. A frame larger than the area keeps its top-left
// corner (the title bar and the close button) inside.
QPoint placeInside(const QRect& wanted, const QRect& available);

// placeInside the available area of the screen under the wanted place's
// centre, or of the primary screen when no screen is there.
QPoint placeOnScreen(const QRect& wanted);
