#pragma once
// The values that make the open game what it is, and the flags of its window.

#include <cstdint>

namespace engine {

// Variants of scoring, the after-move step, the won test, options, stock and empty-place
// clicks and pick-up vetoes; the play code dispatches on them.
struct MethodNumbers {
    std::int32_t ScoreMethod = 0;
    std::int32_t AfterMoveMethod = 0;
    std::int32_t WonMethod = 0;
    std::int32_t OptionsMethod = 0;
    std::int32_t StockClickMethod = 0;
    std::int32_t EmptyClickMethod = 0;
    std::int32_t NoPickUpMethod = 0;
    std::int32_t DropLimitMethod = 0;
    std::int32_t ClickModeMethod = 0;
    bool operator==(const MethodNumbers&) const = default;
};

struct GameState {
    int GameIndex = 0;  // catalogue number of the open game
    std::int32_t GameKind = 0;  // family for group moves and hints
    std::int32_t SafeAutoPlay = 0;  // 1: autoplay only cards the tableau no longer needs
    std::int32_t AutoPlayOn = 0;  // -1 on, 0 off
    std::int32_t KingOnly = 0;  // -1: an empty tableau pile takes only a King
    MethodNumbers GameMethods;
    bool Busy = false;  // a layout and deal is in progress; input is ignored
    bool RepaintSuppressed = false;  // repaints show the background only, during the first deal
    bool GameOver = false;  // the deal has been won: no more win tests, and leaving it is no loss
    bool WonSignal = false;  // a win the autoplay loop has not seen yet
    bool Restarted = false;  // the deal was dealt again, so it counts as played even without moves
};

GameState& gameState();

}  // namespace engine
