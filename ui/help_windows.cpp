/*
 * Owns the help viewer and registers it, and itself as the tips and about windows, with the ports,
 * and plugs the splash, help centre and tips into the start-up hooks and the splash's closing into
 * the player hooks. The destructor closes any splash and undoes each registration.
 */
#include "ui/help_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include "control/startup.h"
#include "persist/players.h"
#include "ui/about_dialog.h"
#include "ui/help_centre_dialog.h"
#include "ui/tips_dialog.h"

namespace ui {

HelpWindows::HelpWindows() {
    ports::installHelpFile(&viewer_);
    ports::installTipsAndAboutWindows(this);
    control::StartupHooks& hooks = control::startupHooks();
    hooks.ShowSplash = [this] { showSplash(); };
    hooks.ShowHelpCentre = [] { ShowHelpCentre(QApplication::activeWindow()); };
    hooks.ShowTips = [this] { showTips(); };
    persist::playerHooks().CloseSplash = [this] { closeSplash(); };
}

HelpWindows::~HelpWindows() {
    closeSplash();
    persist::playerHooks().CloseSplash = [] {};
    control::startupHooks() = {};
    ports::installTipsAndAboutWindows(nullptr);
    ports::installHelpFile(nullptr);
}

void HelpWindows::showTips() { TipsDialog(QApplication::activeWindow()).exec(); }

void HelpWindows::showAbout() { AboutDialog(QApplication::activeWindow()).exec(); }

void HelpWindows::showSplash() {
    constexpr int kLongestWaitMilliseconds = 300;
    splash_ = new SplashWindow;
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    splash_->show();
    QElapsedTimer waited;
    waited.start();
    // Waits at most 300 ms for the window to be exposed, handling no user input; splash_ is a
    // QPointer, so a splash closed and deleted meanwhile reads null and ends the wait.
    while (splash_ && !splash_->windowHandle()->isExposed() && waited.elapsed() < kLongestWaitMilliseconds)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    if (splash_) splash_->repaint();
}

void HelpWindows::closeSplash() {
    if (splash_) splash_->close();
}

}  // namespace ui
