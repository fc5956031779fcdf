#pragma once
// Game control: opening the game window for a game of the catalogue, starting, replacing and
// restarting its deals, the commands of the game window, the answer to a won game, and closing
// the window. The windows are reached through the ports; the window toolkit hands the game
// window's commands to RunGameCommand and its close box to CloseGameWindow.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "control/ports/won_game_window.h"
#include "persist/players.h"

namespace control {

// Why the game window closes.
enum class WindowCloseReason {
    PlayerClosed = 0,  // the player closed it
    GameEnded = -1,  // the player left a won game
    ScreenCheckFailed = 1,  // the game could not be laid out on this screen
};

struct ControlState {
    bool GameWindowOpen = false;
    bool ScreenOk = true;  // the game can be laid out in the window on this screen
    WindowCloseReason CloseReason = WindowCloseReason::PlayerClosed;
    std::int32_t RuleVariant = 0;  // of game kinds that have variants; stored with the game's options
};

ControlState& controlState();

// What game control needs from parts of the program that own the values.
struct ControlHooks {
    // The game's background takes the value, as backgrounds encode it, and the game window
    // shows it. Unset, the window keeps its background.
    std::function<void(int game, std::int32_t background)> ApplyBackground;
};

ControlHooks& controlHooks();

using persist::CurrentPlayer;  // the current player, or one of default settings

// Opens the game window for GameIndex and starts a deal; the selection window hides. A game
// that cannot be set up or laid out on this screen closes the window again at once.
void OpenGame();
// Opens the catalogue's game of exactly that name; false, doing nothing, when there is none.
bool PlayGame(std::string_view name);

// Starts a deal in the open game window: with openSaved the saved game in `fileName` (a file
// that is not one of this game closes the window, the game in progress kept as on leaving);
// in a tour game the tour's saved game when it has one, else GameNumber; else the player's
// automatic saved game of this game when he saves games and has one; else GameNumber when
// UseGivenNumber is set, else a new random number.
void StartGame(bool openSaved = false, const std::string& fileName = {});
// The New Game command: asks first when the player wants confirmations (unless skipConfirm),
// and with recordLoss counts the present game as lost.
void NewGame(bool recordLoss = false, bool skipConfirm = false);
// Ends the present game, as lost, and deals game number n (0 and up), after confirmation when
// the player wants it (unless skipConfirm).
void PlayNumber(std::int32_t n, bool skipConfirm = false);
// Whether the player agrees to end his present game for game number n: he is asked when he
// wants confirmations.
bool ConfirmPlayNumber(std::int32_t n);
// Deals the same cards again, after confirmation when the player wants it (unless
// skipConfirm). The restarted deal counts as played even without moves.
void RestartGame(bool skipConfirm = false);
// The Select Game window: true when the player played a number, which then is dealt.
bool ShowSelectGame();

// The game window has a new client size: the table is laid out for it again with every card on
// its pile, and with chooseCardSize the card size is chosen for it again first. False, doing
// nothing, while a deal or a drag is under way: the caller tries again later. The caller repaints.
bool FitTableToWindow(bool chooseCardSize);

// Reads the player's stored options of the open game: its background, and the options its
// OptionsMethod keeps (AutoPlay, King Only, the rule variant).
void LoadGameOptions();
// The check marks of the AutoPlay and King Only menu items follow the options.
void SyncOptionMenus();

enum class GameCommand {
    NewGame,  // Ctrl+N, toolbar "New Game"
    NextGame,  // F11
    PreviousGame,  // F12
    SelectGame,  // Ctrl+S, toolbar "Select Game"
    RestartGame,  // Ctrl+G, toolbar "ReStart Game"
    Close,  // Ctrl+X, toolbar "Close"; also runs while a deal is laid out
    Undo,  // Ctrl+U
    Redo,  // Ctrl+R
    Snapshot,  // Ctrl+P
    UndoToSnapshot,  // Ctrl+Q
    AutoMove,  // Ctrl+M, toolbar "AutoMove"
    AutoPlay,  // the AutoPlay menu item
    Hint,  // Ctrl+H
    KingOnly,
    GameSaving,  // the "Game Saving" menu item
    SaveAs,  // F7
    OpenGame,  // F5
    Statistics,  // the "Statistics..." menu item, toolbar "Statistics"
    SaveTour,  // Ctrl+V, toolbar "Save Tour"; only in a tour game
    HowToPlay,  // F1, toolbar "How to Play"; also runs while a deal is laid out
    IsWinnable,  // "Is This Deal Winnable?": a search's verdict on the position
    ShowSolution,  // a search, whose winning line is then played move by move
    StopSearch,  // Esc while a search or its replay runs
    Contents,  // the help file's contents; also runs while a deal is laid out
    Tips,  // F2; not in a tour game
    About,  // Ctrl+A
};

// In a tour game (engine's TourMode) New Game and Select Game show the tour window to move on,
// Next Game shows it to look at the tour, Previous Game, Open Game and Tips do nothing, and Save
// Tour saves the tour.
// A command of the game window's menu or toolbar; nothing while a deal is laid out (Busy),
// except Close and How to Play.
void RunGameCommand(GameCommand command);

// Acts on the choice made in the won-game window: a new game, the same deal again, the Select
// Game window (the won-game window comes back when that is cancelled), or leaving the game.
void ActOnWonGameChoice(ports::WonGameResult choice);
// Shows the won-game window and acts on the choice; a tour game's win goes to the tour window.
void ShowWonGame();

// Who closes the game window: the player (its close box or Close), or the tour moving on or
// ending, which has counted the game itself.
enum class ClosedBy { Player, Tour };

// Closes the game window: stores its placement; when the player closes it, keeps his game or
// counts an unwon one as lost (a tour game is never kept) and ends a tour; stores the game's
// options and closes the statistics file. Then the selection window comes back, unless a tour
// goes on, or the program ends when the command line opened the game.
void CloseGameWindow(ClosedBy by = ClosedBy::Player);

}  // namespace control
