// The game window's size on the screen, and its placement from one opening to the next.

#include <algorithm>
#include <optional>
#include <string>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/ports/game_window.h"
#include "engine/ports/screen.h"
#include "control/startup.h"
#include "persist/registry_store.h"
#include "persist/text.h"

namespace control {
namespace {

constexpr const char* kSection = "Game";
constexpr int kMoveBufferWidth = 408;
constexpr int kMinimumMoveBufferHeight = 768;

// The smallest window a game is played in, and what a smaller one grows to, by width class.
struct MinimumSize {
    int width;
    int grownWidth;
    int height;
    int grownHeight;
};
constexpr MinimumSize kMinimumSizes[] = {
    {600, 630, 400, 460},  // normal games
    {780, 780, 590, 590},  // wide games
};

int centred(int screenSize, int size) { return static_cast<int>(engine::RoundEven((screenSize - size) / 2.0)); }

// A stored number of twips; nothing when it is missing or not a number.
std::optional<double> storedTwips(const char* name) { return persist::ReadRegistryNumber(kSection, name); }

int toPixels(double twips) { return static_cast<int>(engine::RoundEven(twips / kTwipsPerPixel)); }
std::string toTwips(int pixels) { return std::to_string(pixels * kTwipsPerPixel); }

// The screen's size when the stored one reaches it; the stored one when it is larger than the
// window's own, which the window never goes below.
double placedSize(std::optional<double> stored, double current, double screen) {
    const double size = stored.value_or(current);
    if (size >= screen) return screen;
    return std::max(size, current);
}

// The stored position when the window fits there, else centred; never beyond the screen's top
// or left edge, where the window could not be reached.
double placedPosition(std::optional<double> stored, double size, double screen) {
    const double centre = std::max(0.0, (screen - size) / 2);
    const double position = stored.value_or(centre);
    if (position < 0) return 0;
    if (position >= screen - size) return centre;
    return position;
}

}  // namespace

void EnsureWindowSize() {
    ports::GameWindow& window = ports::gameWindow();
    const ports::Screen& screen = ports::screen();
    // The buffer holds what a dragged block covers, which is at most the screen's height.
    cardlib::SetBufferSize(window.handle(), kMoveBufferWidth, std::max(screen.usableHeight(), kMinimumMoveBufferHeight));

    const MinimumSize& minimum = kMinimumSizes[WidthClass(engine::gameState().GameIndex)];
    ports::WindowFrame frame = window.frame();
    const ports::WindowFrame before = frame;
    if (frame.width < minimum.width) {
        frame.width = minimum.grownWidth;
        frame.left = centred(screen.width(), frame.width);
    }
    if (frame.height < minimum.height) {
        frame.height = minimum.grownHeight;
        frame.top = centred(screen.height(), frame.height);
    }
    if (frame != before) window.setFrame(frame);
    const CardPixels least = MinimumTableSize();
    window.setMinimumInnerSize(least.width, least.height);
}

void RestoreGameWindowPlacement() {
    ports::GameWindow& window = ports::gameWindow();
    const ports::Screen& screen = ports::screen();
    const ports::WindowFrame current = window.frame();
    const double screenWidth = screen.width() * kTwipsPerPixel;
    const double screenHeight = screen.height() * kTwipsPerPixel;
    const double width = placedSize(storedTwips("Width"), current.width * kTwipsPerPixel, screenWidth);
    const double height = placedSize(storedTwips("Height"), current.height * kTwipsPerPixel, screenHeight);
    const double top = placedPosition(storedTwips("Top"), height, screenHeight);
    const double left = placedPosition(storedTwips("Left"), width, screenWidth);
    window.setFrame({toPixels(left), toPixels(top), toPixels(width), toPixels(height)});
    const auto state = persist::ParseInteger(persist::ReadRegistryValue(kSection, "State"));
    if (state.value_or(static_cast<int>(ports::WindowState::Maximised)) == static_cast<int>(ports::WindowState::Maximised))
        window.setWindowState(ports::WindowState::Maximised);
}

void SaveGameWindowPlacement() {
    const ports::GameWindow& window = ports::gameWindow();
    const ports::WindowFrame frame = window.frame();
    persist::EditRegistry([&](persist::RegistryDocument& registry) {
        registry.write(kSection, "Top", toTwips(frame.top));
        registry.write(kSection, "Left", toTwips(frame.left));
        registry.write(kSection, "Width", toTwips(frame.width));
        registry.write(kSection, "Height", toTwips(frame.height));
        registry.write(kSection, "State", std::to_string(static_cast<int>(window.windowState())));
    });
    RememberProgramFolder(kSection);
}

}  // namespace control
