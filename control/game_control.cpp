#include "control/game_control.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/messages.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/help_file.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "control/ports/game_properties_window.h"
#include "control/ports/running_tour.h"
#include "control/ports/select_game_window.h"
#include "control/ports/selection_window.h"
#include "control/ports/statistics_window.h"
#include "control/ports/tips_and_about_windows.h"
#include "control/saved_games.h"
#include "control/select_game_box.h"
#include "control/solution_search.h"
#include "control/startup.h"
#include "control/status_bar.h"
#include "engine/undo_history.h"
#include "persist/statistics.h"
#include "play/autoplay.h"
#include "play/game_end.h"
#include "play/hints.h"
#include "play/mouse_play.h"
#include "play/play_state.h"
#include "platform/graphics.h"
#include "wizard/game_properties.h"
#include "wizard/wizard_rules.h"

namespace control {
namespace {

constexpr std::int32_t kLargestGameNumber = std::numeric_limits<std::int32_t>::max();
constexpr const char* kConfirmNewGame = "Confirm New Game";
constexpr const char* kConfirmRestart = "Confirm ReStart";

// The options a game's OptionsMethod keeps in the player's record. Method 7's further menu
// options belong to no game here.
struct KeptOptions {
    bool autoPlay = false;
    bool kingOnly = false;
    bool ruleVariant = false;
};
constexpr std::array<KeptOptions, 8> kKeptOptions{{
    {},
    {true, true, true},
    {true, false, false},
    {true, true, false},
    {false, false, true},
    {false, true, false},
    {true, false, true},
    {true, false, false},
}};

// What the game window of a tour game renames, hides, shows and disables when it opens.
constexpr std::pair<const char*, const char*> kTourTexts[] = {
    {"mnuGame", "&Tour"},
    {"mnuNew", "&Next Tour Game"},
    {"cmdNew", "Next Tour Game"},
    {"mnuNext", "&View Tour"},
    {"cmdSelect", "View Tour"},
    {"mnuClose", "&End Tour"},
};
constexpr const char* kHiddenInTours[] = {"mnuPrevious", "mnuSelect", "cmdExit"};
constexpr const char* kShownInTours[] = {"mnuSaveTour", "cmdSaveTour"};
constexpr const char* kDisabledInTours[] = {"mnuOpen"};

std::int32_t flag(bool on) { return on ? -1 : 0; }

bool tourMode() { return engine::dealState().TourMode; }

bool confirmed(const std::string& question, const char* title) {
    if (!CurrentPlayer().Confirm) return true;
    const auto answer = ports::messageBox().show(question, title, ports::Buttons::YesNo, ports::Icon::Question);
    return answer == ports::Answer::Yes;
}

persist::GameOptions currentOptions() {
    const engine::GameState& g = engine::gameState();
    return {.AutoPlay = g.AutoPlayOn != 0,
            .KingOnly = g.KingOnly != 0,
            .RuleVariant = controlState().RuleVariant,
            .BackgroundValue = persist::statisticsHooks().Background(g.GameIndex)};
}

void clearWindow() { platform::clearWindow(ports::gameWindow().handle()); }

// An empty table and history for the next deal.
void emptyTable() {
    cardlib::SetDefaultValues();
    engine::table().RedealsUsed = 0;
    engine::NewPileTable();
    engine::ClearHistory();
}

// The after-move step once a deal lies on the table, so that autoplay may start; it plays
// nothing unless the player lets autoplay run at the start of a game.
void afterDeal() {
    engine::GameState& g = engine::gameState();
    const std::int32_t autoPlay = g.AutoPlayOn;
    if (!CurrentPlayer().AutoPlayStart) g.AutoPlayOn = 0;
    play::AfterMove();
    g.AutoPlayOn = autoPlay;
}

// The caption names the game and the player; the game number goes to the status bar when it is
// shown, else into the caption.
void showGameNumber() {
    ports::GameWindow& window = ports::gameWindow();
    const persist::Player& player = CurrentPlayer();
    const std::string number = std::to_string(engine::dealState().GameNumber);
    std::string caption = engine::catalogue().GameNames[static_cast<std::size_t>(engine::gameState().GameIndex)];
    if (player.Status) window.setStatusPanel("GameNum", "Game #" + number + " ");
    else caption += " (#" + number + ")";
    SetGameCaption(caption + " [" + player.Name + "]");
}

// The window's controls as the player's settings and the game's options want them at opening.
void prepareControls() {
    ports::GameWindow& window = ports::gameWindow();
    const engine::GameState& g = engine::gameState();
    const persist::Player& player = CurrentPlayer();
    for (const char* control : {"mnuStatistics", "cmdStatistics"}) window.setControlEnabled(control, player.Stats);
    if (window.isControlVisible("mnuAuto") && g.AutoPlayOn == 0) {
        for (const char* control : {"cmdMove", "mnuMove"}) {
            window.setControlVisible(control, true);
            window.setControlEnabled(control, true);
        }
    }
    window.setControlChecked("mnuSave", player.Saving);
    if (!tourMode()) return;
    for (const auto& [control, text] : kTourTexts) window.setControlText(control, text);
    for (const char* control : kHiddenInTours) window.setControlVisible(control, false);
    for (const char* control : kShownInTours) window.setControlVisible(control, true);
    for (const char* control : kDisabledInTours) window.setControlEnabled(control, false);
}

// The game to resume instead of dealing afresh: the tour's saved game in a tour game, else the
// player's automatic one when he saves games.
std::optional<persist::SavedGame> savedToResume() {
    if (tourMode()) return ports::runningTour().savedGame();
    if (CurrentPlayer().Saving) return LoadSavedGame(false);
    return std::nullopt;
}

// Deals the saved game's number again and replays its moves; false, with the table emptied again,
// when they do not fit it. A window closed meanwhile stops it.
bool resume(const persist::SavedGame& saved) {
    engine::dealState().GameNumber = saved.GameNumber;
    engine::dealState().UseGivenNumber = true;
    engine::StartDeal();
    engine::GameLayout();
    // A window closed meanwhile has nothing more to deal.
    if (!controlState().GameWindowOpen || ReplaySavedGame(saved) || !controlState().GameWindowOpen) return true;
    clearWindow();
    emptyTable();
    return false;
}

// The file opened is not a saved game of this game: the window closes.
void refuseSavedGame() {
    const std::string& name = engine::catalogue().GameNames[static_cast<std::size_t>(engine::gameState().GameIndex)];
    ports::messageBox().show("The game file opened is not a saved " + name + " game.", messages::kProgramTitle,
                             ports::Buttons::Ok, ports::Icon::None);
    engine::gameState().Busy = false;
    CloseGameWindow();
}

void nextGame() {
    if (engine::dealState().GameNumber < kLargestGameNumber) PlayNumber(engine::dealState().GameNumber + 1);
}

void previousGame() {
    if (engine::dealState().GameNumber > 1) PlayNumber(engine::dealState().GameNumber - 1);
}

// The statistics window may end the present game for a number chosen there; it has asked the
// player already. A tour game's number is the tour's.
void showStatistics() {
    const auto numberBox = tourMode() ? ports::StatisticsNumberBox::Hidden : ports::StatisticsNumberBox::Shown;
    if (const auto number = ports::statisticsWindow().showStatistics(numberBox)) PlayNumber(*number, true);
}

void nothing() {}
void nextTourGame() { ports::runningTour().showTourWindow(ports::TourWindowState::GameInProgress); }
void viewTour() { ports::runningTour().showTourWindow(ports::TourWindowState::BetweenGames); }
void saveTour() { ports::runningTour().saveTour(); }

// A built-in game's page of the help file; a designed game's rules window, which shows the rules
// chosen for it.
void howToPlay() {
    const int game = engine::gameState().GameIndex;
    if (game <= engine::BuiltInGameCount) return ports::helpFile().showTopic(help_topics::GameRules(game));
    const engine::TableState& t = engine::table();
    const std::int32_t base = engine::IsPile(t.FirstFoundation) ? engine::pile(t.FirstFoundation).EmptyAccepts : 0;
    ports::gamePropertiesWindow().showGameProperties(wizard::GamePropertiesOf(
        engine::catalogue().GameNames[static_cast<std::size_t>(game)], wizard::wizardRules(), RankName(base)));
}

struct CommandAction {
    GameCommand command;
    bool whileBusy;
    void (*run)();
    void (*duringTour)() = nullptr;  // in a tour game, where it differs
};

const CommandAction kCommands[] = {
    {GameCommand::NewGame, false, [] { NewGame(true, false); }, nextTourGame},
    {GameCommand::NextGame, false, nextGame, viewTour},
    {GameCommand::PreviousGame, false, previousGame, nothing},
    {GameCommand::SelectGame, false, [] { ShowSelectGame(); }, nextTourGame},
    {GameCommand::RestartGame, false, [] { RestartGame(false); }},
    {GameCommand::Close, true, [] { CloseGameWindow(); }},
    {GameCommand::Undo, false, play::UndoCommand},
    {GameCommand::Redo, false, play::RedoCommand},
    {GameCommand::Snapshot, false, play::SnapshotCommand},
    {GameCommand::UndoToSnapshot, false, play::UndoToSnapshotCommand},
    {GameCommand::AutoMove, false, play::AutoMove},
    {GameCommand::AutoPlay, false, play::AutoPlayCommand},
    {GameCommand::Hint, false, play::HintMove},
    {GameCommand::KingOnly, false, play::KingOnlyCommand},
    {GameCommand::GameSaving, false, GameSavingCommand},
    {GameCommand::SaveAs, false, SaveAsCommand},
    {GameCommand::OpenGame, false, OpenGameCommand, nothing},
    {GameCommand::Statistics, false, showStatistics},
    {GameCommand::SaveTour, false, nothing, saveTour},
    {GameCommand::HowToPlay, true, howToPlay},
    {GameCommand::IsWinnable, false, [] { StartSearch(SearchGoal::Verdict); }},
    {GameCommand::ShowSolution, false, [] { StartSearch(SearchGoal::Solution); }},
    {GameCommand::StopSearch, true, StopSearch},
    {GameCommand::Contents, true, [] { ports::helpFile().showContents(); }},
    {GameCommand::Tips, false, [] { ports::tipsAndAboutWindows().showTips(); }, nothing},
    {GameCommand::About, false, [] { ports::tipsAndAboutWindows().showAbout(); }},
};

}  // namespace

ControlState& controlState() {
    static ControlState state;
    return state;
}

ControlHooks& controlHooks() {
    static ControlHooks hooks;
    return hooks;
}

void OpenGame() {
    ports::GameWindow& window = ports::gameWindow();
    ports::SelectionWindow& selection = ports::selectionWindow();
    engine::GameState& g = engine::gameState();
    ControlState& c = controlState();
    selection.storePlacement();
    ports::screen().setWaitPointer(true);

    g.Busy = false;
    play::playHooks().ShowStatus = [] {
        UpdateStatusTexts();
        NoticePositionChange();
    };
    window.openWindow();
    c.GameWindowOpen = true;
    if (startupState().LibraryPending) InitialiseLibrary(window.handle());
    c.ScreenOk = true;
    c.CloseReason = WindowCloseReason::PlayerClosed;
    c.RuleVariant = 0;
    persist::OpenStatsFile(persist::playerState().PlayerIndex);
    RestoreGameWindowPlacement();
    persist::AddRecentGame(g.GameIndex);
    g.RepaintSuppressed = true;
    g.GameOver = false;
    g.WonSignal = false;
    engine::undoHistory().SnapshotMark = -1;
    engine::table().RedealsAllowed = 0;

    ChooseCardSize();
    // A game without a setup cannot be laid out, as on a screen too small for it.
    if (!engine::GameSetup()) c.ScreenOk = false;
    LoadFittingCardSet(window.handle());
    if (c.ScreenOk) {
        LoadGameOptions();
        SyncOptionMenus();
        cardlib::SetOffSet(engine::table().FaceUpStep);
        cardlib::SetCurrentBack(CurrentPlayer().CardBack);
        play::playState().DragState = play::DragKind::None;
        prepareControls();
        window.showWindow();
        StartGame();
        // The deal lets the window repaint, and the player may close it meanwhile.
        if (c.GameWindowOpen) selection.hideWindow();
    } else {
        c.CloseReason = WindowCloseReason::ScreenCheckFailed;
        CloseGameWindow();
        if (tourMode()) ports::runningTour().layoutFailed();
    }
    ports::screen().setWaitPointer(false);
}

bool PlayGame(std::string_view name) {
    const engine::Catalogue& c = engine::catalogue();
    for (int game = 1; game <= c.GameCount(); ++game) {
        if (c.GameNames[static_cast<std::size_t>(game)] == name) {
            engine::gameState().GameIndex = game;
            OpenGame();
            return true;
        }
    }
    return false;
}

void StartGame(bool openSaved, const std::string& fileName) {
    engine::GameState& g = engine::gameState();
    ports::GameWindow& window = ports::gameWindow();
    // A file that is no saved game of this one is refused before the game in progress is touched.
    std::optional<persist::SavedGame> saved;
    if (openSaved && !(saved = LoadSavedGame(true, fileName))) return refuseSavedGame();
    const persist::SavedGame present = PresentSavedGame();
    const bool presentOver = g.GameOver;

    DropSearch();
    g.GameOver = false;
    EnsureWindowSize();
    g.Busy = true;
    clearWindow();
    emptyTable();
    g.Restarted = false;
    for (const char* control : {"mnuUndoSnap", "cmdUndoSnap"}) window.setControlEnabled(control, false);
    if (!openSaved) saved = savedToResume();
    if (!saved || !resume(*saved)) {
        if (openSaved) {
            // The game in progress comes back before the window closes, and is kept or counted there.
            resume(present);
            g.GameOver = presentOver;
            return refuseSavedGame();
        }
        engine::StartDeal();
        engine::GameLayout();
    }
    // The player may close the window while the cards are laid out: the deal was not played.
    if (!controlState().GameWindowOpen) {
        g.Busy = false;
        return;
    }
    afterDeal();
    showGameNumber();
    UpdateStatusTexts();
    g.Busy = false;
    ports::screen().setWaitPointer(false);
}

void NewGame(bool recordLoss, bool skipConfirm) {
    if (!skipConfirm && !confirmed("Are you sure you want a new game?", kConfirmNewGame)) return;
    if (recordLoss) persist::RecordLoss(play::PresentGame());
    persist::ApplyAnimationSpeed(0);
    DeleteSavedGame();
    StartGame();
}

void PlayNumber(std::int32_t n, bool skipConfirm) {
    if (n < 0 || (!skipConfirm && !ConfirmPlayNumber(n))) return;
    persist::RecordLoss(play::PresentGame());
    engine::dealState().GameNumber = n;
    engine::dealState().UseGivenNumber = true;
    DeleteSavedGame();
    StartGame();
}

bool ConfirmPlayNumber(std::int32_t n) {
    return confirmed("Are you sure you want to end your present game and play #" + std::to_string(n) + "?",
                     kConfirmNewGame);
}

void RestartGame(bool skipConfirm) {
    if (!skipConfirm && !confirmed("Are you sure you want to restart this game?", kConfirmRestart)) return;
    engine::GameState& g = engine::gameState();
    DropSearch();
    g.Busy = true;
    clearWindow();
    emptyTable();
    g.Restarted = true;
    engine::GameLayout();
    afterDeal();
}

bool ShowSelectGame() {
    SelectGameBox box(engine::dealState().GameNumber);
    const auto number = ports::selectGameWindow().choose(box);
    if (!number || *number < 0) return false;
    if (!engine::gameState().GameOver) persist::RecordLoss(play::PresentGame());
    engine::dealState().GameNumber = *number;
    engine::dealState().UseGivenNumber = true;
    DeleteSavedGame();
    StartGame();
    return true;
}

bool FitTableToWindow(bool chooseCardSize) {
    if (!controlState().GameWindowOpen) return true;
    if (engine::gameState().Busy || play::playState().DragState != play::DragKind::None) return false;
    if (chooseCardSize) FitCardsToWindow();
    else engine::RelayOutTable();
    return true;
}

void LoadGameOptions() {
    engine::GameState& g = engine::gameState();
    const persist::GameOptions stored = persist::ReadGameOptions(g.GameIndex, g.AutoPlayOn != 0, g.KingOnly != 0);
    if (controlHooks().ApplyBackground) controlHooks().ApplyBackground(g.GameIndex, stored.BackgroundValue);
    const std::int32_t method = g.GameMethods.OptionsMethod;
    if (method < 0 || method >= static_cast<std::int32_t>(kKeptOptions.size())) return;
    const KeptOptions& kept = kKeptOptions[static_cast<std::size_t>(method)];
    if (kept.autoPlay) g.AutoPlayOn = flag(stored.AutoPlay);
    if (kept.kingOnly) g.KingOnly = flag(stored.KingOnly);
    if (kept.ruleVariant) controlState().RuleVariant = stored.RuleVariant;
}

void SyncOptionMenus() {
    ports::GameWindow& window = ports::gameWindow();
    const engine::GameState& g = engine::gameState();
    if (window.isControlVisible("mnuAuto")) window.setControlChecked("mnuAuto", g.AutoPlayOn != 0);
    if (window.isControlVisible("mnuKing")) window.setControlChecked("mnuKing", g.KingOnly != 0);
}

void RunGameCommand(GameCommand command) {
    for (const CommandAction& action : kCommands) {
        if (action.command != command) continue;
        if (engine::gameState().Busy && !action.whileBusy) return;
        (tourMode() && action.duringTour ? action.duringTour : action.run)();
        return;
    }
}

void ActOnWonGameChoice(ports::WonGameResult choice) {
    for (;;) {
        switch (choice) {
            case ports::WonGameResult::NewGame:
                NewGame(false, true);
                return;
            case ports::WonGameResult::Restart:
                engine::gameState().GameOver = false;
                RestartGame(true);
                return;
            case ports::WonGameResult::SelectGame:
                if (ShowSelectGame()) return;
                choice = ports::wonGameWindow().show();
                break;
            default:
                controlState().CloseReason = WindowCloseReason::GameEnded;
                CloseGameWindow();
                return;
        }
    }
}

void ShowWonGame() {
    if (tourMode()) return ports::runningTour().showTourWindow(ports::TourWindowState::GameWon);
    ActOnWonGameChoice(ports::wonGameWindow().show());
}

void CloseGameWindow(ClosedBy by) {
    ControlState& c = controlState();
    if (!c.GameWindowOpen) return;
    DropSearch();
    c.GameWindowOpen = false;
    ports::GameWindow& window = ports::gameWindow();
    ports::SelectionWindow& selection = ports::selectionWindow();
    if (c.CloseReason == WindowCloseReason::ScreenCheckFailed) {
        persist::CloseStatsFile();
        window.closeWindow();
        // Nothing was played: the program goes on from the selection window, whatever opened the game.
        startupState().CommandLineGame = false;
        selection.showWindow();
        return;
    }
    SaveGameWindowPlacement();
    // A deal still being laid out or replayed has not been played: nothing of it is kept.
    if (by == ClosedBy::Player && !engine::gameState().Busy) {
        if (!CurrentPlayer().Saving) {
            if (!engine::gameState().GameOver) persist::RecordLoss(play::PresentGame());
        } else if (!tourMode()) {
            KeepOrDropSavedGame(c.CloseReason == WindowCloseReason::GameEnded);
        }
    }
    if (by == ClosedBy::Player) engine::dealState().TourMode = false;
    persist::SaveGameSettings(0, engine::gameState().GameIndex, currentOptions());
    persist::CloseStatsFile();
    engine::table().RedealsUsed = 0;
    window.closeWindow();
    if (startupState().CommandLineGame) selection.closeWindow();
    else if (!tourMode()) selection.showWindow();
}

}  // namespace control
