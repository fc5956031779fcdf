#pragma once
// Game control on the real card library: a headless game window, a screen of the test's size and
// scripted windows, in a private home (persist_fixture.h) with one player, Nameless, whose
// program folder holds the default card set.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "control/game_control.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/ports/screen.h"
#include "control/ports/select_game_window.h"
#include "control/ports/selection_window.h"
#include "control/ports/won_game_window.h"
#include "engine/program_folder.h"
#include "control/select_game_box.h"
#include "control/startup.h"
#include "engine/undo_history.h"
#include "persist/players.h"
#include "persist/statistics.h"
#include "platform/hooks.h"
#include "play/game_end.h"
#include "play/play_state.h"
#include "tests/persist/persist_fixture.h"

namespace control_test {

namespace fs = std::filesystem;

class RecordingSelectionWindow final : public ports::SelectionWindow {
public:
    void showWindow() override {
        shown = true;
        ++showings;
    }
    void hideWindow() override { shown = false; }
    void storePlacement() override { ++placementsStored; }
    void closeWindow() override {
        shown = false;
        closed = true;
    }
    bool shown = false;
    bool closed = false;
    int showings = 0;
    int placementsStored = 0;
};

// Types each queued text into the box and plays it; an empty entry, or none, cancels.
class ScriptedSelectGameWindow final : public ports::SelectGameWindow {
public:
    std::optional<std::int32_t> choose(control::SelectGameBox& box) override {
        ++showings;
        if (typed.empty()) return std::nullopt;
        const auto text = typed.front();
        typed.pop_front();
        if (!text) return std::nullopt;
        box.edit(*text);
        return box.play();
    }
    std::deque<std::optional<std::string>> typed;
    int showings = 0;
};

// Answers from a queue; Exit once it is empty.
class ScriptedWonGameWindow final : public ports::WonGameWindow {
public:
    ports::WonGameResult show() override {
        ++showings;
        if (answers.empty()) return ports::WonGameResult::Exit;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<ports::WonGameResult> answers;
    int showings = 0;
};

class ControlTest : public persist_test::PersistTest {
protected:
    static constexpr int kFreeCell = 1;
    static constexpr int kSeaTowers = 2;
    static constexpr int kEightOff = 5;
    static constexpr int kSpidercells = 10;

    static void SetUpTestSuite() {
        static ports::HeadlessGameWindow* shared = [] {
            auto* created = new ports::HeadlessGameWindow(800, 600);  // lives for the whole run
            // The library loads its default set by bare name from the program folder.
            std::filesystem::current_path(program_folder::executableFolder());
            control::InitialiseLibrary(created->handle());
            platform::setHeadlessSleepWaits(false);
            return created;
        }();
        window = shared;
    }

    void SetUp() override {
        PersistTest::SetUp();
        linkCardSet("dexlin");
        ports::installGameWindow(window);
        ports::installScreen(&screen);
        ports::installSelectionWindow(&selection);
        ports::installSelectGameWindow(&selectGame);
        ports::installWonGameWindow(&wonGame);
        engine::gameState() = {};
        engine::table() = {};
        engine::undoHistory() = {};
        engine::dealState() = {};
        control::controlState() = {};
        control::controlHooks() = {};
        engine::designedGameHooks() = {};  // a start-up installs them
        play::gameEndHooks() = {};
        control::startupHooks() = {};
        control::startupState().CardSize = control::kStandardCards;
        control::startupState().CommandLineGame = false;
        play::playState() = {};
        window->openWindow();
        window->setFrame({0, 0, 800, 600});
        window->setBarHeights(0, 0);
        ASSERT_EQ(persist::UsePlayer("Nameless"), "");
    }

    void TearDown() override {
        persist::CloseStatsFile();
        ports::installScreen(nullptr);
        ports::installSelectionWindow(nullptr);
        ports::installSelectGameWindow(nullptr);
        ports::installWonGameWindow(nullptr);
        std::filesystem::current_path(program_folder::executableFolder());
        PersistTest::TearDown();
    }

    fs::path programFolder() const { return root() / "program"; }
    // Puts a shipped card set into the test's program folder.
    void linkCardSet(const std::string& name) const {
        fs::create_directories(programFolder());
        fs::create_symlink(program_folder::executableFolder() / (name + ".dat"), programFolder() / (name + ".dat"));
    }

    static persist::Player& player() { return persist::playerState().current(); }
    static std::int32_t gameNumber() { return engine::dealState().GameNumber; }

    static void openGame(int game) {
        engine::gameState().GameIndex = game;
        control::OpenGame();
    }

    // Moves the top card of the first tableau pile to the first free cell, as a player could.
    static void makeMove() {
        engine::TableState& t = engine::table();
        t.MovingCard = engine::TopCard(t.FirstTableau);
        engine::MoveOneCard(t.FirstCell);
    }

    // Every pile's cards, bottom first.
    static std::vector<std::vector<int>> piles() {
        std::vector<std::vector<int>> all;
        for (int p = 1; engine::IsPile(p); ++p) {
            const engine::Pile& pile = engine::pile(p);
            all.emplace_back(pile.Cards.begin() + 1, pile.Cards.begin() + 1 + pile.CardCount);
        }
        return all;
    }

    // The current player's record of the game in his statistics file.
    static persist::GameRecord record(int game) {
        persist::OpenStatsFile(persist::playerState().PlayerIndex);
        const persist::GameRecord r = persist::ReadGameRecord(game);
        persist::CloseStatsFile();
        return r;
    }

    ports::FixedScreen screen{1280, 1024, 984};
    RecordingSelectionWindow selection;
    ScriptedSelectGameWindow selectGame;
    ScriptedWonGameWindow wonGame;
    static inline ports::HeadlessGameWindow* window = nullptr;
};

}  // namespace control_test
