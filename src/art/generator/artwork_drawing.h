#pragma once

#include "icon_sizes.h"

#include <QImage>
#include <QString>

// Draws the game's pictures from code, so the PNG files compiled into the game
// can be made again and checked against their source.
namespace plovant::artgen {

// The pool seen from above, 600 × 400, opaque 24-bit colour.
QImage drawPoolPicture();
// The nine 30 × 30 athlete frames side by side, 270 × 30, transparent around the figures.
QImage drawSpriteSheet();
// The 32 × 32 application icon, 256 colours or fewer.
QImage drawIconPicture();

// The icon blown up (or down) to size × size without smoothing, so its
// pixels stay crisp; a picture of at least 8 bits a pixel.
QImage blownUpIcon(const QImage& icon, int size);
using art::kIconSizes;

// The files that the game compiles in, relative to the folder they are written to.
inline constexpr const char* kPoolFile = "pool.png";
inline constexpr const char* kSpriteFile = "sprites.png";
QString iconFile(int size); // "icons/plovant-<size>.png"

// Writes every file into `folder` (creating it and icons/); false if any write failed.
bool writeArtwork(const QString& folder);

} // namespace plovant::artgen
