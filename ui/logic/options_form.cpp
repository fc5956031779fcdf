/*
 * Backs the options dialog with OptionsControls, a copy of what its controls show. Load fills that
 * copy from the current player and stored data, and Ok writes it back into the player. The other
 * commands change stored data at once. While controls are being filled, loading_ is set, so the
 * view's callbacks for card size, background and fade are ignored. Load opens the player's
 * statistics file and remembers the open game's number. Unload, reached from Ok or called
 * directly, closes that file and restores the number, so each Load should be matched by one of
 * them.
 */
#include "ui/logic/options_form.h"

#include <exception>

#include "control/startup.h"
#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "engine/program_folder.h"
#include "persist/statistics.h"
#include "ui/logic/backgrounds.h"

namespace ui_logic {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTipsFile = "krvtips.dat";
constexpr const char* kTurnOffStatistics =
    "Are you sure you want to turn off all statistics?  This will set all of your current statistics to zero.";
constexpr const char* kTurnOffStatisticsTitle = "Turn Off and Clear Statistics";
constexpr const char* kClearStatistics = "Are you sure you want to clear your statistics for all games?";
constexpr const char* kClearStatisticsTitle = "Clear Statistics";

bool confirmed(const char* question, const char* title) {
    return ports::messageBox().show(question, title, ports::Buttons::YesNo, ports::Icon::Question) ==
           ports::Answer::Yes;
}

// The drop-down's entry for a file of the folder; nothing for a file that is no card set.
std::optional<std::string> cardSetEntry(const fs::path& file) {
    // For a name such as "Blue.big.dat" the entry is "Blue", the text before the first dot.
    const std::string name = file.filename().string();
    // The tips file shares the ".dat" extension, so it is excluded before the card-set check.
    if (!name.ends_with(".dat") || name == kTipsFile) return std::nullopt;
    if (name == control::kDefaultCardSetFile) return persist::kDefaultCardSet;
    if (!control::IsCardSetFile(file.string())) return std::nullopt;
    return name.substr(0, name.find('.'));
}

}  // namespace

std::vector<std::string> LoadCardSetOptions(const fs::path& folder, const std::string& current) {
    std::vector<std::string> sets;
    std::error_code error;
    // A directory error ends the listing quietly: an unreadable folder yields the entries found so
    // far, or none.
    for (auto item = fs::directory_iterator(folder, error); !error && item != fs::directory_iterator();
         item.increment(error)) {
        const auto entry = cardSetEntry(item->path());
        if (!entry) continue;
        // The current set goes to the front, where loadCardSets selects it as entry 0.
        if (*entry == current) sets.insert(sets.begin(), *entry);
        else sets.push_back(*entry);
    }
    return sets;
}

void OptionsForm::Load() {
    loading_ = true;
    openGame_ = engine::gameState().GameIndex;
    controls_.Page = kAutoPlayPage;
    loadPlayerValues();
    loading_ = false;
}

void OptionsForm::loadPlayerValues() {
    // The steps run in this order, with loadGameData first, so the statistics file is opened and
    // the stored backgrounds are loaded before the other values are filled.
    static constexpr void (OptionsForm::*kSteps[])() = {
        &OptionsForm::loadGameData, &OptionsForm::loadCheckBoxes, &OptionsForm::loadDates,
        &OptionsForm::loadSpeeds,   &OptionsForm::loadCardSize,   &OptionsForm::loadPlayers,
        &OptionsForm::loadGames,    &OptionsForm::loadCardSets,
    };
    for (const auto step : kSteps) {
        // Only std::exception is caught, so any other exception still escapes from Load.
        try {
            (this->*step)();
        } catch (const std::exception&) {
            // A step that fails is skipped; the dialog still opens.
        }
    }
}

void OptionsForm::loadGameData() {
    persist::OpenStatsFile(persist::playerState().PlayerIndex);
    LoadStoredBackgrounds();
}

void OptionsForm::loadCheckBoxes() {
    const persist::Player& player = persist::CurrentPlayer();
    for (std::size_t i = 0; i < kCheckBoxes.size(); ++i) controls_.Checked[i] = player.*kCheckBoxes[i].Setting;
}

void OptionsForm::loadDates() { controls_.ShowDates = persist::CurrentPlayer().ShowDates; }

void OptionsForm::loadSpeeds() {
    const persist::Player& player = persist::CurrentPlayer();
    for (std::size_t i = 0; i < kSliders.size(); ++i) controls_.Speeds[i] = player.*kSliders[i].Setting;
}

void OptionsForm::loadCardSize() { controls_.CardSize = persist::CurrentPlayer().CardDeckSize; }

void OptionsForm::loadPlayers() {
    controls_.Players.clear();
    for (const persist::Player& player : persist::playerState().Players) controls_.Players.push_back(player.Name);
    // After a refill no row is selected, so Delete stays disabled until SelectPlayer is called.
    controls_.Player = -1;
    controls_.DeleteEnabled = false;
}

void OptionsForm::loadGames() { backgrounds_.Fill(openGame_); }

void OptionsForm::loadCardSets() {
    controls_.CardSets = LoadCardSetOptions(program_folder::ProgramFolder(), persist::CurrentPlayer().CardDeckSet);
    controls_.CardSet = controls_.CardSets.empty() ? -1 : 0;
}

void OptionsForm::Ok() {
    persist::Player& player = persist::CurrentPlayer();
    for (std::size_t i = 0; i < kCheckBoxes.size(); ++i) player.*kCheckBoxes[i].Setting = controls_.Checked[i];
    player.ShowDates = controls_.ShowDates;
    for (std::size_t i = 0; i < kSliders.size(); ++i) player.*kSliders[i].Setting = controls_.Speeds[i];
    const auto& sets = controls_.CardSets;
    if (!sets.empty()) {
        // An out-of-range selection falls back to entry 0, which is the current set when the
        // folder holds it; with an empty list the player's set is left unchanged.
        const bool selected = controls_.CardSet >= 0 && controls_.CardSet < static_cast<int>(sets.size());
        player.CardDeckSet = sets[selected ? static_cast<std::size_t>(controls_.CardSet) : 0];
    }
    Unload();
}

void OptionsForm::Unload() {
    persist::CloseStatsFile();
    engine::gameState().GameIndex = openGame_;
}

void OptionsForm::SelectPage(int page) {
    // A page number outside the list is ignored.
    if (page >= 0 && page < static_cast<int>(kOptionsPages.size())) controls_.Page = page;
}

void OptionsForm::ClickCheckBox(std::size_t box, bool checked) {
    if (box >= kCheckBoxes.size()) return;
    controls_.Checked[box] = checked;
    // Only unchecking the statistics box asks anything. On "No" the box is checked again; on "Yes"
    // every statistic is cleared at once, though the player's setting changes only on OK.
    if (box != kStatsCheckBox || checked) return;
    if (confirmed(kTurnOffStatistics, kTurnOffStatisticsTitle)) persist::ClearAllStatistics();
    else controls_.Checked[box] = true;
}

void OptionsForm::ClickCardSize(int size) {
    // Unlike most settings, the card size goes to the player at once and is not held until OK.
    if (loading_ || size < 0 || size >= static_cast<int>(kCardSizeChoices.size())) return;
    controls_.CardSize = size;
    persist::CurrentPlayer().CardDeckSize = size;
}

void OptionsForm::SetAutoPlay(int index) {
    // Nothing is changed when the current player's statistics file cannot be used.
    if (!persist::UseStatsFileOf(persist::playerState().PlayerIndex)) return;
    // Games are numbered from 1 to GameCount. Index 0 turns AutoPlay on and any other index turns
    // it off, and each record is marked as set.
    for (int game = 1; game <= engine::catalogue().GameCount(); ++game) {
        persist::UpdateGameRecord(game, [index](persist::GameRecord& r) {
            r.AutoPlay = index == 0;
            r.AutoPlaySet = true;
        });
    }
}

void OptionsForm::ClearStatistics() {
    if (confirmed(kClearStatistics, kClearStatisticsTitle)) persist::ClearAllStatistics();
}

void OptionsForm::ClearRecentList() { persist::ClearRecentGames(); }

void OptionsForm::MatchStats() {
    ports::screen().setWaitPointer(true);
    persist::MatchStatsToHistory();
    ports::screen().setWaitPointer(false);
}

void OptionsForm::ClickGlass() { controls_.MatchStatsVisible = !controls_.MatchStatsVisible; }

void OptionsForm::AddPlayer() {
    persist::AddPlayer();
    loadPlayers();
}

void OptionsForm::SelectPlayer(int row) {
    if (row < 0 || row >= static_cast<int>(controls_.Players.size())) return;
    controls_.Player = row;
    controls_.DeleteEnabled = true;
}

void OptionsForm::DeletePlayer() {
    persist::PlayerState& players = persist::playerState();
    // Row r shows player r + 1, because rows count from 0 and players from 1; the last player is
    // never deleted.
    if (players.PlayerCount() < 2 || !players.isPlayer(controls_.Player + 1)) return;
    const int deleted = controls_.Player + 1;
    const int count = players.PlayerCount();
    // This is computed before deleting. Only when player 1 is current and another player goes is
    // the current player known to be unchanged.
    const bool stillCurrent = players.PlayerIndex == 1 && deleted != 1;
    persist::DeletePlayer(deleted);
    // An unchanged count means the player declined the deletion.
    if (players.PlayerCount() == count) return;  // not confirmed
    if (stillCurrent) return loadPlayers();
    // Player 1 is current now: the controls show his values, so that OK gives nobody another's.
    loading_ = true;
    loadPlayerValues();
    loading_ = false;
}

void OptionsForm::SelectBackground(int position) {
    // Ignored while the controls are being filled, so filling the list does not count as the
    // player's choice.
    if (!loading_) backgrounds_.Select(position);
}

void OptionsForm::ClickFade(bool checked) {
    if (!loading_) backgrounds_.ClickFade(checked);
}

}  // namespace ui_logic
