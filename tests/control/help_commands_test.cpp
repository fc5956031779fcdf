// The game window's help commands: How to Play opens the rules of the game played, Contents the
// help file's contents, Tips and About their windows; which of them wait for a deal to be laid
// out, and which a tour game leaves out.

#include <gmock/gmock.h>

#include <string>

#include "tests/control/control_fixture.h"
#include "tests/support/recording_help.h"

namespace control_test {
namespace {

using control::GameCommand;
using ::testing::ElementsAre;

class HelpCommandsTest : public ControlTest {
protected:
    void TearDown() override {
        engine::dealState().TourMode = false;
        control::CloseGameWindow();
        ControlTest::TearDown();
    }

    test_support::RecordingHelpFile help;
    test_support::RecordingTipsAndAbout windows;
};

TEST_F(HelpCommandsTest, HowToPlayOpensTheRulesOfTheBuiltInGamePlayed) {
    for (int game = 1; game <= engine::BuiltInGameCount; ++game) {
        help.opened.clear();
        openGame(game);
        ASSERT_TRUE(control::controlState().GameWindowOpen) << game;
        control::RunGameCommand(GameCommand::HowToPlay);
        EXPECT_THAT(help.opened, ElementsAre(std::to_string(1100 + game))) << game;
        control::CloseGameWindow();
    }
}

TEST_F(HelpCommandsTest, TheHelpFileOpensWhileADealIsLaidOutTheOtherWindowsWait) {
    openGame(kEightOff);
    engine::gameState().Busy = true;
    for (const GameCommand command : {GameCommand::Tips, GameCommand::About, GameCommand::Contents, GameCommand::HowToPlay})
        control::RunGameCommand(command);
    EXPECT_THAT(help.opened, ElementsAre("contents", "1105"));
    EXPECT_TRUE(windows.shown.empty());

    engine::gameState().Busy = false;
    control::RunGameCommand(GameCommand::Tips);
    control::RunGameCommand(GameCommand::About);
    EXPECT_THAT(windows.shown, ElementsAre("tips", "about"));
}

TEST_F(HelpCommandsTest, ATourGameShowsNoTips) {
    openGame(kFreeCell);
    engine::dealState().TourMode = true;
    for (const GameCommand command : {GameCommand::Tips, GameCommand::About, GameCommand::HowToPlay})
        control::RunGameCommand(command);
    EXPECT_THAT(windows.shown, ElementsAre("about"));
    EXPECT_THAT(help.opened, ElementsAre("1101"));
}

}  // namespace
}  // namespace control_test
