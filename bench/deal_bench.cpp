/*
 * Times shuffling a deck of 52 or 104 cards from one fixed seed, and the classic deal of 52 cards
 * with the next game number on each iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/deal.h"

namespace {

void BM_ShuffleDeck(benchmark::State& state) {
    engine::dealState().DeckSize = static_cast<int>(state.range(0));
    engine::SeedShuffle(12345);
    for (auto _ : state) {
        engine::ShuffleDeck();
        // DoNotOptimize on the deck's storage keeps the shuffle's writes from being dropped as
        // unused.
        benchmark::DoNotOptimize(engine::dealState().Deck.data());
    }
}
BENCHMARK(BM_ShuffleDeck)->Arg(52)->Arg(104);

void BM_ClassicDeal(benchmark::State& state) {
    engine::dealState().DeckSize = 52;
    std::int32_t number = 1;
    for (auto _ : state) {
        engine::dealState().GameNumber = number++;
        engine::ClassicDeal();
        benchmark::DoNotOptimize(engine::dealState().Deck.data());
    }
}
BENCHMARK(BM_ClassicDeal);

}  // namespace
