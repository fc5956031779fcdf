/*
 * Scores the position from the table's piles, reading each card through the card library: cards on
 * the foundations, or runs in the tableau under ScoreMethod 2. VegasValue weights that count by 5
 * and takes off the deal's deck size.
 */
#include "engine/score.h"

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"

namespace engine {
namespace {

constexpr std::int32_t kSequenceScoreMethod = 2;
constexpr std::int32_t kKing = 13;

bool faceUp(int card) { return cardlib::GetCardStatus(card) != 0; }

// The upper card continues the run down from the lower one.
bool continuesRun(int lower, int upper) {
    return faceUp(lower) && faceUp(upper) && cardlib::GetCardValue(lower) == cardlib::GetCardValue(upper) + 1 &&
           cardlib::GetCardColor(lower) != cardlib::GetCardColor(upper);
}

}  // namespace

std::int32_t GameScore() {
    if (gameState().GameMethods.ScoreMethod == kSequenceScoreMethod) return SequenceScore();
    const TableState& t = table();
    std::int32_t cards = 0;
    // The loop stops at pile number 0, past the last foundation, or at the first number that is
    // not a pile.
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation && IsPile(f); ++f) cards += pile(f).CardCount;
    return cards;
}

std::int32_t SequenceScore() {
    const TableState& t = table();
    std::int32_t score = 0;
    for (int p = t.FirstTableau; p != 0 && p <= t.LastTableau && IsPile(p); ++p) {
        const Pile& pl = pile(p);
        if (pl.CardCount < 1) continue;
        if (faceUp(pl.Cards[1]) && cardlib::GetCardValue(pl.Cards[1]) == kKing) ++score;
        for (int slot = 1; slot < pl.CardCount; ++slot)
            if (continuesRun(pl.Cards[slot], pl.Cards[slot + 1])) ++score;
    }
    return score;
}

// Example: 30 cards scored with a 52-card deck gives 5 * 30 - 52 = 98.
std::int32_t VegasValue() { return 5 * GameScore() - dealState().DeckSize; }

}  // namespace engine
