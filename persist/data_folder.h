#pragma once
// Where the player's data lives, and the names of the files in it. Paths are text joined with
// "/"; a folder returned with its separator ends in "/".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace persist {

// $variable when it holds an absolute path, else $HOME/underHome; empty when neither is known.
std::string XdgBaseFolder(const char* variable, std::string_view underHome);

// The per-user data folder: $XDG_DATA_HOME (or ~/.local/share) followed by "/Vantremo/Pellmara",
// both created when missing. Without either, the program folder's "games" folder, which is
// never created here.
std::string GetDataFolder(bool withSeparator = true);
// From now on the data folder is `folder` (created when missing), as a driver's option chooses;
// empty goes back to the per-user folder.
void SetDataFolder(std::string folder);

// True when the path, without blanks around it and one trailing "/", names a folder.
bool FolderExists(std::string_view path);
// True when the path names a file. Nothing in it is a pattern.
bool FileExists(std::string_view path);
// The files of `folder` whose names begin with `prefix` and end with `suffix`, taken literally,
// in no particular order.
std::vector<std::string> FilesNamed(std::string_view folder, std::string_view prefix, std::string_view suffix);

// True when a name (of a player, a game or a tour) can be part of a file name in the data folder:
// not empty, not "." or "..", no "/" or "\" and no control characters.
bool IsFileNamePart(std::string_view name);

// The files of the data folder named after players and games. A name that cannot be part of a
// file name gives an empty path, which every file operation refuses, and is reported to the
// player once per run: its entry stays where it is stored, but no file is read or written for it.
// The player's statistics: player + ".dat".
std::string StatisticsFile(std::string_view player);
// The history of one game for one player: player + "_" + game + ".log".
std::string HistoryFile(std::string_view player, std::string_view game);
// The game in progress of one game for one player: game + "_" + player + ".krv".
std::string SavedGameFile(std::string_view game, std::string_view player);
// The name proposed for a game saved by hand: game + "_" + game number + ".krv".
std::string ProposedSaveFile(std::string_view game, std::int32_t gameNumber);
// A saved tour's position, scores and number: tour + "_" + player + "_save.krv".
std::string TourSaveFile(std::string_view tour, std::string_view player);
// The game in progress of a saved tour: tour + "_" + player + ".krv".
std::string TourGameFile(std::string_view tour, std::string_view player);
// The finished tours of one tour for one player: player + "_" + tour + ".lgt".
std::string TourHistoryFile(std::string_view player, std::string_view tour);

}  // namespace persist
