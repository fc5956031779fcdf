// What the statistics window of one game shows, and what its "&Play #" and "&Clear" do.

#include "ui/logic/statistics_window.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "persist/data_folder.h"
#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

using ::testing::ElementsAre;

// Builds the same unpadded year-month-day text the statistics window is given for dates.
std::string isoDate(const persist::DateTime& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// Every test starts with the player's Stats setting on, so games are recorded.
class StatisticsWindowTest : public control_test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        player().Stats = true;
    }

    // The history file is named from the player's name and the game's catalogue name.
    static std::string historyFile(int game) {
        return persist::HistoryFile(player().Name, engine::catalogue().GameNames[static_cast<std::size_t>(game)]);
    }
};

// In Vegas each won game of 52 cards is worth 5 × 52 − 52 = $208, so four of them make $832. With
// no game lost, the highest non-winning line shows the score of 0 as 5 × 0 − 52 = $-52.
TEST_F(StatisticsWindowTest, VegasMoneyOfFourWonGames) {
    player().Vegas = true;
    player().ShowDates = 0;
    engine::dealState().GameNumber = 164;
    for (std::int32_t number : {11, 12, 13, 14})
        persist::RecordWin({.Game = kFreeCell, .GameNumber = number, .Score = 52});

    const StatisticsContent shown = LoadStatistics(kFreeCell, isoDate);
    EXPECT_EQ(shown.Caption, "Nameless's statistics for FreeCell");
    // Total score 208 over 4 games: an average of 52 cards, 5 x 52 - 52 = $208 a game.
    EXPECT_THAT(shown.Summary, ElementsAre("Games:  4   Wins: 4   Losses:  0    (100.0%)",
                                           "Winnings:  $832   Ave:  $208",
                                           "Highest Non-Winning Score: $-52",
                                           "Last 10  Games -  Wins:  4   Losses:  0",
                                           "Last 100 Games -  Wins:  4   Losses:  0"));
    ASSERT_EQ(shown.History.rows().size(), 4u);
    const HistoryRow& newest = shown.History.rows()[0];
    EXPECT_EQ(newest.GameNumber, 14);
    EXPECT_EQ(newest.ScoreText, "$208");
    EXPECT_TRUE(newest.AllCardsHome);
    EXPECT_EQ(newest.Played, "2012-9-15 2:03 PM");
    // The number offered for play is the current deal's number, 164, not any number taken from the
    // history.
    EXPECT_EQ(shown.GameNumber, 164);
}

// Every third game of 1500 is won, giving 500 wins, 1000 losses and 33.3%. The history file is
// written directly, without any recorded wins or losses.
TEST_F(StatisticsWindowTest, AHistoryOfFifteenHundredGamesListsTheNewestThousandAndOne) {
    std::string lines;
    for (std::int32_t number = 1; number <= 1500; ++number) {
        const bool won = number % 3 == 0;
        lines += persist::FormatHistoryLine({number, won ? 52 : 20, {2012, 9, 15, 14, 3, 22}, won});
    }
    writeFile(historyFile(kSeaTowers), lines);

    const StatisticsContent shown = LoadStatistics(kSeaTowers, isoDate);
    // The record had no games: it is rebuilt from the history first.
    EXPECT_EQ(shown.Summary[0], "Games:  1500   Wins: 500   Losses:  1000    (33.3%)");
    ASSERT_EQ(shown.History.rows().size(), 1001u);
    EXPECT_EQ(shown.History.rows().front().GameNumber, 1500);
    EXPECT_EQ(shown.History.rows().back().GameNumber, 500);
}

// Cases: without confirmation 164 plays at once; with it, Yes plays and No refuses; −5 is refused
// without a question; 0 plays without one when confirmation is off.
TEST_F(StatisticsWindowTest, PlayAsksFirstWhenThePlayerWantsConfirmations) {
    const struct {
        const char* typed;
        bool confirm;
        std::optional<ports::Answer> answer;  // none: no question
        std::optional<std::int32_t> played;
    } cases[] = {
        {"164", false, std::nullopt, 164},
        {"164", true, ports::Answer::Yes, 164},
        {"164", true, ports::Answer::No, std::nullopt},
        {"-5", true, std::nullopt, std::nullopt},
        {"0", false, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        player().Confirm = c.confirm;
        // An answer is queued only for the cases where a question is expected, so an unexpected
        // question finds none waiting.
        if (c.answer) messages.answers.push_back(*c.answer);
        control::SelectGameBox box(7);
        box.edit(c.typed);
        EXPECT_EQ(ChooseNumberToPlay(box), c.played) << c.typed << " " << c.confirm;
        if (c.answer) {
            EXPECT_THAT(messages.shown, ElementsAre(std::pair<std::string, std::string>(
                                            "Are you sure you want to end your present game and play #164?",
                                            "Confirm New Game")));
        } else {
            EXPECT_TRUE(messages.shown.empty()) << c.typed;
        }
    }
}

// On No nothing changes. On Yes the game's counts, its highest non-winning score, its history file
// and its listed rows are all gone, while the Sea Towers record stays.
TEST_F(StatisticsWindowTest, ClearAsksAndOnYesForgetsTheGamesButKeepsTheOthers) {
    persist::RecordLoss({.Game = kFreeCell, .GameNumber = 7, .Score = 30, .AnyMove = true});
    persist::RecordWin({.Game = kSeaTowers, .GameNumber = 8, .Score = 52});
    const auto games = [](int game) { return record(game).Wins + record(game).Losses; };

    messages.answers.push_back(ports::Answer::No);
    EXPECT_FALSE(ClearStatistics(kFreeCell));
    EXPECT_EQ(messages.shown.at(0),
              std::make_pair(std::string("Are you sure you want to clear your statistics for this game?"),
                             std::string("Clear Statistics")));
    EXPECT_EQ(messages.icons.at(0), ports::Icon::Question);
    EXPECT_EQ(games(kFreeCell), 1);

    messages.answers.push_back(ports::Answer::Yes);
    EXPECT_TRUE(ClearStatistics(kFreeCell));
    EXPECT_EQ(games(kFreeCell), 0);
    EXPECT_EQ(record(kFreeCell).HighestNonWinningScore, 0);
    EXPECT_FALSE(std::filesystem::exists(historyFile(kFreeCell)));
    EXPECT_TRUE(LoadStatistics(kFreeCell, isoDate).History.rows().empty());
    EXPECT_EQ(games(kSeaTowers), 1);
}

}  // namespace
}  // namespace ui_logic
