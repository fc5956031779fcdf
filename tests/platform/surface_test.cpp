#include "platform/surface.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Clip, KeepsTheInsidePartOfARectangle) {
    struct Case {
        Rect in;
        Rect expected;
    };
    const Case cases[] = {
        {{2, 3, 4, 5}, {2, 3, 4, 5}},       // inside
        {{-2, -3, 4, 5}, {0, 0, 2, 2}},     // over the top-left corner
        {{8, 8, 10, 10}, {8, 8, 2, 2}},     // over the bottom-right corner
        {{10, 0, 3, 3}, {}},                // just outside
        {{0, 0, -1, 5}, {}},                // negative size
        {{2147483600, 0, 1000, 1}, {}},     // sums beyond 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ(clip(c.in, 10, 10), c.expected) << c.in.x << "," << c.in.y;
}

TEST(CopyPixels, ClipsAgainstSourceAndDestination) {
    Surface src(4, 4, rgb(1, 1, 1));
    src.set(0, 0, rgb(9, 9, 9));
    src.set(3, 3, rgb(7, 7, 7));
    Surface dst(5, 5, rgb(0, 0, 0));

    // A block hanging off the source's top-left lands shifted; nothing outside dst is touched.
    const Rect written = copyPixels(dst, 3, 3, src, -1, -1, 4, 4);
    EXPECT_EQ(written, (Rect{4, 4, 1, 1}));
    EXPECT_EQ(dst.at(4, 4), rgb(9, 9, 9));
    EXPECT_EQ(dst.at(3, 3), rgb(0, 0, 0));

    EXPECT_TRUE(copyPixels(dst, -100, -100, src, 0, 0, 4, 4).empty());
    EXPECT_TRUE(copyPixels(dst, 0, 0, src, 100, 0, 4, 4).empty());
}

TEST(CopyPixels, OverlappingCopyWithinOneSurface) {
    Surface s(1, 4, rgb(0, 0, 0));
    for (int y = 0; y < 4; ++y) s.set(0, y, rgb(y, 0, 0));
    copyPixels(s, 0, 1, s, 0, 0, 1, 3);  // shift down by one
    EXPECT_EQ(s.at(0, 1), rgb(0, 0, 0));
    EXPECT_EQ(s.at(0, 2), rgb(1, 0, 0));
    EXPECT_EQ(s.at(0, 3), rgb(2, 0, 0));
}

TEST(Surface, ResizeKeepsTheCommonPart) {
    Surface s(2, 2, rgb(5, 5, 5));
    s.resize(3, 1, rgb(1, 2, 3));
    EXPECT_EQ(s.at(1, 0), rgb(5, 5, 5));
    EXPECT_EQ(s.at(2, 0), rgb(1, 2, 3));
    s.fill({-5, -5, 100, 100}, rgb(4, 4, 4));
    EXPECT_EQ(s.at(2, 0), rgb(4, 4, 4));
}

}  // namespace
}  // namespace platform
