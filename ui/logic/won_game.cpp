/*
 * Supplies the won-game window. Its content reuses LoadStatistics for the open game under a
 * congratulating caption, and its Play # button writes the chosen number into the deal state.
 * RandomCardShow draws one random card per DrawNext call. It captures the window and card sizes
 * once, at construction, so later resizes are not seen.
 */
#include "ui/logic/won_game.h"

#include <algorithm>
#include <utility>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"

namespace ui_logic {
namespace {

constexpr int kFirstCard = 1;
constexpr int kLastCard = 52;

// A whole number from 1 to `last`; 1 when there is no room.
int randomFromOne(std::mt19937& generator, int last) {
    // The upper bound is kept at least 1, so the distribution's range stays valid when `last` is
    // zero or negative.
    return std::uniform_int_distribution<int>(1, std::max(last, 1))(generator);
}

}  // namespace

WonGameContent LoadWonGame(const ShortDateFormat& shortDate) {
    StatisticsContent statistics = LoadStatistics(engine::gameState().GameIndex, shortDate);
    return {.Caption = "Congratulations, " + control::CurrentPlayer().Name + "!",
            .StatisticsLabel = std::move(statistics.Caption),
            .Summary = std::move(statistics.Summary),
            .History = std::move(statistics.History),
            .GameNumber = statistics.GameNumber};
}

std::optional<ports::WonGameResult> PlayNumberFromBox(const control::SelectGameBox& box) {
    const auto number = box.play();
    if (!number) return std::nullopt;
    engine::dealState().GameNumber = *number;
    engine::dealState().UseGivenNumber = true;
    return ports::WonGameResult::NewGame;
}

CardSpot RandomCardSpot(std::mt19937& generator, const CardArea& a) {
    const int freeWidth = a.Width - a.CardWidth;
    const int freeHeight = a.Height - a.CardHeight;
    // x is clamped to 1 to freeWidth - 1: a 600-pixel area with a 71-pixel card gives freeWidth
    // 529 and x from 1 to 528.
    const int x = std::max(1, std::min(randomFromOne(generator, freeWidth), freeWidth - 1));
    int y = randomFromOne(generator, freeHeight);
    // y is pushed below the toolbar, then kept above the status bar; the lower clamp comes last,
    // so it wins when the two overlap.
    if (y < a.ToolbarHeight + 1) y = a.ToolbarHeight + 1;
    const int lowest = freeHeight - a.StatusBarHeight - 1;
    if (y >= lowest) y = lowest;
    return {x, y};
}

RandomCardShow::RandomCardShow() : generator_(std::random_device{}()) {
    ports::GameWindow& window = ports::gameWindow();
    const engine::TableState& t = engine::table();
    area_ = {.Width = window.innerWidth(),
             .Height = window.innerHeight(),
             .CardWidth = t.CardWidth,
             .CardHeight = t.CardHeight,
             .ToolbarHeight = window.toolbarHeight(),  // shown or not
             .StatusBarHeight = window.statusBarHeight()};
}

void RandomCardShow::DrawNext() {
    const int card = std::uniform_int_distribution<int>(kFirstCard, kLastCard)(generator_);
    const CardSpot spot = RandomCardSpot(generator_, area_);
    cardlib::DrawCard(ports::gameWindow().handle(), card, spot.X, spot.Y);
}

}  // namespace ui_logic
