// What the game-selection window decides: the games it opens and its placement on the screen.

#include "ui/logic/game_menu.h"

#include <map>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/ports/screen.h"
#include "persist/registry_store.h"
#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

using control_test::ControlTest;

// The samples are the midpoints of 20 equal slices of [0, 1). Each slice must give a different
// index from 1 to 20, and the ends 0.0 and just under 1 give 1 and 20.
TEST(RandomGameIndex, EveryEntryOfTheCatalogueIsEquallyLikely) {
    constexpr int kEntries = 20;  // 16 built-in and 4 designed games
    std::map<int, int> drawn;
    for (int k = 0; k < kEntries; ++k) ++drawn[RandomGameIndex(kEntries, (k + 0.5) / kEntries)];
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kEntries));
    EXPECT_EQ(drawn.begin()->first, 1);
    EXPECT_EQ(drawn.rbegin()->first, kEntries);
    for (const auto& [game, times] : drawn) EXPECT_EQ(times, 1) << game;
    EXPECT_EQ(RandomGameIndex(kEntries, 0.0), 1);
    EXPECT_EQ(RandomGameIndex(kEntries, 0.9999999999), kEntries);
}

class GameMenuTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // A fixed 1024 x 768 screen makes the clamping cases below give known pixel values.
        ports::installScreen(&smallScreen);
    }

    static void store(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) persist::WriteRegistryValue("Startup", name, value);
    }

    // 1024 x 768 pixels: 15360 x 11520 twips.
    ports::FixedScreen smallScreen{1024, 768, 740};
};

// Only names added after the 16 built-in games count, and the match is case-sensitive. A
// successful open gives game index 17, stores the placement once and shows the selection window
// again.
TEST_F(GameMenuTest, OnlyADesignedGameOfExactlyThatNameIsOpened) {
    engine::catalogue().GameNames.push_back("Designed");
    EXPECT_FALSE(PlayWizardGame("FreeCell"));  // a built-in game is no designed game
    EXPECT_FALSE(PlayWizardGame("designed"));
    EXPECT_EQ(selection.placementsStored, 0);

    // Designed games cannot be laid out yet: the window opens and closes again at once.
    EXPECT_TRUE(PlayWizardGame("Designed"));
    EXPECT_EQ(engine::gameState().GameIndex, 17);
    EXPECT_EQ(selection.placementsStored, 1);
    EXPECT_TRUE(selection.shown);
}

TEST_F(GameMenuTest, ARandomGameOpensAnEntryOfTheCatalogue) {
    PlayRandomGame();
    const int game = engine::gameState().GameIndex;
    EXPECT_GE(game, 1);
    EXPECT_LE(game, 16);
    EXPECT_TRUE(window->isShown());
    EXPECT_FALSE(selection.shown);
    control::CloseGameWindow();
}

// Stored values are twips at 15 per pixel: 1500 becomes 100 and 9000 becomes 600. Frames past the
// right or bottom edge are pulled back to touch it, negative positions become 0, sizes below 167 x
// 200 grow to that size, and a 1000-pixel height keeps the top at 0. Values that are not numbers
// are ignored.
TEST_F(GameMenuTest, ThePlacementIsKeptOnTheScreenAndNeverBelowTheSmallestSize) {
    const ports::WindowFrame current{100, 80, 640, 445};
    const struct {
        const char* what;
        std::map<std::string, std::string> stored;
        ports::WindowFrame expected;
    } cases[] = {
        {"nothing stored keeps the window as it is", {}, current},
        {"stored in twips",
         {{"MenuLeft", "1500"}, {"MenuTop", "3000"}, {"MenuWidth", "9000"}, {"MenuHeight", "6000"}},
         {100, 200, 600, 400}},
        {"beyond the right edge comes back to meet it", {{"MenuLeft", "15000"}}, {1024 - 640, 80, 640, 445}},
        {"left of the screen starts at its edge", {{"MenuLeft", "-900"}}, {0, 80, 640, 445}},
        {"above the screen starts at its top", {{"MenuTop", "-200"}}, {100, 0, 640, 445}},
        {"below the screen comes up to meet its bottom", {{"MenuTop", "11000"}}, {100, 768 - 445, 640, 445}},
        {"too small grows to the smallest size", {{"MenuWidth", "1000"}, {"MenuHeight", "1000"}}, {100, 80, 167, 200}},
        {"taller than the screen keeps its top reachable", {{"MenuHeight", "15000"}}, {100, 0, 640, 1000}},
        {"a stored value that is no number is ignored", {{"MenuLeft", "far"}, {"MenuState", "x"}}, current},
        {"a stored normal state", {{"MenuState", "0"}, {"MenuLeft", "30"}}, {2, 80, 640, 445}},
    };
    for (const auto& c : cases) {
        // Erasing all five values first stops one case's stored values from carrying into the
        // next.
        persist::EditRegistry([](persist::RegistryDocument& registry) {
            for (const char* name : {"MenuLeft", "MenuTop", "MenuWidth", "MenuHeight", "MenuState"})
                registry.erase("Startup", name);
        });
        store(c.stored);
        const MenuPlacement placement = PlaceGameMenuWindow(current);
        EXPECT_FALSE(placement.Maximised) << c.what;
        EXPECT_EQ(placement.Frame, c.expected) << c.what;
    }
}

TEST_F(GameMenuTest, AMaximisedWindowIgnoresTheStoredPlaceAndSize) {
    // MenuState 2 is read as maximised, and the stored left position and height are then ignored.
    store({{"MenuState", "2"}, {"MenuLeft", "15000"}, {"MenuHeight", "1000"}});
    EXPECT_TRUE(PlaceGameMenuWindow({0, 0, 640, 445}).Maximised);
}

TEST_F(GameMenuTest, ThePlacementIsStoredInTwipsAndReadBack) {
    // 120 pixels times 15 gives 1800 twips and 500 gives 7500, while the Normal state stores 0.
    // Reading the values back returns the same frame.
    const ports::WindowFrame frame{120, 90, 700, 500};
    WriteGameMenuSetting(frame, ports::WindowState::Normal);
    EXPECT_EQ(persist::ReadRegistryValue("Startup", "MenuLeft"), "1800");
    EXPECT_EQ(persist::ReadRegistryValue("Startup", "MenuHeight"), "7500");
    EXPECT_EQ(persist::ReadRegistryValue("Startup", "MenuState"), "0");
    EXPECT_EQ(PlaceGameMenuWindow({0, 0, 640, 445}).Frame, frame);

    WriteGameMenuSetting({0, 0, 1024, 740}, ports::WindowState::Maximised);
    EXPECT_TRUE(PlaceGameMenuWindow(frame).Maximised);
}

TEST_F(GameMenuTest, AMinimisedWindowStoresNothing) {
    // A minimised window writes no Startup value at all.
    WriteGameMenuSetting({5, 5, 300, 300}, ports::WindowState::Minimised);
    EXPECT_TRUE(persist::RegistryValueNames("Startup").empty());
}

}  // namespace
}  // namespace ui_logic
