#include "artwork_drawing.h"

#include <QRgb>

#include <algorithm>
#include <array>

namespace plovant::artgen {

namespace {

constexpr QRgb kGround = qRgb(239, 255, 223);
constexpr QRgb kBottomEdge = qRgb(255, 255, 255);
constexpr QRgb kPoolBorder = qRgb(0, 0, 255);
constexpr QRgb kWater = qRgb(31, 143, 255);
constexpr QRgb kRopeRed = qRgb(255, 0, 0);
constexpr QRgb kRopeBlue = qRgb(0, 0, 255);
constexpr QRgb kRopeYellow = qRgb(255, 255, 0);
constexpr QRgb kBlockBrown = qRgb(145, 56, 0);
constexpr QRgb kBlockRim = qRgb(255, 206, 16);

constexpr int kWaterLeft = 39;
constexpr int kWaterRight = 561;
constexpr int kRopeHeight = 4;
constexpr std::array<int, 7> kRopeTops{84, 122, 160, 198, 236, 274, 312};
// The red ends sit over the walls; the dashed middle runs from one to the other.
constexpr int kDashesLeft = 78;
constexpr int kDashesEnd = 525; // first pixel of the far red end
constexpr int kFirstBlueDash = 18;
constexpr int kBlueDash = 20;
constexpr int kYellowDash = 19;

// Rims are 20 pixels high; their spacing follows the lanes only roughly, as on the deck.
constexpr std::array<int, 8> kBlockRimTops{58, 96, 132, 170, 208, 248, 286, 322};
constexpr int kBlockRimLeft = 19;
constexpr int kBlockRimRight = 33;
constexpr int kBlockRimHeight = 20;

// Inclusive on both ends, as the picture is laid out.
void fill(QImage& image, int left, int top, int right, int bottom, QRgb colour)
{
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            image.setPixel(x, y, colour);
    }
}

void drawRope(QImage& image, int top)
{
    const int bottom = top + kRopeHeight - 1;
    fill(image, kWaterLeft, top, kDashesLeft - 1, bottom, kRopeRed);
    fill(image, kDashesEnd, top, kWaterRight, bottom, kRopeRed);
    bool blue = true;
    int length = kFirstBlueDash;
    int x = kDashesLeft;
    while (x < kDashesEnd) {
        const int right = std::min(x + length, kDashesEnd) - 1;
        fill(image, x, top, right, bottom, blue ? kRopeBlue : kRopeYellow);
        x = right + 1;
        blue = !blue;
        length = blue ? kBlueDash : kYellowDash;
    }
}

void drawStartingBlock(QImage& image, int rimTop)
{
    const int rimBottom = rimTop + kBlockRimHeight - 1;
    fill(image, kBlockRimLeft, rimTop, kBlockRimRight, rimBottom, kBlockRim);
    // The rim is 2 pixels wide except on the pool side, where it is 1.
    fill(image, kBlockRimLeft + 2, rimTop + 2, kBlockRimRight - 1, rimBottom - 2, kBlockBrown);
}

} // namespace

QImage drawPoolPicture()
{
    QImage image(600, 400, QImage::Format_RGB888);
    image.fill(kGround);
    fill(image, 0, 398, 599, 399, kBottomEdge);
    fill(image, 37, 48, 563, 351, kPoolBorder);
    fill(image, kWaterLeft, 50, kWaterRight, 349, kWater);
    for (int top : kRopeTops)
        drawRope(image, top);
    for (int top : kBlockRimTops)
        drawStartingBlock(image, top);
    return image;
}

} // namespace plovant::artgen
