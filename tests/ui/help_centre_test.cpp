// The help centre's logic: what each entry opens, which entries close the window, and the choice
// of seeing it at start-up.

#include "ui/logic/help_centre.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "persist/ini_file.h"
#include "tests/control/control_fixture.h"
#include "tests/support/recording_help.h"

namespace ui_logic {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Built on the control fixture with a player named "Nameless". The two recorders collect each help
// topic opened and each tips or about window shown, so a test reads back what a centre entry did.
class HelpCentreTest : public control_test::ControlTest {
protected:
    // Reads the stored choice from the player's ini file under the key "NamelessShowHelp".
    // "<missing>" comes back when nothing was stored, so an absent key never matches "True" or
    // "False".
    static std::string storedShowHelp() {
        return persist::ReadIniValue(persist::playerState().IniFilePath, "Nameless", "NamelessShowHelp", "<missing>");
    }

    test_support::RecordingHelpFile help;
    test_support::RecordingTipsAndAbout windows;
};

TEST_F(HelpCentreTest, EachEntryOpensItsPlaceAndOnlyAboutAndPlayClose) {
    const struct {
        HelpCentreEntry entry;
        std::vector<std::string> help;
        std::vector<std::string> windows;
        bool closes;
    } cases[] = {
        {HelpCentreEntry::ReadHelpFile, {"contents"}, {}, false},
        {HelpCentreEntry::RulesOfEachGame, {"2006"}, {}, false},
        {HelpCentreEntry::FeatureHelp, {"8999"}, {}, false},
        {HelpCentreEntry::CommonProblems, {"9051"}, {}, false},
        {HelpCentreEntry::Credits, {"9050"}, {}, false},
        {HelpCentreEntry::Tips, {}, {"tips"}, false},
        {HelpCentreEntry::About, {}, {}, true},  // the about window follows the closing
        {HelpCentreEntry::Play, {}, {}, true},
    };
    // Each case clears both recorders and uses a fresh centre, so only this entry's effects are
    // compared. Clicked must hold after Choose, whether or not the entry closes the window.
    for (const auto& c : cases) {
        help.opened.clear();
        windows.shown.clear();
        HelpCentre centre;
        EXPECT_EQ(centre.Choose(c.entry), c.closes) << HelpCentreCaption(c.entry);
        EXPECT_EQ(help.opened, c.help) << HelpCentreCaption(c.entry);
        EXPECT_EQ(windows.shown, c.windows) << HelpCentreCaption(c.entry);
        EXPECT_TRUE(centre.Clicked(c.entry));
    }
}

// Choosing About only asks the window to close. The about window appears at Close(true) and not
// before. Play also closes, but its Close adds nothing, so one "about" remains.
TEST_F(HelpCentreTest, AboutIsShownOnceTheWindowHasClosed) {
    HelpCentre centre;
    ASSERT_TRUE(centre.Choose(HelpCentreEntry::About));
    EXPECT_THAT(windows.shown, IsEmpty());
    centre.Close(true);
    EXPECT_THAT(windows.shown, ElementsAre("about"));

    HelpCentre played;
    played.Choose(HelpCentreEntry::Play);
    played.Close(true);
    EXPECT_THAT(windows.shown, ElementsAre("about"));
}

// A centre starts with show-at-start set and no entry clicked. Close(false) stores "False", which
// the next centre reads back, and Close(true) stores "True" again.
TEST_F(HelpCentreTest, ClosingStoresWhetherItShowsAtTheNextStart) {
    EXPECT_TRUE(HelpCentre().ShowAtStart());  // until the player says otherwise
    HelpCentre centre;
    EXPECT_FALSE(centre.Clicked(HelpCentreEntry::Credits));
    centre.Close(false);
    EXPECT_EQ(storedShowHelp(), "False");
    EXPECT_FALSE(HelpCentre().ShowAtStart());
    HelpCentre().Close(true);
    EXPECT_EQ(storedShowHelp(), "True");
}

}  // namespace
}  // namespace ui_logic
