// Following the mouse with a card or a block, from the button press to the drop.

#include "cardlib/blocks.h"
#include "cardlib/dexlin.h"
#include "cardlib/library.h"
#include "platform/hooks.h"

namespace dexlin {
namespace {

// Moves the block by the mouse's movement since the last point the drag followed.
void follow(WindowHandle window, Block block, std::int32_t x, std::int32_t y) {
    Library& lib = library();
    if (x == lib.LastMouseX && y == lib.LastMouseY) return;
    moveBlockBy(window, block, std::int64_t{x} - lib.LastMouseX, std::int64_t{y} - lib.LastMouseY);
    lib.LastMouseX = x;
    lib.LastMouseY = y;
}

}  // namespace
}  // namespace dexlin

using namespace dexlin;

extern "C" {

std::int32_t InitDrag(std::int32_t window, std::int32_t x, std::int32_t y) {
    Library& lib = library();
    // A covered card is picked up only when no free card lies under the point.
    lib.ActiveCard = PointInFreeCard(x, y);
    if (lib.ActiveCard == 0) lib.ActiveCard = PointInDealtCard(x, y);
    if (lib.ActiveCard == 0) return 0;
    platform::captureMouse(window);
    lib.LastMouseX = x;
    lib.LastMouseY = y;
    return lib.ActiveCard;
}

void DoDrag(std::int32_t window, std::int32_t x, std::int32_t y) {
    const std::int32_t card = library().ActiveCard;
    if (card != 0) follow(window, Block(&card, 1), x, y);
}

void BlockDrag(std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t x,
               std::int32_t y) {
    if (const auto cards = blockOf(block, count)) follow(window, *cards, x, y);
}

std::int32_t EndDrag(std::int32_t window, std::int32_t x, std::int32_t y) {
    DoDrag(window, x, y);
    const std::int32_t target = GetFreeDestination(library().ActiveCard);
    AbortDrag();
    return target;
}

std::int32_t EndBlockDrag(std::int32_t window, const std::int32_t* block, std::int32_t count, std::int32_t x,
                          std::int32_t y) {
    BlockDrag(window, block, count, x, y);
    const std::int32_t target = GetFreeBlockDestination(block, count);
    AbortDrag();
    return target;
}

void AbortDrag() {
    platform::releaseMouse();
    library().ActiveCard = 0;
}

void SetActiveCard(std::int32_t code) {
    Library& lib = library();
    if (validCode(code) && lib.ActiveCard != 0) lib.ActiveCard = code;
}

}  // extern "C"
