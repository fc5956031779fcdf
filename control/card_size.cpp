// The card size of each game and the loading of the player's card set.

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "engine/program_folder.h"
#include "control/startup.h"
#include "persist/players.h"

namespace control {
namespace {

constexpr std::array kWideGames = {2, 7, 11, 14, 16};  // Sea Towers, Double FreeCell, Repair, Bastion, Milligan Cell

// Card sizes by the player's setting (automatic, small, standard, large), the game's width
// class and the screen width: below 800, 800 to 1000, 1001 to 1199, 1200 and more pixels.
using ByScreen = std::array<int, 4>;
constexpr int S = kSmallCards;
constexpr int N = kStandardCards;
constexpr int L = kLargeCards;
constexpr std::array<std::array<ByScreen, 2>, 4> kCardSizes{{
    {{{N, N, L, L}, {S, N, N, L}}},  // automatic
    {{{S, S, S, S}, {S, S, S, S}}},  // small
    {{{N, N, N, N}, {S, N, N, N}}},  // standard
    {{{N, L, L, L}, {S, N, L, L}}},  // large
}};

std::size_t screenBand(int width) {
    if (width < 800) return 0;
    if (width <= 1000) return 1;
    if (width < 1200) return 2;
    return 3;
}

constexpr const char* kLoadProblem = "Dexlin.DLL Problem";
constexpr std::int32_t kCardSetLevel = 1000;
constexpr std::int32_t kEarlierCardSetLevel = 999;

// The file of a card set chosen by name; nothing for a name that would reach outside the
// program folder.
std::optional<std::string> cardSetFile(const std::filesystem::path& folder, const std::string& name) {
    if (name == persist::kDefaultCardSet) return (folder / kDefaultCardSetFile).string();
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    return (folder / (name + ".dat")).string();
}

// One part of a card set: the chosen file, else the default one; the player hears only of both
// failing.
void loadPart(const std::function<std::int32_t(const char*)>& load, const std::string& file,
              const std::string& defaultFile, const char* failure) {
    if (load(file.c_str()) || load(defaultFile.c_str())) return;
    ports::messageBox().show(failure + file, kLoadProblem, ports::Buttons::Ok, ports::Icon::None);
}

std::int32_t scaledStep(std::int32_t step, int size) {
    switch (size) {
        case kSmallCards: return static_cast<std::int32_t>(engine::RoundEven(step * 0.75));
        case kLargeCards: return static_cast<std::int32_t>(engine::RoundEven(step * 1.25));
        default: return step;
    }
}

}  // namespace

bool IsCardSetFile(const std::string& path) {
    const std::int32_t level = cardlib::VerifyFile(path.c_str());
    return level == kCardSetLevel || level == kEarlierCardSetLevel;
}

int WidthClass(int game) {
    return std::find(kWideGames.begin(), kWideGames.end(), game) != kWideGames.end() ? 1 : 0;
}

void LoadFittingCardSet(platform::WindowHandle window) {
    // From large to standard to small.
    constexpr std::array<int, 3> kSmaller{kSmallCards, kSmallCards, kStandardCards};
    int& size = startupState().CardSize;
    engine::TableState& t = engine::table();
    const std::int32_t layoutStep = t.FaceUpStep;  // each load scales it for its size
    LoadCardSet(window);
    while (size != kSmallCards && t.LayoutColumns * t.CardWidth > ports::gameWindow().innerWidth()) {
        size = kSmaller[static_cast<std::size_t>(size)];
        t.FaceUpStep = layoutStep;
        LoadCardSet(window);
    }
}

void ChooseCardSize() {
    const std::int32_t setting = CurrentPlayer().CardDeckSize;
    // A setting that is none of the four chooses automatically.
    const std::size_t choice = setting >= 0 && setting < 4 ? static_cast<std::size_t>(setting) : 0;
    const auto widthClass = static_cast<std::size_t>(WidthClass(engine::gameState().GameIndex));
    startupState().CardSize = kCardSizes[choice][widthClass][screenBand(ports::screen().width())];
}

void LoadCardSet(platform::WindowHandle window, std::optional<int> size) {
    const int index = size.value_or(startupState().CardSize);
    persist::Player& player = CurrentPlayer();
    const std::filesystem::path folder = program_folder::ProgramFolder();
    const std::string defaultFile = (folder / kDefaultCardSetFile).string();
    std::string file = defaultFile;
    if (const auto chosen = cardSetFile(folder, player.CardDeckSet); chosen && IsCardSetFile(*chosen)) file = *chosen;
    else player.CardDeckSet = persist::kDefaultCardSet;

    loadPart([&](const char* path) { return cardlib::LoadCardFile(window, path, index); }, file, defaultFile,
             "Could not load cards from ");
    loadPart([&](const char* path) { return cardlib::LoadBacks(window, path); }, file, defaultFile,
             "Could not load card backs from ");
    loadPart([&](const char* path) { return cardlib::LoadSymbols(window, path); }, file, defaultFile,
             "Could not load card symbols from ");

    engine::TableState& t = engine::table();
    t.CardWidth = cardlib::GetCardWidth();
    t.CardHeight = cardlib::GetCardHeight();
    persist::ApplyAnimationSpeed(0);
    if (player.CardBack < 1 || player.CardBack > cardlib::GetBackCount()) player.CardBack = 1;
    cardlib::SetCurrentBack(player.CardBack);
    t.FaceUpStep = scaledStep(t.FaceUpStep, index);
}

}  // namespace control
