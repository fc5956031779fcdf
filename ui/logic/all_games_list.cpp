/*
 * Builds and sorts the rows of the all-games statistics list. The constructor makes an empty total
 * row and one row per catalogue game, fills them through reload, which reads each game's counts
 * from the current player's statistics and sums them into the total row, then sorts the games by
 * percentage. click either picks a game by its name cell or sorts the game rows by the clicked
 * column in alternating directions; no sort moves row 0. OpenStatisticsList and
 * CloseStatisticsList open and close the statistics file around the list.
 */
#include "ui/logic/all_games_list.h"

#include <algorithm>

#include "control/game_control.h"
#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "persist/text.h"

namespace ui_logic {
namespace {

using Row = AllGamesList::Row;

constexpr std::size_t kPercentColumn = 4;
constexpr int kFirstGame = 1;

// Int(wins / games x 100 + 0.5), in whole numbers.
std::int64_t percentage(std::int64_t wins, std::int64_t games) { return (200 * wins + games) / (2 * games); }

// A game never played shows no percentage; the total row shows 0.
Row makeRow(int game, std::string name, std::int64_t wins, std::int64_t losses, const char* noPercentage) {
    const auto n = [](std::int64_t value) { return std::to_string(value); };
    const std::int64_t games = wins + losses;
    return {game, {std::move(name), n(games), n(wins), n(losses), games ? n(percentage(wins, games)) : noPercentage}};
}

// As the grid's generic sort guesses: empty cells first, then numbers by their value, then any
// other text without regard to letter case. A total order, whatever a wizard game is named.
bool genericLess(const std::string& a, const std::string& b) {
    const auto x = persist::ParseInteger(a);
    const auto y = persist::ParseInteger(b);
    const auto rank = [](const std::string& cell, const std::optional<std::int32_t>& number) {
        // Rank 0 for empty cells, 1 for numbers and 2 for other text; cells of different ranks
        // compare by rank alone.
        return cell.empty() ? 0 : number ? 1 : 2;
    };
    if (rank(a, x) != rank(b, y)) return rank(a, x) < rank(b, y);
    if (x && y) return *x < *y;
    return persist::FoldCase(a) < persist::FoldCase(b);
}

// Cells that are not numbers count as 0, so an unplayed game's empty percentage sorts as 0.
std::int32_t numberIn(const std::string& cell) { return persist::ParseInteger(cell).value_or(0); }

// The game rows only: the total row stays first.
template <class Less>
void sortGames(std::vector<Row>& rows, Less less) {
    // Stable, so rows with equal keys keep their current order; rows must hold at least the total
    // row.
    std::stable_sort(rows.begin() + 1, rows.end(), less);
}

}  // namespace

GameCounts CountsOf(int game) {
    // Without the player's statistics file in use, the game counts as never played.
    if (!persist::UseStatsFileOf(persist::playerState().PlayerIndex)) return {.Game = game};
    const persist::GameRecord r = persist::ReadGameRecord(game);
    return {.Game = game, .Wins = r.Wins, .Losses = r.Losses};
}

std::vector<GridColumn> ParseFormatString(std::string_view format) {
    std::vector<GridColumn> columns;
    for (;;) {
        // Example: "< Game  |> Wins " gives a left-aligned "Game" whose width text is " Game  ",
        // then a right-aligned "Wins"; an empty format gives one empty, left-aligned column.
        const std::size_t bar = format.find('|');
        std::string_view text = format.substr(0, bar);
        GridColumn& column = columns.emplace_back();
        if (!text.empty() && (text.front() == '<' || text.front() == '>')) {
            column.AlignRight = text.front() == '>';
            text.remove_prefix(1);
        }
        column.Caption = persist::TrimBlanks(text);
        column.WidthText = text;
        if (bar == std::string_view::npos) return columns;
        format.remove_prefix(bar + 1);
    }
}

// rows_(1) makes the total row before the games are appended, which reload and sortGames both rely
// on.
AllGamesList::AllGamesList() : rows_(1) {
    for (int game = kFirstGame; game <= engine::catalogue().GameCount(); ++game)
        rows_.push_back({.Game = game, .Cells = {}});
    reload();
    sortGames(rows_, [](const Row& a, const Row& b) {
        return numberIn(a.Cells[kPercentColumn]) > numberIn(b.Cells[kPercentColumn]);
    });
}

std::optional<int> AllGamesList::click(int row, int column) {
    if (column < 0 || column >= static_cast<int>(kColumnCount)) return std::nullopt;
    // Row 0 is the total and the header is row -1, so neither opens a game; clicks there sort
    // instead.
    if (column == kGameColumn && row >= 1 && row < static_cast<int>(rows_.size())) {
        const int game = rows_[static_cast<std::size_t>(row)].Game;
        engine::gameState().GameIndex = game;
        return game;
    }
    // The direction flips on every sorting click, whatever its column, so a click on a second
    // column after one sort sorts that column descending.
    const bool ascending = ascendingNext_;
    ascendingNext_ = !ascendingNext_;
    const auto c = static_cast<std::size_t>(column);
    sortGames(rows_, [c, ascending](const Row& a, const Row& b) {
        return ascending ? genericLess(a.Cells[c], b.Cells[c]) : genericLess(b.Cells[c], a.Cells[c]);
    });
    return std::nullopt;
}

void AllGamesList::reload() {
    const engine::Catalogue& catalogue = engine::catalogue();
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    for (auto row = rows_.begin() + 1; row != rows_.end(); ++row) {
        const GameCounts counts = CountsOf(row->Game);
        const std::string& name = catalogue.GameNames[static_cast<std::size_t>(row->Game)];
        *row = makeRow(row->Game, name, counts.Wins, counts.Losses, "");
        wins += counts.Wins;
        losses += counts.Losses;
    }
    rows_.front() = makeRow(0, "Total", wins, losses, "0");
}

std::string AllGamesList::Caption() { return control::CurrentPlayer().Name + "'s Statistics"; }

AllGamesList OpenStatisticsList() {
    persist::OpenStatsFile(persist::playerState().PlayerIndex);
    return AllGamesList();
}

void CloseStatisticsList() {
    persist::CloseStatsFile();
    // Makes the first catalogue game current again, whatever game a name click chose.
    engine::gameState().GameIndex = kFirstGame;
}

}  // namespace ui_logic
