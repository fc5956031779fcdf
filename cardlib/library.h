/*
 * Holds all card state in one Library reached through library(): a CardRecord per code from 0 to
 * kLastCode, the card size, animation settings, and the bitmaps and scratch contexts used for
 * painting. A card's place in the stack is its DealOrder stamp, taken from DealCounter. The
 * painter and the hit tests both read that stamp, and a larger stamp means a higher card. Pictures
 * on the sheets are addressed by their corner points, and releaseAll frees the handles.
 */
#pragma once
// The card library's state: one card table per process, shared by every window it paints.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace dexlin {

using platform::BitmapHandle;
using platform::ContextHandle;
using platform::WindowHandle;

constexpr std::int32_t kLastCode = 217;
constexpr int kCodeCount = kLastCode + 1;
constexpr int kPicturesPerDeck = 56;
constexpr std::int32_t kLibraryVersion = 257;  // 1.01 as major * 256 + minor

// Code 0 passes too. The hit tests scan from 1 and return 0 for no card, while PaintCards scans
// from 0.
constexpr bool validCode(std::int32_t code) { return code >= 0 && code <= kLastCode; }

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Point&) const = default;
};

struct CardRecord {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Status = 0;
    std::int32_t Blocked = 0;
    std::int32_t Disabled = 0;
    std::int32_t User1 = 0;
    std::int32_t User2 = 0;
    std::int32_t User3 = 0;
    std::int32_t User4 = 0;
    bool Dealt = false;
    // Stays zero until the card is first dealt or moved through the buffer. Equal stamps fall back
    // to code order.
    std::int32_t DealOrder = 0;
    BitmapHandle SaveUnder = 0;
    std::int32_t ImageX = 0;
    std::int32_t ImageY = 0;
};

struct Library {
    std::array<CardRecord, kCodeCount> cards{};

    std::int32_t cardWidth = 0;
    std::int32_t cardHeight = 0;
    std::int32_t TopOffset = 16;
    std::int32_t AnimationSteps = 10;
    std::int32_t AnimationDelay = 1;
    std::int32_t CurrentBack = 0;  // 0-based

    std::int32_t ActiveCard = 0;
    std::int32_t LastMouseX = 0;
    std::int32_t LastMouseY = 0;
    std::int32_t DealCounter = 0;

    BitmapHandle FaceBitmap = 0;
    BitmapHandle BackBitmap = 0;
    BitmapHandle SymbolBitmap = 0;
    std::array<Point, kPicturesPerDeck> pictureCorners{};
    Point BackSlot;
    std::vector<Point> CornerMask;
    std::vector<Point> backCorners;
    std::vector<Point> symbolCorners;
    std::int32_t backCount = 0;
    std::int32_t symbolCount = 0;
    std::int32_t saveUnderWidth = 0;
    std::int32_t saveUnderHeight = 0;

    BitmapHandle MoveBuffer = 0;
    std::int32_t moveBufferWidth = 0;
    std::int32_t moveBufferHeight = 0;

    ContextHandle WorkDC = 0;
    ContextHandle SourceDC = 0;
};

Library& library();

// Deletes every bitmap and context the library holds; safe to run more than once.
void releaseAll();

}  // namespace dexlin
