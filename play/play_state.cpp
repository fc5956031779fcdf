/*
 * Keeps one PlayState and one PlayHooks, each made on first call.
 */
#include "play/play_state.h"

namespace play {

PlayState& playState() {
    static PlayState state;
    return state;
}

PlayHooks& playHooks() {
    static PlayHooks hooks;
    return hooks;
}

void ShowStatus() {
    if (playHooks().ShowStatus) playHooks().ShowStatus();
}

}  // namespace play
