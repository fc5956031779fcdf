/*
 * Tests the pile table: placing and taking cards, dealing rounds, single and block moves, turning
 * piles over, filling empty piles, flips, clearing history, run detection, hit-testing and layout,
 * and painting empty-pile marks. The PileTableTest fixture fixes the face-up and face-down steps
 * and builds piles as side-by-side columns, so expected positions can be worked out by hand. Each
 * test builds a table, calls the engine functions, then checks card positions and flags through
 * cardlib and the MoveRecord entries appended to the undo list. Parameterised suites cover
 * placement offsets, IsRun suit modes and the symbol each empty-pile mark paints.
 */
#include "engine/pile_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/card_library.h"
#include "engine/undo_history.h"
#include "platform/graphics.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class PileTableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With these two steps, every expected offset in the placement cases is a sum of 22s and
        // 6s.
        table().FaceUpStep = 22;
        table().FaceDownStep = 6;
    }

    // Piles side by side, each a column 100 pixels wide from y = 50 down.
    static void makePiles(int count, int spreadY = 1) {
        // The count is set first and the table is then rebuilt, so piles 1 to count exist before
        // their bounds are filled in.
        table().PileCount = count;
        NewPileTable();
        for (int p = 1; p <= count; ++p) {
            // Pile p spans x = 100p to 100p + 100, so pile 1 covers 100 to 200 and pile 2 covers
            // 200 to 300, sharing the edge at 200 that PileAt must reject.
            pile(p).Left = 100 * p;
            pile(p).Right = 100 * p + 100;
            pile(p).Top = 50;
            pile(p).Bottom = 500;
            // A spread of 1 fans cards downward, while 0 stacks them, as the Stacked placement
            // cases show.
            pile(p).SpreadY = spreadY;
        }
    }

    // Cards are put without animation in list order, so the last card in the list becomes the
    // pile's top; status 1 is face up and 0 face down.
    static void putAll(int p, const std::vector<int>& cards, std::int32_t status = 1) {
        for (int card : cards) {
            cardlib::SetCardStatus(card, status);
            PutCard(card, p, false);
        }
    }

    static std::vector<int> cardsOf(int p) {
        // Slots are numbered from 1 and index 0 is skipped, so the copy starts one element in and
        // takes CardCount entries.
        return {pile(p).Cards.begin() + 1, pile(p).Cards.begin() + 1 + pile(p).CardCount};
    }

    static std::vector<int> counts() {
        std::vector<int> result;
        for (int p = 1; p <= table().PileCount; ++p) result.push_back(pile(p).CardCount);
        return result;
    }

    static const std::vector<MoveRecord>& undoList() { return undoHistory().UndoList; }
};

struct PlacementCase {
    std::string name;
    int faceDownCount;
    int spreadY;
    std::vector<int> offsets;  // y of slots 1, 2, ... below Top
};

class PutCardPlacement : public PileTableTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PutCardPlacement, PlacesEachCardByItsSlotAndBlocksTheOneBelow) {
    const PlacementCase& c = GetParam();
    // Each case runs twice, so animated placement must end at the same coordinates and flags as
    // immediate placement.
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate ? "animated" : "at once");
        makePiles(1, c.spreadY);
        cardlib::SetDefaultValues();
        pile(1).FaceDownCount = c.faceDownCount;
        for (int slot = 1; slot <= static_cast<int>(c.offsets.size()); ++slot) {
            // Cards 21 upward are used, so slot n holds card 20 + n.
            const int card = 20 + slot;
            PutCard(card, 1, animate);
            EXPECT_EQ(cardlib::GetCardX(card), 100);
            EXPECT_EQ(cardlib::GetCardY(card), 50 + c.offsets[slot - 1]) << "slot " << slot;
            // User2 receives the pile number and User3 the slot number.
            EXPECT_EQ(cardlib::GetUser2(card), 1);
            EXPECT_EQ(cardlib::GetUser3(card), slot);
            EXPECT_EQ(cardlib::GetCardBlocked(card), 0);
            if (slot > 1) {
                // Putting a card on top blocks the card it covers, so only the top card stays
                // unblocked.
                EXPECT_EQ(cardlib::GetCardBlocked(card - 1), 1);
            }
        }
        EXPECT_EQ(pile(1).CardCount, static_cast<int>(c.offsets.size()));
    }
}

// The step after a slot is 6 while that slot is within the face-down count, otherwise 22 times the
// spread. For example, with two face-down cards slots 2 and 3 sit at 6 and 12, and slot 4 at 12 +
// 22 = 34. With no spread, only the face-down base adds its 6, so every later slot stays at 6. A
// negative count places cards as if it were 0.
INSTANTIATE_TEST_SUITE_P(
    CardPositionRule, PutCardPlacement,
    ::testing::Values(PlacementCase{"FannedFaceUp", 0, 1, {0, 22, 44, 66}},
                      PlacementCase{"TwoFaceDownSteps", 2, 1, {0, 6, 12, 34}},
                      PlacementCase{"CountBelowZeroIsNone", -1, 1, {0, 22, 44, 66}},
                      PlacementCase{"StackedBaseShowsAbove", 1, 0, {0, 6, 6, 6}},
                      PlacementCase{"Stacked", 0, 0, {0, 0, 0}}),
    [](const auto& test) { return test.param.name; });

TEST_F(PileTableTest, TakeCardClearsTheTopSlotAndUnblocksTheNewTop) {
    makePiles(1);
    putAll(1, {5, 6, 7});
    // Only the top card is taken; card 6 becomes the top and is unblocked, while card 5 stays
    // blocked beneath it.
    TakeCard(7, false);
    EXPECT_THAT(cardsOf(1), ElementsAre(5, 6));
    EXPECT_EQ(pile(1).Cards[3], 0);
    EXPECT_EQ(cardlib::GetCardBlocked(6), 0);
    EXPECT_EQ(cardlib::GetCardBlocked(5), 1);
    EXPECT_EQ(TopCard(1), 6);
}

TEST_F(PileTableTest, TopCardOfAnEmptyOrMissingPileIsNone) {
    makePiles(1);
    EXPECT_EQ(TopCard(1), 0);
    // Pile 2 does not exist in a one-pile table, yet the result is 0, the same as for an empty
    // pile.
    EXPECT_EQ(TopCard(2), 0);
}

// Every call here is invalid: pile 0 and pile 3 lie outside a two-pile table, and card 5 is
// covered by 6 for the take and both moves. The check shows that none of them changes a pile or
// adds an undo record.
TEST_F(PileTableTest, RefusesWhatWouldBreakTheTable) {
    makePiles(2);
    putAll(1, {5, 6});
    PutCard(7, 0, false);
    PutCard(7, 3, false);
    TakeCard(5, false);  // covered
    table().MovingCard = 5;
    MoveOneCard(2);
    table().BlockCards = {5};
    table().BlockSize = 1;
    MoveBlockCards(2);
    EXPECT_THAT(cardsOf(1), ElementsAre(5, 6));
    EXPECT_THAT(cardsOf(2), ElementsAre());
    EXPECT_TRUE(undoList().empty());
}

TEST_F(PileTableTest, DealRoundsGivesTheFirstPilesMoreFromAShortSource) {
    makePiles(9);
    putAll(9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Ten cards dealt over piles 1 to 8: the first round gives each pile one card, and the two
    // left over go to piles 1 and 2 in the second round, which ends early once the source is
    // empty.
    DealRounds(9, 2, 1, 8, kFaceUp, false);
    EXPECT_THAT(counts(), ElementsAre(2, 2, 1, 1, 1, 1, 1, 1, 0));
    // The closing kDealRounds record carries 10, the number of cards actually dealt, not rounds
    // times piles.
    EXPECT_EQ(undoList().back(), (MoveRecord{kDealRounds, 10, 1, 0, -1, 0}));
}

TEST_F(PileTableTest, DealRoundsRecordsEachCardAndTheCountActuallyDealt) {
    makePiles(13);
    putAll(1, {30, 31});
    // One round over piles 12 and 13 takes the source's top card first, so 31 lands on pile 12 and
    // 30 on pile 13.
    DealRounds(1, 1, 12, 13, kFaceUp, false);
    EXPECT_THAT(cardsOf(12), ElementsAre(31));
    EXPECT_THAT(cardsOf(13), ElementsAre(30));
    // With the last argument false, each card gets its own kCardMove record before the summary
    // record.
    EXPECT_THAT(undoList(), ElementsAre(MoveRecord{kCardMove, 31, 1, 12, -1, 0}, MoveRecord{kCardMove, 30, 1, 13, -1, 0},
                                        MoveRecord{kDealRounds, 2, 1, 0, -1, 0}));

    undoHistory().UndoList.clear();
    // With the last argument true, only the summary record is appended, and its Card field is 0.
    DealRounds(1, 1, 12, 13, kFaceUp, true);
    ASSERT_EQ(undoList().size(), 1u);
    EXPECT_EQ(undoList()[0].Kind, kDealRounds);
    EXPECT_EQ(undoList()[0].Card, 0);
}

TEST_F(PileTableTest, DealRoundsFaceDownDisablesTheDealtCardsAndEnablesTheSourceTop) {
    makePiles(3);
    putAll(1, {40, 41, 42}, 0);
    cardlib::SetCardDisabled(41, -1);
    // Dealing face down from a face-down source: cards 42 and 41 are dealt, and 41 is disabled
    // even though it was set to -1 beforehand.
    DealRounds(1, 1, 2, 3, kFaceDown, true);
    for (int card : {42, 41}) {
        EXPECT_EQ(cardlib::GetCardStatus(card), 0);
        EXPECT_EQ(cardlib::IsCardDisabled(card), 1);
    }
    // Card 40, now the source's top, ends enabled.
    EXPECT_EQ(cardlib::IsCardDisabled(40), 0);
    // The source's top was face down like the deal: no face changed.
    EXPECT_EQ(undoList().back(), (MoveRecord{kDealRounds, 2, 0, -1, 0, -1}));
}

TEST_F(PileTableTest, MoveBlockCardsKeepsTheBlockInOrderAndRecordsTopCardFirst) {
    makePiles(2);
    putAll(1, {1, 2, 3, 4});
    putAll(2, {9});
    table().MovingCard = 2;
    table().TargetCard = 9;
    table().BlockCards = {2, 3, 4};
    table().BlockSize = 3;
    // A pile argument of 0 sends the block to the pile holding TargetCard, here pile 2.
    MoveBlockCards(0);
    EXPECT_THAT(cardsOf(1), ElementsAre(1));
    EXPECT_THAT(cardsOf(2), ElementsAre(9, 2, 3, 4));
    EXPECT_EQ(cardlib::GetCardBlocked(1), 0);
    EXPECT_EQ(cardlib::GetCardBlocked(3), 1);
    // Card 4 lands in slot 4 of pile 2, at 50 + 3 × 22 = 116.
    EXPECT_EQ(cardlib::GetCardY(4), 50 + 3 * 22);
    // Cards are recorded top first (4, 3, 2) and followed by one kBlockMove record holding the
    // block size of 3.
    EXPECT_THAT(undoList(), ElementsAre(MoveRecord{kCardMove, 4, 1, 2, 0, 0}, MoveRecord{kCardMove, 3, 1, 2, 0, 0},
                                        MoveRecord{kCardMove, 2, 1, 2, 0, 0}, MoveRecord{kBlockMove, 3, 1, 2, 0, 0}));
}

TEST_F(PileTableTest, MoveOneCardGoesToTheTargetCardsPile) {
    makePiles(2);
    putAll(1, {1, 2});
    putAll(2, {9});
    table().MovingCard = 2;
    table().TargetCard = 9;
    MoveOneCard(0);
    EXPECT_THAT(cardsOf(2), ElementsAre(9, 2));
    EXPECT_THAT(undoList(), ElementsAre(MoveRecord{kCardMove, 2, 1, 2, 0, 0}));
}

TEST_F(PileTableTest, TurningOverReversesTheOrderAndTheFaces) {
    makePiles(3);
    putAll(1, {1, 2, 3}, 0);
    // Moving all of pile 1 onto pile 2 reverses the order and turns each card face up.
    TurnOverAll(1, 2);
    EXPECT_THAT(cardsOf(2), ElementsAre(3, 2, 1));
    for (int card : {1, 2, 3}) EXPECT_EQ(cardlib::GetCardStatus(card), 1);
    // Asking for 5 cards from a 3-card pile moves all 3, reverses them back, and records 3.
    TurnOverCards(5, 2, 3);
    EXPECT_THAT(cardsOf(3), ElementsAre(1, 2, 3));
    EXPECT_THAT(undoList(), ElementsAre(MoveRecord{kTurnOverAll, 3, 1, 2, -1, -1}, MoveRecord{kTurnOver, 3, 2, 3, -1, -1}));
}

TEST_F(PileTableTest, FillEmptyFromFillsOnlyEmptyPilesAndCountsTheEarlierMove) {
    makePiles(4);
    putAll(2, {7});
    putAll(4, {1, 2, 3});
    cardlib::SetCardDisabled(2, -1);
    // Only piles 1 and 3 are empty, so the source's top card 3 fills pile 1 and card 2 fills pile
    // 3. Pile 2 keeps its single card.
    FillEmptyFrom(4, true, 1, 3, 1);
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1, 1));
    // Card 3 ends face down and card 2 ends enabled. The summary's count is 3, even though only
    // two cards moved in this call.
    EXPECT_EQ(cardlib::GetCardStatus(3), 0);
    EXPECT_EQ(cardlib::IsCardDisabled(2), 0);
    EXPECT_THAT(undoList(), ElementsAre(MoveRecord{kCardMove, 3, 4, 1, -1, -1}, MoveRecord{kCardMove, 2, 4, 3, -1, -1},
                                        MoveRecord{kFillEmpty, 3, 0, 0, 0, 0}));

    undoHistory().UndoList.clear();
    table().FirstTableau = 1;
    table().LastTableau = 3;
    // With no range given, the table's FirstTableau to LastTableau range is used; piles 1 to 3 all
    // hold cards now, so nothing moves or is recorded.
    FillEmptyFrom(4, false);  // nothing is empty
    EXPECT_TRUE(undoList().empty());
}

TEST_F(PileTableTest, TurnUpTopsMayTakeTheFaceDownCountBelowZero) {
    makePiles(2);
    putAll(1, {5}, 0);
    cardlib::SetCardDisabled(5, -1);
    putAll(2, {6});
    // Only pile 1's top is face down, so only it is turned up and recorded. Its face-down count
    // drops from 0 to -1.
    TurnUpTops(1, 2);
    EXPECT_EQ(cardlib::GetCardStatus(5), 1);
    EXPECT_EQ(cardlib::IsCardDisabled(5), 0);
    EXPECT_EQ(pile(1).FaceDownCount, -1);
    EXPECT_THAT(undoList(), ElementsAre(MoveRecord{kTurnUp, 5, 1, 1, -1, 0}));
    PutCard(7, 1, false);
    EXPECT_EQ(cardlib::GetCardY(7), 50 + 22);  // placed as if the count were 0
}

TEST_F(PileTableTest, FlipCardTurnsOverOrSetsTheFace) {
    makePiles(1);
    putAll(1, {5, 6});
    // With one argument the card's face is turned over, taking card 5 from up to down.
    FlipCard(5);
    EXPECT_EQ(cardlib::GetCardStatus(5), 0);
    // The second argument ends up in the record's fifth field, and the card is turned face up.
    FlipCard(5, 7);
    EXPECT_EQ(cardlib::GetCardStatus(5), 1);
    EXPECT_EQ(cardlib::GetCardBlocked(5), 0);  // turning a card up frees it
    EXPECT_EQ(undoList().back(), (MoveRecord{kFlip, 5, 0, 0, 7, 0}));
}

TEST_F(PileTableTest, ClearHistoryEmptiesBothListsAndDisablesUndoAndRedo) {
    undoHistory().UndoList.resize(3);
    undoHistory().RedoList.resize(2);
    undoHistory().SnapshotMark = 2;
    // The controls are enabled first so the test can show that ClearHistory disables all four.
    for (const char* control : {"mnuUndo", "cmdUndo", "mnuRedo", "cmdRedo"}) window->setControlEnabled(control, true);
    ClearHistory();
    EXPECT_TRUE(undoHistory().UndoList.empty());
    EXPECT_TRUE(undoHistory().RedoList.empty());
    // -1 is the mark's empty value after clearing.
    EXPECT_EQ(undoHistory().SnapshotMark, -1);
    for (const char* control : {"mnuUndo", "cmdUndo", "mnuRedo", "cmdRedo"}) EXPECT_FALSE(window->isEnabled(control));
}

// ---- IsRun -------------------------------------------------------------------------------------

// King down to Ace; alternating takes suits 1 and 2 in turn, otherwise all of suit 1.
std::vector<int> kingToAce(bool alternating) {
    std::vector<int> cards;
    // Odd values stay in suit 1 and even ones move to suit 2 by adding 13, so the King stays 13
    // and the Queen becomes 25.
    for (int value = 13; value >= 1; --value) cards.push_back(alternating && value % 2 == 0 ? 13 + value : value);
    return cards;
}

struct RunCase {
    std::string name;
    std::vector<int> cards;  // bottom to top
    int slot;
    int suitMode;
    bool expected;
    // 0 means every card stays face up; otherwise this is the 1-based slot turned face down.
    int faceDownSlot = 0;
};

// Appends one list to another, so a case can put extra cards above or below a run.
std::vector<int> operator+(std::vector<int> below, const std::vector<int>& above) {
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

class IsRunCases : public PileTableTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(IsRunCases, ChecksAKingToAceRunUpToTheTop) {
    const RunCase& c = GetParam();
    makePiles(1);
    putAll(1, c.cards);
    if (c.faceDownSlot) cardlib::SetCardStatus(c.cards[c.faceDownSlot - 1], 0);
    EXPECT_EQ(IsRun(1, c.slot, c.suitMode), c.expected);
}

// The cases show the suit modes: 0 needs one suit, 1 accepts one colour, 2 accepts any suits and 3
// needs alternating colours. The run must reach the pile's top and hold all thirteen cards. A
// face-down card inside it breaks the run, but a face-down top card does not.
INSTANTIATE_TEST_SUITE_P(
    WonTest, IsRunCases,
    ::testing::Values(RunCase{"OneSuit", kingToAce(false), 1, 0, true},
                      RunCase{"OneSuitIsOneColour", kingToAce(false), 1, 1, true},
                      RunCase{"OneSuitDoesNotAlternate", kingToAce(false), 1, 3, false},
                      RunCase{"AlternatingColours", kingToAce(true), 1, 3, true},
                      RunCase{"AlternatingIsNotOneSuit", kingToAce(true), 1, 0, false},
                      RunCase{"AnySuitsAtAll", kingToAce(true), 1, 2, true},
                      RunCase{"ACardOnTopOfTheRun", kingToAce(false) + std::vector<int>{40}, 1, 0, false},
                      RunCase{"ARunOverAnotherCard", std::vector<int>{40} + kingToAce(false), 2, 0, true},
                      RunCase{"TooShort", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 1, 2, false},
                      RunCase{"AFaceDownCardInside", kingToAce(false), 1, 0, false, 5},
                      RunCase{"OnlyTheTopCardFaceDown", kingToAce(false), 1, 0, true, 13}),
    [](const auto& test) { return test.param.name; });

// ---- Geometry ----------------------------------------------------------------------------------

TEST_F(PileTableTest, PileAtIsStrictOnEveryEdge) {
    makePiles(2);
    // Points strictly inside a column map to its pile. The left edge, the shared edge, Top and
    // Bottom all give 0, as does any point left of pile 1.
    EXPECT_EQ(PileAt(150, 100), 1);
    EXPECT_EQ(PileAt(250, 100), 2);
    EXPECT_EQ(PileAt(200, 100), 0);  // the edge the two columns share
    EXPECT_EQ(PileAt(100, 100), 0);
    EXPECT_EQ(PileAt(150, 50), 0);
    EXPECT_EQ(PileAt(150, 500), 0);
    EXPECT_EQ(PileAt(150, 51), 1);
    EXPECT_EQ(PileAt(50, 100), 0);
}

TEST_F(PileTableTest, ColumnsAndRowsShareTheFreeSpaceRoundingHalvesToEven) {
    // 800 pixels, 8 columns of 71: gaps of 232 / 9 = 25.8, rounded to 26.
    table().CardWidth = 71;
    // Gap = (800 − 8 × 71) / 9 = 25.8, which rounds to 26, and column i sits at i gaps plus i − 1
    // card widths.
    EXPECT_EQ(ColumnX(8, 1), 26);
    EXPECT_EQ(ColumnX(8, 2), 26 * 2 + 71);
    // Index 9 past the eight columns still gets its position from the same formula.
    EXPECT_EQ(ColumnX(8, 9), 9 * 26 + 8 * 71);
    table().CardWidth = 795;  // a gap of 2.5
    // 2.5 rounds to the even 2 and 3.5 to the even 4, so halves go to even values rather than
    // always up.
    EXPECT_EQ(ColumnX(1, 1), 2);
    table().CardWidth = 793;  // a gap of 3.5
    EXPECT_EQ(ColumnX(1, 1), 4);

    table().TopMargin = 28;
    table().CardHeight = 567;  // (600 - 28 - 567) / 2 = 2.5
    // Rows share 600 − TopMargin pixels: one row of 567 leaves a gap of 2.5, which rounds to 2, so
    // y = 28 + 2.
    EXPECT_EQ(RowY(1, 1), 30);
    EXPECT_EQ(RowY(1, 2), 28 + 4 + 567);
    table().CardHeight = 96;  // (572 - 384) / 5 = 37.6
    // Four rows of 96 in 572 pixels leave 188 / 5 = 37.6, which rounds to 38; row 3 sits below
    // three gaps and two cards.
    EXPECT_EQ(RowY(4, 3), 28 + 3 * 38 + 2 * 96);
}

// ---- Marks -------------------------------------------------------------------------------------

struct MarkCase {
    std::string name;
    int mark;
    int accepts;
    int symbol;  // painted symbol; 0 nothing; -1 the current card back
    bool rangeOnly = false;  // painted through PaintPileMarks alone
};

class PileMarks : public PileTableTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    // Pile 3 is placed above FirstFoundation 2, and only its Left and Top are set before painting.
    static constexpr int kPile = 3;
    static constexpr int kX = 310;
    static constexpr int kY = 120;

    // Reads the card-sized rectangle at the pile's corner, row by row, for whole-image comparison.
    static std::vector<platform::Pixel> screenUnderPile() {
        const platform::Surface* screen = platform::windowScreen(window->handle());
        std::vector<platform::Pixel> pixels;
        for (int y = kY; y < kY + table().CardHeight; ++y)
            for (int x = kX; x < kX + table().CardWidth; ++x) pixels.push_back(screen->at(x, y));
        return pixels;
    }
};

TEST_P(PileMarks, PaintsTheMarkOfEachPile) {
    const MarkCase& c = GetParam();
    table().PileCount = kPile;
    table().FirstFoundation = 2;
    NewPileTable();
    pile(kPile).Left = kX;
    pile(kPile).Top = kY;
    pile(kPile).EmptyMark = c.mark;
    pile(kPile).EmptyAccepts = c.accepts;

    // The screen is cleared before each capture, so the painted image, the blank image and the
    // directly drawn image all start from the same state.
    platform::clearWindow(window->handle());
    const auto blank = screenUnderPile();
    if (c.rangeOnly) PaintPileMarks(kPile, kPile);
    else PaintMarks();
    const auto painted = screenUnderPile();

    platform::clearWindow(window->handle());
    if (c.symbol > 0) cardlib::DrawSymbol(window->handle(), c.symbol, kX, kY);
    if (c.symbol < 0) cardlib::DrawBack(window->handle(), 0, kX, kY);
    const auto expected = screenUnderPile();
    // The mark must match drawing its symbol or the card back directly, and must differ from the
    // blank screen exactly when a symbol is expected.
    EXPECT_TRUE(painted == expected);
    EXPECT_EQ(painted == blank, c.symbol == 0);
}

// Mark 5 paints the symbol for the accepted value: accepts 1, 2 and 13 give 4, 5 and 16, that is
// accepts + 3. Accepts 0 paints nothing, and 14 paints symbol 2. The range-only cases show that
// PaintPileMarks paints mark 5 and the pile-number mark but not mark 6.
INSTANTIATE_TEST_SUITE_P(
    EmptyMarks, PileMarks,
    ::testing::Values(MarkCase{"None", 0, 0, 0}, MarkCase{"StockMark", 1, 0, 1}, MarkCase{"NoRedealMark", 2, 0, 2},
                      MarkCase{"Outline", 3, 0, 3}, MarkCase{"CardBack", 4, 0, -1},
                      MarkCase{"AcceptedAce", 5, 1, 4}, MarkCase{"AcceptedKing", 5, 13, 16},
                      MarkCase{"AcceptsNothing", 5, 14, 2}, MarkCase{"AcceptsAnything", 5, 0, 0},
                      MarkCase{"Ace", 6, 0, 4}, MarkCase{"King", 7, 0, 16}, MarkCase{"LetterOfMark", 12, 0, 5},
                      MarkCase{"PastTheLetters", 25, 0, 0}, MarkCase{"FoundationOrder", -19, 0, 6},
                      MarkCase{"PileNumber", -18, 0, 6}, MarkCase{"RangePaintsPileNumber", -18, 0, 6, true},
                      MarkCase{"RangeSkipsAce", 6, 0, 0, true}, MarkCase{"RangePaintsAccepted", 5, 2, 5, true}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace engine
