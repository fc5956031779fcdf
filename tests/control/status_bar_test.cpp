// The score, counts and base card on the status bar, or the score in the caption without it.

#include "control/status_bar.h"

#include <string>

#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

constexpr int kPenguin = 4;
constexpr int kTowers = 6;
constexpr int kMilliganCell = 16;
// A Queen's rank, compared with the rank a foundation accepts when empty.
constexpr int kQueen = 12;

class StatusBarTest : public ControlTest {
protected:
    // Puts the top cards of the first columns on the foundations, as if they had gone home.
    static void sendHome(int cards) {
        // The top card of column n goes to foundation n % 4. For example, five cards fill
        // foundations 1 to 4 and then the first again.
        engine::TableState& t = engine::table();
        for (int n = 0; n < cards; ++n) {
            t.MovingCard = engine::TopCard(t.FirstTableau + n);
            engine::MoveOneCard(t.FirstFoundation + n % 4);
        }
        // The texts are refreshed here because moving cards directly does not update them.
        control::UpdateStatusTexts();
    }
};

TEST_F(StatusBarTest, WithoutTheStatusBarTheScoreFollowsTheCaptionsFirstColon) {
    player().Status = false;
    openGame(kFreeCell);
    control::PlayNumber(164);
    sendHome(3);
    EXPECT_EQ(window->caption(), "FreeCell (#164) [Nameless]  Score:  3");
    sendHome(1);
    EXPECT_EQ(window->caption(), "FreeCell (#164) [Nameless]  Score:  4");

    player().Vegas = true;
    control::UpdateStatusTexts();
    // Vegas money is five per card home less the deck: 5 × 4 − 52 = −32.
    EXPECT_EQ(window->caption(), "FreeCell (#164) [Nameless]  Score:  $-32");

    player().Name = "Ann:Lee";  // the caption is cut at the name's colon
    control::PlayNumber(5);
    // The name's colon is the caption's first, so the score replaces everything after it. The new
    // deal has no cards home, giving 0 − 52.
    EXPECT_EQ(window->caption(), "FreeCell (#5) [Ann:  $-52");
}

TEST_F(StatusBarTest, TheStatusBarShowsTheScoreTheStockAndTheRedealsLeft) {
    openGame(kMilliganCell);
    EXPECT_EQ(window->caption(), "Milligan Cell [Nameless]");
    EXPECT_EQ(window->statusPanel("Score"), "Score:  0 ");
    EXPECT_EQ(window->statusPanel("Stock"), "Stock: 96 ");
    EXPECT_EQ(window->statusPanel("ReDeals"), "");
    EXPECT_EQ(window->statusPanel("BaseCard"), "");

    player().Vegas = true;
    sendHome(2);
    // Two decks: 5 × 2 − 104 = −94.
    EXPECT_EQ(window->statusPanel("Score"), "Score:  $-94 ");

    // A designed game's stock, waste and redeals.
    engine::TableState& t = engine::table();
    // The first cell is made to serve as the waste for this check.
    t.WastePile = t.FirstCell;
    engine::DealRounds(t.StockPile, 1, t.WastePile, t.WastePile, engine::kFaceUp, false);
    t.RedealsAllowed = 3;
    t.RedealsUsed = 1;
    control::UpdateStatusTexts();
    // One card dealt from 96 leaves 95 in the stock and 1 on the waste.
    EXPECT_EQ(window->statusPanel("Stock"), "Stock: 95   Waste: 1 ");
    // Three redeals allowed and one used leaves two.
    EXPECT_EQ(window->statusPanel("ReDeals"), "ReDeals: 2 ");
    t.RedealsAllowed = -1;  // unlimited
    while (engine::TopCard(t.StockPile) != 0)
        engine::DealRounds(t.StockPile, 1, t.WastePile, t.WastePile, engine::kFaceUp, false);
    control::UpdateStatusTexts();
    // With unlimited redeals the ReDeals panel is empty, and an empty stock drops the Stock count.
    EXPECT_EQ(window->statusPanel("Stock"), "  Waste: 96 ");
    EXPECT_EQ(window->statusPanel("ReDeals"), "");
}

TEST_F(StatusBarTest, PenguinAndTowersNameTheirFoundationsBaseCard) {
    openGame(kPenguin);
    // A deal whose first card, the base, is a Queen.
    for (std::int32_t number = 1; engine::pile(engine::table().FirstFoundation).EmptyAccepts != kQueen; ++number) {
        ASSERT_LT(number, 200);
        control::PlayNumber(number);
    }
    EXPECT_EQ(window->statusPanel("BaseCard"), "Foundation Base Card: Queen  ");

    control::CloseGameWindow();
    openGame(kTowers);
    const int base = engine::pile(engine::table().FirstFoundation).EmptyAccepts;
    EXPECT_EQ(window->statusPanel("BaseCard"), "Foundation Base Card: " + control::RankName(base) + "  ");
}

TEST(RankName, NamesTheThirteenRanksOnly) {
    // Ranks outside 1..13 get an empty name.
    const std::pair<int, const char*> names[] = {{0, ""},      {1, "Ace"},    {2, "2"},     {10, "10"},
                                                 {11, "Jack"}, {12, "Queen"}, {13, "King"}, {14, ""}};
    for (const auto& [rank, name] : names) EXPECT_EQ(control::RankName(rank), name) << rank;
}

}  // namespace
}  // namespace control_test
