#pragma once
// The tips window and the about window, both modal. The window toolkit shows them; tests count
// them.

namespace ports {

class TipsAndAboutWindows {
public:
    virtual ~TipsAndAboutWindows() = default;
    virtual void showTips() = 0;
    virtual void showAbout() = 0;
};

// The installed windows; until they are installed, nothing is shown.
TipsAndAboutWindows& tipsAndAboutWindows();
void installTipsAndAboutWindows(TipsAndAboutWindows* windows);

}  // namespace ports
