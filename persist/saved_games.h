#pragma once
// Saved games: the deal's numbers and the undo history of a game in progress, as lines of
// comma-separated integers ended by CR LF:
//   catalogue number, game number
//   n, the number of undo records
//   n lines of the six fields of an undo record, oldest first
//   redeals used, snapshot mark (-1 for none), restarted flag, 0, 0, 0
// Reading checks the shape of a file only; whether its records fit a game is the replay's
// business.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/undo_history.h"

namespace persist {

// Larger files cannot be read: a million records and more.
inline constexpr std::size_t kSavedGameFileLimit = std::size_t{32} << 20;

struct SavedGame {
    std::int32_t Game = 0;        // catalogue number
    std::int32_t GameNumber = 0;  // the deal
    std::vector<engine::MoveRecord> UndoList;  // oldest first
    std::int32_t RedealsUsed = 0;
    std::int32_t SnapshotMark = -1;
    bool Restarted = false;
    bool operator==(const SavedGame&) const = default;
};

std::string FormatSavedGame(const SavedGame& game);

// The saved game of a file's text; nothing when the text is not one: a line that is not a list of
// whole 32-bit numbers, a line of the wrong length, or a record count that differs from the
// records there. A last line end may be missing.
std::optional<SavedGame> ParseSavedGame(std::string_view text);

// Nothing for a missing file, one that cannot be read, or one that is not a saved game.
std::optional<SavedGame> ReadSavedGameFile(const std::string& path);

// Replaces the file in one step.
std::error_code WriteSavedGameFile(const std::string& path, const SavedGame& game);

// The player's game in progress of each game ("automatic" saved games), flagged in the game's
// record of his statistics file: only a flagged file is ever read. Players are numbers of the
// player table (0 the current player), games catalogue numbers.

// The automatic file; empty when a name cannot be part of a file name.
std::string AutomaticSavedGameFile(int game, int player = 0);
bool HasSavedGame(int game, int player = 0);
// Flags the game and writes its file; on failure the flag is cleared again and false returned.
bool KeepSavedGame(int game, const SavedGame& saved, int player = 0);
// The flagged file's saved game; nothing when there is none or it cannot be read.
std::optional<SavedGame> ReadKeptGame(int game, int player = 0);
// Clears the flag and deletes the file, when the game has one.
void DeleteSavedGame(int game, int player = 0);
// The same for every game of the catalogue.
void DeleteAllSavedGames(int player = 0);

}  // namespace persist
