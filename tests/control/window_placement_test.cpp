// The game window's size and its placement from one opening to the next.

#include <map>
#include <string>

#include "persist/registry_store.h"
#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

using ports::WindowFrame;
using ports::WindowState;

// Every test starts with FreeCell selected; the growth test sets its own game in each case.
class WindowPlacementTest : public ControlTest {
protected:
    // The designed window, 800 x 600 pixels, on a 1280 x 1024 screen.
    void SetUp() override {
        ControlTest::SetUp();
        engine::gameState().GameIndex = kFreeCell;
    }
    static void store(const std::map<std::string, std::string>& values) {
        // Writes each name and value under "Game"; a failed write ends only this helper, through
        // ASSERT.
        for (const auto& [name, value] : values) ASSERT_TRUE(persist::WriteRegistryValue("Game", name, value));
    }
};

TEST_F(WindowPlacementTest, TheStoredPlacementIsKeptWithinTheScreen) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> stored;
        WindowFrame frame;
        WindowState state;
    };
    // Stored positions are twips, 15 to a pixel here, so 1500 is 100 pixels. With nothing usable
    // the designed 800 x 600 is centred on the 1280 x 1024 screen at ((1280 − 800) / 2, (1024 −
    // 600) / 2) = (240, 212). A top of 7000 twips is about 466 pixels, and 466 + 600 passes 1024,
    // so that window is centred again. A stored minimised state comes back as Normal.
    const Case cases[] = {
        {"nothing stored", {}, {240, 212, 800, 600}, WindowState::Maximised},
        {"as left", {{"Left", "1500"}, {"Top", "750"}, {"Width", "13500"}, {"Height", "10500"}, {"State", "0"}},
         {100, 50, 900, 700}, WindowState::Normal},
        {"wider than the screen", {{"Width", "30000"}, {"State", "0"}}, {0, 212, 1280, 600}, WindowState::Normal},
        {"above the screen", {{"Top", "-200"}, {"State", "0"}}, {240, 0, 800, 600}, WindowState::Normal},
        {"narrower than designed", {{"Width", "6000"}, {"Height", "4500"}, {"State", "0"}}, {240, 212, 800, 600},
         WindowState::Normal},
        {"below the screen", {{"Top", "7000"}, {"State", "0"}}, {240, 212, 800, 600}, WindowState::Normal},
        {"not numbers", {{"Width", "wide"}, {"Left", "?"}, {"State", "0"}}, {240, 212, 800, 600}, WindowState::Normal},
        {"minimised", {{"Left", "150"}, {"State", "1"}}, {10, 212, 800, 600}, WindowState::Normal},
    };
    for (const Case& c : cases) {
        // All five values are deleted first so one case's stored values cannot leak into the next.
        for (const char* name : {"Left", "Top", "Width", "Height", "State"}) persist::DeleteRegistryValue("Game", name);
        store(c.stored);
        // Each case restores from the same 800 x 600 frame.
        window->setFrame({0, 0, 800, 600});
        control::RestoreGameWindowPlacement();
        EXPECT_EQ(window->frame(), c.frame) << c.what;
        EXPECT_EQ(window->windowState(), c.state) << c.what;
    }
}

TEST_F(WindowPlacementTest, IsStoredInTwipsAndComesBackTheSame) {
    window->setFrame({100, 50, 900, 700});
    // Saving writes the frame in twips, the state, and the program folder as Path.
    control::SaveGameWindowPlacement();
    const std::map<std::string, std::string> expected = {{"Left", "1500"}, {"Top", "750"},  {"Width", "13500"},
                                                         {"Height", "10500"}, {"State", "0"},
                                                         {"Path", programFolder().string()}};
    for (const auto& [name, value] : expected) EXPECT_EQ(persist::ReadRegistryValue("Game", name), value) << name;

    window->setFrame({0, 0, 800, 600});
    // Restoring from a different frame must give back exactly the saved 100, 50, 900 x 700.
    control::RestoreGameWindowPlacement();
    EXPECT_EQ(window->frame(), (WindowFrame{100, 50, 900, 700}));
    EXPECT_EQ(window->windowState(), WindowState::Normal);
}

TEST_F(WindowPlacementTest, ASmallWindowGrowsToWhatItsGameNeeds) {
    struct Case {
        int game;
        WindowFrame before;
        WindowFrame after;
    };
    // A dimension that grows is centred again on the screen along that axis only: 500 wide becomes
    // 630 at left (1280 − 630) / 2 = 325 while the top stays at 30. A window already large enough
    // is left alone.
    const Case cases[] = {
        {kFreeCell, {20, 30, 500, 600}, {325, 30, 630, 600}},
        {kFreeCell, {20, 30, 800, 300}, {20, 282, 800, 460}},
        {kFreeCell, {20, 30, 600, 400}, {20, 30, 600, 400}},
        {kSeaTowers, {20, 30, 700, 500}, {250, 217, 780, 590}},
        {kSeaTowers, {20, 30, 780, 590}, {20, 30, 780, 590}},
    };
    for (const Case& c : cases) {
        engine::gameState().GameIndex = c.game;
        window->setFrame(c.before);
        control::EnsureWindowSize();
        EXPECT_EQ(window->frame(), c.after) << c.game << " in " << c.before.width << " x " << c.before.height;
        // The headless window's inner width must match its frame width after the growth.
        EXPECT_EQ(window->innerWidth(), c.after.width);
    }
}

}  // namespace
}  // namespace control_test
