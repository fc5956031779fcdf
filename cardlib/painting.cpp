// Painting cards, backs and symbols into a window, with the pixels under each card saved.

#include "cardlib/dexlin.h"
#include "cardlib/library.h"

using namespace dexlin;

extern "C" {

void SetBufferSize(std::int32_t window, std::int32_t width, std::int32_t height) {
    const ContextHandle screen = platform::getWindowContext(window);
    if (screen == 0) return;
    const BitmapHandle buffer = platform::createCompatibleBitmap(width, height);
    platform::releaseContext(screen);
    if (buffer == 0) return;
    Library& lib = library();
    platform::deleteBitmap(lib.MoveBuffer);
    lib.MoveBuffer = buffer;
    lib.moveBufferWidth = width;
    lib.moveBufferHeight = height;
}

}  // extern "C"
