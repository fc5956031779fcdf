/*
 * Builds the statistics line the submission window copies, and keeps its three boxes in the
 * registry. kStoredBoxes pairs each registry suffix with a member of SubmitInformation, so
 * GetInformation and ExportStatsToWeb read and write the same values through one table.
 * ExportStatsToWeb checks kRequirements in order, and only after all of them pass does it set the
 * clipboard and the registry.
 */
#include "ui/logic/submit_web.h"

#include <algorithm>

#include "control/game_control.h"
#include "control/ports/clipboard.h"
#include "engine/catalogue.h"
#include "engine/ports/message_box.h"
#include "persist/registry_store.h"
#include "ui/logic/all_games_list.h"

namespace ui_logic {
namespace {

constexpr const char* kProgramFileName = "pellmara";
constexpr const char* kSection = "Global";
constexpr const char* kIncomplete = "Incomplete information!";
constexpr const char* kEndOfGames = "999";
constexpr const char* kUnusedItems = "-1,-1,-1";

// The registry values, by the player's name and a suffix, that keep each box.
struct StoredBox {
    const char* suffix;
    // Pointer to member: information.*stored.box reaches that box.
    std::string SubmitInformation::*box;
};
constexpr StoredBox kStoredBoxes[] = {
    {"Name", &SubmitInformation::Name},
    {"Location", &SubmitInformation::Location},
    {"eMail", &SubmitInformation::EMail},
};

// What the line needs, checked in this order; the first one missing is told.
struct Requirement {
    bool (*met)(const SubmitInformation&);
    const char* message;
};
// An e-mail address passes with an '@' anywhere in it.
constexpr Requirement kRequirements[] = {
    {[](const SubmitInformation& i) { return !i.Name.empty(); }, "You must enter a name."},
    {[](const SubmitInformation& i) { return !i.Location.empty(); }, "You must enter a city, state, and country."},
    {[](const SubmitInformation& i) { return i.EMail.find('@') != std::string::npos; },
     "You must enter an email address."},
};

// A total of 10 gives 10 * 37 + 1913 = 2283.
std::int64_t checkValue(std::int64_t total) { return total * kCheckMultiplier + kCheckAddend; }

// One item and the comma after it.
std::string item(const std::string& text) { return text + ","; }
std::string item(std::int64_t number) { return std::to_string(number) + ","; }

// The built-in games the player has played: number, wins and losses of each.
std::string exportLine(const SubmitInformation& information, const std::string& player) {
    // The line is "<" followed by comma-ended items: program, version, the boxes with commas
    // blanked, the player, a number-wins-losses triple per played game, the end marker and both
    // check values. The unused items and ">" close it.
    std::string line = "<" + item(kProgramFileName) + item(ProgramVersion());
    for (const StoredBox& stored : kStoredBoxes) line += item(RemoveCommas(information.*stored.box));
    line += item(player);
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    for (int game = 1; game <= engine::BuiltInGameCount; ++game) {
        const GameCounts counts = CountsOf(game);
        // Unplayed games are left out; the sum is taken in 64 bits.
        if (std::int64_t{counts.Wins} + counts.Losses < 1) continue;
        line += item(game) + item(counts.Wins) + item(counts.Losses);
        wins += counts.Wins;
        losses += counts.Losses;
    }
    return line + item(kEndOfGames) + item(checkValue(wins)) + item(checkValue(losses)) + kUnusedItems + ">";
}

}  // namespace

SubmitInformation GetInformation() {
    const persist::RegistryDocument registry = persist::ReadRegistry();
    const std::string& player = control::CurrentPlayer().Name;
    SubmitInformation information;
    for (const StoredBox& stored : kStoredBoxes)
        information.*stored.box = registry.read(kSection, player + stored.suffix);
    return information;
}

std::string RemoveCommas(std::string_view text) {
    std::string cleaned(text);
    std::replace(cleaned.begin(), cleaned.end(), ',', ' ');
    return cleaned;
}

bool ExportStatsToWeb(const SubmitInformation& information) {
    for (const Requirement& requirement : kRequirements) {
        if (requirement.met(information)) continue;
        ports::messageBox().show(requirement.message, kIncomplete, ports::Buttons::Ok, ports::Icon::None);
        return false;
    }
    const std::string& player = control::CurrentPlayer().Name;
    // The stored values are the boxes as given, commas included; only the line has them blanked.
    ports::clipboard().setText(exportLine(information, player));
    persist::EditRegistry([&](persist::RegistryDocument& registry) {
        for (const StoredBox& stored : kStoredBoxes)
            registry.write(kSection, player + stored.suffix, information.*stored.box);
    });
    return true;
}

}  // namespace ui_logic
