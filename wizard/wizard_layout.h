#pragma once
// How a designed game is laid out and dealt: its play values and pile numbering, the window it
// needs, the piles' places and rules, and the deal. Every designed game has the same shape:
// tableau piles of equal length, free cells, foundations in the top row, and a stock with a waste
// when the tableau does not take every card.

#include <optional>

#include "engine/ports/game_window.h"

namespace wizard {

// Play values, pile numbering, window and card steps of the current rules' game. Shows the
// AutoPlay menu item and switches autoplay on. False when the screen is too narrow for the game
// and the player declines to change it.
bool SetUpWizardGame();

// A game needs a screen at least this wide (and high): until the screen is, asks whether to
// change its resolution. False when the player declines.
bool CheckScreenWidth(int width, int height);

// The screen a designed game of this many tableau piles needs, and the window it is played in on
// a screen this wide (none: the window keeps its size).
struct DesignedWindow {
    int ScreenWidth = 0;  // at least; 0 for any
    int ScreenHeight = 0;
    std::optional<ports::WindowFrame> Size;  // width and height only
};
DesignedWindow DesignedWindowFor(int piles, int screenWidth);

// Places the piles for the window's size and the card size and gives them their rules.
void PlaceWizardPiles();

// Places the piles, gives them their rules, and deals: the deck of one more shuffle at a game's
// start (the same deck again on a restart), base cards, a random base on the first foundation,
// face-down then face-up rounds, and the first turn of the stock. The deal cannot be undone.
void DealWizardGame();

// Lets the engine set up and lay out designed games from their rules, and the statistics count
// their cards.
void InstallDesignedGames();

}  // namespace wizard
