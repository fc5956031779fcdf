// The card size of each game and the loading of the player's card set.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "engine/program_folder.h"
#include "control/startup.h"
#include "persist/players.h"
#include "platform/graphics.h"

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

constexpr std::array<CardPixels, 3> kShippedSizes{{{71, 96}, {53, 72}, {89, 120}}};
constexpr CardPixels kStandard = kShippedSizes[kStandardCards];

// Any size keeps the standard card's shape, and its fan step grows with its height.
CardPixels cardsOfHeight(int height) {
    return {static_cast<int>(engine::RoundEven(height * static_cast<double>(kStandard.width) / kStandard.height)), height};
}
std::int32_t stepForHeight(std::int32_t standardStep, int height) {
    return static_cast<std::int32_t>(engine::RoundEven(standardStep * static_cast<double>(height) / kStandard.height));
}
// Automatic cards leave a tenth of their width between columns, so that the columns read as such.
int columnGap(CardPixels cards) { return std::max(2, cards.width / 10); }

bool fits(int width, int height, CardPixels cards, int gap) {
    return engine::LayoutFits({width, height}, {cards.width, cards.height, stepForHeight(startupState().GameFaceUpStep, cards.height), gap});
}

std::optional<int> shippedIndexOf(CardPixels size) {
    const auto found = std::find(kShippedSizes.begin(), kShippedSizes.end(), size);
    if (found == kShippedSizes.end()) return std::nullopt;
    return static_cast<int>(found - kShippedSizes.begin());
}

int nearestShippedIndex(CardPixels size) {
    int nearest = kStandardCards;
    for (int index = 0; index < static_cast<int>(kShippedSizes.size()); ++index)
        if (std::abs(kShippedSizes[static_cast<std::size_t>(index)].height - size.height) <
            std::abs(kShippedSizes[static_cast<std::size_t>(nearest)].height - size.height))
            nearest = index;
    return nearest;
}

// The player's card set, or the default one (which becomes his choice) when his is not a card set.
std::string playerSetFile(const std::filesystem::path& folder) {
    persist::Player& player = CurrentPlayer();
    if (const auto chosen = cardSetFile(folder, player.CardDeckSet); chosen && IsCardSetFile(*chosen)) return *chosen;
    player.CardDeckSet = persist::kDefaultCardSet;
    return (folder / kDefaultCardSetFile).string();
}

// What follows any load: the table takes the card size, the animation speed and the back.
void takeLoadedSet() {
    persist::Player& player = CurrentPlayer();
    engine::TableState& t = engine::table();
    t.CardWidth = cardlib::GetCardWidth();
    t.CardHeight = cardlib::GetCardHeight();
    startupState().LoadedCards = {t.CardWidth, t.CardHeight};
    persist::ApplyAnimationSpeed(0);
    if (player.CardBack < 1 || player.CardBack > cardlib::GetBackCount()) player.CardBack = 1;
    cardlib::SetCurrentBack(player.CardBack);
}

// A rendered file, checked when the cache handed it out, loads whole at its size or not at all: a
// damaged one leaves the library as it was for the next try.
bool loadRendered(platform::WindowHandle window, const std::string& file, CardPixels size) {
    return cardlib::LoadCardFile(window, file.c_str(), 0) &&
           CardPixels{cardlib::GetCardWidth(), cardlib::GetCardHeight()} == size &&
           cardlib::LoadBacks(window, file.c_str()) && cardlib::LoadSymbols(window, file.c_str());
}

// The fixed size the player chose, or the next smaller one while the game does not fit the window.
void loadChosenSize(platform::WindowHandle window) {
    constexpr std::array<int, 3> kSmaller{kSmallCards, kSmallCards, kStandardCards};
    int& size = startupState().CardSize;
    const ports::GameWindow& w = ports::gameWindow();
    while (size != kSmallCards && !fits(w.innerWidth(), w.innerHeight(), ShippedCardSize(size), 0))
        size = kSmaller[static_cast<std::size_t>(size)];
    engine::table().FaceUpStep = startupState().GameFaceUpStep;
    LoadCardSet(window);
}

}  // namespace

CardPixels ShippedCardSize(int index) {
    return kShippedSizes[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kShippedSizes.size()) - 1))];
}

bool IsCardSetFile(const std::string& path) {
    const std::int32_t level = cardlib::VerifyFile(path.c_str());
    return level == kCardSetLevel || level == kEarlierCardSetLevel;
}

int WidthClass(int game) {
    return std::find(kWideGames.begin(), kWideGames.end(), game) != kWideGames.end() ? 1 : 0;
}

void LoadFittingCardSet(platform::WindowHandle window) {
    startupState().GameFaceUpStep = engine::table().FaceUpStep;
    const ports::GameWindow& w = ports::gameWindow();
    if (AutomaticCardSize()) LoadCardSetAt(window, FittingCardSize(w.innerWidth(), w.innerHeight()));
    else loadChosenSize(window);
}

bool AutomaticCardSize() {
    const std::int32_t setting = CurrentPlayer().CardDeckSize;
    return setting < 1 || setting > 3;  // a setting that is none of the four chooses automatically
}

CardPixels FittingCardSize(int width, int height) {
    // In steps of heights, so that a window resized a little keeps its cards and the cache few sizes.
    int fitting = ShippedCardSize(kSmallCards).height / kFittedHeightStep;
    int tooLarge = kLargestFittedHeight / kFittedHeightStep + 1;
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        const CardPixels cards = cardsOfHeight(middle * kFittedHeightStep);
        (fits(width, height, cards, columnGap(cards)) ? fitting : tooLarge) = middle;
    }
    return cardsOfHeight(fitting * kFittedHeightStep);
}

CardPixels MinimumTableSize() {
    constexpr int kLargest = platform::kMaxBitmapSide;
    const CardPixels small = ShippedCardSize(kSmallCards);
    const int gap = columnGap(small);
    const auto least = [](auto&& fitsAt) {
        int low = 0, high = kLargest;  // fitsAt(high) is taken to hold
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fitsAt(middle) ? high : low) = middle;
        }
        return high;
    };
    const int width = least([&](int w) { return fits(w, kLargest, small, gap); });
    const int height = least([&](int h) { return fits(width, h, small, gap); });
    return {width, height};
}

void FitCardsToWindow() {
    if (!controlState().GameWindowOpen) return;
    ports::GameWindow& w = ports::gameWindow();
    const CardPixels before = startupState().LoadedCards;
    if (AutomaticCardSize()) {
        const CardPixels fitting = FittingCardSize(w.innerWidth(), w.innerHeight());
        if (fitting != before) LoadCardSetAt(w.handle(), fitting);
    } else {
        ChooseCardSize();
        loadChosenSize(w.handle());
    }
    cardlib::SetOffSet(engine::table().FaceUpStep);
    engine::RelayOutTable();
}

void ChooseCardSize() {
    const std::int32_t setting = CurrentPlayer().CardDeckSize;
    const std::size_t choice = AutomaticCardSize() ? 0 : static_cast<std::size_t>(setting);
    const auto widthClass = static_cast<std::size_t>(WidthClass(engine::gameState().GameIndex));
    startupState().CardSize = kCardSizes[choice][widthClass][screenBand(ports::screen().width())];
}

void LoadCardSet(platform::WindowHandle window, std::optional<int> size) {
    const int index = size.value_or(startupState().CardSize);
    const std::filesystem::path folder = program_folder::ProgramFolder();
    const std::string defaultFile = (folder / kDefaultCardSetFile).string();
    const std::string file = playerSetFile(folder);

    loadPart([&](const char* path) { return cardlib::LoadCardFile(window, path, index); }, file, defaultFile,
             "Could not load cards from ");
    loadPart([&](const char* path) { return cardlib::LoadBacks(window, path); }, file, defaultFile,
             "Could not load card backs from ");
    loadPart([&](const char* path) { return cardlib::LoadSymbols(window, path); }, file, defaultFile,
             "Could not load card symbols from ");
    takeLoadedSet();
    engine::TableState& t = engine::table();
    t.FaceUpStep = stepForHeight(t.FaceUpStep, ShippedCardSize(index).height);
}

void LoadCardSetAt(platform::WindowHandle window, CardPixels size) {
    engine::TableState& t = engine::table();
    t.FaceUpStep = startupState().GameFaceUpStep;
    if (const auto index = shippedIndexOf(size)) {
        startupState().CardSize = *index;
        return LoadCardSet(window, *index);
    }
    const std::string file = playerSetFile(program_folder::ProgramFolder());
    const auto cached = CachedCardSet(file, size);
    bool loaded = cached && loadRendered(window, *cached, size);
    if (cached && !loaded) {
        const auto again = RenderCachedCardSet(file, size);
        loaded = again && loadRendered(window, *again, size);
    }
    if (!loaded) {
        startupState().CardSize = nearestShippedIndex(size);
        return LoadCardSet(window, startupState().CardSize);
    }
    takeLoadedSet();
    t.FaceUpStep = stepForHeight(startupState().GameFaceUpStep, size.height);
}

}  // namespace control
