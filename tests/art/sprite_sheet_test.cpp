/*
 * Checks the sprite sheet by measuring its figures, since an exact copy of each pixel would say
 * little about what must hold. The helpers reduce a frame to the bounding box of its opaque
 * pixels, their number, and the average column of one colour. Frame 0 is tested as a plain oval,
 * and frames from 1 on as swimmers. Frames 1 to 4 face right, and each later frame must be the
 * mirror image of the one four before it.
 */
#include "artwork.h"
#include "colour_text.h"

#include <gtest/gtest.h>

#include <QRect>

#include <string>

namespace plovant::art {
namespace {

using test::colourText;

constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kOrange = qRgb(255, 80, 0);
constexpr QRgb kSkin = qRgb(255, 211, 159);

bool opaque(const QImage& frame, int x, int y)
{
    // Any alpha above zero counts as figure; a test below allows only 0 and 255, so no pixel is in
    // between.
    return qAlpha(frame.pixel(x, y)) != 0;
}

QRect figureBounds(const QImage& frame)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. A frame with
    // nothing opaque therefore comes back null. right() and bottom() are the last column and row
    // inside: pixels in columns 3 and 5 give right() = 5 and a width of 3.
    QRect bounds;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (opaque(frame, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int figureArea(const QImage& frame)
{
    int area = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x)
            area += opaque(frame, x, y) ? 1 : 0;
    }
    return area;
}

// Where a colour sits across the frame, left to right; -1 if it is absent.
double meanColumnOf(const QImage& frame, QRgb colour)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Alpha is part of the comparison, so a transparent pixel never counts as one of the
            // opaque colours.
            if (frame.pixel(x, y) == colour) {
                sum += x;
                ++count;
            }
        }
    }
    // Guards the division by zero; a real mean is never negative, so -1 cannot be mistaken for
    // one.
    return count == 0 ? -1 : sum / count;
}

std::string frameName(const testing::TestParamInfo<int>& row)
{
    return "frame" + std::to_string(row.param);
}

TEST(SpriteSheet, IsNineThirtyPixelCellsSideBySideWithAlpha)
{
    const QImage sheet = spriteSheet();
    EXPECT_EQ(sheet.size(), QSize(kSpriteSize * kSpriteFrameCount, kSpriteSize));
    EXPECT_EQ(sheet.format(), QImage::Format_ARGB32);
}

TEST(SpriteSheet, FrameOutsideTheSheetIsNull)
{
    // The nearest indices outside on both sides, as valid frames run from 0 to kSpriteFrameCount -
    // 1.
    EXPECT_TRUE(spriteFrame(-1).isNull());
    EXPECT_TRUE(spriteFrame(kSpriteFrameCount).isNull());
}

class EverySpriteFrame : public testing::TestWithParam<int> {};

TEST_P(EverySpriteFrame, IsACellOfTheSheet)
{
    const QImage frame = spriteFrame(GetParam());
    ASSERT_EQ(frame.size(), QSize(kSpriteSize, kSpriteSize));
    // Frame n begins at column n × kSpriteSize, so both ways of reaching a cell must agree.
    EXPECT_EQ(frame, spriteSheet().copy(GetParam() * kSpriteSize, 0, kSpriteSize, kSpriteSize));
}

// The image list draws with a mask: a pixel is either figure or water.
TEST_P(EverySpriteFrame, IsFullyOpaqueOrFullyTransparent)
{
    const QImage frame = spriteFrame(GetParam());
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            const int alpha = qAlpha(frame.pixel(x, y));
            EXPECT_TRUE(alpha == 0 || alpha == 255) << "(" << x << ", " << y << ") alpha " << alpha;
        }
    }
}

TEST_P(EverySpriteFrame, LeavesTheWaterAroundTheFigure)
{
    const QImage frame = spriteFrame(GetParam());
    const QRect bounds = figureBounds(frame);
    // An empty frame stops here, before its null bounds are used as a box to compare with.
    ASSERT_FALSE(bounds.isNull());
    EXPECT_GT(figureArea(frame), 0);
    EXPECT_LT(figureArea(frame), bounds.width() * bounds.height()) << "a box, not a figure";
    // Every corner of the cell is water.
    for (const auto& [x, y] : {std::pair{0, 0}, {kSpriteSize - 1, 0}, {0, kSpriteSize - 1},
                               {kSpriteSize - 1, kSpriteSize - 1}})
        EXPECT_FALSE(opaque(frame, x, y)) << "(" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Sheet, EverySpriteFrame, testing::Range(0, kSpriteFrameCount), frameName);

TEST(UnderwaterFrame, IsANavyOvalAbout23By11InTheMiddleOfTheLane)
{
    const QImage frame = spriteFrame(0);
    // The tolerance of one allows widths of 22 to 24, heights of 10 to 12 and a centre in rows 13
    // to 15.
    const QRect bounds = figureBounds(frame);
    EXPECT_NEAR(bounds.width(), 23, 1);
    EXPECT_NEAR(bounds.height(), 11, 1);
    EXPECT_NEAR(bounds.center().y(), 14, 1); // the middle of rows 6 to 22
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            if (opaque(frame, x, y)) {
                EXPECT_EQ(colourText(frame.pixel(x, y)), colourText(kNavy)) << "(" << x << ", " << y << ")";
            }
        }
    }
    // Round, not square: the corners of its box are water, its middle row is solid.
    EXPECT_FALSE(opaque(frame, bounds.left(), bounds.top()));
    EXPECT_FALSE(opaque(frame, bounds.right(), bounds.bottom()));
    for (int x = bounds.left(); x <= bounds.right(); ++x)
        EXPECT_TRUE(opaque(frame, x, bounds.center().y())) << "column " << x;
}

class CrawlFrame : public testing::TestWithParam<int> {};

TEST_P(CrawlFrame, LiesInRowsSixToTwentyTwo)
{
    const QImage frame = spriteFrame(GetParam());
    for (int y = 0; y < kSpriteSize; ++y) {
        // The figure's own rows are skipped, so what is checked is that the rows above 6 and below
        // 22 stay empty.
        if (y >= 6 && y <= 22)
            continue;
        for (int x = 0; x < kSpriteSize; ++x)
            EXPECT_FALSE(opaque(frame, x, y)) << "(" << x << ", " << y << ")";
    }
}

TEST_P(CrawlFrame, ShowsCapGogglesMouthAndSkin)
{
    const QImage frame = spriteFrame(GetParam());
    // The mean serves as a presence test here: any value from 0 up means at least one pixel has
    // the colour.
    for (QRgb colour : {kNavy, kBlack, kOrange, kSkin})
        EXPECT_GE(meanColumnOf(frame, colour), 0) << colourText(colour) << " missing";
}

TEST_P(CrawlFrame, FacesTheWayOfItsLength)
{
    // The goggles are on the head, and the head leads.
    const int frame = GetParam();
    // Black marks the goggles, and their mean column is held against the middle of the cell. That
    // it is there at all is the business of ShowsCapGogglesMouthAndSkin.
    const double goggles = meanColumnOf(spriteFrame(frame), kBlack);
    if (frame <= 4)
        EXPECT_GT(goggles, kSpriteSize / 2.0);
    else
        EXPECT_LT(goggles, kSpriteSize / 2.0);
}

// Frame 0 is left out because it is all navy and has no goggles or skin to find.
INSTANTIATE_TEST_SUITE_P(Crawl, CrawlFrame, testing::Range(1, kSpriteFrameCount), frameName);

class WayBackFrame : public testing::TestWithParam<int> {};

TEST_P(WayBackFrame, IsTheWayOutFrameInAMirror)
{
    const int frame = GetParam();
    // Frame 5 is paired with 1, 6 with 2 and so on; the first argument flips left and right, the
    // second leaves top and bottom alone.
    EXPECT_EQ(spriteFrame(frame), spriteFrame(frame - 4).mirrored(true, false));
}

INSTANTIATE_TEST_SUITE_P(Crawl, WayBackFrame, testing::Range(5, kSpriteFrameCount), frameName);

TEST(CrawlCycle, StretchedFrameReachesTheEdgeAheadBothWays)
{
    const QImage out = spriteFrame(1);
    const QImage back = spriteFrame(5);
    // right() is the last column inside the figure, so touching the edge means kSpriteSize - 1. In
    // the mirror that column becomes 0.
    EXPECT_EQ(figureBounds(out).right(), kSpriteSize - 1);
    EXPECT_EQ(figureBounds(back).left(), 0);
}

TEST(CrawlCycle, CapAndArmAtTheSurfaceIsTheSmallestFigure)
{
    // The frames of the way back are not needed, as a mirror image has the same area. The
    // comparison is strict, so a tie fails.
    const int smallest = figureArea(spriteFrame(3));
    for (int frame : {1, 2, 4})
        EXPECT_LT(smallest, figureArea(spriteFrame(frame))) << "frame " << frame;
}

} // namespace
} // namespace plovant::art
