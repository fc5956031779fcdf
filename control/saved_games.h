#pragma once
// Games in progress kept in files: the player's automatic saved game of each game, kept when he
// leaves an unfinished game with game saving on and replayed when he comes back, and the files he
// saves and opens himself. A saved game is the deal's number and the undo history; coming back
// deals the number again and redoes every step, visibly.
//
// A file is outside input: before a card moves, its records are checked against the game's deck
// and table, and during the replay every record against the table before it is carried out.

#include <optional>
#include <string>

#include "persist/saved_games.h"

namespace control {

// The open game as it would be saved.
persist::SavedGame PresentSavedGame();

// Saves the open game: to the player's automatic file of it when `path` is empty, else to `path`.
// False when it could not be written.
bool SaveGame(const std::string& path = {});

// The saved game to resume in the open game window: the player's automatic one when `fromPath` is
// false, else the file at `path`. Nothing when there is none, the file cannot be read, it is
// another game's, or its records cannot be this game's: an unknown kind, a card not of the
// game's deck, a pile the table does not have, a count that does not fit the records before it.
std::optional<persist::SavedGame> LoadSavedGame(bool fromPath, const std::string& path = {});

// Whether a saved game can be the open game's, before anything is dealt: the checks of
// LoadSavedGame.
bool FitsOpenGame(const persist::SavedGame& saved);

// Redoes the saved game's moves on its deal, just laid out, at the player's replay speed, keeping
// the window painted in between; then takes its redeals, snapshot and restart flag. False when a
// record did not fit the table, which is then half replayed: the caller deals afresh.
bool ReplaySavedGame(const persist::SavedGame& saved);

// The current player's automatic saved game of the open game, when there is one.
void DeleteSavedGame();

// Leaving the game window with game saving on: keeps the game in progress, or drops the saved
// game of one that has ended.
void KeepOrDropSavedGame(bool gameEnded);

// The game window's "Game Saving", "Save &As..." and "&Open Game..."; nothing while it is busy.
void GameSavingCommand();
void SaveAsCommand();
void OpenGameCommand();

}  // namespace control
