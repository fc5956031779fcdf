/*
 * Keeps the list of players and the current one in a single PlayerState, loads and saves their
 * settings in "global.ini", and moves players of an earlier registry layout into that file.
 * LoadPlayers, reached through GetPlayerSettings or UsePlayer, must run first: it resets the
 * state, sets IniFilePath and migrates before reading. Until then, and whenever no current player
 * is known, functions that touch the file give defaults or do nothing. Players are numbered from 1
 * in the file and in PlayerIndex, and each has a section named after him whose keys are his name
 * followed by the setting. Adding, deleting and selecting a player save all settings back through
 * SavePlayerSettings.
 */
#include "persist/players.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_set>
#include <variant>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/messages.h"
#include "engine/ports/input_box.h"
#include "engine/ports/message_box.h"
#include "persist/data_folder.h"
#include "persist/file_io.h"
#include "persist/ini_file.h"
#include "persist/registry_store.h"
#include "persist/saved_games.h"
#include "persist/statistics.h"
#include "persist/text.h"

namespace persist {
namespace {

constexpr const char* kGlobal = "Global";
constexpr const char* kNameless = "Nameless";
// Counted in characters by CharacterCount, not in bytes.
constexpr int kMinNameLength = 2;
constexpr int kMaxNameLength = 25;

constexpr const char* kAskName =
    "Please enter a player name.  Settings, statistics, and games are saved for each player.";
constexpr const char* kAtLeastOnePlayer = "There must be at least one player.";
constexpr const char* kAtLeastOnePlayerTitle = "Please Enter a Player Name";
constexpr const char* kWrongLength = "Player names must be 2 to 25 characters in length";
constexpr const char* kInvalidCharacters = "Invalid characters in player name.";

// The settings "global.ini" keeps for each player, in the order they are read and written, each
// under the player's name followed by its own. CardBack (no name in front) is read only.
using Field = std::variant<bool Player::*, std::int32_t Player::*, std::string Player::*>;
struct Setting {
    const char* name;
    Field field;
};
// Each key is the player's name followed by this name: player "Ann" keeps "AnnSound" in section
// [Ann]. format and assign convert the value by the member's type.
const std::array<Setting, 15> kSettings{{
    {"Saving", &Player::Saving},
    {"Stats", &Player::Stats},
    {"Toolbar", &Player::Toolbar},
    {"Sound", &Player::Sound},
    {"Confirm", &Player::Confirm},
    {"Vegas", &Player::Vegas},
    {"Status", &Player::Status},
    {"Tray", &Player::Tray},
    {"ShowDates", &Player::ShowDates},
    {"AutoPlayStart", &Player::AutoPlayStart},
    {"SavingSpeed", &Player::SavingSpeed},
    {"AutoPlaySpeed", &Player::AutoPlaySpeed},
    {"AnimationSpeed", &Player::AnimationSpeed},
    {"CardDeckSize", &Player::CardDeckSize},
    {"CardDeckSet", &Player::CardDeckSet},
}};

// Values of an earlier layout, kept in the registry under the player's name, and their defaults.
const std::array<std::pair<const char*, const char*>, 12> kEarlierLayoutValues{{
    {"Saving", "True"},
    {"Stats", "True"},
    {"Toolbar", "True"},
    {"Sound", "True"},
    {"Confirm", "False"},
    {"Vegas", "False"},
    {"Status", "False"},
    {"Tray", "False"},
    {"ShowDates", "0"},
    {"ShowTips", "True"},
    {"CurTip", "1"},
    {"Recent", ""},
}};

// Card animation steps and delay (milliseconds) by speed, slow to fast.
struct Animation {
    std::int32_t steps;
    std::int32_t delay;
};
// Indexed by the stored speed, 0 to 4. The default speed 2 gives 8 steps with no delay, and 0
// gives 16 steps of 10 ms.
constexpr std::array<Animation, 5> kAnimationBySpeed{{{16, 10}, {12, 5}, {8, 0}, {4, 0}, {1, 0}}};
// The speed setting of each kind of animation.
constexpr std::array<std::int32_t Player::*, 3> kSpeedOfKind{&Player::AnimationSpeed, &Player::SavingSpeed,
                                                             &Player::AutoPlaySpeed};

// A player whose keys are missing from "global.ini".
Player missingDefaults() {
    Player p;
    p.CardBack = 1;
    p.Saving = p.Stats = p.Sound = true;
    // The default hook reports a width of 0, so the toolbar starts off unless the hook is
    // replaced.
    p.Toolbar = playerHooks().ScreenWidth() > 700;
    p.SavingSpeed = p.AutoPlaySpeed = p.AnimationSpeed = 2;
    p.CardDeckSet = kDefaultCardSet;
    return p;
}

Player newPlayer(std::string name) {
    Player p;
    p.Name = std::move(name);
    p.CardBack = 1;
    // Unlike missingDefaults, a newly added player has Toolbar and Status set, whatever the screen
    // width.
    p.Saving = p.Stats = p.Sound = p.Toolbar = p.Status = true;
    p.SavingSpeed = p.AutoPlaySpeed = p.AnimationSpeed = 2;
    p.CardDeckSet = kDefaultCardSet;
    return p;
}

std::string format(const Player& p, const Field& field) {
    return std::visit(
        [&](auto member) -> std::string {
            // member is a pointer to a member of one of the three types, and each if constexpr
            // branch is compiled only for its own type.
            const auto& value = p.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) return FormatBoolean(value);
            else if constexpr (std::is_same_v<Value, std::int32_t>) return std::to_string(value);
            else return value;
        },
        field);
}

// A stored value that does not convert leaves the setting as it was.
void assign(Player& p, const Field& field, const std::string& stored) {
    std::visit(
        [&](auto member) {
            auto& value = p.*member;
            using Value = std::decay_t<decltype(value)>;
            // value_or(value) keeps the current setting when the text does not convert, so
            // reloading an existing player keeps his in-memory value rather than the default.
            if constexpr (std::is_same_v<Value, bool>) value = ParseBoolean(stored).value_or(value);
            else if constexpr (std::is_same_v<Value, std::int32_t>) value = ParseInteger(stored).value_or(value);
            else value = stored;
        },
        field);
}

void copySetting(Player& to, const Player& from, const Field& field) {
    std::visit([&](auto member) { to.*member = from.*member; }, field);
}

void loadPlayerSettings(Player& p, const IniDocument& ini) {
    const Player defaults = missingDefaults();
    const auto load = [&](const std::string& key, const Field& field) {
        // Only a missing key takes the default; a present key goes through assign even when it
        // fails to convert.
        if (const auto stored = ini.value(p.Name, key)) assign(p, field, *stored);
        else copySetting(p, defaults, field);
    };
    // CardBack is the one key without the player's name in front.
    load("CardBack", &Player::CardBack);
    for (const auto& setting : kSettings) load(p.Name + setting.name, setting.field);
}

std::string playerKey(int number) { return "Player" + std::to_string(number); }

// A count that cannot be right (not a number, negative, more than the section has keys) gives
// way to the players actually listed, so a damaged file neither hides players nor invents
// millions.
int storedPlayerCount(const IniDocument& ini) {
    const auto stored = ParseInteger(ini.value(kGlobal, "Players").value_or("0"));
    // Example: "Players=5" with only 3 keys in [Global] is rejected, and Player1 and Player2
    // listed with Player3 missing give 2. A missing count reads as "0", which passes the check.
    if (stored && *stored >= 0 && static_cast<std::size_t>(*stored) <= ini.keyCount(kGlobal)) return *stored;
    int listed = 0;
    while (ini.value(kGlobal, playerKey(listed + 1))) ++listed;
    return listed;
}

void addNamedPlayer(const std::string& name) {
    auto& s = playerState();
    s.Players.push_back(newPlayer(name));
    // After the push, PlayerCount() is what CreateStatsFile receives.
    CreateStatsFile(s.PlayerCount());
}

bool shareName(const std::string& name) {
    const auto& players = playerState().Players;
    // The comparison is exact and case-sensitive, and the player himself is counted, so more than
    // 1 means another player has the same name.
    return std::count_if(players.begin(), players.end(), [&](const Player& p) { return p.Name == name; }) > 1;
}

// The player's saved games ("*_" + name + ".krv") and histories (name + "_*.log"), the name taken
// literally. Files that also fit a longer name of another player ("Jim_Bob" besides "Bob") are
// that player's.
struct PlayerFiles {
    std::string prefix;
    std::string suffix;
};
std::array<PlayerFiles, 2> playerFiles(const std::string& name) {
    // For "Bob", saved games end with "_Bob.krv", and histories begin with "Bob_" and end with
    // ".log".
    return {{{"", "_" + name + ".krv"}, {name + "_", ".log"}}};
}

bool belongsToAnotherPlayer(const std::string& file, const std::string& name) {
    return std::any_of(playerState().Players.begin(), playerState().Players.end(), [&](const Player& other) {
        // Only a longer name can give files that also fit this name's patterns, so the player
        // himself and names of equal or shorter length are skipped. Example: when deleting "Bob",
        // "7_Jim_Bob.krv" also fits "_Jim_Bob.krv" of player "Jim_Bob" and is kept.
        if (other.Name.size() <= name.size()) return false;
        const auto theirs = playerFiles(other.Name);
        return std::any_of(theirs.begin(), theirs.end(), [&](const PlayerFiles& f) {
            // The length check keeps a prefix and suffix that would overlap in a short file name
            // from both matching it.
            return file.size() >= f.prefix.size() + f.suffix.size() && file.starts_with(f.prefix) &&
                   file.ends_with(f.suffix);
        });
    });
}

void deletePlayerFiles(int number, const std::string& name) {
    if (!IsFileNamePart(name)) return;  // no file was ever named after him
    std::error_code error;  // files that are not there are already gone
    DeleteAllSavedGames(number);
    // The statistics file is closed before it is removed.
    CloseStatsFile();
    // The error_code overloads never throw, so a failed removal is passed over and the next file
    // is tried.
    std::filesystem::remove(StatisticsFile(name), error);
    for (const auto& [prefix, suffix] : playerFiles(name)) {
        for (const auto& file : FilesNamed(GetDataFolder(), prefix, suffix)) {
            if (!belongsToAnotherPlayer(std::filesystem::path(file).filename().string(), name))
                std::filesystem::remove(file, error);
        }
    }
}

// The player's values of the earlier registry layout.
void deleteEarlierLayoutValues(RegistryDocument& registry, const std::string& name) {
    for (const char* key : {"Saving", "Stats", "Toolbar", "Sound", "Confirm", "Group"}) registry.erase(kGlobal, name + key);
    const auto favourites = ParseInteger(registry.read("Favorites", name + "NumGames", "0")).value_or(0);
    registry.erase("Favorites", name + "NumGames");
    const auto prefix = name + "Fav";
    for (const auto& value : registry.valueNames("Favorites")) {
        if (value.size() <= prefix.size() || !EqualsIgnoringCase(std::string_view(value).substr(0, prefix.size()), prefix))
            continue;
        const auto k = ParseInteger(std::string_view(value).substr(prefix.size()));
        // The number must lie in 1..NumGames and be written in plain decimal. Example: for "Ann"
        // with NumGames 2, "AnnFav1" and "AnnFav2" are erased, while "AnnFav3" and "AnnFav02" are
        // kept; the name prefix matches in any letter case.
        if (k && *k >= 1 && *k <= favourites && std::to_string(*k) == value.substr(prefix.size()))
            registry.erase("Favorites", value);
    }
}

bool currentPlayerKnown() { return playerState().isPlayer(playerState().PlayerIndex); }

// A key in the current player's section, under his name.
std::string currentKey(const char* setting) { return playerState().current().Name + setting; }

// Without a current player the default comes back and the file is not read.
std::string readCurrent(const char* setting, const char* defaultValue) {
    if (!currentPlayerKnown()) return defaultValue;
    return ReadIniValue(playerState().IniFilePath, playerState().current().Name, currentKey(setting), defaultValue);
}

void writeCurrent(const char* setting, std::string_view value) {
    if (!currentPlayerKnown()) return;
    WriteIniValue(playerState().IniFilePath, playerState().current().Name, currentKey(setting), value);
}

std::string readRecent() {
    auto list = readCurrent("Recent", "");
    // A trailing blank lets every number be found as " N " in AddRecentGame, and lets
    // GetRecentGames split on blanks alone.
    if (!list.empty() && !list.ends_with(' ')) list += ' ';
    return list;
}

}  // namespace

PlayerState& playerState() {
    // One state for the whole program, created on first use.
    static PlayerState state;
    return state;
}

Player& CurrentPlayer() {
    PlayerState& s = playerState();
    if (s.isPlayer(s.PlayerIndex)) return s.current();
    // Returned when PlayerIndex names no player. It is not in Players, so SavePlayerSettings never
    // writes it.
    static Player nobody{.Name = kNameless, .CardBack = 1, .CardDeckSet = kDefaultCardSet};
    return nobody;
}

PlayerHooks& playerHooks() {
    // By default, animation goes to the card library, the screen width is 0, and the last two
    // hooks do nothing.
    static PlayerHooks hooks{
        [](std::int32_t steps, std::int32_t delay) { cardlib::SetAnimation(steps, delay); },
        [] { return 0; },  // no screen known
        [] {},
        [] {},
    };
    return hooks;
}

bool GetPlayerSettings() {
    LoadPlayers();
    if (playerState().PlayerCount() > 0) return true;
    // Reached only with an empty list: false when the first name is cancelled.
    if (!AddPlayer(WithoutPlayers::EndOnCancel)) return false;
    playerState().PlayerIndex = 1;
    MatchStatsToHistory();
    return true;
}

void LoadPlayers() {
    auto& s = playerState();
    // Resets every field, so players from an earlier load are dropped.
    s = {};
    s.IniFilePath = GetDataFolder() + "global.ini";
    RemoveAbandonedTemporaries(GetDataFolder());
    if (const auto store = RegistryFilePath(); !store.empty())
        RemoveAbandonedTemporaries(std::filesystem::path(store).parent_path().string());
    // Migration runs before reading, so players moved from the registry are in the file read next.
    MigrateRegistryPlayers();
    const auto ini = ReadIniFile(s.IniFilePath);
    const int count = storedPlayerCount(ini);
    for (int n = 1; n <= count; ++n) {
        Player& p = s.Players.emplace_back();
        // A missing name reads as "Nameless".
        p.Name = ini.value(kGlobal, playerKey(n)).value_or(kNameless);
        loadPlayerSettings(p, ini);
    }
    // With no players, PlayerIndex keeps its value from the reset state.
    if (count == 0) return;
    // A current player outside the list (0 after an earlier layout without one) falls back to 1.
    const auto current = ParseInteger(ini.value(kGlobal, "Current").value_or("1"));
    s.PlayerIndex = current && s.isPlayer(*current) ? *current : 1;
}

void MigrateRegistryPlayers() {
    const RegistryDocument registry = ReadRegistry();
    const auto stored = ParseInteger(registry.read(kGlobal, "Players", "0")).value_or(0);
    // The stored count is capped by the number of values under [Global], so a damaged count cannot
    // run the loop past what exists.
    const int count = std::min<int>(stored, static_cast<int>(registry.valueNames(kGlobal).size()));
    if (count < 1) return;

    std::vector<std::string> moved;
    const bool written = EditIniFile(playerState().IniFilePath, [&](IniDocument& ini) {
        // The players already here stay as they are; moved ones follow them, under names not yet
        // taken (a section, and so a name, is the same in any letter case).
        int players = storedPlayerCount(ini);
        const bool hadPlayers = players > 0;
        std::unordered_set<std::string> taken;
        for (int n = 1; n <= players; ++n) taken.insert(FoldCase(ini.value(kGlobal, playerKey(n)).value_or(kNameless)));
        for (int n = 1; n <= count; ++n) {
            const auto name = registry.read(kGlobal, playerKey(n), kNameless);
            moved.push_back(playerKey(n));
            for (const auto& [key, defaultValue] : kEarlierLayoutValues) moved.push_back(name + key);
            // A taken name is skipped, but its registry keys are already in moved, so they leave
            // the registry all the same.
            if (!taken.insert(FoldCase(name)).second) continue;
            ini.set(kGlobal, playerKey(++players), name);
            for (const auto& [key, defaultValue] : kEarlierLayoutValues)
                ini.set(name, name + key, registry.read(kGlobal, name + key, defaultValue));
        }
        ini.set(kGlobal, "Players", std::to_string(players));
        // Current is carried over only when the file had no players, so an existing current player
        // is kept.
        if (!hadPlayers) ini.set(kGlobal, "Current", registry.read(kGlobal, "Current", "0"));
        moved.insert(moved.end(), {"Current", "Players"});
    });
    // The registry gives its values up only once "global.ini" holds them.
    if (written) EditRegistry([&](RegistryDocument& r) {
            for (const auto& key : moved) r.erase(kGlobal, key);
        });
}

void LoadPlayerSettings(int player) {
    auto& s = playerState();
    // Rereads the whole file for one player; a setting that fails to convert keeps its in-memory
    // value.
    if (s.isPlayer(player)) loadPlayerSettings(s.player(player), ReadIniFile(s.IniFilePath));
}

bool SavePlayerSettings() {
    const auto& s = playerState();
    // Empty until LoadPlayers has run.
    if (s.IniFilePath.empty()) return false;
    return EditIniFile(s.IniFilePath, [&](IniDocument& ini) {
        // Players are written in list order, so after a deletion each later player moves down one
        // number. CardBack is not among kSettings and is written only by WriteCardBack.
        ini.set(kGlobal, "Players", std::to_string(s.PlayerCount()));
        for (int n = 1; n <= s.PlayerCount(); ++n) {
            const Player& p = s.Players[static_cast<std::size_t>(n - 1)];
            ini.set(kGlobal, playerKey(n), p.Name);
            for (const auto& setting : kSettings) ini.set(p.Name, p.Name + setting.name, format(p, setting.field));
        }
        ini.set(kGlobal, "Current", std::to_string(s.PlayerIndex));
    });
}

std::string_view CheckPlayerName(std::string_view name) {
    const auto length = CharacterCount(name);
    // Example: a 1-character name and a 26-character one are refused, and "a=b" fails because the
    // key "a=bSaving" holds "=". The "Saving" key stands for every setting key. An empty view
    // means the name is accepted.
    if (length < kMinNameLength || length > kMaxNameLength) return kWrongLength;
    // The name becomes file names in the data folder and a section and keys of "global.ini".
    if (name.find_first_of("*<>") != std::string_view::npos || !IsFileNamePart(name) || !IsStorableSection(name) ||
        !IsStorableKey(std::string(name) + "Saving"))
        return kInvalidCharacters;
    return {};
}

bool AddPlayer(WithoutPlayers withoutPlayers) {
    playerHooks().CloseSplash();
    for (;;) {
        const auto answer = ports::inputBox().ask(kAskName, messages::kProgramTitle);
        const std::string name(TrimBlanks(answer.value_or("")));
        // Blanks alone, an empty OK and Cancel all give an empty name.
        if (name.empty()) {
            if (playerState().PlayerCount() > 0) return false;
            // With no players, Cancel ends the loop only under EndOnCancel; an empty OK always
            // asks again after the message.
            if (!answer && withoutPlayers == WithoutPlayers::EndOnCancel) return false;
            ports::messageBox().show(kAtLeastOnePlayer, kAtLeastOnePlayerTitle, ports::Buttons::Ok, ports::Icon::None);
            continue;
        }
        if (const auto refusal = CheckPlayerName(name); !refusal.empty()) {
            ports::messageBox().show(std::string(refusal), messages::kProgramTitle, ports::Buttons::Ok,
                                     ports::Icon::None);
            continue;
        }
        addNamedPlayer(name);
        return true;
    }
}

void DeletePlayer(int player) {
    auto& s = playerState();
    if (!s.isPlayer(player)) return;
    const std::string name = s.player(player).Name;
    const auto answer = ports::messageBox().show("Are you sure you want to delete player " + name + "?",
                                                 "Delete Player", ports::Buttons::YesNo, ports::Icon::Question);
    if (answer != ports::Answer::Yes) return;

    // A name shared with another player names that player's files and values too.
    const bool shared = shareName(name);
    if (!shared) deletePlayerFiles(player, name);
    // player is 1-based.
    s.Players.erase(s.Players.begin() + (player - 1));
    EditRegistry([&](RegistryDocument& registry) {
        // Erases the deleted number and the number that falls off the end after the shift. A
        // shared name keeps its earlier-layout values for the other player.
        registry.erase(kGlobal, playerKey(player));
        if (!shared) deleteEarlierLayoutValues(registry, name);
        registry.erase(kGlobal, playerKey(s.PlayerCount() + 1));
    });
    // Player 1 becomes current, and the shortened list is saved before a new player is asked for
    // when none is left.
    s.PlayerIndex = 1;
    SavePlayerSettings();
    if (s.PlayerCount() == 0) AddPlayer();
    LoadPlayerSettings(s.PlayerIndex);
}

void SelectPlayer(int position) {
    auto& s = playerState();
    // position is 0-based, while PlayerIndex is 1-based.
    if (position < 0 || position >= s.PlayerCount()) return;
    // Saved first, so the outgoing player's settings reach the file before the switch.
    SavePlayerSettings();
    s.PlayerIndex = position + 1;
    playerHooks().LoadTours();
}

std::string UsePlayer(std::string_view name) {
    auto& s = playerState();
    if (s.IniFilePath.empty()) LoadPlayers();
    const std::string wanted(TrimBlanks(name));
    const auto known = std::find_if(s.Players.begin(), s.Players.end(),
                                    [&](const Player& p) { return EqualsIgnoringCase(p.Name, wanted); });
    if (known != s.Players.end()) {
        SelectPlayer(static_cast<int>(known - s.Players.begin()));
        // Saved again so that Current names the chosen player, since SelectPlayer saved before
        // switching.
        SavePlayerSettings();
        return {};
    }
    if (const auto refusal = CheckPlayerName(wanted); !refusal.empty()) return std::string(refusal);
    const bool first = s.PlayerCount() == 0;
    addNamedPlayer(wanted);
    SelectPlayer(s.PlayerCount() - 1);
    SavePlayerSettings();
    if (first) MatchStatsToHistory();
    return {};
}

std::vector<int> GetRecentGames() {
    std::vector<int> games;
    const auto stored = readRecent();
    std::string_view list = stored;
    while (!list.empty()) {
        const auto blank = list.find(' ');
        // Pieces that do not parse are skipped, and the stored order is kept, most recent first as
        // AddRecentGame writes it.
        if (const auto game = ParseInteger(list.substr(0, blank))) games.push_back(*game);
        list.remove_prefix(blank == std::string_view::npos ? list.size() : blank + 1);
    }
    return games;
}

void AddRecentGame(int game) {
    auto list = readRecent();
    const auto number = std::to_string(game);
    // Example: list "7 12 3 " and game 12: " 7 12 3 " holds " 12 " at 2, which is where "12"
    // starts in list. Erasing 3 characters leaves "7 3 ", and "12 7 3 " is written.
    if (const auto at = (" " + list).find(" " + number + " "); at != std::string::npos) list.erase(at, number.size() + 1);
    writeCurrent("Recent", number + " " + list);
}

// The DeleteEntry value makes WriteIniValue erase the key.
void ClearRecentGames() { writeCurrent("Recent", kDeleteEntry); }

std::int32_t ReadCardBack() {
    if (!currentPlayerKnown()) return 1;
    const std::string& name = playerState().current().Name;
    // Read from the file each time, not from the in-memory player; a value that is not a number
    // gives 1.
    return ParseInteger(ReadIniValue(playerState().IniFilePath, name, "CardBack", "1")).value_or(1);
}

void WriteCardBack(std::int32_t back) {
    if (!currentPlayerKnown()) return;
    Player& p = playerState().current();
    p.CardBack = back;
    WriteIniValue(playerState().IniFilePath, p.Name, "CardBack", std::to_string(back));
}

bool ReadShowHelp() { return ParseBoolean(readCurrent("ShowHelp", "True")).value_or(true); }
void WriteShowHelp(bool show) { writeCurrent("ShowHelp", FormatBoolean(show)); }

// The tips window stores its check box's value, "1" or "0".
bool ReadShowTips() { return ParseBoolean(readCurrent("ShowTips", "0")).value_or(false); }
void WriteShowTips(bool show) { writeCurrent("ShowTips", show ? "1" : "0"); }

int ReadCurTip(int tipCount) {
    const auto tip = ParseInteger(readCurrent("CurTip", "1")).value_or(1);
    // Out of range, 0 and negatives included, starts again at 1.
    return tip < 1 || tip > tipCount ? 1 : tip;
}

// Computed in 64 bits so that the largest int does not overflow. Example: with 5 tips and tip 5
// shown, 6 is stored, which ReadCurTip reads as 1.
void WriteCurTip(int shownTip) { writeCurrent("CurTip", std::to_string(std::int64_t{shownTip} + 1)); }

void ApplyAnimationSpeed(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kSpeedOfKind.size()) || !currentPlayerKnown()) return;
    // Kind 0 is AnimationSpeed, 1 SavingSpeed and 2 AutoPlaySpeed. Example: SavingSpeed 0 gives 16
    // steps with a 10 ms delay; a speed outside 0..4 leaves the animation unchanged.
    const std::int32_t speed = playerState().current().*kSpeedOfKind[static_cast<std::size_t>(kind)];
    if (speed < 0 || speed >= static_cast<std::int32_t>(kAnimationBySpeed.size())) return;
    const auto [steps, delay] = kAnimationBySpeed[static_cast<std::size_t>(speed)];
    playerHooks().SetAnimation(steps, delay);
}

}  // namespace persist
