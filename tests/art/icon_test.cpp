#include "artwork.h"
#include "colour_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <string>

namespace plovant::art {
namespace {

using test::colourText;

bool isBlue(QRgb colour)
{
    return qBlue(colour) > 200 && qBlue(colour) > qRed(colour) + 100 && qBlue(colour) > qGreen(colour) + 60;
}

TEST(Icon, Is32By32)
{
    EXPECT_EQ(iconPicture().size(), QSize(32, 32));
}

TEST(Icon, IsStoredAsA256ColourPicture)
{
    const QImage stored(QDir(QStringLiteral(PLOVANT_ART_SOURCE_DIR)).filePath(QStringLiteral("icons/plovant-32.png")));
    ASSERT_FALSE(stored.isNull());
    EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
    EXPECT_LE(stored.colorCount(), 256);
    EXPECT_LE(test::coloursOf(iconPicture()).size(), 256u);
}

TEST(Icon, StandsOnABlueGround)
{
    const QImage icon = iconPicture();
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {0, 10}, {31, 26}})
        EXPECT_TRUE(isBlue(icon.pixel(x, y))) << "(" << x << ", " << y << ") " << colourText(icon.pixel(x, y));
}

TEST(Icon, NameIsLetteredInBlackAlongTheBottom)
{
    const QImage icon = iconPicture();
    int inkBelow = 0;
    for (int y = 24; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            inkBelow += icon.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    }
    // Seven letters of a 3-pixel-wide face need well over forty pixels of ink.
    EXPECT_GT(inkBelow, 40);
}

TEST(Icon, ShowsTheNavyCapAndSkinAboveTheWater)
{
    const auto colours = test::coloursOf(iconPicture().copy(0, 0, 32, 20));
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 128)));
    EXPECT_TRUE(colours.contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(colours.contains(qRgb(255, 211, 159)));
}

// The icon in full colour scaled by Qt without smoothing: the pixels the
// window showed when it scaled its icon so.
QImage scaledByQt(int side)
{
    return iconPicture()
        .convertToFormat(QImage::Format_ARGB32)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The window icon at each size a desktop asks a window for, unsmoothed: no
// colour the 32-pixel icon does not have, and at whole multiples each pixel
// blown up to a block. Nothing larger is offered, since every size given is
// raw pixels the window system keeps for the window's whole life.
class AppIcon : public testing::TestWithParam<int> {};

TEST_P(AppIcon, OffersTheIconScaledWithoutSmoothing)
{
    const int size = GetParam();
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage scaled = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(scaled.size(), QSize(size, size));
    const QImage small = iconPicture();
    const auto ownColours = test::coloursOf(small);
    for (QRgb colour : test::coloursOf(scaled))
        EXPECT_TRUE(ownColours.contains(colour)) << colourText(colour);
    EXPECT_TRUE(scaled == scaledByQt(size));
    if (size % 32 != 0)
        return;
    const int factor = size / 32;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            ASSERT_EQ(scaled.pixel(x, y), small.pixel(x / factor, y / factor)) << "(" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowIconSizes, AppIcon, testing::Values(16, 32, 48, 64),
                         [](const testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

// Asked at a screen's scale or at a size of its own choosing (a title bar's
// 20 pixels), the icon keeps its pixel art unsmoothed and never grows past
// the largest window size.
struct AskedSize {
    const char* name;
    int side;
    qreal scale;
    int pixels; // the side of the pixmap given
};

class AppIconAsked : public testing::TestWithParam<AskedSize> {};

TEST_P(AppIconAsked, GivesThePixelArtUnsmoothed)
{
    const AskedSize& asked = GetParam();
    const QPixmap pixmap = appIcon().pixmap(QSize(asked.side, asked.side), asked.scale);
    const QImage given = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(given.size(), QSize(asked.pixels, asked.pixels));
    EXPECT_TRUE(given == scaledByQt(asked.pixels));
    // Laid out at the size asked, whatever its pixels.
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(asked.side, asked.side));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconAsked,
                         testing::Values(AskedSize{"title_bar", 20, 1.0, 20}, AskedSize{"doubled_screen", 32, 2.0, 64},
                                         AskedSize{"one_and_a_half", 16, 1.5, 24},
                                         AskedSize{"past_the_largest", 64, 2.0, 64}),
                         [](const testing::TestParamInfo<AskedSize>& row) { return std::string(row.param.name); });

// Painted into a rectangle on a doubled screen (as a widget would draw it),
// the icon fills it with the pixel art at the screen's own pixels.
TEST(AppIconPainted, FillsItsRectangleAtTheScreensPixels)
{
    QImage painted(64, 64, QImage::Format_ARGB32);
    painted.setDevicePixelRatio(2);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        appIcon().paint(&painter, QRect(0, 0, 32, 32));
    }
    painted.setDevicePixelRatio(1);
    EXPECT_TRUE(painted == scaledByQt(64));
}

TEST(AppIconSizes, AreOnlyTheWindowIconSizes)
{
    const QList<QSize> sizes = appIcon().availableSizes();
    ASSERT_EQ(sizes.size(), 4);
    for (const QSize& size : sizes)
        EXPECT_LE(size.width(), 64) << size.width();
}

} // namespace
} // namespace plovant::art
