/*
 * Keeps the installed tips and about windows as an unowned pointer; while it is null,
 * tipsAndAboutWindows() returns a fallback on which both show calls do nothing.
 */
#include "control/ports/tips_and_about_windows.h"

namespace ports {
namespace {

class NoTipsAndAboutWindows final : public TipsAndAboutWindows {
public:
    void showTips() override {}
    void showAbout() override {}
};

NoTipsAndAboutWindows fallback;
TipsAndAboutWindows* installed = nullptr;

}  // namespace

TipsAndAboutWindows& tipsAndAboutWindows() { return installed ? *installed : fallback; }
void installTipsAndAboutWindows(TipsAndAboutWindows* windows) { installed = windows; }

}  // namespace ports
