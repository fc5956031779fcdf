/*
 * Holds the single undo history and writes moves into it, keeping the window's undo, redo and
 * snapshot controls enabled to match the lists.
 */
#include "engine/undo_history.h"

#include "engine/ports/game_window.h"

namespace engine {

UndoHistory& undoHistory() {
    static UndoHistory history;
    return history;
}

void RecordMove(std::int32_t kind, std::int32_t card, std::int32_t from, std::int32_t to, std::int32_t flip,
                std::int32_t animate) {
    UndoHistory& history = undoHistory();
    history.UndoList.push_back({kind, card, from, to, flip, animate});
    ports::GameWindow& window = ports::gameWindow();
    for (const char* control : {"mnuUndo", "cmdUndo", "mnuSnapshot", "cmdSnapShot"}) window.setControlEnabled(control, true);
    // While a redo writes its entries back the redo list must survive; any other move empties it
    // and disables Redo.
    if (history.Redoing) return;
    history.RedoList.clear();
    for (const char* control : {"mnuRedo", "cmdRedo"}) window.setControlEnabled(control, false);
}

void ClearHistory() {
    UndoHistory& history = undoHistory();
    history.UndoList.clear();
    history.RedoList.clear();
    // -1 marks no snapshot, since any length of UndoList, 0 included, can be a mark.
    history.SnapshotMark = -1;
    ports::GameWindow& window = ports::gameWindow();
    for (const char* control : {"mnuUndo", "cmdUndo", "mnuRedo", "cmdRedo"}) window.setControlEnabled(control, false);
}

}  // namespace engine
