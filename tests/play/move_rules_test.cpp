/*
 * Tests the move rules of play: CanPlace under each build rule number, how large a block a
 * position lets be lifted, the group rules that decide which runs hold together, where a refused
 * drop goes instead, the order of targets the automatic move tries, and the vetoes on lifting.
 * CanPlace and CanPickUpBlock are called directly once MovingCard and TargetCard are set in the
 * table. Everything else goes through the fixture's drags and clicks on arranged positions.
 */
#include "play/move_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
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

// Catalogue numbers of the games used here.
constexpr int kFreeCell = 1;
constexpr int kSeaTowers = 2;
constexpr int kDoubleFreeCell = 7;
constexpr int kFourColours = 12;
constexpr int kAntares = 13;
constexpr int kBastion = 14;

// ---- CanPlace -------------------------------------------------------------------------------

struct PlaceCase {
    // One CanPlace case: the target pile's BuildRule, the codes of the card moved and of the card
    // it is put on, and the expected answer.
    int rule;
    int moving;
    int target;
    int pileCount;  // cards on the target's pile, the target on top
    bool expected;
};

// gtest finds this overload by argument lookup, so a failing case prints as its rule and cards
// rather than as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << "rule " << c.rule << ": card " << c.moving << " on card " << c.target << " of " << c.pileCount;
}

class CanPlaceTest : public PlayTest, public ::testing::WithParamInterface<PlaceCase> {};

// Builds a table of one pile so the rule sees nothing else; PileCount is set before NewPileTable,
// which sizes the table from it. The fillers are codes from 53 up, a second deck's, so none can
// equal the moving or target card. With pileCount 13, fillers 53 to 64 lie under the target.
TEST_P(CanPlaceTest, FollowsTheBuildRuleOfTheTargetPile) {
    const PlaceCase& c = GetParam();
    engine::table().PileCount = 1;
    engine::NewPileTable();
    engine::pile(1).BuildRule = c.rule;
    for (int filler = 1; filler < c.pileCount; ++filler) engine::PutCard(52 + filler, 1, false);  // second deck
    engine::PutCard(c.target, 1, false);
    engine::table().MovingCard = c.moving;
    engine::table().TargetCard = c.target;
    EXPECT_EQ(CanPlace(), c.expected);
}

// Rule 0 and the unknown 999 refuse every case tried. Most other rules get an accepted case and a
// refused one that differ in one thing: suit, rank gap, direction, or the pile's length. Rule 256,
// for example, takes the Ace on the King with 12 cards on the pile but not with 13.
INSTANTIATE_TEST_SUITE_P(
    BuildRules, CanPlaceTest,
    ::testing::Values(
        PlaceCase{0, card(5, Clubs), card(6, Hearts), 1, false},
        PlaceCase{100, card(5, Clubs), card(6, Clubs), 1, true},
        PlaceCase{100, card(5, Clubs), card(7, Clubs), 1, false},
        PlaceCase{100, card(kKing, Clubs), card(kAce, Hearts), 1, false},
        PlaceCase{101, card(5, Clubs), card(6, Clubs), 1, true},
        PlaceCase{101, card(5, Clubs), card(6, Spades), 1, false},
        PlaceCase{102, card(5, Clubs), card(6, Hearts), 1, true},
        PlaceCase{102, card(5, Clubs), card(6, Spades), 1, false},
        PlaceCase{103, card(5, Clubs), card(6, Spades), 1, true},
        PlaceCase{103, card(5, Clubs), card(6, Diamonds), 1, false},
        PlaceCase{104, card(5, Clubs), card(6, Spades), 1, true},
        PlaceCase{104, card(5, Clubs), card(6, Clubs), 1, false},
        PlaceCase{150, card(kKing, Clubs), card(kAce, Hearts), 1, true},
        PlaceCase{151, card(kKing, Clubs), card(kAce, Clubs), 1, true},
        PlaceCase{151, card(kKing, Clubs), card(kAce, Spades), 1, false},
        PlaceCase{151, card(kAce, Clubs), card(kKing, Clubs), 1, false},
        PlaceCase{152, card(kKing, Clubs), card(kAce, Hearts), 1, true},
        PlaceCase{153, card(kKing, Clubs), card(kAce, Spades), 1, true},
        PlaceCase{154, card(kKing, Hearts), card(kAce, Clubs), 1, true},
        PlaceCase{154, card(4, Hearts), card(5, Hearts), 1, false},
        PlaceCase{201, card(2, Clubs), card(kAce, Clubs), 1, true},
        PlaceCase{201, card(2, Clubs), card(kAce, Spades), 1, false},
        PlaceCase{201, card(kAce, Clubs), card(kKing, Clubs), 13, false},
        PlaceCase{251, card(kAce, Clubs), card(kKing, Clubs), 13, true},
        PlaceCase{256, card(kAce, Clubs), card(kKing, Clubs), 12, true},
        PlaceCase{256, card(kAce, Clubs), card(kKing, Clubs), 13, false},
        PlaceCase{260, card(7, Hearts), card(6, Clubs), 12, true},
        PlaceCase{260, card(7, Hearts), card(6, Clubs), 13, false},
        PlaceCase{351, card(7, Clubs), card(8, Clubs), 1, true},
        PlaceCase{351, card(9, Clubs), card(8, Clubs), 1, true},
        PlaceCase{351, card(kAce, Clubs), card(kKing, Clubs), 1, true},
        PlaceCase{351, card(kKing, Clubs), card(kAce, Clubs), 1, true},
        PlaceCase{351, card(7, Hearts), card(8, Clubs), 1, false},
        PlaceCase{11, card(7, Clubs), card(6, Clubs), 1, true},
        PlaceCase{11, card(kAce, Clubs), card(kKing, Clubs), 1, false},
        PlaceCase{12, card(7, Hearts), card(6, Clubs), 1, true},
        PlaceCase{12, card(7, Spades), card(6, Clubs), 1, false},
        PlaceCase{13, card(7, Spades), card(6, Clubs), 1, true},
        PlaceCase{14, card(5, Hearts), card(6, Clubs), 1, true},
        PlaceCase{14, card(7, Hearts), card(6, Clubs), 1, true},
        PlaceCase{14, card(8, Hearts), card(6, Clubs), 1, false},
        PlaceCase{16, card(kAce, Clubs), card(kKing, Clubs), 12, true},
        PlaceCase{16, card(kAce, Clubs), card(kKing, Clubs), 13, false},
        PlaceCase{17, card(kAce, Hearts), card(kKing, Clubs), 5, true},
        PlaceCase{17, card(kAce, Spades), card(kKing, Clubs), 5, false},
        PlaceCase{18, card(kAce, Spades), card(kKing, Clubs), 5, true},
        PlaceCase{19, card(kAce, Hearts), card(kKing, Clubs), 5, true},
        PlaceCase{19, card(8, Hearts), card(7, Clubs), 12, true},
        PlaceCase{19, card(8, Hearts), card(7, Clubs), 13, false},
        PlaceCase{19, card(9, Hearts), card(7, Clubs), 5, false},
        PlaceCase{999, card(5, Clubs), card(6, Hearts), 1, false}));

// ---- Blocks ---------------------------------------------------------------------------------

class BlockTest : public PlayTest {
protected:
    // Setting only the head card asks whether the block from that card to the top of its pile may
    // be lifted.
    static bool liftable(int code) {
        engine::table().MovingCard = code;
        return CanPickUpBlock();
    }
};

// 9 of Hearts down to 4 of Clubs, alternating colours.
const std::vector<int> kRun = {card(9, Hearts), card(8, Clubs), card(7, Diamonds), card(6, Spades),
                               card(5, Hearts), card(4, Clubs)};

// Columns 2 to 8 each hold a card and cells 9 to 12 are empty, so the lift is (4 + 1) x (0 + 1) =
// 5. From the Eight of Clubs the run is 5 cards and lifts. From the Nine of Hearts it is 6 and
// does not, so dragging it starts nothing.
TEST_F(BlockTest, FreeCellLiftsAsManyCardsAsFourEmptyCellsCarry) {
    arrange(kFreeCell, {{1, kRun}, {2, {card(10, Spades)}}, {3, {card(2, Hearts)}}, {4, {card(3, Hearts)}},
                        {5, {card(4, Hearts)}}, {6, {card(5, Spades)}}, {7, {card(6, Hearts)}}, {8, {card(9, Diamonds)}}});
    EXPECT_EQ(BlockCapacity(false), 5);
    EXPECT_TRUE(liftable(kRun[1]));
    EXPECT_FALSE(liftable(kRun[0]));

    drag(kRun[0], 2);
    EXPECT_EQ(cardsOf(1), kRun) << "a block of 6 is not lifted";
    EXPECT_EQ(playState().DragState, DragKind::None);
    drag(kRun[1], 8);
    EXPECT_THAT(cardsOf(8), ElementsAre(card(9, Diamonds), kRun[1], kRun[2], kRun[3], kRun[4], kRun[5]));
}

// Cells 9 and 10 are filled and column 8 is empty. Onto a card the lift is therefore (2 + 1) x (1
// + 1) = 6. Into the empty column itself that column does not count, leaving 3. So the 4 cards
// from the Seven of Diamonds are refused, while the 3 from the Six of Spades go in.
TEST_F(BlockTest, AnEmptyColumnDoublesTheLiftButNotWhatMayGoIntoIt) {
    const std::vector<int> run = {card(10, Spades), card(9, Hearts), card(8, Clubs), card(7, Diamonds),
                                  card(6, Spades),  card(5, Hearts), card(4, Clubs)};
    arrange(kFreeCell, {{1, run}, {2, {card(11, Hearts)}}, {3, {card(2, Hearts)}}, {4, {card(3, Hearts)}},
                        {5, {card(4, Hearts)}}, {6, {card(5, Spades)}}, {7, {card(10, Clubs)}},
                        {9, {card(12, Clubs)}}, {10, {card(12, Spades)}}});
    EXPECT_TRUE(liftable(run[1])) << "(2 + 1) x (1 + 1) = 6";
    EXPECT_FALSE(liftable(run[0]));

    drag(run[1], 7);
    EXPECT_EQ(cardsOf(7).size(), 7u) << "6 cards dropped on a card";
    drag(run[3], 8);  // 4 cards into the empty column: (2 + 1) x 1 = 3
    EXPECT_EQ(cardsOf(7).size(), 7u);
    EXPECT_THAT(cardsOf(8), IsEmpty());
    drag(run[4], 8);
    EXPECT_THAT(cardsOf(8), ElementsAre(run[4], run[5], run[6]));
}

// King Only leaves Sea Towers' empty columns to Kings alone, so they add nothing to the lift of a
// Queen's block. The Queen, Jack and Ten make 3, which the two cells allow, while the King's block
// of 4 is too many. Without the Ten, the King's 3 cards fit and go into empty column 9.
TEST_F(BlockTest, AColumnThatTakesOnlyKingsDoesNotHelpToLift) {
    // Sea Towers: King Only on, two empty cells, two empty columns.
    std::map<int, std::vector<int>> piles = {
        {1, {card(2, Hearts), card(kKing, Spades), card(12, Spades), card(11, Spades), card(10, Spades)}},
        {11, {card(9, Clubs)}},
        {12, {card(9, Hearts)}}};
    for (int p = 2; p <= 8; ++p) piles[p] = {card(p - 1, Diamonds)};
    arrange(kSeaTowers, piles);
    ASSERT_EQ(engine::pile(1).EmptyAccepts, 13);
    EXPECT_TRUE(liftable(card(12, Spades))) << "3 cards: the free cells and the block itself";
    EXPECT_FALSE(liftable(card(kKing, Spades)));

    piles[1].pop_back();
    arrange(kSeaTowers, piles);
    drag(card(kKing, Spades), 9);
    EXPECT_THAT(cardsOf(9), ElementsAre(card(kKing, Spades), card(12, Spades), card(11, Spades)))
        << "a King's block goes into an empty column once lifted";
}

// Column 1's unordered Three, Nine, King, Three lifts, while the same kind of pile in column 5
// does not. Column 6's Ace, King, Queen is down with wrap in alternate colours. The Two of Hearts
// under it matches the Ace's colour, so the block from the Two does not lift.
TEST_F(BlockTest, GroupRulesDecideWhichBlocksHoldTogether) {
    // Antares: any block from the first four columns; ordered ones from the others.
    arrange(kAntares, {{1, {card(3, Clubs), card(9, Hearts), card(kKing, Clubs), card(3, Diamonds)}},
                       {5, {card(3, Spades), card(9, Diamonds), card(kKing, Hearts)}},
                       {6, {card(2, Hearts), card(kAce, Hearts), card(kKing, Spades), card(12, Diamonds)}}});
    EXPECT_TRUE(liftable(card(3, Clubs)));
    EXPECT_FALSE(liftable(card(3, Spades)));
    EXPECT_TRUE(liftable(card(kAce, Hearts))) << "down with wrap, alternate colours";
    EXPECT_FALSE(liftable(card(2, Hearts)));

    // Bastion: one rank apart either way at each pair, suits not looked at.
    arrange(kBastion, {{1, {card(7, Clubs), card(8, Hearts), card(7, Spades), card(6, Spades)}},
                       {2, {card(kKing, Hearts), card(kAce, Hearts)}}});
    // Seven, Eight, Seven, Six go up then down by one with suits ignored, and lift. King to Ace
    // would need a wrap.
    EXPECT_TRUE(liftable(card(7, Clubs)));
    EXPECT_FALSE(liftable(card(kKing, Hearts))) << "no wrap";

    // Stalactites lifts no block at all.
    arrange(3, {{1, {card(5, Clubs), card(4, Hearts)}}});
    EXPECT_FALSE(liftable(card(5, Clubs)));
}

// Columns 3 to 8 are filled and all four cells are empty. The 2-card block released in column 2's
// area, below the Nine, is judged as going to an empty column and is refused. Dropped on the Nine
// itself, it is accepted.
TEST_F(BlockTest, ABlockReleasedBesideTheTopCardCountsAsGoingToAnEmptyColumn) {
    std::map<int, std::vector<int>> piles = {{1, {card(8, Clubs), card(7, Hearts)}}, {2, {card(9, Diamonds)}}};
    for (int p = 3; p <= 8; ++p) piles[p] = {card(p, Spades)};
    arrange(kFreeCell, piles);
    // Below the top card of column 2, in its area: (4 + 1) x 0 empty columns.
    const auto below = EmptyPoint(2);
    ASSERT_TRUE(below);
    const auto press = CardPoint(1, 1);
    Drag(*press, *below);
    EXPECT_THAT(cardsOf(2), ElementsAre(card(9, Diamonds)));
    drag(card(8, Clubs), 2);
    EXPECT_THAT(cardsOf(2), ElementsAre(card(9, Diamonds), card(8, Clubs), card(7, Hearts)));
}

// ---- Drops ----------------------------------------------------------------------------------

struct NeighbourCase {
    int ace;  // foundation holding the Ace of Clubs
    int dropOn;  // empty foundation the Two is dropped on
    int expected;  // pile of the Two afterwards; 1 when it went back
};

void PrintTo(const NeighbourCase& c, std::ostream* out) {
    *out << "Ace on " << c.ace << ", Two dropped on " << c.dropOn;
}

class NeighbourOffer : public PlayTest, public ::testing::WithParamInterface<NeighbourCase> {};

// FreeCell's foundations are 13 to 16, and the empty one the Two lands on refuses it. Only the
// foundations right beside it are offered the card. Dropped on 15, the Two finds the Ace on 14 or
// on 16. Dropped on 13, it reaches 14 but not 15, which is two places off. Dropped on 16, it
// reaches 15 but not 14.
TEST_P(NeighbourOffer, AFoundationThatRefusesACardPassesItToItsNeighbours) {
    const NeighbourCase& c = GetParam();
    arrange(kFreeCell, {{1, {card(2, Clubs)}}, {c.ace, {card(kAce, Clubs)}}});
    drag(card(2, Clubs), c.dropOn);
    EXPECT_EQ(pileOf(card(2, Clubs)), c.expected);
    if (c.expected == 1) {
        EXPECT_EQ(cardlib::GetCardY(card(2, Clubs)), engine::CardPlace(1, 1).y) << "glided back";
    }
}

INSTANTIATE_TEST_SUITE_P(FreeCellFoundations, NeighbourOffer,
                         ::testing::Values(NeighbourCase{14, 15, 14}, NeighbourCase{16, 15, 16},
                                           NeighbourCase{14, 13, 14}, NeighbourCase{15, 13, 1},
                                           NeighbourCase{15, 16, 15}, NeighbourCase{14, 16, 1}));

// With King Only on, the empty column 3 refuses the Queen of Hearts and passes it on. The Four of
// Clubs in column 2 cannot take it; the King of Clubs in column 4 can.
TEST_F(PlayTest, AKingOnlyColumnPassesACardToTheColumnBeside) {
    arrange(kFreeCell, {{1, {card(12, Hearts)}}, {2, {card(4, Clubs)}}, {4, {card(kKing, Clubs)}}});
    KingOnlyCommand();
    ASSERT_EQ(engine::pile(3).EmptyAccepts, 13);
    drag(card(12, Hearts), 3);
    EXPECT_THAT(cardsOf(4), ElementsAre(card(kKing, Clubs), card(12, Hearts)));
}

// Cell 12 refuses the Nine of Diamonds, which then goes into cell 13. A right click never chooses
// a cell, so the Nine of Clubs goes to column 3, the first empty column, even though cell 12 would
// take it.
TEST_F(PlayTest, FourColoursCellsTakeOnlyTheirOwnSuitAndNeverByTheAutomaticMove) {
    arrange(kFourColours, {{1, {card(kKing, Spades), card(9, Diamonds)}}, {2, {card(9, Clubs)}}});
    drag(card(9, Diamonds), 12);
    EXPECT_EQ(pileOf(card(9, Diamonds)), 1) << "the first cell takes Clubs only";
    drag(card(9, Diamonds), 13);
    EXPECT_EQ(pileOf(card(9, Diamonds)), 13);
    rightClick(card(9, Clubs));
    EXPECT_EQ(pileOf(card(9, Clubs)), 3) << "an empty column, never a cell";
}

// The Five of Hearts is dropped on cell 9, which holds a Queen, and goes to the first foundation,
// column or free cell that takes it, in that order. Columns 2 to 8 hold red Diamonds, which refuse
// a red Five. With the Four of Hearts on 13, the Five goes home even though the Six of Spades
// would also take it. Without the Four, it goes on the Six. Without either, it goes to cell 10.
TEST_F(PlayTest, ACardDroppedOnAnOccupiedCellGoesWhereverItMay) {
    struct Case {
        std::string name;
        std::map<int, std::vector<int>> piles;
        int expected;
    };
    const int five = card(5, Hearts);
    std::map<int, std::vector<int>> full = {{1, {five}}, {9, {card(12, Clubs)}}};  // no column takes the Five
    for (int p = 2; p <= 8; ++p) full[p] = {card(p, Diamonds)};
    const auto with = [](std::map<int, std::vector<int>> piles, int p, std::vector<int> cards) {
        piles[p] = std::move(cards);
        return piles;
    };
    const Case cases[] = {
        {"a foundation first",
         with(with(full, 13, {card(kAce, Hearts), card(2, Hearts), card(3, Hearts), card(4, Hearts)}), 6,
              {card(6, Spades)}),
         13},
        {"then a column", with(full, 6, {card(6, Spades)}), 6},
        {"then a free cell", full, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        arrange(kFreeCell, c.piles);
        drag(five, 9);
        EXPECT_EQ(pileOf(five), c.expected);
    }
}

// ---- The automatic move ---------------------------------------------------------------------

TEST_F(PlayTest, TheAutomaticMoveTriesFoundationsThenCardsThenEmptyPiles) {
    // Foundation 13 already holds the Two of Diamonds, so an Ace must go further. Each right click
    // below changes the position that the next one works on.
    arrange(kFreeCell, {{1, {card(kAce, Hearts), card(5, Hearts)}},
                        {2, {card(kKing, Clubs)}},
                        {4, {card(6, Clubs)}},
                        {5, {card(6, Spades)}},
                        {13, {card(2, Diamonds)}}});
    rightClick(card(kAce, Hearts));
    EXPECT_EQ(pileOf(card(kAce, Hearts)), 1) << "a covered card heads no valid block";
    rightClick(card(5, Hearts));
    EXPECT_EQ(pileOf(card(5, Hearts)), 4) << "the lowest column with a card that takes it";
    rightClick(card(kAce, Hearts));
    EXPECT_EQ(pileOf(card(kAce, Hearts)), 14) << "the first foundation that takes it";
    // The Ace's move home emptied column 1, so the King goes there rather than to any empty cell.
    rightClick(card(kKing, Clubs));
    EXPECT_EQ(pileOf(card(kKing, Clubs)), 1) << "the first empty column";
    rightClick(card(6, Spades));
    EXPECT_EQ(pileOf(card(6, Spades)), 2);
    rightClick(card(2, Diamonds));
    EXPECT_EQ(pileOf(card(2, Diamonds)), 13) << "a foundation's card is never moved automatically";
}

// The Eight of Hearts and the Seven of Clubs on it form a valid block, so both move onto the Nine
// of Clubs; the King in column 2 takes neither.
TEST_F(PlayTest, ARightClickOnACoveredCardMovesItsBlock) {
    arrange(kFreeCell, {{1, {card(9, Spades), card(8, Hearts), card(7, Clubs)}},
                        {2, {card(kKing, Clubs)}},
                        {3, {card(9, Clubs)}}});
    rightClick(card(8, Hearts));
    EXPECT_THAT(cardsOf(3), ElementsAre(card(9, Clubs), card(8, Hearts), card(7, Clubs)));
    EXPECT_EQ(playState().DragState, DragKind::None);
}

// Under GameKind 5 the Five of Clubs goes to column 2, the lowest column that takes it. Under
// GameKind 11 it passes the Six of Hearts for the Six of Clubs in column 4, its own suit.
TEST_F(PlayTest, SameSuitGroupRulesOfferACardToItsOwnSuitFirst) {
    for (const auto& [kind, expected] : {std::pair{5, 2}, std::pair{11, 4}}) {
        SCOPED_TRACE(kind);
        arrange(kFreeCell, {{1, {card(5, Clubs)}}, {2, {card(6, Hearts)}}, {4, {card(6, Clubs)}}});
        engine::gameState().GameKind = kind;
        rightClick(card(5, Clubs));
        EXPECT_EQ(pileOf(card(5, Clubs)), expected);
    }
}

// ---- Pick-up veto ---------------------------------------------------------------------------

TEST_F(PlayTest, DoubleFreeCellKeepsALoneAceOnItsFoundation) {
    // The press on the Ace of Clubs, alone on foundation 17, starts no drag. The Two of Hearts on
    // its Ace on 18 may still be dragged onto the Three of Spades.
    arrange(kDoubleFreeCell, {{17, {card(kAce, Clubs)}}, {18, {card(kAce, Hearts), card(2, Hearts)}},
                              {1, {card(3, Spades)}}});
    const auto ace = CardPoint(17, 1);
    MouseDown(MouseButton::Left, ace->x, ace->y);
    EXPECT_EQ(playState().DragState, DragKind::None);
    MouseUp(ace->x, ace->y);
    drag(card(2, Hearts), 1);
    EXPECT_THAT(cardsOf(1), ElementsAre(card(3, Spades), card(2, Hearts)));
}

// A right click leaves the foundation's Two of Hearts where it is, yet a drag moves it onto the
// Three of Clubs.
TEST_F(PlayTest, FreeCellLetsAFoundationCardBeDraggedBackButNotRightClicked) {
    arrange(kFreeCell, {{13, {card(kAce, Hearts), card(2, Hearts)}}, {1, {card(3, Spades)}}, {2, {card(3, Clubs)}}});
    rightClick(card(2, Hearts));
    EXPECT_EQ(pileOf(card(2, Hearts)), 13);
    drag(card(2, Hearts), 2);
    EXPECT_THAT(cardsOf(2), ElementsAre(card(3, Clubs), card(2, Hearts)));
}

}  // namespace
}  // namespace play
