#pragma once
// The after-move step and the AutoMove command.

namespace play {

// Runs after every move of the player and every automatic move: turn-ups, fills, autoplay to
// the foundations, the score and the win test.
void AfterMove();

// Plays every card that may go to the foundations once, the safety test off (the Enter key).
void AutoMove();

}  // namespace play
