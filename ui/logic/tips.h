#pragma once
// What the tips window (frmTip) decides: which tip it shows first and next, and what it stores
// for the player when it closes.

#include <filesystem>
#include <string>

namespace ui_logic {

inline constexpr int kTipCount = 44;
inline constexpr const char* kTipsFileName = "krvtips.dat";

// The tips file of the program folder.
std::filesystem::path TipsFile();

class TipsForm {
public:
    // The player's tip to show (the first when the stored one is out of range) and his choice
    // of seeing the window at start-up, with the tip's text from `tipsFile`, one tip a line.
    explicit TipsForm(std::filesystem::path tipsFile = TipsFile());

    // False when the tips file cannot be read: the window closes itself without showing.
    bool Readable() const { return readable_; }
    int Tip() const { return tip_; }
    const std::string& Text() const { return text_; }
    bool ShowAtStart() const { return showAtStart_; }

    // "&Next Tip": the tip after the one shown, the first after the last.
    void NextTip();
    // The window closes: stores the check box and that the tip after the one shown comes next.
    void Close(bool showAtStart) const;

private:
    void readTip();

    std::filesystem::path file_;
    int tip_ = 1;
    std::string text_;
    bool readable_ = false;
    bool showAtStart_ = false;
};

}  // namespace ui_logic
