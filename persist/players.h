#pragma once
// The players: every player's settings in memory from start-up to exit, their storage in
// "global.ini", adding, deleting and switching players, the most-recent list of games, and the
// card animation speeds.
//
// The game-selection window shows PlayerState::Players in its player box and refills the box
// after the operations here that change the list.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace persist {

// One player's settings. In "global.ini" each lives in the player's section under the player's
// name followed by the setting's name; CardBack has no name in front.
struct Player {
    std::string Name;            // 2 to 25 characters; names the player's section and files
    std::int32_t CardBack = 0;   // written only by the card-back window
    bool Saving = false;         // keep the game in progress when leaving a game
    bool Stats = false;          // keep statistics
    bool Toolbar = false;        // the game window's toolbar
    bool Sound = false;
    bool Confirm = false;        // confirm new games and restarts
    bool Vegas = false;          // scores as Vegas money
    bool Status = false;         // the game window's status bar
    bool Tray = false;           // minimise to the tray
    std::int32_t ShowDates = 0;  // history lists: 0 date and time, 1 date, 2 neither
    bool AutoPlayStart = false;  // AutoPlay right after the deal
    std::int32_t SavingSpeed = 0;     // 0 slow to 4 fast: replay of a saved game
    std::int32_t AutoPlaySpeed = 0;   // AutoPlay
    std::int32_t AnimationSpeed = 0;  // everything else
    std::int32_t CardDeckSize = 0;    // 0 automatic, 1 small, 2 standard, 3 large
    std::string CardDeckSet;          // "Default Card Set" or a card-set file name without extension
};

struct PlayerState {
    std::vector<Player> Players;  // player n is Players[n - 1]
    int PlayerIndex = 0;          // the current player's number, 1 to PlayerCount()
    std::string IniFilePath;      // the data folder's "global.ini"; empty until the players are loaded

    int PlayerCount() const { return static_cast<int>(Players.size()); }
    bool isPlayer(int number) const { return number >= 1 && number <= PlayerCount(); }
    Player& player(int number) { return Players.at(static_cast<std::size_t>(number - 1)); }
    Player& current() { return player(PlayerIndex); }
};

PlayerState& playerState();

// The current player; without one, a player of default settings named "Nameless".
Player& CurrentPlayer();

// What the players need from the rest of the program; tests replace them.
struct PlayerHooks {
    std::function<void(std::int32_t steps, std::int32_t delay)> SetAnimation;  // the card library's
    std::function<int()> ScreenWidth;      // pixels; decides a missing Toolbar setting
    std::function<void()> CloseSplash;     // before a name is asked for
    std::function<void()> LoadTours;       // the current player's, after a switch
};

PlayerHooks& playerHooks();

inline constexpr const char* kDefaultCardSet = "Default Card Set";

// Start-up: loads every player (moving an earlier layout's registry players into "global.ini"
// first, after the players already there). With no player yet, asks for one, makes him current and
// rebuilds his statistics from any history files already in the data folder. False when the
// player cancelled that first question: there is no player, nothing was written, and the program
// is to end.
bool GetPlayerSettings();
// The same without asking: leaves the list empty when there is no player. Removes first what
// writers killed before finishing left in the stores' folders.
void LoadPlayers();
void MigrateRegistryPlayers();

void LoadPlayerSettings(int player);
// Writes the player list, every player's settings (all but CardBack) and the current player.
bool SavePlayerSettings();

// The message refusing a name, or empty for a name that can be used.
std::string_view CheckPlayerName(std::string_view name);
// What Cancel in the name box does while there is no player at all.
enum class WithoutPlayers {
    EndOnCancel,  // the first start: no one is added, and the program ends
    Insist,       // there must be at least one player
};
// Asks for a name and adds that player (not current, not yet saved) with a new statistics file.
// With other players, an empty answer or Cancel adds no one (false). With none, an empty answer is
// refused, and so is Cancel unless `withoutPlayers` lets it add no one (false).
bool AddPlayer(WithoutPlayers withoutPlayers = WithoutPlayers::Insist);
// After confirmation: deletes the player's saved games, statistics, history and values of the
// earlier layout, moves later players down, makes player 1 current and saves.
void DeletePlayer(int player);
// The player box changed to `position` (0-based): saves, then makes that player current.
void SelectPlayer(int position);
// For drivers without windows: makes the player of that name (letter case aside) current,
// adding him first when there is none, and saves. Loads the players first when needed.
// Returns the message refusing the name, or empty.
std::string UsePlayer(std::string_view name);

// The current player's most-recent list: catalogue numbers, most recently started first.
std::vector<int> GetRecentGames();
void AddRecentGame(int game);
void ClearRecentGames();

// The current player's card back as "global.ini" holds it: 1 when it is missing or no number.
std::int32_t ReadCardBack();
// The card-back window's choice, into "global.ini" and into the player's settings.
void WriteCardBack(std::int32_t back);

// The current player's help and tips choices, kept only in "global.ini".
bool ReadShowHelp();
void WriteShowHelp(bool show);
bool ReadShowTips();
void WriteShowTips(bool show);
// The tip to show: 1 when the stored number is below 1 or above tipCount.
int ReadCurTip(int tipCount);
// Remembers that `shownTip` was shown, so that the next one comes next time.
void WriteCurTip(int shownTip);

// Sets the card animation from the current player's speed: kind 0 general, 1 saved-game
// replay, 2 AutoPlay. A speed outside 0 to 4 leaves the animation as it is.
void ApplyAnimationSpeed(int kind);

}  // namespace persist
