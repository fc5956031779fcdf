// What the won-game window shows and decides, and the cards it draws on the game window.

#include "ui/logic/won_game.h"

#include <string>

#include "platform/graphics.h"
#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

using control_test::ControlTest;

// Date formatter handed to LoadWonGame; numbers are not zero-padded, so Month 3 gives "3".
std::string isoDate(const persist::DateTime& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// A negative number is refused with no change to the deal state; a valid one becomes the next
// deal. The deal state is cleared again at the end for later tests.
TEST(PlayNumberFromBox, MakesTheNumberTheNextDealOrDoesNothing) {
    engine::dealState() = {};
    control::SelectGameBox box(164);
    box.edit("-5");
    EXPECT_EQ(PlayNumberFromBox(box), std::nullopt);
    EXPECT_EQ(engine::dealState().GameNumber, 0);
    EXPECT_FALSE(engine::dealState().UseGivenNumber);

    box.edit("11982");
    EXPECT_EQ(PlayNumberFromBox(box), ports::WonGameResult::NewGame);
    EXPECT_EQ(engine::dealState().GameNumber, 11982);
    EXPECT_TRUE(engine::dealState().UseGivenNumber);
    engine::dealState() = {};
}

// The fixed seed makes the 5000 draws repeat exactly; that many draws reach both vertical limits.
// X stays from 1 to 728, that is 800 - 71 - 1.
TEST(RandomCardSpot, AWholeCardBetweenTheBarsAndOffTheEdges) {
    std::mt19937 generator(7);
    const CardArea area{.Width = 800, .Height = 600, .CardWidth = 71, .CardHeight = 96, .ToolbarHeight = 30,
                        .StatusBarHeight = 20};
    int lowestY = area.Height;
    int highestY = 0;
    for (int draw = 0; draw < 5000; ++draw) {
        const CardSpot spot = RandomCardSpot(generator, area);
        ASSERT_GE(spot.X, 1);
        ASSERT_LE(spot.X, 800 - 71 - 1);
        lowestY = std::min(lowestY, spot.Y);
        highestY = std::max(highestY, spot.Y);
    }
    // Draws above or below the bars are moved to just inside them.
    EXPECT_EQ(lowestY, 31);
    EXPECT_EQ(highestY, 600 - 96 - 20 - 1);

    // A window narrower than a card has no room: the card goes to the left edge.
    EXPECT_EQ(RandomCardSpot(generator, {.Width = 50, .Height = 50, .CardWidth = 71, .CardHeight = 96}).X, 1);
}

class WonGameTest : public ControlTest {};

TEST_F(WonGameTest, ShowsThePlayersStatisticsOfTheGameJustWon) {
    openGame(kFreeCell);
    // Statistics must be on for the loss and the win to be recorded; one of each gives 2 games and
    // 50.0%.
    player().Stats = true;
    persist::RecordLoss({.Game = kFreeCell, .GameNumber = 7, .Score = 30, .AnyMove = true});
    persist::RecordWin({.Game = kFreeCell, .GameNumber = gameNumber(), .Score = 52});

    const WonGameContent won = LoadWonGame(isoDate);
    EXPECT_EQ(won.Caption, "Congratulations, Nameless!");
    EXPECT_EQ(won.StatisticsLabel, "Nameless's statistics for FreeCell");
    ASSERT_EQ(won.Summary.size(), 5u);
    EXPECT_EQ(won.Summary[0], "Games:  2   Wins: 1   Losses:  1    (50.0%)");
    EXPECT_EQ(won.Summary[3], "Last 10  Games -  Wins:  1   Losses:  1");
    ASSERT_EQ(won.History.rows().size(), 2u);
    // History lists the newest game first.
    EXPECT_EQ(won.History.rows()[0].GameNumber, gameNumber());
    EXPECT_TRUE(won.History.rows()[0].AllCardsHome);
    EXPECT_EQ(won.History.rows()[1].GameNumber, 7);
    EXPECT_EQ(won.GameNumber, gameNumber());
    control::CloseGameWindow();
}

TEST_F(WonGameTest, RandomCardsFallOnTheGameWindowBetweenItsBars) {
    // The bar heights are set before the game opens, so the cards are placed between them.
    window->setBarHeights(30, 20);
    openGame(kFreeCell);
    constexpr platform::Pixel kMarker = platform::rgb(255, 0, 255);
    platform::Surface& pixels = *platform::windowScreen(window->handle());
    // Every pixel starts as the marker, so any pixel a card drew differs from it.
    pixels.fill({0, 0, pixels.width(), pixels.height()}, kMarker);

    RandomCardShow cards;
    for (int tick = 0; tick < 200; ++tick) cards.DrawNext();

    const auto untouchedRows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.at(x, y) != kMarker) return false;
        return true;
    };
    EXPECT_TRUE(untouchedRows(0, 31));  // the toolbar and the pixel below it
    EXPECT_TRUE(untouchedRows(pixels.height() - 21, pixels.height()));  // the status bar and the pixel above
    // Some card must have landed between the bars within 200 draws.
    EXPECT_FALSE(untouchedRows(31, pixels.height() - 21));
    control::CloseGameWindow();
}

}  // namespace
}  // namespace ui_logic
