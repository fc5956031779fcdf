/*
 * Filters the display port's modes and turns each into a list line, then keeps the form's label,
 * selection and change button in step with clicks. modes_ and lines_ come from the same filtered
 * vector in the same order, so a line index picks the mode at that index in Change. The
 * constructor reads the screen size once into current_. Select compares a line's leading "WxH"
 * with it to decide whether the button is enabled.
 */
#include "ui/logic/screen_resolution.h"

#include <algorithm>

#include "engine/messages.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"

namespace ui_logic {
namespace {

// Modes below this depth are dropped before the display is asked about them.
constexpr int kFewestBitsPerPixel = 8;
// Left out of the list whatever the display says.
constexpr ports::DisplayMode kNeverOffered{1280, 1024, 0};

struct Depth {
    int bitsPerPixel;
    const char* text;
};
constexpr Depth kDepths[] = {
    {8, "256 Colors"},
    {15, "HiColor (15-bit)"},
    {16, "HiColor (16-bit)"},
    {24, "TrueColor (24-bit)"},
    {32, "TrueColor (32-bit)"},
};

std::string resolution(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

bool offered(const ports::DisplayMode& mode) {
    if (mode.BitsPerPixel < kFewestBitsPerPixel) return false;
    if (mode.Width == kNeverOffered.Width && mode.Height == kNeverOffered.Height) return false;
    return ports::displayModes().canUse(mode);
}

}  // namespace

std::vector<ports::DisplayMode> OfferedModes() {
    std::vector<ports::DisplayMode> modes = ports::displayModes().modes();
    std::erase_if(modes, [](const ports::DisplayMode& mode) { return !offered(mode); });
    return modes;
}

std::string DepthText(int bitsPerPixel) {
    for (const Depth& depth : kDepths)
        if (depth.bitsPerPixel == bitsPerPixel) return depth.text;
    // A depth that kDepths lacks still gets a line: 12 gives "12-bit".
    return std::to_string(bitsPerPixel) + "-bit";
}

std::string ModeLine(const ports::DisplayMode& mode) {
    return resolution(mode.Width, mode.Height) + " " + DepthText(mode.BitsPerPixel);
}

ResolutionForm::ResolutionForm() : modes_(OfferedModes()) {
    std::ranges::transform(modes_, std::back_inserter(lines_), ModeLine);
    if (lines_.empty()) {
        label_ = kNoResolutions;
        return;
    }
    current_ = resolution(ports::screen().width(), ports::screen().height());
    label_ = "Current Screen Resolution is " + current_;
    // Of several depths at the current size, the first one listed is selected; with no match
    // nothing is selected and the button stays disabled.
    const auto first = std::ranges::find_if(lines_, [this](const std::string& line) { return line.starts_with(current_); });
    if (first != lines_.end()) Select(static_cast<int>(first - lines_.begin()));
}

void ResolutionForm::Select(int line) {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return;
    selected_ = line;
    const std::string& text = lines_[static_cast<std::size_t>(line)];
    // The part before the first blank, e.g. "1024x768" from "1024x768 TrueColor (32-bit)".
    const std::string chosen = text.substr(0, text.find(' '));
    changeCaption_ = std::string(kChangeTo) + " " + chosen;
    changeEnabled_ = chosen != current_;
}

// The change lasts as the display server keeps it; nothing needs a restart.
std::optional<ports::DisplayMode> ResolutionForm::Change() {
    // No selection means there is no mode; a failed switch is reported and yields nothing.
    if (selected_ < 0) return std::nullopt;
    const ports::DisplayMode& mode = modes_[static_cast<std::size_t>(selected_)];
    if (ports::displayModes().change(mode)) return mode;
    ports::messageBox().show(kResolutionNotChanged, messages::kProgramTitle, ports::Buttons::Ok, ports::Icon::None);
    return std::nullopt;
}

}  // namespace ui_logic
