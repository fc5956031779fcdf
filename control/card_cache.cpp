// Card sets rendered at sizes the program does not ship, kept in the per-user cache.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "control/startup.h"
#include "engine/program_folder.h"
#include "persist/data_folder.h"

namespace control {
namespace {

namespace fs = std::filesystem;

fs::path cachedFile(const fs::path& cardSetFile, CardPixels size) {
    return CardCacheFolder() / cardSetFile.stem() /
           (std::to_string(size.width) + "x" + std::to_string(size.height) + ".dat");
}

// Older than what it was rendered from: the set (rebuilt with the program) or its recipe.
bool isStale(const fs::path& file, const fs::path& cardSetFile, const fs::path& recipe) {
    std::error_code error;
    const auto rendered = fs::last_write_time(file, error);
    if (error) return true;
    for (const fs::path& source : {cardSetFile, recipe}) {
        const auto changed = fs::last_write_time(source, error);
        if (error || changed > rendered) return true;
    }
    return false;
}

// A size file is tens of megabytes, and every window size may want its own: only the sizes used
// last stay, the file just used among them.
void keepRecentSizes(const fs::path& folder) {
    static const std::regex kSizeFile(R"(\d+x\d+\.dat)");
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> sizes;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!std::regex_match(entry.path().filename().string(), kSizeFile) || !entry.is_regular_file(error)) continue;
        sizes.emplace_back(entry.last_write_time(error), entry.path());
    }
    if (sizes.size() <= kCachedSizesPerSet) return;
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto old = sizes.begin() + kCachedSizesPerSet; old != sizes.end(); ++old) fs::remove(old->second, error);
}

std::optional<std::string> render(const fs::path& cardSetFile, CardPixels size) {
    const fs::path recipe = CardSetRecipe(cardSetFile);
    const fs::path file = cachedFile(cardSetFile, size);
    std::error_code error;
    if (!cardSetRendering().Render || !fs::is_regular_file(recipe, error)) return std::nullopt;
    fs::create_directories(file.parent_path(), error);
    if (error || !cardSetRendering().Render(recipe.string(), size.width, size.height, file.string()) || !IsCardSetFile(file.string()))
        return std::nullopt;
    keepRecentSizes(file.parent_path());
    return file.string();
}

}  // namespace

CardSetRendering& cardSetRendering() {
    static CardSetRendering rendering;
    return rendering;
}

fs::path CardCacheFolder() { return fs::path(persist::XdgBaseFolder("XDG_CACHE_HOME", ".cache")) / "pellmara"; }

fs::path CardSetRecipe(const fs::path& cardSetFile) {
    return program_folder::ProgramFolder() / "decks" / (cardSetFile.stem().string() + ".args");
}

std::optional<std::string> CachedCardSet(const std::string& cardSetFile, CardPixels size) {
    const fs::path file = cachedFile(cardSetFile, size);
    if (isStale(file, cardSetFile, CardSetRecipe(cardSetFile)) || !IsCardSetFile(file.string()))
        return render(cardSetFile, size);
    // Used now: it is among the last to go.
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return file.string();
}

std::optional<std::string> RenderCachedCardSet(const std::string& cardSetFile, CardPixels size) {
    return render(cardSetFile, size);
}

}  // namespace control
