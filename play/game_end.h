#pragma once
// The end of a game: the win test that closes every after-move step, and what a win sets off.
// No position is ever declared lost: a game left unwon counts as lost when it is abandoned.

#include <functional>

#include "persist/statistics.h"

namespace play {

struct GameEndHooks {
    // Answers a won game once it is recorded: the won-game window and what the player chooses
    // there, which may deal again or close the game window. Unset, the won position stays.
    std::function<void()> AnswerWin;
};

GameEndHooks& gameEndHooks();

// Whether the position on the table is won, by the game's WonMethod.
bool IsWon();
// Runs GameWon when the position is won; nothing once the deal has been won.
void CheckForWin();
// The foundations together hold the whole deck.
bool FoundationsFull();
// As many tableau piles as the deck has suits each hold exactly one King-to-Ace run, its
// neighbouring cards related by suitMode (IsRun's).
bool AllRunsComplete(int suitMode);
// The win: marks the deal as won, plays the win sound, puts autoplay back on where the autoplay
// loop held it off, records the win for the player, and lets the hook answer it.
void GameWon();

// The deal on the table as the statistics record it.
persist::PlayedGame PresentGame();

}  // namespace play
