// The card library's painting against the floor of copying the same pixels: read the time of
// each operation beside BM_CopyPixels with the same width and height.

#include <benchmark/benchmark.h>

#include "tests/cardlib/test_card_set.h"

namespace {

constexpr cardtest::CardSetShape kNormalCards{
    .cardWidth = 71, .cardHeight = 96, .windowWidth = 1024, .windowHeight = 768, .backCount = 3, .symbolCount = 2};
constexpr int kStep = 6;  // a typical mouse movement between two drag events

void BM_CopyPixels(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    platform::Surface from(width, height, platform::rgb(1, 2, 3));
    platform::Surface to(width, height);
    for (auto _ : state) {
        platform::copyPixels(to, 0, 0, from, 0, 0, width, height);
        benchmark::DoNotOptimize(to.data());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_CopyPixels)
    ->Args({kNormalCards.cardWidth, kNormalCards.cardHeight})
    ->Args({kNormalCards.cardWidth + kStep, kNormalCards.cardHeight + kStep});

// One drag step: the region is (card + step) on both sides.
void BM_MoveCardStep(benchmark::State& state) {
    const cardtest::TestCardSet cards(kNormalCards);
    DealCard(cards.window(), 1, 300, 300);
    int direction = 1;
    for (auto _ : state) {
        MoveCard(cards.window(), 1, direction * kStep, direction * kStep);
        direction = -direction;
    }
}
BENCHMARK(BM_MoveCardStep);

void BM_DealCard(benchmark::State& state) {
    const cardtest::TestCardSet cards(kNormalCards);
    for (auto _ : state) DealCard(cards.window(), 1, 300, 300);
}
BENCHMARK(BM_DealCard);

void BM_RemoveCard(benchmark::State& state) {
    const cardtest::TestCardSet cards(kNormalCards);
    DealCard(cards.window(), 1, 300, 300);
    bool& dealt = dexlin::library().cards[1].Dealt;
    for (auto _ : state) {
        dealt = true;
        RemoveCard(cards.window(), 1);
    }
}
BENCHMARK(BM_RemoveCard);

// A table of fanned columns, 13 cards each, repainted after the background.
void BM_PaintCards(benchmark::State& state) {
    const cardtest::TestCardSet cards(kNormalCards);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) DealCard(cards.window(), i + 1, 20 + i / 13 * 80, 20 + i % 13 * 20);
    for (auto _ : state) PaintCards(cards.window());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PaintCards)->Arg(52)->Arg(104);

}  // namespace
