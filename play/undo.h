#pragma once
// Undo, redo and the snapshot mark over the history of engine/undo_history.h, where every pile
// operation records its entries (RecordMove) and a new deal empties it (ClearHistory).
//
// One undo takes back one step: a card, a block with its cards, a turn of stock cards, a deal
// round, or a fill together with the move that emptied the pile; a turn-up is taken back
// together with the step before it. Redo performs the steps again, in the opposite order, and
// writes them back to the undo list. Neither runs the after-move step.

#include "engine/undo_history.h"

namespace play {

// Appends an undone entry to the redo list.
void PushRedo(const engine::MoveRecord& entry);

// Undo and redo of the newest step; nothing when the list is empty.
void UndoOne();
void RedoOne();

// Remembers the length of the undo list; UndoToSnapshot undoes back to it, or everything when
// the list has become shorter than that.
void TakeSnapshot();
void UndoToSnapshot();

}  // namespace play
