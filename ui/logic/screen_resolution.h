#pragma once
// frmRes, the "Screen Resolution Changer": the display modes a player may choose, one line each,
// the current resolution, and the button that changes to the chosen one.

#include <optional>
#include <string>
#include <vector>

#include "ui/logic/ports/display_modes.h"

namespace ui_logic {

inline constexpr const char* kResolutionCaption = "Screen Resolution Changer";
inline constexpr const char* kNoResolutions = "No screen resolutions are available.";
inline constexpr const char* kResolutionNotChanged = "The screen resolution could not be changed.";
inline constexpr const char* kChangeTo = "C&hange to";

// The modes the display lists and could switch to, of at least 256 colours, except 1280 x 1024.
std::vector<ports::DisplayMode> OfferedModes();
// "256 Colors", "HiColor (16-bit)", "TrueColor (32-bit)", ...
std::string DepthText(int bitsPerPixel);
// The list line of a mode: "1024x768 TrueColor (32-bit)".
std::string ModeLine(const ports::DisplayMode& mode);

class ResolutionForm {
public:
    // Lists the offered modes and selects the first line of the current resolution.
    ResolutionForm();

    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& Label() const { return label_; }
    int Selected() const { return selected_; }  // 0-based; -1 for none
    const std::string& ChangeCaption() const { return changeCaption_; }
    bool ChangeEnabled() const { return changeEnabled_; }

    // A click on a line: the button offers that resolution, when it is not the current one.
    void Select(int line);
    // The button: switches the display to the selected mode, and tells when it could not. The
    // window closes after it either way. The mode the display now has, when it changed.
    std::optional<ports::DisplayMode> Change();

private:
    std::vector<ports::DisplayMode> modes_;
    std::vector<std::string> lines_;
    std::string current_;
    std::string label_;
    std::string changeCaption_ = kChangeTo;
    int selected_ = -1;
    bool changeEnabled_ = false;
};

}  // namespace ui_logic
