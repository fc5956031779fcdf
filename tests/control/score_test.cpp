// The score of the position on the table.

#include "engine/games.h"
#include "engine/score.h"
#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

constexpr int card(int value, int suit) { return (suit - 1) * 13 + value; }  // suits 1 and 4 are black

class ScoreTest : public ControlTest {
protected:
    // The game's piles, emptied.
    static void emptyGame(int game) {
        engine::gameState().GameIndex = game;
        ASSERT_TRUE(engine::GameSetup());
        cardlib::SetDefaultValues();
        engine::NewPileTable();
    }
};

TEST_F(ScoreTest, CountsTheCardsOnTheFoundations) {
    emptyGame(kFreeCell);
    EXPECT_EQ(engine::GameScore(), 0);
    for (const int c : {card(1, 1), card(2, 1)}) engine::PutCard(c, 13, false);
    engine::PutCard(card(1, 2), 14, false);
    engine::PutCard(card(5, 3), 1, false);
    EXPECT_EQ(engine::GameScore(), 3);
}

TEST_F(ScoreTest, WithoutFoundationsCountsRunsOfAlternatingColours) {
    emptyGame(kSpidercells);
    // A King at the bottom and a run of five on it: four pairs and the King.
    for (const int c : {card(13, 1), card(12, 2), card(11, 4), card(10, 3), card(9, 1)}) engine::PutCard(c, 1, false);
    EXPECT_EQ(engine::GameScore(), 5);
    // Pairs count anywhere in a pile, but not of one colour, nor with a face-down card.
    for (const int c : {card(4, 2), card(8, 2), card(7, 1), card(6, 4), card(5, 3)}) engine::PutCard(c, 2, false);
    cardlib::SetCardStatus(card(5, 3), 0);
    EXPECT_EQ(engine::GameScore(), 5 + 1);
}

TEST_F(ScoreTest, VegasMoneyIsFiveForEveryPointLessTheDeck) {
    constexpr int kRepair = 11;
    struct Case {
        int game;
        int home;
        std::int32_t vegas;
    };
    const Case cases[] = {{kFreeCell, 0, -52}, {kFreeCell, 10, -2}, {kFreeCell, 52, 208},
                          {kRepair, 20, -4},   {kRepair, 104, 416}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        emptyGame(c.game);
        const engine::TableState& t = engine::table();
        for (int n = 0; n < c.home; ++n) engine::PutCard(1 + n, t.FirstFoundation + n % 4, false);
        EXPECT_EQ(engine::GameScore(), c.home);
        EXPECT_EQ(engine::VegasValue(), c.vegas);
    }
}

}  // namespace
}  // namespace control_test
