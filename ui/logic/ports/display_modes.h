#pragma once
// The display's modes, as the screen-resolution window lists and changes them. The window
// toolkit's side asks the display server; tests script a display.

#include <vector>

namespace ports {

struct DisplayMode {
    int Width = 0;  // pixels
    int Height = 0;
    int BitsPerPixel = 0;

    bool operator==(const DisplayMode&) const = default;
};

class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    // Every mode the display lists, in its order.
    virtual std::vector<DisplayMode> modes() = 0;
    // Whether the display could be switched to the mode, without switching it.
    virtual bool canUse(const DisplayMode& mode) = 0;
    // Switches the display to the mode; false when it could not.
    virtual bool change(const DisplayMode& mode) = 0;
};

// The installed display; until one is installed, a display without modes.
DisplayModes& displayModes();
void installDisplayModes(DisplayModes* display);

}  // namespace ports
