#pragma once
// The display's modes through XRandR, on an X display that has it (version 1.2 or later); on any
// other display (Wayland, an X server without it) there are none. Only the screen's size
// changes: X keeps its colour depth, which every mode reports.

#include "ui/logic/ports/display_modes.h"

#include <string>

namespace ui {

class XRandRDisplayModes final : public ports::DisplayModes {
public:
    // The display of that name; empty: the one the toolkit shows its windows on, when it is X.
    explicit XRandRDisplayModes(std::string displayName = {});

    std::vector<ports::DisplayMode> modes() override;
    bool canUse(const ports::DisplayMode& mode) override;
    bool change(const ports::DisplayMode& mode) override;

private:
    std::string displayName_;
    bool x11_;
};

}  // namespace ui
