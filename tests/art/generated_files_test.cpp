/*
 * Checks that the drawn artwork, the pictures compiled into the test executable and the files in
 * the art source folder agree pixel for pixel. The pool and sprite pictures are tested for being
 * present as resources, for matching their drawing and for reaching the game unchanged. The icon
 * is tested at each size in kIconSizes, first for how it is enlarged and then for its installed
 * file. The last tests write the whole set into temporary folders. samePixels does the comparing
 * and reports the first difference.
 */
#include "artwork.h"
#include "artwork_drawing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>
#include <string>

namespace plovant::art {
namespace {

// Images compared as plain 32-bit pixels, whatever format they were stored in.
QImage asArgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The first differing pixel, so a stale file says where it went stale.
testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    // The sizes have to match first, because the loops below run over the actual image and read
    // the expected one at the same coordinates. Two null images have equal sizes and no pixels, so
    // they count as the same.
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "size " << actual.width() << " × " << actual.height() << ", expected "
                                           << expected.width() << " × " << expected.height();
    const QImage a = asArgb(actual);
    const QImage e = asArgb(expected);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != e.pixel(x, y))
                return testing::AssertionFailure()
                    << "first difference at (" << x << ", " << y << "): " << std::hex << a.pixel(x, y) << " against "
                    << e.pixel(x, y);
        }
    }
    return testing::AssertionSuccess();
}

struct CompiledPicture {
    std::string name;
    const char* file;
    QImage (*drawing)();
    QImage (*loaded)();
};
void PrintTo(const CompiledPicture& picture, std::ostream* out)
{
    *out << picture.file;
}

class CompiledInPicture : public testing::TestWithParam<CompiledPicture> {};

TEST_P(CompiledInPicture, IsLinkedIntoTheExecutable)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/art/") + QLatin1String(GetParam().file)));
}

TEST_P(CompiledInPicture, IsWhatTheGeneratorDraws)
{
    // A path that starts with :/ is read from the resources linked into the executable, not from
    // the disk.
    const QImage compiled(QStringLiteral(":/art/") + QLatin1String(GetParam().file));
    ASSERT_FALSE(compiled.isNull());
    EXPECT_TRUE(samePixels(compiled, GetParam().drawing()));
}

TEST_P(CompiledInPicture, ReachesTheGameUnchanged)
{
    EXPECT_TRUE(samePixels(GetParam().loaded(), GetParam().drawing()));
}

INSTANTIATE_TEST_SUITE_P(
    Resources, CompiledInPicture,
    testing::Values(CompiledPicture{"pool", artgen::kPoolFile, artgen::drawPoolPicture, poolPicture},
                    CompiledPicture{"sprites", artgen::kSpriteFile, artgen::drawSpriteSheet, spriteSheet}),
    [](const testing::TestParamInfo<CompiledPicture>& row) { return row.param.name; });

QString sourceFile(const QString& name)
{
    return QDir(QStringLiteral(PLOVANT_ART_SOURCE_DIR)).filePath(name);
}

class BlownUpIcon : public testing::TestWithParam<int> {};

// Every pixel of the large icon repeats one pixel of the small icon, the one
// its top-left corner falls on: no blending, no pixel shifted.
TEST_P(BlownUpIcon, IsTheIconScaledNearestNeighbour)
{
    const int size = GetParam();
    const QImage small = artgen::drawIconPicture();
    const QImage blownUp = asArgb(artgen::blownUpIcon(small, size));
    // Stops the test before the loops if the size is off, so no pixel is read outside the enlarged
    // icon.
    ASSERT_EQ(blownUp.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Multiplying before dividing matters, since x / size alone is 0 in integers. With a
            // small icon 32 pixels wide and size 48, x = 47 falls on 47 * 32 / 48 = 31, the last
            // column, and x = 1 falls on 0.
            const int sourceX = x * small.width() / size;
            const int sourceY = y * small.height() / size;
            ASSERT_EQ(blownUp.pixel(x, y), small.pixel(sourceX, sourceY)) << "(" << x << ", " << y << ")";
        }
    }
}

TEST_P(BlownUpIcon, InstalledFileIsWhatTheGeneratorDraws)
{
    const int size = GetParam();
    const QImage installed(sourceFile(artgen::iconFile(size)));
    ASSERT_FALSE(installed.isNull()) << artgen::iconFile(size).toStdString();
    EXPECT_TRUE(samePixels(installed, artgen::blownUpIcon(artgen::drawIconPicture(), size)));
    EXPECT_LE(installed.colorCount(), 256);
}

INSTANTIATE_TEST_SUITE_P(EveryThemeSize, BlownUpIcon, testing::ValuesIn(artgen::kIconSizes),
                         [](const testing::TestParamInfo<int>& row) { return "size" + std::to_string(row.param); });

TEST(WriteArtwork, WritesEveryFileTheGameAndThePackageUse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Has to succeed before the files are read back. The QTemporaryDir removes the folder and its
    // content when the test ends.
    ASSERT_TRUE(artgen::writeArtwork(folder.path()));
    const QDir dir(folder.path());
    EXPECT_TRUE(samePixels(QImage(dir.filePath(QLatin1String(artgen::kPoolFile))), artgen::drawPoolPicture()));
    EXPECT_TRUE(samePixels(QImage(dir.filePath(QLatin1String(artgen::kSpriteFile))), artgen::drawSpriteSheet()));
    // Only the size is checked here; the enlarged pixels are compared in the BlownUpIcon tests.
    for (int size : artgen::kIconSizes)
        EXPECT_EQ(QImage(dir.filePath(artgen::iconFile(size))).size(), QSize(size, size)) << size;
}

TEST(WriteArtwork, ReportsAFolderItCannotWriteInto)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString blocked = QDir(folder.path()).filePath(QStringLiteral("file"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(artgen::writeArtwork(blocked)); // a file stands where the folder should be
}

} // namespace
} // namespace plovant::art
