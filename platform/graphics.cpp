/*
 * Keeps one process-wide registry of windows, contexts and bitmaps, handed out as positive integer
 * handles, with 0 meaning none. Drawing goes through a context: contextSurface looks up at every
 * call either its window's screen or the bitmap a memory context has selected. Each window holds a
 * screen and a background of the same size. clearWindow assigns the background to the screen, runs
 * the paint handler and then tells the observer. Changes made through a window context are
 * reported to that window's observer; changes to memory bitmaps are not.
 */
#include "platform/graphics.h"

#include <limits>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

struct Window {
    Surface screen;
    Surface background;
    std::function<void()> paintHandler;
    std::function<void(const Rect&)> observer;
};

struct Context {
    WindowHandle window = 0;  // nonzero: draws on this window's screen
    BitmapHandle bitmap = 0;  // memory context: the selected bitmap
};

struct Registry {
    std::int32_t lastHandle = 0;
    std::unordered_map<WindowHandle, std::unique_ptr<Window>> windows;
    std::unordered_map<ContextHandle, Context> contexts;
    std::unordered_map<BitmapHandle, std::unique_ptr<Surface>> bitmaps;

    // Handles are unique across kinds, so that one kind is never taken for another.
    std::int32_t nextHandle() {
        // The counter restarts before it would overflow, so handles stay positive and 0 is never
        // issued. The loop then skips any handle still in use by a window, context or bitmap.
        if (lastHandle == std::numeric_limits<std::int32_t>::max()) lastHandle = 0;
        do {
            ++lastHandle;
        } while (windows.contains(lastHandle) || contexts.contains(lastHandle) || bitmaps.contains(lastHandle));
        return lastHandle;
    }
};

// Never destroyed: the card library releases its bitmaps when it is unloaded, which may be
// after this library's static objects are gone.
Registry& registry() {
    static auto* instance = new Registry;
    return *instance;
}

Window* findWindow(WindowHandle handle) {
    auto& windows = registry().windows;
    auto it = windows.find(handle);
    return it == windows.end() ? nullptr : it->second.get();
}

Context* findContext(ContextHandle handle) {
    auto& contexts = registry().contexts;
    auto it = contexts.find(handle);
    return it == contexts.end() ? nullptr : &it->second;
}

void notifyChanged(ContextHandle context, const Rect& changed) {
    // A rectangle clipped to nothing, such as a copy placed wholly off the surface, is not
    // reported.
    if (changed.empty()) return;
    const Context* c = findContext(context);
    // A memory context has window 0, so it has no observer to tell.
    if (!c || c->window == 0) return;
    if (Window* w = findWindow(c->window); w && w->observer) w->observer(changed);
}

bool validSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide;
}

}  // namespace

WindowHandle createWindow(int width, int height) {
    if (!validSize(width, height)) return 0;
    auto window = std::make_unique<Window>();
    window->screen = Surface(width, height);
    window->background = Surface(width, height);
    const WindowHandle handle = registry().nextHandle();
    registry().windows.emplace(handle, std::move(window));
    return handle;
}

void destroyWindow(WindowHandle window) { registry().windows.erase(window); }

bool windowExists(WindowHandle window) { return findWindow(window) != nullptr; }

bool resizeWindow(WindowHandle window, int width, int height) {
    Window* w = findWindow(window);
    if (!w || !validSize(width, height)) return false;
    w->screen.resize(width, height);
    w->background.resize(width, height);
    return true;
}

Surface* windowScreen(WindowHandle window) {
    Window* w = findWindow(window);
    return w ? &w->screen : nullptr;
}

Surface* windowBackground(WindowHandle window) {
    Window* w = findWindow(window);
    return w ? &w->background : nullptr;
}

void clearWindow(WindowHandle window) {
    Window* w = findWindow(window);
    if (!w) return;
    w->screen = w->background;
    if (w->paintHandler) w->paintHandler();
    // The handler may have destroyed the window.
    if (Window* still = findWindow(window); still && still->observer)
        still->observer({0, 0, still->screen.width(), still->screen.height()});
}

void setPaintHandler(WindowHandle window, std::function<void()> handler) {
    if (Window* w = findWindow(window)) w->paintHandler = std::move(handler);
}

void setScreenObserver(WindowHandle window, std::function<void(const Rect&)> observer) {
    if (Window* w = findWindow(window)) w->observer = std::move(observer);
}

BitmapHandle createCompatibleBitmap(int width, int height) {
    if (!validSize(width, height)) return 0;
    try {
        // A failed allocation of the surface gives 0, the handle for none.
        return createBitmapFrom(Surface(width, height));
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

BitmapHandle createBitmapFrom(Surface pixels) {
    if (!validSize(pixels.width(), pixels.height())) return 0;
    const BitmapHandle handle = registry().nextHandle();
    // Each Surface is held by pointer, so the pointer bitmapSurface returns keeps its address
    // until deleteBitmap erases the entry.
    registry().bitmaps.emplace(handle, std::make_unique<Surface>(std::move(pixels)));
    return handle;
}

void deleteBitmap(BitmapHandle bitmap) {
    if (registry().bitmaps.erase(bitmap) == 0) return;
    // Contexts that had this bitmap selected fall back to none, so contextSurface gives null for
    // them rather than look up a handle that is gone.
    for (auto& [handle, context] : registry().contexts)
        if (context.bitmap == bitmap) context.bitmap = 0;
}

Surface* bitmapSurface(BitmapHandle bitmap) {
    auto& bitmaps = registry().bitmaps;
    auto it = bitmaps.find(bitmap);
    return it == bitmaps.end() ? nullptr : it->second.get();
}

ContextHandle getWindowContext(WindowHandle window) {
    if (!findWindow(window)) return 0;
    // Each call makes a new context for the window. releaseContext and deleteContext both erase
    // the entry.
    const ContextHandle handle = registry().nextHandle();
    registry().contexts.emplace(handle, Context{window, 0});
    return handle;
}

void releaseContext(ContextHandle context) { registry().contexts.erase(context); }

ContextHandle createMemoryContext() {
    const ContextHandle handle = registry().nextHandle();
    registry().contexts.emplace(handle, Context{});
    return handle;
}

void deleteContext(ContextHandle context) { registry().contexts.erase(context); }

BitmapHandle selectBitmap(ContextHandle context, BitmapHandle bitmap) {
    Context* c = findContext(context);
    // Only memory contexts select bitmaps, and 0 deselects. The bitmap selected before is
    // returned, which is 0 both on failure and when none was selected.
    if (!c || c->window != 0 || (bitmap != 0 && !bitmapSurface(bitmap))) return 0;
    return std::exchange(c->bitmap, bitmap);
}

Surface* contextSurface(ContextHandle context) {
    const Context* c = findContext(context);
    if (!c) return nullptr;
    return c->window != 0 ? windowScreen(c->window) : bitmapSurface(c->bitmap);
}

bool copyRect(ContextHandle destination, int dx, int dy, int width, int height, ContextHandle source, int sx,
              int sy) {
    Surface* to = contextSurface(destination);
    const Surface* from = contextSurface(source);
    if (!to || !from) return false;
    // The rectangle copyPixels returns is what gets reported as changed.
    notifyChanged(destination, copyPixels(*to, dx, dy, *from, sx, sy, width, height));
    return true;
}

std::optional<Pixel> readPixel(ContextHandle context, int x, int y) {
    const Surface* s = contextSurface(context);
    if (!s || !s->contains(x, y)) return std::nullopt;
    return s->at(x, y);
}

bool writePixel(ContextHandle context, int x, int y, Pixel colour) {
    Surface* s = contextSurface(context);
    if (!s || !s->contains(x, y)) return false;
    s->set(x, y, colour);
    notifyChanged(context, {x, y, 1, 1});
    return true;
}

bool fillRect(ContextHandle context, Rect rect, Pixel colour) {
    Surface* s = contextSurface(context);
    if (!s) return false;
    s->fill(rect, colour);
    // Only the part of the rectangle that lies within the surface is reported.
    notifyChanged(context, clip(rect, s->width(), s->height()));
    return true;
}

ObjectCounts objectCounts() {
    const auto& r = registry();
    return {static_cast<int>(r.windows.size()), static_cast<int>(r.contexts.size()),
            static_cast<int>(r.bitmaps.size())};
}

}  // namespace platform
