#pragma once
// The built-in games: the numbers that make each one what it is, and how each lays out its
// piles and deals.

namespace engine {

// Sets the values of the game GameIndex names: deck size, pile numbering, spacing, rule
// families, method numbers, default options, and which option menus the window shows. False,
// with every pile range cleared, when GameIndex names no built-in game.
bool GameSetup();

// Lays the current game out on the freshly emptied pile table (NewPileTable) for the window's
// present size, deals Deck, and empties the history so that the deal cannot be undone. Plays
// the deal sound first and clears Busy at the end.
void GameLayout();

}  // namespace engine
