#include "play/hints.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "play/play_state.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFreeCell = 1;
constexpr int kStalactites = 3;
constexpr int kTowers = 6;

using HintTest = PlayTest;

TEST_F(HintTest, ABlockMovesBeforeAnySingleCardTheLowestOfTheFirstColumnFirst) {
    // Column 1 holds two blocks that could move, Ten-Nine-Eight onto the Jack and Nine-Eight onto
    // the Ten; column 4 an Ace that could go home.
    arrange(kFreeCell, {{1, {card(kKing, Clubs), card(10, Diamonds), card(9, Clubs), card(8, Hearts)}},
                        {2, {card(kKing, Hearts), card(11, Spades)}},
                        {3, {card(10, Hearts)}},
                        {4, {card(kAce, Hearts)}}});
    KingOnlyCommand();  // no block goes to an empty column
    HintMove();
    EXPECT_THAT(cardsOf(2), ElementsAre(card(kKing, Hearts), card(11, Spades), card(10, Diamonds), card(9, Clubs),
                                        card(8, Hearts)));
    EXPECT_EQ(pileOf(card(kAce, Hearts)), 4);
    EXPECT_EQ(playState().DragState, DragKind::None);

    // Once no block moves, single cards do, column by column: the Ace the block uncovered first.
    arrange(kFreeCell, {{1, {card(kKing, Clubs), card(kAce, Diamonds), card(9, Clubs), card(8, Hearts)}},
                        {2, {card(kKing, Hearts), card(10, Diamonds)}},
                        {4, {card(kAce, Hearts)}}});
    KingOnlyCommand();
    HintMove();
    ASSERT_EQ(cardsOf(2).size(), 4u);
    HintMove();
    EXPECT_EQ(pileOf(card(kAce, Diamonds)), 13);
    EXPECT_EQ(pileOf(card(kAce, Hearts)), 4);
}

TEST_F(HintTest, ATableauCardGoesToAFreeCellWhenNothingElseMoves) {
    // Columns of one colour build nothing on each other.
    arrange(kFreeCell, {{1, {card(kKing, Spades)}}, {2, {card(kKing, Clubs)}}, {3, {card(12, Spades)}},
                        {4, {card(12, Clubs)}}, {5, {card(11, Spades)}}, {6, {card(11, Clubs)}},
                        {7, {card(10, Spades)}}, {8, {card(10, Clubs)}}});
    engine::gameState().Busy = true;
    HintMove();
    EXPECT_THAT(undoList(), IsEmpty()) << "nothing while a deal is laid out";
    engine::gameState().Busy = false;
    HintMove();
    EXPECT_THAT(cardsOf(9), ElementsAre(card(kKing, Spades)));
}

TEST_F(HintTest, ACardInAFreeCellMovesOnToAnotherWhenThatIsAllThereIs) {
    arrange(kFreeCell, {{9, {card(12, Hearts)}}});
    KingOnlyCommand();  // the empty columns take Kings only
    HintMove();
    EXPECT_THAT(cardsOf(9), IsEmpty());
    EXPECT_THAT(cardsOf(10), ElementsAre(card(12, Hearts)));
}

TEST_F(HintTest, AFaceDownStockDealsWhenNothingElseMoves) {
    makeStockGame({card(9, Spades), card(7, Hearts)}, DealMethod::OneToWaste, 0);
    engine::PutCard(card(kKing, Clubs), 1, false);
    engine::PutCard(card(kKing, Spades), 2, false);
    engine::PutCard(card(kKing, Diamonds), 3, false);
    engine::ClearHistory();
    HintMove();
    EXPECT_THAT(cardsOf(6), ElementsAre(card(7, Hearts)));
    ASSERT_EQ(undoList().size(), 1u);
    EXPECT_EQ(undoList().back().Kind, engine::kTurnOver);
}

TEST_F(HintTest, StalactitesHintsOnlyFromColumnsToFoundations) {
    // Both the column's top card and the card on the extra pile would fit the foundation.
    arrange(kStalactites,
            {{9, {card(5, Clubs)}}, {13, {card(6, Spades)}}, {1, {card(kKing, Hearts), card(6, Hearts)}}});
    HintMove();
    EXPECT_THAT(cardsOf(9), ElementsAre(card(5, Clubs), card(6, Hearts)));
    HintMove();
    EXPECT_THAT(cardsOf(13), ElementsAre(card(6, Spades)));
    EXPECT_EQ(undoList().size(), 1u);
}

TEST_F(HintTest, AFaceDownTopCardLeftByARedoIsNoHint) {
    const int hidden = card(9, Clubs);
    arrange(kTowers, {{4, {hidden, card(4, Hearts)}}});
    cardlib::SetCardStatus(hidden, 0);
    cardlib::SetCardDisabled(hidden, -1);
    drag(card(4, Hearts), 8);  // the after-move step turns the Nine up
    UndoCommand();
    RedoCommand();  // the move again, but not yet the turn
    ASSERT_EQ(cardlib::GetCardStatus(hidden), 0);
    HintMove();
    EXPECT_EQ(pileOf(hidden), 4) << "the Four went on instead";
}

TEST_F(HintTest, NothingHappensWhenNothingMoves) {
    // Every cell full, nothing to build on, nothing to go home, no stock.
    arrange(kFreeCell, {{1, {card(kKing, Spades)}}, {2, {card(kKing, Clubs)}}, {3, {card(12, Spades)}},
                        {4, {card(12, Clubs)}}, {5, {card(11, Spades)}}, {6, {card(11, Clubs)}},
                        {7, {card(10, Spades)}}, {8, {card(10, Clubs)}}, {9, {card(9, Spades)}},
                        {10, {card(9, Clubs)}}, {11, {card(8, Spades)}}, {12, {card(8, Clubs)}}});
    HintMove();
    EXPECT_THAT(undoList(), IsEmpty());
    EXPECT_THAT(cardsOf(1), ElementsAre(card(kKing, Spades)));
}

}  // namespace
}  // namespace play
