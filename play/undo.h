#pragma once
// Undo, redo and the snapshot mark over the history of engine/undo_history.h, where every pile
// operation records its entries (RecordMove) and a new deal empties it (ClearHistory).
//
// One undo takes back one step: a card, a block with its cards, a turn of stock cards, a deal
// round, or a fill together with the move that emptied the pile; a turn-up is taken back
// together with the step before it. Redo performs the steps again, in the opposite order, and
// writes them back to the undo list. Neither runs the after-move step.

#include <functional>
#include <optional>
#include <vector>

#include "engine/undo_history.h"

namespace play {

// Appends an undone entry to the redo list.
void PushRedo(const engine::MoveRecord& entry);

// Undo and redo of the newest step; nothing when the list is empty.
void UndoOne();
// False when the step did not fit the table: a card of it did not lie where its entry says, so
// that entry was not carried out.
bool RedoOne();

// The redo list that undoing every step of `undoList` (oldest first) would leave, so that redoing
// all of it makes the moves again in the order they were made. Nothing when the list cannot have
// been written by play: a count larger than the entries before it, or a block or deal that ties
// anything but card moves.
std::optional<std::vector<engine::MoveRecord>> RedoListFor(const std::vector<engine::MoveRecord>& undoList);

// Makes the moves of an undo history (of a saved game) again on its deal, just laid out: redoes
// every step, animated, calling `between` after each. False when the history cannot have been
// written by play, a step did not fit the table, or `between` answered false; the table is then
// partly replayed.
bool ReplayHistory(const std::vector<engine::MoveRecord>& undoList, const std::function<bool()>& between);

// Remembers the length of the undo list; UndoToSnapshot undoes back to it, or everything when
// the list has become shorter than that.
void TakeSnapshot();
void UndoToSnapshot();

}  // namespace play
