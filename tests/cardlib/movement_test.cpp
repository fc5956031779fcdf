/*
 * Tests MoveCard, MoveBlock and the animated ReturnDrag and ReturnBlockDrag. The central check
 * runs each move twice: once with a buffer of width 408, and once with width 1, which forces the
 * remove-and-deal-again path. The screens, records and DealCounter must match between the two
 * runs. Other tests check the single region copied to the window, when a move stamps, records
 * changing even when the window can't be painted, and animation steps. A sleep hook records the
 * card's place at each step. They also check refused arguments and coordinates at the ends of the
 * int range.
 */
#include <array>
#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/cardlib/card_table.h"

namespace cardtest {
namespace {

dexlin::CardRecord& card(int code) { return dexlin::library().cards[code]; }

// Collects the fields a move can change into one comparable tuple: position, dealt flag and stamp.
auto placeOf(int code) { return std::tuple{card(code).X, card(code).Y, card(code).Dealt, card(code).DealOrder}; }

class Moving : public CardTable {
protected:
    // Cards 1 and 2 overlap, card 3 lies face down on its own.
    void dealTable() {
        // The three deals give stamps 1 to 3, so DealCounter starts each test at 3. Card 3 is made
        // face down by SetCardStatus(3, 0) before it is dealt.
        SetCurrentBack(2);
        DealCard(window(), 1, 20, 20);
        DealCard(window(), 2, 24, 26);
        SetCardStatus(3, 0);
        DealCard(window(), 3, 60, 40);
    }

    // Runs the moves once through the move buffer and once with a buffer too small for any
    // region, which takes cards away and deals them again, and expects the same outcome.
    void expectSameAsRemoveAndDeal(const std::string& name, const std::function<void(std::int32_t)>& moves) {
        // restart replaces the card set and window, so both runs start alike. The pair's deduced
        // Surface type copies the screen before the next restart destroys it.
        const auto run = [&](int bufferWidth) {
            restart({.bufferWidth = bufferWidth});
            dealTable();
            moves(window());
            return std::pair{screen(), std::tuple{placeOf(1), placeOf(2), placeOf(3), dexlin::library().DealCounter}};
        };
        const auto [bufferedScreen, bufferedRecords] = run(408);
        const auto [fallbackScreen, fallbackRecords] = run(1);
        EXPECT_TRUE(bufferedScreen == fallbackScreen) << name;
        EXPECT_EQ(bufferedRecords, fallbackRecords) << name;
    }

    std::vector<int> sleeps_;
    std::vector<std::pair<int, int>> stepPlaces_;

    // Records the card's place and the delay at every animation sleep.
    platform::Hooks watchSteps(int code) {
        platform::Hooks hooks;
        // The hook replaces the animation sleep, so no real delay happens.
        hooks.sleep = [this, code](int milliseconds) {
            sleeps_.push_back(milliseconds);
            stepPlaces_.emplace_back(GetCardX(code), GetCardY(code));
        };
        // The returned hooks are the previous ones, and each test reinstalls them before it ends.
        return platform::installHooks(std::move(hooks));
    }
};

TEST_F(Moving, TheBufferedMoveLeavesTheSamePixelsAsTakingAwayAndDealingAgain) {
    const std::array block{1, 2};
    const std::array facesDown{3, 1};
    expectSameAsRemoveAndDeal("top card", [](std::int32_t w) { MoveCard(w, 2, 5, 3); });
    expectSameAsRemoveAndDeal("card beneath", [](std::int32_t w) { MoveCard(w, 1, 30, -10); });
    expectSameAsRemoveAndDeal("onto another", [](std::int32_t w) { MoveCard(w, 3, -33, -12); });
    expectSameAsRemoveAndDeal("face down", [](std::int32_t w) { MoveCard(w, 3, 2, 1); });
    expectSameAsRemoveAndDeal("off the edge", [](std::int32_t w) { MoveCard(w, 2, -30, -25); });
    expectSameAsRemoveAndDeal("block", [&](std::int32_t w) { MoveBlock(w, block.data(), 2, 7, -4); });
    expectSameAsRemoveAndDeal("mixed block", [&](std::int32_t w) { MoveBlock(w, facesDown.data(), 2, -3, 9); });
    // The x step is step % 3 - 1 (from -1 to 1) and the y step is 2 - step % 5 (from 2 to -2). At
    // step 7 both are 0, so a move by nothing is included.
    expectSameAsRemoveAndDeal("drag steps", [](std::int32_t w) {
        for (int step = 0; step < 12; ++step) MoveCard(w, 1, step % 3 - 1, 2 - step % 5);
    });
}

TEST_F(Moving, AMoveStepReachesTheWindowAsOneCopyOfTheRegion) {
    dealTable();
    std::vector<platform::Rect> copies;
    platform::setScreenObserver(window(), [&](const platform::Rect& r) { copies.push_back(r); });
    // Card 2 moves from (24, 26) to (29, 23). The union of its old and new rectangles starts at
    // (24, 23) and is 5 wider and 3 taller than a card, and it reaches the window in one copy.
    MoveCard(window(), 2, 5, -3);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], (platform::Rect{24, 23, cardWidth() + 5, cardHeight() + 3}));

    copies.clear();
    // A zero-distance move copies and stamps nothing. DealCounter stays at 4: the three deals plus
    // the one real move.
    MoveCard(window(), 2, 0, 0);
    MoveCard(window(), 1, 0, 0);
    EXPECT_TRUE(copies.empty());
    EXPECT_EQ(card(1).DealOrder, 1);  // no stamp for a move by nothing
    EXPECT_EQ(dexlin::library().DealCounter, 4);
}

TEST_F(Moving, AMoveTooLargeForTheBufferStillEndsAtItsTargetOnTop) {
    // A buffer of width 20 can't hold this move's region, so the fallback runs. Card 1 still ends
    // at (20 + 40, 20 + 2) with the newest stamp, and it lies above card 3.
    restart({.bufferWidth = 20});
    dealTable();
    MoveCard(window(), 1, 40, 2);
    EXPECT_EQ(card(1).X, 60);
    EXPECT_EQ(card(1).Y, 22);
    EXPECT_EQ(card(1).DealOrder, dexlin::library().DealCounter);
    EXPECT_EQ(PointInDealtCard(61, 41), 1);  // above card 3 at (60, 40)

    const std::array block{2, 3};
    // Card 2 goes from 24 to 74 and card 3 from 60 to 110. They are stamped one after another in
    // block order, so the last card holds the newest stamp.
    MoveBlock(window(), block.data(), 2, 50, 0);
    EXPECT_EQ(card(2).X, 74);
    EXPECT_EQ(card(3).X, 110);
    EXPECT_EQ(card(2).DealOrder + 1, card(3).DealOrder);
    EXPECT_EQ(card(3).DealOrder, dexlin::library().DealCounter);
}

TEST_F(Moving, AWindowThatCannotBePaintedStillMovesTheRecords) {
    dealTable();
    const platform::Surface before = screen();
    // No window has this handle. The record still moves from (24, 26) to (29, 29) and takes stamp
    // 4, while the fixture's screen is untouched.
    MoveCard(987654, 2, 5, 3);
    EXPECT_EQ(placeOf(2), std::tuple(29, 29, true, 4));
    EXPECT_EQ(screen(), before);
}

TEST_F(Moving, ReturnDragGlidesInAnimationStepsAndLandsExactly) {
    DealCard(window(), 1, 0, 40);
    const platform::Hooks previous = watchSteps(1);
    SetAnimation(3, 7);
    ReturnDrag(window(), 1, 10, 40);
    // From 0 to 10 in 3 steps, the first step carries the remainder: +4, +3, +3. Each step is
    // followed by a 7 ms sleep.
    EXPECT_EQ(stepPlaces_, (std::vector<std::pair<int, int>>{{4, 40}, {7, 40}, {10, 40}}));
    EXPECT_EQ(sleeps_, (std::vector<int>{7, 7, 7}));

    stepPlaces_.clear();
    ReturnDrag(window(), 1, 0, 10);
    // Going back, x from 10 to 0 takes -4, -3, -3, and y from 40 to 10 takes three steps of -10.
    EXPECT_EQ(stepPlaces_, (std::vector<std::pair<int, int>>{{6, 30}, {3, 20}, {0, 10}}));

    stepPlaces_.clear();
    // One step with no delay jumps straight to the target.
    SetAnimation(1, 0);
    ReturnDrag(window(), 1, 50, 60);
    EXPECT_EQ(stepPlaces_, (std::vector<std::pair<int, int>>{{50, 60}}));

    // A card already at its target still takes its steps, without painting or stamping.
    SetAnimation(4, 1);
    sleeps_.clear();
    const std::int32_t stamp = card(1).DealOrder;
    ReturnDrag(window(), 1, 50, 60);
    // All four sleeps still happen although nothing moves, and the stamp stays unchanged.
    EXPECT_EQ(sleeps_.size(), 4u);
    EXPECT_EQ(card(1).DealOrder, stamp);
    platform::installHooks(previous);
}

TEST_F(Moving, ReturnBlockDragLandsTheFirstCardOnTheTargetAndTheRestAlongside) {
    DealCard(window(), 1, 20, 20);
    DealCard(window(), 2, 20, 26);
    const platform::Hooks previous = watchSteps(2);
    const std::array block{1, 2};
    // The first card lands on (80, 50) and card 2 keeps its 6-pixel offset, ending at (80, 56).
    // They are stamped in order, so 1 holds the stamp just below 2.
    ReturnBlockDrag(window(), block.data(), 2, 80, 50);
    EXPECT_EQ(placeOf(1), std::tuple(80, 50, true, card(2).DealOrder - 1));
    EXPECT_EQ(stepPlaces_.size(), 10u);
    EXPECT_EQ(stepPlaces_.back(), std::pair(80, 56));
    platform::installHooks(previous);

    // Removing the cards in reverse stamp order leaves bare table. So the pixels saved under the
    // cards stayed right through every animation step.
    RemoveCard(window(), 2);
    RemoveCard(window(), 1);
    EXPECT_TRUE(showsOnlyTable());
}

TEST_F(Moving, UnusableArgumentsMoveNothing) {
    dealTable();
    const platform::Surface before = screen();
    const platform::Hooks previous = watchSteps(1);
    // Code 300 makes the whole block refused, even though card 1 is valid. Like the other calls
    // here, it must not paint, stamp or sleep.
    const std::array stranger{1, 300};
    MoveCard(window(), 218, 5, 5);
    MoveBlock(window(), stranger.data(), 2, 5, 5);
    MoveBlock(window(), stranger.data(), -1, 5, 5);
    MoveBlock(window(), nullptr, 1, 5, 5);
    ReturnDrag(window(), -1, 5, 5);
    ReturnBlockDrag(window(), stranger.data(), 0, 5, 5);
    BlockDrag(window(), stranger.data(), -3, 9, 9);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(dexlin::library().DealCounter, 3);
    EXPECT_TRUE(sleeps_.empty());
    platform::installHooks(previous);

    // Moves to the ends of the coordinate range stop there.
    MoveCard(window(), 2, INT_MAX, INT_MIN);
    // The x sum would pass INT_MAX, so x stops at INT_MAX. 26 + INT_MIN fits, so y takes it
    // exactly.
    EXPECT_EQ(placeOf(2), std::tuple(INT_MAX, INT_MIN + 26, true, 4));
    MoveCard(window(), 2, INT_MIN, INT_MAX);
    // From (INT_MAX, INT_MIN + 26) the sums fit: INT_MAX + INT_MIN = -1 and INT_MIN + 26 + INT_MAX
    // = 25. The stamp goes to 5.
    EXPECT_EQ(placeOf(2), std::tuple(-1, 25, true, 5));
}

}  // namespace
}  // namespace cardtest
