/*
 * Keeps the installed won-game window as an unowned pointer; while it is null, wonGameWindow()
 * returns a fallback whose show() answers Exit without asking.
 */
#include "control/ports/won_game_window.h"

namespace ports {
namespace {

class NoWonGameWindow final : public WonGameWindow {
public:
    WonGameResult show() override { return WonGameResult::Exit; }
};

NoWonGameWindow fallback;
WonGameWindow* installed = nullptr;

}  // namespace

WonGameWindow& wonGameWindow() { return installed ? *installed : fallback; }
void installWonGameWindow(WonGameWindow* window) { installed = window; }

}  // namespace ports
