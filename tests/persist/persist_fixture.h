/*
 * SetUp builds the test's private root, redirects the XDG variables, HOME and the program folder
 * variable into it, and installs the scripted dialogs. It then rebuilds the catalogue, closes any
 * statistics file, clears the told subjects and player state, and points every hook at fixed
 * answers or at counters on the fixture. TearDown reverses this: it closes the statistics file,
 * uninstalls the dialogs, restores or unsets each saved variable and deletes the root. Tests then
 * script answers through messages and input, read what was shown or asked from the same members,
 * and reach files through readFile and writeFile.
 */
#pragma once
// A private home for each test: the data and configuration folders point into a fresh temporary
// folder, dialogs answer from a script, and the players, the open statistics file and the hooks
// start afresh.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/catalogue.h"
#include "engine/ports/input_box.h"
#include "engine/ports/message_box.h"
#include "persist/file_io.h"
#include "persist/players.h"
#include "persist/statistics.h"

namespace persist_test {

namespace fs = std::filesystem;

// Answers from a queue (the first button when it is empty) and remembers every text shown.
class ScriptedMessageBox final : public ports::MessageBox {
public:
    // Records the text and title in shown and the icon in icons at the same index. It then pops
    // the next queued answer, if any.
    ports::Answer show(const std::string& text, const std::string& title, ports::Buttons buttons,
                       ports::Icon icon) override {
        shown.push_back({text, title});
        icons.push_back(icon);
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        // With nothing queued, yes/no dialogs get Yes, so a confirmation goes ahead unless a test
        // queues No.
        return buttons == ports::Buttons::YesNo || buttons == ports::Buttons::YesNoCancel ? ports::Answer::Yes
                                                                                           : ports::Answer::Ok;
    }
    std::deque<ports::Answer> answers;
    std::vector<std::pair<std::string, std::string>> shown;  // text, title
    std::vector<ports::Icon> icons;  // of each text shown
};

// Answers from a queue, nothing standing for Cancel; an unexpected question fails the test and
// gets a usable name, so that a loop that keeps asking still ends.
class ScriptedInputBox final : public ports::InputBox {
public:
    // Records every prompt. A queued std::nullopt is returned as the Cancel answer.
    std::optional<std::string> ask(const std::string& prompt, const std::string& title) override {
        asked.push_back({prompt, title});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected input box: " << prompt;
            // A non-empty name, so code that keeps asking until it gets a valid name stops after
            // the failure is recorded.
            return "Unexpected";
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::pair<std::string, std::string>> asked;  // prompt, title
};

class PersistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array, not a string
        // literal.
        char pattern[] = "/tmp/pellmara-persist-XXXXXX";
        root_ = mkdtemp(pattern);
        // Each variable's earlier value, or its absence, is saved before being overwritten, so
        // TearDown can restore or unset it.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "HOME", "PELLMARA_PROGRAM_DIR"}) {
            const char* value = std::getenv(variable);
            saved_.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
        setenv("HOME", (root_ / "home").c_str(), 1);
        setenv("PELLMARA_PROGRAM_DIR", (root_ / "program").c_str(), 1);

        ports::installMessageBox(&messages);
        ports::installInputBox(&input);
        engine::CreateCatalogue();
        // Closes any statistics file before player state is reset, so none carries over from an
        // earlier test in the same process.
        persist::CloseStatsFile();
        persist::toldSubjects().clear();
        persist::playerState() = {};
        auto& playerHooks = persist::playerHooks();
        // Animation calls are recorded as (steps, delay) pairs. The screen width is read from a
        // member, so a test can change it between calls.
        playerHooks.SetAnimation = [this](std::int32_t steps, std::int32_t delay) { animations.emplace_back(steps, delay); };
        playerHooks.ScreenWidth = [this] { return screenWidth; };
        playerHooks.CloseSplash = [] {};
        playerHooks.LoadTours = [] {};
        auto& statisticsHooks = persist::statisticsHooks();
        // Gives each game a distinct background number (the negated game number). Resets are only
        // counted.
        statisticsHooks.Background = [](int game) { return -game; };
        statisticsHooks.ResetBackgrounds = [this] { ++backgroundResets; };
        statisticsHooks.WizardDeckCount = [](int) { return 1; };
        // A fixed clock, so anything that stamps the current time gives a known result.
        statisticsHooks.Now = [] { return persist::DateTime{2012, 9, 15, 14, 3, 22}; };
    }

    void TearDown() override {
        // Closes the statistics file before the folder holding it is removed.
        persist::CloseStatsFile();
        ports::installMessageBox(nullptr);
        ports::installInputBox(nullptr);
        for (const auto& [variable, value] : saved_) {
            if (value) setenv(variable, value->c_str(), 1);
            else unsetenv(variable);
        }
        // Uses the error_code overload, so a failed cleanup does not throw from TearDown.
        std::error_code error;
        fs::remove_all(root_, error);
    }

    const fs::path& root() const { return root_; }
    // Ends with "/" so that file names can be appended directly, as iniPath does.
    std::string dataFolder() const { return (root_ / "data" / "Vantremo" / "Pellmara").string() + "/"; }
    std::string iniPath() const { return dataFolder() + "global.ini"; }

    // Binary mode keeps CR bytes exactly as stored, which the line-ending tests depend on.
    static std::string readFile(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void writeFile(const fs::path& path, const std::string& text) {
        // Creates missing parent folders first, so tests can plant files before the code under
        // test has made any folder.
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // Sets the current player's counts of a game in his statistics file.
    static void setCounts(int game, std::int32_t wins, std::int32_t losses) {
        // Opens the current player's statistics file, changes one game's record and closes the
        // file again, leaving none open for the test.
        persist::OpenStatsFile(persist::playerState().PlayerIndex);
        persist::UpdateGameRecord(game, [&](persist::GameRecord& r) {
            r.Wins = wins;
            r.Losses = losses;
        });
        persist::CloseStatsFile();
    }

    ScriptedMessageBox messages;
    ScriptedInputBox input;
    std::vector<std::pair<std::int32_t, std::int32_t>> animations;
    int screenWidth = 1280;
    int backgroundResets = 0;

private:
    fs::path root_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace persist_test
