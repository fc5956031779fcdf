#pragma once
// The rules window of a designed game, modal over the game window: one row per rule. The window
// toolkit shows it; tests record what it was given.

#include "wizard/game_properties.h"

namespace ports {

class GamePropertiesWindow {
public:
    virtual ~GamePropertiesWindow() = default;
    // Shows the rules until the player closes the window.
    virtual void showGameProperties(const wizard::GamePropertiesContent& content) = 0;
};

// The installed window; until one is installed, nothing is shown.
GamePropertiesWindow& gamePropertiesWindow();
void installGamePropertiesWindow(GamePropertiesWindow* window);

}  // namespace ports
