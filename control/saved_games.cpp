/*
 * Saves the open game as its deal number, undo records, redeals, snapshot mark and restart flag,
 * to the player's automatic slot or a chosen file, and brings one back. Every loaded game passes
 * FitsOpenGame, which checks each record's cards and piles before anything moves; ReplaySavedGame
 * then redoes the records on the fresh deal and only afterwards takes the snapshot mark and
 * restart flag.
 */
#include "control/saved_games.h"

#include <algorithm>

#include "control/game_control.h"
#include "control/ports/file_dialog.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/message_box.h"
#include "engine/undo_history.h"
#include "persist/data_folder.h"
#include "persist/players.h"
#include "platform/hooks.h"
#include "play/undo.h"

namespace control {
namespace {

constexpr const char* kPellmaraFiles = "Pellmara Files";

const std::string& gameName() {
    return engine::catalogue().GameNames[static_cast<std::size_t>(engine::gameState().GameIndex)];
}

// The files the dialogs list first: those named after the open game.
std::string ofThisGame() { return gameName() + "*.krv"; }

bool isPile(std::int32_t p) { return p >= 1 && p <= engine::table().PileCount; }

// The fields of a record that name cards and piles, by its kind; false for a kind play never writes.
bool fieldsFit(const engine::MoveRecord& r, int deckSize) {
    const bool card = engine::IsDeckCard(r.Card, deckSize);
    switch (r.Kind) {
        // A card move needs a card of this deck and two real piles, which may be the same one.
        case engine::kCardMove: return card && isPile(r.FromPile) && isPile(r.ToPile);
        // A block move's Card is only checked to be at least 1, not to be a deck card.
        case engine::kBlockMove: return r.Card >= 1 && isPile(r.FromPile) && isPile(r.ToPile);
        // A card turned up must stay on its pile.
        case engine::kTurnUp: return card && isPile(r.FromPile) && r.ToPile == r.FromPile;
        case engine::kTurnOver:
        case engine::kTurnOverAll: return r.Card >= 0 && isPile(r.FromPile) && isPile(r.ToPile) && r.FromPile != r.ToPile;
        case engine::kDealRounds:
        // These kinds have no pile checked; only a negative Card is refused.
        case engine::kFillEmpty: return r.Card >= 0;
        default: return false;
    }
}

}  // namespace

// Header fields first, then each record, then the sequence as a whole; the snapshot mark may run
// from -1 to the record count, e.g. -1 to 12 for 12 records.
bool FitsOpenGame(const persist::SavedGame& saved) {
    const auto& records = saved.UndoList;
    const int deckSize = engine::dealState().DeckSize;
    if (saved.Game != engine::gameState().GameIndex || saved.GameNumber < 0 || saved.RedealsUsed < 0) return false;
    if (saved.SnapshotMark < -1 || saved.SnapshotMark > static_cast<std::int64_t>(records.size())) return false;
    if (!std::all_of(records.begin(), records.end(), [&](const auto& r) { return fieldsFit(r, deckSize); }))
        return false;
    return play::RedoListFor(records).has_value();
}

persist::SavedGame PresentSavedGame() {
    const engine::UndoHistory& history = engine::undoHistory();
    return {.Game = engine::gameState().GameIndex,
            .GameNumber = engine::dealState().GameNumber,
            .UndoList = history.UndoList,
            .RedealsUsed = engine::table().RedealsUsed,
            .SnapshotMark = history.SnapshotMark,
            .Restarted = engine::gameState().Restarted};
}

// An empty path keeps the game in the player's slot for this GameIndex; a true result from
// WriteSavedGameFile is treated as failure.
bool SaveGame(const std::string& path) {
    if (path.empty()) return persist::KeepSavedGame(engine::gameState().GameIndex, PresentSavedGame());
    return !persist::WriteSavedGameFile(path, PresentSavedGame());
}

std::optional<persist::SavedGame> LoadSavedGame(bool fromPath, const std::string& path) {
    auto saved = fromPath ? persist::ReadSavedGameFile(path) : persist::ReadKeptGame(engine::gameState().GameIndex);
    if (!saved || !FitsOpenGame(*saved)) return std::nullopt;
    return saved;
}

bool ReplaySavedGame(const persist::SavedGame& saved) {
    // Input stays locked out by Busy while the window paints between steps; only its close box
    // is heard, and closing it stops the replay.
    engine::gameState().Busy = true;
    persist::ApplyAnimationSpeed(1);
    // Pending window messages are handled between steps; once the game window is closed the step
    // answers false and the replay stops.
    const bool replayed = play::ReplayHistory(saved.UndoList, [] {
        platform::processPendingMessages();
        return controlState().GameWindowOpen;
    }) && engine::table().RedealsUsed == saved.RedealsUsed;
    persist::ApplyAnimationSpeed(0);
    if (!replayed) return false;
    engine::undoHistory().SnapshotMark = saved.SnapshotMark;
    // A mark of -1 means no snapshot; with one, both undo-to-snapshot controls are enabled.
    if (saved.SnapshotMark >= 0) {
        for (const char* control : {"mnuUndoSnap", "cmdUndoSnap"}) ports::gameWindow().setControlEnabled(control, true);
    }
    engine::gameState().Restarted = saved.Restarted;
    return true;
}

void DeleteSavedGame() { persist::DeleteSavedGame(engine::gameState().GameIndex); }

void KeepOrDropSavedGame(bool gameEnded) {
    // A game that is over is dropped even when the caller says it has not ended.
    if (gameEnded || engine::gameState().GameOver) DeleteSavedGame();
    else SaveGame();
}

void GameSavingCommand() {
    if (engine::gameState().Busy) return;
    persist::Player& player = CurrentPlayer();
    // Turning saving off asks first and, on Yes, deletes the saved games; turning it on asks
    // nothing.
    if (player.Saving) {
        const auto answer = ports::messageBox().show(
            "Turning Game Saving off will destroy all currently saved games for " + player.Name +
                ".  Do you want to remove Game Saving?",
            "Game Saving", ports::Buttons::YesNo, ports::Icon::Critical);
        if (answer != ports::Answer::Yes) return;
        persist::DeleteAllSavedGames();
    }
    player.Saving = !player.Saving;
    ports::gameWindow().setControlChecked("mnuSave", player.Saving);
}

void SaveAsCommand() {
    if (engine::gameState().Busy) return;
    const auto proposed = persist::ProposedSaveFile(gameName(), engine::dealState().GameNumber);
    // Cancelling the dialog saves nothing; the proposed file is named from the game and deal.
    if (const auto path = ports::fileDialog().saveFile({{kPellmaraFiles, ofThisGame()}}, proposed)) SaveGame(*path);
}

void OpenGameCommand() {
    if (engine::gameState().Busy) return;
    // This game's files are listed first, then every .krv file, starting in the data folder.
    const auto path = ports::fileDialog().openFile({{gameName() + " Files", ofThisGame()}, {kPellmaraFiles, "*.krv"}},
                                                   persist::GetDataFolder(false));
    if (path) StartGame(true, *path);
}

}  // namespace control
