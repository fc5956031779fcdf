// The card size of each game and the loading of the player's card set.

#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

using control::kLargeCards;
using control::kSmallCards;
using control::kStandardCards;

using CardSizeTest = ControlTest;

// Games 2, 7, 11, 14 and 16 must report width class 1; every other game from 1 to 20 must report
// 0.
TEST_F(CardSizeTest, OnlyTheFiveWideGamesAreWide) {
    for (int game = 1; game <= 20; ++game) {
        const bool wide = game == 2 || game == 7 || game == 11 || game == 14 || game == 16;
        EXPECT_EQ(control::WidthClass(game), wide ? 1 : 0) << game;
    }
}

TEST_F(CardSizeTest, FollowsTheSettingTheGamesWidthAndTheScreen) {
    struct Case {
        int screenWidth;
        int game;
        int setting;  // 0 automatic, 1 small, 2 standard, 3 large
        int size;
    };
    // For automatic, a narrow game goes large above 1000 pixels and a wide one only from 1200; a
    // wide game drops one size below a chosen setting, so standard gives small at 780, and large
    // gives standard up to 1000 pixels and large from 1001 (e.g. Sea Towers at 1000 with setting 3
    // gives standard).
    const Case cases[] = {
        {780, kFreeCell, 0, kStandardCards}, {780, kSeaTowers, 0, kSmallCards},
        {1100, kFreeCell, 0, kLargeCards},   {1100, kSeaTowers, 0, kStandardCards},
        {1280, kFreeCell, 0, kLargeCards},   {1280, kSeaTowers, 0, kLargeCards},
        {799, kFreeCell, 0, kStandardCards}, {1000, kFreeCell, 0, kStandardCards},
        {1001, kFreeCell, 0, kLargeCards},   {1199, kSeaTowers, 0, kStandardCards},
        {1200, kSeaTowers, 0, kLargeCards},  {1280, kFreeCell, 1, kSmallCards},
        {780, kSeaTowers, 2, kSmallCards}, {1280, kSeaTowers, 2, kStandardCards},
        {780, kFreeCell, 3, kStandardCards}, {800, kFreeCell, 3, kLargeCards},
        {1000, kSeaTowers, 3, kStandardCards}, {1001, kSeaTowers, 3, kLargeCards},
        {1100, 17, 0, kLargeCards},  // a designed game is as wide as most
        {1100, kFreeCell, 7, kLargeCards},  // an unknown setting chooses automatically
    };
    for (const Case& c : cases) {
        // Each case replaces the screen, so ChooseCardSize sees only that case's width.
        screen = ports::FixedScreen(c.screenWidth, 768, 740);
        engine::gameState().GameIndex = c.game;
        player().CardDeckSize = c.setting;
        // ChooseCardSize reads GameIndex, CardDeckSize and the screen, and writes only
        // startupState().CardSize.
        control::ChooseCardSize();
        EXPECT_EQ(control::startupState().CardSize, c.size)
            << "screen " << c.screenWidth << ", game " << c.game << ", setting " << c.setting;
    }
}

TEST_F(CardSizeTest, TheFaceUpStepFollowsTheCardSize) {
    struct Case {
        std::int32_t step;
        int size;
        std::int32_t scaled;
    };
    // The cases fit scaling by 5/4 for large and 3/4 for small, with halves going to the even
    // neighbour: 22 × 1.25 = 27.5 gives 28, 18 × 1.25 = 22.5 gives 22, 22 × 0.75 = 16.5 gives 16.
    const Case cases[] = {
        {22, kStandardCards, 22}, {22, kLargeCards, 28}, {22, kSmallCards, 16},
        {18, kLargeCards, 22},    {20, kSmallCards, 15}, {20, kLargeCards, 25},
    };
    for (const Case& c : cases) {
        // Reset before each load because the load rewrites FaceUpStep from whatever value it
        // finds.
        engine::table().FaceUpStep = c.step;
        control::LoadCardSet(window->handle(), c.size);
        EXPECT_EQ(engine::table().FaceUpStep, c.scaled) << c.step << " at size " << c.size;
    }
}

TEST_F(CardSizeTest, TheCardsTakeTheChosenSize) {
    control::startupState().CardSize = kSmallCards;
    // Without a size argument LoadCardSet takes the size from startupState().CardSize.
    control::LoadCardSet(window->handle());
    const int small = engine::table().CardWidth;
    control::LoadCardSet(window->handle(), kLargeCards);
    const int large = engine::table().CardWidth;
    control::LoadCardSet(window->handle(), kStandardCards);
    const int standard = engine::table().CardWidth;
    EXPECT_LT(small, standard);
    EXPECT_LT(standard, large);
    // The table's card height must come from the card library after the last load.
    EXPECT_EQ(engine::table().CardHeight, cardlib::GetCardHeight());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CardSizeTest, ASetThatCannotBeUsedGivesWayToTheDefaultSilently) {
    // A file with a card-set name but contents that are not a card set.
    writeFile(programFolder() / "Broken.dat", "not a card set");
    // A missing file, a broken one, a name that climbs out of the program folder and an empty name
    // must each fall back to the default set, rewrite the player's setting and still leave cards
    // loaded.
    for (const char* name : {"Missing", "Broken", "../program/dexlin", ""}) {
        player().CardDeckSet = name;
        control::LoadCardSet(window->handle(), kStandardCards);
        EXPECT_EQ(player().CardDeckSet, persist::kDefaultCardSet) << name;
        EXPECT_GT(engine::table().CardWidth, 0) << name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CardSizeTest, AnotherShippedSetIsLoadedAndKept) {
    control::LoadCardSet(window->handle(), kStandardCards);
    const std::int32_t defaultBacks = cardlib::GetBackCount();
    // Without this link the name would be missing and fall back to the default.
    linkCardSet("Penguins");
    player().CardDeckSet = "Penguins";
    control::LoadCardSet(window->handle(), kStandardCards);
    EXPECT_EQ(player().CardDeckSet, "Penguins");
    // Differing back counts show the other set, not the default, was loaded.
    EXPECT_NE(cardlib::GetBackCount(), defaultBacks);  // the set has backs of its own
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CardSizeTest, ACardBackBeyondTheSetsBacksBecomesTheFirst) {
    player().CardBack = 2;
    control::LoadCardSet(window->handle(), kStandardCards);
    EXPECT_EQ(player().CardBack, 2);
    // Valid backs run from 1 to GetBackCount(): 2 is kept, while one past the count and 0 both
    // become 1.
    for (const std::int32_t stored : {cardlib::GetBackCount() + 1, 0}) {
        player().CardBack = stored;
        control::LoadCardSet(window->handle(), kStandardCards);
        EXPECT_EQ(player().CardBack, 1) << stored;
    }
}

TEST_F(CardSizeTest, OnlyWhenTheDefaultSetFailsTooIsThePlayerTold) {
    // With the default set gone there is nothing to fall back to, so each of the three loading
    // steps reports once, in the order cards, backs, symbols.
    fs::remove(programFolder() / "dexlin.dat");
    control::LoadCardSet(window->handle(), kStandardCards);
    const std::string file = (programFolder() / "dexlin.dat").string();
    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(messages.shown, (std::vector<Shown>{{"Could not load cards from " + file, "Dexlin.DLL Problem"},
                                                  {"Could not load card backs from " + file, "Dexlin.DLL Problem"},
                                                  {"Could not load card symbols from " + file, "Dexlin.DLL Problem"}}));
}

}  // namespace
}  // namespace control_test
