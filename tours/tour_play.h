#pragma once
// Playing a tour: its games one after another in the game window, on the tour's numbers, with the
// tour window between them; saving a tour in progress and resuming it; ending it with a line in
// its history. Game control meets the running tour through ports::RunningTour, which
// InstallTours puts in place.
//
// A tour game left unwon (moving on, ending or cancelling the tour) counts as a loss, as every
// abandoned game does; the game window's own close box leaves the tour as it is.

#include <optional>
#include <string_view>

#include "control/ports/running_tour.h"
#include "persist/saved_games.h"

namespace tours {

// Start-up: the tours load with every player chosen and answer game control in tour games.
void InstallTours();
// Every player's tours follow the designed games as they are deleted; the listener installed
// before is kept.
void ConnectToursToDesignedGames();

// The explorer's "&Play", with the tour number set: the tour of that name begins at its first
// game, or where it was saved, with the tour window before the game; the selection window
// hides. False, after telling the player, when the tour has no game to play.
bool BeginTour(std::string_view name);
// The tour window's "&Begin Tour": the game at the tour's position opens in the game window.
void StartTourGame();
// A tour game starts: its saved position when the tour was saved at this game (the saved state
// is then used up), else nothing to deal its number afresh.
std::optional<persist::SavedGame> SavedTourGame();
// The score of the current game becomes the score of the tour's position.
void RecordTourScore();
// The tour window over the game window (modal) while one is open, else on its own; opened from a
// game in progress or after a win, it shows the current game's score.
void ShowTourWindow(ports::TourWindowState state);
// The tour window's "&Next Game": the current game, unwon, counts as lost, and the next follows.
void NextGameFromTourWindow();
// The next game of the tour replaces the current one; after the last game (a game that could not
// be laid out), the tour window offers to end the tour.
void NextTourGame(bool layoutFailed = false);
// Keeps the tour's position, scores and number and its current game for later, then leaves the
// tour for the selection window. A save that fails leaves the tour without a saved state.
void SaveTour();
// The saved state of the tour being played replaces its position, scores and number; false
// when it has none, or none that can be read and fits the tour.
bool LoadSavedTour();
// The tour window's "&End Tour" (after the last game: a line with the total in the tour's
// history) or "&Cancel Tour": the saved state is dropped and the selection window comes back.
void EndTour();

// The tour is at (or past) its last game: there is no next game, and ending it is recorded.
bool AtLastTourGame();

}  // namespace tours
