#pragma once

#include <QIcon>
#include <QImage>

// The game's pictures: the pool and the sprites compiled in as resources and
// loaded by name only here, the icon drawn from its grid.
namespace plovant::art {

inline constexpr int kSpriteSize = 30;
inline constexpr int kSpriteFrameCount = 9;

// The 600 × 400 pool, opaque.
QImage poolPicture();
// The nine 30 × 30 athlete frames side by side (270 × 30), transparent around the figures.
QImage spriteSheet();
// One frame cut from the sheet; a null image for a frame outside 0 to 8.
QImage spriteFrame(int frame);
// The 32 × 32 application icon, in 256 colours or fewer.
QImage iconPicture();
// The window icon: that picture at each size a window system asks for,
// blown up or down without smoothing.
QIcon appIcon();

} // namespace plovant::art
