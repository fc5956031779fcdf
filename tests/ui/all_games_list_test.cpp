// The list of all games: the player's counts of every game below a total row, its sorting, and
// the click that opens a game's statistics.

#include "ui/logic/all_games_list.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

using ::testing::ElementsAre;

TEST(ParseFormatString, SplitsColumnsWithTheirAlignmentAndWidth) {
    const auto columns = ParseFormatString(AllGamesList::kFormatString);
    ASSERT_EQ(columns.size(), AllGamesList::kColumnCount);
    const struct {
        const char* caption;
        const char* widthText;
        bool right;
    } expected[] = {
        {"Game", " Game                        ", false},
        {"Games", " Games   ", true},
        {"Wins", " Wins   ", true},
        {"Losses", " Losses ", true},
        {"Percent", " Percent  ", true},
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].Caption, expected[i].caption);
        EXPECT_EQ(columns[i].WidthText, expected[i].widthText);
        EXPECT_EQ(columns[i].AlignRight, expected[i].right) << expected[i].caption;
    }
    // A column without an alignment mark is left aligned.
    EXPECT_FALSE(ParseFormatString("Plain").front().AlignRight);
}

class AllGamesListTest : public control_test::ControlTest {
protected:
    static constexpr int kStalactites = 3;
    static constexpr int kPenguin = 4;

    void SetUp() override {
        ControlTest::SetUp();
        setCounts(kFreeCell, 3, 1);  // 75%
        setCounts(kSeaTowers, 1, 2);  // 33%
        setCounts(kPenguin, 2, 0);  // 100%
        setCounts(kEightOff, 0, 2);  // 0%
    }

    // The games in the order the list shows them, the total row left out.
    static std::vector<int> order(const AllGamesList& list) {
        std::vector<int> games;
        for (std::size_t row = 1; row < list.rows().size(); ++row) games.push_back(list.rows()[row].Game);
        return games;
    }
    static std::vector<int> firstGames(const AllGamesList& list, std::size_t count) {
        const auto all = order(list);
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
    }
    static std::vector<int> lastGames(const AllGamesList& list, std::size_t count) {
        const auto all = order(list);
        return {all.end() - static_cast<std::ptrdiff_t>(count), all.end()};
    }
};

TEST_F(AllGamesListTest, OpensWithTheTotalAndTheGamesByPercentageHighestFirst) {
    const AllGamesList list = OpenStatisticsList();
    EXPECT_NE(persist::statisticsState().File, -1);
    ASSERT_EQ(list.rows().size(), 17u);
    EXPECT_THAT(list.rows()[0].Cells, ElementsAre("Total", "11", "6", "5", "55"));
    EXPECT_EQ(list.rows()[0].Game, 0);
    EXPECT_THAT(list.rows()[1].Cells, ElementsAre("Penguin", "2", "2", "0", "100"));
    EXPECT_THAT(list.rows()[2].Cells, ElementsAre("FreeCell", "4", "3", "1", "75"));
    EXPECT_THAT(list.rows()[3].Cells, ElementsAre("Sea Towers", "3", "1", "2", "33"));
    // No percentage counts as 0: those games keep their catalogue order among the ones at 0%.
    EXPECT_THAT(list.rows()[4].Cells, ElementsAre("Stalactites", "0", "0", "0", ""));
    EXPECT_THAT(list.rows()[5].Cells, ElementsAre("Eight Off", "2", "0", "2", "0"));
    EXPECT_EQ(AllGamesList::Caption(), "Nameless's Statistics");
}

TEST_F(AllGamesListTest, AColumnClickedTwiceSortsAscendingThenDescendingBelowTheTotal) {
    AllGamesList list = OpenStatisticsList();
    const int kWins = 2;
    EXPECT_EQ(list.click(-1, kWins), std::nullopt);
    EXPECT_EQ(list.rows()[0].Cells[0], "Total");
    // Games without wins first, in the order they had.
    EXPECT_THAT(firstGames(list, 2), ElementsAre(kStalactites, kEightOff));
    EXPECT_THAT(lastGames(list, 3), ElementsAre(kSeaTowers, kPenguin, kFreeCell));

    list.click(5, kWins);  // a click on any cell of the column
    EXPECT_EQ(list.rows()[0].Cells[0], "Total");
    EXPECT_THAT(firstGames(list, 3), ElementsAre(kFreeCell, kPenguin, kSeaTowers));
}

TEST_F(AllGamesListTest, NamesSortAsTextAndPercentagesAsNumbersAfterEmptyCells) {
    engine::catalogue().GameNames.push_back("apple");  // a designed game
    AllGamesList list = OpenStatisticsList();
    list.click(0, AllGamesList::kGameColumn);  // the total's name is no game: it sorts
    constexpr int kBakersGame = 8;
    constexpr int kAntares = 13;
    constexpr int kBastion = 14;
    constexpr int kApple = 17;
    EXPECT_THAT(firstGames(list, 4), ElementsAre(kAntares, kApple, kBakersGame, kBastion));
    list.click(-1, 4);  // descending now
    EXPECT_THAT(firstGames(list, 4), ElementsAre(kPenguin, kFreeCell, kSeaTowers, kEightOff));
    list.click(-1, 4);
    EXPECT_EQ(list.rows()[1].Cells[4], "");
    EXPECT_THAT(lastGames(list, 4), ElementsAre(kEightOff, kSeaTowers, kFreeCell, kPenguin));
}

TEST_F(AllGamesListTest, AGamesNameOpensItsStatisticsAsTheCurrentGame) {
    AllGamesList list = OpenStatisticsList();
    const auto before = order(list);
    EXPECT_EQ(list.click(2, AllGamesList::kGameColumn), kFreeCell);
    EXPECT_EQ(engine::gameState().GameIndex, kFreeCell);
    EXPECT_EQ(order(list), before);

    // The statistics window cleared the game: the list shows it where it was.
    persist::ClearGameStatistics(kFreeCell);
    list.reload();
    EXPECT_EQ(order(list), before);
    EXPECT_THAT(list.rows()[2].Cells, ElementsAre("FreeCell", "0", "0", "0", ""));
    EXPECT_THAT(list.rows()[0].Cells, ElementsAre("Total", "7", "3", "4", "43"));

    CloseStatisticsList();
    EXPECT_EQ(persist::statisticsState().File, -1);
    EXPECT_EQ(engine::gameState().GameIndex, 1);
}

}  // namespace
}  // namespace ui_logic
