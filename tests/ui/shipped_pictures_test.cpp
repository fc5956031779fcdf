// The background pictures the build puts in the program folder, read the way the program reads
// them: through the toolkit's picture loader.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "ui/logic/backgrounds.h"
#include "ui/logic/picture_list.h"
#include "ui/qt_picture_loader.h"

namespace {

namespace fs = std::filesystem;
using platform::Surface;

// Adds the absolute differences of the three low bytes of the two pixels and ignores the top byte,
// so the result runs from 0 to 765; for example, bytes differing by 10, 5 and 0 give 15.
int channelDifference(platform::Pixel a, platform::Pixel b) {
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
    return sum;
}

// The mean difference between column a and column b, or between row a and row b.
double columnDifference(const Surface& s, int a, int b) {
    // Averages over every row, so the result does not depend on picture height and can be set
    // against the step between neighbouring columns; the caller must pass a picture with at least
    // one row.
    double sum = 0;
    for (int y = 0; y < s.height(); ++y) sum += channelDifference(s.at(a, y), s.at(b, y));
    return sum / s.height();
}
// Works the same way as the column version, with the roles of x and y swapped, and averages over
// the width.
double rowDifference(const Surface& s, int a, int b) {
    double sum = 0;
    for (int x = 0; x < s.width(); ++x) sum += channelDifference(s.at(x, a), s.at(x, b));
    return sum / s.width();
}

// A seamless picture changes across its wrap-around edge about as much as between some pair of
// neighbouring columns (rows) inside it; the slack covers JPEG's rounding and edges of a pattern
// that fall on the tile's edge.
void expectSeamless(const Surface& s, const std::string& name) {
    // Each widest step is the largest mean difference between two neighbouring columns (rows)
    // inside the picture. For example, if that step is 20, the wrap-around step may reach 20 × 1.1
    // + 3 = 25 before the check fails.
    double widestColumnStep = 0, widestRowStep = 0;
    for (int x = 0; x + 1 < s.width(); ++x)
        widestColumnStep = std::max(widestColumnStep, columnDifference(s, x, x + 1));
    for (int y = 0; y + 1 < s.height(); ++y) widestRowStep = std::max(widestRowStep, rowDifference(s, y, y + 1));
    EXPECT_LE(columnDifference(s, s.width() - 1, 0), widestColumnStep * 1.1 + 3) << name << ": seam at the right edge";
    EXPECT_LE(rowDifference(s, s.height() - 1, 0), widestRowStep * 1.1 + 3) << name << ": seam at the bottom edge";
}

class ShippedPictures : public ::testing::Test {
protected:
    // The toolkit's picture loader needs a QGuiApplication to exist. The statics make one
    // application serve the whole run, and argc and argv outlive it as the toolkit requires; the
    // derived suite runs this again without building a second one.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "ui_pictures_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }

    // Each test gets its own loader.
    ui::QtPictureLoader loader;
};

TEST_F(ShippedPictures, EveryListedPictureLoadsAsASeamlessTile) {
    // Holds the full pixel contents of every picture loaded so far; insert reports false when an
    // identical picture comes up again.
    std::set<std::vector<platform::Pixel>> seen;
    // The list is indexed from 0 while PictureFile takes the 1-based number k, hence the k - 1.
    for (int k = 1; k <= ui_logic::PictureCount; ++k) {
        const std::string name(ui_logic::PictureList[static_cast<std::size_t>(k - 1)]);
        const auto picture = loader.load(ui_logic::PictureFile(k));
        ASSERT_TRUE(picture) << name << " is missing or unreadable";
        // Small enough to be tiled rather than centred.
        EXPECT_GE(std::min(picture->width(), picture->height()), 64) << name;
        EXPECT_LE(picture->width(), 500) << name;
        expectSeamless(*picture, name);
        // Copies width × height pixels from data(), which takes the rows to lie back to back with
        // no padding.
        const std::vector<platform::Pixel> pixels(picture->data(),
                                                  picture->data() + picture->width() * picture->height());
        EXPECT_TRUE(seen.insert(pixels).second) << name << " repeats another picture";
    }
}

class PictureFiles : public ShippedPictures {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, which is why the pattern is a writable array; the
        // result is copied into a path before the array goes out of scope.
        char pattern[] = "/tmp/pellmara-pictures-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    // Removes the folder and everything a test wrote into it.
    void TearDown() override { fs::remove_all(folder_); }
    fs::path file(const char* name) const { return folder_ / name; }

private:
    fs::path folder_;
};

TEST_F(PictureFiles, ABitmapLoadsPixelForPixel) {
    // Three by two, with a single differing pixel at the bottom right, so swapped width and height
    // or swapped x and y would show.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    image.setPixel(2, 1, qRgb(200, 100, 50));
    ASSERT_TRUE(image.save(QString::fromStdString(file("small.bmp").string()), "BMP"));
    const auto picture = loader.load(file("small.bmp"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(picture->at(0, 0), platform::rgb(10, 20, 30));
    EXPECT_EQ(picture->at(2, 1), platform::rgb(200, 100, 50));
}

TEST_F(PictureFiles, APictureWithTransparencyLoadsOpaque) {
    // Fills the whole picture with full transparency, leaving only one opaque red pixel.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(1, 1, qRgb(255, 0, 0));
    ASSERT_TRUE(image.save(QString::fromStdString(file("clear.png").string()), "PNG"));
    const auto picture = loader.load(file("clear.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->at(1, 1), platform::rgb(255, 0, 0));
    // A top byte of 0xff at a pixel that was fully transparent shows the loader made it opaque.
    EXPECT_EQ(picture->at(0, 0) >> 24, 0xffu);
}

TEST_F(PictureFiles, AMissingEmptyOrCorruptFileLoadsNothing) {
    // Opening and flushing a stream leaves a zero-byte file; the second file holds a few binary
    // bytes followed by plain text.
    std::ofstream(file("empty.jpg")).flush();
    std::ofstream(file("corrupt.jpg"), std::ios::binary) << "\xff\xd8\xff\xe0 not really a picture";
    for (const char* name : {"missing.jpg", "empty.jpg", "corrupt.jpg"}) EXPECT_FALSE(loader.load(file(name))) << name;
    // An empty path also loads nothing.
    EXPECT_FALSE(loader.load(""));
}

}  // namespace
