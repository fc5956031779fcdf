// The command line and the start-up it leads to.

#include <optional>
#include <string>

#include "persist/registry_store.h"
#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

// Only messages with exactly this text and the title "Pellmara" count as reports.
constexpr const char* kInvalid = "Invalid Command Line Parameter, see help file.";

class CommandLineTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // UsePlayer returns an empty string when it succeeds.
        ASSERT_EQ(persist::UsePlayer("Guest"), "");
        // Guest stays registered while the current player goes back to index 1, Nameless, the
        // player every case expects when the command line names none.
        persist::playerState().PlayerIndex = 1;
        ASSERT_TRUE(persist::SavePlayerSettings());
    }

    int reports() const {
        int count = 0;
        // A true comparison adds 1 to the count, so a message with another text or title is
        // ignored here.
        for (const auto& [text, title] : messages.shown) count += text == kInvalid && title == "Pellmara";
        return count;
    }
};

TEST_F(CommandLineTest, NamesAGameAndOptionallyAPlayerBetweenSlashes) {
    struct Case {
        const char* commandLine;
        std::optional<int> game;
        const char* player;
        int reports;
    };
    // Game names match without regard to case and surrounding spaces; an unknown player is
    // reported but the game still starts; a trailing slash or a lone player gives no game and one
    // report; an unknown player and game give two reports.
    const Case cases[] = {
        {"FREECELL", kFreeCell, "Nameless", 0},
        {"  sea towers ", kSeaTowers, "Nameless", 0},
        {"/guest/ eight off", kEightOff, "Guest", 0},
        {"/nobody/freecell", kFreeCell, "Nameless", 1},
        {"freecell/", std::nullopt, "Nameless", 1},
        {"/guest/", std::nullopt, "Guest", 1},
        {"/nobody/nothing", std::nullopt, "Nameless", 2},
        {"", std::nullopt, "Nameless", 0},
    };
    for (const Case& c : cases) {
        // Reset per case because a case that names a player switches to that player.
        persist::playerState().PlayerIndex = 1;
        messages.shown.clear();
        EXPECT_EQ(control::HandleCommandLine(c.commandLine), c.game) << c.commandLine;
        EXPECT_EQ(player().Name, c.player) << c.commandLine;
        EXPECT_EQ(reports(), c.reports) << c.commandLine;
        // Equal totals show no message other than the reports was shown.
        EXPECT_EQ(messages.shown.size(), static_cast<std::size_t>(c.reports)) << c.commandLine;
    }
}

TEST_F(CommandLineTest, AGameOnTheCommandLineStartsAtOnceAndClosingItEndsTheProgram) {
    int splashes = 0;
    control::startupHooks().ShowSplash = [&] { ++splashes; };
    control::Main("/GUEST/FreeCell");

    EXPECT_EQ(splashes, 0);
    EXPECT_EQ(player().Name, "Guest");
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(engine::gameState().GameIndex, kFreeCell);
    EXPECT_EQ(selection.showings, 0);
    // Start-up stores the program folder under Startup/Path.
    EXPECT_EQ(persist::ReadRegistryValue("Startup", "Path"), programFolder().string());

    // A game started from the command line ends the program on Close: the selection window is
    // closed, never shown.
    control::RunGameCommand(control::GameCommand::Close);
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(selection.closed);
    EXPECT_EQ(selection.showings, 0);
}

TEST_F(CommandLineTest, WithoutAGameTheSelectionWindowComesUpAndStaysAfterAGame) {
    int splashes = 0;
    int helpCentres = 0;
    control::startupHooks().ShowSplash = [&] { ++splashes; };
    control::startupHooks().ShowHelpCentre = [&] { ++helpCentres; };
    control::Main("freecell/");

    EXPECT_EQ(splashes, 0);  // a command line, even a wrong one, skips the splash
    EXPECT_EQ(reports(), 1);
    EXPECT_TRUE(selection.shown);
    EXPECT_EQ(helpCentres, 1);  // a player sees the help centre until he turns it off
    EXPECT_FALSE(window->isShown());

    // A game started from the selection window hides it, and closing the game brings it back
    // without closing it.
    ASSERT_TRUE(control::PlayGame("FreeCell"));
    EXPECT_FALSE(selection.shown);
    control::CloseGameWindow();
    EXPECT_TRUE(selection.shown);
    EXPECT_FALSE(selection.closed);
}

TEST_F(CommandLineTest, AnEmptyCommandLineShowsTheSplash) {
    int splashes = 0;
    control::startupHooks().ShowSplash = [&] { ++splashes; };
    // A command line of spaces counts as empty.
    control::Main("  ");
    EXPECT_EQ(splashes, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(selection.shown);
}

TEST_F(CommandLineTest, CancellingTheFirstStartsNameEndsTheProgramLeavingNothingBehind) {
    // Removing the data folder and registry file makes this a first start.
    fs::remove_all(dataFolder());
    fs::remove(persist::RegistryFilePath());
    int splashes = 0;
    int helpCentres = 0;
    control::startupHooks().ShowSplash = [&] { ++splashes; };
    control::startupHooks().ShowHelpCentre = [&] { ++helpCentres; };
    // The empty answer cancels the name prompt.
    input.answers = {std::nullopt};

    // Main returns false, and neither the settings file nor the registry file is left behind.
    EXPECT_FALSE(control::Main(""));
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(selection.showings, 0);
    EXPECT_EQ(helpCentres, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(dataFolder() + "global.ini"));
    EXPECT_FALSE(fs::exists(persist::RegistryFilePath()));
}

TEST_F(CommandLineTest, PlayGameWantsTheExactName) {
    // Unlike the command line, PlayGame matches case exactly, and a failed match opens no window.
    EXPECT_FALSE(control::PlayGame("freecell"));
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(control::PlayGame("Eight Off"));
    EXPECT_EQ(engine::gameState().GameIndex, kEightOff);
}

}  // namespace
}  // namespace control_test
