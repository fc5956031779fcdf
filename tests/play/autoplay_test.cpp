/*
 * Tests the autoplay loop, which sends cards to the foundations after moves. It covers the safety
 * rule that holds some cards back, the AutoPlay toggle and AutoMove commands, undo of autoplayed
 * cards and what happens on a win. Each test lays out piles through the PlayTest fixture's
 * arrange, then sets AutoPlayOn (-1 on, 0 off). It then triggers the loop by a drag, RunAutoPlay
 * or a command, and inspects piles and the undo history.
 */
#include "play/autoplay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Game numbers passed to arrange; the pile numbers below are those of these layouts.
constexpr int kFreeCell = 1;
constexpr int kStalactites = 3;
constexpr int kBakersGame = 8;
// FreeCell's and Baker's Game's foundations.
constexpr int kClubsHome = 13;
constexpr int kDiamondsHome = 14;
constexpr int kHeartsHome = 15;
constexpr int kSpadesHome = 16;

// The cards of one suit from the Ace up to the value, as they lie on a foundation.
std::vector<int> upTo(int value, Suit suit) {
    std::vector<int> cards;
    for (int v = kAce; v <= value; ++v) cards.push_back(card(v, suit));
    return cards;
}

class AutoPlayTest : public PlayTest {
protected:
    // Sets the flag directly instead of through AutoPlayCommand, so nothing plays at once and the
    // menu is untouched.
    static void autoPlayOn() { engine::gameState().AutoPlayOn = -1; }
    // The cards in the order the history took them.
    static std::vector<int> cardsMoved() {
        std::vector<int> cards;
        // Reads the history through undoList, one card per recorded move.
        for (const engine::MoveRecord& entry : undoList()) cards.push_back(entry.Card);
        return cards;
    }
    // The whole deck on the foundations but the King of Spades, which lies on column 1.
    static void arrangeAllButOneHome() {
        // 51 cards are home, so the one move of the King of Spades wins.
        arrange(kFreeCell, {{kClubsHome, upTo(kKing, Clubs)},
                            {kDiamondsHome, upTo(kKing, Diamonds)},
                            {kHeartsHome, upTo(kKing, Hearts)},
                            {kSpadesHome, upTo(12, Spades)},
                            {1, {card(kKing, Spades)}}});
    }
};

TEST_F(AutoPlayTest, WhileAFoundationIsEmptyOnlyAcesAndTwosGoUpSafely) {
    arrange(kFreeCell, {{kClubsHome, {card(kAce, Clubs)}},
                        {kHeartsHome, {card(kAce, Hearts), card(2, Hearts)}},
                        {kDiamondsHome, {card(kAce, Diamonds)}},
                        {1, {card(2, Clubs), card(9, Spades)}},
                        {2, {card(3, Hearts)}}});
    autoPlayOn();
    // Pile 9 is a free cell. The Two of Clubs goes up onto the Ace, but the Three of Hearts stays
    // beside the Two on its foundation, because Spades has no card yet.
    drag(card(9, Spades), 9);  // frees the Two of Clubs
    EXPECT_THAT(cardsOf(kClubsHome), ElementsAre(card(kAce, Clubs), card(2, Clubs)));
    EXPECT_THAT(cardsOf(2), ElementsAre(card(3, Hearts))) << "a foundation is still empty";
}

// Each field is the top value of one foundation; the flag is the expected outcome.
struct RedFoundations {
    int hearts;
    int diamonds;
    int spades;  // the other black foundation, which does not count
    bool fiveOfClubsGoes;
};

class SafeFiveTest : public AutoPlayTest, public ::testing::WithParamInterface<RedFoundations> {};

// Traced cases: Hearts 3 with Diamonds 3 sends the Five. Hearts 3 with Diamonds 2 keeps it even
// with Spades at 9, and Hearts 2 keeps it even with Diamonds at 6.
TEST_P(SafeFiveTest, ABlackFiveWaitsForBothRedFoundationsToReachThree) {
    const RedFoundations& c = GetParam();
    arrange(kFreeCell, {{kClubsHome, upTo(4, Clubs)},
                        {kHeartsHome, upTo(c.hearts, Hearts)},
                        {kDiamondsHome, upTo(c.diamonds, Diamonds)},
                        {kSpadesHome, upTo(c.spades, Spades)},
                        {1, {card(5, Clubs)}}});
    autoPlayOn();
    RunAutoPlay();
    EXPECT_EQ(pileOf(card(5, Clubs)), c.fiveOfClubsGoes ? kClubsHome : 1);
}

INSTANTIATE_TEST_SUITE_P(FreeCell, SafeFiveTest,
                         ::testing::Values(RedFoundations{3, 3, 1, true}, RedFoundations{3, 3, 9, true},
                                           RedFoundations{5, 4, 1, true}, RedFoundations{3, 2, 9, false},
                                           RedFoundations{2, 6, 1, false}));

TEST_F(AutoPlayTest, APileThatGaveACardIsTriedAgainAtOnceAndOnlyUnsafeGamesPlayEverything) {
    struct Case {
        int game;
        std::vector<int> played;
    };
    // Column 1 gives the Two of Clubs and then, where safety does not hold it, the Three under
    // it, before column 2 gives its Ace.
    const Case cases[] = {
        {kFreeCell, {card(2, Clubs), card(kAce, Diamonds)}},
        {kBakersGame, {card(2, Clubs), card(3, Clubs), card(kAce, Diamonds)}},
    };
    // Each case arranges afresh, so the first game's history does not leak into the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        arrange(c.game, {{kClubsHome, {card(kAce, Clubs)}},
                         {1, {card(kKing, Hearts), card(3, Clubs), card(2, Clubs)}},
                         {2, {card(kAce, Diamonds)}}});
        autoPlayOn();
        RunAutoPlay();
        EXPECT_EQ(cardsMoved(), c.played);
        // Every autoplayed move is recorded with Animate set to -1.
        EXPECT_THAT(undoList(), ::testing::Each(::testing::Field(&engine::MoveRecord::Animate, -1)));
    }
}

TEST_F(AutoPlayTest, AutoMovePlaysWhatSafetyHoldsBackAndLeavesAutoPlayOff) {
    // Clubs at Two with both red foundations empty, so safety holds the Three back.
    arrange(kFreeCell, {{kClubsHome, upTo(2, Clubs)}, {1, {card(3, Clubs)}}});
    autoPlayOn();
    AutoPlayCommand();  // off
    EXPECT_EQ(engine::gameState().AutoPlayOn, 0);
    EXPECT_FALSE(window->isChecked("mnuAuto"));
    for (const char* control : {"mnuMove", "cmdMove"})
        EXPECT_TRUE(window->isVisible(control) && window->isEnabled(control)) << control;
    EXPECT_EQ(pileOf(card(3, Clubs)), 1);

    // AutoMove plays the held card anyway yet leaves autoplay off and safe mode on.
    AutoMove();
    EXPECT_EQ(pileOf(card(3, Clubs)), kClubsHome);
    EXPECT_EQ(engine::gameState().AutoPlayOn, 0);
    EXPECT_EQ(engine::gameState().SafeAutoPlay, 1);
    EXPECT_TRUE(window->isEnabled("mnuMove"));
}

TEST_F(AutoPlayTest, TurningAutoPlayOnPlaysEveryWaitingCardAtOnce) {
    arrange(kFreeCell, {{1, {card(kAce, Clubs)}}, {2, {card(kAce, Diamonds)}}, {9, {card(2, Clubs)}}});
    // Turning autoplay on runs the loop at once: both Aces, then the Two of Clubs from cell 9.
    AutoPlayCommand();
    EXPECT_EQ(cardsHome(), 3);
    EXPECT_EQ(engine::gameState().AutoPlayOn, -1);
    EXPECT_TRUE(window->isChecked("mnuAuto"));
    for (const char* control : {"mnuMove", "cmdMove"})
        EXPECT_FALSE(window->isVisible(control) || window->isEnabled(control)) << control;

    // While Busy, both AutoPlayCommand and AutoMove do nothing.
    engine::gameState().Busy = true;
    AutoPlayCommand();
    AutoMove();
    EXPECT_EQ(engine::gameState().AutoPlayOn, -1) << "nothing while a deal is laid out";
}

TEST_F(AutoPlayTest, StalactitesNeverAutoplays) {
    arrange(kStalactites, {{9, {card(5, Clubs)}}, {1, {card(kKing, Spades), card(6, Hearts)}}});
    autoPlayOn();
    // Neither the after-move step nor the loop moves anything in this game, and the history stays
    // empty.
    AfterMove();
    RunAutoPlay();
    EXPECT_THAT(cardsOf(1), ElementsAre(card(kKing, Spades), card(6, Hearts)));
    EXPECT_THAT(undoList(), IsEmpty());
}

TEST_F(AutoPlayTest, EachUndoTakesBackOneAutoplayedCard) {
    arrange(kFreeCell, {{1, {card(kAce, Clubs), card(9, Hearts)}},
                        {2, {card(10, Spades)}},
                        {9, {card(2, Clubs)}},
                        {10, {card(kAce, Diamonds)}}});
    autoPlayOn();
    const std::vector<std::vector<int>> before = {cardsOf(1), cardsOf(2), cardsOf(9), cardsOf(10)};
    // Putting the Nine of Hearts on the Ten of Spades uncovers the Ace of Clubs. The Ace, the Two
    // of Clubs and the Ace of Diamonds then go home as three separate steps.
    drag(card(9, Hearts), 2);
    ASSERT_EQ(cardsHome(), 3);
    // Each undo takes back one card, so the count runs 2, 1, 0.
    for (int home = 2; home >= 0; --home) {
        UndoCommand();
        EXPECT_EQ(cardsHome(), home);
    }
    EXPECT_EQ(pileOf(card(9, Hearts)), 2) << "the drag is the fourth step";
    UndoCommand();
    EXPECT_EQ((std::vector<std::vector<int>>{cardsOf(1), cardsOf(2), cardsOf(9), cardsOf(10)}), before);
    EXPECT_THAT(undoList(), IsEmpty());
}

TEST_F(AutoPlayTest, AWinStopsTheLoopUnlessThePlayerWantsAutoPlayInTheNextDeal) {
    for (const bool autoPlayStart : {false, true}) {
        SCOPED_TRACE(autoPlayStart);
        // AutoPlayStart is the player's choice to have autoplay running in a new deal.
        usePlayer({}).AutoPlayStart = autoPlayStart;
        arrangeAllButOneHome();
        autoPlayOn();
        bool autoPlayBackOn = false;
        // The won-game window's player deals a new game with a free Ace.
        gameEndHooks().AnswerWin = [&] {
            // Records whether autoplay was switched back on before the new deal is laid out.
            autoPlayBackOn = engine::gameState().AutoPlayOn == -1;
            arrange(kFreeCell, {{1, {card(kAce, Hearts)}}});
        };
        RunAutoPlay();
        EXPECT_TRUE(autoPlayBackOn) << "the win puts autoplay back on for the next deal";
        // The new deal's Ace leaves column 1 only when the player keeps autoplay for new deals.
        EXPECT_EQ(pileOf(card(kAce, Hearts)) != 1, autoPlayStart);
        EXPECT_FALSE(engine::gameState().WonSignal) << "the loop took the signal";
    }
}

}  // namespace
}  // namespace play
