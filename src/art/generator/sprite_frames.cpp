#include "artwork_drawing.h"
#include "pixel_grid.h"

#include <array>
#include <string_view>

namespace plovant::artgen {

namespace {

constexpr int kCell = 30;

// Skin and suit seen through a little water take on its blue; the foam is the kick.
constexpr std::array<PaletteEntry, 11> kSwimmerPalette{{
    {'.', qRgba(0, 0, 0, 0)},
    {'N', qRgb(0, 0, 128)},     // cap and trunks
    {'c', qRgb(40, 40, 176)},   // the shine on the cap
    {'K', qRgb(0, 0, 0)},       // goggles
    {'O', qRgb(255, 80, 0)},    // mouth
    {'S', qRgb(255, 211, 159)}, // skin
    {'s', qRgb(214, 150, 98)},  // skin in shadow, the outline of a limb
    {'u', qRgb(121, 170, 217)}, // skin under water
    {'n', qRgb(10, 60, 170)},   // trunks under water
    {'W', qRgb(255, 255, 255)}, // splash
    {'l', qRgb(160, 208, 255)}, // foam
}};

using Frame = std::array<std::string_view, kCell>;

// Frames 1 to 4: the crawl towards the turn, the head on the right. The kick's
// splash moves between frames so the cycle reads as motion.
constexpr std::array<Frame, 4> kCrawl{{
    // 1: stretched out, the head turned to breathe, the leading hand at the edge.
    {{
        "..............................", // 0
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 5
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............sSSSSSSSSSSSSss.", // 10
        ".............sSSSSSSSSSSSSSSSS",
        ".l.usSSSNNNsSSSSSSNNNNs.......",
        "lWluSSSSNNNSSSSSSNNcNNNN......",
        ".l......NNNSSSSSSSNNNNNNN.....",
        "lWluSSSSNNNSSSSSSSNNNNNKK.....", // 15
        ".l.usSSSNNNsSSSSSSSNNKKSs.....",
        "...........sSSSSSSsSSOS.......",
        ".........ssSSSSSSSSs..........",
        "........sSSs..................",
        "..............................", // 20
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 25
        "..............................",
        "..............................",
        "..............................",
        "..............................",
    }},
    // 2: the trailing arm arching forward over the water in recovery.
    {{
        "..............................", // 0
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 5
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 10
        "..............sSSSSSSSSSSs....",
        ".W.usSSSNNNsSSSSSSNNNNsSSSSs..",
        "Wluu.SSSNNNSSSSSSNNcNNNN......",
        ".W......NNNSSSSSSSNNNNNNNK....",
        "Wluu.SSSNNNSSSSSSSNNNNNNO.....", // 15
        ".W.usSSSNNNsSSSSSSSNNNNK......",
        "...........sSSSSSSSs..........",
        ".............sSSSs......sSs...",
        "..............sSSSs....sSSs...",
        "...............sSSSs..sSSs....", // 20
        "................sSSSSSSSs.....",
        "..................sssss.......",
        "..............................",
        "..............................",
        "..............................", // 25
        "..............................",
        "..............................",
        "..............................",
        "..............................",
    }},
    // 3: the body under water, only the cap and the stretched arm at the surface.
    {{
        "..............................", // 0
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 5
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 10
        "..............................",
        "..................NNNN........",
        ".................NcNNNK.......",
        ".................NNNNNNsSSSSSs",
        ".................NNNNNO.......", // 15
        "..................NNNN........",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 20
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 25
        "..............................",
        "..............................",
        "..............................",
        "..............................",
    }},
    // 4: the arm high and reaching forward, the body sunk, the cap low on the right.
    {{
        "..............................", // 0
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 5
        ".....................sSSSSs...",
        "..................sSSSSSSSSSs.",
        "...............sSSSSSSSSs.....",
        ".............sSSSSSSs.........",
        "............sSSSSs............", // 10
        "..........ssSSSSSSs...........",
        ".W..uuuunnnuSSSSSSSs.NNNN.....",
        "Wl.uuuuunnnuuSSSSSSSNNcNNN....",
        ".W......nnnuuuSSSSSsNNNNNNK...",
        "Wl.uuuuunnnuuSSSSSSSNNNNNNO...", // 15
        ".W..uuuunnnuuuSSSSs..NNNN.....",
        "..............uuuuu...........",
        "...............uuuuuuu........",
        "..............................",
        "..............................", // 20
        "..............................",
        "..............................",
        "..............................",
        "..............................",
        "..............................", // 25
        "..............................",
        "..............................",
        "..............................",
        "..............................",
    }},
}};

static_assert(gridIsWellFormed(kCrawl[0], kCell, kSwimmerPalette));
static_assert(gridIsWellFormed(kCrawl[1], kCell, kSwimmerPalette));
static_assert(gridIsWellFormed(kCrawl[2], kCell, kSwimmerPalette));
static_assert(gridIsWellFormed(kCrawl[3], kCell, kSwimmerPalette));

// Frame 0: the athlete under water after the start or the turn, a dark oval
// 23 × 11 in the middle of the lane's rows.
void paintUnderwater(QImage& sheet)
{
    constexpr QRgb kNavy = qRgb(0, 0, 128);
    constexpr double kHalfWidth = 11.5;
    constexpr double kHalfHeight = 5.5;
    constexpr int kCentreX = 15;
    constexpr int kCentreY = 14;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const double dx = (x - kCentreX) / kHalfWidth;
            const double dy = (y - kCentreY) / kHalfHeight;
            if (dx * dx + dy * dy <= 1.0)
                sheet.setPixel(x, y, kNavy);
        }
    }
}

} // namespace

QImage drawSpriteSheet()
{
    QImage sheet(kCell * 9, kCell, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    paintUnderwater(sheet);
    for (int i = 0; i < 4; ++i) {
        QImage outbound(kCell, kCell, QImage::Format_ARGB32);
        paintGrid(outbound, 0, 0, kCrawl[static_cast<std::size_t>(i)], kSwimmerPalette);
        // The way back is the way out seen in a mirror.
        const QImage back = outbound.mirrored(true, false);
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                sheet.setPixel((1 + i) * kCell + x, y, outbound.pixel(x, y));
                sheet.setPixel((5 + i) * kCell + x, y, back.pixel(x, y));
            }
        }
    }
    return sheet;
}

} // namespace plovant::artgen
