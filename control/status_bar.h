#pragma once
// The texts of the game window's status bar and caption: the score, the stock and waste counts,
// the redeals left and, in the games whose foundations start at a dealt rank, the base card.
// With the status bar hidden the score goes into the caption instead, after the game's name,
// number and player. Whether the bars show is the window's business, by the player's settings.

#include <string>

namespace control {

// Writes the game window's caption. The score is kept after its first colon, or after
// "  Score:" when it has none.
void SetGameCaption(const std::string& caption);

// Rewrites the texts for the position on the table; after every change of it.
void UpdateStatusTexts();

// "Ace", "2" to "10", "Jack", "Queen", "King"; empty for anything else.
std::string RankName(int rank);

}  // namespace control
