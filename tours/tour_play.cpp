/*
 * Drives a tour through its games, all on the single tourState() that the tours code shares.
 * BeginTour readies the tour and shows the tour window, whose buttons lead to StartTourGame,
 * NextGameFromTourWindow, SaveTour or EndTour. Game control calls back through the RunningTour
 * adapter for a saved position, the window, a save, or a failed layout. Each game opens through
 * playTourGame, which sets the deal state from TourPosition before the game window opens. A saved
 * tour is a small text file of numbers plus a game file, marked by a store flag; SaveTour writes
 * it and LoadSavedTour reads it back.
 */
#include "tours/tour_play.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "control/game_control.h"
#include "control/ports/selection_window.h"
#include "control/saved_games.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/messages.h"
#include "engine/ports/message_box.h"
#include "engine/score.h"
#include "persist/file_io.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "persist/text.h"
#include "play/game_end.h"
#include "tours/ports/tour_windows.h"
#include "tours/tour_history.h"
#include "tours/tours.h"
#include "wizard/wizard_store.h"

namespace tours {
namespace {

// A save file holds a line per game and three more; a larger one is no save of a tour.
constexpr std::size_t kSaveFileLimit = std::size_t{64} << 10;
// Every card of a two-deck deal home.
constexpr std::int32_t kHighestScore = 104;

bool gameWindowOpen() { return control::controlState().GameWindowOpen; }
int gameCount() { return static_cast<int>(tourState().Games.size()); }

// The game in the window is left unwon: it counts as lost.
void countLeftGame() {
    // A set GameOver means no loss is recorded here; only an open, unfinished game counts as lost,
    // for the game that play::PresentGame gives.
    if (gameWindowOpen() && !engine::gameState().GameOver) persist::RecordLoss(play::PresentGame());
}

// The game at the tour's position opens in the game window on its tour number.
void playTourGame() {
    const TourState& t = tourState();
    // All deal state is set before OpenGame, so the game opens in tour mode on the tour's number;
    // TourPosition counts from 1, so game k is Games[k-1].
    engine::dealState().TourMode = true;
    engine::gameState().GameIndex = t.Games[static_cast<std::size_t>(t.TourPosition - 1)];
    engine::dealState().GameNumber = TourGameNumber(t.TourPosition);
    control::OpenGame();
}

// Out of the tour and back to the selection window.
void leaveTour() {
    engine::dealState().TourMode = false;
    ports::tourWindows().closeTourWindow();
    // With a game window open it is closed as by the tour; otherwise the selection window is shown
    // here.
    if (gameWindowOpen()) control::CloseGameWindow(control::ClosedBy::Tour);
    else ports::selectionWindow().showWindow();
}

std::string saveText() {
    const TourState& t = tourState();
    // One CRLF line each: the position, one score per game, then the tour number; a three-game
    // tour at game 2, numbered 1000, with 52 won in game 1, gives 2, 52, 0, 0, 1000.
    std::string text = std::to_string(t.TourPosition) + "\r\n";
    for (const std::int32_t score : t.TourScores) text += std::to_string(score) + "\r\n";
    return text + std::to_string(t.TourNumber) + "\r\n";
}

// The whole numbers of a save file's lines; nothing when a line holds anything else.
std::optional<std::vector<std::int32_t>> saveNumbers(std::string_view text) {
    std::vector<std::int32_t> numbers;
    // Lines are split at LF with a trailing CR removed, so CRLF and LF files both read; blank
    // lines are skipped, and one line that is no number rejects the whole file.
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = persist::TrimRight(text.substr(0, end), "\r");
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (persist::TrimBlanks(line).empty()) continue;
        const auto number = persist::ParseInteger(line);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

bool fitsTour(const std::vector<std::int32_t>& numbers) {
    const auto n = static_cast<std::size_t>(gameCount());
    // A fitting save holds the position, one score per game and the number, n + 2 values in all;
    // the position must lie in 1 to the game count, and the number must not be negative. A save
    // made for a list of another length fails here.
    if (numbers.size() != n + 2 || numbers.front() < 1 || numbers.front() > gameCount() || numbers.back() < 0)
        return false;
    return std::all_of(numbers.begin() + 1, numbers.end() - 1,
                       [](std::int32_t score) { return score >= 0 && score <= kHighestScore; });
}

// Forwards game control's port calls to this file's free functions; a failed layout moves on
// without recording a score.
class RunningTour final : public ports::RunningTour {
public:
    std::optional<persist::SavedGame> savedGame() override { return SavedTourGame(); }
    void showTourWindow(ports::TourWindowState state) override { ShowTourWindow(state); }
    void saveTour() override { SaveTour(); }
    void layoutFailed() override { NextTourGame(true); }
};

}  // namespace

void InstallTours() {
    // A function-local static lives for the whole run, so the installed pointer stays valid; the
    // player hook reloads the tours under the current player's name.
    static RunningTour tour;
    ports::installRunningTour(&tour);
    persist::playerHooks().LoadTours = [] { LoadTours(persist::CurrentPlayer().Name); };
}

void ConnectToursToDesignedGames() {
    auto& hooks = wizard::wizardHooks();
    // The earlier handler moves into the new one and runs first, so both listeners hear each
    // removal.
    hooks.GameRemoved = [earlier = std::move(hooks.GameRemoved)](int game) {
        if (earlier) earlier(game);
        DesignedGameRemoved(game);
    };
}

bool BeginTour(std::string_view name) {
    TourState& t = tourState();
    // FindTour gives 0 for an unknown name, so such a name plays the tour at index 0.
    const int index = FindTour(name);
    if (TourGameList(index).empty()) {
        ports::messageBox().show("The tour " + std::string(name) + " has no games to play.", messages::kProgramTitle,
                                 ports::Buttons::Ok, ports::Icon::None);
        return false;
    }
    t.TourIndex = index;
    // Games must be parsed before LoadSavedTour, because fitsTour checks the save against the game
    // count; TourPosition is reset first, so a tour without a usable save starts at game 1 with
    // every score 0.
    ParseTourGames(index);
    t.TourPosition = 1;
    ports::selectionWindow().hideWindow();
    // The result is not needed: LoadSavedTour assigns nothing until every check passes, so a
    // failed load leaves the fresh state.
    LoadSavedTour();
    ShowTourWindow(ports::TourWindowState::BetweenGames);
    return true;
}

void StartTourGame() {
    ports::tourWindows().closeTourWindow();
    playTourGame();
}

std::optional<persist::SavedGame> SavedTourGame() {
    const TourState& t = tourState();
    // Reloading the save puts the position, scores and number back before the game deals.
    if (!LoadSavedTour()) return std::nullopt;
    // The saved state is dropped before the game file is read, so it is used at most once, even
    // when that read fails.
    ClearSavedTour(t.TourIndex);
    auto saved = control::LoadSavedGame(true, TourGameFileOf(t.TourIndex));
    // A game file of another deal belongs to another save.
    if (!saved || saved->GameNumber != TourGameNumber(t.TourPosition)) return std::nullopt;
    return saved;
}

void RecordTourScore() {
    TourState& t = tourState();
    // A position outside 1 to the game count records nothing.
    if (t.TourPosition >= 1 && t.TourPosition <= gameCount())
        t.TourScores[static_cast<std::size_t>(t.TourPosition - 1)] = engine::GameScore();
}

void ShowTourWindow(ports::TourWindowState state) {
    // BetweenGames leaves the scores as they stand; any other state first takes the current game's
    // score.
    if (state != ports::TourWindowState::BetweenGames) RecordTourScore();
    ports::tourWindows().showTourWindow(gameWindowOpen());
}

void NextGameFromTourWindow() {
    // The loss is counted while the game window is still open, which countLeftGame checks;
    // NextTourGame then closes it.
    countLeftGame();
    ports::tourWindows().closeTourWindow();
    NextTourGame();
}

void NextTourGame(bool layoutFailed) {
    TourState& t = tourState();
    // The player's own saved game is deleted while its window is still open; a failed layout has
    // no score to record.
    if (gameWindowOpen()) control::DeleteSavedGame();
    if (!layoutFailed) RecordTourScore();
    if (gameWindowOpen()) control::CloseGameWindow(control::ClosedBy::Tour);
    // Showing the window BetweenGames here keeps RecordTourScore from running a second time.
    if (AtLastTourGame()) {
        // No game follows the last one: the tour can only end.
        engine::dealState().TourMode = false;
        ports::selectionWindow().hideWindow();
        return ShowTourWindow(ports::TourWindowState::BetweenGames);
    }
    // In a tour numbered 1000, position 2 opens the second game on 1002.
    ++t.TourPosition;
    playTourGame();
}

void SaveTour() {
    const TourState& t = tourState();
    RecordTourScore();
    const std::string saveFile = TourSaveFileOf(t.TourIndex);
    const std::string gameFile = TourGameFileOf(t.TourIndex);
    // The flag is set first; when the store cannot be written or either path is empty, no file is
    // written. A failure in any later step turns the flag back off.
    bool saved = !saveFile.empty() && !gameFile.empty() && SetSavedTourFlag(t.TourIndex, true);
    if (saved) {
        const std::error_code error = persist::ReplaceFile(saveFile, saveText());
        if (error) persist::ReportUnwritable(saveFile, error);
        // An empty path would be the player's own saved game of this game.
        saved = !error && control::SaveGame(gameFile);
    }
    if (!saved) SetSavedTourFlag(t.TourIndex, false);
    // The tour is left whether or not the save succeeded.
    leaveTour();
}

bool LoadSavedTour() {
    TourState& t = tourState();
    if (!HasSavedTour(t.TourIndex)) return false;
    const std::string path = TourSaveFileOf(t.TourIndex);
    std::string text;
    // An empty path, or a file that cannot be read within kSaveFileLimit, gives false.
    if (path.empty() || persist::ReadStoredFile(path, kSaveFileLimit, text)) return false;
    const auto numbers = saveNumbers(text);
    if (!numbers || !fitsTour(*numbers)) return false;
    // Nothing is assigned until the whole save has checked out.
    t.TourPosition = numbers->front();
    t.TourScores.assign(numbers->begin() + 1, numbers->end() - 1);
    t.TourNumber = numbers->back();
    return true;
}

void EndTour() {
    const TourState& t = tourState();
    if (gameWindowOpen()) {
        // An open game's score is recorded, and an unwon game counts as lost, before the game
        // window closes.
        RecordTourScore();
        countLeftGame();
    }
    if (AtLastTourGame()) {
        // The history line takes the last game's number (tour number + game count) and the sum of
        // every score; a tour ended before its last game adds no line.
        const auto total = std::accumulate(t.TourScores.begin(), t.TourScores.end(), std::int32_t{0});
        AppendTourHistory(t.TourIndex, TourGameNumber(gameCount()), total);
    }
    ClearSavedTour(t.TourIndex);
    // An open game's own saved game is deleted too, so it does not outlive the tour.
    if (gameWindowOpen()) control::DeleteSavedGame();
    leaveTour();
}

// The >= comparison also covers a position beyond the game count and a tour with no games.
bool AtLastTourGame() { return tourState().TourPosition >= gameCount(); }

}  // namespace tours
