#pragma once
// A search for a winning line of play from the position on the table, for every game. It makes
// its moves through the same rule operations the mouse handlers call, with the after-move step
// after each, and takes them back with undo: a game's rules come from its pile table and play's
// code, never from a copy of them here.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace solver {

// One move: the card in slot `slot` of pile `from`, with the cards on it, goes to pile `to`. A
// `to` of 0 is a press on the stock `from`: it deals, or, when empty, redeals (slot 0).
struct Move {
    int from = 0;
    int slot = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

enum class Verdict {
    Winnable,  // the line wins
    Unwinnable,  // every position reachable from here was seen: none wins
    Unknown,  // the budget ran out first
};

struct Budget {
    std::chrono::milliseconds time{10'000};
    std::int64_t positions = 5'000'000;
    // Asked now and then; true stops the search with Unknown.
    std::function<bool()> stop;
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> line;  // for Winnable: the moves that win from the position searched
    std::int64_t positions = 0;  // distinct positions visited
};

// Searches from the position on the table. Leaves the table, the undo and redo lists, the card
// library's records and the play registers as they were; nothing is painted, sounded, shown or
// recorded for the player meanwhile, and a win the search reaches is not the player's.
Result Solve(const Budget& budget);

// Plays the move as the mouse handlers would, followed by the after-move step; false, with
// nothing changed, when the rules refuse it.
bool Apply(const Move& move);

}  // namespace solver
