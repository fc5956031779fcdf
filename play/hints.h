#pragma once
// The Hint command. It does not point at a move, it makes one: the first legal move found in a
// fixed order, carried out as the player's own (recorded for undo and followed by the after-move
// step). A block of the tableau comes before any single card, single cards go to the same
// places a right-click sends them, and a face-down stock deals last. Foundations are never the
// source of a hinted move. When nothing moves, nothing is shown.

namespace play {

// Makes at most one move; nothing while a deal is laid out.
void HintMove();
// Moves the first block of two or more tableau cards that may move to another tableau pile:
// from the lowest-numbered pile, the largest block first. True when one moved.
bool HintBlock();
// Moves the top card of pile p, when it is face up, to a foundation, the tableau or a free cell,
// in that order.
bool HintFromPile(int p);
// Deals from the stock when its top card is face down.
void HintDeal();

}  // namespace play
