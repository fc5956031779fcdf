// What the tour explorer, the tour-edit window and the tour-statistics window show and do,
// without the window toolkit.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/tours/tour_fixture.h"
#include "tours/tour_explorer.h"
#include "tours/tour_history.h"

namespace tours_test {
namespace {

using tours::TourExplorer;
using tours::tourState;

// Tests of the tour explorer, the tour editor and the tour-statistics content, run on the TourTest
// fixture. Its recorders capture what would be shown (tourWindows, messages) and hand back
// scripted answers (input.answers, messages.answers). Tests pick tours by their position in
// explorer.tours(), which is sorted by name, then check the explorer's captions, the shared
// tourState() and the values stored for the player. A callback put in tourWindows.edit plays the
// edit window's part and must be set before create() or edit() runs. isoDate formats history dates
// without zero padding, and positionOf finds a name's row in a list.
std::string isoDate(const persist::DateTime& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// Returns the index of the first match; a name that is absent gives names.size(), one past the
// last entry.
int positionOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// storeTours puts the own tours after the two built-in ones, so alpha is index 2 and Zoo index 3;
// the explorer still lists "alpha" before "Grand", so its name order ignores case.
TEST_F(TourTest, TheExplorerListsToursByNameAndItsButtonsFollowTheSelection) {
    storeTours({{"alpha", "5 1 "}, {"Zoo", "2 "}});
    TourExplorer explorer;
    EXPECT_EQ(explorer.tours(), (std::vector<std::string>{"alpha", "Grand", "Small Table", "Zoo"}));
    EXPECT_EQ(explorer.selected(), 0);
    EXPECT_EQ(explorer.numberBox().text(), std::to_string(gameNumber()));  // the current game number meanwhile
    EXPECT_TRUE(explorer.numberBox().textSelected());

    // index is where the tour is kept in tourState, not its row in the list; ownTour is true only
    // for the player's own tours, at index 2 and above.
    const struct {
        const char* tour;
        int index;
        bool ownTour;
    } cases[] = {{"alpha", 2, true}, {"Grand", 0, false}, {"Small Table", 1, false}, {"Zoo", 3, true}};
    for (const auto& c : cases) {
        // Selecting a row sets the shared TourIndex, and every caption and button checked after it
        // follows that tour.
        explorer.select(positionOf(explorer.tours(), c.tour));
        EXPECT_EQ(tourState().TourIndex, c.index) << c.tour;
        EXPECT_EQ(explorer.playCaption(), std::string("&Play ") + c.tour);
        EXPECT_EQ(explorer.editCaption(), std::string("&Edit ") + c.tour);
        EXPECT_EQ(explorer.deleteCaption(), std::string("&Delete ") + c.tour);
        EXPECT_EQ(explorer.statisticsCaption(), std::string(c.tour) + " &Statistics");
        EXPECT_EQ(explorer.gamesHeading(), std::string("Games in ") + c.tour);
        EXPECT_TRUE(explorer.canPlay());
        EXPECT_EQ(explorer.canChange(), c.ownTour) << c.tour;
    }
    explorer.select(positionOf(explorer.tours(), "alpha"));
    // The stored "5 1 " reads as game 5 then game 1, Eight Off then FreeCell, kept in stored order
    // rather than sorted.
    EXPECT_EQ(explorer.games(), (std::vector<std::string>{"Eight Off", "FreeCell"}));

    // The built-in tours are neither edited nor deleted.
    explorer.select(positionOf(explorer.tours(), "Grand"));
    // For a built-in tour both buttons do nothing: no edit window opens and no confirmation is
    // asked.
    explorer.edit();
    explorer.remove();
    EXPECT_EQ(tourWindows.edits, 0);
    EXPECT_TRUE(messages.shown.empty());
    // Statistics stay available for a built-in tour and open for its index, 0 for Grand.
    explorer.statistics();
    EXPECT_EQ(tourWindows.statisticsShown, std::vector{0});
}

// Text that is not a number puts back the number the box opened with, while a valid number such as
// 4000 becomes the tour number when play starts.
TEST_F(TourTest, TheExplorersNumberBoxPutsItsOpeningNumberBackAndPlayBeginsWithItsNumber) {
    TourExplorer explorer;
    const std::string opening = explorer.numberBox().text();
    explorer.numberBox().edit("not a number");
    EXPECT_EQ(explorer.numberBox().text(), opening);
    explorer.numberBox().edit("4000");
    explorer.select(positionOf(explorer.tours(), "Small Table"));
    EXPECT_EQ(explorer.playCaption(), "&Play Small Table");  // the caption does not follow the box
    ASSERT_TRUE(explorer.play());
    EXPECT_EQ(tourState().TourNumber, 4000);
    // The caption counts from the first game, whose number is TourNumber + 1, so 4000 shows as
    // #4001.
    EXPECT_EQ(tours::ViewTourWindow().Caption, "Small Table (#4001)");
    EXPECT_TRUE(tourWindows.shown);
}

TEST_F(TourTest, EightOffAddedTwiceIsPlayedTwiceOnConsecutiveNumbers) {
    TourExplorer explorer;
    // The single answer names the new tour when create() asks for it.
    input.answers = {"Twice"};
    tourWindows.edit = [](tours::TourEditor& editor) {
        EXPECT_EQ(editor.heading(), "Tour: Twice");
        EXPECT_TRUE(editor.games().empty());
        // All 16 catalogue games are offered, sorted by name so Antares comes first.
        EXPECT_EQ(editor.catalogue().size(), 16u);
        EXPECT_EQ(editor.catalogue().front(), "Antares");  // sorted by name
        const int eightOff = positionOf(editor.catalogue(), "Eight Off");
        // Three clicks on Eight Off and one on FreeCell give [Eight Off, Eight Off, Eight Off,
        // FreeCell]; remove(2) drops the third entry, and the second remove(2) drops FreeCell,
        // leaving two Eight Offs.
        for (int click = 0; click < 3; ++click) editor.add(eightOff);
        editor.add(positionOf(editor.catalogue(), "FreeCell"));
        editor.remove(2);
        EXPECT_EQ(editor.games(), (std::vector<std::string>{"Eight Off", "Eight Off", "FreeCell"}));
        editor.remove(2);
        editor.ok();
    };
    // create() asks for the name, runs the edit callback and selects the new tour, the first own
    // one, stored at index 2.
    explorer.create();
    EXPECT_EQ(explorer.tours()[static_cast<std::size_t>(explorer.selected())], "Twice");
    EXPECT_EQ(explorer.games(), (std::vector<std::string>{"Eight Off", "Eight Off"}));
    // Both Eight Offs are stored by their catalogue number 5, the duplicate kept.
    EXPECT_EQ(stored("Tour2"), "5 5 ");

    // With tour number 700 the first game is 701 and the next 702, each an Eight Off.
    explorer.numberBox().edit("700");
    ASSERT_TRUE(explorer.play());
    press(tours::TourButton::BeginTour);
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kEightOff, 701}));
    nextGame();
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kEightOff, 702}));
}

TEST_F(TourTest, TheEditWindowLeavesOutTheExcludedNamesAndItsCancelChangesNothing) {
    // The four added names get catalogue numbers 17 to 20, so the stored "17 20 " holds Golf and
    // Mine.
    for (const char* name : {"Golf", "Five Piles", "Putt Putt", "Mine"}) engine::catalogue().GameNames.emplace_back(name);
    storeTours({{"Own", "17 20 "}});
    tours::TourEditor editor(2);
    EXPECT_EQ(editor.catalogue().size(), 17u);
    // Golf is absent from the editor's list, since positionOf returns 17, the list's size; of the
    // four added names only one is listed, making 17 entries.
    EXPECT_EQ(positionOf(editor.catalogue(), "Golf"), 17);
    EXPECT_EQ(editor.games(), (std::vector<std::string>{"Golf", "Mine"}));  // the tour keeps what it has

    TourExplorer explorer;
    explorer.select(positionOf(explorer.tours(), "Own"));
    // The callback never calls ok(), which counts as Cancel: the edit window is recorded as shown
    // but Tour2 keeps its stored value.
    tourWindows.edit = [](tours::TourEditor& e) { e.remove(0); };  // then Cancel
    explorer.edit();
    EXPECT_EQ(tourWindows.edits, 1);
    EXPECT_EQ(stored("Tour2"), "17 20 ");
}

TEST_F(TourTest, DeletingInTheExplorerSelectsTheTourBeforeIt) {
    storeTours({{"Mine", "1 "}, {"Ours", "1 "}});
    TourExplorer explorer;
    explorer.select(positionOf(explorer.tours(), "Ours"));
    // The first confirmation is refused and leaves four tours; the second is accepted and deletes
    // Ours.
    messages.answers = {ports::Answer::No, ports::Answer::Yes};
    explorer.remove();
    EXPECT_EQ(explorer.tours().size(), 4u);
    explorer.remove();
    EXPECT_EQ(explorer.tours(), (std::vector<std::string>{"Grand", "Mine", "Small Table"}));
    // After the deletion the selection moves to the tour listed before Ours, Mine, kept at index
    // 2.
    EXPECT_EQ(explorer.tours()[static_cast<std::size_t>(explorer.selected())], "Mine");
    EXPECT_EQ(tourState().TourIndex, 2);
}

TEST_F(TourTest, TourStatisticsValues) {
    // Builds one history entry per total, all for game 1 at the same moment, so only the totals
    // differ between cases.
    const auto entries = [](std::vector<std::int32_t> totals) {
        std::vector<persist::HistoryEntry> list;
        for (const std::int32_t total : totals) list.push_back({1, total, {2012, 9, 15, 14, 3, 22}, false});
        return list;
    };
    // perfect is the tour's perfect score and lines what TourSummaryLines shows. Averages round to
    // the nearest whole: 1168 / 3 = 389.3 gives 389, and 5.5 and 7.5 go up to 6 and 8. An empty
    // list shows 0 for every score but the perfect one.
    const struct {
        std::vector<std::int32_t> totals;
        std::int32_t perfect;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, 468, {"Tours Played: 0", "Perfect Score: 468", "Highest Score: 0", "Average Score: 0", "Lowest Score: 0"}},
        {{300, 400, 468}, 468,
         {"Tours Played: 3", "Perfect Score: 468", "Highest Score: 468", "Average Score: 389", "Lowest Score: 300"}},
        {{5, 6}, 468, {"Tours Played: 2", "Perfect Score: 468", "Highest Score: 6", "Average Score: 6", "Lowest Score: 5"}},
        {{7, 8}, 468, {"Tours Played: 2", "Perfect Score: 468", "Highest Score: 8", "Average Score: 8", "Lowest Score: 7"}},
        // A game list shortened since: the lowest never lies above the perfect score.
        {{200, 150}, 104,
         {"Tours Played: 2", "Perfect Score: 104", "Highest Score: 200", "Average Score: 175", "Lowest Score: 104"}},
    };
    // In the last case the lowest, 150, is capped at the perfect 104, while the highest (200) and
    // the average ((200 + 150) / 2 = 175) are not.
    for (const auto& c : cases)
        EXPECT_EQ(tours::TourSummaryLines(tours::TourStatistics(entries(c.totals), c.perfect)), c.lines)
            << ::testing::PrintToString(c.totals);
}

TEST_F(TourTest, ATourPlayedThreeTimesShowsItsThreeTotalsNewestFirstUntilCleared) {
    // Pair is game 1 then game 5, and its perfect score is 2 × 52 = 104.
    storeTours({{"Pair", "1 5 "}});
    persist::DateTime when{2012, 9, 15, 14, 3, 22};
    // The statistics clock reads the when variable, moved one day per round, so the three entries
    // fall on 15, 16 and 17 September.
    persist::statisticsHooks().Now = [&when] { return when; };
    for (const std::int32_t number : {100, 200, 300}) {
        // Each round begins at tour number 100, 200 or 300, so the second game, Eight Off, is
        // dealt as number + 2.
        ASSERT_TRUE(begin("Pair", number));
        press(tours::TourButton::BeginTour);
        nextGame();
        ASSERT_EQ(dealing(), (std::pair<int, std::int32_t>{kEightOff, number + 2}));
        // Starting a new game and then cancelling the tour ends the round, and its total goes into
        // the history.
        control::RunGameCommand(control::GameCommand::NewGame);
        press(tours::TourButton::CancelTour);
        ++when.Day;
    }
    const int pair = tours::FindTour("Pair");
    tours::TourStatisticsContent content = tours::LoadTourStatistics(pair, isoDate);
    // The caption names the current player, Nameless.
    EXPECT_EQ(content.Caption, "Nameless's statistics for Pair");
    EXPECT_EQ(content.Summary[0], "Tours Played: 3");
    EXPECT_EQ(content.Summary[1], "Perfect Score: 104");
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (const auto& row : content.History.rows()) {
        rows.emplace_back(row.GameNumber, row.Played);
        EXPECT_FALSE(row.AllCardsHome);
    }
    // Each row carries the number of the last game dealt, 302, 202 or 102, newest first, with
    // 14:03 shown on a 12-hour clock.
    EXPECT_EQ(rows, (std::vector<std::pair<std::int32_t, std::string>>{
                        {302, "2012-9-17 2:03 PM"}, {202, "2012-9-16 2:03 PM"}, {102, "2012-9-15 2:03 PM"}}));
    EXPECT_EQ(ui_logic::HistoryList::HeaderTooltip(0, content.History.of()), "Sort by Tour #");
    EXPECT_EQ(ui_logic::HistoryList::HeaderTooltip(2, content.History.of()), "Sort by Date Played");

    // The first clear is refused and keeps all three entries; the second is accepted and empties
    // the history.
    messages.answers = {ports::Answer::No, ports::Answer::Yes};
    EXPECT_FALSE(tours::ClearTourHistory(pair));
    EXPECT_EQ(tours::ReadTourHistory(pair).size(), 3u);
    EXPECT_TRUE(tours::ClearTourHistory(pair));
    EXPECT_EQ(messages.shown.back(), (std::pair<std::string, std::string>{
                                         "Are you sure you want to clear this tour's statistics?", "Clear Tour Statistics"}));
    EXPECT_EQ(messages.icons.back(), ports::Icon::None);
    // Loading again after the clear shows no tours played and no rows.
    content = tours::LoadTourStatistics(pair, isoDate);
    EXPECT_EQ(content.Summary[0], "Tours Played: 0");
    EXPECT_TRUE(content.History.rows().empty());
}

}  // namespace
}  // namespace tours_test
