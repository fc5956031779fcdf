/*
 * Decides what the tray does for the game and selection windows through the tray port, matching
 * menu items by name against kRestore and kExit. A minimised window goes to the tray only when the
 * player's setting is on and a tray is available.
 */
#include "ui/logic/tray.h"

#include "control/game_control.h"
#include "control/ports/selection_window.h"
#include "control/startup.h"
#include "persist/players.h"

namespace ui_logic {
namespace {

using ports::TrayWindow;

constexpr const char* kRestore = "mnuTrayRestore";
constexpr const char* kExit = "mnuTrayExit";

// The entry with null name and caption is the separator between the two items.
constexpr TrayMenuItem kSelectionMenu[] = {
    {kRestore, "Restore Pellmara"},
    {nullptr, nullptr},
    {kExit, "E&xit"},
};
constexpr TrayMenuItem kGameMenu[] = {
    {kRestore, "Restore Pellmara"},
    {kExit, "E&xit"},
};

void exitFromTray(TrayWindow window) {
    if (window == TrayWindow::Game) {
        // A game named on the command line ends the program as its window closes.
        const bool endsProgram = control::startupState().CommandLineGame;
        control::RunGameCommand(control::GameCommand::Close);
        // For a game named on the command line, closing it already ends the program, so the
        // selection window is left alone.
        if (endsProgram) return;
    }
    ports::selectionWindow().closeWindow();
}

}  // namespace

std::span<const TrayMenuItem> TrayMenu(TrayWindow window) {
    if (window == TrayWindow::Game) return kGameMenu;
    return kSelectionMenu;
}

bool WindowMinimised(TrayWindow window) {
    if (!persist::CurrentPlayer().Tray || !ports::tray().available()) return false;
    ports::tray().hideToTray(window);
    return true;
}

void TrayIconDoubleClicked(TrayWindow window) { ports::tray().restoreFromTray(window); }

void RunTrayMenuItem(TrayWindow window, std::string_view item) {
    if (item == kRestore) ports::tray().restoreFromTray(window);
    else if (item == kExit) exitFromTray(window);
}

}  // namespace ui_logic
