#pragma once
// The built-in games: the numbers that make each one what it is, and how each lays out its
// piles and deals.

#include <functional>

namespace engine {

// The games the player designs are set up and laid out by their own module, which installs
// itself here; unset, such a game cannot be set up.
struct DesignedGameHooks {
    std::function<bool()> SetUp;
    std::function<void()> LayOut;
};

DesignedGameHooks& designedGameHooks();

// Sets the values of the game GameIndex names: deck size, pile numbering, spacing, rule
// families, method numbers, default options, and which option menus the window shows. False,
// with every pile range cleared, when GameIndex names no game that can be set up.
bool GameSetup();

// Lays the current game out on the freshly emptied pile table (NewPileTable) for the window's
// present size, deals Deck, and empties the history so that the deal cannot be undone. Plays
// the deal sound first and clears Busy at the end.
void GameLayout();

}  // namespace engine
