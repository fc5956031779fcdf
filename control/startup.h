#pragma once
// Bringing the program up and down: the start-up steps and the command line, the card
// library's initialisation with the first game window, the card size and card set of each game,
// the game window's size and placement, and the shutdown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/messages.h"
#include "platform/graphics.h"

namespace control {

// The card library's size index of a card set.
enum CardSizeIndex : int { kStandardCards = 0, kSmallCards = 1, kLargeCards = 2 };

inline constexpr int kTwipsPerPixel = 15;

struct StartupState {
    bool LibraryPending = true;  // until the card library has been initialised, once per run
    int CardSize = kStandardCards;  // of the card set loaded for the open game
    std::string HelpFile;  // the help pages, in the program folder
    bool CommandLineGame = false;  // the command line opened the game: closing it ends the program
};

StartupState& startupState();

// Windows that start-up shows and that are not part of the engine; each is skipped while unset.
struct StartupHooks {
    std::function<void()> ShowSplash;  // shown and painted at once; it closes itself
    std::function<void()> ShowHelpCentre;  // modal over the selection window
    std::function<void()> ShowTips;  // modal
};

StartupHooks& startupHooks();

// The program's start-up, after the window toolkit has installed its ports. Makes the program
// folder the working directory, creates the catalogue, loads the players and then either opens
// the game the command line names or shows the selection window. From then on the windows'
// events drive the program until the selection window closes. False when the program is to end
// at once: at the first start the player gave no name.
bool Main(std::string_view commandLine);

// The selection window's start-up: players, opening sound, the statistics file's layout check,
// then the command line; shows the window unless the command line opened a game. False, doing
// nothing more, when there is no player.
bool LoadSelectionWindow(std::string_view commandLine);

// The game a command line names, optionally after a player between two slashes
// ("/guest/ eight off"), letter case aside; a player it names becomes current. Nothing for an
// empty command line. A name that matches no player, or a text that names no game, is reported
// ("Invalid Command Line Parameter, see help file."); without a game the selection window is
// to be shown.
std::optional<int> HandleCommandLine(std::string_view commandLine);

// Initialises the card library with the window that needs it first, once per run. A library
// that cannot be found or fails to initialise ends the program after showing `failure`.
void InitialiseLibrary(platform::WindowHandle window, const char* failure = messages::kLibraryFailed);

// The selection window is closing: the players' settings and its placement are stored.
void ShutDown();

// Wide games (1) need a wider window and, on narrow screens, smaller cards than the others (0).
int WidthClass(int game);

// CardSize for the open game, by the player's card-size setting, the game's width class and the
// screen's width.
void ChooseCardSize();
// Loads the card set at CardSize; while the game's columns of those cards would not fit side by
// side in the window (a designed game of many piles in its window), at the next smaller size.
void LoadFittingCardSet(platform::WindowHandle window);

// The default card set's file in the program folder.
inline constexpr const char* kDefaultCardSetFile = "dexlin.dat";
// Whether the file is a card set the card library can load.
bool IsCardSetFile(const std::string& path);

// Loads the player's card set into the card library for the window at the size (CardSize when
// none is given): a set that is not a card set gives way to the default one, and a file that
// does not load to the default file; only when that fails too is the player told. Then takes
// the card size, applies the animation speed and the card back, and scales FaceUpStep to the
// card size.
void LoadCardSet(platform::WindowHandle window, std::optional<int> size = std::nullopt);

// Gives the card library its move buffer and makes the game window at least as large as its
// game needs, centred along the side that grew.
void EnsureWindowSize();

// Places the game window as it was last left, within the screen; maximised unless it was last
// left in another state.
void RestoreGameWindowPlacement();
// Stores the game window's placement, in twips.
void SaveGameWindowPlacement();

// Writes the program folder as the value "Path" of the registry section when it differs.
void RememberProgramFolder(std::string_view section);

}  // namespace control
