// Painting cards, backs and symbols into a window, with the pixels under each card saved.

#include <algorithm>
#include <array>
#include <span>

#include "cardlib/dexlin.h"
#include "cardlib/drawing.h"
#include "cardlib/library.h"

namespace dexlin {
namespace {

// The coordinates are widened so that adding a mask offset to a place cannot wrap before the
// bounds test.
bool inside(const platform::Surface& surface, std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < surface.width() && y < surface.height();
}

// Mask pixels of the picture take the pixels the target shows at the same place, so that the
// card's corners look transparent. Works on the surfaces directly: a pixel call per mask pixel
// would look both handles up again every time.
void patchMask(platform::Surface& sheet, Point corner, const platform::Surface& target, Point at) {
    // Each CornerMask offset is applied both at the card's place on the target and at the
    // picture's corner on the sheet. A pixel outside either surface is left as it is.
    for (const Point& offset : library().CornerMask) {
        const std::int64_t fromX = std::int64_t{at.x} + offset.x;
        const std::int64_t fromY = std::int64_t{at.y} + offset.y;
        const std::int64_t toX = std::int64_t{corner.x} + offset.x;
        const std::int64_t toY = std::int64_t{corner.y} + offset.y;
        if (inside(target, fromX, fromY) && inside(sheet, toX, toY))
            sheet.set(static_cast<int>(toX), static_cast<int>(toY),
                      target.at(static_cast<int>(fromX), static_cast<int>(fromY)));
    }
}

// A nonzero Status paints the face at the record's image corner. Otherwise it paints the current
// back, or nothing when CurrentBack lies outside the backs that exist.
void drawCard(ContextHandle screen, const CardRecord& card, Point at) {
    Library& lib = library();
    if (card.Status != 0) {
        paintPicture(screen, at, lib.WorkDC, lib.FaceBitmap, {card.ImageX, card.ImageY});
    } else if (const auto back = pictureAt(lib.backCorners, lib.backCount, lib.CurrentBack)) {
        paintPicture(screen, at, lib.WorkDC, lib.BackBitmap, *back);
    }
}

// Keeps the screen's pixels under the card's place, to be put back when the card leaves.
void saveUnder(ContextHandle screen, const CardRecord& card) {
    Library& lib = library();
    // The card's own SaveUnder bitmap is selected into WorkDC only for this copy. The earlier
    // bitmap returns when the Selection ends, if the selection took.
    const Selection saved(lib.WorkDC, card.SaveUnder);
    if (saved) platform::copyRect(lib.WorkDC, 0, 0, lib.cardWidth, lib.cardHeight, screen, card.X, card.Y);
}

// Undoes saveUnder by copying the kept pixels to the card's current X and Y, so it must run before
// the record's position changes.
void putBackUnder(ContextHandle screen, const CardRecord& card) {
    Library& lib = library();
    const Selection saved(lib.WorkDC, card.SaveUnder);
    if (saved) platform::copyRect(screen, card.X, card.Y, lib.cardWidth, lib.cardHeight, lib.WorkDC, 0, 0);
}

}  // namespace

WindowContext::WindowContext(WindowHandle window) : handle_(platform::getWindowContext(window)) {}

WindowContext::~WindowContext() {
    if (handle_ != 0) platform::releaseContext(handle_);
}

// The selection counts as made only when the bitmap has pixels and the context now shows that same
// surface. Only then does the destructor put the earlier bitmap back.
Selection::Selection(ContextHandle context, BitmapHandle bitmap)
    : context_(context), previous_(platform::selectBitmap(context, bitmap)) {
    const platform::Surface* pixels = platform::bitmapSurface(bitmap);
    selected_ = pixels != nullptr && platform::contextSurface(context) == pixels;
}

Selection::~Selection() {
    if (selected_) platform::selectBitmap(context_, previous_);
}

// Face-down cards use BackSlot, the spot on the face sheet that SetCurrentBack fills with the
// chosen back.
Point pictureCorner(const CardRecord& card) {
    return card.Status != 0 ? Point{card.ImageX, card.ImageY} : library().BackSlot;
}

std::optional<Point> pictureAt(const std::vector<Point>& corners, std::int32_t count, std::int64_t index) {
    // The index must lie below both the declared count and the stored corners, so a count larger
    // than the vector never reads past its end.
    if (index < 0 || index >= count || index >= static_cast<std::int64_t>(corners.size())) return std::nullopt;
    return corners[static_cast<std::size_t>(index)];
}

void paintPicture(ContextHandle target, Point at, ContextHandle through, BitmapHandle sheet, Point corner) {
    const Library& lib = library();
    const Selection selected(through, sheet);
    platform::Surface* sheetPixels = platform::bitmapSurface(sheet);
    const platform::Surface* targetPixels = platform::contextSurface(target);
    if (!selected || targetPixels == nullptr) return;
    // The mask pixels are written into the sheet itself from the target's pixels at this place, so
    // the copy that follows shows the target through the corners. Each paint rewrites the in-range
    // mask pixels from its own target.
    patchMask(*sheetPixels, corner, *targetPixels, at);
    platform::copyRect(target, at.x, at.y, lib.cardWidth, lib.cardHeight, through, corner.x, corner.y);
}

}  // namespace dexlin

using namespace dexlin;

extern "C" {

// Only paints: the record, its saved pixels and its stamp stay unchanged.
void DrawCard(std::int32_t window, std::int32_t code, std::int32_t x, std::int32_t y) {
    if (!validCode(code)) return;
    const WindowContext screen(window);
    if (screen) drawCard(screen.handle(), library().cards[code], {x, y});
}

void DealCard(std::int32_t window, std::int32_t code, std::int32_t x, std::int32_t y) {
    if (!validCode(code)) return;
    Library& lib = library();
    CardRecord& card = lib.cards[code];
    card.X = x;
    card.Y = y;
    // The record changes even when the window cannot be painted.
    const WindowContext screen(window);
    // The pixels are saved before the card is drawn, so SaveUnder holds what lay there without the
    // card.
    if (screen) saveUnder(screen.handle(), card);
    card.Dealt = true;
    // The new stamp puts this card above every card dealt before it.
    card.DealOrder = ++lib.DealCounter;
    if (screen) drawCard(screen.handle(), card, {x, y});
}

void RemoveCard(std::int32_t window, std::int32_t code) {
    if (!validCode(code)) return;
    CardRecord& card = library().cards[code];
    if (!card.Dealt) return;
    const WindowContext screen(window);
    if (screen) putBackUnder(screen.handle(), card);
    // Dealt is cleared even when no context was obtained, so the card drops out of PaintCards and
    // PointInDealtCard.
    card.Dealt = false;
}

void DrawBack(std::int32_t window, std::int32_t back, std::int32_t x, std::int32_t y) {
    const Library& lib = library();
    // Back 0 means the current back, and other numbers count from 1, so back 3 gives index 2. The
    // wide subtraction keeps the lowest int32 value from wrapping.
    const std::int64_t index = back == 0 ? lib.CurrentBack : std::int64_t{back} - 1;
    const auto corner = pictureAt(lib.backCorners, lib.backCount, index);
    const WindowContext screen(window);
    if (corner && screen) paintPicture(screen.handle(), {x, y}, lib.WorkDC, lib.BackBitmap, *corner);
}

void DrawSymbol(std::int32_t window, std::int32_t symbol, std::int32_t x, std::int32_t y) {
    const Library& lib = library();
    // Symbols count from 1, so symbol 0 gives index -1 and paints nothing.
    const auto corner = pictureAt(lib.symbolCorners, lib.symbolCount, std::int64_t{symbol} - 1);
    const WindowContext screen(window);
    if (corner && screen) paintPicture(screen.handle(), {x, y}, lib.WorkDC, lib.SymbolBitmap, *corner);
}

void PaintCards(std::int32_t window) {
    const WindowContext screen(window);
    if (!screen) return;
    Library& lib = library();
    std::array<std::int32_t, kCodeCount> codes{};
    std::size_t dealtCount = 0;
    for (std::int32_t code = 0; code <= kLastCode; ++code)
        if (lib.cards[code].Dealt) codes[dealtCount++] = code;
    // Bottom to top; a stable sort keeps equal stamps in code order.
    const std::span dealt(codes.data(), dealtCount);
    std::ranges::stable_sort(dealt, {}, [&](std::int32_t code) { return lib.cards[code].DealOrder; });
    for (const std::int32_t code : dealt) {
        const CardRecord& card = lib.cards[code];
        // Each card is saved and then drawn after the cards below it, so its SaveUnder holds those
        // cards and RemoveCard later shows them again.
        saveUnder(screen.handle(), card);
        drawCard(screen.handle(), card, {card.X, card.Y});
    }
}

void SetCurrentBack(std::int32_t back) {
    Library& lib = library();
    const auto corner = pictureAt(lib.backCorners, lib.backCount, std::int64_t{back} - 1);
    if (!corner) return;
    lib.CurrentBack = back - 1;
    const Selection faces(lib.WorkDC, lib.FaceBitmap);
    const Selection backs(lib.SourceDC, lib.BackBitmap);
    // The chosen back is copied from the back sheet into BackSlot on the face sheet. CurrentBack
    // has already changed even if this copy is skipped.
    if (faces && backs)
        platform::copyRect(lib.WorkDC, lib.BackSlot.x, lib.BackSlot.y, lib.cardWidth, lib.cardHeight, lib.SourceDC,
                           corner->x, corner->y);
}

void SetBufferSize(std::int32_t window, std::int32_t width, std::int32_t height) {
    BitmapHandle buffer = 0;
    if (const WindowContext screen(window); screen) buffer = platform::createCompatibleBitmap(width, height);
    // When no context or bitmap is obtained, the old buffer and its size stay. Otherwise the old
    // buffer is deleted only after its replacement exists.
    if (buffer == 0) return;
    Library& lib = library();
    platform::deleteBitmap(lib.MoveBuffer);
    lib.MoveBuffer = buffer;
    lib.moveBufferWidth = width;
    lib.moveBufferHeight = height;
}

}  // extern "C"
