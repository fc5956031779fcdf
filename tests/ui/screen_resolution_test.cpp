// The screen-resolution window's logic: the modes it offers, their lines, its label and button,
// and the change, over a scripted display.

#include "ui/logic/screen_resolution.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ports/screen.h"
#include "tests/persist/persist_fixture.h"

namespace ui_logic {
namespace {

using ports::DisplayMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lists its modes; refuses the ones it was told to, and switches to any other.
class ScriptedDisplay final : public ports::DisplayModes {
public:
    std::vector<DisplayMode> modes() override { return listed; }
    // A mode is usable unless it equals an entry of `unusable`.
    bool canUse(const DisplayMode& mode) override { return std::ranges::find(unusable, mode) == unusable.end(); }
    bool change(const DisplayMode& mode) override {
        // A refused change records nothing.
        if (refuseChange) return false;
        changedTo.push_back(mode);
        return true;
    }
    std::vector<DisplayMode> listed;
    std::vector<DisplayMode> unusable;
    bool refuseChange = false;
    std::vector<DisplayMode> changedTo;
};

class ScreenResolutionTest : public persist_test::PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        ports::installDisplayModes(&display);
        ports::installScreen(&screen);
    }
    void TearDown() override {
        ports::installDisplayModes(nullptr);
        ports::installScreen(nullptr);
        PersistTest::TearDown();
    }

    ScriptedDisplay display;
    // The current resolution is 1024x768.
    ports::FixedScreen screen{1024, 768, 768};
};

TEST(DepthText, NamesTheDepthsAsTheListShowsThem) {
    const std::pair<int, std::string> cases[] = {
        {8, "256 Colors"},           {15, "HiColor (15-bit)"},   {16, "HiColor (16-bit)"},
        {24, "TrueColor (24-bit)"}, {32, "TrueColor (32-bit)"}, {30, "30-bit"},
    };
    // Depths other than 8, 15, 16, 24 and 32 read as the bare bit count, for example "30-bit".
    for (const auto& [bits, text] : cases) EXPECT_EQ(DepthText(bits), text) << bits;
    EXPECT_EQ(ModeLine({1024, 768, 32}), "1024x768 TrueColor (32-bit)");
}

TEST_F(ScreenResolutionTest, ADisplayOfOnly1280x1024AndFourBitModesOffersNothing) {
    // Every 1280x1024 mode and every 4-bit mode is left out, so nothing remains: no lines,
    // selection -1 and the button disabled.
    display.listed = {{1280, 1024, 32}, {1280, 1024, 16}, {800, 600, 4}, {640, 480, 4}};
    const ResolutionForm form;
    EXPECT_THAT(form.Lines(), IsEmpty());
    EXPECT_EQ(form.Label(), "No screen resolutions are available.");
    EXPECT_EQ(form.Selected(), -1);
    EXPECT_FALSE(form.ChangeEnabled());
}

TEST_F(ScreenResolutionTest, OffersTheModesTheDisplayCouldUseInItsOrder) {
    // Dropped are 1280x1024, the 4-bit mode and 1600x1200, which canUse refuses. The rest keep the
    // display's order, and 8- and 16-bit modes stay.
    display.listed = {{1280, 800, 32}, {1024, 768, 8}, {1280, 1024, 32}, {800, 600, 16}, {640, 480, 4}, {1600, 1200, 32}};
    display.unusable = {{1600, 1200, 32}};
    EXPECT_THAT(ResolutionForm().Lines(),
                ElementsAre("1280x800 TrueColor (32-bit)", "1024x768 256 Colors", "800x600 HiColor (16-bit)"));
}

TEST_F(ScreenResolutionTest, OpensOnTheFirstLineOfTheCurrentResolutionWithTheButtonDisabled) {
    display.listed = {{800, 600, 32}, {1024, 768, 16}, {1024, 768, 32}};
    ResolutionForm form;
    EXPECT_EQ(form.Label(), "Current Screen Resolution is 1024x768");
    // 1024x768 matches rows 1 and 2, and the first match, row 1, is selected.
    EXPECT_EQ(form.Selected(), 1);
    EXPECT_EQ(form.ChangeCaption(), "C&hange to 1024x768");
    EXPECT_FALSE(form.ChangeEnabled());

    // Another depth of the current resolution is no change either.
    form.Select(2);
    // Only width and height are compared with the current resolution, so row 2 at 32 bits is still
    // no change.
    EXPECT_EQ(form.ChangeCaption(), "C&hange to 1024x768");
    EXPECT_FALSE(form.ChangeEnabled());
    form.Select(0);
    EXPECT_EQ(form.ChangeCaption(), "C&hange to 800x600");
    EXPECT_TRUE(form.ChangeEnabled());
    form.Select(1);
    EXPECT_FALSE(form.ChangeEnabled());
}

TEST_F(ScreenResolutionTest, ACurrentResolutionNotListedSelectsNothing) {
    display.listed = {{800, 600, 32}, {1280, 800, 32}};
    const ResolutionForm form;
    EXPECT_EQ(form.Label(), "Current Screen Resolution is 1024x768");
    EXPECT_EQ(form.Selected(), -1);
    // With nothing selected the caption ends after "to".
    EXPECT_EQ(form.ChangeCaption(), "C&hange to");
    EXPECT_FALSE(form.ChangeEnabled());
}

TEST_F(ScreenResolutionTest, ChangesToTheSelectedModeOrSaysItCouldNot) {
    display.listed = {{800, 600, 32}, {1024, 768, 32}};
    ResolutionForm form;
    form.Select(0);
    // A successful change returns the mode. A refused one returns nullopt and shows one message.
    EXPECT_EQ(form.Change(), (DisplayMode{800, 600, 32}));
    EXPECT_THAT(display.changedTo, ElementsAre(DisplayMode{800, 600, 32}));
    EXPECT_THAT(messages.shown, IsEmpty());

    display.refuseChange = true;
    EXPECT_EQ(form.Change(), std::nullopt);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "The screen resolution could not be changed.");
}

}  // namespace
}  // namespace ui_logic
