#pragma once

#include <QImage>
#include <QRgb>

#include <span>
#include <string_view>

namespace plovant::artgen {

// One character of a pixel-art grid and the colour it stands for.
struct PaletteEntry {
    char key;
    QRgb colour;
};

// Checked at compile time so a mistyped grid cannot reach the pictures: every
// row has the given width and uses only keys of the palette.
constexpr bool gridIsWellFormed(std::span<const std::string_view> rows, std::size_t width,
                                std::span<const PaletteEntry> palette)
{
    for (std::string_view row : rows) {
        if (row.size() != width)
            return false;
        for (char key : row) {
            bool known = false;
            for (const PaletteEntry& entry : palette)
                known = known || entry.key == key;
            if (!known)
                return false;
        }
    }
    return true;
}

// Paints a grid at (left, top) of `image`, one pixel per character.
void paintGrid(QImage& image, int left, int top, std::span<const std::string_view> rows,
               std::span<const PaletteEntry> palette);

} // namespace plovant::artgen
