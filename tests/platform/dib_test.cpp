/*
 * Tests for surfaceFromDib, which turns the bytes of a BMP image into a Surface of Pixels or
 * returns an empty optional when the image is refused. The helpers from card_set_writer build
 * valid images at each bit depth and ordering, and the same test image is expected back each time.
 * The other tests patch single header fields of a good image to check each refusal, and check the
 * limit on the pixel count at its boundary.
 */
#include "platform/dib.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/card_set_writer.h"

namespace platform {
namespace {

using test_support::Bytes;

// Five pixels wide, so that every depth pads its rows; no two rows alike, so that a flipped
// image shows.
Surface testImage(const std::vector<Pixel>& colours) {
    // Pixel (x, y) takes colour (x + 2y) modulo the count; with six colours, row 0 uses 0 to 4 and
    // row 1 uses 2, 3, 4, 5, 0.
    Surface image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) image.set(x, y, colours[static_cast<std::size_t>(x + 2 * y) % colours.size()]);
    return image;
}

// Colours whose channels are 0 or 255 survive 5-bit and 6-bit channels unchanged.
const std::vector<Pixel> kPrimaries = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 255),
                                       rgb(0, 0, 0),   rgb(255, 0, 255)};
// Channel values that are not 0 or 255, used only with 8, 24 and 32 bits, where every channel
// keeps 8 bits.
const std::vector<Pixel> kSubtle = {rgb(1, 2, 3), rgb(254, 128, 7), rgb(0, 0, 0), rgb(40, 41, 42)};

// Writes the value little-endian, least significant byte first, as BMP headers store it.
void putU32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(Dib, ConvertsEveryBitDepth) {
    // The first two primaries, red and green, fill the two-entry table of the 1-bit image.
    const std::vector<Pixel> two(kPrimaries.begin(), kPrimaries.begin() + 2);
    struct Case {
        std::string name;
        Bytes image;
        Surface expected;
    };
    const Case cases[] = {
        {"1 bit", test_support::indexedBmp(testImage(two), 1, two), testImage(two)},
        {"4 bits", test_support::indexedBmp(testImage(kPrimaries), 4, kPrimaries), testImage(kPrimaries)},
        {"8 bits", test_support::indexedBmp(testImage(kSubtle), 8, kSubtle), testImage(kSubtle)},
        {"16 bits 5-5-5", test_support::rgb16Bmp(testImage(kPrimaries), false), testImage(kPrimaries)},
        {"16 bits 5-6-5 bit fields", test_support::rgb16Bmp(testImage(kPrimaries), true), testImage(kPrimaries)},
        {"24 bits", test_support::truecolourBmp(testImage(kSubtle), 24), testImage(kSubtle)},
        {"32 bits", test_support::truecolourBmp(testImage(kSubtle), 32), testImage(kSubtle)},
        {"24 bits top-down", test_support::truecolourBmp(testImage(kSubtle), 24, true), testImage(kSubtle)},
    };
    for (const Case& c : cases) {
        const auto surface = surfaceFromDib(c.image);
        ASSERT_TRUE(surface.has_value()) << c.name;
        EXPECT_EQ(*surface, c.expected) << c.name;
    }
}

TEST(Dib, ThirtyTwoBitsWithBitFieldsAndIndicesPastTheColourTable) {
    // 32 bits with the channels in an unusual order: red in the low byte.
    Surface image = testImage(kSubtle);
    Bytes rows;
    // Rows are written from the bottom up, the order for an image with a positive height.
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.at(x, y);
            // Swaps the top and bottom channel bytes of each pixel to match the masks given below.
            test_support::appendU32(rows, (p >> 16 & 0xff) | (p & 0xff00) | (p & 0xff) << 16);
        }
    // Compression 3 means bit fields, and the masks list red first, so decoding must follow the
    // masks rather than assume a byte order.
    const auto swapped = surfaceFromDib(test_support::bmpImage({5, 3, 32, 3, {0xff, 0xff00, 0xff0000}, {}}, rows));
    ASSERT_TRUE(swapped.has_value());
    EXPECT_EQ(*swapped, image);

    // A 4-bit image with a two-entry table: index 5 is black.
    const Bytes fourBits = {0x15, 0x00, 0x00, 0x00};
    const auto indexed = surfaceFromDib(test_support::bmpImage({2, 1, 4, 0, {}, {rgb(9, 9, 9), rgb(200, 0, 0)}}, fourBits));
    ASSERT_TRUE(indexed.has_value());
    EXPECT_EQ(indexed->at(0, 0), rgb(200, 0, 0));
    EXPECT_EQ(indexed->at(1, 0), rgb(0, 0, 0));
}

TEST(Dib, RefusesTruncatedInconsistentAndUnsupportedImages) {
    const Bytes good = test_support::indexedBmp(testImage(kPrimaries), 8, kPrimaries);
    ASSERT_TRUE(surfaceFromDib(good).has_value());
    // The information header starts after the 14-byte file header; width is at +4, height at +8,
    // bits per pixel at +14, compression at +16 and the colour count at +32.
    const std::size_t info = 14;
    auto patched = [&](std::size_t offset, std::uint32_t value) {
        Bytes bytes = good;
        putU32(bytes, offset, value);
        return bytes;
    };
    auto patched16 = [&](std::size_t offset, std::uint16_t value) {
        Bytes bytes = good;
        bytes[offset] = static_cast<std::uint8_t>(value);
        bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
        return bytes;
    };
    struct Case {
        std::string name;
        Bytes image;
    };
    const Case cases[] = {
        {"empty", {}},
        {"file header only", Bytes(good.begin(), good.begin() + 14)},
        {"last byte of the bits missing", Bytes(good.begin(), good.end() - 1)},
        {"bits offset past the end", patched(10, static_cast<std::uint32_t>(good.size()))},
        {"colour table past the end", patched(info + 32, 0x40000000)},
        {"information header longer than the image", patched(info, 0x7fffffff)},
        {"information header of 12 bytes", patched(info, 12)},
        {"width 0", patched(info + 4, 0)},
        {"negative width", patched(info + 4, 0xfffffffb)},
        {"height 0", patched(info + 8, 0)},
        {"most negative height", patched(info + 8, 0x80000000)},
        {"wider than a bitmap can be", patched(info + 4, 16385)},
        {"2 bits per pixel", patched16(info + 14, 2)},
        {"64 bits per pixel", patched16(info + 14, 64)},
        {"run-length compressed", patched(info + 16, 1)},
        {"bit fields on an indexed image", patched(info + 16, 3)},
        {"bit fields on 24 bits",
         test_support::bmpImage({1, 1, 24, 3, {0xff0000, 0xff00, 0xff}, {}}, Bytes(4, 0))},
        {"a mask that is not one run of bits",
         test_support::bmpImage({1, 1, 16, 3, {0xf00f, 0x07e0, 0x001f}, {}}, Bytes(4, 0))},
    };
    for (const Case& c : cases) EXPECT_FALSE(surfaceFromDib(c.image).has_value()) << c.name;
}

TEST(Dib, RefusesMorePixelsThanTheLimitEvenWhenTheBitsArePresent) {
    // 8192 x 2049 at one bit per pixel is 2 MB of bits but more than 2^24 pixels.
    const std::int32_t width = 8192, height = 2049;
    const Bytes rows(test_support::bmpStride(width, 1) * height, 0);
    const Bytes image = test_support::bmpImage({width, height, 1, 0, {}, {rgb(0, 0, 0), rgb(255, 255, 255)}}, rows);
    EXPECT_FALSE(surfaceFromDib(image).has_value());
    // Dropping the last row and setting the height at byte 22 to 2048 gives exactly 2^24 pixels,
    // which is accepted, so the limit is inclusive.
    const Bytes fits(image.begin(), image.end() - static_cast<std::ptrdiff_t>(test_support::bmpStride(width, 1)));
    Bytes oneRowLess = fits;
    putU32(oneRowLess, 22, height - 1);
    EXPECT_TRUE(surfaceFromDib(oneRowLess).has_value());
}

}  // namespace
}  // namespace platform
