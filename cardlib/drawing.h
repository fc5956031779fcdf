#pragma once
// Drawing steps shared by painting and movement: scoped contexts and selections, and painting a
// picture whose transparent pixels show what already lies beneath it.

#include <cstdint>
#include <optional>
#include <vector>

#include "cardlib/library.h"

namespace dexlin {

// A window's drawing context for the length of one operation; empty for an unknown window.
class WindowContext {
public:
    explicit WindowContext(WindowHandle window);
    ~WindowContext();
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    explicit operator bool() const { return handle_ != 0; }
    ContextHandle handle() const { return handle_; }

private:
    ContextHandle handle_;
};

// A bitmap selected into a memory context until the end of the scope, when the previous one
// (or none) comes back. False when the selection did not take: nothing may be copied through it.
class Selection {
public:
    Selection(ContextHandle context, BitmapHandle bitmap);
    ~Selection();
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    explicit operator bool() const { return selected_; }

private:
    ContextHandle context_;
    BitmapHandle previous_;
    bool selected_;
};

// Where a card's picture lies on FaceBitmap: its face, or the back slot when it is face down.
Point pictureCorner(const CardRecord& card);

// The corner of the 0-based picture index among the first count corners, if there is one.
std::optional<Point> pictureAt(const std::vector<Point>& corners, std::int32_t count, std::int64_t index);

// Copies the card-sized picture at corner of sheet to at on target, through the memory context
// through. The mask pixels of the picture first take target's pixels at the same place.
void paintPicture(ContextHandle target, Point at, ContextHandle through, BitmapHandle sheet, Point corner);

}  // namespace dexlin
