/*
 * Keeps the installed Select Game window as an unowned pointer; while it is null,
 * selectGameWindow() returns a fallback that never shows the box and answers nothing, as a cancel
 * does.
 */
#include "control/ports/select_game_window.h"

namespace ports {
namespace {

class NoSelectGameWindow final : public SelectGameWindow {
public:
    std::optional<std::int32_t> choose(control::SelectGameBox&) override { return std::nullopt; }
};

NoSelectGameWindow fallback;
SelectGameWindow* installed = nullptr;

}  // namespace

SelectGameWindow& selectGameWindow() { return installed ? *installed : fallback; }
void installSelectGameWindow(SelectGameWindow* window) { installed = window; }

}  // namespace ports
