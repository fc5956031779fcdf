#include "persist/data_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/program_folder.h"
#include "persist/text.h"

namespace persist {
namespace {

namespace fs = std::filesystem;

std::string_view withoutTrailingSeparator(std::string_view path) {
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

}  // namespace

std::string XdgBaseFolder(const char* variable, std::string_view underHome) {
    // Relative values are to be ignored, as the base-directory rules say.
    if (auto value = environment(variable); value.starts_with('/')) return value;
    const auto home = environment("HOME");
    if (home.empty()) return {};
    return std::string(withoutTrailingSeparator(home)) + "/" + std::string(underHome);
}

std::string GetDataFolder(bool withSeparator) {
    const auto fallback = (program_folder::ProgramFolder() / "games").string();
    std::string path = XdgBaseFolder("XDG_DATA_HOME", ".local/share");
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

void SetDataFolder(std::string folder) { chosenFolder() = std::string(withoutTrailingSeparator(folder)); }

bool FolderExists(std::string_view path) {
    std::error_code error;
    return fs::is_directory(fs::path(withoutTrailingSeparator(TrimBlanks(path))), error);
}

std::vector<std::string> MatchingFiles(std::string_view path) {
    const auto slash = path.rfind('/');
    const auto folder = slash == std::string_view::npos ? std::string(".") : std::string(path.substr(0, slash + 1));
    const auto pattern = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto name = entry->path().filename().string();
        if (WildcardMatch(pattern, name) && entry->is_regular_file(error)) files.push_back(entry->path().string());
    }
    return files;
}

bool FileExists(std::string_view path) {
    if (path.find_first_of("*?") == std::string_view::npos) {
        std::error_code error;
        return fs::is_regular_file(fs::path(path), error);
    }
    return !MatchingFiles(path).empty();
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // Greedy matching with one remembered "*": linear in practice, never exponential.
    const auto nextCharacter = [](std::string_view text, std::size_t at) {
        return at + std::max<std::size_t>(1, FirstCharacters(text.substr(at), 1).size());
    };
    std::size_t p = 0, n = 0;
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n = nextCharacter(name, n);
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern;
            n = starName = nextCharacter(name, starName);
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string StatisticsFile(std::string_view player) { return GetDataFolder() + std::string(player) + ".dat"; }

std::string HistoryFile(std::string_view player, std::string_view game) {
    return GetDataFolder() + std::string(player) + "_" + std::string(game) + ".log";
}

std::string SavedGameFile(std::string_view game, std::string_view player) {
    return GetDataFolder() + std::string(game) + "_" + std::string(player) + ".krv";
}

}  // namespace persist
