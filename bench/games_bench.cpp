// Setting up and dealing each built-in game on a headless window, with the shortest animation.

#include <benchmark/benchmark.h>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "tests/support/headless_engine.h"

namespace {

// The headless window is installed once per process, the first time any benchmark asks; the
// function-local static means later calls return the stored result without trying again.
bool initialiseOnce() {
    static const bool ready = support::installHeadlessGameWindow();
    return ready;
}

void BM_SetUpAndDeal(benchmark::State& state) {
    if (!initialiseOnce()) {
        state.SkipWithError("the card library could not load dexlin.dat");
        return;
    }
    engine::CreateCatalogue();
    // range(0) is the game index, 1 to BuiltInGameCount from DenseRange below, and the run is
    // labelled with that game's name from the catalogue.
    state.SetLabel(engine::catalogue().GameNames[state.range(0)]);
    std::int32_t number = 1;
    for (auto _ : state) {
        // Each iteration repeats the whole path from choosing the game to laying it out, each time
        // with the next game number, given explicitly through UseGivenNumber.
        engine::gameState().GameIndex = static_cast<int>(state.range(0));
        engine::GameSetup();
        cardlib::SetDefaultValues();
        engine::NewPileTable();
        engine::DealState& deal = engine::dealState();
        deal.GameNumber = number++;
        deal.UseGivenNumber = true;
        engine::StartDeal();
        engine::gameState().Busy = true;
        engine::GameLayout();
        benchmark::DoNotOptimize(engine::table().PileTable.data());
    }
}
BENCHMARK(BM_SetUpAndDeal)->DenseRange(1, engine::BuiltInGameCount);

}  // namespace
