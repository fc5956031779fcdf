// Moving cards and blocks on a window, flicker-free through the move buffer, and animating them.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>

#include "cardlib/blocks.h"
#include "cardlib/dexlin.h"
#include "cardlib/drawing.h"
#include "cardlib/library.h"
#include "platform/hooks.h"

namespace dexlin {
namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();

// A coordinate moved by d, held inside the coordinate range.
std::int32_t shifted(std::int32_t value, std::int64_t d) {
    return static_cast<std::int32_t>(std::clamp(value + d, kLowest, kHighest));
}

// The smallest rectangle that holds every card of a block at its old and at its new place.
struct Region {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

Region regionOf(Block block, std::int64_t dx, std::int64_t dy) {
    const Library& lib = library();
    const auto xs = block | std::views::transform([&](std::int32_t code) { return lib.cards[code].X; });
    const auto ys = block | std::views::transform([&](std::int32_t code) { return lib.cards[code].Y; });
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    return {left + std::min<std::int64_t>(dx, 0), top + std::min<std::int64_t>(dy, 0),
            std::int64_t{right} - left + std::abs(dx) + lib.cardWidth,
            std::int64_t{bottom} - top + std::abs(dy) + lib.cardHeight};
}

// The region fits the buffer and lies inside the coordinate range, so every card lands exactly
// on its target.
bool fitsBuffer(const Region& region) {
    const Library& lib = library();
    return region.width <= lib.moveBufferWidth && region.height <= lib.moveBufferHeight && region.x >= kLowest &&
           region.y >= kLowest && region.x + region.width <= kHighest && region.y + region.height <= kHighest;
}

bool usableSaveUnders(Block block) {
    return std::ranges::all_of(block, [](std::int32_t code) {
        return platform::bitmapSurface(library().cards[code].SaveUnder) != nullptr;
    });
}

// Takes the card out of the composed region (in WorkDC) by putting back what lay under it.
void eraseInBuffer(CardRecord& card, Point origin) {
    if (!card.Dealt) return;
    Library& lib = library();
    const Selection saved(lib.SourceDC, card.SaveUnder);
    platform::copyRect(lib.WorkDC, card.X - origin.x, card.Y - origin.y, lib.cardWidth, lib.cardHeight, lib.SourceDC,
                       0, 0);
    card.Dealt = false;
}

// Moves the card and puts it into the composed region, keeping what it now covers.
void placeInBuffer(CardRecord& card, Point origin, std::int64_t dx, std::int64_t dy) {
    Library& lib = library();
    card.X = shifted(card.X, dx);
    card.Y = shifted(card.Y, dy);
    const Point at{card.X - origin.x, card.Y - origin.y};
    {
        const Selection saved(lib.SourceDC, card.SaveUnder);
        platform::copyRect(lib.SourceDC, 0, 0, lib.cardWidth, lib.cardHeight, lib.WorkDC, at.x, at.y);
    }
    card.Dealt = true;
    paintPicture(lib.WorkDC, at, lib.SourceDC, lib.FaceBitmap, pictureCorner(card));
}

// Composes the block's move in MoveBuffer and sends it to the window as one copy. False, with
// nothing changed, when the region is too large or a context or bitmap cannot be used.
bool moveThroughBuffer(WindowHandle window, Block block, std::int64_t dx, std::int64_t dy) {
    Library& lib = library();
    const Region region = regionOf(block, dx, dy);
    if (!fitsBuffer(region)) return false;
    const Point origin{static_cast<std::int32_t>(region.x), static_cast<std::int32_t>(region.y)};
    const int width = static_cast<int>(region.width);
    const int height = static_cast<int>(region.height);

    const WindowContext screen(window);
    const Selection buffer(lib.WorkDC, lib.MoveBuffer);
    if (!screen || !buffer || platform::bitmapSurface(lib.FaceBitmap) == nullptr || !usableSaveUnders(block))
        return false;
    if (!platform::copyRect(lib.WorkDC, 0, 0, width, height, screen.handle(), origin.x, origin.y)) return false;

    // Every context and bitmap is known to be good from here on, so no later copy can fail.
    for (const std::int32_t code : block | std::views::reverse) eraseInBuffer(lib.cards[code], origin);
    for (const std::int32_t code : block) placeInBuffer(lib.cards[code], origin, dx, dy);
    platform::copyRect(screen.handle(), origin.x, origin.y, width, height, lib.WorkDC, 0, 0);
    return true;
}

// Sends the block so that its first card lands on (x, y) in AnimationSteps steps, sleeping
// AnimationDelay after each; step k of n lies (n - k) / n of the way back from the target.
void glide(WindowHandle window, Block block, std::int32_t x, std::int32_t y) {
    const Library& lib = library();
    const CardRecord& lead = lib.cards[block.front()];
    const std::int64_t steps = lib.AnimationSteps;
    const std::int64_t startX = lead.X;
    const std::int64_t startY = lead.Y;
    for (std::int64_t k = 1; k <= steps; ++k) {
        const std::int64_t stepX = x + (startX - x) * (steps - k) / steps;
        const std::int64_t stepY = y + (startY - y) * (steps - k) / steps;
        moveBlockBy(window, block, stepX - lead.X, stepY - lead.Y);
        platform::sleepMilliseconds(lib.AnimationDelay);
    }
}

}  // namespace

void moveBlockBy(WindowHandle window, Block block, std::int64_t dx, std::int64_t dy) {
    if (dx == 0 && dy == 0) return;
    Library& lib = library();
    if (moveThroughBuffer(window, block, dx, dy)) {
        for (const std::int32_t code : block) lib.cards[code].DealOrder = ++lib.DealCounter;
        return;
    }
    // Take the block away from the top down and deal it again bottom up; the positions are
    // still those from before the attempt.
    for (const std::int32_t code : block | std::views::reverse) RemoveCard(window, code);
    for (const std::int32_t code : block) {
        const CardRecord& card = lib.cards[code];
        DealCard(window, code, shifted(card.X, dx), shifted(card.Y, dy));
    }
}

}  // namespace dexlin

using namespace dexlin;

extern "C" {

void MoveCard(std::int32_t window, std::int32_t code, std::int32_t dx, std::int32_t dy) {
    if (validCode(code)) moveBlockBy(window, Block(&code, 1), dx, dy);
}

void MoveBlock(std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t dx,
               std::int32_t dy) {
    if (const auto cards = blockOf(block, count)) moveBlockBy(window, *cards, dx, dy);
}

void ReturnDrag(std::int32_t window, std::int32_t code, std::int32_t x, std::int32_t y) {
    if (validCode(code)) glide(window, Block(&code, 1), x, y);
}

void ReturnBlockDrag(std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t x,
                     std::int32_t y) {
    if (const auto cards = blockOf(block, count)) glide(window, *cards, x, y);
}

}  // extern "C"
