/*
 * Composes the status texts. caption() keeps the last caption written, and withScore replaces
 * whatever follows its first colon, so repeated updates swap the score instead of appending.
 * UpdateStatusTexts picks Vegas dollars or points, then writes either the caption alone or four
 * panels. Each helper returns empty text when there is nothing to show, which blanks its panel.
 */
#include "control/status_bar.h"

#include <array>
#include <cstdint>

#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/score.h"
#include "persist/players.h"

namespace control {
namespace {

constexpr std::array<const char*, 2> kGamesWithBaseCard{"Penguin", "Towers"};

std::string& caption() {
    static std::string text;
    return text;
}

// The text up to its first colon, which the score then follows; a text without one gets
// "  Score:" first. Everything after the colon is the score of an earlier update.
std::string withScore(std::string text, const std::string& score) {
    // "Deal 12 - Ann" becomes "Deal 12 - Ann  Score:  42"; the next update cuts at that colon and
    // puts in the new score.
    if (text.find(':') == std::string::npos) text += "  Score:";
    return text.substr(0, text.find(':') + 1) + "  " + score;
}

// Pile numbers below 1, or numbers that are no pile, count as zero cards, so a game without a
// stock or waste shows no text for it.
std::int32_t cardsOn(int p) { return p >= 1 && engine::IsPile(p) ? engine::pile(p).CardCount : 0; }

std::string stockText() {
    const engine::TableState& t = engine::table();
    std::string text;
    // Stock 24 and waste 3 give "Stock: 24   Waste: 3 "; with an empty stock the text starts with
    // the two spaces.
    if (const std::int32_t stock = cardsOn(t.StockPile); stock > 0) text = "Stock: " + std::to_string(stock) + " ";
    if (const std::int32_t waste = cardsOn(t.WastePile); waste > 0) text += "  Waste: " + std::to_string(waste) + " ";
    return text;
}

std::string redealsText() {
    const engine::TableState& t = engine::table();
    // Allowed 2 and used 1 gives "ReDeals: 1 "; no text when no redeals are allowed.
    if (t.RedealsAllowed < 1 || t.RedealsAllowed < t.RedealsUsed) return {};
    return "ReDeals: " + std::to_string(t.RedealsAllowed - t.RedealsUsed) + " ";
}

std::string baseCardText() {
    const int game = engine::gameState().GameIndex;
    const engine::Catalogue& c = engine::catalogue();
    // Checks the index range before indexing GameNames.
    if (game < 1 || game > c.GameCount()) return {};
    const std::string& name = c.GameNames[static_cast<std::size_t>(game)];
    bool named = false;
    // An exact, case-sensitive match against the two names.
    for (const char* withBase : kGamesWithBaseCard) named = named || name == withBase;
    const int foundation = engine::table().FirstFoundation;
    if (!named || foundation < 1 || !engine::IsPile(foundation)) return {};
    // The first foundation's EmptyAccepts read as a rank; 7 gives "Foundation Base Card: 7  ".
    return "Foundation Base Card: " + RankName(engine::pile(foundation).EmptyAccepts) + "  ";
}

}  // namespace

void SetGameCaption(const std::string& text) {
    caption() = text;
    ports::gameWindow().setCaption(text);
}

void UpdateStatusTexts() {
    const persist::Player& player = persist::CurrentPlayer();
    // In Vegas scoring the dollar value is used, so -52 shows as "$-52".
    const std::string score = player.Vegas ? "$" + std::to_string(engine::VegasValue()) : std::to_string(engine::GameScore());
    if (!player.Status) {
        SetGameCaption(withScore(caption(), score));
        return;
    }
    ports::GameWindow& window = ports::gameWindow();
    // withScore("Score:", "42") yields "Score:  42", plus a trailing space.
    window.setStatusPanel("Score", withScore("Score:", score) + " ");
    window.setStatusPanel("Stock", stockText());
    window.setStatusPanel("ReDeals", redealsText());
    window.setStatusPanel("BaseCard", baseCardText());
}

std::string RankName(int rank) {
    constexpr std::array<const char*, 3> kCourt{"Jack", "Queen", "King"};
    if (rank == 1) return "Ace";
    if (rank >= 2 && rank <= 10) return std::to_string(rank);
    // Ranks 11 to 13 map to indices 0 to 2, so 12 gives "Queen".
    if (rank >= 11 && rank <= 13) return kCourt[static_cast<std::size_t>(rank - 11)];
    return {};
}

}  // namespace control
