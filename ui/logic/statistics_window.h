#pragma once
// What the statistics window of one game shows and decides: its caption, the current player's
// summary lines and history of the game, the number its box starts with, and what "&Play #" and
// "&Clear" do. The headless driver shows the same content.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "control/select_game_box.h"
#include "ui/logic/statistics_lists.h"

namespace ui_logic {

struct StatisticsContent {
    std::string Caption;  // "Nameless's statistics for FreeCell"
    std::vector<std::string> Summary;
    HistoryList History;
    std::int32_t GameNumber = 0;  // the number box starts with the deal being played
};

// The current player's statistics of catalogue entry `game`; the record is first rebuilt from
// the history when their counts differ.
StatisticsContent LoadStatistics(int game, const ShortDateFormat& shortDate);

// "&Play #": the box's number, once the player agreed to end his present game for it; nothing
// for a number that cannot be played, or when he declines.
std::optional<std::int32_t> ChooseNumberToPlay(const control::SelectGameBox& box);

// "&Clear": asks first; on Yes clears the game's statistics and history (not its saved game).
// True when cleared.
bool ClearStatistics(int game);

}  // namespace ui_logic
