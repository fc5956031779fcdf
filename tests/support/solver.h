#pragma once
// A depth-first search for a winning line of play in the dealt game on the table, for tests that
// then play that line as a person would. It plays through the same rule operations the mouse
// handlers call (and the after-move step after each move), takes moves back with undo, and
// knows nothing of any particular game: a game's rules come from its pile table.

#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

using Piles = std::vector<std::vector<int>>;  // each pile's cards, bottom first

// One move of the line: the card in slot `slot` of pile `from`, with the cards on it, goes to
// pile `to`; a `to` of 0 is a press on the stock `from`.
struct Move {
    int from = 0;
    int slot = 0;
    int to = 0;
};

struct Step {
    Move move;
    Piles after;  // the piles once the move and its after-move step are done
};

// The piles on the table now.
Piles PilesNow();

// Searches from the position on the table, visiting at most `positionLimit` positions. On
// success the won position is left on the table and the line is returned; otherwise the table is
// as it was. Set the card library's animation to a single step first: the search moves cards.
std::optional<std::vector<Step>> Solve(std::int64_t positionLimit);

}  // namespace solver
