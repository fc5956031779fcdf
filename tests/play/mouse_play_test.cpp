/*
 * Checks the mouse and key handlers of play (drags, right and double clicks, the middle button,
 * key commands and King Only) on FreeCell and Towers positions laid out card by card. Each test
 * acts through screen points from CardPoint or EmptyPoint. It then checks the piles, the cards'
 * drawn places, the drag state and the undo list. oneMovePlayed gives one recorded move for the
 * undo tests to take back.
 */
#include "play/mouse_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/play_state.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFreeCell = 1;
constexpr int kTowers = 6;

class MousePlayTest : public PlayTest {
protected:
    // A FreeCell position where the Five of Hearts has gone from column 1 onto column 2.
    static void oneMovePlayed() {
        // The Five of Hearts fits on the Six of Clubs, red on black and one lower, so the drag is
        // accepted and makes exactly one record.
        arrange(kFreeCell, {{1, {card(kKing, Clubs), card(5, Hearts)}}, {2, {card(6, Clubs)}}});
        drag(card(5, Hearts), 2);
        ASSERT_EQ(pileOf(card(5, Hearts)), 2);
    }

    // Reads where the card is drawn, so comparing before and after a gesture shows whether the
    // card moved or glided back.
    static engine::Point placeOf(int code) { return {cardlib::GetCardX(code), cardlib::GetCardY(code)}; }
};

// Busy is set as it is while a deal is laid out. Without that check, the King would move to the
// empty column 3, Z or the middle button would undo the Five, and King Only would set 13 on the
// columns.
TEST_F(MousePlayTest, EveryHandlerWaitsWhileADealIsLaidOut) {
    oneMovePlayed();
    engine::gameState().Busy = true;
    drag(card(kKing, Clubs), 3);
    rightClick(card(kKing, Clubs));
    doubleClick(card(5, Hearts));
    KeyDown(Key::Z, true);
    const auto at = CardPoint(1, 1);
    MouseDown(MouseButton::Middle, at->x, at->y);
    MouseUp(at->x, at->y);
    KingOnlyCommand();
    EXPECT_THAT(cardsOf(1), ElementsAre(card(kKing, Clubs)));
    EXPECT_THAT(cardsOf(2), ElementsAre(card(6, Clubs), card(5, Hearts)));
    EXPECT_EQ(undoList().size(), 1u);
    EXPECT_EQ(engine::pile(3).EmptyAccepts, 0);
}

// The Nine of Clubs under the Four of Hearts heads no block the game accepts. The press therefore
// starts no drag, and the later move and release leave both cards in place.
TEST_F(MousePlayTest, APressOnACoveredCardOfNoValidBlockCarriesNothing) {
    arrange(kFreeCell, {{1, {card(9, Clubs), card(4, Hearts)}}});
    const engine::Point before = placeOf(card(9, Clubs));
    const auto press = CardPoint(1, 1);
    MouseDown(MouseButton::Left, press->x, press->y);
    EXPECT_EQ(playState().DragState, DragKind::None);
    MouseMove(press->x + 200, press->y + 100);
    MouseUp(press->x + 200, press->y + 100);
    EXPECT_EQ(placeOf(card(9, Clubs)), before);
    EXPECT_EQ(placeOf(card(4, Hearts)), engine::CardPlace(1, 2));
}

// Below the Nine lies no card, so nothing takes the Five. It returns to its own slot and no move
// is recorded.
TEST_F(MousePlayTest, ACardThatNothingTakesGlidesBackToWhereItWasPickedUp) {
    arrange(kFreeCell, {{1, {card(kKing, Clubs), card(5, Hearts)}}, {2, {card(9, Clubs)}}});
    const auto press = CardPoint(1, 2);
    const auto besideTheNine = EmptyPoint(2);  // in column 2's area, on no card
    ASSERT_TRUE(besideTheNine);
    Drag(*press, *besideTheNine);
    EXPECT_EQ(pileOf(card(5, Hearts)), 1);
    EXPECT_EQ(placeOf(card(5, Hearts)), engine::CardPlace(1, 2));
    EXPECT_EQ(playState().DragState, DragKind::None);
    EXPECT_THAT(undoList(), IsEmpty());
}

TEST_F(MousePlayTest, ADoubleClickSendsTableauCellAndWasteCardsHomeButNoOthers) {
    arrange(kFreeCell, {{1, {card(2, Hearts)}}, {9, {card(kAce, Hearts)}}});
    doubleClick(card(2, Hearts));
    EXPECT_EQ(pileOf(card(2, Hearts)), 1) << "no foundation takes a Two yet";
    doubleClick(card(kAce, Hearts));
    EXPECT_EQ(pileOf(card(kAce, Hearts)), 13);
    doubleClick(card(2, Hearts));
    EXPECT_THAT(cardsOf(13), ElementsAre(card(kAce, Hearts), card(2, Hearts)));

    // In Towers, 17 is a reserve pile and 18 the waste. EmptyAccepts 1, kAce's value, lets the
    // empty foundation 13 take an Ace, yet only the waste's Ace goes there.
    arrange(kTowers, {{17, {card(kAce, Clubs)}}, {18, {card(kAce, Spades)}}});
    engine::pile(13).EmptyAccepts = 1;
    doubleClick(card(kAce, Clubs));
    EXPECT_EQ(pileOf(card(kAce, Clubs)), 17) << "a reserve card stays";
    doubleClick(card(kAce, Spades));
    EXPECT_EQ(pileOf(card(kAce, Spades)), 13) << "the waste's card goes home";
}

// A single click on the Two of Clubs comes just before the double click on the Ace, which may not
// be lifted. Had the double click been taken as a second click on the Two, the Two would have gone
// home onto the Ace.
TEST_F(MousePlayTest, ADoubleClickOnACardThatMayNotBeLiftedActsThereNotAtTheClickBefore) {
    arrange(kFreeCell, {{1, {card(2, Clubs)}}, {13, {card(kAce, Clubs)}}});
    engine::gameState().GameMethods.NoPickUpMethod = 1;  // nothing leaves a foundation
    Click(*CardPoint(1, 1));
    doubleClick(card(kAce, Clubs));
    EXPECT_EQ(pileOf(card(2, Clubs)), 1);
    EXPECT_THAT(undoList(), IsEmpty());
}

TEST_F(MousePlayTest, KeysActOnlyWhileTheirMenuItemIsEnabledAndNoDragIsUnderWay) {
    oneMovePlayed();
    KeyDown(Key::Z, false);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2) << "Z alone is no key of the game";
    KeyDown(Key::Z, true);
    EXPECT_EQ(pileOf(card(5, Hearts)), 1);
    KeyDown(Key::Space, false);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2);
    KeyDown(Key::Space, false);  // nothing left to redo
    EXPECT_EQ(pileOf(card(5, Hearts)), 2);

    const auto press = CardPoint(1, 1);
    // The press on the King, now column 1's only card, starts a drag. Backspace is ignored until
    // the release ends the drag without a move.
    MouseDown(MouseButton::Left, press->x, press->y);
    KeyDown(Key::Backspace, false);
    MouseUp(press->x, press->y);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2) << "no undo in the middle of a drag";

    // Disabling the Undo menu item alone blocks Backspace, even though a move is on the list.
    window->setControlEnabled("mnuUndo", false);
    KeyDown(Key::Backspace, false);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2) << "the menu item decides";
    window->setControlEnabled("mnuUndo", true);
    KeyDown(Key::Backspace, false);
    EXPECT_EQ(pileOf(card(5, Hearts)), 1);
}

TEST_F(MousePlayTest, TheMiddleButtonUndoesUnlessTheRightButtonIsDown) {
    oneMovePlayed();
    const auto at = EmptyPoint(3);  // a right-click here does nothing
    MouseDown(MouseButton::Right, at->x, at->y);
    MouseDown(MouseButton::Middle, at->x, at->y);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2);
    MouseUp(at->x, at->y);
    MouseDown(MouseButton::Middle, at->x, at->y);
    MouseUp(at->x, at->y);
    EXPECT_EQ(pileOf(card(5, Hearts)), 1);
}

TEST_F(MousePlayTest, KingOnlySwitchesEveryColumnAndTheCheckMark) {
    arrange(kFreeCell, {});
    KingOnlyCommand();
    EXPECT_EQ(engine::gameState().KingOnly, -1);
    EXPECT_TRUE(window->isChecked("mnuKing"));
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(engine::pile(p).EmptyAccepts, 13);
    EXPECT_EQ(engine::pile(9).EmptyAccepts, 0) << "free cells keep their rule";
    KingOnlyCommand();
    EXPECT_EQ(engine::gameState().KingOnly, 0);
    EXPECT_FALSE(window->isChecked("mnuKing"));
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(engine::pile(p).EmptyAccepts, 0);
}

// Press coordinates are rounded half to even before the hit test. With the card's left edge at
// 101, 100.5 rounds to 100 and misses, while 101.5 rounds to 102 and hits. With the edge at 100,
// 99.5 rounds to 100 and hits, and 98.5 rounds to 98 and misses.
TEST_F(MousePlayTest, PressPointsAreRoundedHalfToEven) {
    arrange(kFreeCell, {{1, {card(5, Hearts)}}});
    const int y = cardlib::GetCardY(card(5, Hearts)) + 10;
    const auto pressesTheCard = [y](double x) {
        MouseDown(MouseButton::Left, x, y);
        const bool pressed = playState().DragState == DragKind::Card;
        MouseUp(x, y);
        return pressed;
    };
    cardlib::SetCardX(card(5, Hearts), 101);
    EXPECT_FALSE(pressesTheCard(100.5)) << "100.5 is 100, left of the card";
    EXPECT_TRUE(pressesTheCard(101.5));
    cardlib::SetCardX(card(5, Hearts), 100);
    EXPECT_TRUE(pressesTheCard(99.5)) << "99.5 is 100, the card's edge";
    EXPECT_FALSE(pressesTheCard(98.5));
}

}  // namespace
}  // namespace play
