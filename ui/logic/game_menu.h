#pragma once
// What the game-selection window decides: which game its buttons, its wizard list and the random
// game open, and where the window is placed on the screen from one run to the next.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/game_window.h"

namespace ui_logic {

// Opens the game window for catalogue entry `game`.
void PlayCatalogueGame(int game);
// Opens the first designed game of exactly that name; false, doing nothing, when there is none.
bool PlayWizardGame(std::string_view name);

// The catalogue entry for a uniform draw r in [0, 1): every entry, built-in or designed, is
// equally likely.
int RandomGameIndex(int gameCount, double r);
// Opens a random catalogue entry, drawn from a generator seeded from the clock.
void PlayRandomGame();

// The smallest window, in pixels (2500 x 3000 twips).
inline constexpr int kMenuMinimumWidth = 167;
inline constexpr int kMenuMinimumHeight = 200;

struct MenuPlacement {
    bool Maximised = false;  // the frame is then left as it is
    ports::WindowFrame Frame;
};

// Where the window goes when it is shown: maximised when it was left so, else at its stored
// place and size, kept on the screen and never below the smallest size. A value never stored
// keeps the window's current one.
MenuPlacement PlaceGameMenuWindow(const ports::WindowFrame& current);
// Stores the window's place, size and state; nothing while it is minimised.
void WriteGameMenuSetting(const ports::WindowFrame& frame, ports::WindowState state);

}  // namespace ui_logic
