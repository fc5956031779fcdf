#pragma once
// What the tray does: which minimised window goes there, what its icon's clicks and its menu
// do, and what that menu holds.

#include <span>
#include <string_view>

#include "ui/logic/ports/tray.h"

namespace ui_logic {

// An item of a tray menu (mnuTray); an item without a name is a separator.
struct TrayMenuItem {
    const char* name;
    const char* caption;
};

std::span<const TrayMenuItem> TrayMenu(ports::TrayWindow window);

// A window was just minimised: it goes to the tray when the player's Tray setting is on and the
// desktop has a tray. True when it went.
bool WindowMinimised(ports::TrayWindow window);

// A double click on the icon restores the window; other clicks do nothing (the menu comes up
// by itself).
void TrayIconDoubleClicked(ports::TrayWindow window);

// "Restore Pellmara" restores the window; "E&xit" closes the game window as its Close command
// does, when it is the game window's menu, and then the game-selection window, which ends the
// program.
void RunTrayMenuItem(ports::TrayWindow window, std::string_view item);

}  // namespace ui_logic
