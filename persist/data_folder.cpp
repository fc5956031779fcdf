/*
 * Decides where per-player files live and builds their names. GetDataFolder takes a folder set by
 * SetDataFolder, else the XDG data home under Vantremo/Pellmara, else the program folder's games
 * folder, creating it where it can. Each file name joins parts checked by IsFileNamePart with "_",
 * so an unusable part gives an empty path and a report instead.
 */
#include "persist/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "engine/program_folder.h"
#include "persist/file_io.h"
#include "persist/text.h"

namespace persist {
namespace {

namespace fs = std::filesystem;

std::string_view withoutTrailingSeparator(std::string_view path) {
    // Only one trailing slash goes, and a lone "/" is kept so the root stays a path.
    if (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

void reportUnusableName(std::string_view name) {
    TellOnce(std::string(name), "The name \"" + Printable(name) +
                                    "\" cannot be part of a file name, so no file is read or saved under it.");
}

// The data folder's file named by the parts joined with "_", or empty when a part cannot be used.
std::string dataFile(std::initializer_list<std::string_view> parts, std::string_view extension) {
    std::string name;
    for (const auto part : parts) {
        if (!IsFileNamePart(part)) {
            reportUnusableName(part);
            return {};
        }
        // Example: parts "player" and "game" give "player_game"; the first part gets no separator.
        name += (name.empty() ? "" : "_") + std::string(part);
    }
    return GetDataFolder() + name + std::string(extension);
}

}  // namespace

std::string XdgBaseFolder(const char* variable, std::string_view underHome) {
    // Relative values are to be ignored, as the base-directory rules say.
    if (auto value = environment(variable); value.starts_with('/')) return value;
    const auto home = environment("HOME");
    // Without HOME there is no base folder, and GetDataFolder falls back to the program's games
    // folder.
    if (home.empty()) return {};
    return std::string(withoutTrailingSeparator(home)) + "/" + std::string(underHome);
}

std::string GetDataFolder(bool withSeparator) {
    const auto fallback = (program_folder::ProgramFolder() / "games").string();
    std::string path = XdgBaseFolder("XDG_DATA_HOME", ".local/share");
    // A chosen folder wins over the environment and gets no Vantremo/Pellmara suffix.
    if (!chosenFolder().empty()) {
        path = chosenFolder();
        std::error_code error;
        fs::create_directories(path, error);
    } else if (path.empty()) {
        path = fallback;
    } else if (path != fallback) {
        path = std::string(withoutTrailingSeparator(TrimBlanks(path))) + "/Vantremo/Pellmara";
        std::error_code error;  // a folder that cannot be made shows when its files are used
        fs::create_directories(path, error);
    }
    if (withSeparator) path += "/";
    return path;
}

// Stored without its trailing slash so that GetDataFolder adds exactly one.
void SetDataFolder(std::string folder) { chosenFolder() = std::string(withoutTrailingSeparator(folder)); }

bool FolderExists(std::string_view path) {
    std::error_code error;
    return fs::is_directory(fs::path(withoutTrailingSeparator(TrimBlanks(path))), error);
}

std::vector<std::string> FilesNamed(std::string_view folder, std::string_view prefix, std::string_view suffix) {
    std::vector<std::string> files;
    std::error_code error;
    // The first error ends the loop, keeping what was found; a missing folder gives an empty list,
    // in no sorted order.
    for (fs::directory_iterator entry(fs::path(folder), error), end; !error && entry != end; entry.increment(error)) {
        const auto name = entry->path().filename().string();
        // The length check keeps prefix and suffix from overlapping: "ab" fails prefix "ab" with
        // suffix "b".
        if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix) &&
            entry->is_regular_file(error))
            files.push_back(entry->path().string());
    }
    return files;
}

bool FileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(fs::path(path), error);
}

bool IsFileNamePart(std::string_view name) {
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    // Empty names, "." and ".." and either slash are refused, so no part can leave the data
    // folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           !control;
}

std::string StatisticsFile(std::string_view player) { return dataFile({player}, ".dat"); }

// Player and game come in different orders by file kind: a history is player_game.log, a saved
// game game_player.krv.
std::string HistoryFile(std::string_view player, std::string_view game) { return dataFile({player, game}, ".log"); }

std::string SavedGameFile(std::string_view game, std::string_view player) { return dataFile({game, player}, ".krv"); }

std::string ProposedSaveFile(std::string_view game, std::int32_t gameNumber) {
    return dataFile({game, std::to_string(gameNumber)}, ".krv");
}

std::string TourSaveFile(std::string_view tour, std::string_view player) {
    return dataFile({tour, player}, "_save.krv");
}

std::string TourGameFile(std::string_view tour, std::string_view player) { return dataFile({tour, player}, ".krv"); }

std::string TourHistoryFile(std::string_view player, std::string_view tour) {
    return dataFile({player, tour}, ".lgt");
}

}  // namespace persist
