// Card sets rendered at sizes the program does not ship, kept in the per-user cache.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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

std::optional<std::string> render(const fs::path& cardSetFile, CardPixels size) {
    const fs::path recipe = CardSetRecipe(cardSetFile);
    const fs::path file = cachedFile(cardSetFile, size);
    std::error_code error;
    if (!cardSetRendering().Render || !fs::is_regular_file(recipe, error)) return std::nullopt;
    fs::create_directories(file.parent_path(), error);
    if (error || !cardSetRendering().Render(recipe.string(), size.width, size.height, file.string()) || !IsCardSetFile(file.string()))
        return std::nullopt;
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
    if (!isStale(file, cardSetFile, CardSetRecipe(cardSetFile)) && IsCardSetFile(file.string())) return file.string();
    return render(cardSetFile, size);
}

std::optional<std::string> RenderCachedCardSet(const std::string& cardSetFile, CardPixels size) {
    return render(cardSetFile, size);
}

}  // namespace control
