#pragma once
// Which moves are legal, and where a dropped, right-clicked or refused card or block ends up.
//
// The rules are data: each pile's BuildRule (what may go on its top card) and EmptyAccepts
// (what may start it while it is empty), and the game's GameKind (which blocks move as a unit
// and whether free cells and empty columns limit their size). The operations read and set the
// move registers of the pile table: MovingCard, TargetCard, BlockCards and BlockSize.

namespace play {

// Whether MovingCard may go on TargetCard by the BuildRule of TargetCard's pile.
bool CanPlace();

// Whether the block from MovingCard, a covered card, to the top of its pile may be lifted.
bool CanPickUpBlock();
// The largest block that may move, by the free cells and empty tableau piles that would take
// MovingCard. toEmpty: the block goes to one of those empty piles. Without countEmptyTableau
// the free cells alone count.
int BlockCapacity(bool toEmpty, bool countEmptyTableau = true);
// Empty piles of first..last that would take MovingCard.
int CountOpenPiles(int first, int last);
// Whether the group rule keeps the block in BlockCards from tableau pile q unless it lands on
// q's top card: it may not be larger than what may go to an empty pile.
bool ExceedsDropLimit(int q);

// Whether the game forbids lifting MovingCard, an uncovered card, off its pile.
bool PickUpForbidden();
// Fills BlockCards and BlockSize from MovingCard to the top of its pile, and starts a block drag.
void PrepareBlock();

// A dragged card or block released over TargetCard, or over no card at the point (x, y). What
// nothing takes glides back to where it was picked up.
void DropCard();
void DropCardOnPile(int x, int y);
void DropBlock();
void DropBlockOnPile(int x, int y);

// Sends the card (it becomes MovingCard) wherever it may go, with the block on it when it is
// covered: a foundation first, then the tableau, then a free cell. True when it moved.
bool AutoMoveCard(int card);
// Moves MovingCard to the first pile of first..last that takes it, piles with cards first.
bool MoveToRange(int first, int last);
// Moves BlockCards onto pile q when it takes them.
bool MoveBlockTo(int q);
// Moves MovingCard onto pile q when it takes it.
bool TryDropOnPile(int q);
// Moves the card, its pile's top card, to pile p with a glide, recorded for undo.
void GlideCard(int card, int p);

}  // namespace play
