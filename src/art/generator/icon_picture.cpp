#include "artwork_drawing.h"
#include "pixel_grid.h"

#include <array>
#include <string_view>

namespace plovant::artgen {

namespace {

constexpr int kIconSize = 32;

// Few colours on purpose: the icon is a 256-colour picture and keeps its
// palette small enough to read at 32 pixels.
constexpr std::array<PaletteEntry, 11> kIconPalette{{
    {'b', qRgb(32, 136, 255)},  // the blue ground
    {'D', qRgb(0, 40, 112)},    // dark water
    {'d', qRgb(20, 84, 164)},   // ripples on it
    {'w', qRgb(196, 228, 255)}, // foam where the body meets the water
    {'N', qRgb(0, 0, 128)},     // cap
    {'n', qRgb(48, 48, 184)},   // the shine on the cap
    {'K', qRgb(0, 0, 0)},       // goggles, lettering
    {'W', qRgb(255, 255, 255)}, // glint on the goggles
    {'S', qRgb(255, 211, 159)}, // skin
    {'s', qRgb(214, 150, 98)},  // skin in shadow
    {'r', qRgb(176, 40, 24)},   // the grin
}};

// The athlete chest-deep in the pool, the right hand up in a V; the bottom
// rows are left for the name.
constexpr std::array<std::string_view, kIconSize> kIconRows{{
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 0
    "bbbbbbbbbbbbbbbbbbbbbbbSSbbSSbbb", // 1
    "bbbbbbbbbbbbbbbbbbbbbbbSsbbSsbbb", // 2
    "bbbbbbbbbbbbbbbbbbbbbbbbSsbSsbbb", // 3
    "bbbbbbbbbbbbbNNNNNbbbbbbSsSsbbbb", // 4
    "bbbbbbbbbbbbNnnNNNNbbbbsSSSSsbbb", // 5
    "bbbbbbbbbbbNnnNNNNNNbbbsSSSSsbbb", // 6
    "bbbbbbbbbbbNnNNNNNNNbbbbsSSSsbbb", // 7
    "bbbbbbbbbbbNNNNNNNNNbbbbsSSSbbbb", // 8
    "bbbbbbbbbbKKWKKsKWKKKbbbSSSsbbbb", // 9
    "bbbbbbbbbbsKKKKsKKKKsbbSSSsbbbbb", // 10
    "bbbbbbbbbbsSSSSSSSSSsbbSSSsbbbbb", // 11
    "bbbbbbbbbbbSSSSSSSSSbbSSSsbbbbbb", // 12
    "bbbbbbbbbbbSSrWWWrSSbbSSSsbbbbbb", // 13
    "bbbbbbbbbbbsSSrrrSSsbSSSsbbbbbbb", // 14
    "bbbbbbbbbbbbsSSSSSsbbSSSsbbbbbbb", // 15
    "bbbbbbbbbbbbbsSSSsbbSSSSsbbbbbbb", // 16
    "bbbbbbbbsSSSSSSSSSSSSSSSbbbbbbbb", // 17
    "bbbbbbbsSSSSSSSSSSSSSSSSsbbbbbbb", // 18
    "DDDDDDwwwsSSSSSSSSSSSSSswwwDDDDD", // 19
    "DDdddDDDwwwwwwwwwwwwwwwwwDDdddDD", // 20
    "DDDDDDDDDDDdddDDDDDDdddDDDDDDDDD", // 21
    "DdddDDDDDDDDDDDDDDDDDDDDDDDdddDD", // 22
    "DDDDDDDDdddDDDDDDdddDDDDDDDDDDDD", // 23
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", // 24
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 25
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 26
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 27
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 28
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 29
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 30
    "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", // 31
}};
static_assert(gridIsWellFormed(kIconRows, kIconSize, kIconPalette));

// A 5-pixel-high face, just the letters of the name; 'K' is ink.
struct Glyph {
    char letter;
    std::array<std::string_view, 5> rows;
};
constexpr std::array<Glyph, 7> kLetters{{
    {'P', {"KKK", "K.K", "KKK", "K..", "K.."}},
    {'L', {"K..", "K..", "K..", "K..", "KKK"}},
    {'O', {"KKK", "K.K", "K.K", "K.K", "KKK"}},
    {'V', {"K.K", "K.K", "K.K", "K.K", ".K."}},
    {'A', {".K.", "K.K", "KKK", "K.K", "K.K"}},
    {'N', {"K..K", "KK.K", "K.KK", "K..K", "K..K"}},
    {'T', {"KKK", ".K.", ".K.", ".K.", ".K."}},
}};
constexpr std::string_view kName = "PLOVANT";
constexpr int kNameTop = 26;

constexpr const Glyph* glyphFor(char letter)
{
    for (const Glyph& glyph : kLetters) {
        if (glyph.letter == letter)
            return &glyph;
    }
    return nullptr;
}

constexpr int nameWidth()
{
    int width = -1; // no gap after the last letter
    for (char letter : kName)
        width += static_cast<int>(glyphFor(letter)->rows[0].size()) + 1;
    return width;
}
static_assert(nameWidth() <= kIconSize - 2, "the name must fit with a margin");

int paletteIndex(char key)
{
    for (std::size_t i = 0; i < kIconPalette.size(); ++i) {
        if (kIconPalette[i].key == key)
            return static_cast<int>(i);
    }
    return 0;
}

} // namespace

QImage drawIconPicture()
{
    QImage icon(kIconSize, kIconSize, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const PaletteEntry& entry : kIconPalette)
        colours.append(entry.colour);
    icon.setColorTable(colours);

    for (int y = 0; y < kIconSize; ++y) {
        const std::string_view row = kIconRows[static_cast<std::size_t>(y)];
        for (int x = 0; x < kIconSize; ++x)
            icon.setPixel(x, y, static_cast<uint>(paletteIndex(row[static_cast<std::size_t>(x)])));
    }

    const uint ink = static_cast<uint>(paletteIndex('K'));
    int left = (kIconSize - nameWidth()) / 2;
    for (char letter : kName) {
        const Glyph& glyph = *glyphFor(letter);
        for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
            const std::string_view line = glyph.rows[row];
            for (std::size_t column = 0; column < line.size(); ++column) {
                if (line[column] == 'K')
                    icon.setPixel(left + static_cast<int>(column), kNameTop + static_cast<int>(row), ink);
            }
        }
        left += static_cast<int>(glyph.rows[0].size()) + 1;
    }
    return icon;
}

} // namespace plovant::artgen
