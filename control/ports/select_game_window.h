#pragma once
// The Select Game window, modal over the game window, where the player types a game number.
// What its number box accepts is control::SelectGameBox; the window toolkit only shows it.

#include <cstdint>
#include <optional>

namespace control {
class SelectGameBox;
}

namespace ports {

class SelectGameWindow {
public:
    virtual ~SelectGameWindow() = default;
    // Shows the window over the box until the player plays a number (box.play() gives one) or
    // cancels; returns the number played, nothing when cancelled.
    virtual std::optional<std::int32_t> choose(control::SelectGameBox& box) = 0;
};

// The installed window; until one is installed, every choice is cancelled.
SelectGameWindow& selectGameWindow();
void installSelectGameWindow(SelectGameWindow* window);

}  // namespace ports
