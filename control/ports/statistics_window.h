#pragma once
// The statistics window of the open game, modal over the game window: the player's statistics
// and history of the game, and a number box from which he may play another deal. The window
// toolkit implements it; tests answer from a script.

#include <cstdint>
#include <optional>

namespace ports {

// Hidden where no deal can be played from the window: from the list of all games, and during a
// tour, whose games have their numbers.
enum class StatisticsNumberBox { Shown, Hidden };

class StatisticsWindow {
public:
    virtual ~StatisticsWindow() = default;
    // Shows the window until the player leaves it; the game number he chose to play next, once
    // he agreed to end his present game for it, else nothing (always nothing without the box).
    virtual std::optional<std::int32_t> showStatistics(StatisticsNumberBox numberBox) = 0;
};

// The installed window; until one is installed, nothing is shown and nothing played.
StatisticsWindow& statisticsWindow();
void installStatisticsWindow(StatisticsWindow* window);

}  // namespace ports
