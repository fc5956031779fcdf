#pragma once
// What the game window's mouse handling remembers between events. The move registers
// (MovingCard, TargetCard, BlockCards, BlockSize) live in the pile table, which reads them.

#include <cstdint>
#include <functional>

#include "engine/pile_table.h"

namespace play {

enum class DragKind : std::int32_t {
    None = 0,
    Block = 1,  // a covered card is carried with the cards on it
    Card = 2,  // a single card is carried
    RightPress = 3,  // the right button is down; its release acts
};

// What a click on the stock of a designed game deals.
enum class DealMethod : std::int32_t {
    OneToWaste = 0,
    ThreeToWaste = 1,
    OneToEachTableauPile = 2,
};

struct PlayState {
    DragKind DragState = DragKind::None;
    // Where MovingCard lay when it was picked up: a refused card or block glides back there.
    std::int32_t DragHomeX = 0;
    std::int32_t DragHomeY = 0;
    engine::Point LastPress;  // the latest left press: a double-click acts there
    DealMethod StockDeal = DealMethod::OneToWaste;  // set by a designed game's setup
    // AutoPlayOn as the player has it while the autoplay loop holds it off for the after-move
    // step of each card it plays; 0 outside the loop.
    std::int32_t AutoPlayAside = 0;
};

PlayState& playState();

// What play tells the layer above it; unset, nobody listens.
struct PlayHooks {
    // The position on the table changed: the status bar's texts follow it.
    std::function<void()> ShowStatus;
};

PlayHooks& playHooks();
// Runs ShowStatus when it is set.
void ShowStatus();

}  // namespace play
