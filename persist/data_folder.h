#pragma once
// Where the player's data lives, and the names of the files in it. Paths are text joined with
// "/"; a folder returned with its separator ends in "/".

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
// True when the path names a file; its last part may hold the wildcards "*" and "?".
bool FileExists(std::string_view path);
// The files matching such a path, in no particular order.
std::vector<std::string> MatchingFiles(std::string_view path);
// "*" matches any run of characters, "?" any one character; nothing else is special.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// The player's statistics: player + ".dat".
std::string StatisticsFile(std::string_view player);
// The history of one game for one player: player + "_" + game + ".log".
std::string HistoryFile(std::string_view player, std::string_view game);
// The game in progress of one game for one player: game + "_" + player + ".krv".
std::string SavedGameFile(std::string_view game, std::string_view player);

}  // namespace persist
