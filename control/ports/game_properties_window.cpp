/*
 * Keeps the installed rules window as an unowned pointer; while it is null, gamePropertiesWindow()
 * returns a fallback that ignores the content and returns at once.
 */
#include "control/ports/game_properties_window.h"

namespace ports {
namespace {

class NoGamePropertiesWindow final : public GamePropertiesWindow {
public:
    void showGameProperties(const wizard::GamePropertiesContent&) override {}
};

NoGamePropertiesWindow fallback;
GamePropertiesWindow* installed = nullptr;

}  // namespace

GamePropertiesWindow& gamePropertiesWindow() { return installed ? *installed : fallback; }
void installGamePropertiesWindow(GamePropertiesWindow* window) { installed = window; }

}  // namespace ports
