/*
 * Tests the library's point, overlap and destination queries and its drag calls on the CardTable
 * fixture. Dealt-card hits follow the deal stamp (DealOrder), so the enabled card stamped last
 * wins. Free-card hits go by lowest card code, whatever the stacking. The drag tests follow one
 * press, move and release through InitDrag, DoDrag or BlockDrag, and EndDrag or EndBlockDrag,
 * checking mouse capture and ActiveCard at each step.
 */
#include <array>
#include <climits>

#include "tests/cardlib/card_table.h"

namespace cardtest {
namespace {

using HitTesting = CardTable;
using Dragging = CardTable;

// Returns the record by reference, so tests can read fields or overwrite DealOrder directly.
dexlin::CardRecord& card(int code) { return dexlin::library().cards[code]; }

// Sets the position through SetCardX and SetCardY alone, without DealCard.
void place(int code, int x, int y) {
    SetCardX(code, x);
    SetCardY(code, y);
}

TEST_F(HitTesting, PointInDealtCardFindsTheTopmostDealtEnabledCard) {
    DealCard(window(), 5, 10, 10);
    DealCard(window(), 2, 12, 12);
    EXPECT_EQ(PointInDealtCard(13, 13), 2);
    EXPECT_EQ(PointInDealtCard(11, 11), 5);
    MoveCard(window(), 5, 1, 0);  // moving stamps it on top
    EXPECT_EQ(PointInDealtCard(13, 13), 5);
    SetCardDisabled(5, -1);
    EXPECT_EQ(PointInDealtCard(13, 13), 2);
    // 0 is the "no card" answer.
    RemoveCard(window(), 2);
    EXPECT_EQ(PointInDealtCard(13, 13), 0);

    // Left and top edges are inside, right and bottom edges outside.
    DealCard(window(), 9, 40, 40);
    EXPECT_EQ(PointInDealtCard(40, 40), 9);
    EXPECT_EQ(PointInDealtCard(40 + cardWidth() - 1, 40 + cardHeight() - 1), 9);
    EXPECT_EQ(PointInDealtCard(40 + cardWidth(), 40), 0);
    EXPECT_EQ(PointInDealtCard(40, 40 + cardHeight()), 0);
    // A dealt card whose stamp is 0 no longer counts as hit.
    card(9).DealOrder = 0;
    EXPECT_EQ(PointInDealtCard(40, 40), 0);
}

TEST_F(HitTesting, PointInFreeCardTakesTheLowestCodedFreeCardWhateverTheStacking) {
    place(5, 10, 10);
    place(2, 12, 12);
    place(1, 13, 13);
    SetCardDisabled(1, -1);
    EXPECT_EQ(PointInFreeCard(13, 13), 2);  // dealt or not
    // After AdjustCardBlocked(2, -1), card 2 stops counting as free, so the next lowest code, 5,
    // is found.
    AdjustCardBlocked(2, -1);
    EXPECT_EQ(PointInFreeCard(13, 13), 5);
    AdjustCardBlocked(5, -1);
    EXPECT_EQ(PointInFreeCard(13, 13), 0);
}

TEST_F(HitTesting, PointInCardTopLooksOnlyAtTheTopStrip) {
    // With an offset of 16, card 7 at y = 30 answers for rows 30 to 45 only: y = 45 hits and y =
    // 46 misses. x = 39 misses because it lies left of the card.
    SetOffSet(16);
    place(7, 40, 30);
    AdjustCardBlocked(7, -1);  // covered cards still count
    EXPECT_EQ(PointInCardTop(43, 45), 7);
    EXPECT_EQ(PointInCardTop(43, 46), 0);
    EXPECT_EQ(PointInCardTop(39, 35), 0);
    // Card 3's strip (rows 40 to 55) also contains (43, 45), and 3 is reported. After 3 is
    // disabled, the point falls back to 7.
    place(3, 41, 40);
    EXPECT_EQ(PointInCardTop(43, 45), 3);
    SetCardDisabled(3, -1);
    EXPECT_EQ(PointInCardTop(43, 45), 7);
}

TEST_F(HitTesting, CardsOverlapWhenCloserThanACardInBothDirections) {
    const int w = cardWidth();
    const int h = cardHeight();
    struct Case {
        int x, y, expected;
    };
    // Offsets one pixel short of a card size in both axes overlap. A full card width or height
    // apart does not. Every case is checked in both argument orders, so the test is symmetric.
    for (const Case& c : {Case{w - 1, h - 1, 1}, {-(w - 1), 0, 1}, {w, 0, 0}, {0, -h, 0}, {0, 0, 1}}) {
        place(1, 50, 50);
        place(2, 50 + c.x, 50 + c.y);
        EXPECT_EQ(CardsOverlap(1, 2), c.expected) << c.x << ", " << c.y;
        EXPECT_EQ(CardsOverlap(2, 1), c.expected);
    }
    // Extreme coordinates must not overflow into a false overlap. Codes 218 and -1 are refused
    // with 0.
    place(2, INT_MIN, INT_MAX);
    EXPECT_EQ(CardsOverlap(1, 2), 0);
    EXPECT_EQ(CardsOverlap(1, 218), 0);
    EXPECT_EQ(CardsOverlap(-1, 1), 0);
}

TEST_F(HitTesting, DestinationsAreTheTopmostFreeCardButNeverTheDraggedOnesOrUnstamped) {
    // 13 and 14 are stamped, with 14 on top. 14 is then removed but keeps its stamp, 12 is placed
    // but never stamped, and 10 is dealt last as the dragged card. So 14 is 10's destination,
    // while 10 itself and the unstamped 12 are skipped.
    DealCard(window(), 13, 52, 52);
    DealCard(window(), 14, 54, 54);
    RemoveCard(window(), 14);  // keeps its stamp; dealing does not matter here
    place(12, 51, 51);         // never stamped
    DealCard(window(), 10, 50, 50);
    EXPECT_EQ(GetFreeDestination(10), 14);
    AdjustCardBlocked(14, -1);
    EXPECT_EQ(GetFreeDestination(10), 13);
    SetCardDisabled(13, -1);
    EXPECT_EQ(GetFreeDestination(10), 0);

    SetCardDisabled(13, 0);
    AdjustCardBlocked(14, 0);
    // With 14 inside the dragged block it is skipped and 13 is found. With count 1, only 10 counts
    // as dragged, so 14 qualifies again.
    const std::array block{10, 14};
    EXPECT_EQ(GetFreeBlockDestination(block.data(), 2), 13);
    EXPECT_EQ(GetFreeBlockDestination(block.data(), 1), 14);
    // An out-of-range code in the block, a count of 0 or less, or a null array all give 0.
    const std::array stranger{10, 300};
    EXPECT_EQ(GetFreeBlockDestination(stranger.data(), 2), 0);
    EXPECT_EQ(GetFreeBlockDestination(block.data(), 0), 0);
    EXPECT_EQ(GetFreeBlockDestination(block.data(), -1), 0);
    EXPECT_EQ(GetFreeBlockDestination(nullptr, 1), 0);
    EXPECT_EQ(GetFreeDestination(218), 0);
}

TEST_F(Dragging, APressOnACardStartsADragThatEndsOnTheCardBeneath) {
    // A press on bare table returns 0 and captures nothing.
    EXPECT_EQ(InitDrag(window(), 25, 25), 0);
    EXPECT_EQ(platform::mouseCaptureWindow(), 0);

    DealCard(window(), 6, 60, 20);
    DealCard(window(), 4, 20, 20);
    EXPECT_EQ(InitDrag(window(), 25, 25), 4);
    EXPECT_EQ(platform::mouseCaptureWindow(), window());

    // The mouse moved by (5, 2) from the press at (25, 25), so card 4 moves from (20, 20) to (25,
    // 22). Repeating the same point must not stamp again.
    DoDrag(window(), 30, 27);
    EXPECT_EQ(card(4).X, 25);
    EXPECT_EQ(card(4).Y, 22);
    const std::int32_t stamps = dexlin::library().DealCounter;
    DoDrag(window(), 30, 27);
    EXPECT_EQ(dexlin::library().DealCounter, stamps);

    // The grab offset of 5 is kept, so the release at x = 65 puts card 4 at 60. Card 6, lying
    // beneath, is returned, and ActiveCard and the capture are cleared.
    EXPECT_EQ(EndDrag(window(), 65, 27), 6);
    EXPECT_EQ(card(4).X, 60);
    EXPECT_EQ(dexlin::library().ActiveCard, 0);
    EXPECT_EQ(platform::mouseCaptureWindow(), 0);
}

TEST_F(Dragging, AFreeCardIsPickedUpBeforeTheTopmostDealtOne) {
    DealCard(window(), 2, 20, 20);
    DealCard(window(), 8, 20, 26);
    AdjustCardBlocked(8, -1);
    // Card 8 is dealt later and lies on top at (22, 30), but it is blocked, so the free card 2
    // beneath is picked.
    EXPECT_EQ(InitDrag(window(), 22, 30), 2);
    AbortDrag();
    AdjustCardBlocked(2, -1);
    EXPECT_EQ(InitDrag(window(), 22, 30), 8);  // no free card: the topmost dealt one, although covered
    AbortDrag();
    // AbortDrag leaves the card where it was and releases the capture.
    EXPECT_EQ(card(8).X, 20);
    EXPECT_EQ(platform::mouseCaptureWindow(), 0);
}

TEST_F(Dragging, ABlockFollowsTheMouseAndNeverLandsOnItself) {
    DealCard(window(), 30, 80, 24);
    DealCard(window(), 4, 20, 20);
    DealCard(window(), 5, 20, 26);
    const std::array block{4, 5};
    ASSERT_EQ(InitDrag(window(), 22, 21), 4);
    // The press at (22, 21) grabbed card 4 with offset (2, 1). The mouse then moves 28 to the
    // right, so both block cards go from x = 20 to 48.
    BlockDrag(window(), block.data(), 2, 50, 21);
    EXPECT_EQ(card(4).X, 48);
    EXPECT_EQ(card(5).X, 48);
    // The release at (82, 23) puts card 4 at (80, 22) and card 5 at (80, 28), keeping their
    // 6-pixel gap. Card 30 beneath is returned, and the block's own cards are never returned.
    EXPECT_EQ(EndBlockDrag(window(), block.data(), 2, 82, 23), 30);
    EXPECT_EQ(card(4).X, 80);
    EXPECT_EQ(card(5).Y, 28);
    EXPECT_LT(card(4).DealOrder, card(5).DealOrder);
    EXPECT_EQ(platform::mouseCaptureWindow(), 0);
}

TEST_F(Dragging, SetActiveCardChangesTheDraggedCardOnlyDuringADrag) {
    // Outside a drag the call is ignored. During a drag, 218 and -1 are refused, and AbortDrag
    // resets ActiveCard to 0.
    SetActiveCard(5);
    EXPECT_EQ(dexlin::library().ActiveCard, 0);
    DealCard(window(), 4, 20, 20);
    InitDrag(window(), 22, 22);
    SetActiveCard(9);
    EXPECT_EQ(dexlin::library().ActiveCard, 9);
    SetActiveCard(218);
    SetActiveCard(-1);
    EXPECT_EQ(dexlin::library().ActiveCard, 9);
    AbortDrag();
    EXPECT_EQ(dexlin::library().ActiveCard, 0);
}

}  // namespace
}  // namespace cardtest
