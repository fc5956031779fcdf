#pragma once
// The help viewer and the small windows around the game: the help centre, the tips, the splash
// and the about window, made known to the logic through its ports and start-up hooks for as long
// as this object lives.

#include <QPointer>

#include "control/ports/tips_and_about_windows.h"
#include "ui/help_viewer.h"
#include "ui/splash_window.h"

namespace ui {

class HelpWindows final : public ports::TipsAndAboutWindows {
public:
    HelpWindows();
    ~HelpWindows() override;
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    void showTips() override;
    void showAbout() override;

    HelpViewer& viewer() { return viewer_; }

private:
    // Shows the splash and lets it paint before start-up goes on.
    void showSplash();
    void closeSplash();

    HelpViewer viewer_;
    QPointer<SplashWindow> splash_;
};

}  // namespace ui
