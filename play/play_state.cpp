#include "play/play_state.h"

namespace play {

PlayState& playState() {
    static PlayState state;
    return state;
}

}  // namespace play
