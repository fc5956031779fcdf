#include "play/autoplay.h"

namespace play {

// Nothing moves by itself after a move yet: autoplay comes with the after-move step.
void AfterMove() {}

// Comes with autoplay.
void AutoMove() {}

}  // namespace play
