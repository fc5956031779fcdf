#pragma once
// What the tour window shows and what its buttons do: the games of the tour being played with
// their scores and the total, and the buttons, whose captions, visibility and enabling follow the
// tour's position and whether a game window is open. The window toolkit lays it out.

#include <array>
#include <string>
#include <vector>

namespace tours {

enum class TourButton {
    BeginTour,  // "&Begin Tour", or "&Next Game" from a game; the default button
    CancelTour,  // "&Cancel Tour", or "&End Tour" at the last game; the cancel button
    TourStatistics,
    GameStatistics,
    ReturnToGame,
    SaveTour,
};

struct TourButtonView {
    TourButton Button;
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
};

struct TourWindowView {
    std::string Caption;  // "Grand (#1001)": the number of the tour's current game
    std::string Heading;  // "Games in Grand"
    std::vector<std::array<std::string, 2>> Rows;  // "Game" and "Score", one row per game, "Total"
    std::vector<TourButtonView> Buttons;  // in the order of TourButton
};

TourWindowView ViewTourWindow();
void PressTourButton(TourButton button);
// The window's close box: back to the game while one is open, else as the cancel button.
void CloseTourWindowBox();

// The grid's columns and height, in twips, for a grid of that width and height whose rows are
// rowHeight high: the games' column three quarters of the width, the scores' the rest less room
// for a vertical scroll bar and a margin; a grid too low for its rows grows to hold them.
struct TourGridSize {
    int GameColumn = 0;
    int ScoreColumn = 0;
    int Height = 0;
};
inline constexpr int kScrollBarTwips = 195;  // when the desktop does not tell
TourGridSize FitTourGrid(int width, int height, int rowHeight, int rows, int scrollBarWidth = kScrollBarTwips);

}  // namespace tours
