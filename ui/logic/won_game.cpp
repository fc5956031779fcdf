#include "ui/logic/won_game.h"

#include <algorithm>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "persist/players.h"

namespace ui_logic {
namespace {

constexpr int kFirstCard = 1;
constexpr int kLastCard = 52;

std::string gameName(int game) {
    const engine::Catalogue& c = engine::catalogue();
    return game >= 1 && game <= c.GameCount() ? c.GameNames[static_cast<std::size_t>(game)] : std::string();
}

// A whole number from 1 to `last`; 1 when there is no room.
int randomFromOne(std::mt19937& generator, int last) {
    return std::uniform_int_distribution<int>(1, std::max(last, 1))(generator);
}

}  // namespace

WonGameContent LoadWonGame(const ShortDateFormat& shortDate) {
    const persist::Player& player = control::CurrentPlayer();
    const int game = engine::gameState().GameIndex;
    const persist::GameSummary summary = persist::SummaryValues(game);
    return {.Caption = "Congratulations, " + player.Name + "!",
            .StatisticsLabel = StatisticsTitle(player.Name, gameName(game)),
            .Summary = SummaryLines(summary, player.Vegas),
            .History = HistoryList(persist::ReadHistory(persist::playerState().PlayerIndex, game).Entries,
                                   persist::GameDeckSize(game), player.Vegas, player.ShowDates, shortDate),
            .GameNumber = engine::dealState().GameNumber};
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
    const int x = std::max(1, std::min(randomFromOne(generator, freeWidth), freeWidth - 1));
    int y = randomFromOne(generator, freeHeight);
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
