#pragma once
// Windows, drawing contexts and bitmaps as the card library and the engine use them.
//
// Every object is named by a 32-bit handle; 0 is never a valid handle. An unknown or deleted
// handle makes an operation fail (return 0, false or nothing) instead of touching memory.
// All coordinates are clipped to the surfaces involved.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/surface.h"

namespace platform {

using WindowHandle = std::int32_t;
using ContextHandle = std::int32_t;
using BitmapHandle = std::int32_t;

// ---- Windows --------------------------------------------------------------------------------
// A window is its client area: a background layer (what it repaints itself from) and the
// screen (what the user sees).

WindowHandle createWindow(int width, int height);
// Contexts of a destroyed window stay valid handles but draw nowhere.
void destroyWindow(WindowHandle window);
bool windowExists(WindowHandle window);
// Keeps the pixels of the common top-left part of both surfaces.
bool resizeWindow(WindowHandle window, int width, int height);

Surface* windowScreen(WindowHandle window);
Surface* windowBackground(WindowHandle window);

// Copies the background layer to the screen, then runs the window's paint handler.
void clearWindow(WindowHandle window);
void setPaintHandler(WindowHandle window, std::function<void()> handler);

// Called with the rectangle of the screen that changed, so that a toolkit can present it.
void setScreenObserver(WindowHandle window, std::function<void(const Rect&)> observer);

// ---- Bitmaps ----------------------------------------------------------------------------------

// A bitmap in the screen's format. Fails (0) for a size that is not positive or is larger than
// kMaxBitmapSide on a side.
constexpr int kMaxBitmapSide = 16384;
BitmapHandle createCompatibleBitmap(int width, int height);
// Wraps an existing surface as a bitmap.
BitmapHandle createBitmapFrom(Surface pixels);
// A bitmap selected into a context is deleted too; the context then holds none.
void deleteBitmap(BitmapHandle bitmap);
Surface* bitmapSurface(BitmapHandle bitmap);

// ---- Drawing contexts ---------------------------------------------------------------------------

// The context of a window's screen; 0 for an unknown window. Release it after use.
ContextHandle getWindowContext(WindowHandle window);
void releaseContext(ContextHandle context);

// A memory context compatible with the screen, holding no bitmap until one is selected.
ContextHandle createMemoryContext();
void deleteContext(ContextHandle context);

// Selects a bitmap into a memory context (0 selects none); returns the bitmap it held before
// (0 for none), or 0 without change when either handle is unknown or the context is a window's.
BitmapHandle selectBitmap(ContextHandle context, BitmapHandle bitmap);

// The surface a context draws on: a window's screen or its selected bitmap; null when none.
Surface* contextSurface(ContextHandle context);

// Plain source copy of a rectangle, clipped to both surfaces. False when a context is unusable.
bool copyRect(ContextHandle destination, int dx, int dy, int width, int height, ContextHandle source, int sx,
              int sy);
std::optional<Pixel> readPixel(ContextHandle context, int x, int y);
bool writePixel(ContextHandle context, int x, int y, Pixel colour);
bool fillRect(ContextHandle context, Rect rect, Pixel colour);

// Number of live objects of each kind, for leak checks in tests.
struct ObjectCounts {
    int windows = 0;
    int contexts = 0;
    int bitmaps = 0;
};
ObjectCounts objectCounts();

}  // namespace platform
