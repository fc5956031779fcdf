/*
 * Builds the tour window's content and carries out its buttons from a single table, kButtons,
 * whose rules each read a Situation snapshot: whether a game window is open and whether the tour
 * is at its last game. ViewTourWindow turns the table into captions, visibility and enabling.
 * PressTourButton walks the same table, so a button acts only when the view would show it visible
 * and enabled. FitTourGrid sizes the grid for the toolkit.
 */
#include "tours/tour_window.h"

#include <numeric>

#include "control/game_control.h"
#include "control/ports/statistics_window.h"
#include "engine/catalogue.h"
#include "tours/ports/tour_windows.h"
#include "tours/tour_play.h"
#include "tours/tours.h"

namespace tours {
namespace {

constexpr int kMarginTwips = 85;
constexpr int kRowMarginTwips = 2;
constexpr int kGridMarginTwips = 20;

// What the buttons depend on.
struct Situation {
    bool gameOpen;  // a game window is open: the window stands over a tour game
    bool atLast;  // no game of the tour follows
};

// A fresh snapshot is taken for each view and each press, so both follow the current state.
Situation now() { return {control::controlState().GameWindowOpen, AtLastTourGame()}; }

bool always(const Situation&) { return true; }
bool whileGameOpen(const Situation& s) { return s.gameOpen; }

struct ButtonRule {
    TourButton button;
    std::string (*caption)(const Situation&);
    bool (*visible)(const Situation&);
    bool (*enabled)(const Situation&);
    void (*press)(const Situation&);
};

// Listed in TourButton's order, which ViewTourWindow keeps. With a game open before the last game,
// Next Game shows, the cancel button reads Cancel Tour and Save Tour is enabled; at the last game
// Begin or Next hides, the cancel button reads End Tour and Save Tour is disabled.
const ButtonRule kButtons[] = {
    {TourButton::BeginTour, [](const Situation& s) -> std::string { return s.gameOpen ? "&Next Game" : "&Begin Tour"; },
     [](const Situation& s) { return !s.atLast; }, always,
     [](const Situation& s) { s.gameOpen ? NextGameFromTourWindow() : StartTourGame(); }},
    {TourButton::CancelTour, [](const Situation& s) -> std::string { return s.atLast ? "&End Tour" : "&Cancel Tour"; },
     always, always, [](const Situation&) { EndTour(); }},
    {TourButton::TourStatistics, [](const Situation&) -> std::string { return "&Tour Statistics"; }, always, always,
     [](const Situation&) { ports::tourWindows().showTourStatistics(tourState().TourIndex); }},
    {TourButton::GameStatistics, [](const Situation&) -> std::string { return "&Game Statistics"; }, always,
     whileGameOpen,
     [](const Situation&) { ports::statisticsWindow().showStatistics(ports::StatisticsNumberBox::Hidden); }},
    {TourButton::ReturnToGame, [](const Situation&) -> std::string { return "&Return to Game"; }, always,
     whileGameOpen, [](const Situation&) { ports::tourWindows().closeTourWindow(); }},
    {TourButton::SaveTour, [](const Situation&) -> std::string { return "&Save Tour"; }, always,
     [](const Situation& s) { return s.gameOpen && !s.atLast; }, [](const Situation&) { SaveTour(); }},
};

// Catalogue numbers index GameNames directly.
const std::string& gameName(int game) { return engine::catalogue().GameNames[static_cast<std::size_t>(game)]; }

}  // namespace

TourWindowView ViewTourWindow() {
    const TourState& t = tourState();
    const Situation situation = now();
    const std::string& name = t.TourNames[static_cast<std::size_t>(t.TourIndex)];
    TourWindowView view;
    view.Caption = name + " (#" + std::to_string(TourGameNumber(t.TourPosition)) + ")";
    view.Heading = "Games in " + name;
    view.Rows.push_back({"Game", "Score"});
    for (std::size_t k = 0; k < t.Games.size(); ++k)
        view.Rows.push_back({gameName(t.Games[k]), std::to_string(t.TourScores[k])});
    const auto total = std::accumulate(t.TourScores.begin(), t.TourScores.end(), std::int64_t{0});
    view.Rows.push_back({"Total", std::to_string(total)});
    for (const ButtonRule& rule : kButtons)
        view.Buttons.push_back(
            {rule.button, rule.caption(situation), rule.visible(situation), rule.enabled(situation)});
    return view;
}

void PressTourButton(TourButton button) {
    const Situation situation = now();
    for (const ButtonRule& rule : kButtons)
        if (rule.button == button && rule.visible(situation) && rule.enabled(situation)) return rule.press(situation);
}

void CloseTourWindowBox() {
    // The close box goes through PressTourButton, so the same rules apply.
    PressTourButton(control::controlState().GameWindowOpen ? TourButton::ReturnToGame : TourButton::CancelTour);
}

TourGridSize FitTourGrid(int width, int height, int rowHeight, int rows, int scrollBarWidth) {
    const int needed = rowHeight * rows;
    // Example: width 4000, height 1000, 6 rows of 240 and a 195 scroll bar give a games column of
    // 3000, a scores column of 4000/4 - 195 - 85 = 720, and, since 1440 is needed, a height of
    // 1440 + 2*6 + 20 = 1472.
    return {.GameColumn = width * 3 / 4,
            .ScoreColumn = width / 4 - scrollBarWidth - kMarginTwips,
            .Height = height < needed ? needed + kRowMarginTwips * rows + kGridMarginTwips : height};
}

}  // namespace tours
