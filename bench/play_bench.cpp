// The game window's handlers on a headless window with the shortest animation: one drag from
// press to release, and undo and redo of single steps in a long history.

#include <benchmark/benchmark.h>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/undo_history.h"
#include "tests/support/headless_engine.h"
#include "play/scripted_gestures.h"
#include "play/undo.h"

namespace {

constexpr int kFreeCell = 1;
constexpr int kFirstCell = 9;

// FreeCell game 1, dealt; false when the card library cannot start.
bool dealFreeCell() {
    static const bool ready = support::installHeadlessGameWindow();
    if (!ready) return false;
    engine::gameState().GameIndex = kFreeCell;
    engine::GameSetup();
    cardlib::SetDefaultValues();
    engine::NewPileTable();
    engine::DealState& deal = engine::dealState();
    deal.GameNumber = 1;
    deal.UseGivenNumber = true;
    engine::StartDeal();
    engine::gameState().Busy = true;
    engine::GameLayout();
    return true;
}

// The top card of column 1 to a free cell, then from cell to cell, one drag per iteration.
void BM_DragOneCard(benchmark::State& state) {
    if (!dealFreeCell()) {
        state.SkipWithError("the card library could not load dexlin.dat");
        return;
    }
    const int code = engine::TopCard(1);
    int to = kFirstCell;
    for (auto _ : state) {
        const int from = cardlib::GetUser2(code);
        const engine::Point press = *play::CardPoint(from, engine::pile(from).CardCount);
        play::Drag(press, play::DropPoint(code, press, to));
        to = to == kFirstCell ? kFirstCell + 1 : kFirstCell;
    }
    if (cardlib::GetUser2(code) == 1) state.SkipWithError("the card did not move");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragOneCard);

// Undoes a history of state.range(0) card moves step by step, then redoes it, and so on.
void BM_UndoRedoOneStep(benchmark::State& state) {
    if (!dealFreeCell()) {
        state.SkipWithError("the card library could not load dexlin.dat");
        return;
    }
    engine::TableState& t = engine::table();
    t.MovingCard = engine::TopCard(1);
    for (std::int64_t move = 0; move < state.range(0); ++move) engine::MoveOneCard(kFirstCell + static_cast<int>(move % 2));
    const engine::UndoHistory& history = engine::undoHistory();
    bool undoing = true;
    for (auto _ : state) {
        if (undoing) play::UndoOne();
        else play::RedoOne();
        if (history.UndoList.empty()) undoing = false;
        if (history.RedoList.empty()) undoing = true;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndoRedoOneStep)->Arg(1'000)->Arg(100'000);

}  // namespace
