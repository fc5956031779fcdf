#pragma once
// frmOptions, the options dialog: the current player's settings, the per-game AutoPlay flag and
// background of every game, the card set and size, the statistics and the players. The settings
// reach the player only through OK; the other commands store what they change at once.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "persist/players.h"
#include "ui/logic/backgrounds_page.h"

namespace ui_logic {

// The page list, in order; entry i shows page i.
inline constexpr std::array<const char*, 6> kOptionsPages = {
    "AutoPlay/GameSaving", "Statistics", "Preferences", "Cards and Decks", "Players", "Backgrounds",
};
enum OptionsPage : int { kAutoPlayPage, kStatisticsPage, kPreferencesPage, kCardsPage, kPlayersPage, kBackgroundsPage };

struct CheckBoxSetting {
    const char* Name;
    const char* Caption;
    int Page;
    bool persist::Player::*Setting;
};
inline constexpr std::array<CheckBoxSetting, 9> kCheckBoxes = {{
    {"chkAutoPlayStart", "AutoPlay at start of game", kAutoPlayPage, &persist::Player::AutoPlayStart},
    {"chkSaving", "Use GameSaving - Save game positions on exit", kAutoPlayPage, &persist::Player::Saving},
    {"chkStats", "Keep game statistics", kStatisticsPage, &persist::Player::Stats},
    {"chkVegas", "Vegas scoring", kStatisticsPage, &persist::Player::Vegas},
    {"chkToolbar", "Show game toolbar", kPreferencesPage, &persist::Player::Toolbar},
    {"chkStatus", "Show game statusbar", kPreferencesPage, &persist::Player::Status},
    {"chkConfirm", "Confirm new games and restarts", kPreferencesPage, &persist::Player::Confirm},
    {"chkSound", "Play sound", kPreferencesPage, &persist::Player::Sound},
    {"chkTray", "Minimize to Taskbar Tray", kPreferencesPage, &persist::Player::Tray},
}};
inline constexpr std::size_t kStatsCheckBox = 2;
static_assert(kCheckBoxes[kStatsCheckBox].Setting == &persist::Player::Stats);

struct SliderSetting {
    const char* Name;
    const char* Caption;
    std::int32_t persist::Player::*Setting;
};
inline constexpr std::array<SliderSetting, 3> kSliders = {{
    {"sldAutoPlay", "AutoPlay animation speed", &persist::Player::AutoPlaySpeed},
    {"sldSaving", "GameSaving game replay animation speed", &persist::Player::SavingSpeed},
    {"sldAnimation", "General animation speed", &persist::Player::AnimationSpeed},
}};
inline constexpr const char* kSliderScale = "Slow         Medium           Fast";
inline constexpr int kSlowest = 0;
inline constexpr int kFastest = 4;

inline constexpr std::array<const char*, 3> kDatesChoices = {
    "Show Date and Time in Statistics", "Show only Date in Statistics", "Show neither Date nor Time in Statistics",
};
inline constexpr std::array<const char*, 4> kCardSizeChoices = {
    "Automatic - have the game select the best card size for the game and screen (recommended)",
    "Small Cards", "Standard Cards", "Large Cards",
};
// cmdSetAutoPlay(0) and (1).
inline constexpr std::array<const char*, 2> kSetAutoPlay = {"Set AutoPlay on in all games", "Set AutoPlay off in all games"};

// The card sets of the folder for the drop-down, in the order the directory lists them: the
// default set as "Default Card Set", every other valid card set under its name up to the first
// "."; never the tips file. The entry equal to `current` comes first.
std::vector<std::string> LoadCardSetOptions(const std::filesystem::path& folder, const std::string& current);

// What the controls show. The view writes the passive ones (sliders, the dates, the card set)
// back as the player changes them.
struct OptionsControls {
    int Page = kAutoPlayPage;
    std::array<bool, kCheckBoxes.size()> Checked{};
    int ShowDates = 0;
    std::array<int, kSliders.size()> Speeds{};
    int CardSize = 0;
    std::vector<std::string> CardSets;
    int CardSet = -1;  // the entry selected; -1 for none
    std::vector<std::string> Players;
    int Player = -1;  // the row selected; -1 for none
    bool DeleteEnabled = false;
    bool MatchStatsVisible = false;
};

class OptionsForm {
public:
    // Fills every control, remembering the open game's number to give back at the end.
    void Load();
    // Copies the controls into the player's settings, then unloads.
    void Ok();
    // Cancel and the close box: the settings stay as they were.
    void Unload();

    OptionsControls& Controls() { return controls_; }
    BackgroundsPage& Backgrounds() { return backgrounds_; }
    // For other windows; the dialog itself does not use it.
    std::string SelectedGroup;

    void SelectPage(int page);
    // Unchecking "Keep game statistics" asks first and clears every game's statistics.
    void ClickCheckBox(std::size_t box, bool checked);
    void ClickCardSize(int size);
    void SetAutoPlay(int index);
    void ClearStatistics();
    void ClearRecentList();
    void MatchStats();
    // The picture beside the statistics shows or hides "Match Stats to History".
    void ClickGlass();
    void AddPlayer();
    void SelectPlayer(int row);
    void DeletePlayer();
    void SelectBackground(int position);
    void ClickFade(bool checked);

private:
    // The steps of loading that depend on the current player, in order.
    void loadPlayerValues();
    void loadGameData();
    void loadCheckBoxes();
    void loadDates();
    void loadSpeeds();
    void loadCardSize();
    void loadPlayers();
    void loadGames();
    void loadCardSets();

    OptionsControls controls_;
    BackgroundsPage backgrounds_;
    bool loading_ = false;
    int openGame_ = 0;
};

}  // namespace ui_logic
