/*
 * Holds the one shared GameState, created on first use.
 */
#include "engine/game_state.h"

namespace engine {

GameState& gameState() {
    static GameState state;
    return state;
}

}  // namespace engine
