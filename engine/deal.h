#pragma once
// Game numbers and the order of the cards they deal.
//
// Two shufflers: the program's own generator, used by every game, and the classic deal, which
// some built-in games use for game numbers up to kClassicDealLimit and which runs on the card
// library's generator.

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

constexpr std::int32_t kClassicDealLimit = 10'000'000;

struct DealState {
    std::int32_t GameNumber = 0;
    bool UseGivenNumber = false;  // the next start deals GameNumber instead of drawing one
    bool TourMode = false;        // a tour game is played: the tour sets GameNumber itself
    bool FreshDeck = false;       // set by StartDeal; a designed game's layout shuffles once more
    std::int32_t ShuffleState = 0;  // 0: not seeded
    std::int32_t StoredSeed = 0;
    int DeckSize = 52;
    std::vector<std::int32_t> Deck;  // Deck[1..DeckSize]; Deck[0] is unused
};

DealState& dealState();

// The nearest integer, an exact half going to the even neighbour.
std::int64_t RoundEven(double x);

// -1: the stored seed (the clock when none); 0: the clock; otherwise the seed's absolute value.
void SeedShuffle(std::int32_t seed);
std::int32_t NextRaw();
float NextUniform();
// Empty when the draw was exactly 1.0, which gives no valid number.
std::optional<std::int32_t> RandomGameNumber();

// The code of the card at a position 1 to 208 of an unshuffled deck: codes 105 to 113 are not
// playing cards, so the third and fourth decks start at 114.
constexpr std::int32_t DeckCardCode(int position) { return position <= 104 ? position : position + 9; }
// Whether a code is a card of a deck of that size.
constexpr bool IsDeckCard(std::int32_t code, int deckSize) {
    return code >= 1 && (code <= 104 ? code <= deckSize : code >= 114 && code - 9 <= deckSize);
}

void StartDeal();
void ShuffleDeck();
void ClassicDeal();

}  // namespace engine
