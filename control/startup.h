#pragma once
// Bringing the program up and down: the start-up steps and the command line, the card
// library's initialisation with the first game window, the card size and card set of each game,
// the game window's size and placement, and the shutdown.

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// A card size in pixels.
struct CardPixels {
    int width = 0;
    int height = 0;
    bool operator==(const CardPixels&) const = default;
};

// The sizes every shipped card set holds, by size index.
CardPixels ShippedCardSize(int index);

struct StartupState {
    bool LibraryPending = true;  // until the card library has been initialised, once per run
    int CardSize = kStandardCards;  // of the card set loaded for the open game
    CardPixels LoadedCards;  // the size of the cards the open game is played with
    std::int32_t GameFaceUpStep = 0;  // the game's own fan step, for standard cards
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
// Loads the card set for the game set up last. With the automatic card size, at the size that
// fits the window (FittingCardSize); otherwise at CardSize, or while the game's layout would not
// fit the window with those cards (a designed game of many piles in its window), at the next
// smaller size. Records the game's own fan step first, so that it can be called again.
void LoadFittingCardSet(platform::WindowHandle window);

// Whether the player lets the program choose the card size.
bool AutomaticCardSize();

// The largest cards with which the game set up last fits a window of this client size (its
// columns side by side with room between them, the tallest column of a fresh deal within its
// area), from the small size up to kLargestFittedHeight high, in steps of kFittedHeightStep.
inline constexpr int kLargestFittedHeight = 512;  // the card library takes no larger side
inline constexpr int kFittedHeightStep = 8;  // every height fitted is a multiple: the shipped ones are
CardPixels FittingCardSize(int width, int height);

// The least client size at which the game set up last fits with small cards.
CardPixels MinimumTableSize();

// The game window has been resized: the card size is chosen again for it (the automatic size,
// or the player's size stepped down as the window needs) and the table is laid out again with
// every card on its pile. The caller repaints.
void FitCardsToWindow();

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

// Loads the player's card set at a size of any pixels: one the set ships at directly, any other
// rendered into the per-user cache (CachedCardSet). When that fails, the set's nearest shipped
// size. Scales FaceUpStep from GameFaceUpStep to the height loaded.
void LoadCardSetAt(platform::WindowHandle window, CardPixels size);

// How card sets are rendered from their decks at a size the program does not ship; set by the
// program, unset elsewhere (no rendering: the nearest shipped size is used).
struct CardSetRendering {
    // Renders the set the recipe names (the card-set builder's options, one a line, for the deck
    // beside it) at one size into a card-set file; false when it could not.
    std::function<bool(const std::string& recipe, int width, int height, const std::string& output)> Render;
};
CardSetRendering& cardSetRendering();

// The per-user cache of rendered card sets: $XDG_CACHE_HOME/pellmara (~/.cache/pellmara). It
// keeps the sizes of each set used last, this many.
inline constexpr std::size_t kCachedSizesPerSet = 4;
std::filesystem::path CardCacheFolder();
// The recipe of a shipped card-set file: decks/<name>.args in the program folder.
std::filesystem::path CardSetRecipe(const std::filesystem::path& cardSetFile);
// The file of the set at that size in the cache, by set and size; rendered first when it is
// missing, older than the set or its recipe, or not a card set; a render removes the set's sizes
// used longest ago beyond kCachedSizesPerSet. Nothing when the set has no recipe or rendering
// fails.
std::optional<std::string> CachedCardSet(const std::string& cardSetFile, CardPixels size);
// Renders the cached file again, over one that turned out damaged.
std::optional<std::string> RenderCachedCardSet(const std::string& cardSetFile, CardPixels size);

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
