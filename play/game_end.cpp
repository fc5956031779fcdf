/*
 * Decides whether the deal on the table is won by looking up the game's WonMethod in a small table
 * of tests, and carries out the win. GameWon sets GameOver, so later CheckForWin calls do nothing,
 * and it raises WonSignal for the autoplay loop to read and clear. It then records the win for the
 * player and calls the AnswerWin hook last.
 */
#include "play/game_end.h"

#include <cstdint>

#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/sound.h"
#include "engine/score.h"
#include "engine/undo_history.h"
#include "play/play_state.h"

namespace play {
namespace {

using engine::table;

// A complete run holds 13 cards, so AllRunsComplete expects DeckSize / 13 runs; 104 cards need 8.
constexpr int kRunLength = 13;
// The suitMode that the method 30 test passes to IsRun.
constexpr int kAlternateColours = 3;

// The won tests by WonMethod; any other method never wins.
struct WonTest {
    std::int32_t method;
    bool (*won)();
};
constexpr WonTest kWonTests[] = {
    {1, FoundationsFull},
    {23, FoundationsFull},  // designed games
    {30, [] { return AllRunsComplete(kAlternateColours); }},
};

}  // namespace

GameEndHooks& gameEndHooks() {
    static GameEndHooks hooks;
    return hooks;
}

bool IsWon() {
    const std::int32_t method = engine::gameState().GameMethods.WonMethod;
    for (const WonTest& test : kWonTests)
        if (test.method == method) return test.won();
    return false;
}

void CheckForWin() {
    if (!engine::gameState().GameOver && IsWon()) GameWon();
}

bool FoundationsFull() {
    const engine::TableState& t = table();
    int cards = 0;
    // The loop stops at the first number that is not a pile, and a FirstFoundation of 0 means no
    // foundations, giving 0 cards.
    for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation && engine::IsPile(f); ++f)
        cards += engine::pile(f).CardCount;
    return cards == engine::dealState().DeckSize;
}

bool AllRunsComplete(int suitMode) {
    const engine::TableState& t = table();
    int runs = 0;
    for (int p = t.FirstTableau; p != 0 && p <= t.LastTableau && engine::IsPile(p); ++p)
        if (engine::pile(p).CardCount == kRunLength && engine::IsRun(p, 1, suitMode)) ++runs;
    return runs == engine::dealState().DeckSize / kRunLength;
}

void GameWon() {
    engine::GameState& g = engine::gameState();
    g.GameOver = true;
    g.WonSignal = true;
    ports::sound().play(ports::SoundKind::Win);
    // The autoplay loop holds autoplay off while it plays; the deal the player may start from
    // the won-game window gets it as the player has it.
    if (ports::gameWindow().isControlVisible("mnuAuto") && g.AutoPlayOn == 0 && playState().AutoPlayAside != 0)
        g.AutoPlayOn = -1;
    // The record is built from the current table and history, so it is taken before AnswerWin can
    // deal again.
    persist::RecordWin(PresentGame());
    if (gameEndHooks().AnswerWin) gameEndHooks().AnswerWin();
}

persist::PlayedGame PresentGame() {
    const engine::GameState& g = engine::gameState();
    return {.Game = g.GameIndex,
            .GameNumber = engine::dealState().GameNumber,
            .Score = engine::GameScore(),
            .AnyMove = !engine::undoHistory().UndoList.empty(),
            .Restarted = g.Restarted};
}

}  // namespace play
