#pragma once
// The built-in games: the numbers that make each one what it is, and how each lays out its
// piles and deals.

#include <functional>

#include "engine/pile_table.h"

namespace engine {

// The games the player designs are set up and laid out by their own module, which installs
// itself here; unset, such a game cannot be set up.
struct DesignedGameHooks {
    std::function<bool()> SetUp;
    std::function<void()> LayOut;
    // The piles' areas and rules for the window's size and the card size, without dealing.
    std::function<void()> PlacePiles;
    // Cards in the tallest fanned pile of a fresh deal.
    std::function<int()> TallestColumn;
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

// A card size to try a layout with, its fan step, and the least room to leave between columns.
struct CardFit {
    int width = 0;
    int height = 0;
    int faceUpStep = 0;
    int columnGap = 0;
};

// Whether the game set up last fits a window of this client size with these cards: every pile
// inside it, columns apart by the gap, and the tallest column of a fresh deal within its pile's
// area. The table is left as it was.
bool LayoutFits(TableSize size, CardFit cards);

// Places the piles again for the window's present size and the present card size; their cards,
// rules and marks stay, and every card moves to its place on its pile. Nothing is painted.
void RelayOutTable();

}  // namespace engine
