/*
 * Turns game numbers into card orders. The program's generator is the minimal standard generator
 * (multiplier 48271, modulus 2^31−1, Schrage's split 44488 and 3399), and its state and seed live
 * in the shared DealState. StartDeal chooses the game number, seeds from it, discards one draw and
 * shuffles. ClassicDeal instead seeds the card library's generator with the game number.
 */
#include "engine/deal.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/card_library.h"

namespace engine {
namespace {

constexpr std::int32_t kModulus = 2147483647;

std::int32_t clockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    // The remainder is 0 to kModulus−2, so the seed lies in 1 to kModulus−1 and is never zero.
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(ticks) % (kModulus - 1)) + 1;
}

}  // namespace

DealState& dealState() {
    static DealState state;
    return state;
}

std::int64_t RoundEven(double x) { return static_cast<std::int64_t>(std::nearbyint(x)); }

void SeedShuffle(std::int32_t seed) {
    DealState& s = dealState();
    if (seed == -1) seed = s.StoredSeed;
    const std::int64_t magnitude = seed == 0 ? clockSeed() : std::llabs(seed);
    // Only -2^31 has no 32-bit magnitude; it folds back into the generator's range.
    const auto value = static_cast<std::int32_t>(magnitude > kModulus ? magnitude - kModulus : magnitude);
    s.ShuffleState = value;
    s.StoredSeed = value;
}

std::int32_t NextRaw() {
    DealState& s = dealState();
    if (s.ShuffleState == 0) SeedShuffle(-1);
    const std::int64_t state = s.ShuffleState;
    // The quotient is rounded, not truncated: stored game numbers only reproduce this way.
    const std::int64_t hi = RoundEven(static_cast<double>(state) / 44488.0);
    const std::int64_t lo = state % 44488;
    const std::int64_t t = lo * 48271 - hi * 3399;
    s.ShuffleState = static_cast<std::int32_t>(t > 0 ? t : t + kModulus);
    return s.ShuffleState;
}

// (2^31−1)·2^−31 is 1−2^−31, which the float conversion rounds to exactly 1.0; callers test for
// that draw.
float NextUniform() { return static_cast<float>(std::ldexp(static_cast<double>(NextRaw()), -31)); }

std::optional<std::int32_t> RandomGameNumber() {
    const double uniform = NextUniform();
    if (uniform >= 1.0) return std::nullopt;
    // For example, a draw of 0.5 gives 1073741823.5 + 1, which rounds to the even 1073741824.
    return static_cast<std::int32_t>(RoundEven(uniform * 2147483647.0 + 1.0));
}

void StartDeal() {
    DealState& s = dealState();
    if (s.UseGivenNumber) {
        SeedShuffle(s.GameNumber);
        // A given number is used for one deal only.
        s.UseGivenNumber = false;
    } else if (!s.TourMode) {
        // The clock seeds one draw that picks the number, and the previous number stays when that
        // draw is 1.0. Reseeding from the number makes the deal depend on the number alone.
        SeedShuffle(0);
        if (const auto number = RandomGameNumber()) s.GameNumber = *number;
        SeedShuffle(s.GameNumber);
    } else {
        SeedShuffle(s.GameNumber);
    }
    // This discarded draw is part of every deal. Removing it would change the cards that each game
    // number deals.
    NextUniform();
    ShuffleDeck();
    s.FreshDeck = true;
}

void ShuffleDeck() {
    DealState& s = dealState();
    const int size = s.DeckSize;
    s.Deck.assign(static_cast<std::size_t>(size) + 1, 0);
    for (int i = 1; i <= size; ++i) s.Deck[i] = DeckCardCode(i);
    // Each of the ten passes swaps every position with a random one.
    for (int pass = 0; pass < 10; ++pass) {
        for (int j = 1; j <= size; ++j) {
            const auto a = static_cast<int>(std::floor(static_cast<double>(NextUniform()) * size + 1.0));
            if (a > size) return;  // a draw of exactly 1.0 ends the shuffle where it stands
            std::swap(s.Deck[j], s.Deck[a]);
        }
    }
}

void ClassicDeal() {
    DealState& s = dealState();
    const int size = s.DeckSize;
    s.Deck.resize(static_cast<std::size_t>(size) + 1);
    std::vector<std::int32_t> work(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) work[i] = i;
    // Seeding with the game number makes the same number always deal the same order.
    cardlib::SeedRandomGenerator(s.GameNumber);
    for (int m = size; m > 0; --m) {
        const std::int32_t r = cardlib::GetRandomNumber() % m;
        const std::int32_t b = work[r];
        // The work values run four to a rank. For example, b = 5 gives 5/4+1 = 2 plus (5%4)·13 =
        // 13, which is code 15.
        s.Deck[m] = b / 4 + 1 + (b % 4) * 13;
        // The last remaining value fills the gap, so the first m−1 entries are the values not yet
        // dealt.
        work[r] = work[m - 1];
    }
}

}  // namespace engine
