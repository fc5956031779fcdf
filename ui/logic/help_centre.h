#pragma once
// What the help centre (frmHelp) decides: what each of its entries opens, which entries the
// player has clicked, and whether it shows at the next start.

#include <array>
#include <cstdint>

namespace ui_logic {

// The entries in the window's order.
enum class HelpCentreEntry { ReadHelpFile, RulesOfEachGame, FeatureHelp, CommonProblems, Credits, Tips, About, Play };
inline constexpr int kHelpCentreEntryCount = 8;

const char* HelpCentreCaption(HelpCentreEntry entry);

inline constexpr const char* kHelpCentreCaption = "Pellmara Help Center";
inline constexpr const char* kShowAtStartCaption = "Show this screen each time Pellmara starts.";
// An entry the player has clicked is shown in this colour, 0xRRGGBB.
inline constexpr std::int32_t kClickedEntryColour = 0xC000C0;

class HelpCentre {
public:
    // The check box shows the player's choice of seeing the window at start-up.
    HelpCentre();

    bool ShowAtStart() const { return showAtStart_; }
    bool Clicked(HelpCentreEntry entry) const { return clicked_[static_cast<std::size_t>(entry)]; }

    // Opens what the entry leads to; true when the window is to close.
    bool Choose(HelpCentreEntry entry);
    // The window closes, however the player closed it: stores the check box, then shows the about
    // window when "About" closed it.
    void Close(bool showAtStart);

private:
    bool showAtStart_;
    bool aboutAfterClosing_ = false;
    std::array<bool, kHelpCentreEntryCount> clicked_{};
};

}  // namespace ui_logic
