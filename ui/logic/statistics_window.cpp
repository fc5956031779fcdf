/*
 * Assembles one game's statistics window from the player record, the catalogue, the deal state and
 * the history file, and carries out its two buttons. Each button function reports whether the
 * player went ahead.
 */
#include "ui/logic/statistics_window.h"

#include "control/game_control.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/ports/message_box.h"
#include "persist/players.h"
#include "persist/statistics.h"

namespace ui_logic {
namespace {

std::string gameName(int game) {
    const engine::Catalogue& c = engine::catalogue();
    // An index outside 1 to GameCount gives an empty name, so the caption ends in "for ".
    return game >= 1 && game <= c.GameCount() ? c.GameNames[static_cast<std::size_t>(game)] : std::string();
}

}  // namespace

StatisticsContent LoadStatistics(int game, const ShortDateFormat& shortDate) {
    const persist::Player& player = control::CurrentPlayer();
    // The summary comes first: it may rebuild the record from the history.
    const persist::GameSummary summary = persist::SummaryValues(game);
    return {.Caption = StatisticsTitle(player.Name, gameName(game)),
            .Summary = SummaryLines(summary, player.Vegas),
            .History = HistoryList(persist::ReadHistory(persist::playerState().PlayerIndex, game).Entries,
                                   persist::GameDeckSize(game), player.Vegas, player.ShowDates, shortDate),
            .GameNumber = engine::dealState().GameNumber};
}

std::optional<std::int32_t> ChooseNumberToPlay(const control::SelectGameBox& box) {
    const auto number = box.play();
    // A number comes back only when the box holds a playable one and the player confirms.
    if (!number || !control::ConfirmPlayNumber(*number)) return std::nullopt;
    return number;
}

bool ClearStatistics(int game) {
    const ports::Answer answer =
        ports::messageBox().show("Are you sure you want to clear your statistics for this game?", "Clear Statistics",
                                 ports::Buttons::YesNo, ports::Icon::Question);
    // Any answer but Yes leaves the statistics as they are.
    if (answer != ports::Answer::Yes) return false;
    persist::ClearGameStatistics(game);
    return true;
}

}  // namespace ui_logic
