/*
 * Starts catalogue games from the game menu and keeps the menu window's frame in the registry's
 * Startup section. A game is started by setting the game state's index and then opening the game;
 * the search for a wizard game looks only past the built-in games. The frame is stored in twips
 * and converted back to pixels on reading. On reading it is also pulled back onto the screen and
 * held to the minimum size.
 */
#include "ui/logic/game_menu.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

#include "engine/catalogue.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/ports/screen.h"
#include "control/startup.h"
#include "persist/registry_store.h"
#include "persist/text.h"

namespace ui_logic {
namespace {

constexpr const char* kSection = "Startup";
// The minimum window size is in twips, so it can be compared with the stored values before
// conversion.
constexpr double kMinimumWidth = kMenuMinimumWidth * control::kTwipsPerPixel;
constexpr double kMinimumHeight = kMenuMinimumHeight * control::kTwipsPerPixel;

// A stored number of twips; nothing when it is missing or not a number.
std::optional<double> storedTwips(const char* name) { return persist::ReadRegistryNumber(kSection, name); }

double twips(int pixels) { return static_cast<double>(pixels) * control::kTwipsPerPixel; }
int pixels(double twips) { return static_cast<int>(engine::RoundEven(twips / control::kTwipsPerPixel)); }

}  // namespace

void PlayCatalogueGame(int game) {
    engine::gameState().GameIndex = game;
    control::OpenGame();
}

bool PlayWizardGame(std::string_view name) {
    const engine::Catalogue& c = engine::catalogue();
    // Only designed games, which are numbered after the built-in ones, are searched. The first
    // with exactly this name is played; false means that no game was opened.
    for (int game = engine::BuiltInGameCount + 1; game <= c.GameCount(); ++game) {
        if (c.GameNames[static_cast<std::size_t>(game)] == name) {
            PlayCatalogueGame(game);
            return true;
        }
    }
    return false;
}

int RandomGameIndex(int gameCount, double r) {
    // r from 0 up to 1 maps to games 1 to gameCount: with 10 games, r = 0.95 gives 10. The clamp
    // holds r = 1 at gameCount and gives 1 for an empty catalogue.
    return std::clamp(static_cast<int>(gameCount * r + 1), 1, std::max(gameCount, 1));
}

void PlayRandomGame() {
    // A new generator is seeded from the steady clock on each call.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    PlayCatalogueGame(RandomGameIndex(engine::catalogue().GameCount(), uniform(generator)));
}

MenuPlacement PlaceGameMenuWindow(const ports::WindowFrame& current) {
    const auto state = persist::ParseInteger(persist::ReadRegistryValue(kSection, "MenuState"));
    // A stored maximised state keeps the current frame and asks for maximising. A missing or
    // unparsable state counts as 0.
    if (state.value_or(0) == static_cast<int>(ports::WindowState::Maximised)) return {true, current};

    const ports::Screen& screen = ports::screen();
    const double screenWidth = twips(screen.width());
    const double screenHeight = twips(screen.height());
    // A missing or non-numeric stored value falls back to the current frame's value, converted to
    // twips.
    double left = storedTwips("MenuLeft").value_or(twips(current.left));
    double top = storedTwips("MenuTop").value_or(twips(current.top));
    const double width = storedTwips("MenuWidth").value_or(twips(current.width));
    const double height = storedTwips("MenuHeight").value_or(twips(current.height));
    // Left and top are pulled back so the window ends on the screen. This uses the stored size
    // before the minimum is applied.
    left = std::min(left, screenWidth - width);
    top = std::min(top, screenHeight - height);
    // A window taller or wider than the screen keeps its title bar reachable.
    return {false,
            {pixels(std::max(left, 0.0)), pixels(std::max(top, 0.0)), pixels(std::max(width, kMinimumWidth)),
             pixels(std::max(height, kMinimumHeight))}};
}

void WriteGameMenuSetting(const ports::WindowFrame& frame, ports::WindowState state) {
    // A minimised frame is not written, so the last normal or maximised frame stays stored.
    if (state == ports::WindowState::Minimised) return;
    const auto toTwips = [](int value) { return std::to_string(value * control::kTwipsPerPixel); };
    // All five values are written in the same registry edit.
    persist::EditRegistry([&](persist::RegistryDocument& registry) {
        registry.write(kSection, "MenuLeft", toTwips(frame.left));
        registry.write(kSection, "MenuTop", toTwips(frame.top));
        registry.write(kSection, "MenuWidth", toTwips(frame.width));
        registry.write(kSection, "MenuHeight", toTwips(frame.height));
        registry.write(kSection, "MenuState", std::to_string(static_cast<int>(state)));
    });
}

}  // namespace ui_logic
