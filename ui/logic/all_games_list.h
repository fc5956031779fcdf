#pragma once
// What the list of all games (frmStatList) shows and decides: the current player's games, wins,
// losses and percentage of won games for every game of the catalogue below a total row, the
// sorting by a click on a column, and the click on a game's name that opens its statistics.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui_logic {

// A game's wins and losses in the current player's statistics file.
struct GameCounts {
    int Game = 0;  // catalogue number
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
};
GameCounts CountsOf(int game);

// One column of a grid's format string, whose columns are split at "|": "<" aligns the column
// left, ">" right, and the blanks after the caption widen it.
struct GridColumn {
    std::string Caption;  // without its blanks
    std::string WidthText;  // with them: the column is as wide as this text
    bool AlignRight = false;
};
std::vector<GridColumn> ParseFormatString(std::string_view format);

class AllGamesList {
public:
    static constexpr const char* kFormatString =
        "< Game                        |> Games   |> Wins   |> Losses |> Percent  ";
    static constexpr std::size_t kColumnCount = 5;  // game, games, wins, losses, percentage
    static constexpr int kGameColumn = 0;

    struct Row {
        int Game = 0;  // catalogue number; 0 for the total row
        std::array<std::string, kColumnCount> Cells;
    };

    // Every game of the catalogue, in catalogue order, then sorted by the percentage of games
    // won, highest first.
    AllGamesList();

    // The total row first, then the games.
    const std::vector<Row>& rows() const { return rows_; }

    // A click on cell (row, column) of rows(), or on the header with row -1. On a game's name it
    // makes that game the current one and gives it: its statistics window opens. Anything else
    // sorts the game rows by the column, ascending on the first click, then alternately
    // descending; the total row stays first.
    std::optional<int> click(int row, int column);

    // Reads the counts again, after a statistics window may have cleared or rebuilt them; the
    // rows keep their order.
    void reload();

    static std::string Caption();  // "Nameless's Statistics"

private:
    std::vector<Row> rows_;
    bool ascendingNext_ = true;
};

// The list opens the current player's statistics file and reads it; closing it closes the file
// and makes the first game of the catalogue the current one.
AllGamesList OpenStatisticsList();
void CloseStatisticsList();

}  // namespace ui_logic
