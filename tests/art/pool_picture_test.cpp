/*
 * Pins the pool picture to exact colours at fixed coordinates. Single pixels are sampled on both
 * sides of the edges between ground, border and water, where a shift by one pixel shows. Rope and
 * block pixels are listed once, relative to a top row, and combined with every rope or block,
 * while the dashes of a rope are measured as whole runs. The set of all colours covers the places
 * no sample looks at. The tests read one shared picture through pool().
 */
#include "artwork.h"
#include "colour_text.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plovant::art {
namespace {

using test::colourText;

// qRgb sets alpha to 255, so these values equal what pixel() returns for an opaque picture.
constexpr QRgb kGround = qRgb(239, 255, 223);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBorder = qRgb(0, 0, 255);
constexpr QRgb kWater = qRgb(31, 143, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBrown = qRgb(145, 56, 0);
constexpr QRgb kGold = qRgb(255, 206, 16);

const QImage& pool()
{
    // Loaded on the first call, which comes from a running test and not from static
    // initialisation, then shared by the hundreds of parameterised cases.
    static const QImage picture = poolPicture();
    return picture;
}

TEST(PoolPicture, Is600By400OpaqueRgb)
{
    EXPECT_EQ(pool().size(), QSize(600, 400));
    EXPECT_EQ(pool().format(), QImage::Format_RGB32);
}

TEST(PoolPicture, HoldsOnlyTheColoursOfGroundPoolRopesAndBlocks)
{
    // Set equality works both ways: a missing colour fails, and so does an extra one, such as a
    // blend left by a smoothed edge.
    const std::set<QRgb> expected{kGround, kWhite, kBorder, kWater, kRed, kYellow, kBrown, kGold};
    EXPECT_EQ(test::coloursOf(pool()), expected); // the rope's blue is the border's blue
}

// A pixel anywhere on the picture.
struct PixelRow {
    std::string name;
    int x;
    int y;
    QRgb colour;
};
void PrintTo(const PixelRow& row, std::ostream* out)
{
    *out << row.name << " (" << row.x << ", " << row.y << ") " << colourText(row.colour);
}

class PoolPixel : public testing::TestWithParam<PixelRow> {};

TEST_P(PoolPixel, HasItsColour)
{
    // Compared as text, so a failure prints two readable colours and not two integers.
    const PixelRow& row = GetParam();
    EXPECT_EQ(colourText(pool().pixel(row.x, row.y)), colourText(row.colour));
}

// The samples fix a border two pixels thick, in columns 37 to 38 and 562 to 563 and rows 48 to 49
// and 350 to 351. The water inside it spans columns 39 to 561 and rows 50 to 349, which is 523 by
// 300 pixels.
INSTANTIATE_TEST_SUITE_P(
    Picture, PoolPixel,
    testing::Values(
        PixelRow{"groundTopLeftCorner", 0, 0, kGround},
        PixelRow{"groundTopRightCorner", 599, 0, kGround},
        PixelRow{"groundAboveBorder", 300, 47, kGround},
        PixelRow{"groundLeftOfBorder", 36, 200, kGround},
        PixelRow{"groundRightOfBorder", 564, 200, kGround},
        PixelRow{"groundBelowBorder", 300, 352, kGround},
        PixelRow{"groundLastRowBeforeWhite", 0, 397, kGround},
        PixelRow{"groundBetweenBlocks", 25, 90, kGround},
        PixelRow{"groundBelowLastBlock", 25, 342, kGround},
        PixelRow{"whiteBottomLeftCorner", 0, 398, kWhite},
        PixelRow{"whiteBottomRightCorner", 599, 399, kWhite},
        PixelRow{"whiteUnderPool", 300, 398, kWhite},
        PixelRow{"borderTopLeftOuter", 37, 48, kBorder},
        PixelRow{"borderTopLeftInner", 38, 49, kBorder},
        PixelRow{"borderTopRightOuter", 563, 48, kBorder},
        PixelRow{"borderBottomLeftOuter", 37, 351, kBorder},
        PixelRow{"borderBottomRightOuter", 563, 351, kBorder},
        PixelRow{"borderBottomRightInner", 562, 350, kBorder},
        PixelRow{"borderLeftOnRopeRow", 38, 85, kBorder},
        PixelRow{"borderRightOnRopeRow", 562, 85, kBorder},
        PixelRow{"borderTopMiddle", 300, 49, kBorder},
        PixelRow{"borderBottomMiddle", 300, 350, kBorder},
        PixelRow{"waterTopLeftCorner", 39, 50, kWater},
        PixelRow{"waterTopRightCorner", 561, 50, kWater},
        PixelRow{"waterBottomLeftCorner", 39, 349, kWater},
        PixelRow{"waterBottomRightCorner", 561, 349, kWater},
        PixelRow{"waterInFirstLane", 300, 70, kWater},
        PixelRow{"waterInLastLane", 300, 330, kWater},
        PixelRow{"waterAtTheTurn", 540, 100, kWater}),
    [](const testing::TestParamInfo<PixelRow>& row) { return row.param.name; });

// A pixel given relative to a rope's top row.
struct RopeRow {
    std::string name;
    int x;
    // May lie outside the rope: a rope is four rows high, so 0 to 3 are its own rows, -1 is the
    // row above and 4 the row below.
    int dy;
    QRgb colour;
};
void PrintTo(const RopeRow& row, std::ostream* out)
{
    *out << row.name << " (" << row.x << ", top + " << row.dy << ") " << colourText(row.colour);
}

// The ropes stand 38 rows apart, and the first covers rows 84 to 87.
constexpr std::array<int, 7> kRopeTops{84, 122, 160, 198, 236, 274, 312};

// Dashes are given by their first and last column, so a wrong width fails on one side or the
// other: blue 78 to 95 is 18 wide, yellow 96 to 114 is 19 and blue 115 to 134 is 20. The red ends
// differ in length, 39 pixels near and 37 far.
const std::vector<RopeRow> kRopePixels{
    {"redNearEndFirst", 39, 0, kRed},
    {"redNearEndLast", 77, 3, kRed},
    {"firstBlueStart", 78, 0, kBlue},
    {"firstBlueEnd", 95, 3, kBlue},
    {"firstYellowStart", 96, 1, kYellow},
    {"firstYellowEnd", 114, 2, kYellow},
    {"secondBlueStart", 115, 0, kBlue},
    {"secondBlueEnd", 134, 3, kBlue},
    {"secondYellowStart", 135, 0, kYellow},
    {"secondYellowEnd", 153, 3, kYellow},
    {"thirdBlueStart", 154, 1, kBlue},
    {"lastBlueStart", 505, 0, kBlue},
    {"lastBlueEnd", 524, 3, kBlue},
    {"redFarEndFirst", 525, 0, kRed},
    {"redFarEndLast", 561, 3, kRed},
    {"waterAbove", 300, -1, kWater},
    {"waterBelow", 300, 4, kWater},
    {"borderLeftOfRope", 38, 0, kBorder},
    {"borderRightOfRope", 562, 3, kBorder},
};

class RopePixel : public testing::TestWithParam<std::tuple<int, RopeRow>> {};

TEST_P(RopePixel, HasItsColour)
{
    // For the rope at 84, waterAbove reads row 83 and waterBelow row 88.
    const auto& [top, row] = GetParam();
    EXPECT_EQ(colourText(pool().pixel(row.x, top + row.dy)), colourText(row.colour));
}

INSTANTIATE_TEST_SUITE_P(
    EveryRope, RopePixel, testing::Combine(testing::ValuesIn(kRopeTops), testing::ValuesIn(kRopePixels)),
    [](const testing::TestParamInfo<std::tuple<int, RopeRow>>& row) {
        // The rope's top goes into the name because each pixel name comes back for every rope, and
        // gtest wants names to be unique: rope84_waterAbove, rope122_waterAbove.
        return "rope" + std::to_string(std::get<0>(row.param)) + "_" + std::get<1>(row.param).name;
    });

// The dashes between the red ends, as runs of one colour along a row.
std::vector<std::pair<QRgb, int>> runsAlong(int y, int from, int to)
{
    // Both ends are included, so the run lengths add up to to - from + 1. A pixel lengthens the
    // last run if the colour is the same and opens a new run otherwise.
    std::vector<std::pair<QRgb, int>> runs;
    for (int x = from; x <= to; ++x) {
        const QRgb colour = pool().pixel(x, y);
        if (!runs.empty() && runs.back().first == colour)
            ++runs.back().second;
        else
            runs.emplace_back(colour, 1);
    }
    return runs;
}

class RopeDashes : public testing::TestWithParam<int> {};

TEST_P(RopeDashes, AreEighteenBlueThenYellowNineteenAndBlueTwentyToTheFarEnd)
{
    // The expected runs fill the span exactly: 18 + 11 × (19 + 20) = 447, and columns 78 to 524
    // are 447 pixels.
    std::vector<std::pair<QRgb, int>> expected{{kBlue, 18}};
    for (int pair = 0; pair < 11; ++pair) {
        expected.emplace_back(kYellow, 19);
        expected.emplace_back(kBlue, 20);
    }
    // All four rows must give the same runs, so the dashes have straight, upright ends.
    for (int dy = 0; dy < 4; ++dy)
        EXPECT_EQ(runsAlong(GetParam() + dy, 78, 524), expected) << "row " << GetParam() + dy;
}

INSTANTIATE_TEST_SUITE_P(EveryRope, RopeDashes, testing::ValuesIn(kRopeTops),
                         [](const testing::TestParamInfo<int>& row) { return "rope" + std::to_string(row.param); });

// A pixel given relative to a starting block's rim top.
using BlockRow = RopeRow;

// Written out because the steps are uneven: 38, 36, 38, 38, 40, 38 and 36 rows.
constexpr std::array<int, 8> kRimTops{58, 96, 132, 170, 208, 248, 286, 322};

// The rim is not symmetric. It fills columns 19 to 33 and rows 0 to 19, and the brown fills
// columns 21 to 32 and rows 2 to 17, so the gold is two pixels thick at the left, top and bottom
// but one at the right.
const std::vector<BlockRow> kBlockPixels{
    {"rimTopLeftCorner", 19, 0, kGold},
    {"rimTopRightCorner", 33, 0, kGold},
    {"rimTopInnerRow", 25, 1, kGold},
    {"rimLeftInnerColumn", 20, 10, kGold},
    {"rimRightOnePixel", 33, 10, kGold},
    {"rimBottomInnerRow", 25, 18, kGold},
    {"rimBottomRightCorner", 33, 19, kGold},
    {"brownTopLeft", 21, 2, kBrown},
    {"brownTopRight", 32, 2, kBrown},
    {"brownBottomLeft", 21, 17, kBrown},
    {"brownBottomRight", 32, 17, kBrown},
    {"groundLeft", 18, 10, kGround},
    {"groundRight", 34, 10, kGround},
    {"groundAbove", 25, -1, kGround},
    {"groundBelow", 25, 20, kGround},
};

class BlockPixel : public testing::TestWithParam<std::tuple<int, BlockRow>> {};

TEST_P(BlockPixel, HasItsColour)
{
    // groundBelow on the last block, for instance, reads row 322 + 20 = 342.
    const auto& [top, row] = GetParam();
    EXPECT_EQ(colourText(pool().pixel(row.x, top + row.dy)), colourText(row.colour));
}

INSTANTIATE_TEST_SUITE_P(
    EveryBlock, BlockPixel, testing::Combine(testing::ValuesIn(kRimTops), testing::ValuesIn(kBlockPixels)),
    [](const testing::TestParamInfo<std::tuple<int, BlockRow>>& row) {
        return "rim" + std::to_string(std::get<0>(row.param)) + "_" + std::get<1>(row.param).name;
    });

} // namespace
} // namespace plovant::art
