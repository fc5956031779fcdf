/*
 * Tests undo, redo and the snapshot mark. Each test makes moves through drags or stock clicks and
 * keeps random_play::Position copies of the whole table. It then runs the Undo, Redo and Snapshot
 * commands and compares positions, both lists and which controls are enabled. The cases cover
 * multi-record moves taken back in one command, turn-ups and fills that follow a move, redeals, a
 * nonsense history, and random play on a table with a stock and a waste.
 */
#include "play/undo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "tests/play/play_fixture.h"
#include "tools/random_play/random_play.h"

namespace play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFreeCell = 1;
constexpr int kTowers = 6;
constexpr int kMilliganCell = 16;

using random_play::Position;

// A left click on the pile's top card, or on its first card's place when it is empty.
void clickPile(int p) {
    // The card count is also the top card's slot; an empty pile is clicked at its first card's
    // place instead.
    const int top = engine::pile(p).CardCount;
    const auto at = top > 0 ? CardPoint(p, top) : std::optional(PlacePoint(p));
    if (at) Click(*at);
}

class UndoTest : public PlayTest {
protected:
    // DifferenceFrom names what differs, so a failing comparison shows which part of the table is
    // wrong.
    static void expectPosition(const Position& expected) {
        const Position actual = Position::Now();
        EXPECT_TRUE(actual == expected) << actual.DifferenceFrom(expected);
    }

    static bool enabled(const char* control) { return window->isEnabled(control); }
};

// Four cards onto the Ten of Clubs leave 5 records. One Undo still takes them all back, and one
// Redo restores the same 5, each command switching which of Undo and Redo is enabled.
TEST_F(UndoTest, ABlockGoesBackAndForthInOneClickEach) {
    const std::vector<int> block = {card(9, Hearts), card(8, Clubs), card(7, Diamonds), card(6, Spades)};
    arrange(kFreeCell, {{1, {card(4, Hearts), block[0], block[1], block[2], block[3]}}, {2, {card(10, Clubs)}}});
    const Position before = Position::Now();
    drag(block[0], 2);
    ASSERT_EQ(cardsOf(2).size(), 5u);
    const Position after = Position::Now();
    const std::vector<engine::MoveRecord> history = undoList();
    EXPECT_EQ(history.size(), 5u);
    for (const char* control : {"mnuUndo", "cmdUndo", "mnuSnapshot", "cmdSnapShot"}) EXPECT_TRUE(enabled(control));
    EXPECT_FALSE(enabled("mnuRedo"));

    UndoCommand();
    expectPosition(before);
    EXPECT_THAT(undoList(), IsEmpty());
    EXPECT_EQ(redoList().size(), 5u);
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("cmdUndo"));
    EXPECT_TRUE(enabled("mnuRedo"));
    EXPECT_TRUE(enabled("cmdRedo"));

    RedoCommand();
    expectPosition(after);
    EXPECT_EQ(undoList(), history);
    EXPECT_THAT(redoList(), IsEmpty());
    EXPECT_FALSE(enabled("mnuRedo"));
    EXPECT_TRUE(enabled("mnuUndo"));
}

// The move made after the undo clears the redo list, so the undone move onto column 2 cannot come
// back, and Redo leaves the Five on column 3.
TEST_F(UndoTest, ANewMoveAfterAnUndoDropsWhatWasUndone) {
    arrange(kFreeCell, {{1, {card(5, Hearts)}}, {2, {card(6, Clubs)}}, {3, {card(6, Spades)}}});
    drag(card(5, Hearts), 2);
    UndoCommand();
    ASSERT_EQ(redoList().size(), 1u);
    drag(card(5, Hearts), 3);
    EXPECT_THAT(redoList(), IsEmpty());
    EXPECT_FALSE(enabled("mnuRedo"));
    EXPECT_FALSE(enabled("cmdRedo"));
    RedoCommand();
    EXPECT_THAT(cardsOf(3), ElementsAre(card(6, Spades), card(5, Hearts)));
}

// The Nine of Clubs lies face down, status 0, and disabled under the Four. After the move to pile
// 8, the after-move step turns it up. One Undo takes back both steps. The first Redo replays the
// move alone, and the second the turn-up.
TEST_F(UndoTest, ATurnUpIsUndoneWithItsMoveAndRedoneAfterIt) {
    const int hidden = card(9, Clubs);
    const int shown = card(4, Hearts);
    arrange(kTowers, {{4, {hidden, shown}}});
    cardlib::SetCardStatus(hidden, 0);
    cardlib::SetCardDisabled(hidden, -1);
    const Position before = Position::Now();

    drag(shown, 8);
    ASSERT_EQ(pileOf(shown), 8);
    ASSERT_EQ(cardlib::GetCardStatus(hidden), 1) << "turned up by the after-move step";
    const Position after = Position::Now();

    UndoCommand();
    expectPosition(before);
    EXPECT_THAT(undoList(), IsEmpty());

    RedoCommand();
    EXPECT_EQ(pileOf(shown), 8);
    EXPECT_EQ(cardlib::GetCardStatus(hidden), 0) << "the move first";
    EXPECT_NE(cardlib::IsCardDisabled(hidden), 0);
    RedoCommand();
    expectPosition(after);
}

// By card(), codes 16, 10, 6 and 20 are the Three of Diamonds, Ten of Clubs, Six of Clubs and
// Seven of Diamonds. The mark is set at 6 records. Undo to snapshot returns there and, repeated,
// stays. Once the list falls below the mark to 2, the same command undoes everything back to the
// deal.
TEST_F(UndoTest, UndoToSnapshotStopsAtTheMarkUnlessTheListIsShorter) {
    openGame(kFreeCell, 1);
    const Position dealt = Position::Now();
    drag(16, 9);  // a card to a cell
    drag(10, 10);
    drag(6, 8);  // a card onto a column
    drag(20, 7);  // a block of 2
    ASSERT_EQ(undoList().size(), 6u);
    SnapshotCommand();
    EXPECT_TRUE(enabled("mnuUndoSnap"));
    EXPECT_TRUE(enabled("cmdUndoSnap"));
    const Position marked = Position::Now();
    drag(2, 11);
    drag(1, 13);
    drag(2, 13);
    ASSERT_EQ(undoList().size(), 9u);

    UndoToSnapshotCommand();
    expectPosition(marked);
    EXPECT_EQ(undoList().size(), 6u);
    UndoToSnapshotCommand();
    EXPECT_EQ(undoList().size(), 6u) << "the mark stays";

    UndoCommand();
    UndoCommand();
    ASSERT_EQ(undoList().size(), 2u);
    UndoToSnapshotCommand();
    expectPosition(dealt);
    EXPECT_THAT(undoList(), IsEmpty());
}

// One stock click deals a whole round as several records, ending with a kDealRounds record. A
// single Undo and a single Redo each handle the round as one step.
TEST_F(UndoTest, AStockDealOfMilliganCellGoesBackToTheStockFaceDown) {
    openGame(kMilliganCell, 5);
    const Position dealt = Position::Now();
    const int stock = engine::table().StockPile;
    clickPile(stock);
    ASSERT_EQ(engine::pile(stock).CardCount, 88);
    ASSERT_EQ(undoList().size(), 9u);
    EXPECT_EQ(undoList().back().Kind, engine::kDealRounds);
    const Position dealtOnce = Position::Now();
    const std::vector<engine::MoveRecord> history = undoList();

    UndoCommand();
    expectPosition(dealt);
    RedoCommand();
    expectPosition(dealtOnce);
    EXPECT_EQ(undoList(), history);
}

// Three clicks turn the stock onto the waste, King first. The click on the empty stock redeals it
// in its first order and uses the only redeal, so EmptyMark goes from 2 to 1. Four Undos, three
// turns and the redeal, give both values back, and Redo takes them again.
TEST_F(UndoTest, RedealsAreGivenBackByUndoAndUsedAgainByRedo) {
    const std::vector<int> stock = {card(3, Clubs), card(7, Hearts), card(kKing, Spades)};
    makeStockGame(stock, DealMethod::OneToWaste, 1);
    for (int click = 0; click < 3; ++click) clickPile(5);
    EXPECT_THAT(cardsOf(6), ElementsAre(card(kKing, Spades), card(7, Hearts), card(3, Clubs)));
    const Position turned = Position::Now();

    clickPile(5);  // the empty stock: redeal
    EXPECT_EQ(cardsOf(5), stock);
    EXPECT_EQ(engine::table().RedealsUsed, 1);
    EXPECT_EQ(engine::pile(5).EmptyMark, 1) << "no redeal left";
    for (int click = 0; click < 3; ++click) clickPile(5);
    clickPile(5);
    EXPECT_THAT(cardsOf(5), IsEmpty()) << "the only redeal was used";
    const Position end = Position::Now();

    for (int click = 0; click < 3; ++click) UndoCommand();
    UndoCommand();
    expectPosition(turned);
    EXPECT_EQ(engine::table().RedealsUsed, 0);
    EXPECT_EQ(engine::pile(5).EmptyMark, 2);
    while (!redoList().empty()) RedoCommand();
    expectPosition(end);
    EXPECT_EQ(engine::table().RedealsUsed, 1);
    EXPECT_EQ(engine::pile(5).EmptyMark, 1);
}

// The first click turns three cards and the second the last one; the third does nothing, as no
// redeal is allowed. That leaves two records.
TEST_F(UndoTest, ThreeCardsTurnedToTheWasteGoBackInOneClick) {
    makeStockGame({card(3, Clubs), card(7, Hearts), card(kKing, Spades), card(2, Diamonds)}, DealMethod::ThreeToWaste, 0);
    const Position start = Position::Now();
    clickPile(5);
    EXPECT_THAT(cardsOf(6), ElementsAre(card(2, Diamonds), card(kKing, Spades), card(7, Hearts)));
    clickPile(5);
    EXPECT_EQ(cardsOf(6).size(), 4u);
    clickPile(5);  // no redeals
    EXPECT_EQ(cardsOf(6).size(), 4u);
    EXPECT_EQ(undoList().size(), 2u);
    UndoCommand();
    UndoCommand();
    expectPosition(start);
}

// The Nine and Eight leave column 1 empty. Since an empty column here takes only stock or waste
// cards, the after-move step fills it from the stock's top, the Five of Spades.
TEST_F(UndoTest, AFillIsUndoneAndRedoneTogetherWithTheMoveThatEmptiedThePile) {
    // Empty columns take only cards from the stock or the waste, as a designed game may say.
    makeStockGame({card(kKing, Diamonds), card(5, Spades)}, DealMethod::OneToWaste, 0, -1);
    engine::PutCard(card(9, Hearts), 1, false);
    engine::PutCard(card(8, Clubs), 1, false);
    engine::PutCard(card(10, Spades), 2, false);
    engine::PutCard(card(kKing, Clubs), 3, false);
    engine::ClearHistory();
    const Position start = Position::Now();

    drag(card(9, Hearts), 2);  // the block empties column 1, which the after-move step fills
    ASSERT_THAT(cardsOf(1), ElementsAre(card(5, Spades)));
    const Position end = Position::Now();
    const std::vector<engine::MoveRecord> history = undoList();

    UndoCommand();
    expectPosition(start);
    EXPECT_THAT(undoList(), IsEmpty());
    RedoCommand();
    expectPosition(end);
    EXPECT_EQ(undoList(), history);
}

TEST_F(UndoTest, UndoAndRedoOfAnEmptyListDoNothing) {
    arrange(kFreeCell, {{1, {card(5, Hearts)}}});
    const Position start = Position::Now();
    UndoCommand();
    RedoCommand();
    UndoToSnapshotCommand();
    expectPosition(start);
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuRedo"));
}

// The list gets 3000 entries of any listed kind, 99 included, with fields from small ranges and
// about one in ten holding 2,000,000,000. All are undone and then redone, and only the piles'
// counts are checked afterwards.
TEST_F(UndoTest, AHistoryOfNonsenseIsWalkedWithoutHarm) {
    // A history may come from a saved game's file: every entry is taken, whatever it says.
    openGame(kFreeCell, 7);
    std::mt19937 random(7);
    const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int kinds[] = {0, 1, 2, 3, 4, 5, 11, 12, 99};
    std::vector<engine::MoveRecord>& list = engine::undoHistory().UndoList;
    // The two oldest entries, which are undone last, are turn-overs carrying the huge value.
    list = {{engine::kTurnOver, 2'000'000'000, 1, 1, -1, -1}, {engine::kTurnOverAll, 2'000'000'000, 2, 2, -1, -1}};
    for (int i = 0; i < 3000; ++i) {
        const bool huge = any(0, 9) == 0;
        list.push_back({kinds[any(0, 8)], huge ? 2'000'000'000 : any(-5, 230), any(-3, 25), any(-3, 25), any(-1, 1),
                        any(-1, 0)});
    }
    while (!undoList().empty()) UndoOne();
    while (!redoList().empty()) RedoOne();
    for (int p = 1; engine::IsPile(p); ++p) {
        EXPECT_GE(engine::pile(p).CardCount, 0);
        EXPECT_LE(engine::pile(p).CardCount, engine::kMaxPileCards);
    }
}

// ---- Any sequence of moves ------------------------------------------------------------------

// The designed game's kind of table that the catalogue's games lack: a stock dealing to a waste,
// redeals, and empty columns filled from the stock or the waste. The catalogue's games are
// played at random by random_play_test.cpp.
TEST_F(UndoTest, UndoingEverythingRestoresTheDealAndRedoingEverythingTheEnd) {
    constexpr int kDeals = 51;
    constexpr int kActions = 80;
    std::mt19937 random(20250611);
    int moves = 0;
    for (int deal = 0; deal < kDeals; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        // Few cards, so that the stock runs out and columns empty within the actions.
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 1);
        std::shuffle(deck.begin(), deck.end(), random);
        deck.resize(14);
        // deal % 2 alternates between the first two DealMethod values. The game allows 2 redeals,
        // and -1 lets empty columns take only stock and waste cards.
        makeStockGame(deck, DealMethod(deal % 2), 2, -1);
        // The opening deal comes before ClearHistory, so undoing stops at the dealt position.
        engine::DealRounds(5, 1, 1, 3, engine::kFaceUp, false);
        engine::ClearHistory();
        const Position dealt = Position::Now();
        // The picker is seeded from the same generator, so every run repeats the same deals and
        // actions.
        random_play::ActionPicker picker(random());
        for (int action = 0; action < kActions; ++action) random_play::Perform(picker.Next());
        const Position end = Position::Now();
        const std::vector<engine::MoveRecord> history = undoList();
        moves += static_cast<int>(history.size());

        while (!undoList().empty()) UndoCommand();
        expectPosition(dealt);
        // What was still undone at the end stays on the redo list, below the rest.
        while (undoList().size() < history.size() && !redoList().empty()) RedoCommand();
        expectPosition(end);
        EXPECT_EQ(undoList(), history);
        // Stops at the first failing deal so its trace is not buried under later ones.
        if (HasFailure()) return;
    }
    EXPECT_GT(moves, kDeals * 10) << "the sequences should be made of moves";
}

}  // namespace
}  // namespace play
