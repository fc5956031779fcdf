#pragma once
// The running tour, as game control meets it while a tour game is played (engine's TourMode):
// the tour decides how its game starts, and its window answers the game window's tour commands
// and a won game. The tours install it above game control; until then no tour answers.

#include <optional>

#include "persist/saved_games.h"

namespace ports {

// How the tour window was opened.
enum class TourWindowState {
    BetweenGames,  // before a game, or to look at the tour from a game
    GameInProgress,  // to move on from a game
    GameWon,  // after a win
};

class RunningTour {
public:
    virtual ~RunningTour() = default;
    // A tour game starts: its saved position to resume, or nothing to deal GameNumber afresh.
    virtual std::optional<persist::SavedGame> savedGame() = 0;
    virtual void showTourWindow(TourWindowState state) = 0;
    // "Sa&ve Tour": the tour is saved and left.
    virtual void saveTour() = 0;
    // The tour game could not be laid out; its window is closed and the tour moves on.
    virtual void layoutFailed() = 0;
};

RunningTour& runningTour();
void installRunningTour(RunningTour* tour);

}  // namespace ports
