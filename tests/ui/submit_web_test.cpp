// The window that puts the player's statistics on the clipboard: what it starts with, what it
// refuses, and the line it copies.

#include "ui/logic/submit_web.h"

#include <gmock/gmock.h>

#include <regex>
#include <string>
#include <vector>

#include "control/ports/clipboard.h"
#include "persist/registry_store.h"
#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

// Records every text handed to setText, in order, so a test can check both how many copies were
// made and what each one held.
class RecordingClipboard final : public ports::Clipboard {
public:
    void setText(const std::string& text) override { copied.push_back(text); }
    std::vector<std::string> copied;
};

// Before each test the recording clipboard is installed, so ExportStatsToWeb copies into
// clipboard.copied. It is removed again before the base fixture tears down.
class SubmitWebTest : public control_test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ports::installClipboard(&clipboard);
    }
    void TearDown() override {
        ports::installClipboard(nullptr);
        ControlTest::TearDown();
    }

    // Expected check figure for a total: total * kCheckMultiplier + kCheckAddend. The line carries
    // two of them, the first over the listed wins and the second over the listed losses.
    static std::string check(std::int64_t total) { return std::to_string(total * kCheckMultiplier + kCheckAddend); }

    RecordingClipboard clipboard;
    // All three boxes are filled and the address has an @. The commas in the location show how
    // commas are replaced in the copied line.
    const SubmitInformation complete{"Ann Smith", "Leeds, West Yorkshire, UK", "ann@example.org"};
};

// The version must be exactly three dot-separated runs of digits, with nothing before or after.
TEST(ProgramVersion, MajorMinorAndRevision) {
    EXPECT_TRUE(std::regex_match(ProgramVersion(), std::regex(R"(\d+\.\d+\.\d+)"))) << ProgramVersion();
}

// The line is the player's three words and name, then a game, wins, losses triple for each listed
// game, then 999, the two checks and three -1 fields. Each comma in the location becomes a space,
// so ", " turns into two spaces.
TEST_F(SubmitWebTest, TheLineListsThePlayedBuiltInGamesWithoutCommasInThePlayersWords) {
    setCounts(kFreeCell, 2, 1);
    ASSERT_TRUE(ExportStatsToWeb(complete));
    ASSERT_EQ(clipboard.copied.size(), 1u);
    EXPECT_EQ(clipboard.copied[0], "<pellmara," + ProgramVersion() +
                                       ",Ann Smith,Leeds  West Yorkshire  UK,ann@example.org,Nameless,"
                                       "1,2,1,999," + check(2) + "," + check(1) + ",-1,-1,-1>");
    EXPECT_TRUE(messages.shown.empty());
}

// Two wins and one loss for FreeCell give check(2) and check(1).
TEST_F(SubmitWebTest, OnlyBuiltInGamesWithRecordedGamesAreListedAndTheChecksSumThem) {
    // Appending a name gives the catalogue a game 17, so the test can show a designed game is left
    // out.
    engine::catalogue().GameNames.push_back("Designed");
    setCounts(kFreeCell, 2, 1);
    setCounts(7, 0, 3);  // Double FreeCell, lost only
    setCounts(16, 5, 0);  // Milligan Cell, the last built-in game
    setCounts(17, 9, 9);  // a designed game is never listed
    // Worked sums for the checks: wins are 2+0+5 = 7 and losses are 1+3+0 = 4. Game 17's 9 and 9
    // are not counted. Commas are replaced in every box, so "ann,smith" becomes "ann smith".
    ASSERT_TRUE(ExportStatsToWeb({"Ann, the first", "Leeds", "ann,smith@example.org"}));
    EXPECT_EQ(clipboard.copied.at(0), "<pellmara," + ProgramVersion() +
                                          ",Ann  the first,Leeds,ann smith@example.org,Nameless,"
                                          "1,2,1,7,0,3,16,5,0,999," + check(7) + "," + check(4) + ",-1,-1,-1>");
}

// Nothing is stored before the first export. A successful export stores the boxes unchanged, with
// commas kept, under the "Global" section and keys prefixed with the player's name.
TEST_F(SubmitWebTest, TheBoxesAreStoredAsTypedAndComeBackNextTime) {
    EXPECT_EQ(GetInformation().Name, "");
    ASSERT_TRUE(ExportStatsToWeb(complete));
    EXPECT_EQ(persist::ReadRegistryValue("Global", "NamelessLocation"), "Leeds, West Yorkshire, UK");
    const SubmitInformation stored = GetInformation();
    EXPECT_EQ(stored.Name, complete.Name);
    EXPECT_EQ(stored.Location, complete.Location);
    EXPECT_EQ(stored.EMail, complete.EMail);

    // Each player has his own.
    ASSERT_EQ(persist::UsePlayer("Guest"), "");
    EXPECT_EQ(GetInformation().Location, "");
}

// Each case must fail with exactly one message, titled "Incomplete information!" and without an
// icon. An address without an @ counts as missing.
TEST_F(SubmitWebTest, IncompleteInformationIsRefusedWithItsMessageAndNothingIsCopiedOrStored) {
    const struct {
        SubmitInformation information;
        const char* message;
    } cases[] = {
        {{"", "Leeds", "ann@example.org"}, "You must enter a name."},
        {{"Ann", "", "ann@example.org"}, "You must enter a city, state, and country."},
        {{"Ann", "Leeds", ""}, "You must enter an email address."},
        {{"Ann", "Leeds", "ann.example.org"}, "You must enter an email address."},
        {{"", "", ""}, "You must enter a name."},  // the first thing missing is told
    };
    for (const auto& c : cases) {
        // The message log is cleared each round, so messages.shown[0] is this case's message.
        messages.shown.clear();
        messages.icons.clear();
        EXPECT_FALSE(ExportStatsToWeb(c.information)) << c.message;
        ASSERT_EQ(messages.shown.size(), 1u) << c.message;
        EXPECT_EQ(messages.shown[0].first, c.message);
        EXPECT_EQ(messages.shown[0].second, "Incomplete information!");
        EXPECT_EQ(messages.icons[0], ports::Icon::None);
    }
    // Since every case failed, nothing may have reached the clipboard or the stored name.
    EXPECT_TRUE(clipboard.copied.empty());
    EXPECT_EQ(persist::ReadRegistryValue("Global", "NamelessName"), "");
}

}  // namespace
}  // namespace ui_logic
