#include "artwork.h"
#include "colour_text.h"

#include <gtest/gtest.h>

#include <QPixmap>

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
    const QImage stored(QStringLiteral(":/art/icon.png"));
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

TEST(AppIcon, OffersTheIconBlownUpWithoutSmoothing)
{
    const QIcon icon = appIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage large = icon.pixmap(QSize(256, 256)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(large.size(), QSize(256, 256));
    const QImage small = iconPicture();
    for (int y = 0; y < 256; y += 3) {
        for (int x = 0; x < 256; x += 3)
            ASSERT_EQ(large.pixel(x, y), small.pixel(x / 8, y / 8)) << "(" << x << ", " << y << ")";
    }
}

} // namespace
} // namespace plovant::art
