#pragma once
// "Is This Deal Winnable?" and "Show Solution": a search from the position on the table, run by
// the headless driver in a helper process of its own (ports/search_process.h) with a temporary
// data folder, so that nothing of the player's statistics, history or saved games is touched and
// the window keeps answering. The verdict goes to the status bar and a message; a found line is
// then played move by move, visibly, each move an ordinary one that undo takes back.
//
// A new move, an undo or a new deal stops a search, and a replay, as soon as the position
// changes under it; so does the Stop Searching command.

#include <optional>
#include <string>
#include <vector>

#include "solver/solver.h"

namespace control {

enum class SearchGoal { Verdict, Solution };

struct SearchSettings {
    int seconds = 30;  // how long a search may take
    int replayMilliseconds = 350;  // between the moves of a replayed line
};
SearchSettings& searchSettings();

// What the game window's commands start; nothing while a search or a replay runs, or once the
// deal is won.
void StartSearch(SearchGoal goal);
// Stops a search or a replay; the status bar says so.
void StopSearch();
bool SearchRunning();
bool ReplayRunning();

// Told of every change of the position: a search or replay whose position it was not stops, and
// a verdict shown for another position goes.
void NoticePositionChange();
// A new deal is being laid out, or the window closes: whatever runs stops, and what the status
// bar said of it goes.
void DropSearch();

// What the driver answered for a search: the verdict with its line, or nothing when the answer
// is not one.
struct SearchAnswer {
    solver::Verdict verdict = solver::Verdict::Unknown;
    std::vector<solver::Move> line;
};
std::optional<SearchAnswer> ParseSearchAnswer(const std::string& output);

}  // namespace control
