#pragma once
// The score of the position on the table, as the statistics record it and the status bar
// shows it. The engine keeps it so that game control, the status bar and the win handling
// all count alike.

#include <cstdint>

namespace engine {

// The cards on the foundations; in a game without foundations (ScoreMethod 2), SequenceScore.
// A won game scores its deck size either way.
std::int32_t GameScore();

// One point for every face-up card lying on a face-up card one rank higher of the other colour,
// anywhere in a tableau pile, and one for every pile whose bottom card is a face-up King.
std::int32_t SequenceScore();

// The score as Vegas money: 5 for every point, less the deck's 52 or 104 cards.
std::int32_t VegasValue();

}  // namespace engine
