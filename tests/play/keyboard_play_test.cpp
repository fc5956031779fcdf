/*
 * Tests keyboard play. The arrow keys move a focus frame over piles and card slots, Space and
 * Enter lift and drop blocks, Escape cancels a lift and then hides the frame, and a mouse press
 * hides it. KeyboardFocus holds whether the frame is shown or something is lifted, and which pile
 * and slot it frames. A slot equal to the pile's card count is its top card. FocusAfter works out
 * the next focus for a direction without pressing keys, which lets one test search all reachable
 * positions.
 */
#include "play/keyboard_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "engine/card_library.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "play/move_rules.h"
#include "play/play_state.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

constexpr int kFreeCell = 1;
constexpr int kFirstCell = 9;

class KeyboardPlayTest : public PlayTest {
protected:
    // The false argument is passed on every press here; the Z press elsewhere passes true.
    static void press(Key key, int times = 1) {
        for (int i = 0; i < times; ++i) KeyDown(key, false);
    }
    // Shows the frame and puts it on pile p, slot s, with the arrow keys a player would use.
    static void focusOn(int p, int slot) {
        // The first Right only shows the frame. Later Right presses change the pile, and Up or
        // Down change the slot within it.
        press(Key::Right);  // shows the frame
        KeyboardFocus& focus = keyboardFocus();
        // The loop is capped at 40 presses, so a target the keys never reach ends in the
        // assertions below rather than hanging.
        for (int i = 0; i < 40 && (focus.Pile != p || focus.Slot != slot); ++i) {
            if (focus.Pile != p) press(Key::Right);
            else press(focus.Slot > slot ? Key::Up : Key::Down);
        }
        ASSERT_EQ(focus.Pile, p);
        ASSERT_EQ(focus.Slot, slot);
    }
    static engine::Point placeOf(int code) { return {cardlib::GetCardX(code), cardlib::GetCardY(code)}; }
};

// Every pile of every built-in game, and every card of it that a block could be lifted from,
// can be framed from the first pile with the arrow keys.
TEST_F(KeyboardPlayTest, TheArrowKeysReachEveryPileAndEveryLiftableCardOfEveryGame) {
    // Games 1 to 16 are each opened in turn.
    for (int game = 1; game <= 16; ++game) {
        openGame(game, 3);
        std::set<std::pair<int, int>> reached;
        // The search starts on the top card of pile 1.
        KeyboardFocus first;
        first.Shown = true;
        first.Pile = 1;
        first.Slot = engine::pile(1).CardCount;
        std::deque<KeyboardFocus> waiting{first};
        while (!waiting.empty()) {
            const KeyboardFocus at = waiting.front();
            waiting.pop_front();
            // Breadth-first search over FocusAfter; the reached set skips repeats, so cycles among
            // directions still end.
            if (!reached.insert({at.Pile, at.Slot}).second) continue;
            for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
                waiting.push_back(FocusAfter(at, d));
        }
        // Each pile's top slot must be reached. A lower slot must be reached exactly when a block
        // lifts from it: the card is face up, has a point on screen and CanPickUpBlock accepts it.
        for (int p = 1; engine::IsPile(p); ++p) {
            EXPECT_TRUE(reached.count({p, engine::pile(p).CardCount})) << "game " << game << " pile " << p;
            for (int slot = 1; slot < engine::pile(p).CardCount; ++slot) {
                // CanPickUpBlock reads the table's MovingCard, so that card is set first.
                engine::table().MovingCard = engine::pile(p).Cards[slot];
                const bool lifts = cardlib::GetCardStatus(engine::table().MovingCard) != 0 && CardPoint(p, slot) &&
                                   CanPickUpBlock();
                EXPECT_EQ(reached.count({p, slot}) == 1, lifts) << "game " << game << " pile " << p << " slot " << slot;
            }
        }
    }
}

TEST_F(KeyboardPlayTest, SpaceLiftsTheFramedBlockAndDropsItOnTheFramedPile) {
    arrange(kFreeCell, {{1, {card(kKing, Clubs), card(7, Clubs), card(6, Hearts), card(5, Spades)}},
                        {3, {card(8, Diamonds)}}});
    // Slot 2 is the Seven of Clubs, so the frame spans from its top to the bottom of the Five of
    // Spades. Its height is y(Five) − y(Seven) + CardHeight.
    focusOn(1, 2);
    ASSERT_THAT(FocusFrame(), testing::Optional(Rect{cardlib::GetCardX(card(7, Clubs)), cardlib::GetCardY(card(7, Clubs)),
                                                     engine::table().CardWidth,
                                                     cardlib::GetCardY(card(5, Spades)) - cardlib::GetCardY(card(7, Clubs)) +
                                                         engine::table().CardHeight}));
    press(Key::Space);
    EXPECT_TRUE(keyboardFocus().Lifted);
    EXPECT_EQ(playState().DragState, DragKind::Block);
    // Two presses pass pile 2 and reach pile 3.
    press(Key::Right, 2);
    EXPECT_EQ(keyboardFocus().Pile, 3);
    press(Key::Enter);
    EXPECT_FALSE(keyboardFocus().Lifted);
    EXPECT_THAT(cardsOf(3), testing::ElementsAre(card(8, Diamonds), card(7, Clubs), card(6, Hearts), card(5, Spades)));
    // After the drop the frame sits on the new top card, slot 4 of pile 3.
    EXPECT_EQ(keyboardFocus().Slot, 4);
    EXPECT_EQ(playState().DragState, DragKind::None);
}

// Nothing takes the Five of Hearts: no black Six, no empty column, no empty cell.
TEST_F(KeyboardPlayTest, ARefusedDropGlidesBackAndEscapePutsACardBack) {
    arrange(kFreeCell, {{1, {card(kKing, Clubs), card(5, Hearts)}}, {2, {card(9, Clubs)}}, {3, {card(kKing, Diamonds)}},
                        {4, {card(kKing, Hearts)}}, {5, {card(kKing, Spades)}}, {6, {card(12, Diamonds)}},
                        {7, {card(12, Hearts)}}, {8, {card(11, Diamonds)}}, {kFirstCell, {card(2, Clubs)}},
                        {kFirstCell + 1, {card(3, Clubs)}}, {kFirstCell + 2, {card(4, Clubs)}},
                        {kFirstCell + 3, {card(2, Spades)}}});
    const engine::Point home = placeOf(card(5, Hearts));
    focusOn(1, 2);
    press(Key::Space);
    press(Key::Right);
    EXPECT_NE(placeOf(card(5, Hearts)), home) << "a lifted card floats over the framed pile";
    // A Space over pile 2 drops onto a pile that refuses the card. The card returns to its place
    // and no move is recorded.
    press(Key::Space);
    EXPECT_EQ(placeOf(card(5, Hearts)), home);
    EXPECT_TRUE(undoList().empty());

    // Back on pile 1 to lift again. The first Escape then puts the card back but keeps the frame,
    // and the second hides it.
    press(Key::Left);
    press(Key::Space);
    press(Key::Right);
    press(Key::Escape);
    EXPECT_EQ(placeOf(card(5, Hearts)), home);
    EXPECT_FALSE(keyboardFocus().Lifted);
    EXPECT_TRUE(keyboardFocus().Shown);
    EXPECT_TRUE(undoList().empty());
    EXPECT_EQ(playState().DragState, DragKind::None);
    press(Key::Escape);
    EXPECT_FALSE(keyboardFocus().Shown);
    EXPECT_EQ(FocusFrame(), std::nullopt);
}

// Space and Enter redo and play AutoMove while the frame is hidden, and lift and drop while it is
// shown; a press of the mouse hides it and puts back what the keyboard lifted.
TEST_F(KeyboardPlayTest, SpaceAndEnterKeepTheirMeaningWhileTheFrameIsHidden) {
    arrange(kFreeCell, {{1, {card(kKing, Clubs), card(5, Hearts)}}, {2, {card(6, Clubs)}}});
    drag(card(5, Hearts), 2);
    // This undoes the drag while the frame is hidden, leaving a move to redo.
    KeyDown(Key::Z, true);
    ASSERT_EQ(pileOf(card(5, Hearts)), 1);
    press(Key::Space);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2) << "redone";

    // Down shows the frame, and Space now lifts instead of redoing.
    press(Key::Down);
    ASSERT_TRUE(keyboardFocus().Shown);
    press(Key::Space);
    EXPECT_TRUE(keyboardFocus().Lifted);
    const auto at = CardPoint(2, 1);
    Click(*at);
    EXPECT_FALSE(keyboardFocus().Shown);
    EXPECT_FALSE(keyboardFocus().Lifted);
    EXPECT_EQ(pileOf(card(5, Hearts)), 2);
}

TEST_F(KeyboardPlayTest, SpaceOnTheStockDealsAndOnItsEmptyPlaceRedeals) {
    makeStockGame({card(3, Clubs), card(kKing, Hearts)}, DealMethod::OneToWaste, 1);
    // Pile 5 holds the two stock cards, and slot 2 is its top.
    focusOn(5, 2);
    press(Key::Space);
    EXPECT_THAT(cardsOf(6), testing::ElementsAre(card(kKing, Hearts)));
    EXPECT_FALSE(keyboardFocus().Lifted);
    // The second deal empties the stock, and the frame moves to slot 0, the empty place.
    press(Key::Space);
    EXPECT_THAT(cardsOf(6), testing::ElementsAre(card(kKing, Hearts), card(3, Clubs)));
    EXPECT_EQ(keyboardFocus().Slot, 0);
    // Enter on the empty place redeals the waste back to the stock.
    press(Key::Enter);
    EXPECT_THAT(cardsOf(5), testing::ElementsAre(card(3, Clubs), card(kKing, Hearts)));
}

}  // namespace
}  // namespace play
