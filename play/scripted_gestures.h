#pragma once
// Gestures aimed at cards by where they lie, played through the game window's handlers as a
// player's mouse would: how the headless driver, the tests and the benchmarks play.

#include <optional>

#include "engine/pile_table.h"

namespace play {

// The middle of what the card in slot `slot` of pile p shows: all of it on top of the pile,
// else the strip the next card leaves uncovered. Empty for a card hidden by the next one.
std::optional<engine::Point> CardPoint(int p, int slot);
// The middle of the place pile p's first card takes.
engine::Point PlacePoint(int p);
// A point of pile p's area that none of its cards covers: its first card's place when it is
// empty, else below its top card. Empty when its cards fill its area.
std::optional<engine::Point> EmptyPoint(int p);
// Where to release a card pressed at `press` so that it lies on pile q's top card, or, for an
// empty pile, over the middle of q's area.
engine::Point DropPoint(int card, engine::Point press, int q);

// Left press, one move, release.
void Drag(engine::Point press, engine::Point release);
void Click(engine::Point at);
void RightClick(engine::Point at);
// Two clicks, the second one reported as a double-click, as the window toolkit does.
void DoubleClick(engine::Point at);

}  // namespace play
