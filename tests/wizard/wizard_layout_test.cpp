// Designed games laid out, dealt and played on the real card library, through game control.

#include "wizard/wizard_layout.h"

#include <gmock/gmock.h>

#include "control/saved_games.h"
#include "engine/card_library.h"
#include "engine/games.h"
#include "tests/control/control_fixture.h"
#include "tools/random_play/random_play.h"
#include "wizard/wizard_rules.h"
#include "wizard/wizard_store.h"

namespace control_test {
namespace {

using wizard::WizardRules;

// Each test starts with the designed games installed and a fixed screen, and the designed-game
// hooks are emptied in TearDown before the base fixture tears down, so no hook outlives its test;
// a test that needs another screen size replaces `screen` itself.
class WizardLayout : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        wizard::InstallDesignedGames();
        screen = ports::FixedScreen(1280, 1024, 984);
    }
    void TearDown() override {
        engine::designedGameHooks() = {};
        ControlTest::TearDown();
    }

    // Saves the rules as a designed game and deals its game number `number`.
    static void playDesigned(const WizardRules& rules, std::int32_t number = 1) {
        // Saving the global rules under one name makes them the current game, whose index is then
        // opened. An ASSERT inside a void helper returns only from the helper, so a caller still
        // runs on after a failed open.
        wizard::wizardRules() = rules;
        wizard::SaveWizardGame("Designed");
        openGame(engine::gameState().GameIndex);
        ASSERT_TRUE(control::controlState().GameWindowOpen);
        control::PlayNumber(number, true);
    }
    // Card counts of piles `first` to `last` inclusive, in pile order.
    static std::vector<int> counts(int first, int last) {
        std::vector<int> result;
        for (int p = first; p <= last; ++p) result.push_back(engine::pile(p).CardCount);
        return result;
    }
    // Returns the 1-based column out of `of` whose left edge equals the pile's `Left` exactly, or
    // 0 when none does.
    static int column(int p, int of) {
        for (int c = 1; c <= of; ++c)
            if (engine::ColumnX(of, c) == engine::pile(p).Left) return c;
        return 0;
    }
};

// Eight tableau piles, four cells and four foundations make 16 piles. 52 cards over eight piles
// gives 6 each with 4 over, so the first four piles get 7 and the rest 6.
TEST_F(WizardLayout, TheDefaultRulesDealEightPilesWithoutAStock) {
    playDesigned({});
    const engine::TableState& t = engine::table();
    EXPECT_EQ(t.PileCount, 16);
    EXPECT_EQ(t.StockPile, 0);
    EXPECT_EQ(t.WastePile, 0);
    EXPECT_EQ(counts(1, 8), (std::vector<int>{7, 7, 7, 7, 6, 6, 6, 6}));
    EXPECT_EQ(t.FirstCell, 9);
    EXPECT_EQ(t.LastCell, 12);
    EXPECT_EQ(t.FirstFoundation, 13);
    // The four foundations take the last four of eight columns: pile 13 is in column 5 and pile 16
    // is in column 8.
    for (int f = 13; f <= 16; ++f) EXPECT_EQ(column(f, 8), f - 8) << f;
    EXPECT_EQ(engine::gameState().GameMethods.AfterMoveMethod, 23);
    EXPECT_EQ(engine::gameState().SafeAutoPlay, 1);
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
    EXPECT_EQ(random_play::BrokenRule(), "");
}

// Six cards on each of eight piles deal 48, which leaves 4. The expectations put one in the stock
// and three in the waste, numbered 17 and 18 after the 16 layout piles.
TEST_F(WizardLayout, LeftoverCardsMakeAStockAndAWaste) {
    playDesigned({.NumCardsTab = 6, .DealMethod = 1, .DealNum = 2});
    const engine::TableState& t = engine::table();
    EXPECT_EQ(t.StockPile, 17);
    EXPECT_EQ(t.WastePile, 18);
    EXPECT_EQ(engine::pile(17).CardCount, 1);
    EXPECT_EQ(engine::pile(18).CardCount, 3);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_NE(cardlib::GetCardStatus(engine::pile(18).Cards[slot]), 0);
    EXPECT_EQ(t.RedealsAllowed, 2);
    EXPECT_EQ(engine::pile(17).EmptyMark, 2);
    EXPECT_EQ(random_play::BrokenRule(), "");
}

// The four foundation tops are card numbers 13 apart, and only the 48 cards left go to the eight
// tableau piles.
TEST_F(WizardLayout, BaseCardsDealtFirst) {
    playDesigned({.FoundBaseDealt = 1});
    std::vector<int> bases;
    for (int f = 13; f <= 16; ++f) bases.push_back(engine::TopCard(f));
    EXPECT_EQ(bases, (std::vector<int>{1, 14, 27, 40}));
    int dealt = 0;
    for (int p = 1; p <= 8; ++p) dealt += engine::pile(p).CardCount;
    EXPECT_EQ(dealt, 48);
}

// The first card of the deal goes home as the base: the game numbers below were found to draw
// a Five and an Ace.
TEST_F(WizardLayout, ARandomBaseSetsWhatEmptyPilesTake) {
    // For each wanted base value, game numbers 1 to 399 are dealt in turn until the first
    // foundation's top card has that value. The window is closed after each try so the next one
    // opens anew. The tableau values in the table sit one below the base, with an Ace's 1 wrapping
    // round to 13.
    for (const auto& [number, base, tableau] : std::vector<std::tuple<int, int, int>>{{0, 5, 4}, {0, 1, 13}}) {
        int found = 0;
        for (int n = 1; n < 400 && found == 0; ++n) {
            playDesigned({.TableauEmpty = 1, .FoundBase = 1}, n);
            if (cardlib::GetCardValue(engine::TopCard(engine::table().FirstFoundation)) == base) found = n;
            control::CloseGameWindow();
        }
        // Stops this test if none of the 399 deals drew the base, since the checks after it need a
        // found number.
        ASSERT_NE(found, 0) << base;
        playDesigned({.TableauEmpty = 1, .FoundBase = 1}, found);
        for (int f = 13; f <= 16; ++f) EXPECT_EQ(engine::pile(f).EmptyAccepts, base);
        for (int p = 1; p <= 8; ++p) EXPECT_EQ(engine::pile(p).EmptyAccepts, tableau);
        EXPECT_EQ(engine::pile(1).BuildRule, 152);
        control::CloseGameWindow();
        (void)number;
    }
}

// Each case gives the rules with the GameKind and RedealsAllowed they should produce. The window
// is closed after every case so the next one is saved and opened from nothing.
TEST_F(WizardLayout, PlayValuesFromTheRules) {
    struct Case {
        WizardRules rules;
        std::int32_t gameKind;
        std::int32_t redeals;
    };
    for (const auto& [rules, gameKind, redeals] : std::vector<Case>{
             {{.TableauGroups = 1, .TableauGroupSequence = 3, .FoundBase = 1}, 19, 0},
             {{.TableauGroups = 0, .FreeCells = 0}, -1, 0},
             {{.TableauMethod = 2, .TableauGroups = 0}, 23, 0},
             {{.TableauGroups = 2}, 0, 0},
             {{.NumCardsTab = 5, .DealNum = 4}, 21 + 1, engine::kUnlimitedRedeals},
         }) {
        playDesigned(rules);
        EXPECT_EQ(engine::gameState().GameKind, gameKind);
        EXPECT_EQ(engine::table().RedealsAllowed, redeals);
        control::CloseGameWindow();
    }
}

// Two decks give eight foundations (Last − First = 7), which take the last eight of thirteen
// columns, 6 to 13.
TEST_F(WizardLayout, TwoDecksOnThirteenPilesPutTheFoundationsInColumnsSixToThirteen) {
    playDesigned({.Decks = 2, .NumTableaus = 13, .NumCardsTab = 5});
    const engine::TableState& t = engine::table();
    EXPECT_EQ(t.LastFoundation - t.FirstFoundation, 7);
    for (int f = t.FirstFoundation; f <= t.LastFoundation; ++f) EXPECT_EQ(column(f, 13), f - t.FirstFoundation + 6);
    EXPECT_EQ(ports::gameWindow().frame().width, 990);
    // The large cards a screen this wide chooses would overlap: smaller ones fit side by side.
    EXPECT_LE(13 * engine::table().CardWidth, ports::gameWindow().innerWidth());
    EXPECT_NE(control::startupState().CardSize, control::kLargeCards);
    EXPECT_EQ(random_play::BrokenRule(), "");
}

// On an 800 × 600 screen an eleven-pile game is refused after the one question. Game 17 is the
// index the first saved designed game gets, and the No answer leaves the window closed.
TEST_F(WizardLayout, ATooNarrowScreenAsksAndNoLeaves) {
    screen = ports::FixedScreen(800, 600, 560);
    messages.answers = {ports::Answer::No};
    wizard::wizardRules() = {.NumTableaus = 11};
    wizard::SaveWizardGame("Wide");
    openGame(17);
    EXPECT_FALSE(control::controlState().GameWindowOpen);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], std::make_pair(std::string("Wide requires a screen resolution of at least 1024 x 768."
                                                            "  Do you want to change screen resolutions now?"),
                                                std::string("Insufficient Screen Resolution")));
}

// Game 77 is dealt, the whole table is snapshotted, and the restart must lay out an identical
// table.
TEST_F(WizardLayout, ARestartDealsTheSameCards) {
    playDesigned({.NumCardsTab = 5, .FoundBase = 1}, 77);
    const auto dealt = piles();
    control::RestartGame(true);
    EXPECT_EQ(piles(), dealt);
}

// The stock is clicked up to 40 times until the first redeal is used. The game is then closed and
// reopened, and the used redeal, the stock's EmptyMark and the whole position must come back as
// they were.
TEST_F(WizardLayout, UsedRedealsComeBackWithTheStockMark) {
    playDesigned({.NumCardsTab = 5, .DealNum = 1}, 5);
    const int stock = engine::table().StockPile;
    for (int click = 0; click < 40 && engine::table().RedealsUsed == 0; ++click)
        random_play::Perform({random_play::Action::Kind::Click, stock, 0, 0});
    ASSERT_EQ(engine::table().RedealsUsed, 1);
    const auto position = random_play::Position::Now();
    control::CloseGameWindow();
    openGame(17);
    EXPECT_EQ(engine::table().RedealsUsed, 1);
    EXPECT_EQ(engine::pile(stock).EmptyMark, 1);
    EXPECT_EQ(random_play::Position::Now(), position) << random_play::Position::Now().DifferenceFrom(position);
}

// Random play keeps the piles whole, undo and redo exact and saved games replayable in designed
// games of every shape.
TEST_F(WizardLayout, RandomPlayInDesignedGames) {
    // Each shape is saved under its own name, so each becomes a new game. Every one is played on
    // numbers 1 to 3.
    const std::vector<WizardRules> shapes{
        {},
        {.Decks = 2, .NumTableaus = 10, .NumCardsTab = 6, .FaceDown = 2, .TableauGroups = 1, .FreeCells = 2},
        {.NumCardsTab = 4, .TableauEmpty = 2, .DealMethod = 0, .DealNum = 2},
        {.NumCardsTab = 4, .FoundBase = 1, .DealMethod = 1, .DealNum = 4},
        {.NumTableaus = 6, .NumCardsTab = 5, .FaceDown = 3, .TableauGroups = 2, .FreeCells = 0, .DealMethod = 2},
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        wizard::wizardRules() = shapes[i];
        wizard::SaveWizardGame("Shape " + std::to_string(i));
        const int game = engine::gameState().GameIndex;
        for (const std::int32_t number : {1, 2, 3}) {
            const auto result = random_play::PlayDeal(game, number, 300, random_play::DealSeed(9, game, number));
            // GoogleTest streams the message only when the expectation fails, so `failure` is
            // dereferenced only when it holds a value.
            EXPECT_FALSE(result.failure) << result.failure->Report();
        }
    }
}

}  // namespace
}  // namespace control_test
