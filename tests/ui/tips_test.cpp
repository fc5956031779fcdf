// The tips window's logic: the tip shown first and next, what it stores when it closes, and the
// tips file of the program folder.

#include "ui/logic/tips.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/program_folder.h"
#include "persist/ini_file.h"
#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

// Writes kTipCount lines "Tip number n." into the tips file before each test, so a form's text
// shows which tip it picked.
class TipsTest : public control_test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        std::string lines;
        for (int n = 1; n <= kTipCount; ++n) lines += "Tip number " + std::to_string(n) + ".\n";
        writeFile(TipsFile(), lines);
    }

    // Reads a tips key from the player's INI file. "<missing>" tells a key never written apart
    // from one written empty.
    static std::string stored(const std::string& key) {
        return persist::ReadIniValue(persist::playerState().IniFilePath, "Nameless", "Nameless" + key, "<missing>");
    }
    static void store(const std::string& key, const std::string& value) {
        persist::WriteIniValue(persist::playerState().IniFilePath, "Nameless", "Nameless" + key, value);
    }
};

// 45 is past the last tip, and 0, a negative number and a non-number are also out of range; each
// of these falls back to tip 1. 44 and 7 are in range and shown as stored.
TEST_F(TipsTest, AStoredTipOutOfRangeShowsTheFirst) {
    const struct {
        const char* stored;
        int shown;
    } cases[] = {{"45", 1}, {"0", 1}, {"-3", 1}, {"x", 1}, {"44", 44}, {"7", 7}};
    for (const auto& c : cases) {
        store("CurTip", c.stored);
        const TipsForm form;
        EXPECT_EQ(form.Tip(), c.shown) << c.stored;
        EXPECT_EQ(form.Text(), "Tip number " + std::to_string(c.shown) + ".") << c.stored;
    }
}

// Trace: stored 43, so the form shows 43 and NextTip moves to 44. Close(true) stores 44+1 = 45 and
// ShowTips "1". NextTip then wraps from 44 to 1, and Close(false) stores 2 with ShowTips "0". A
// new form then does not show at start.
TEST_F(TipsTest, AfterTheLastTipComesTheFirstAndClosingStoresTheOneAfterTheTipShown) {
    store("CurTip", "43");
    TipsForm form;
    form.NextTip();
    EXPECT_EQ(form.Tip(), 44);
    form.Close(true);
    EXPECT_EQ(stored("CurTip"), "45");  // read back as the first
    EXPECT_EQ(stored("ShowTips"), "1");

    form.NextTip();
    EXPECT_EQ(form.Tip(), 1);
    EXPECT_EQ(form.Text(), "Tip number 1.");
    form.Close(false);
    EXPECT_EQ(stored("CurTip"), "2");
    EXPECT_EQ(stored("ShowTips"), "0");
    EXPECT_FALSE(TipsForm().ShowAtStart());
}

// Stored tip 5 on a two-line file shows the last line, with the CRLF ending stripped.
TEST_F(TipsTest, AShortFileShowsItsLastLineAndAnEmptyOneIsNotShownAtAll) {
    store("CurTip", "5");
    writeFile(TipsFile(), "First.\r\nSecond.\r\n");
    EXPECT_EQ(TipsForm().Text(), "Second.");

    // An empty file and a missing file behave alike. The form is not readable, and closing it
    // writes neither key.
    for (const bool exists : {true, false}) {
        if (exists) writeFile(TipsFile(), "");
        else std::filesystem::remove(TipsFile());
        const TipsForm form;
        EXPECT_FALSE(form.Readable());
        form.Close(true);
        EXPECT_EQ(stored("CurTip"), "5");  // nothing was shown, nothing is stored
        EXPECT_EQ(stored("ShowTips"), "<missing>");
    }
}

// Checks the tips file beside the executable rather than the fixture's copy. It must have
// kTipCount lines, each over 20 characters, and no duplicates, since the set would be smaller.
TEST(ShippedTips, TheProgramFolderHoldsFortyFourDifferentTips) {
    std::ifstream file(program_folder::executableFolder() / kTipsFileName);
    ASSERT_TRUE(file);
    std::vector<std::string> tips;
    for (std::string line; std::getline(file, line);) tips.push_back(line);
    ASSERT_EQ(tips.size(), static_cast<std::size_t>(kTipCount));
    for (const std::string& tip : tips) EXPECT_GT(tip.size(), 20u) << tip;
    EXPECT_EQ(std::set<std::string>(tips.begin(), tips.end()).size(), tips.size());
}

}  // namespace
}  // namespace ui_logic
