/*
 * Clips rectangles and stores Surface pixels as a row-major vector of width*height opaque pixels,
 * keeping the top-left part on resize. copyPixels clips a block against the source, then against
 * the destination, and copies it row by row. For an overlapping copy within one surface it picks
 * the row order so that each source row is read before it is overwritten.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

Rect clip(Rect r, int width, int height) {
    const int left = std::max(r.x, 0);
    const int top = std::max(r.y, 0);
    // The right and bottom edges are computed in long long so that x + width cannot overflow int;
    // x = 2000000000 with width = 500000000 clips to the area's width instead of wrapping
    // negative.
    const long long right = std::min<long long>(static_cast<long long>(r.x) + r.width, width);
    const long long bottom = std::min<long long>(static_cast<long long>(r.y) + r.height, height);
    // An area wholly left of, above or past the surface, or one with no width or height, gives the
    // default Rect {0,0,0,0}.
    if (right <= left || bottom <= top) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

Surface::Surface(int width, int height, Pixel fill) { resize(width, height, fill); }

void Surface::fill(Rect r, Pixel p) {
    r = clip(r, width_, height_);
    // Every stored pixel gets the opaque top byte, keeping the rule of the Pixel format.
    for (int y = r.y; y < r.y + r.height; ++y) std::fill_n(row(y) + r.x, r.width, p | kOpaque);
}

void Surface::resize(int width, int height, Pixel fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size returns early, so nothing is reallocated and the fill is ignored.
    if (width == width_ && height == height_) return;
    std::vector<Pixel> next(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill | kOpaque);
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    // Kept rows are copied out of the old buffer before it is replaced, and next uses the new
    // width as its row stride; going from 4x3 to 2x5 copies 2 pixels from each of rows 0..2.
    for (int y = 0; y < keepH; ++y)
        std::memcpy(next.data() + static_cast<std::size_t>(y) * width, row(y), sizeof(Pixel) * keepW);
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
}

Rect copyPixels(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int width, int height) {
    // Clip against the source first, shifting the destination by the same amount, then
    // against the destination, shifting the source back.
    const Rect fromSrc = clip({sx, sy, width, height}, src.width(), src.height());
    if (fromSrc.empty()) return {};
    const long long shiftedX = static_cast<long long>(dx) + (fromSrc.x - sx);
    const long long shiftedY = static_cast<long long>(dy) + (fromSrc.y - sy);
    // Bounding the shifted origin keeps the int casts below and the additions in clip within
    // range; an origin this far off writes nothing.
    if (shiftedX < -(1LL << 30) || shiftedX > (1LL << 30) || shiftedY < -(1LL << 30) || shiftedY > (1LL << 30))
        return {};
    Rect target = clip({static_cast<int>(shiftedX), static_cast<int>(shiftedY), fromSrc.width, fromSrc.height},
                       dst.width(), dst.height());
    if (target.empty()) return {};
    // Clipping against the destination moved the target's origin, so the source origin moves by
    // the same amount: sx = 0 and dx = -3 give target.x = 0 and fromX = 3.
    const int fromX = fromSrc.x + (target.x - static_cast<int>(shiftedX));
    const int fromY = fromSrc.y + (target.y - static_cast<int>(shiftedY));
    const std::size_t bytes = sizeof(Pixel) * static_cast<std::size_t>(target.width);
    const bool sameSurface = &dst == &src;
    // When the destination lies below the source in the same surface, rows are copied bottom-up so
    // that no source row is overwritten before it is read; memmove handles overlap within a row.
    if (sameSurface && target.y > fromY) {
        for (int y = target.height - 1; y >= 0; --y)
            std::memmove(dst.row(target.y + y) + target.x, src.row(fromY + y) + fromX, bytes);
    } else {
        for (int y = 0; y < target.height; ++y)
            std::memmove(dst.row(target.y + y) + target.x, src.row(fromY + y) + fromX, bytes);
    }
    return target;
}

}  // namespace platform
