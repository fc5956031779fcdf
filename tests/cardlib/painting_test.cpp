/*
 * Tests what the drawing calls leave on the fixture's screen. Dealing a card saves the pixels
 * beneath it and removal paints them back. Removing in reverse deal order therefore restores the
 * table exactly, while removing a lower card first paints its stale background over the upper one.
 * Other tests cover face-down cards showing the current back, choosing backs and symbols by
 * number, and PaintCards repainting by stamp and then by code. They also check clipping at the
 * window edges, and that out-of-range values or a missing window paint nothing while the records
 * still change.
 */
#include <array>
#include <climits>
#include <utility>

#include "tests/cardlib/card_table.h"

namespace cardtest {
namespace {

using Painting = CardTable;

dexlin::CardRecord& card(int code) { return dexlin::library().cards[code]; }

TEST_F(Painting, TakingTheTopCardAwayRestoresTheCardBeneathExactly) {
    DealCard(window(), 1, 10, 10);
    expectPicture(10, 10, pictureColour(1));
    const platform::Surface withA = screen();

    // (14, 13) is card 2's transparent top-left corner, and it lies inside card 1. So the corners
    // must match the screen as it was with only card 1.
    DealCard(window(), 2, 14, 13);
    expectPicture(14, 13, pictureColour(2), [&](int x, int y) { return withA.at(x, y); });
    EXPECT_EQ(pixel(14, 13), pictureColour(1));  // a transparent corner shows the card beneath

    // Removal paints back the saved pixels and clears Dealt, but keeps X and Y.
    RemoveCard(window(), 2);
    EXPECT_EQ(screen(), withA);
    EXPECT_FALSE(card(2).Dealt);
    EXPECT_EQ(card(2).X, 14);
    EXPECT_EQ(card(2).Y, 13);

    RemoveCard(window(), 1);
    EXPECT_TRUE(showsOnlyTable());

    DealCard(window(), 3, 12, 12);
    const platform::Surface withC = screen();
    RemoveCard(window(), 1);  // no longer dealt: paints nothing
    EXPECT_EQ(screen(), withC);
}

TEST_F(Painting, TakingTheLowerCardAwayFirstPaintsItsOldBackgroundOverTheUpper) {
    DealCard(window(), 1, 10, 10);
    DealCard(window(), 2, 14, 13);
    // Card 1's saved pixels are bare table, and they overwrite its whole old rectangle, including
    // the part card 2 covered. (20, 20) and (15, 31) lie in card 2 outside that rectangle, so they
    // keep card 2's picture.
    RemoveCard(window(), 1);
    for (int y = 10; y < 10 + cardHeight(); ++y)
        for (int x = 10; x < 10 + cardWidth(); ++x) ASSERT_EQ(pixel(x, y), tableColour(x, y));
    EXPECT_EQ(pixel(20, 20), pictureColour(2));
    EXPECT_EQ(pixel(15, 31), pictureColour(2));
}

TEST_F(Painting, FaceDownCardsShowTheCurrentBackWhateverTheBackSlotHolds) {
    dexlin::library().CurrentBack = 2;  // the back slot still holds the set's own picture 55
    SetCardStatus(5, 0);
    // DrawCard only paints. Card 5 is face down, so it shows back 2, which follows CurrentBack and
    // not the back slot.
    DrawCard(window(), 5, 30, 30);
    expectPicture(30, 30, backColour(2));
    EXPECT_FALSE(card(5).Dealt);  // drawing leaves the record alone
    EXPECT_EQ(dexlin::library().DealCounter, 0);

    DealCard(window(), 5, 60, 30);
    expectPicture(60, 30, backColour(2));
    DealCard(window(), 6, 90, 30);
    expectPicture(90, 30, pictureColour(6));
}

TEST_F(Painting, BacksAndSymbolsAreChosenByNumber) {
    const dexlin::Library& lib = dexlin::library();
    SetCurrentBack(2);
    // SetCurrentBack accepts 1 to 3 and stores one less, copying that back into the face bitmap's
    // back slot. 0, 4 and negative values leave it at 1.
    EXPECT_EQ(lib.CurrentBack, 1);
    EXPECT_EQ(platform::bitmapSurface(lib.FaceBitmap)->at(lib.BackSlot.x + 1, lib.BackSlot.y + 1), backColour(1));
    for (int refused : {0, 4, -1, INT_MIN}) SetCurrentBack(refused);
    EXPECT_EQ(lib.CurrentBack, 1);

    // DrawBack 0 draws the current back (here 1), and a number n draws back n - 1, so 3 gives back
    // 2. DrawSymbol n likewise gives symbol n - 1.
    DrawBack(window(), 0, 10, 10);
    expectPicture(10, 10, backColour(1));
    DrawBack(window(), 3, 30, 10);
    expectPicture(30, 10, backColour(2));
    DrawSymbol(window(), 2, 50, 10);
    expectPicture(50, 10, symbolColour(1));
}

TEST_F(Painting, PaintCardsRepaintsTheDealtCardsFromBottomToTop) {
    DealCard(window(), 7, 10, 10);
    DealCard(window(), 3, 12, 12);
    DealCard(window(), 12, 14, 14);
    const platform::Surface dealt = screen();
    const auto orders = std::array{card(7).DealOrder, card(3).DealOrder, card(12).DealOrder};

    platform::clearWindow(window());
    // Repainting restores the same picture and changes no stamp and no DealCounter.
    PaintCards(window());
    EXPECT_EQ(screen(), dealt);
    EXPECT_EQ((std::array{card(7).DealOrder, card(3).DealOrder, card(12).DealOrder}), orders);
    EXPECT_EQ(dexlin::library().DealCounter, 3);

    // Every card saves what lies under it again, so a card placed elsewhere meanwhile can
    // still be taken away cleanly.
    SetCardX(12, 60);
    platform::clearWindow(window());
    PaintCards(window());
    // Card 12 was stamped last, so it is removed first. Reverse stamp order must end on bare
    // table.
    for (int code : {12, 3, 7}) RemoveCard(window(), code);
    EXPECT_TRUE(showsOnlyTable());
}

TEST_F(Painting, EqualStampsArePaintedInCodeOrder) {
    DealCard(window(), 7, 10, 10);
    DealCard(window(), 3, 12, 12);
    EXPECT_EQ(pixel(13, 12), pictureColour(3));
    // With equal stamps, the higher code 7 is painted after 3. So (13, 12), which both cards
    // cover, shows 7.
    card(3).DealOrder = card(7).DealOrder;
    platform::clearWindow(window());
    PaintCards(window());
    EXPECT_EQ(pixel(13, 12), pictureColour(7));
}

TEST_F(Painting, CardsPartlyOffTheWindowAreClipped) {
    const int right = screen().width() - 4;
    const int bottom = screen().height() - 7;
    // Two cards lie partly off the top-left and the bottom-right. Two more sit where x plus the
    // card width, or y plus the height, would pass the int range. Each deal and remove must leave
    // bare table.
    for (const auto& [x, y] : {std::pair{-3, -5}, {right, bottom}, {INT_MAX - 2, INT_MIN}, {INT_MIN, INT_MAX}}) {
        DealCard(window(), 1, x, y);
        RemoveCard(window(), 1);
        EXPECT_TRUE(showsOnlyTable()) << x << ", " << y;
    }
    DealCard(window(), 1, -3, -5);
    // The card at (-3, -5) puts its own pixel (3, 5) on screen (0, 0). Its last column and row are
    // at x = 4 and y = 14.
    EXPECT_EQ(pixel(0, 0), pictureColour(1));
    EXPECT_EQ(pixel(4, 14), tableColour(4, 14));  // the bottom-right corner is transparent
}

TEST_F(Painting, ValuesOutOfRangePaintNothing) {
    const std::function<void()> calls[] = {
        [&] { DrawCard(window(), 218, 10, 10); },       [&] { DealCard(window(), -1, 10, 10); },
        [&] { RemoveCard(window(), 100000); },          [&] { DrawBack(window(), 4, 10, 10); },
        [&] { DrawBack(window(), INT_MIN, 10, 10); },   [&] { DrawSymbol(window(), 0, 10, 10); },
        [&] { DrawSymbol(window(), 3, 10, 10); },       [&] { DrawSymbol(window(), INT_MIN, 10, 10); },
    };
    for (const auto& call : calls) call();
    EXPECT_TRUE(showsOnlyTable());
    EXPECT_EQ(dexlin::library().DealCounter, 0);

    dexlin::library().CurrentBack = 3;  // beyond the loaded backs, e.g. after a smaller set loaded
    SetCardStatus(4, 0);
    // Both the face-down card and DrawBack 0 use current back 3, for which no picture is loaded,
    // so nothing appears.
    DrawCard(window(), 4, 10, 10);
    DrawBack(window(), 0, 10, 10);
    EXPECT_TRUE(showsOnlyTable());
}

TEST_F(Painting, AWindowThatDoesNotExistGetsNothingButTheRecordStillChanges) {
    // The handle of a window that has been destroyed.
    const std::int32_t gone = platform::createWindow(50, 50);
    platform::destroyWindow(gone);

    // The record still takes Dealt, X and the first stamp. Every painting call on this handle
    // draws nothing, and RemoveCard still clears Dealt.
    DealCard(gone, 1, 10, 10);
    EXPECT_TRUE(card(1).Dealt);
    EXPECT_EQ(card(1).X, 10);
    EXPECT_EQ(card(1).DealOrder, 1);
    DrawCard(gone, 1, 10, 10);
    DrawBack(gone, 1, 10, 10);
    DrawSymbol(gone, 1, 10, 10);
    PaintCards(gone);
    RemoveCard(gone, 1);
    EXPECT_FALSE(card(1).Dealt);
    EXPECT_TRUE(showsOnlyTable());
}

}  // namespace
}  // namespace cardtest
