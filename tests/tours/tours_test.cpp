// The player's tours in the per-user store: loading, creating, editing and deleting them, their
// games and perfect scores, and how they follow the designed games.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "persist/data_folder.h"
#include "tests/tours/tour_fixture.h"

namespace tours_test {
namespace {

using tours::tourState;

// Grand and Small Table sit at indices 0 and 1 for every player.
TEST_F(TourTest, EveryPlayerHasTheTwoBuiltInToursWithTheirPerfectScores) {
    // TourCount() returns the highest index, which is 1 when only the two built-in tours exist.
    EXPECT_EQ(tourState().TourCount(), 1);
    EXPECT_EQ(tourState().TourNames, (std::vector<std::string>{"Grand", "Small Table"}));
    EXPECT_EQ(tours::FindTour("Small Table"), 1);
    EXPECT_EQ(tours::FindTour("small table"), 0);  // exact names only; 0 when none

    const std::vector<int> grand = tours::TourGameList(0);
    // Grand plays all 16 catalogue games in this fixed order.
    EXPECT_EQ(grand, (std::vector<int>{5, 2, 3, 4, 6, 11, 12, 13, 14, 15, 16, 10, 7, 9, 8, 1}));
    // 13 games score 52 and three score 104: 676 + 312 = 988. Small Table's nine games give 9 × 52
    // = 468.
    EXPECT_EQ(tours::PerfectTourScore(grand), 13 * 52 + 3 * 104);
    EXPECT_EQ(tours::PerfectTourScore(tours::TourGameList(1)), 9 * 52);
}

TEST_F(TourTest, StoredToursLoadWithDefaultsAndGamesThatAreNoGameOfTheCatalogueAreSkipped) {
    // Values are written straight into the player's registry document under Tours\Nameless, so
    // they load exactly as stored.
    persist::EditRegistry([](persist::RegistryDocument& store) {
        store.write("Tours\\Nameless", "NumTours", "5");
        store.write("Tours\\Nameless", "TourName2", "Mixed");
        store.write("Tours\\Nameless", "Tour2", "1 99 abc 0 -3 2 ");
        store.write("Tours\\Nameless", "TourName3", std::string("Cut\0here", 8));
        store.write("Tours\\Nameless", "Tour3", "16");  // no trailing blank
        // Index 4 has no values; index 5 is where an earlier layout kept the first own tour.
        store.write("Tours\\Nameless", "TourName5", "Earlier");
        store.write("Tours\\Nameless", "Tour5", "3  4 ");
        // Guest's count does not affect the tours loaded for Nameless.
        store.write("Tours\\Guest", "NumTours", "9");
    });
    persist::playerHooks().LoadTours();
    const tours::TourState& t = tourState();
    // The NUL inside TourName3 cuts the name to "Cut"; index 4, which has no values, loads the
    // name " " and the games " ".
    EXPECT_EQ(t.TourNames, (std::vector<std::string>{"Grand", "Small Table", "Mixed", "Cut", " ", "Earlier"}));
    // A game list stored without a trailing blank gets one on loading.
    EXPECT_EQ(t.TourGames[3], "16 ");
    EXPECT_EQ(t.TourGames[4], " ");
    // From "1 99 abc 0 -3 2 " only 1 and 2 are catalogue numbers; 99, abc, 0 and -3 are skipped.
    EXPECT_EQ(tours::TourGameList(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(tours::TourGameList(3), (std::vector<int>{16}));
    EXPECT_TRUE(tours::TourGameList(4).empty());
    EXPECT_EQ(tours::TourGameList(5), (std::vector<int>{3}));  // an empty item ends the list
    EXPECT_EQ(stored("NumTours"), "5");  // nothing is renumbered

    // A store that claims too many tours, or none that can be read, stays within bounds.
    for (const auto& [count, loaded] : std::vector<std::pair<std::string, int>>{
             {"2147483647", tours::kMaxTours}, {"-4", 1}, {"many", 1}, {"0", 1}}) {
        persist::WriteRegistryValue("Tours\\Nameless", "NumTours", count);
        persist::playerHooks().LoadTours();
        EXPECT_EQ(tourState().TourCount(), loaded) << count;
    }
}

TEST_F(TourTest, ChoosingAnotherPlayerLoadsHisTours) {
    // UsePlayer returns an empty string on success, checked before storing tours for Guest.
    ASSERT_EQ(persist::UsePlayer("Guest"), "");
    storeTours({{"Guest's", "1 "}}, "Guest");
    // SelectPlayer(0) is Nameless with only the built-in tours; SelectPlayer(1) is Guest and
    // reloads his tours.
    persist::SelectPlayer(0);
    EXPECT_EQ(tourState().TourCount(), 1);
    persist::SelectPlayer(1);
    EXPECT_EQ(tourState().TourNames.back(), "Guest's");
}

TEST_F(TourTest, CreatingATourAsksAgainForANameThatIsTakenOrCannotNameAFile) {
    // Grand and Small Table are taken, a/b and c\d hold path separators, and . and .. name
    // folders; each is asked again without a message, and Mine is accepted on the seventh ask.
    input.answers = {"Grand", "Small Table", "a/b", "c\\d", ".", "..", "Mine"};
    const auto created = tours::CreateTour();
    ASSERT_EQ(created, 2);
    EXPECT_EQ(input.asked.size(), 7u);
    EXPECT_EQ(input.asked[0], (std::pair<std::string, std::string>{"Enter a name for the new tour", "Create New Tour"}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(stored("NumTours"), "2");
    EXPECT_EQ(stored("TourName2"), "Mine");
    // A new tour gets its name and the count stored, but no Tour2 value until games are stored for
    // it.
    EXPECT_EQ(stored("Tour2"), "(none)");
    EXPECT_TRUE(tours::TourGameList(2).empty());

    // Mine is now taken, so it is asked again; the empty answer stands for Cancel and no tour is
    // created.
    input.answers = {"Mine", ""};  // Cancel
    EXPECT_EQ(tours::CreateTour(), std::nullopt);
    EXPECT_EQ(tourState().TourCount(), 2);
}

TEST_F(TourTest, StoringGamesWritesTheirNumbersAndAChangedListDropsTheSavedState) {
    storeTours({{"Mine", "1 "}});
    // A saved-state flag and file are set up so the test can see both dropped.
    ASSERT_TRUE(tours::SetSavedTourFlag(2, true));
    writeFile(tours::TourSaveFileOf(2), "1\r\n0\r\n7\r\n");

    // Storing a list equal to the tour's games writes nothing and keeps the saved state.
    tours::StoreTourGames(2, {"FreeCell"});  // the same list: nothing happens
    EXPECT_EQ(stored("Save2"), "True");
    // Unknown names are dropped while order and duplicates stay, giving "5 1 5 "; the changed list
    // sets Save2 to False, deletes the save file and selects tour 2.
    tours::StoreTourGames(2, {"Eight Off", "No Such Game", "FreeCell", "Eight Off"});
    EXPECT_EQ(stored("Tour2"), "5 1 5 ");
    EXPECT_EQ(stored("Save2"), "False");
    EXPECT_FALSE(fs::exists(tours::TourSaveFileOf(2)));
    EXPECT_EQ(tourState().TourIndex, 2);

    tours::StoreTourGames(1, {"FreeCell"});  // a built-in tour never changes
    // Small Table keeps its nine games and no Tour1 value is written.
    EXPECT_EQ(tours::TourGameList(1).size(), 9u);
    EXPECT_EQ(stored("Tour1"), "(none)");
}

TEST_F(TourTest, DeletingTour3Of5MovesTheLaterToursDownWithTheirSavedStates) {
    // A to D are stored at indices 2 to 5; TourIndex 4 is C, whose saved state is set up below,
    // and B at index 3 gets an empty history file.
    storeTours({{"A", "1 "}, {"B", "2 "}, {"C", "3 "}, {"D", "4 "}});
    tourState().TourIndex = 4;
    ASSERT_TRUE(tours::SetSavedTourFlag(4, true));
    writeFile(tours::TourSaveFileOf(4), "1\r\n0\r\n7\r\n");
    writeFile(tours::TourHistoryFileOf(3), "");

    messages.answers = {ports::Answer::No};
    // The refused confirmation keeps all five tours; deleting built-in tour 1 is refused without
    // asking, as shown.size() stays 1.
    EXPECT_FALSE(tours::DeleteTour(3));
    EXPECT_EQ(tourState().TourCount(), 5);
    EXPECT_FALSE(tours::DeleteTour(1));  // built in
    EXPECT_EQ(messages.shown.size(), 1u);

    ASSERT_TRUE(tours::DeleteTour(3));
    EXPECT_EQ(messages.shown.back(),
              (std::pair<std::string, std::string>{"Are you sure you want to delete the tour B?", "Delete Tour"}));
    EXPECT_EQ(messages.icons.back(), ports::Icon::Question);
    // Each later tour moves down one index together with its name, games and save flag, and the
    // selection follows C to index 3.
    EXPECT_EQ(tourState().TourNames, (std::vector<std::string>{"Grand", "Small Table", "A", "C", "D"}));
    EXPECT_EQ(tourState().TourIndex, 3);  // C, which was being looked at
    EXPECT_EQ(stored("NumTours"), "4");
    EXPECT_EQ(stored("TourName3") + stored("Tour3") + stored("Save3"), "C3 True");
    EXPECT_EQ(stored("TourName4") + stored("Tour4") + stored("Save4"), "D4 (none)");
    // The last index, 5, is left with no values and NumTours drops to 4.
    EXPECT_EQ(stored("TourName5") + stored("Tour5") + stored("Save5"), "(none)(none)(none)");
    // The saved state is C's, found by its name.
    persist::playerHooks().LoadTours();
    // Reloading and parsing C at its new index finds its save file by name, so LoadSavedTour
    // restores tour number 7.
    tourState().TourIndex = 3;
    tours::ParseTourGames(3);
    EXPECT_TRUE(tours::LoadSavedTour());
    EXPECT_EQ(tourState().TourNumber, 7);
    // B's files stay for a tour of the same name.
    EXPECT_TRUE(fs::exists(dataFolder() + "Nameless_B.lgt"));
}

TEST_F(TourTest, ANameThatCannotNameAFileIsListedButNamesNoFile) {
    // The name holds a path separator and "..", yet it is loaded and listed.
    storeTours({{"../escape", "1 "}});
    EXPECT_EQ(tourState().TourNames[2], "../escape");
    // All three file paths are empty for such a name, and the player is told only once.
    for (const auto& path : {tours::TourSaveFileOf(2), tours::TourGameFileOf(2), tours::TourHistoryFileOf(2)})
        EXPECT_EQ(path, "");
    EXPECT_EQ(messages.shown.size(), 1u);  // told once
}

TEST_F(TourTest, TourNumbersBeyondTheLargestGameNumberContinueFromOne) {
    // TourGameNumber(k) adds k to TourNumber and continues from 1 past 2147483647: 2147483646 + 2
    // gives 1, and 2147483647 + 16 gives 16.
    const struct {
        std::int32_t tourNumber;
        int k;
        std::int32_t gameNumber;
    } cases[] = {
        {1000, 1, 1001}, {0, 1, 1}, {2147483646, 1, 2147483647}, {2147483646, 2, 1}, {2147483647, 16, 16},
    };
    for (const auto& c : cases) {
        tourState().TourNumber = c.tourNumber;
        EXPECT_EQ(tours::TourGameNumber(c.k), c.gameNumber) << c.tourNumber << " + " << c.k;
    }
}

class DesignedGamesTourTest : public TourTest {
protected:
    // Adds designed games 17 to 19 and registers Guest and then Nameless, leaving Nameless the
    // current player.
    void SetUp() override {
        TourTest::SetUp();
        for (const char* name : {"Mine17", "Mine18", "Mine19"}) engine::catalogue().GameNames.emplace_back(name);
        ASSERT_EQ(persist::UsePlayer("Guest"), "");
        ASSERT_EQ(persist::UsePlayer("Nameless"), "");
    }
};

TEST_F(DesignedGamesTourTest, EveryPlayersToursFollowADeletedDesignedGame) {
    storeTours({{"Guest's", "17 18 19 1 "}}, "Guest");
    storeTours({{"Mine", "18 1 19 18 "}, {"Untouched", "1 17 "}});
    // Both of Nameless's own tours get a saved state so the test can see which one is dropped.
    for (int index : {2, 3}) ASSERT_TRUE(tours::SetSavedTourFlag(index, true));
    writeFile(tours::TourSaveFileOf(2), "1\r\n0\r\n0\r\n0\r\n0\r\n7\r\n");
    writeFile(tours::TourSaveFileOf(3), "1\r\n0\r\n0\r\n7\r\n");
    int backgroundsFollowed = 0;
    // A listener set before ConnectToursToDesignedGames adds up the games it hears removed.
    wizard::wizardHooks().GameRemoved = [&](int game) { backgroundsFollowed += game; };
    tours::ConnectToursToDesignedGames();

    // Removing game 18 from the catalogue and then calling the hook plays out the deletion of that
    // designed game.
    engine::catalogue().GameNames.erase(engine::catalogue().GameNames.begin() + 18);
    wizard::wizardHooks().GameRemoved(18);

    EXPECT_EQ(backgroundsFollowed, 18);  // the earlier listener still hears it
    // In every player's tours game 18 is dropped and 19 becomes 18: Guest's "17 18 19 1 " becomes
    // "17 18 1 " and Mine's "18 1 19 18 " becomes "1 18 ".
    EXPECT_EQ(stored("Tour2", "Guest"), "17 18 1 ");
    EXPECT_EQ(stored("Tour2"), "1 18 ");
    EXPECT_EQ(tours::TourGameList(2), (std::vector<int>{1, 18}));  // loaded again
    // Mine's list changed, so its save flag is cleared and its save file removed; Untouched holds
    // neither 18 nor 19 and keeps both.
    EXPECT_EQ(stored("Save2"), "False");
    EXPECT_FALSE(fs::exists(dataFolder() + "Mine_Nameless_save.krv"));
    EXPECT_EQ(stored("Tour3"), "1 17 ");
    EXPECT_EQ(stored("Save3"), "True");
    EXPECT_TRUE(fs::exists(dataFolder() + "Untouched_Nameless_save.krv"));
}

}  // namespace
}  // namespace tours_test
