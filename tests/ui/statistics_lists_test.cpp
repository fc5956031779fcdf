// The summary lines and the history list of the statistics windows.

#include "ui/logic/statistics_lists.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ui_logic {
namespace {

using ::testing::ElementsAre;

// Spells the date without zero padding, for example 2012-9-15.
std::string isoDate(const persist::DateTime& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// Marks an entry as won only when its score is exactly 52.
persist::HistoryEntry entry(std::int32_t number, std::int32_t score, persist::DateTime played) {
    return {number, score, played, score == 52};
}

// Cases: 6.25 becomes 6.3 because halves round up, 200/3 becomes 66.7, and 0.04 falls to 0.0.
TEST(FormatPercentage, OneDecimalWithHalvesRoundedUp) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0.0"}, {75, "75.0"}, {100, "100.0"}, {6.25, "6.3"}, {200.0 / 3, "66.7"}, {0.04, "0.0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatPercentage(c.value), c.text) << c.value;
}

// The expected lines fix the exact spacing of every field, including the doubled spaces before
// some numbers.
TEST(SummaryLines, SpellTheCountsWithTheirBlanks) {
    persist::GameSummary s;
    s.Games = 4;
    s.Wins = 3;
    s.Losses = 1;
    s.Percentage = 75;
    s.Average = 45;
    s.VegasWinnings = 700;
    s.HighestNonWinningScore = 30;
    s.Last10Wins = 3;
    s.Last10Losses = 1;
    s.Last100Wins = 3;
    s.Last100Losses = 1;
    EXPECT_THAT(SummaryLines(s, false), ElementsAre("Games:  4   Wins: 3   Losses:  1    (75.0%)",
                                                    "Average Score:  45",
                                                    "Highest Non-Winning Score: 30",
                                                    "Last 10  Games -  Wins:  3   Losses:  1",
                                                    "Last 100 Games -  Wins:  3   Losses:  1"));

    // With Vegas on the summary values already are money.
    s.Average = 208;
    // A negative money value is written with the dollar sign before the minus sign, as $-2.
    s.HighestNonWinningScore = -2;
    const auto vegas = SummaryLines(s, true);
    EXPECT_EQ(vegas[1], "Winnings:  $700   Ave:  $208");
    EXPECT_EQ(vegas[2], "Highest Non-Winning Score: $-2");
}

// Hour 0 is shown as 12 AM and hour 12 as 12 PM; other hours drop their leading zero.
TEST(TimeOfDay12, HoursOfTheTwelveHourClock) {
    const struct {
        int hour;
        int minute;
        const char* text;
    } cases[] = {{0, 5, "12:05 AM"}, {9, 30, "9:30 AM"}, {12, 0, "12:00 PM"}, {14, 3, "2:03 PM"}, {23, 59, "11:59 PM"}};
    for (const auto& c : cases) EXPECT_EQ(TimeOfDay12({2012, 9, 15, c.hour, c.minute, 0}), c.text) << c.text;
}

// With 1500 games recorded, the 1001 newest are kept, newest first: game 1500 down to game 1500 −
// 1000 = 500.
TEST(HistoryList, ListsTheNewestThousandAndOneGamesNewestFirst) {
    std::vector<persist::HistoryEntry> entries;
    for (int n = 1; n <= 1500; ++n) entries.push_back(entry(n, 10, {2012, 1, 1, 0, 0, 0}));
    const HistoryList list(entries, 52, false, 1, isoDate);
    ASSERT_EQ(list.rows().size(), 1001u);
    EXPECT_EQ(list.rows().front().GameNumber, 1500);
    EXPECT_EQ(list.rows().back().GameNumber, 500);
}

// AllCardsHome holds when the score equals the second argument, 104 here. The rows are newest
// first, so row 0 is game 9, whose 52 is not enough. In money, each score becomes 5 × score − 104:
// game 7 gives −4 and game 8 gives 416.
TEST(HistoryList, ScoresAreRedWhenEveryCardIsHomeAndMoneyWithVegas) {
    const std::vector<persist::HistoryEntry> entries = {entry(7, 20, {}), entry(8, 104, {}), entry(9, 52, {})};
    const HistoryList points(entries, 104, false, 1, isoDate);
    EXPECT_EQ(points.rows()[0].ScoreText, "52");
    EXPECT_FALSE(points.rows()[0].AllCardsHome);
    EXPECT_TRUE(points.rows()[1].AllCardsHome);

    const HistoryList money(entries, 104, true, 1, isoDate);
    EXPECT_EQ(money.rows()[2].ScoreText, "$-4");  // 5 x 20 - 104
    EXPECT_EQ(money.rows()[2].Score, -4);
    EXPECT_EQ(money.rows()[1].ScoreText, "$416");
}

// ShowDates 0 gives date and time, 1 gives the date only, and 2 hides the column while Played is
// still filled with the date.
TEST(HistoryList, TheDateColumnFollowsThePlayersChoice) {
    const std::vector<persist::HistoryEntry> entries = {entry(1, 52, {2012, 9, 15, 14, 3, 22})};
    const struct {
        int showDates;
        const char* played;
        bool shown;
    } cases[] = {{0, "2012-9-15 2:03 PM", true}, {1, "2012-9-15", true}, {2, "2012-9-15", false}};
    for (const auto& c : cases) {
        const HistoryList list(entries, 52, false, c.showDates, isoDate);
        EXPECT_EQ(list.rows()[0].Played, c.played) << c.showDates;
        EXPECT_EQ(list.datesShown(), c.shown) << c.showDates;
    }
}

// The entries were recorded in the order 30, 10, 20, so the starting list shows them reversed.
// Each later call shows the order a click on that column produces.
TEST(HistoryList, AHeaderClickSortsDescendingFirstThenAlternates) {
    const std::vector<persist::HistoryEntry> entries = {
        entry(30, 5, {2012, 3, 1, 9, 0, 0}),
        entry(10, 52, {2011, 12, 31, 23, 0, 0}),
        entry(20, 40, {2012, 3, 1, 8, 0, 0}),
    };
    HistoryList list(entries, 52, false, 0, isoDate);
    const auto numbers = [&] {
        std::vector<std::int32_t> order;
        for (const HistoryRow& row : list.rows()) order.push_back(row.GameNumber);
        return order;
    };
    EXPECT_THAT(numbers(), ElementsAre(20, 10, 30));  // newest recorded first
    list.sortBy(0);
    EXPECT_THAT(numbers(), ElementsAre(30, 20, 10));
    list.sortBy(1);
    EXPECT_THAT(numbers(), ElementsAre(30, 20, 10));  // ascending score: 5, 40, 52
    list.sortBy(2);
    EXPECT_THAT(numbers(), ElementsAre(30, 20, 10));  // by date and time, descending
    list.sortBy(3);
    EXPECT_THAT(numbers(), ElementsAre(10, 20, 30));
}

// Columns 0 to 2 have sorting tooltips, and column 3 has none.
TEST(HistoryList, Tooltips) {
    EXPECT_EQ(HistoryList::HeaderTooltip(0), "Sort by Game #");
    EXPECT_EQ(HistoryList::HeaderTooltip(1), "Sort by Score");
    EXPECT_EQ(HistoryList::HeaderTooltip(2), "Sort by Date Played");
    EXPECT_EQ(HistoryList::HeaderTooltip(3), "");
    HistoryRow row;
    row.GameNumber = 164;
    EXPECT_EQ(HistoryList::PlayTooltip(row), "Play Game #164");
}

}  // namespace
}  // namespace ui_logic
