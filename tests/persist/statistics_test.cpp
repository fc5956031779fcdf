/*
 * Tests for per-player statistics: a fixed-size record for each game in a player's statistics
 * file, plus one history file per player and game with a line for each finished game. RecordWin
 * and RecordLoss update the current record and append to the history. SummaryValues and
 * MatchStatsToHistory reconcile the record with that history. Reading a record needs OpenStatsFile
 * first, and only one statistics file is open at a time, so the record() helper opens the player's
 * file itself. The Vegas figures follow 5 times the score minus the deck size: a win of 52 on 52
 * cards gives 5*52-52 = 208.
 */
#include "persist/statistics.h"

#include <gmock/gmock.h>

#include "persist/data_folder.h"
#include "persist_fixture.h"

namespace persist_test {
namespace {

using namespace persist;

// Fixture with two players who both keep statistics, Bob first and Ann second, with Bob chosen as
// the current player.
class Statistics : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        for (const char* name : {"Bob", "Ann"}) {
            Player& p = playerState().Players.emplace_back();
            p.Name = name;
            p.Stats = true;
        }
        playerState().PlayerIndex = 1;
        // Places the global ini file inside the data folder.
        playerState().IniFilePath = GetDataFolder() + "global.ini";
    }

    // A FreeCell deal with a fixed deal number, so history lines can be compared as whole strings.
    static PlayedGame freeCell(std::int32_t score, bool anyMove = true, bool restarted = false) {
        return {.Game = 1, .GameNumber = 11982, .Score = score, .AnyMove = anyMove, .Restarted = restarted};
    }
    // Opens the player's file before reading, which closes whichever file was open before.
    GameRecord record(int game, int player = 1) {
        OpenStatsFile(player);
        return ReadGameRecord(game);
    }
    std::string history(const char* player = "Bob", const char* game = "FreeCell") {
        return readFile(HistoryFile(player, game));
    }
};

TEST_F(Statistics, AWinCountsAndWritesItsHistoryLine) {
    RecordWin(freeCell(52));
    const auto r = record(1);
    EXPECT_EQ(r.Wins, 1);
    EXPECT_EQ(r.TotalScore, 52);
    EXPECT_EQ(r.VegasWinnings, 208);
    EXPECT_EQ(r.LastResults, "W");
    // A history line holds the deal number, the score, a timestamp between '#' marks and the
    // result, and ends in CR LF.
    EXPECT_EQ(history(), "11982,52,#2012-09-15 14:03:22#,#TRUE#\r\n");
}

TEST_F(Statistics, ALossRaisesTheHighestNonWinningScore) {
    OpenStatsFile(1);
    // Seeds an earlier high of 12 and an earlier win, so the loss must raise the high and put its
    // result in front.
    UpdateGameRecord(1, [](GameRecord& r) {
        r.HighestNonWinningScore = 12;
        r.LastResults = "W";
    });
    RecordLoss(freeCell(30));
    const auto r = record(1);
    EXPECT_EQ(r.Losses, 1);
    EXPECT_EQ(r.HighestNonWinningScore, 30);
    // 5*30-52 = 98.
    EXPECT_EQ(r.VegasWinnings, 98);
    // Newest results come first, so the loss is put in front of the earlier "W".
    EXPECT_EQ(r.LastResults, "LW");
    EXPECT_EQ(history(), "11982,30,#2012-09-15 14:03:22#,#FALSE#\r\n");
}

TEST_F(Statistics, WhichAbandonedDealsCountAsLosses) {
    struct Case {
        PlayedGame game;
        bool isLoss;
    };
    // A loss is not counted for an untouched fresh deal, nor when the score equals the deck: 52
    // for FreeCell, 104 for game 7. A score of 52 on game 7's 104 cards does count. A restarted
    // deal counts even without a move.
    for (const auto& [game, isLoss] : std::vector<Case>{
             {freeCell(0, false, false), false},  // a fresh deal closed without a move
             {freeCell(0, false, true), true},    // the same after a restart
             {freeCell(52), false},               // every card home
             {{.Game = 7, .Score = 104, .AnyMove = true}, false},
             {{.Game = 7, .Score = 52, .AnyMove = true}, true},
         }) {
        // The loss count is compared before and after, because the cases share one record.
        const int before = record(game.Game).Losses;
        RecordLoss(game);
        EXPECT_EQ(record(game.Game).Losses - before, isLoss ? 1 : 0) << game.Game << " score " << game.Score;
    }
}

TEST_F(Statistics, WithStatsOffNothingIsRecorded) {
    playerState().player(1).Stats = false;
    RecordWin(freeCell(52));
    RecordLoss(freeCell(10));
    const auto r = record(1);
    EXPECT_EQ(r.Wins + r.Losses, 0);
    // With statistics off, not even the history file is created.
    EXPECT_FALSE(fs::exists(HistoryFile("Bob", "FreeCell")));
}

TEST_F(Statistics, RecordsForTheNamedPlayer) {
    // The second argument records for Ann, who is not the current player.
    RecordWin(freeCell(52), 2);
    EXPECT_EQ(record(1, 2).Wins, 1);
    EXPECT_EQ(record(1, 1).Wins, 0);
    EXPECT_TRUE(fs::exists(HistoryFile("Ann", "FreeCell")));
}

TEST_F(Statistics, OnlyTheNewest100ResultsAreKept) {
    // Games 0, 3, ..., 147 are wins, giving 50 wins and 100 losses in all; LastResults keeps only
    // 100 of them, but the totals keep counting.
    for (int game = 0; game < 150; ++game) {
        if (game % 3 == 0) RecordWin(freeCell(52));
        else RecordLoss(freeCell(10));
    }
    const auto r = record(1);
    EXPECT_EQ(r.LastResults.size(), 100u);
    EXPECT_EQ(r.Wins, 50);
    EXPECT_EQ(r.Losses, 100);
    const auto summary = SummaryValues(1);
    EXPECT_EQ(summary.Games, 150);
    EXPECT_EQ(summary.Last100Wins + summary.Last100Losses, 100);
    EXPECT_EQ(summary.Last100Wins, 33);  // games 50 to 149: every third from 51
    // The last ten games, 140 to 149, hold the wins 141, 144 and 147.
    EXPECT_EQ(summary.Last10Wins, 3);
    EXPECT_EQ(summary.Last10Losses, 7);
}

TEST_F(Statistics, ADeletedHistoryLineMakesTheSummaryRebuildTheRecord) {
    RecordWin(freeCell(52));
    RecordLoss(freeCell(20));
    RecordWin(freeCell(52));
    auto text = history();
    // Removing the first CR LF-terminated line drops the first win, so the history now has one
    // game fewer than the record.
    text.erase(0, text.find('\n') + 1);  // the first win
    writeFile(HistoryFile("Bob", "FreeCell"), text);

    const auto summary = SummaryValues(1);
    // With a line missing, the summary is rebuilt from the two games left in the history rather
    // than from the record's three.
    EXPECT_EQ(summary.Games, 2);
    EXPECT_EQ(summary.Wins, 1);
    EXPECT_EQ(summary.Losses, 1);
    const auto r = record(1);
    // The rebuilt totals come from the remaining loss of 20 and win of 52: 20+52 = 72, and Vegas
    // 48+208.
    EXPECT_EQ(r.TotalScore, 72);
    EXPECT_EQ(r.VegasWinnings, 208 + 48);
    EXPECT_EQ(r.HighestNonWinningScore, 20);
    EXPECT_EQ(r.LastResults, "WL");
}

// A history whose last line lost its line end (or half of it) is mended with exactly CR LF, and
// every game in it counts when the record is rebuilt.
TEST_F(Statistics, ACutHistoryLineIsMendedAndKeepsItsGameThroughARebuild) {
    // The first cut leaves no line end on the last line; the second leaves a bare CR, which the
    // next append must not double.
    for (const std::string cut : {"\r\n", "\n"}) {
        // Each pass starts from an empty record and history.
        ClearGameStatistics(1);
        for (int game = 0; game < 4; ++game) RecordLoss(freeCell(10));
        auto text = history();
        writeFile(HistoryFile("Bob", "FreeCell"), text.substr(0, text.size() - cut.size()));
        RecordLoss(freeCell(10));
        EXPECT_EQ(history().find("\r\r"), std::string::npos);
        MatchStatsToHistory();
        EXPECT_EQ(record(1).Losses, 5) << "cut " << cut.size();
        EXPECT_EQ(SummaryValues(1).Losses, 5);
    }
}

TEST_F(Statistics, LinesThatCannotBeReadNeverLowerTheCounts) {
    for (int game = 0; game < 4; ++game) RecordLoss(freeCell(10));
    auto text = history();
    text.replace(text.find("#FALSE#"), 7, "#MAYBE#");  // the first game's line
    writeFile(HistoryFile("Bob", "FreeCell"), text);
    // Only three lines parse, but the record says four losses, so the summary keeps the record's
    // four.
    EXPECT_EQ(SummaryValues(1).Losses, 4);
    MatchStatsToHistory();
    EXPECT_EQ(record(1).Losses, 4);
    // Games the history has beyond the record still count.
    writeFile(HistoryFile("Bob", "FreeCell"), text + text);
    // Doubled, the history has eight lines and six readable losses, more than the record's four,
    // so six are reported.
    EXPECT_EQ(SummaryValues(1).Losses, 6);
}

TEST_F(Statistics, AReadOnlyStatisticsFileIsStillReadAndItsWritesAreToldOnce) {
    // Saving settings while the file is still writable puts known options on disk before its
    // permissions are cut to read-only.
    SaveGameSettings(1, 3, {.AutoPlay = false, .KingOnly = true, .BackgroundValue = 4210816});
    CloseStatsFile();
    fs::permissions(StatisticsFile("Bob"), fs::perms::owner_read);
    OpenStatsFile(1);
    const auto options = ReadGameOptions(3, true, false);
    EXPECT_FALSE(options.AutoPlay);
    EXPECT_TRUE(options.KingOnly);
    EXPECT_EQ(options.BackgroundValue, 4210816);

    RecordWin(freeCell(52));
    RecordWin(freeCell(52));
    // Neither win reaches the read-only statistics file, yet both still land in the history, and
    // the failure is reported one time for the two writes.
    EXPECT_EQ(record(1).Wins, 0);
    EXPECT_EQ(ReadHistory(1, 1).Entries.size(), 2u);  // the history keeps the games
    EXPECT_THAT(messages.shown,
                ::testing::ElementsAre(::testing::Pair(
                    "Pellmara cannot save to \"" + StatisticsFile("Bob") + "\" (Permission denied).", "Pellmara")));
}

TEST_F(Statistics, AHistoryThatCannotBeWrittenIsToldOnce) {
    // A directory at the history file's path makes every append fail while the statistics file
    // stays writable.
    fs::create_directories(HistoryFile("Bob", "FreeCell"));  // a folder in its place
    RecordWin(freeCell(52));
    RecordWin(freeCell(52));
    EXPECT_EQ(record(1).Wins, 2);
    EXPECT_THAT(messages.shown,
                ::testing::ElementsAre(::testing::Pair(
                    "Pellmara cannot save to \"" + HistoryFile("Bob", "FreeCell") + "\" (Is a directory).", "Pellmara")));
}

TEST_F(Statistics, SummaryValues) {
    // In Vegas mode the summary shows its averages and highs as money, 5 times the score minus 52.
    playerState().player(1).Vegas = true;
    RecordWin(freeCell(52));
    RecordLoss(freeCell(20));
    RecordLoss(freeCell(3));
    // A restarted deal with no move still counts, so there are four games, one of them won: 25
    // percent.
    RecordLoss(freeCell(0, false, true));
    auto summary = SummaryValues(1);
    EXPECT_EQ(summary.Games, 4);
    EXPECT_DOUBLE_EQ(summary.Percentage, 25.0);
    EXPECT_EQ(summary.Average, 5 * 19 - 52);  // 75 / 4 = 18.75 rounds to 19, shown as money
    EXPECT_EQ(summary.HighestNonWinningScore, 5 * 20 - 52);
    // Per game 208, 5*20-52 = 48, 5*3-52 = -37 and 0-52 = -52.
    EXPECT_EQ(summary.VegasWinnings, 208 + 48 - 37 - 52);

    playerState().player(1).Vegas = false;
    ClearGameStatistics(1);
    RecordWin(freeCell(3));
    // Scores 3 and 2 average 2.5.
    RecordWin(freeCell(2));
    summary = SummaryValues(1);
    EXPECT_EQ(summary.Average, 3);  // 2.5 rounds half up
    // Ann has played nothing, so her summary is empty.
    EXPECT_EQ(SummaryValues(2).Games, 0);
}

TEST_F(Statistics, AWinsValueBeyondTheLimitStartsAgainFromZero) {
    OpenStatsFile(1);
    GameRecord r = ReadGameRecord(1);
    // Wins is stored above the limit that RecordWin accepts, so the next win restarts the count at
    // 1 instead of adding to it.
    r.Wins = 250'000;
    WriteGameRecord(1, r);
    RecordWin(freeCell(52));
    EXPECT_EQ(record(1).Wins, 1);
}

TEST_F(Statistics, ANewFileHoldsAFreshRecordForEveryGame) {
    OpenStatsFile(1);
    const auto path = StatisticsFile("Bob");
    // A new file holds 16 records of 971 bytes each, one for each catalogue game.
    EXPECT_EQ(fs::file_size(path), 16u * 971u);
    for (int game = 1; game <= 16; ++game) {
        const auto r = ReadGameRecord(game);
        EXPECT_EQ(r.CatalogueNumber, game);
        EXPECT_EQ(r.BackgroundValue, -game);  // the game's background now
        // Fresh records have AutoPlay and KingOnly set, with the game's own negative number as the
        // background.
        EXPECT_TRUE(r.AutoPlay && r.KingOnly);
    }
    // A record beyond the end of the file reads as zeros; writing one there fills the gap with zeros.
    const auto beyond = ReadGameRecord(40);
    EXPECT_EQ(beyond.CatalogueNumber, 0);
    EXPECT_EQ(beyond.BackgroundValue, 0);
    EXPECT_FALSE(beyond.AutoPlay);
    // Writing record 20 past the end leaves records 17 to 19 as zeros.
    WriteGameRecord(20, FreshGameRecord(20, 0));
    EXPECT_EQ(ReadGameRecord(18).CatalogueNumber, 0);
    EXPECT_EQ(ReadGameRecord(20).CatalogueNumber, 20);
}

TEST_F(Statistics, CreatingKeepsAnExistingFile) {
    OpenStatsFile(1);
    UpdateGameRecord(3, [](GameRecord& r) { r.Wins = 9; });
    CloseStatsFile();
    // Creating a file that already exists keeps its records.
    CreateStatsFile(1);
    EXPECT_EQ(record(3).Wins, 9);
}

TEST_F(Statistics, OneFileIsOpenAtATime) {
    OpenStatsFile(1);
    OpenStatsFile(2);
    EXPECT_EQ(statisticsState().Path, StatisticsFile("Ann"));
    CloseStatsFile();
    EXPECT_EQ(statisticsState().File, -1);
    // With no file open, reads return an all-zero record instead of failing.
    EXPECT_EQ(ReadGameRecord(1).CatalogueNumber, 0);  // no open file reads as zeros
}

TEST_F(Statistics, TheLayoutCheckMovesWizardRecordsIntoPlace) {
    OpenStatsFile(1);
    for (int k = 1; k <= 2; ++k) {
        // Records 401 and 402 stand where records written before the two new catalogue games were
        // added would be.
        GameRecord r = FreshGameRecord(400 + k, 0);
        r.Wins = 10 * k;
        WriteGameRecord(400 + k, r);
    }
    CloseStatsFile();
    engine::catalogue().GameNames.push_back("My Game");
    engine::catalogue().GameNames.push_back("Other Game");

    // The second argument asks for the layout check, which copies records 401 and 402 into the
    // slots of the two new games, 17 and 18, unchanged.
    OpenStatsFile(1, true);
    EXPECT_EQ(ReadGameRecord(17).Wins, 10);
    EXPECT_EQ(ReadGameRecord(18).Wins, 20);
    EXPECT_EQ(ReadGameRecord(18).CatalogueNumber, 402);  // copied as it was
    UpdateGameRecord(17, [](GameRecord& r) { r.Wins = 1; });

    // Once record 17 carries data of its own, the check leaves the records where they are.
    OpenStatsFile(1, true);  // the last game's record is in use now: nothing moves
    EXPECT_EQ(ReadGameRecord(17).Wins, 1);
}

TEST_F(Statistics, ANewWizardGameGetsAFreshRecordForEveryPlayer) {
    engine::catalogue().GameNames.push_back("My Game");
    AddGameRecord(17);
    // Game 19 is past the one added name, so it gets the green background instead of -19.
    AddGameRecord(19);  // beyond the catalogue
    // AddGameRecord writes into both players' files, though neither was open.
    for (int player : {1, 2}) {
        EXPECT_EQ(record(17, player).CatalogueNumber, 17);
        EXPECT_EQ(record(17, player).BackgroundValue, -17);
        EXPECT_EQ(record(19, player).BackgroundValue, kGreenBackground);
    }
}

TEST_F(Statistics, PerGameOptions) {
    OpenStatsFile(1);
    auto options = ReadGameOptions(1, true, false);
    EXPECT_TRUE(options.AutoPlay);
    // A fresh record has KingOnly stored, but with a false third argument it reads as off.
    EXPECT_FALSE(options.KingOnly);  // a fresh record's KingOnly is not in force
    EXPECT_EQ(options.BackgroundValue, -1);

    UpdateGameRecord(2, [](GameRecord& r) {
        r.AutoPlay = false;
        r.AutoPlaySet = true;
    });
    // With AutoPlaySet, the stored false overrides the true passed in.
    options = ReadGameOptions(2, true, true);
    EXPECT_FALSE(options.AutoPlay);
    EXPECT_TRUE(options.KingOnly);

    CloseStatsFile();
    // No OpenStatsFile follows, so the reads below see the saved values only because
    // SaveGameSettings opens player 1's file and leaves it open.
    SaveGameSettings(1, 3, {.AutoPlay = false, .KingOnly = true, .RuleVariant = 4, .BackgroundValue = 4210816});
    options = ReadGameOptions(3, true, false);
    EXPECT_FALSE(options.AutoPlay);
    EXPECT_TRUE(options.KingOnly);
    EXPECT_EQ(options.RuleVariant, 4);
    EXPECT_EQ(options.BackgroundValue, 4210816);
    EXPECT_TRUE(ReadGameRecord(3).SettingsSaved);
}

TEST_F(Statistics, AnInvalidBackgroundResetsTheBackgrounds) {
    OpenStatsFile(1);
    // Stores a background value that the option reader treats as invalid.
    UpdateGameRecord(5, [](GameRecord& r) { r.BackgroundValue = 16'777'217; });
    // The invalid value reads as the game's default, -5, and backgroundResets counts the reset.
    EXPECT_EQ(ReadGameOptions(5, true, true).BackgroundValue, -5);
    EXPECT_EQ(backgroundResets, 1);
    // Saving an invalid value stores the default instead and counts a second reset.
    SaveGameSettings(1, 5, {.BackgroundValue = -16'777'217});
    EXPECT_EQ(ReadGameRecord(5).BackgroundValue, -5);
    EXPECT_EQ(backgroundResets, 2);
}

TEST_F(Statistics, ClearingAllGamesRemovesCountsHistoryAndSavedGames) {
    RecordWin(freeCell(52));
    RecordLoss({.Game = 4, .GameNumber = 3, .Score = 8, .AnyMove = true});
    RecordWin(freeCell(52), 2);
    OpenStatsFile(1);
    UpdateGameRecord(4, [](GameRecord& r) { r.HasSavedGame = true; });
    writeFile(SavedGameFile("Penguin", "Bob"), "4,3\r\n");
    writeFile(SavedGameFile("FreeCell", "Ann"), "1,9\r\n");

    // Clears only the current player, Bob: every record, every history file and saved game files
    // are removed.
    ClearAllStatistics();
    for (int game : {1, 4}) {
        const auto r = record(game);
        EXPECT_EQ(r.Wins + r.Losses + r.TotalScore + r.VegasWinnings + r.HighestNonWinningScore, 0);
        EXPECT_EQ(r.LastResults, "");
        EXPECT_FALSE(r.HasSavedGame);
    }
    EXPECT_FALSE(fs::exists(HistoryFile("Bob", "FreeCell")));
    EXPECT_FALSE(fs::exists(HistoryFile("Bob", "Penguin")));
    EXPECT_FALSE(fs::exists(SavedGameFile("Penguin", "Bob")));
    // Another player's statistics stay.
    EXPECT_EQ(record(1, 2).Wins, 1);
    EXPECT_TRUE(fs::exists(HistoryFile("Ann", "FreeCell")));
    EXPECT_TRUE(fs::exists(SavedGameFile("FreeCell", "Ann")));
}

TEST_F(Statistics, ClearingOneGameKeepsItsSavedGame) {
    RecordWin(freeCell(52));
    RecordWin({.Game = 2, .Score = 52});
    writeFile(SavedGameFile("FreeCell", "Bob"), "1,9\r\n");
    ClearGameStatistics(1);
    // Clearing one game closes the statistics file.
    EXPECT_EQ(statisticsState().File, -1);
    EXPECT_EQ(record(1).Wins, 0);
    EXPECT_EQ(record(2).Wins, 1);
    EXPECT_FALSE(fs::exists(HistoryFile("Bob", "FreeCell")));
    // The saved game of the cleared game stays.
    EXPECT_TRUE(fs::exists(SavedGameFile("FreeCell", "Bob")));
}

TEST_F(Statistics, MatchStatsToHistoryRebuildsEveryGame) {
    writeFile(HistoryFile("Bob", "Eight Off"),
              "1,52,#2012-09-15 14:03:22#,#TRUE#\r\n2,40,#2012-09-16 10:00:00#,#FALSE#\r\n");
    writeFile(HistoryFile("Bob", "Repair"), "3,104,#2012-09-15 14:03:22#,#TRUE#\r\n");
    MatchStatsToHistory();
    EXPECT_EQ(statisticsState().File, -1);
    auto r = record(5);
    EXPECT_EQ(r.Wins, 1);
    EXPECT_EQ(r.Losses, 1);
    EXPECT_EQ(r.LastResults, "LW");
    // The loss of 40 gives 5*40-52 = 148.
    EXPECT_EQ(r.VegasWinnings, 208 + 148);
    r = record(11);
    // Repair uses 104 cards, so its win of 104 gives 5*104-104.
    EXPECT_EQ(r.VegasWinnings, 5 * 104 - 104);
}

TEST_F(Statistics, DeckSizes) {
    engine::catalogue().GameNames.push_back("Wide");
    // The catalogue grows by one game, 17, whose deck count comes from this hook: 2 decks, 104
    // cards.
    statisticsHooks().WizardDeckCount = [](int) { return 2; };
    for (const auto& [game, cards] : std::vector<std::pair<int, int>>{{1, 52}, {7, 104}, {11, 104}, {16, 104}, {15, 52}, {17, 104}})
        EXPECT_EQ(GameDeckSize(game), cards) << game;
}

}  // namespace
}  // namespace persist_test
