// Finding cards under a point and the card a dragged card or block was dropped on.

#include <algorithm>
#include <cstdlib>

#include "cardlib/blocks.h"
#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace dexlin {
namespace {

// Coordinates are widened so that cards near the ends of the coordinate range cannot overflow.
bool spans(std::int32_t start, std::int64_t length, std::int32_t point) {
    return start <= point && point < std::int64_t{start} + length;
}

bool contains(const CardRecord& card, std::int64_t height, std::int32_t x, std::int32_t y) {
    return spans(card.X, library().cardWidth, x) && spans(card.Y, height, y);
}

bool overlap(const CardRecord& a, const CardRecord& b) {
    const Library& lib = library();
    return std::abs(std::int64_t{a.X} - b.X) < lib.cardWidth && std::abs(std::int64_t{a.Y} - b.Y) < lib.cardHeight;
}

bool isEnabled(const CardRecord& card) { return card.Disabled == 0; }
bool isFree(const CardRecord& card) { return card.Disabled == 0 && card.Blocked == 0; }

// The lowest code whose record passes the test.
template <class Test>
std::int32_t firstCard(Test test) {
    for (std::int32_t code = 1; code <= kLastCode; ++code)
        if (test(library().cards[code])) return code;
    return 0;
}

// The passing card with the largest stamp above 0; the lower code on equal stamps.
template <class Test>
std::int32_t topmostCard(Test test) {
    std::int32_t found = 0;
    std::int32_t foundOrder = 0;
    for (std::int32_t code = 1; code <= kLastCode; ++code) {
        const CardRecord& card = library().cards[code];
        if (card.DealOrder > foundOrder && test(code, card)) {
            found = code;
            foundOrder = card.DealOrder;
        }
    }
    return found;
}

std::int32_t destinationFor(Block block) {
    const CardRecord& lead = library().cards[block.front()];
    return topmostCard([&](std::int32_t code, const CardRecord& card) {
        return isFree(card) && overlap(card, lead) && std::ranges::find(block, code) == block.end();
    });
}

}  // namespace
}  // namespace dexlin

using namespace dexlin;

extern "C" {

std::int32_t PointInDealtCard(std::int32_t x, std::int32_t y) {
    return topmostCard([&](std::int32_t, const CardRecord& card) {
        return card.Dealt && isEnabled(card) && contains(card, library().cardHeight, x, y);
    });
}

std::int32_t PointInFreeCard(std::int32_t x, std::int32_t y) {
    return firstCard([&](const CardRecord& card) { return isFree(card) && contains(card, library().cardHeight, x, y); });
}

std::int32_t PointInCardTop(std::int32_t x, std::int32_t y) {
    return firstCard([&](const CardRecord& card) { return isEnabled(card) && contains(card, library().TopOffset, x, y); });
}

std::int32_t CardsOverlap(std::int32_t a, std::int32_t b) {
    if (!validCode(a) || !validCode(b)) return 0;
    return overlap(library().cards[a], library().cards[b]) ? 1 : 0;
}

std::int32_t GetFreeDestination(std::int32_t code) {
    if (!validCode(code)) return 0;
    return destinationFor(Block(&code, 1));
}

std::int32_t GetFreeBlockDestination(const std::int32_t* block, std::int32_t count) {
    const auto cards = blockOf(block, count);
    return cards ? destinationFor(*cards) : 0;
}

}  // extern "C"
