/*
 * The fixture builds on ControlTest and plugs two recording doubles into the ports: SetUp installs
 * them, clears the wizard hooks and tour state, installs the tours and loads the current player's
 * tours, and TearDown undoes this in reverse. The helpers write tours straight into the registry
 * store, read stored values back, begin a tour at a chosen number, press tour buttons and report
 * the current deal. Tests drive tours only through these helpers, then check what the doubles
 * captured.
 */
#pragma once
// Tours on the real engine and card library: game control's headless game window and scripted
// windows (control_fixture.h), the tours installed, and tour windows that remember how they were
// shown and let the test press their buttons, in a private home with one player, Nameless.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "control/ports/running_tour.h"
#include "control/ports/statistics_window.h"
#include "persist/registry_store.h"
#include "tests/control/control_fixture.h"
#include "tours/ports/tour_windows.h"
#include "tours/tour_editor.h"
#include "tours/tour_history.h"
#include "tours/tour_play.h"
#include "tours/tour_window.h"
#include "tours/tours.h"
#include "wizard/wizard_store.h"

namespace tours_test {

namespace fs = std::filesystem;

// Each port call is recorded as fields that tests read directly, so tests can check how often and
// in what way the tour window was shown.
class ScriptedTourWindows final : public ports::TourWindows {
public:
    // The modal flag mirrors whether the window stood over the game window. Showings counts every
    // call, so a test can prove that a command did not reopen the window.
    void showTourWindow(bool overGameWindow) override {
        shown = true;
        modal = overGameWindow;
        ++showings;
    }
    // Only the shown flag is cleared; modal and showings keep their last values.
    void closeTourWindow() override { shown = false; }
    // The edit is counted even when no script is set, and then the editor is left untouched.
    void editTour(tours::TourEditor& editor) override {
        ++edits;
        if (edit) edit(editor);
    }
    void showTourStatistics(int index) override { statisticsShown.push_back(index); }

    bool shown = false;
    bool modal = false;
    int showings = 0;
    int edits = 0;
    std::function<void(tours::TourEditor&)> edit;  // the player's clicks; none cancels
    std::vector<int> statisticsShown;
};

class RecordingStatisticsWindow final : public ports::StatisticsWindow {
public:
    // Each call records its number-box setting and answers with no number, so no caller ever
    // receives a chosen game number from this window.
    std::optional<std::int32_t> showStatistics(ports::StatisticsNumberBox numberBox) override {
        shownWith.push_back(numberBox);
        return std::nullopt;
    }
    std::vector<ports::StatisticsNumberBox> shownWith;
};

class TourTest : public control_test::ControlTest {
protected:
    // These are catalogue game indices, compared against engine::gameState().GameIndex through
    // dealing().
    static constexpr int kStalactites = 3;
    static constexpr int kPenguin = 4;
    static constexpr int kTowers = 6;
    static constexpr int kDoubleFreeCell = 7;
    static constexpr int kBakersGame = 8;
    static constexpr int kTwoCells = 9;
    static constexpr int kFourColours = 12;

    // ControlTest::SetUp runs first, so the ports are installed into a prepared environment. Tour
    // state is reset after InstallTours and before LoadTours, so each test starts with no running
    // tour.
    void SetUp() override {
        ControlTest::SetUp();
        ports::installTourWindows(&tourWindows);
        ports::installStatisticsWindow(&statistics);
        wizard::wizardHooks() = {};
        tours::InstallTours();
        tours::tourState() = {};
        persist::playerHooks().LoadTours();
    }
    // The game window is closed and tour mode is cleared before the ports are set to null, so no
    // port is left pointing at these windows, which end with the test.
    void TearDown() override {
        control::CloseGameWindow();
        engine::dealState().TourMode = false;
        ports::installRunningTour(nullptr);
        ports::installTourWindows(nullptr);
        ports::installStatisticsWindow(nullptr);
        wizard::wizardHooks() = {};
        ControlTest::TearDown();
    }

    // Stores the player's own tours from index 2, as the store keeps them, and loads them.
    static void storeTours(const std::vector<std::pair<std::string, std::string>>& tours,
                           const std::string& player = "Nameless") {
        // NumTours is the count plus one because numbering starts at 2. For example, two tours
        // write NumTours "3" along with TourName2/Tour2 and TourName3/Tour3.
        persist::EditRegistry([&](persist::RegistryDocument& store) {
            const std::string section = "Tours\\" + player;
            store.write(section, "NumTours", std::to_string(tours.size() + 1));
            for (std::size_t i = 0; i < tours.size(); ++i) {
                store.write(section, "TourName" + std::to_string(i + 2), tours[i].first);
                store.write(section, "Tour" + std::to_string(i + 2), tours[i].second);
            }
        });
        // The tours are reloaded for the current player, whatever player the section was written
        // for.
        tours::LoadTours(persist::CurrentPlayer().Name);
    }
    static std::string stored(const std::string& value, const std::string& player = "Nameless") {
        // A missing value reads as "(none)", so an absent flag can be told apart from "False".
        return persist::ReadRegistryValue("Tours\\" + player, value, "(none)");
    }

    static bool begin(const std::string& tour, std::int32_t number) {
        // The number is placed in tour state before BeginTour reads it. The result is BeginTour's
        // own, which is false when the tour cannot begin.
        tours::tourState().TourNumber = number;
        return tours::BeginTour(tour);
    }
    static void press(tours::TourButton button) { tours::PressTourButton(button); }
    // The game window's "&Next Tour Game", then the tour window's "&Next Game".
    static void nextGame() {
        control::RunGameCommand(control::GameCommand::NewGame);
        press(tours::TourButton::BeginTour);
    }
    // Pairs the game index with its number, so expected deal lists compare in one assertion.
    static std::pair<int, std::int32_t> dealing() { return {engine::gameState().GameIndex, gameNumber()}; }

    static const tours::TourButtonView& button(const tours::TourWindowView& view, tours::TourButton b) {
        for (const auto& shown : view.Buttons)
            if (shown.Button == b) return shown;
        // Throwing makes a test fail loudly instead of reading a button the view never had.
        throw std::logic_error("no such button");
    }

    static std::vector<persist::HistoryEntry> tourHistory(const std::string& tour) {
        return tours::ReadTourHistory(tours::FindTour(tour));
    }

    ScriptedTourWindows tourWindows;
    RecordingStatisticsWindow statistics;
};

}  // namespace tours_test
