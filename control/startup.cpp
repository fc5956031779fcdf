/*
 * Brings the program up and down. Main resets the start-up and deal state, makes the program
 * folder the working directory, sets the help file and ini paths, builds the catalogue and
 * designed games, and then hands over to LoadSelectionWindow. That function loads the players,
 * then either opens the game that HandleCommandLine finds or shows the selection window.
 * startupState and startupHooks are function-local statics that every caller shares. ShutDown and
 * RememberProgramFolder store what the next run reads back.
 */
#include "control/startup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/messages.h"
#include "engine/ports/message_box.h"
#include "engine/ports/screen.h"
#include "control/ports/selection_window.h"
#include "engine/ports/sound.h"
#include "engine/program_folder.h"
#include "persist/data_folder.h"
#include "persist/players.h"
#include "persist/registry_store.h"
#include "persist/statistics.h"
#include "persist/text.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_store.h"

namespace control {
namespace {

constexpr const char* kInvalidCommandLine = "Invalid Command Line Parameter, see help file.";

void reportInvalidCommandLine() {
    ports::messageBox().show(kInvalidCommandLine, messages::kProgramTitle, ports::Buttons::Ok, ports::Icon::None);
}

// Trims blanks, then lowers ASCII letters only; other bytes stay as they are, so " Eight Off "
// gives "eight off".
std::string lowerCaseTrimmed(std::string_view text) {
    std::string lower(persist::TrimBlanks(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Makes the player of that name current; false when no player has it.
bool selectPlayerNamed(std::string_view name) {
    persist::PlayerState& players = persist::playerState();
    // Players are numbered from 1 to PlayerCount, and PlayerIndex takes that 1-based number; with
    // duplicate names the first match wins.
    for (int n = 1; n <= players.PlayerCount(); ++n) {
        if (persist::EqualsIgnoringCase(players.player(n).Name, name)) {
            players.PlayerIndex = n;
            return true;
        }
    }
    return false;
}

std::optional<int> gameNamed(std::string_view name) {
    const engine::Catalogue& c = engine::catalogue();
    // Games are numbered from 1, and GameNames is indexed by that number; the first name that
    // matches, ignoring case, is returned.
    for (int game = 1; game <= c.GameCount(); ++game)
        if (persist::EqualsIgnoringCase(c.GameNames[static_cast<std::size_t>(game)], name)) return game;
    return std::nullopt;
}

}  // namespace

StartupState& startupState() {
    static StartupState state;
    return state;
}

StartupHooks& startupHooks() {
    static StartupHooks hooks;
    return hooks;
}

bool Main(std::string_view commandLine) {
    // A fresh StartupState each call, so nothing from an earlier start-up carries over.
    startupState() = StartupState{};
    engine::dealState().UseGivenNumber = false;
    engine::dealState().TourMode = false;
    const std::filesystem::path folder = program_folder::ProgramFolder();
    // The card library loads its default set by bare name.
    std::error_code ignored;
    // The error_code overload reports a failure instead of throwing; start-up goes on in whatever
    // folder is current.
    std::filesystem::current_path(folder, ignored);
    startupState().HelpFile = (folder / "Pellmara.hlp").string();
    persist::playerState().IniFilePath = persist::GetDataFolder() + "global.ini";
    persist::playerHooks().ScreenWidth = [] { return ports::screen().width(); };

    const StartupHooks& hooks = startupHooks();
    // The splash is shown only for a blank command line, so a command-line start goes straight to
    // its game.
    if (persist::TrimBlanks(commandLine).empty() && hooks.ShowSplash) hooks.ShowSplash();
    engine::CreateCatalogue();
    wizard::InstallDesignedGames();
    persist::statisticsHooks().ResetBackgrounds();
    // False means no player. Main then returns at once, before the registry, tips and tours are
    // touched.
    if (!LoadSelectionWindow(commandLine)) return false;
    // Only once there is a player: a first start given up leaves nothing behind.
    RememberProgramFolder("Startup");
    if (persist::ReadShowTips() && hooks.ShowTips) hooks.ShowTips();
    persist::playerHooks().LoadTours();
    return true;
}

bool LoadSelectionWindow(std::string_view commandLine) {
    if (!persist::GetPlayerSettings()) return false;
    ports::sound().play(ports::SoundKind::Open);
    wizard::LoadWizardGames();
    persist::OpenStatsFile(persist::playerState().PlayerIndex, true);
    persist::CloseStatsFile();
    // GameIndex must be set before OpenGame, which opens the game it names.
    if (const auto game = HandleCommandLine(commandLine)) {
        startupState().CommandLineGame = true;
        engine::gameState().GameIndex = *game;
        OpenGame();
        return true;
    }
    // Reached for an empty command line and also for one that named no game, after its message.
    ports::selectionWindow().showWindow();
    if (persist::ReadShowHelp() && startupHooks().ShowHelpCentre) startupHooks().ShowHelpCentre();
    return true;
}

std::optional<int> HandleCommandLine(std::string_view commandLine) {
    std::string text = lowerCaseTrimmed(commandLine);
    if (text.empty()) return std::nullopt;
    const auto first = text.find('/');
    // "/guest/ eight off" gives first 0 and second 6, so the player is "guest" and the rest, "
    // eight off", is trimmed to "eight off". With a single slash, second is npos and the whole
    // text is looked up as a game name.
    const auto second = first == std::string::npos ? std::string::npos : text.find('/', first + 1);
    if (second != std::string::npos) {
        // An unknown player is reported, but the game lookup still runs, so one bad command line
        // can bring two messages.
        if (!selectPlayerNamed(std::string_view(text).substr(first + 1, second - first - 1))) reportInvalidCommandLine();
        text = lowerCaseTrimmed(text.substr(0, first) + text.substr(second + 1));
    }
    const auto game = gameNamed(text);
    if (!game) reportInvalidCommandLine();
    return game;
}

void InitialiseLibrary(platform::WindowHandle window, const char* failure) {
    if (cardlib::InitializeDeck(window) == 0) {
        ports::messageBox().show(failure, messages::kProgramTitle, ports::Buttons::Ok, ports::Icon::None);
        std::exit(EXIT_FAILURE);
    }
    // Cleared only after a successful initialisation; on failure the program has already exited.
    startupState().LibraryPending = false;
}

void ShutDown() {
    persist::SavePlayerSettings();
    ports::selectionWindow().storePlacement();
}

void RememberProgramFolder(std::string_view section) {
    const std::string folder = program_folder::ProgramFolder().string();
    // Writes only when the stored path differs, so an unchanged folder leaves the registry alone.
    if (persist::ReadRegistryValue(section, "Path") != folder) persist::WriteRegistryValue(section, "Path", folder);
}

}  // namespace control
