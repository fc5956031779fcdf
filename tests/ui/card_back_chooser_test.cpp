// The card-back chooser: where the backs lie, which one is chosen, that each shows its own back,
// and that the card library's records of a game outlive it.

#include "ui/logic/card_back_chooser.h"

#include <gmock/gmock.h>

#include <map>

#include "persist/ini_file.h"
#include "tests/control/control_fixture.h"
#include "tests/support/card_set_writer.h"

namespace ui_logic {
namespace {

using engine::Point;

// The first row starts at the toolbar offset plus one down gap, 28 + 71 = 99. Rows then step by 96
// + 71 = 167 and columns by 71 + 147 = 218.
TEST(BackPlaces, SevenBacksLieInRowsOfThreeThreeAndOne) {
    // W = 800, H = 600, cards 71 x 96, toolbar offset 28: gaps of RoundEven((800 - 3 * 71) / 4)
    // = 147 across and RoundEven((600 - 28 - 3 * 96) / 4) = 71 down.
    const auto places = BackPlaces(7, 800, 600, 71, 96, 28);
    EXPECT_THAT(places, ::testing::ElementsAre(Point{147, 99}, Point{365, 99}, Point{583, 99},  //
                                               Point{147, 266}, Point{365, 266}, Point{583, 266},  //
                                               Point{147, 433}));
}

// Each row holds the count divided by three and rounded up, and the last row takes what remains:
// 10 gives 4, 4, 2, and 0 gives no rows.
TEST(BackPlaces, RowsHoldTheBacksByThirds) {
    const struct {
        int backs;
        std::vector<int> rows;
    } cases[] = {{0, {}}, {1, {1}}, {3, {1, 1, 1}}, {5, {2, 2, 1}}, {9, {3, 3, 3}}, {10, {4, 4, 2}}};
    for (const auto& c : cases) {
        std::map<int, int> perRow;
        // Backs are grouped by y, and std::map keeps the rows in order from top to bottom.
        for (const Point& p : BackPlaces(c.backs, 1000, 700, 50, 70, 0)) ++perRow[p.y];
        std::vector<int> rows;
        for (const auto& [y, count] : perRow) rows.push_back(count);
        EXPECT_EQ(rows, c.rows) << c.backs;
    }
}

// Sizes 0 and 2 both give standard cards, 1 gives small cards and 3 gives large cards.
TEST(CardSetSizeIndex, AutomaticAndStandardGiveStandardCards) {
    EXPECT_EQ(CardSetSizeIndex(0), control::kStandardCards);
    EXPECT_EQ(CardSetSizeIndex(1), control::kSmallCards);
    EXPECT_EQ(CardSetSizeIndex(2), control::kStandardCards);
    EXPECT_EQ(CardSetSizeIndex(3), control::kLargeCards);
}

// A chooser over a card set of seven backs whose back i is all one colour, in a window of its own.
class CardBackChooserTest : public control_test::ControlTest {
protected:
    // Small cards, so that all seven backs fit the 600 x 400 chooser window.
    static constexpr int kCardWidth = 30, kCardHeight = 40;
    static constexpr platform::Pixel kWindowColour = platform::rgb(212, 208, 200);

    void SetUp() override {
        ControlTest::SetUp();
        using namespace test_support;
        // Seven.dat holds seven one-colour BACK pictures and 16 SYMB pictures, and the player's
        // CardDeckSet names it so the chooser loads it.
        test_support::writeFile(programFolder() / "Seven.dat",
                                cardSetFile({versionAndLevel(1000), cardChunk(kCardWidth, kCardHeight),
                                             picturesChunk("BACK", 7, kCardWidth, kCardHeight),
                                             picturesChunk("SYMB", 16, kCardWidth, kCardHeight)}));
        player().CardDeckSet = "Seven";
        chooserWindow = platform::createWindow(600, 400);
    }

    void TearDown() override {
        platform::destroyWindow(chooserWindow);
        ControlTest::TearDown();
    }

    void storeCardBack(const std::string& value) const {
        persist::WriteIniValue(iniPath(), player().Name, "CardBack", value);
    }
    platform::Pixel centreOf(int back) const {
        // This repeats the chooser's own layout call, with the table's TopMargin as the offset, to
        // find back i's place on screen.
        const Point at = BackPlaces(7, 600, 400, kCardWidth, kCardHeight, engine::table().TopMargin)[back - 1];
        return platform::windowScreen(chooserWindow)->at(at.x + kCardWidth / 2, at.y + kCardHeight / 2);
    }
    // Whether the screen shows the box colour 10 pixels left of the back.
    bool boxed(int back) const {
        const Point at = BackPlaces(7, 600, 400, kCardWidth, kCardHeight, engine::table().TopMargin)[back - 1];
        // A black pixel 10 pixels left of the back means the selection box is drawn around it.
        return platform::windowScreen(chooserWindow)->at(at.x - 10, at.y + kCardHeight / 2) == platform::rgb(0, 0, 0);
    }

    platform::WindowHandle chooserWindow = 0;
};

// After Paint, each back's centre shows its own colour pictureColour(back - 1), each chooser card
// has status 0, and the window's corner keeps kWindowColour.
TEST_F(CardBackChooserTest, EveryBackIsDealtFaceDownShowingItself) {
    CardBackChooser chooser(chooserWindow, kWindowColour);
    ASSERT_EQ(chooser.BackCount(), 7);
    chooser.Paint();
    for (int back = 1; back <= 7; ++back) {
        EXPECT_EQ(centreOf(back), test_support::pictureColour(back - 1)) << back;
        EXPECT_EQ(cardlib::GetCardStatus(CardBackChooser::CardOf(back)), 0) << back;
    }
    EXPECT_EQ(platform::windowScreen(chooserWindow)->at(1, 1), kWindowColour);
}

TEST_F(CardBackChooserTest, AStoredBackOfNoneOfTheSetsSelectsBackOne) {
    // Stored values outside 1 to 7, or values that are not numbers, select back 1; a stored 7 is
    // kept.
    for (const char* stored : {"0", "8", "-3", "x"}) {
        storeCardBack(stored);
        EXPECT_EQ(CardBackChooser(chooserWindow, kWindowColour).Selected(), 1) << stored;
    }
    storeCardBack("7");
    EXPECT_EQ(CardBackChooser(chooserWindow, kWindowColour).Selected(), 7);
}

// A click moves the selection and its box at once, but the choice is written only on Close:
// ReadCardBack gives 2 before closing and 5 after, matching the player's CardBack and the ini
// value.
TEST_F(CardBackChooserTest, AClickOnABackChoosesItAndClosingStoresIt) {
    storeCardBack("2");
    {
        CardBackChooser chooser(chooserWindow, kWindowColour);
        chooser.Paint();
        EXPECT_TRUE(boxed(2));
        const Point fifth = BackPlaces(7, 600, 400, kCardWidth, kCardHeight, engine::table().TopMargin)[4];
        chooser.Click(fifth.x + 3, fifth.y + 3);
        EXPECT_EQ(chooser.Selected(), 5);
        EXPECT_TRUE(boxed(5));
        EXPECT_FALSE(boxed(2));
        chooser.Click(2, 2);  // between the backs
        EXPECT_EQ(chooser.Selected(), 5);
        EXPECT_EQ(persist::ReadCardBack(), 2);  // not before closing
        chooser.Close();
    }
    EXPECT_EQ(persist::ReadCardBack(), 5);
    EXPECT_EQ(player().CardBack, 5);
    EXPECT_EQ(persist::ReadIniValue(iniPath(), "Nameless", "CardBack", ""), "5");
}

// CardDeckSize 3 means large cards, and the Default Card Set's large cards measure 89 x 120.
TEST_F(CardBackChooserTest, TheCardSetIsLoadedAtThePlayersCardSize) {
    player().CardDeckSet = "Default Card Set";
    player().CardDeckSize = 3;
    CardBackChooser chooser(chooserWindow, kWindowColour);
    EXPECT_EQ(cardlib::GetCardWidth(), 89);
    EXPECT_EQ(cardlib::GetCardHeight(), 120);
}

// With LibraryPending set, building the chooser initialises the card library and clears the flag.
// After the chooser closes, FreeCell still opens, hit-tests its top card and moves it to the first
// cell.
TEST_F(CardBackChooserTest, BeforeAnyGameTheChooserInitialisesTheLibraryAndAGameStillOpensAfterIt) {
    control::startupState().LibraryPending = true;
    {
        CardBackChooser chooser(chooserWindow, kWindowColour);
        EXPECT_FALSE(control::startupState().LibraryPending);
        EXPECT_EQ(chooser.BackCount(), 7);
        chooser.Paint();
        chooser.Close();
    }
    platform::destroyWindow(chooserWindow);
    chooserWindow = 0;
    player().CardDeckSet = "Default Card Set";
    openGame(kFreeCell);
    ASSERT_TRUE(window->isShown());
    const int top = engine::TopCard(1);
    ASSERT_NE(top, 0);
    EXPECT_EQ(cardlib::PointInDealtCard(cardlib::GetCardX(top) + 5, cardlib::GetCardY(top) + 60), top);
    makeMove();
    EXPECT_EQ(engine::TopCard(engine::table().FirstCell), top);
    control::CloseGameWindow();
}

TEST_F(CardBackChooserTest, TheOpenGamesCardsSurviveTheChooser) {
    player().CardDeckSet = "Default Card Set";
    openGame(kFreeCell);
    makeMove();
    struct Record {
        std::int32_t x, y, status, blocked, disabled, user2, user3;
        bool operator==(const Record&) const = default;
    };
    // This snapshots each library card code from 1 to 217 with its position, status and flags. The
    // chooser, run with larger cards and a click on the game's top card, must leave all of them
    // unchanged.
    const auto records = [] {
        std::vector<Record> all;
        for (std::int32_t code = 1; code <= 217; ++code)
            all.push_back({cardlib::GetCardX(code), cardlib::GetCardY(code), cardlib::GetCardStatus(code),
                           cardlib::GetCardBlocked(code), cardlib::IsCardDisabled(code), cardlib::GetUser2(code),
                           cardlib::GetUser3(code)});
        return all;
    };
    const auto before = records();
    const engine::TableState table = engine::table();
    const int top = engine::TopCard(1);
    const Point topAt = {cardlib::GetCardX(top) + 5, cardlib::GetCardY(top) + 60};

    player().CardDeckSize = 3;  // the chooser's cards are larger than the game's
    {
        CardBackChooser chooser(chooserWindow, kWindowColour);
        chooser.Paint();
        chooser.Click(topAt.x, topAt.y);
        chooser.Close();
    }
    EXPECT_EQ(records(), before);
    EXPECT_EQ(cardlib::GetCardWidth(), table.CardWidth);
    EXPECT_EQ(engine::table().FaceUpStep, table.FaceUpStep);
    EXPECT_EQ(cardlib::PointInDealtCard(topAt.x, topAt.y), top);
    control::CloseGameWindow();
}

}  // namespace
}  // namespace ui_logic
