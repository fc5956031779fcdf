#include "play/undo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "play/mouse_play.h"
#include "play/move_rules.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFreeCell = 1;
constexpr int kTowers = 6;
constexpr int kMilliganCell = 16;

// Everything a move may change: each pile's cards, faces and mark, the redeals used, and the
// card library's record of every card.
struct Position {
    struct Card {
        int x, y, status, blocked, disabled, pile, slot;
        bool operator==(const Card&) const = default;
    };
    std::vector<std::vector<int>> piles;
    std::vector<std::vector<int>> faces;
    std::vector<int> marks;
    int redealsUsed = 0;
    std::vector<Card> cards;  // by card code

    bool operator==(const Position&) const = default;

    static Position now() {
        Position position;
        for (int p = 1; engine::IsPile(p); ++p) {
            const engine::Pile& pile = engine::pile(p);
            position.piles.emplace_back(pile.Cards.begin() + 1, pile.Cards.begin() + 1 + pile.CardCount);
            std::vector<int>& faces = position.faces.emplace_back();
            for (int slot = 1; slot <= pile.CardCount; ++slot) faces.push_back(cardlib::GetCardStatus(pile.Cards[slot]));
            position.marks.push_back(pile.EmptyMark);
        }
        position.redealsUsed = engine::table().RedealsUsed;
        for (int code = 1; code <= 217; ++code)
            position.cards.push_back({cardlib::GetCardX(code), cardlib::GetCardY(code), cardlib::GetCardStatus(code),
                                      cardlib::GetCardBlocked(code), cardlib::IsCardDisabled(code),
                                      cardlib::GetUser2(code), cardlib::GetUser3(code)});
        return position;
    }

    // The first thing that differs, for the failure message.
    std::string differenceFrom(const Position& other) const {
        std::ostringstream text;
        for (std::size_t p = 0; p < piles.size() && p < other.piles.size(); ++p)
            if (piles[p] != other.piles[p] || faces[p] != other.faces[p] || marks[p] != other.marks[p])
                text << "pile " << p + 1 << " differs; ";
        if (redealsUsed != other.redealsUsed) text << "redeals used " << redealsUsed << " vs " << other.redealsUsed << "; ";
        for (std::size_t code = 0; code < cards.size() && code < other.cards.size(); ++code) {
            const Card& a = cards[code];
            const Card& b = other.cards[code];
            if (a == b) continue;
            text << "card " << code + 1 << ": (" << a.x << "," << a.y << ") s" << a.status << " b" << a.blocked << " d"
                 << a.disabled << " on " << a.pile << "/" << a.slot << " vs (" << b.x << "," << b.y << ") s" << b.status
                 << " b" << b.blocked << " d" << b.disabled << " on " << b.pile << "/" << b.slot;
            break;
        }
        return text.str();
    }
};

// A left click on the pile's top card, or on its first card's place when it is empty.
void clickPile(int p) {
    const int top = engine::pile(p).CardCount;
    const auto at = top > 0 ? CardPoint(p, top) : std::optional(PlacePoint(p));
    if (at) Click(*at);
}

class UndoTest : public PlayTest {
protected:
    static void expectPosition(const Position& expected) {
        const Position actual = Position::now();
        EXPECT_TRUE(actual == expected) << actual.differenceFrom(expected);
    }

    static bool enabled(const char* control) { return window->isEnabled(control); }

    // A designed game's kind of table in one row: tableau piles 1 to 3, a foundation, stock 5
    // and waste 6.
    static void makeStockGame(const std::vector<int>& stock, DealMethod deal, std::int32_t redeals,
                              std::int32_t emptyTableau = 0) {
        cardlib::SetDefaultValues();
        engine::TableState& t = engine::table();
        t.PileCount = 6;
        engine::NewPileTable();
        t.FirstTableau = 1;
        t.LastTableau = 3;
        t.FirstFoundation = t.LastFoundation = 4;
        t.StockPile = 5;
        t.WastePile = 6;
        t.FaceUpStep = 20;
        t.RedealsAllowed = redeals;
        t.RedealsUsed = 0;
        for (int p = 1; p <= 6; ++p) {
            engine::Pile& pile = engine::pile(p);
            pile.Left = 10 + 100 * (p - 1);
            pile.Right = pile.Left + 100;
            pile.Top = 10;
            pile.Bottom = 590;
            pile.SpreadY = p <= 3 ? 1 : 0;
            pile.EmptyAccepts = p <= 3 ? emptyTableau : p == 4 ? 1 : 14;
            pile.BuildRule = p <= 3 ? 102 : p == 4 ? 201 : 0;
        }
        engine::pile(5).EmptyMark = 2;
        engine::MethodNumbers& methods = engine::gameState().GameMethods;
        methods.StockClickMethod = 12;
        methods.EmptyClickMethod = 7;
        methods.AfterMoveMethod = 23;
        engine::gameState().GameKind = 1;
        playState().StockDeal = deal;
        for (const int code : stock) {
            cardlib::SetCardStatus(code, 0);
            engine::PutCard(code, 5, false);
        }
        engine::ClearHistory();
    }

};

TEST_F(UndoTest, ABlockGoesBackAndForthInOneClickEach) {
    const std::vector<int> block = {card(9, Hearts), card(8, Clubs), card(7, Diamonds), card(6, Spades)};
    arrange(kFreeCell, {{1, {card(4, Hearts), block[0], block[1], block[2], block[3]}}, {2, {card(10, Clubs)}}});
    const Position before = Position::now();
    drag(block[0], 2);
    ASSERT_EQ(cardsOf(2).size(), 5u);
    const Position after = Position::now();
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

TEST_F(UndoTest, ATurnUpIsUndoneWithItsMoveAndRedoneAfterIt) {
    const int hidden = card(9, Clubs);
    const int shown = card(4, Hearts);
    arrange(kTowers, {{4, {hidden, shown}}});
    cardlib::SetCardStatus(hidden, 0);
    cardlib::SetCardDisabled(hidden, -1);
    const Position before = Position::now();

    drag(shown, 8);
    ASSERT_EQ(pileOf(shown), 8);
    engine::TurnUpTops();  // the after-move step of Towers
    ASSERT_EQ(cardlib::GetCardStatus(hidden), 1);
    const Position after = Position::now();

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

TEST_F(UndoTest, UndoToSnapshotStopsAtTheMarkUnlessTheListIsShorter) {
    openGame(kFreeCell, 1);
    const Position dealt = Position::now();
    drag(16, 9);  // a card to a cell
    drag(10, 10);
    drag(6, 8);  // a card onto a column
    drag(20, 7);  // a block of 2
    ASSERT_EQ(undoList().size(), 6u);
    SnapshotCommand();
    EXPECT_TRUE(enabled("mnuUndoSnap"));
    EXPECT_TRUE(enabled("cmdUndoSnap"));
    const Position marked = Position::now();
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

TEST_F(UndoTest, AStockDealOfMilliganCellGoesBackToTheStockFaceDown) {
    openGame(kMilliganCell, 5);
    const Position dealt = Position::now();
    const int stock = engine::table().StockPile;
    clickPile(stock);
    ASSERT_EQ(engine::pile(stock).CardCount, 88);
    ASSERT_EQ(undoList().size(), 9u);
    EXPECT_EQ(undoList().back().Kind, engine::kDealRounds);
    const Position dealtOnce = Position::now();
    const std::vector<engine::MoveRecord> history = undoList();

    UndoCommand();
    expectPosition(dealt);
    RedoCommand();
    expectPosition(dealtOnce);
    EXPECT_EQ(undoList(), history);
}

TEST_F(UndoTest, RedealsAreGivenBackByUndoAndUsedAgainByRedo) {
    const std::vector<int> stock = {card(3, Clubs), card(7, Hearts), card(kKing, Spades)};
    makeStockGame(stock, DealMethod::OneToWaste, 1);
    for (int click = 0; click < 3; ++click) clickPile(5);
    EXPECT_THAT(cardsOf(6), ElementsAre(card(kKing, Spades), card(7, Hearts), card(3, Clubs)));
    const Position turned = Position::now();

    clickPile(5);  // the empty stock: redeal
    EXPECT_EQ(cardsOf(5), stock);
    EXPECT_EQ(engine::table().RedealsUsed, 1);
    EXPECT_EQ(engine::pile(5).EmptyMark, 1) << "no redeal left";
    for (int click = 0; click < 3; ++click) clickPile(5);
    clickPile(5);
    EXPECT_THAT(cardsOf(5), IsEmpty()) << "the only redeal was used";
    const Position end = Position::now();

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

TEST_F(UndoTest, ThreeCardsTurnedToTheWasteGoBackInOneClick) {
    makeStockGame({card(3, Clubs), card(7, Hearts), card(kKing, Spades), card(2, Diamonds)}, DealMethod::ThreeToWaste, 0);
    const Position start = Position::now();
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

TEST_F(UndoTest, AFillIsUndoneAndRedoneTogetherWithTheMoveThatEmptiedThePile) {
    // Empty columns take only cards from the stock or the waste, as a designed game may say.
    makeStockGame({card(kKing, Diamonds), card(5, Spades)}, DealMethod::OneToWaste, 0, -1);
    engine::PutCard(card(9, Hearts), 1, false);
    engine::PutCard(card(8, Clubs), 1, false);
    engine::PutCard(card(10, Spades), 2, false);
    engine::PutCard(card(kKing, Clubs), 3, false);
    engine::ClearHistory();
    const Position start = Position::now();

    drag(card(9, Hearts), 2);  // the block empties column 1
    ASSERT_THAT(cardsOf(1), IsEmpty());
    engine::FillEmptyFrom(5, true, 1, 3, 1);  // the after-move step of such a game
    ASSERT_THAT(cardsOf(1), ElementsAre(card(5, Spades)));
    const Position end = Position::now();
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
    const Position start = Position::now();
    UndoCommand();
    RedoCommand();
    UndoToSnapshotCommand();
    expectPosition(start);
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("mnuRedo"));
}

TEST_F(UndoTest, AHistoryOfNonsenseIsWalkedWithoutHarm) {
    // A history may come from a saved game's file: every entry is taken, whatever it says.
    openGame(kFreeCell, 7);
    std::mt19937 random(7);
    const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int kinds[] = {0, 1, 2, 3, 4, 5, 11, 12, 99};
    std::vector<engine::MoveRecord>& list = engine::undoHistory().UndoList;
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

// Plays legal drags, right-clicks, double-clicks, clicks, undos and redos at random.
class RandomPlayer {
public:
    explicit RandomPlayer(std::mt19937& random) : random_(random) {}

    void play(int actions) {
        for (int action = 0; action < actions; ++action) {
            const int choice = pick(100);
            if (choice < 8) {
                UndoCommand();
                continue;
            }
            if (choice < 12) {
                RedoCommand();
                continue;
            }
            const int stock = engine::table().StockPile;
            if (choice < 32 && stock != 0) clickPile(stock);
            else if (choice < 70) dragLegally();
            else if (choice < 82) onRandomCard([](engine::Point at) { RightClick(at); });
            else if (choice < 90) onRandomCard([](engine::Point at) { DoubleClick(at); });
            else clickPile(1 + pick(engine::table().PileCount));
            afterMove();
        }
    }

    // The after-move step of the games played here, as far as it writes history: turn-ups,
    // and fills from the stock or the waste where empty columns take only those.
    static void afterMove() {
        const engine::TableState& t = engine::table();
        switch (engine::gameState().GameMethods.AfterMoveMethod) {
            case 1: engine::TurnUpTops(); break;
            case 23:
                if (engine::TopCard(t.WastePile) == 0 && engine::TopCard(t.StockPile) != 0)
                    engine::FillEmptyFrom(t.StockPile, true, t.FirstTableau, t.LastTableau, 1);
                else if (engine::TopCard(t.WastePile) != 0)
                    engine::FillEmptyFrom(t.WastePile, false, t.FirstTableau, t.LastTableau, 1);
                engine::TurnUpTops();
                break;
            default: break;
        }
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    struct Candidate {
        int card;
        int to;
    };

    static std::vector<Candidate> legalDrags() {
        engine::TableState& t = engine::table();
        std::vector<Candidate> drags;
        for (int p = 1; engine::IsPile(p); ++p) {
            const engine::Pile& from = engine::pile(p);
            for (int slot = from.CardCount; slot >= 1; --slot) {
                const int code = from.Cards[slot];
                t.MovingCard = code;
                if (cardlib::GetCardStatus(code) == 0 || !CardPoint(p, slot)) break;
                const bool top = slot == from.CardCount;
                if (top ? PickUpForbidden() : !CanPickUpBlock()) continue;
                for (int q = 1; engine::IsPile(q); ++q) {
                    if (q == p) continue;
                    const engine::Pile& to = engine::pile(q);
                    t.MovingCard = code;
                    t.TargetCard = engine::TopCard(q);
                    const bool takes = to.CardCount > 0 ? CanPlace()
                                                        : (to.EmptyAccepts == 0 || to.EmptyAccepts == cardlib::GetCardValue(code));
                    if (takes) drags.push_back({code, q});
                }
            }
        }
        return drags;
    }

    void dragLegally() {
        const std::vector<Candidate> drags = legalDrags();
        if (drags.empty()) return;
        const Candidate& chosen = drags[pick(static_cast<int>(drags.size()))];
        const auto press = CardPoint(cardlib::GetUser2(chosen.card), cardlib::GetUser3(chosen.card));
        Drag(*press, DropPoint(chosen.card, *press, chosen.to));
    }

    template <typename Gesture>
    void onRandomCard(Gesture gesture) {
        const int p = 1 + pick(engine::table().PileCount);
        const int count = engine::pile(p).CardCount;
        if (count == 0) return;
        if (const auto at = CardPoint(p, count - pick(std::min(count, 3)))) gesture(*at);
    }

    std::mt19937& random_;
};

TEST_F(UndoTest, UndoingEverythingRestoresTheDealAndRedoingEverythingTheEnd) {
    constexpr int kDealsPerGame = 17;
    constexpr int kActions = 40;
    constexpr int kStockGame = 0;  // a designed game's stock, waste, redeals and fills
    std::mt19937 random(20250611);
    int moves = 0;
    for (int index = kStockGame; index <= 16; ++index) {
        // The small designed game needs long games and many deals to redeal and fill often.
        const int deals = index == kStockGame ? 3 * kDealsPerGame : kDealsPerGame;
        for (int deal = 0; deal < deals; ++deal) {
            const std::int32_t number = std::uniform_int_distribution<std::int32_t>(1, 1'000'000)(random);
            SCOPED_TRACE("game " + std::to_string(index) + " number " + std::to_string(number));
            if (index == kStockGame) {
                // Few cards, so that the stock runs out and columns empty within the actions.
                std::vector<int> deck(52);
                std::iota(deck.begin(), deck.end(), 1);
                std::shuffle(deck.begin(), deck.end(), random);
                deck.resize(14);
                makeStockGame(deck, DealMethod(deal % 2), 2, -1);
                engine::DealRounds(5, 1, 1, 3, engine::kFaceUp, false);
                engine::ClearHistory();
            } else {
                openGame(index, number);
            }
            const Position dealt = Position::now();
            RandomPlayer(random).play(index == kStockGame ? 2 * kActions : kActions);
            const Position end = Position::now();
            const std::vector<engine::MoveRecord> history = undoList();
            moves += static_cast<int>(history.size());

            while (!undoList().empty()) UndoCommand();
            expectPosition(dealt);
            // What was still undone at the end stays on the redo list, below the rest.
            while (undoList().size() < history.size() && !redoList().empty()) RedoCommand();
            expectPosition(end);
            EXPECT_EQ(undoList(), history);
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(moves, 19 * kDealsPerGame * 10) << "the sequences should be made of moves";
}

}  // namespace
}  // namespace play
