/*
 * Asks a helper process whether the open game's position can be won and, when a solution is wanted
 * and found, replays the winning line on the table one paced move at a time. StartSearch writes
 * the position into a fresh temporary folder and starts the driver; answered parses its output and
 * either shows the verdict or starts the replay that replayStep carries out. One SearchState holds
 * the phase, which runs from Idle to Searching, perhaps to Replaying, and back to Idle through
 * finish(). NoticePositionChange stops a run, or clears a stale verdict, once the table's history
 * differs from the recorded position.
 */
#include "control/solution_search.h"

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "control/ports/search_process.h"
#include "control/saved_games.h"
#include "engine/game_state.h"
#include "engine/ports/game_window.h"
#include "engine/ports/message_box.h"
#include "engine/program_folder.h"
#include "persist/saved_games.h"
#include "play/autoplay.h"
#include "wizard/wizard_store.h"

namespace control {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPanel = "Search";
constexpr const char* kVerdictTitle = "Is This Deal Winnable?";
constexpr const char* kSolutionTitle = "Show Solution";

enum class Phase { Idle, Searching, Replaying };

// One run at a time; `line` is the winning line and `played` how many of its moves are on the
// table, so the next is line[played].
struct SearchState {
    Phase phase = Phase::Idle;
    SearchGoal goal = SearchGoal::Verdict;
    fs::path folder;  // the helper's data folder
    std::vector<engine::MoveRecord> position;  // the history of the position the search or replay belongs to
    std::vector<solver::Move> line;
    std::size_t played = 0;
    bool stepping = false;  // a move of the replay is being made: its changes are its own
    bool verdictShown = false;  // the status bar tells the verdict on `position`
};

SearchState& state() {
    static SearchState s;
    return s;
}

// A position is its undo history: two positions count as the same when their histories compare
// equal.
std::vector<engine::MoveRecord> positionNow() { return PresentSavedGame().UndoList; }

// Each status write also sets whether the panel shows a verdict, so any later message clears the
// flag.
void showStatus(const std::string& text, bool verdict = false) {
    ports::gameWindow().setStatusPanel(kPanel, text);
    state().verdictShown = verdict;
}

void enableStop(bool enabled) { ports::gameWindow().setControlEnabled("mnuStopSearch", enabled); }

// Removal errors are ignored, and the path is cleared so that a second call does nothing.
void removeFolder() {
    SearchState& s = state();
    if (s.folder.empty()) return;
    std::error_code ignored;
    fs::remove_all(s.folder, ignored);
    s.folder.clear();
}

// Returns to Idle and disables Stop; the status text and `position` are left for each caller to
// set.
void finish() {
    SearchState& s = state();
    s.phase = Phase::Idle;
    s.line.clear();
    s.played = 0;
    removeFolder();
    enableStop(false);
}

// A private data folder for the helper: it keeps its statistics and settings there, never the
// player's.
std::optional<fs::path> makeFolder() {
    // mkdtemp rewrites the XXXXXX in the buffer and creates the directory for its owner only;
    // failing to find the temporary directory or to create it gives nothing.
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "pellmara-search-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return fs::path(pattern);
}

// Backslashes and double quotes are escaped; e.g. a\b"c becomes "a\\b\"c".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// The driver's commands: the same game with the player's options, the position as a saved game,
// the search.
ports::HelperRun helperRun(const fs::path& folder, const fs::path& position) {
    // Options are sent only where the game window shows their menu items; the input reads, e.g.,
    // open 3, autoplay on, openfile and the quoted path, solve 30, quit, one per line, and the
    // window's inner size goes as WxH, e.g. 800x600.
    const engine::GameState& g = engine::gameState();
    ports::GameWindow& window = ports::gameWindow();
    std::ostringstream input;
    input << "open " << g.GameIndex << '\n';
    if (window.isControlVisible("mnuAuto")) input << "autoplay " << (g.AutoPlayOn != 0 ? "on" : "off") << '\n';
    if (window.isControlVisible("mnuKing")) input << "kingonly " << (g.KingOnly != 0 ? "on" : "off") << '\n';
    input << "openfile " << quoted(position.string()) << '\n' << "solve " << searchSettings().seconds << '\n' << "quit\n";
    const std::string size = std::to_string(window.innerWidth()) + "x" + std::to_string(window.innerHeight());
    return {{(program_folder::executableFolder() / "pellmara-cli").string(), "--data-dir", folder.string(), "--size", size},
            input.str()};
}

// The designed games, so that the helper's catalogue is the player's.
void copyDesignedGames(const fs::path& folder) {
    // Copied only when the designed-games file exists; a failed copy is ignored.
    std::error_code ignored;
    const fs::path designed = wizard::WizardIniPath();
    if (fs::exists(designed, ignored)) fs::copy_file(designed, folder / designed.filename(), ignored);
}

std::string verdictText(const SearchAnswer& answer) {
    switch (answer.verdict) {
        case solver::Verdict::Winnable:
            return "This deal can still be won: a winning line of " + std::to_string(answer.line.size()) +
                   " moves was found.";
        case solver::Verdict::Unwinnable:
            return "This deal can no longer be won from here: every position it can reach was searched.";
        case solver::Verdict::Unknown: break;
    }
    return "No answer: the search ran out of time before it found a winning line or searched every position.";
}

std::string statusText(const SearchAnswer& answer) {
    switch (answer.verdict) {
        case solver::Verdict::Winnable: return "Winnable";
        case solver::Verdict::Unwinnable: return "Not winnable";
        case solver::Verdict::Unknown: break;
    }
    return "Unknown";
}

// Stops what runs; the status bar tells why, of the position on the table.
void stopWith(const std::string& why) {
    DropSearch();
    state().position = positionNow();
    showStatus(why);
}

bool replayStep();

void answered(std::optional<std::string> output) {
    SearchState& s = state();
    // A callback arriving once the phase has left Searching, as after Stop, is ignored; otherwise
    // the folder goes first, the helper being done with it.
    if (s.phase != Phase::Searching) return;
    const auto answer = output ? ParseSearchAnswer(*output) : std::nullopt;
    removeFolder();
    // No output, or output without a usable answer, ends the run with a cleared status and a
    // warning.
    if (!answer) {
        finish();
        showStatus("");
        ports::messageBox().show("The search could not be run.", kVerdictTitle, ports::Buttons::Ok, ports::Icon::Warning);
        return;
    }
    showStatus(statusText(*answer), true);
    // Only a winnable answer to a Solution search is replayed; any other answer ends the run and
    // shows the verdict in a box.
    const bool replay = s.goal == SearchGoal::Solution && answer->verdict == solver::Verdict::Winnable;
    if (!replay) {
        finish();
        ports::messageBox().show(verdictText(*answer), s.goal == SearchGoal::Verdict ? kVerdictTitle : kSolutionTitle,
                                 ports::Buttons::Ok, ports::Icon::None);
        return;
    }
    s.phase = Phase::Replaying;
    s.line = answer->line;
    s.played = 0;
    // The driver ran the after-move step on the position it was given; so does the replay, so
    // that the line starts from the same cards.
    s.stepping = true;
    play::AfterMove();
    s.stepping = false;
    // Recorded after that step, so later changes are compared with the cards the line starts from.
    s.position = positionNow();
    // Each tick calls replayStep, whose false answer stops the pacing.
    ports::searchProcess().pace(searchSettings().replayMilliseconds, replayStep);
}

bool replayEnded() {
    SearchState& s = state();
    // E.g. with a 40-move line, the replay ends when played reaches 40, or earlier if the game is
    // over.
    if (s.played < s.line.size() && !engine::gameState().GameOver) return false;
    finish();
    s.position = positionNow();
    showStatus("Solution shown");
    return true;
}

// One move of the line; false once the replay has ended. The move that ends it ends it at once,
// so that the win and "Solution shown" come together.
bool replayStep() {
    SearchState& s = state();
    if (s.phase != Phase::Replaying || replayEnded()) return false;
    s.stepping = true;
    // A busy game counts as a refused move; `stepping` keeps NoticePositionChange from taking the
    // move for the player's.
    const bool moved = !engine::gameState().Busy && solver::Apply(s.line[s.played]);
    s.stepping = false;
    if (!moved) {
        stopWith("Solution stopped: the position changed");
        return false;
    }
    ++s.played;
    s.position = positionNow();
    // Checked again, as something run during the move may have left Replaying; the last move ends
    // the replay in this same tick.
    if (s.phase != Phase::Replaying || replayEnded()) return false;
    showStatus("Move " + std::to_string(s.played) + " of " + std::to_string(s.line.size()));
    return true;
}

}  // namespace

SearchSettings& searchSettings() {
    static SearchSettings settings;
    return settings;
}

void StartSearch(SearchGoal goal) {
    SearchState& s = state();
    const engine::GameState& g = engine::gameState();
    // One run at a time and none while busy; a game already over just shows Won.
    if (g.Busy || s.phase != Phase::Idle) return;
    if (g.GameOver) {
        showStatus("Won");
        return;
    }
    const auto folder = makeFolder();
    if (!folder) {
        ports::messageBox().show("The search could not be run.", kVerdictTitle, ports::Buttons::Ok, ports::Icon::Warning);
        return;
    }
    const fs::path position = *folder / "position.krv";
    // A true result from the write counts as failure; the folder is removed before any state has
    // changed.
    if (persist::WriteSavedGameFile(position.string(), PresentSavedGame())) {
        std::error_code ignored;
        fs::remove_all(*folder, ignored);
        ports::messageBox().show("The search could not be run.", kVerdictTitle, ports::Buttons::Ok, ports::Icon::Warning);
        return;
    }
    copyDesignedGames(*folder);
    // The state is set before start(), since a process may call answered before start() returns,
    // as the fallback does, and answered acts only while Searching.
    s.phase = Phase::Searching;
    s.goal = goal;
    s.folder = *folder;
    s.position = positionNow();
    enableStop(true);
    showStatus("Searching... (Esc stops)");
    ports::searchProcess().start(helperRun(*folder, position), answered);
}

void StopSearch() {
    if (state().phase != Phase::Idle) stopWith("Search stopped");
}

bool SearchRunning() { return state().phase == Phase::Searching; }
bool ReplayRunning() { return state().phase == Phase::Replaying; }

void NoticePositionChange() {
    const SearchState& s = state();
    // Nothing to do during the replay's own moves, when idle with no verdict shown, or while the
    // history is unchanged.
    if (s.stepping || (s.phase == Phase::Idle && !s.verdictShown) || positionNow() == s.position) return;
    // Idle with a verdict shown, that verdict was of the old position and is cleared.
    if (s.phase == Phase::Idle) return showStatus("");
    stopWith(s.phase == Phase::Replaying ? "Solution stopped: the position changed"
                                         : "Search stopped: the position changed");
}

void DropSearch() {
    SearchState& s = state();
    // After cancel() the process never calls answered; the status is cleared even when idle, and
    // stopWith writes its reason after this.
    if (s.phase == Phase::Searching) ports::searchProcess().cancel();
    if (s.phase == Phase::Replaying) ports::searchProcess().stopPacing();
    if (s.phase != Phase::Idle) finish();
    showStatus("");
}

// Takes the first output line that is a JSON object with a verdict, skipping all others, even
// unparsable ones; an unknown verdict or malformed move rejects the whole answer, and "unknown"
// leaves the verdict as SearchAnswer starts it. E.g.
// {"verdict":"winnable","moves":[["click",5],["drag",2,3,1]]} gives {5,0,0} and {2,3,1}.
std::optional<SearchAnswer> ParseSearchAnswer(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto reply = nlohmann::json::parse(line, nullptr, false);
        if (!reply.is_object() || !reply.contains("verdict")) continue;
        SearchAnswer answer;
        const std::string verdict = reply.value("verdict", "");
        if (verdict == "winnable") answer.verdict = solver::Verdict::Winnable;
        else if (verdict == "unwinnable") answer.verdict = solver::Verdict::Unwinnable;
        else if (verdict != "unknown") return std::nullopt;
        for (const auto& move : reply.value("moves", nlohmann::json::array())) {
            if (!move.is_array() || move.empty() || !move[0].is_string()) return std::nullopt;
            const std::string kind = move[0];
            if (kind == "drag" && move.size() == 4 && move[1].is_number_integer() && move[2].is_number_integer() &&
                move[3].is_number_integer())
                answer.line.push_back({move[1].get<int>(), move[2].get<int>(), move[3].get<int>()});
            else if (kind == "click" && move.size() == 2 && move[1].is_number_integer())
                answer.line.push_back({move[1].get<int>(), 0, 0});
            else
                return std::nullopt;
        }
        return answer;
    }
    return std::nullopt;
}

}  // namespace control
