#pragma once
// A 32-bit RGB pixel surface: the memory behind windows and bitmaps.

#include <cstdint>
#include <vector>

namespace platform {

// 0xffRRGGBB. The top byte is always 0xff so that a toolkit can show the memory as opaque RGB.
using Pixel = std::uint32_t;

constexpr Pixel kOpaque = 0xff000000u;
constexpr Pixel rgb(int r, int g, int b) {
    return kOpaque | (static_cast<Pixel>(r & 0xff) << 16) | (static_cast<Pixel>(g & 0xff) << 8) |
           static_cast<Pixel>(b & 0xff);
}
constexpr bool isBlack(Pixel p) { return (p & 0x00ffffffu) == 0; }

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

// The part of r that lies inside a width x height area; empty when nothing does.
Rect clip(Rect r, int width, int height);

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = kOpaque);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const Pixel* row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    Pixel at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p | kOpaque; }

    // Pixels outside the surface are ignored.
    void fill(Rect r, Pixel p);
    // Resizes, keeping the pixels of the common top-left part; new pixels get fill.
    void resize(int width, int height, Pixel fill = kOpaque);

    bool operator==(const Surface&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Copies a width x height block from (sx, sy) of src to (dx, dy) of dst, clipped so that
// nothing is read or written outside either surface. src and dst may be the same surface.
// Returns the destination rectangle actually written.
Rect copyPixels(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int width, int height);

}  // namespace platform
