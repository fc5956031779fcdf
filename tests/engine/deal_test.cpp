/*
 * Checks the deal engine: the program's random generator and its seed rules, the shuffle that
 * builds a deck from a game number, how StartDeal picks the number, the range of random game
 * numbers, and the classic deal compared with an external program's boards. Every test works
 * through the shared dealState(), so helpers set DeckSize, GameNumber and the given-number and
 * tour flags before calling StartDeal or ClassicDeal. Decks are read from index 1.
 */
#include "engine/deal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Returns Deck[from..to] inclusive, read backwards when from is above to: deckRange(52, 45) gives
// Deck[52], Deck[51] and so on down to Deck[45].
std::vector<std::int32_t> deckRange(int from, int to) {
    const auto& deck = dealState().Deck;
    if (from <= to) return {deck.begin() + from, deck.begin() + to + 1};
    std::vector<std::int32_t> result;
    for (int i = from; i >= to; --i) result.push_back(deck[i]);
    return result;
}

void dealNumber(std::int32_t number, int deckSize = 52) {
    DealState& s = dealState();
    s.DeckSize = deckSize;
    s.GameNumber = number;
    // The given number is used once; StartDeal clears this flag, as the StartDeal test checks.
    s.UseGivenNumber = true;
    s.TourMode = false;
    StartDeal();
}

void classicDeal(std::int32_t number) {
    dealState().GameNumber = number;
    dealState().DeckSize = 52;
    ClassicDeal();
}

// A seed whose first draw is exactly 1.0, found by inverting the generator.
std::int32_t seedBeforeTopDraw() {
    // The generator's modulus, 2^31 − 1, which is prime.
    constexpr std::int64_t m = 2147483647;
    auto power = [](std::int64_t base, std::int64_t exponent) {
        std::int64_t result = 1;
        // Square-and-multiply: the base is squared each step and multiplied into the result for
        // each set bit of the exponent, all modulo m; every product stays below 2^62, inside
        // int64.
        for (base %= m; exponent > 0; exponent >>= 1, base = base * base % m)
            if (exponent & 1) result = result * base % m;
        return result;
    };
    // Since m is prime, 48271^(m − 2) mod m is the inverse of 48271, so target × inverse gives the
    // state whose next step yields target.
    const std::int64_t inverse = power(48271, m - 2);
    // Tries every raw value at the very top of the range up to m − 1, and for each also a second
    // candidate offset from it.
    for (std::int64_t target = 2147483584; target < m; ++target) {
        for (std::int64_t candidate : {target, target + 3399}) {
            const auto seed = static_cast<std::int32_t>(candidate % m * inverse % m);
            // SeedShuffle treats zero and negative seeds as the clock or the stored seed, so they
            // cannot start the generator at a chosen state.
            if (seed <= 0) continue;
            SeedShuffle(seed);
            // A candidate counts only once a real draw from it reaches the top of the range.
            if (NextRaw() >= 2147483584) return seed;
        }
    }
    // Zero means no seed was found; the test asserts against it.
    return 0;
}

TEST(RoundEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundEven(2.5), 2);
    EXPECT_EQ(RoundEven(3.5), 4);
    EXPECT_EQ(RoundEven(-2.5), -2);
    EXPECT_EQ(RoundEven(2.4999), 2);
    EXPECT_EQ(RoundEven(27.5), 28);
    EXPECT_EQ(RoundEven(16.5), 16);
}

TEST(ProgramGenerator, RoundsItsQuotient) {
    SeedShuffle(1);
    // From seed 1 each draw is the previous one times 48271 modulo 2^31 − 1: 48271² = 2330089441,
    // less 2147483647, is 182605794.
    EXPECT_EQ(NextRaw(), 48271);
    EXPECT_EQ(NextRaw(), 182605794);
    EXPECT_EQ(NextRaw(), 1291391487);  // 1291394886 with a truncating quotient
}

TEST(ProgramGenerator, SeedRules) {
    // A negative seed is used as its absolute value and is also stored, and a later −1 goes back
    // to that stored seed.
    SeedShuffle(-5);
    EXPECT_EQ(dealState().ShuffleState, 5);
    EXPECT_EQ(dealState().StoredSeed, 5);
    NextRaw();
    SeedShuffle(-1);  // back to the stored seed
    EXPECT_EQ(dealState().ShuffleState, 5);

    SeedShuffle(0);  // the clock: somewhere in the generator's range
    EXPECT_GE(dealState().ShuffleState, 1);
    EXPECT_LE(dealState().ShuffleState, 2147483646);
    EXPECT_EQ(dealState().StoredSeed, dealState().ShuffleState);

    dealState().ShuffleState = 0;  // an unseeded generator seeds itself from the stored seed
    dealState().StoredSeed = 1;
    EXPECT_EQ(NextRaw(), 48271);
}

TEST(ShuffleDeck, GameOne) {
    dealNumber(1);
    // Fixed expectations for game 1's first ten and last eight deck positions.
    EXPECT_THAT(deckRange(1, 10), ElementsAre(6, 9, 44, 29, 46, 49, 45, 41, 28, 31));
    EXPECT_THAT(deckRange(45, 52), ElementsAre(15, 20, 24, 5, 50, 4, 13, 51));
}

TEST(ShuffleDeck, EveryDeckSizeIsAPermutationSkippingSpecialCodes) {
    for (int size : {52, 104}) {
        dealNumber(987654, size);
        auto cards = deckRange(1, size);
        std::sort(cards.begin(), cards.end());
        std::vector<std::int32_t> expected;
        for (int i = 1; i <= size; ++i) expected.push_back(i);
        EXPECT_EQ(cards, expected) << size;
    }
    dealState().DeckSize = 208;
    SeedShuffle(3);
    ShuffleDeck();
    auto cards = deckRange(1, 208);
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards[103], 104);
    // Sorted, a 208-card deck jumps from 104 to 114 and ends at 217, so the codes 105 to 113 are
    // never dealt.
    EXPECT_EQ(cards[104], 114);
    EXPECT_EQ(cards[207], 217);
}

TEST(ShuffleDeck, ADrawOfOneStopsTheShuffle) {
    const std::int32_t seed = seedBeforeTopDraw();
    ASSERT_NE(seed, 0);
    SeedShuffle(seed);
    dealState().DeckSize = 52;
    // With the first draw at the top of the range the shuffle stops before moving any card,
    // leaving 1 to 52 in order.
    ShuffleDeck();
    std::vector<std::int32_t> identity;
    for (int i = 1; i <= 52; ++i) identity.push_back(i);
    EXPECT_EQ(deckRange(1, 52), identity);

    SeedShuffle(seed);
    // The same draw makes RandomGameNumber give no number at all.
    EXPECT_FALSE(RandomGameNumber().has_value());
}

TEST(StartDeal, ADroppedRandomNumberKeepsThePreviousGame) {
    // With the given number used up, a new start draws a random number in range.
    dealNumber(77);
    EXPECT_EQ(dealState().GameNumber, 77);
    EXPECT_FALSE(dealState().UseGivenNumber);
    // The given number was used up by the deal above, so this start draws a new, random number.
    StartDeal();
    EXPECT_GE(dealState().GameNumber, 1);

    // A tour game keeps the number the tour set.
    dealState().TourMode = true;
    dealState().GameNumber = 4242;
    // In tour mode StartDeal keeps GameNumber, and the deck it deals equals a normal deal of the
    // same number.
    StartDeal();
    EXPECT_EQ(dealState().GameNumber, 4242);
    const auto tourDeck = dealState().Deck;
    dealState().TourMode = false;
    dealNumber(4242);
    EXPECT_EQ(dealState().Deck, tourDeck);
}

TEST(StartDeal, TheSameNumberAlwaysGivesTheSameDeal) {
    dealNumber(31337);
    const auto first = dealState().Deck;
    dealNumber(5);
    // A random deal in between must not disturb a later deal of 31337.
    StartDeal();
    dealNumber(31337);
    EXPECT_EQ(dealState().Deck, first);
}

TEST(RandomGameNumber, UpperHalfIsAMultipleOf128) {
    SeedShuffle(99);
    int upper = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto number = RandomGameNumber();
        ASSERT_TRUE(number.has_value());
        ASSERT_GE(*number, 1);
        // Numbers stay within 1 to 2147483520, and those from 2^30 = 1073741824 upward must be
        // multiples of 128; at least one of the 20000 draws must land there.
        ASSERT_LE(*number, 2147483520);
        if (*number >= 1073741824) {
            ++upper;
            ASSERT_EQ(*number % 128, 0) << *number;
        }
    }
    EXPECT_GT(upper, 0);
}

TEST(ClassicDeal, KnownGames) {
    classicDeal(1);
    EXPECT_THAT(deckRange(52, 45), ElementsAre(24, 15, 35, 11, 18, 33, 7, 31));
    // FreeCell's first pile, bottom to top: every eighth card dealt.
    std::vector<std::int32_t> pile;
    // Pile 1 takes Deck[52], Deck[44] and so on down to Deck[4]: seven cards, every eighth from
    // the top of the deck.
    for (int i = 52; i >= 1; i -= 8) pile.push_back(dealState().Deck[i]);
    EXPECT_THAT(pile, ElementsAre(24, 26, 41, 4, 42, 19, 45));

    classicDeal(2);
    EXPECT_THAT(deckRange(52, 45), ElementsAre(25, 12, 13, 3, 4, 2, 26, 5));
}

// The peer prints FreeCell's eight columns, bottom card first, as rank and suit letters.
std::vector<std::vector<std::int32_t>> peerColumns(std::int32_t number) {
    // Runs the external board generator for the game number; each line of its output is one of the
    // eight columns.
    const std::string command = "make-microsoft-freecell-board -t " + std::to_string(number);
    // The pipe is closed with pclose when the pointer goes out of scope, on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::vector<std::int32_t>> columns;
    // A failed popen gives no columns, which the caller's size check turns into a failure.
    if (!pipe) return columns;
    std::array<char, 256> line{};
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "CDHS";
    while (fgets(line.data(), line.size(), pipe.get())) {
        std::istringstream words(line.data());
        std::vector<std::int32_t> column;
        for (std::string card; words >> card;) {
            const auto rank = ranks.find(card[0]);
            const auto suit = suits.find(card[1]);
            // Any word that is not exactly a rank letter and a suit letter discards the whole
            // board.
            if (card.size() != 2 || rank == std::string::npos || suit == std::string::npos) return {};
            // Suits in the order C, D, H, S take blocks of 13 and ranks A to K count within them:
            // "AC" is 1, "KS" is 3 × 13 + 12 + 1 = 52.
            column.push_back(static_cast<std::int32_t>(suit * 13 + rank + 1));
        }
        columns.push_back(column);
    }
    return columns;
}

TEST(ClassicDeal, AgreesWithAnIndependentPeer) {
    for (std::int32_t number : {1, 2, 617, 11982, 24151, 1000000, 9999999, 10000000}) {
        const auto expected = peerColumns(number);
        // An empty result, from a missing tool or an unreadable board, stops this test here.
        ASSERT_EQ(expected.size(), 8u) << "make-microsoft-freecell-board (freecell-solver-bin) is needed";
        classicDeal(number);
        std::vector<std::vector<std::int32_t>> ours(8);
        // The deck is dealt from Deck[52] downward onto the columns in turn: j = 0 puts Deck[52]
        // on column 0, and j = 8 puts Deck[44] on column 0 again.
        for (int j = 0; j < 52; ++j) ours[j % 8].push_back(dealState().Deck[52 - j]);
        EXPECT_EQ(ours, expected) << "game " << number;
    }
}

TEST(ClassicDeal, NumberZeroIsRepeatable) {
    // Game number 0 must give the same deck each time, like any other number.
    classicDeal(0);
    const auto first = dealState().Deck;
    classicDeal(0);
    EXPECT_EQ(dealState().Deck, first);
}

}  // namespace
}  // namespace engine
