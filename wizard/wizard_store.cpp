/*
 * Keeps the designed games in "Wizard.ini" and in step with the engine catalogue, whose name
 * vector is indexed by catalogue number, with designed games after the built-in ones. Loading,
 * saving and deleting each edit the file's name list and rule sections, the catalogue names, every
 * player's statistics records and the hooks together. Rules pass through the shared current record
 * of wizardRules(): readers layer a game's section over it, writers store it. Start-up first moves
 * games from the registry and "Wizard.dat" into the file, then appends the file's names to the
 * catalogue.
 */
#include "wizard/wizard_store.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "persist/data_folder.h"
#include "persist/file_io.h"
#include "persist/ini_file.h"
#include "persist/players.h"
#include "persist/registry_store.h"
#include "persist/saved_games.h"
#include "persist/statistics.h"
#include "persist/text.h"
#include "wizard/wizard_rules.h"

namespace wizard {
namespace {

constexpr const char* kWizard = "Wizard";
constexpr const char* kCount = "NumUserGames";
constexpr const char* kDefaultName = "Solitaire";
// Returned by CheckWizardGameName for a name that cannot be part of a file name.
constexpr const char* kInvalidName = "A game name may not contain \"/\" or \"\\\", nor be \".\" or \"..\".";
// The earlier storage kept each game's rules as a record of fifteen little-endian 32-bit numbers.
constexpr std::size_t kEarlierRecordSize = 4 * kRuleFields.size();

// Keys count from 1: userGameKey(3) gives "UserGame3".
std::string userGameKey(int k) { return "UserGame" + std::to_string(k); }

// A missing or non-numeric count gives 0, and the result is clamped: "-5" gives 0, "20000" gives
// kMaxWizardGames.
int countIn(const persist::IniDocument& ini) {
    const auto n = persist::ParseInteger(ini.value(kWizard, kCount).value_or("0")).value_or(0);
    return std::clamp(n, 0, kMaxWizardGames);
}

// The names of the file's games, in order.
std::vector<std::string> namesIn(const persist::IniDocument& ini) {
    std::vector<std::string> names;
    // A missing name key falls back to kDefaultName.
    for (int k = 1; k <= countIn(ini); ++k) names.push_back(ini.value(kWizard, userGameKey(k)).value_or(kDefaultName));
    return names;
}

// Renumbers the names from 1 and erases the keys past the new count up to `before`: with before 3
// and two names, UserGame1 and UserGame2 are written, UserGame3 is erased and the count becomes
// "2".
void writeNames(persist::IniDocument& ini, const std::vector<std::string>& names, int before) {
    for (std::size_t k = 0; k < names.size(); ++k) ini.set(kWizard, userGameKey(static_cast<int>(k) + 1), names[k]);
    for (int k = static_cast<int>(names.size()) + 1; k <= before; ++k) ini.eraseKey(kWizard, userGameKey(k));
    ini.set(kWizard, kCount, std::to_string(names.size()));
}

void writeRules(persist::IniDocument& ini, const std::string& section) {
    // Always writes the current record, whatever game the section names.
    for (const RuleField& f : kRuleFields) ini.set(section, f.Key, std::to_string(wizardRules().*f.Field));
}

std::vector<std::string>& names() { return engine::catalogue().GameNames; }

// The catalogue number of a designed game of exactly that name: the first or the last of them.
int designedGameNamed(std::string_view name, bool last) {
    // 0 means none, since designed games are numbered above BuiltInGameCount.
    int found = 0;
    for (int game = engine::BuiltInGameCount + 1; game <= engine::catalogue().GameCount(); ++game) {
        if (names()[static_cast<std::size_t>(game)] != name) continue;
        found = game;
        // For the first match the scan stops; for the last it runs on and keeps overwriting
        // `found`.
        if (!last) break;
    }
    return found;
}

// Every player's records of the games after `removed` move down one number.
void moveRecordsDown(int removed, int lastGame) {
    // Each player's file is opened in turn; with removed 18 and lastGame 20, record 19 is copied
    // to 18 and 20 to 19, each taking its new CatalogueNumber.
    for (int player = 1; player <= persist::playerState().PlayerCount(); ++player) {
        persist::OpenStatsFile(player);
        for (int game = removed; game < lastGame; ++game) {
            persist::GameRecord r = persist::ReadGameRecord(game + 1);
            r.CatalogueNumber = game;
            persist::WriteGameRecord(game, r);
        }
    }
    persist::CloseStatsFile();
}

std::int32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Bytes are taken least significant first: 01 00 00 00 gives 1. Needs at least four bytes.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(value);
}

// Record k (from 1) of "Wizard.dat" into the current rules; nothing where the file ends.
void readEarlierRecord(std::string_view file, int k) {
    // Records are fixed-size: k = 2 starts at byte 60.
    const std::size_t at = (static_cast<std::size_t>(k) - 1) * kEarlierRecordSize;
    // A short file leaves the current rules as they were for this record.
    if (at + kEarlierRecordSize > file.size()) return;
    for (std::size_t i = 0; i < kRuleFields.size(); ++i)
        wizardRules().*kRuleFields[i].Field = littleEndian(file.substr(at + 4 * i, 4));
}

// The game's section over `rules`: a missing or unreadable key leaves its field as it is.
WizardRules readRules(std::string_view name, WizardRules rules) {
    // The whole file is read again on every call.
    const persist::IniDocument ini = persist::ReadIniFile(WizardIniPath());
    for (const RuleField& f : kRuleFields) {
        if (const auto value = persist::ParseInteger(ini.value(name, f.Key).value_or(""))) rules.*f.Field = *value;
    }
    // Values outside a field's range are clamped, not rejected.
    return Clamped(rules);
}

}  // namespace

WizardHooks& wizardHooks() {
    static WizardHooks hooks;
    return hooks;
}

std::string WizardIniPath() { return persist::GetDataFolder() + "Wizard.ini"; }

void LoadWizardGames() {
    // Runs first so the names read below include any games just moved.
    MoveWizardGamesFromRegistry();
    for (const std::string& name : namesIn(persist::ReadIniFile(WizardIniPath()))) {
        // A skipped name stays in the file, so catalogue numbers then no longer match file
        // positions.
        if (!persist::IsFileNamePart(name)) {
            persist::TellOnce(name, "The game \"" + persist::Printable(name) +
                                        "\" of \"Wizard.ini\" is not loaded: its name cannot be part of a file name.");
            continue;
        }
        names().push_back(name);
    }
}

std::vector<std::string> WizardGameNames() {
    const auto& all = names();
    // Only entries above BuiltInGameCount are designed games; a shorter vector holds none.
    if (all.size() <= engine::BuiltInGameCount + 1) return {};
    return {all.begin() + engine::BuiltInGameCount + 1, all.end()};
}

// Counts the file, so games skipped at load still count.
int CountWizardGames() { return countIn(persist::ReadIniFile(WizardIniPath())); }

// Layered over the current record, so missing keys keep the previous game's values.
void ReadWizardRules(std::string_view name) { wizardRules() = readRules(name, wizardRules()); }

WizardRules RulesOf(std::string_view name) { return readRules(name, WizardRules{}); }

void WriteWizardRules(int game) {
    // Built-in or unknown numbers write nothing.
    if (game <= engine::BuiltInGameCount || game > engine::catalogue().GameCount()) return;
    persist::EditIniFile(WizardIniPath(), [&](persist::IniDocument& ini) { writeRules(ini, names()[game]); });
}

void SaveWizardGame(const std::string& name) {
    // An existing game keeps its number and statistics; no hook fires and no record is added.
    if (const int existing = designedGameNamed(name, true)) {
        engine::gameState().GameIndex = existing;
        WriteWizardRules(existing);
        // The position kept no longer fits the rules.
        persist::DeleteSavedGame(existing);
        persist::CloseStatsFile();
        return;
    }
    names().push_back(name);
    // After the push, the last catalogue number is the new game's.
    const int game = engine::catalogue().GameCount();
    engine::gameState().GameIndex = game;
    if (wizardHooks().GameAdded) wizardHooks().GameAdded(game);
    persist::EditIniFile(WizardIniPath(), [&](persist::IniDocument& ini) {
        // The list is read from the file rather than the catalogue, so skipped names keep their
        // places.
        auto stored = namesIn(ini);
        const int before = static_cast<int>(stored.size());
        stored.push_back(name);
        writeNames(ini, stored, before);
        writeRules(ini, name);
    });
    persist::AddGameRecord(game);
}

void DeleteWizardGame(std::string_view name) {
    const int removed = designedGameNamed(name, false);
    if (removed == 0) return;
    persist::EditIniFile(WizardIniPath(), [&](persist::IniDocument& ini) {
        auto stored = namesIn(ini);
        const int before = static_cast<int>(stored.size());
        if (const auto at = std::find(stored.begin(), stored.end(), name); at != stored.end()) stored.erase(at);
        writeNames(ini, stored, before);
        ini.eraseSection(name);
    });
    // Taken before the erase so moveRecordsDown reaches the old last number.
    const int lastGame = engine::catalogue().GameCount();
    // The vector index is the catalogue number.
    names().erase(names().begin() + removed);
    moveRecordsDown(removed, lastGame);
    // Fires after the records have moved, with the removed number.
    if (wizardHooks().GameRemoved) wizardHooks().GameRemoved(removed);
}

bool MoveWizardGamesFromRegistry() {
    const persist::RegistryDocument registry = persist::ReadRegistry();
    const int n = std::clamp(persist::ParseInteger(registry.read(kWizard, kCount, "0")).value_or(0), 0, kMaxWizardGames);
    if (n <= 0) return false;
    std::string records;
    // A file shorter than n records is handled record by record in readEarlierRecord.
    persist::ReadStoredFile(persist::GetDataFolder() + "Wizard.dat", n * kEarlierRecordSize, records);
    const bool written = persist::EditIniFile(WizardIniPath(), [&](persist::IniDocument& ini) {
        std::vector<std::string> moved;
        for (int k = 1; k <= n; ++k) {
            moved.push_back(registry.read(kWizard, userGameKey(k), kDefaultName));
            // Overwrites the current record; it is left holding the last moved game's rules.
            readEarlierRecord(records, k);
            wizardRules() = Clamped(wizardRules());
            writeRules(ini, moved.back());
        }
        // With `before` 0 no keys are erased; UserGame1 to n and the count are overwritten.
        writeNames(ini, moved, 0);
    });
    // The registry gives its values up only once "Wizard.ini" holds them.
    if (written) persist::EditRegistry([&](persist::RegistryDocument& r) {
            for (int k = 1; k <= n; ++k) r.erase(kWizard, userGameKey(k));
            r.erase(kWizard, kCount);
        });
    return written;
}

std::string_view CheckWizardGameName(std::string_view name) {
    // An empty view means the name can be used.
    return persist::IsFileNamePart(name) ? std::string_view{} : std::string_view{kInvalidName};
}

}  // namespace wizard
