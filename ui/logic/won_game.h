#pragma once
// What the won-game window shows and decides: the current player's statistics of the game just
// won, what its "&Play #" button does, and the random cards it keeps drawing on the game window
// while it is open.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "control/ports/won_game_window.h"
#include "control/select_game_box.h"
#include "ui/logic/statistics_window.h"

namespace ui_logic {

struct WonGameContent {
    std::string Caption;
    std::string StatisticsLabel;
    std::vector<std::string> Summary;
    HistoryList History;
    std::int32_t GameNumber = 0;  // the number box starts with the game just won
};

// The open game's statistics for the current player.
WonGameContent LoadWonGame(const ShortDateFormat& shortDate);

// "&Play #": the box's number becomes the game number of the next deal, and the choice is a new
// game; nothing for a number that cannot be played.
std::optional<ports::WonGameResult> PlayNumberFromBox(const control::SelectGameBox& box);

// The game window's client area and what covers it, in pixels.
struct CardArea {
    int Width = 0;
    int Height = 0;
    int CardWidth = 0;
    int CardHeight = 0;
    int ToolbarHeight = 0;
    int StatusBarHeight = 0;
};

struct CardSpot {
    int X = 0;
    int Y = 0;
    bool operator==(const CardSpot&) const = default;
};

// A random place for a whole card between the bars, at least one pixel from the edges.
CardSpot RandomCardSpot(std::mt19937& generator, const CardArea& area);

// Random cards of the first deck drawn at random places of the open game window, one per call.
class RandomCardShow {
public:
    static constexpr int kIntervalMilliseconds = 25;

    // Takes the game window's area and card size as they are now.
    RandomCardShow();
    void DrawNext();

private:
    std::mt19937 generator_;
    CardArea area_;
};

}  // namespace ui_logic
