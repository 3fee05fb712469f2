/*
 * Turns a grid of characters into image pixels by looking each one up in a palette, row by row.
 */
#include "pixel_grid.h"

namespace plovant::artgen {

namespace {

QRgb colourOf(char key, std::span<const PaletteEntry> palette)
{
    for (const PaletteEntry& entry : palette) {
        if (entry.key == key)
            return entry.colour;
    }
    // A key the palette lacks gives the fully transparent colour.
    return qRgba(0, 0, 0, 0);
}

} // namespace

void paintGrid(QImage& image, int left, int top, std::span<const std::string_view> rows,
               std::span<const PaletteEntry> palette)
{
    int y = top;
    for (std::string_view row : rows) {
        int x = left;
        for (char key : row)
            image.setPixel(x++, y, colourOf(key, palette));
        ++y;
    }
}

} // namespace plovant::artgen
