/*
 * Tests the player list kept in global.ini. [Global] holds Players, the PlayerN names and Current,
 * and each player has a section whose keys mostly start with his name. Covers the first-start
 * prompt, name rules, adding, loading, saving and selecting players, and deleting a player with
 * his files and per-user store entries. Also covers the recent-games list, help, tip and card-back
 * values, animation speeds, moving an earlier layout out of the per-user store, and names that
 * must not become file paths. Player indexes are 1-based. The Players fixture reads names from
 * playerState and values straight from global.ini.
 */
#include "persist/players.h"

#include <gmock/gmock.h>

#include "persist/data_folder.h"
#include "persist/ini_file.h"
#include "persist/registry_store.h"
#include "persist_fixture.h"

namespace persist_test {
namespace {

using namespace persist;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr const char* kAskName =
    "Please enter a player name.  Settings, statistics, and games are saved for each player.";

class Players : public PersistTest {
protected:
    // Writes global.ini directly, bypassing the code under test.
    void writeIni(const std::string& text) { writeFile(iniPath(), text); }
    std::string ini(std::string_view section, std::string_view key) {
        // "<missing>" marks a key that is not stored at all.
        return ReadIniValue(iniPath(), section, key, "<missing>");
    }
    std::vector<std::string> names() {
        std::vector<std::string> result;
        for (const auto& p : playerState().Players) result.push_back(p.Name);
        return result;
    }
};

TEST_F(Players, AFirstStartAsksForAPlayerAndRefusesAnEmptyName) {
    writeIni("[Someone]\nSomeoneSound=True\n");  // no "Global" section
    writeFile(dataFolder() + "Bob_FreeCell.log", "1,52,#2012-09-15 14:03:22#,#TRUE#\r\n");
    // The empty first answer is refused with a message, and the second answer is accepted.
    input.answers = {"", "Bob"};

    EXPECT_TRUE(GetPlayerSettings());

    EXPECT_THAT(input.asked, ElementsAre(Pair(kAskName, "Pellmara"), Pair(kAskName, "Pellmara")));
    EXPECT_THAT(messages.shown, ElementsAre(Pair("There must be at least one player.", "Please Enter a Player Name")));
    EXPECT_THAT(names(), ElementsAre("Bob"));
    // The one new player is at index 1, since indexes start at 1.
    EXPECT_EQ(playerState().PlayerIndex, 1);
    // His statistics are rebuilt from the history already there.
    OpenStatsFile(1);
    // The history line planted above is a win, so the rebuilt record shows one win.
    EXPECT_EQ(ReadGameRecord(1).Wins, 1);
}

TEST_F(Players, CancelAtTheFirstStartGivesUpWithoutWritingAnything) {
    // A queued std::nullopt stands for pressing Cancel.
    input.answers = {std::nullopt};
    EXPECT_FALSE(GetPlayerSettings());
    EXPECT_EQ(playerState().PlayerCount(), 0);
    EXPECT_TRUE(messages.shown.empty());
    // fs::is_empty needs the folder to exist, so this also shows that the data folder is created
    // while the folder stays empty.
    EXPECT_TRUE(fs::is_empty(dataFolder()));
    EXPECT_FALSE(fs::exists(RegistryFilePath()));
}

TEST_F(Players, NameRules) {
    const std::string lengthMessage = "Player names must be 2 to 25 characters in length";
    const std::string characterMessage = "Invalid characters in player name.";
    struct Case {
        std::string name;
        std::string refusal;
    };
    for (const auto& [name, refusal] : std::vector<Case>{
             {"B", lengthMessage},
             {"Bo", ""},
             {std::string(25, 'x'), ""},
             {std::string(26, 'x'), lengthMessage},
             {"Zo\xC3\xAB", ""},  // characters, not bytes
             {[] { std::string s; for (int i = 0; i < 25; ++i) s += "\xC3\xA9"; return s; }(), ""},
             {"Bo*b", characterMessage},
             {"<Bob>", characterMessage},
             {"../Bob", characterMessage},
             {"a\\b", characterMessage},
             {"..", characterMessage},
             {"a=b", characterMessage},  // would split the settings' keys
             {";Bob", characterMessage},
             {"[Bob]", characterMessage},
             {"Bob's Mum", ""},
         }) {
        // An empty refusal means the name is accepted.
        EXPECT_EQ(CheckPlayerName(name), refusal) << name;
    }
}

TEST_F(Players, AddingAPlayerAsksUntilTheNameIsGood) {
    // UsePlayer reports success with an empty string.
    ASSERT_TRUE(UsePlayer("Ann").empty());
    messages.shown.clear();
    // Refused once for length and once for a character, then accepted with its surrounding blanks
    // trimmed.
    input.answers = {"B", "Bo*b", "  Bob  "};
    EXPECT_TRUE(AddPlayer());
    EXPECT_THAT(messages.shown, ElementsAre(Pair("Player names must be 2 to 25 characters in length", "Pellmara"),
                                            Pair("Invalid characters in player name.", "Pellmara")));
    EXPECT_THAT(names(), ElementsAre("Ann", "Bob"));
    EXPECT_EQ(playerState().PlayerIndex, 1);  // not made current
    EXPECT_EQ(ini("Global", "Players"), "1");  // nor saved yet
    // The new player's .dat file exists at once, even though global.ini is not yet saved.
    EXPECT_TRUE(fs::exists(dataFolder() + "Bob.dat"));

    input.answers = {"Bob"};  // two players may share a name
    EXPECT_TRUE(AddPlayer());
    input.answers = {"", std::nullopt};  // with players, an empty answer or Cancel adds no one
    EXPECT_FALSE(AddPlayer());
    EXPECT_FALSE(AddPlayer());
    EXPECT_THAT(names(), ElementsAre("Ann", "Bob", "Bob"));
}

TEST_F(Players, NewAndMissingSettingsHaveTheirOwnDefaults) {
    writeIni("[Global]\nPlayers=1\nPlayer1=Old\n");
    // The default for Toolbar depends on the screen width hook: 700 gives false and 701 gives
    // true.
    screenWidth = 700;
    LoadPlayers();
    const Player old = playerState().player(1);
    // A player loaded without stored settings starts with Status off, while one added through
    // AddPlayer starts with it on.
    EXPECT_FALSE(old.Status);
    EXPECT_FALSE(old.Toolbar);
    EXPECT_TRUE(old.Saving && old.Stats && old.Sound);
    EXPECT_EQ(old.CardBack, 1);
    EXPECT_EQ(old.AnimationSpeed, 2);
    EXPECT_EQ(old.CardDeckSet, "Default Card Set");

    screenWidth = 701;
    LoadPlayerSettings(1);
    EXPECT_TRUE(playerState().player(1).Toolbar);

    input.answers = {"New"};
    AddPlayer();
    const Player added = playerState().player(2);
    EXPECT_TRUE(added.Status);
    EXPECT_TRUE(added.Toolbar);
    EXPECT_FALSE(added.Confirm || added.Vegas || added.Tray || added.AutoPlayStart);
}

TEST_F(Players, AValueThatDoesNotConvertLeavesTheSettingAsItWas) {
    // "maybe" and "two" do not convert, "1" reads as true for a boolean, and "fALSE" is matched
    // regardless of case.
    writeIni("[Global]\nPlayers=1\nPlayer1=Bob\n[Bob]\nBobSaving=maybe\nBobShowDates=two\nBobVegas=1\nBobSound=fALSE\n");
    LoadPlayers();
    Player& bob = playerState().player(1);
    EXPECT_FALSE(bob.Saving);  // as a just loaded player starts, not the default
    EXPECT_EQ(bob.ShowDates, 0);
    EXPECT_TRUE(bob.Vegas);
    EXPECT_FALSE(bob.Sound);
    // Reloading with the same unconvertible value keeps whatever value is in memory.
    bob.Saving = true;
    LoadPlayerSettings(1);
    EXPECT_TRUE(bob.Saving);
}

TEST_F(Players, SettingsSurviveASaveAndALoad) {
    writeIni("[Global]\nPlayers=2\nPlayer1=Ann\nPlayer2=Bob\nCurrent=2\n[Bob]\nCardBack=5\n");
    LoadPlayers();
    Player& bob = playerState().player(2);
    EXPECT_EQ(bob.CardBack, 5);
    bob.Vegas = true;
    bob.ShowDates = 2;
    bob.SavingSpeed = 4;
    bob.CardDeckSet = "Large Print";
    bob.CardBack = 9;  // the card-back window writes it, not this save
    ASSERT_TRUE(SavePlayerSettings());
    // Booleans are stored as "True" or "False".
    EXPECT_EQ(ini("Bob", "BobVegas"), "True");
    EXPECT_EQ(ini("Bob", "BobCardDeckSet"), "Large Print");

    LoadPlayers();
    EXPECT_EQ(playerState().PlayerIndex, 2);
    const Player& loaded = playerState().player(2);
    EXPECT_TRUE(loaded.Vegas);
    EXPECT_EQ(loaded.ShowDates, 2);
    EXPECT_EQ(loaded.SavingSpeed, 4);
    EXPECT_EQ(loaded.CardDeckSet, "Large Print");
    // The reload shows the stored 5, because the save did not write the 9 set above.
    EXPECT_EQ(loaded.CardBack, 5);
}

TEST_F(Players, ACurrentPlayerOutsideTheListFallsBackToTheFirst) {
    // Zero, past the end of three players, negative, and not a number: each falls back to player
    // 1.
    for (const char* current : {"0", "4", "-1", "two"}) {
        writeIni(std::string("[Global]\nPlayers=3\nPlayer1=A1\nPlayer2=A2\nPlayer3=A3\nCurrent=") + current + "\n");
        LoadPlayers();
        EXPECT_EQ(playerState().PlayerIndex, 1) << current;
    }
}

TEST_F(Players, ADamagedPlayerCountGivesWayToThePlayersListed) {
    // A count that is too large, negative or not a number is replaced by the number of PlayerN
    // names found.
    for (const char* count : {"2000000000", "-3", "many"}) {
        writeIni(std::string("[Global]\nPlayers=") + count + "\nPlayer1=Ann\nPlayer2=Bob\nCurrent=2\n");
        LoadPlayers();
        EXPECT_THAT(names(), ElementsAre("Ann", "Bob")) << count;
    }
    // Here the count says 2 but only Player1 is named, so the missing name is filled in.
    writeIni("[Global]\nPlayers=2\nPlayer1=Ann\nCurrent=1\n");
    LoadPlayers();
    EXPECT_THAT(names(), ElementsAre("Ann", "Nameless"));
}

// Three players, one of whose names starts with "Bob_", each with a statistics file and saved
// files. The per-user store gets entries for Bob and Ann in several sections, plus one unrelated
// value in [Game].
class DeletingPlayers : public Players {
protected:
    void SetUp() override {
        Players::SetUp();
        writeIni("[Global]\nPlayers=3\nPlayer1=Ann\nPlayer2=Bob\nPlayer3=Bob_Jr\nCurrent=3\n"
                 "[Bob]\nCardBack=3\n[Bob_Jr]\nCardBack=4\nBob_JrSound=False\n");
        LoadPlayers();
        for (int n = 1; n <= 3; ++n) CreateStatsFile(n);
        for (const char* file : {"Bob_FreeCell.log", "FreeCell_Bob.krv", "Tour_Bob.krv", "Bob_Jr_FreeCell.log",
                                 "FreeCell_Bob_Jr.krv", "Ann_FreeCell.log"})
            writeFile(dataFolder() + file, "x");
        EditRegistry([](RegistryDocument& r) {
            r.write("Global", "Player2", "Bob");
            r.write("Global", "BobSaving", "True");
            r.write("Global", "BobGroup", "1");
            r.write("Favorites", "BobNumGames", "2");
            for (const char* fav : {"BobFav1", "BobFav2", "BobFav3", "AnnFav1"}) r.write("Favorites", fav, "4");
            r.write("Game", "Top", "100");
        });
    }
};

TEST_F(DeletingPlayers, DeletingPlayer2Of3MovesTheThirdDown) {
    DeletePlayer(2);

    // The confirmation names the player and uses the question icon.
    EXPECT_THAT(messages.shown, ElementsAre(Pair("Are you sure you want to delete player Bob?", "Delete Player")));
    EXPECT_THAT(messages.icons, ElementsAre(ports::Icon::Question));
    EXPECT_THAT(names(), ElementsAre("Ann", "Bob_Jr"));
    // Bob_Jr's settings move down to slot 2 together with his name.
    EXPECT_EQ(playerState().player(2).CardBack, 4);
    EXPECT_FALSE(playerState().player(2).Sound);
    // Current was 3 before the deletion and is 1 afterwards.
    EXPECT_EQ(playerState().PlayerIndex, 1);
    EXPECT_EQ(ini("Global", "Players"), "2");
    EXPECT_EQ(ini("Global", "Player2"), "Bob_Jr");
    EXPECT_EQ(ini("Global", "Current"), "1");

    for (const char* gone : {"Bob.dat", "Bob_FreeCell.log", "FreeCell_Bob.krv", "Tour_Bob.krv"})
        EXPECT_FALSE(fs::exists(dataFolder() + gone)) << gone;
    // "Bob_*.log" also fits Bob_Jr's history; it stays his.
    for (const char* kept : {"Bob_Jr.dat", "Bob_Jr_FreeCell.log", "FreeCell_Bob_Jr.krv", "Ann.dat", "Ann_FreeCell.log"})
        EXPECT_TRUE(fs::exists(dataFolder() + kept)) << kept;

    // Every [Global] entry in the store was Bob's, so the section ends up empty.
    EXPECT_THAT(RegistryValueNames("Global"), IsEmpty());
    // BobNumGames was 2, so BobFav1 and BobFav2 go while BobFav3 stays. Ann's favourite and the
    // [Game] value are untouched.
    EXPECT_THAT(RegistryValueNames("Favorites"), ElementsAre("BobFav3", "AnnFav1"));
    EXPECT_EQ(ReadRegistryValue("Game", "Top"), "100");
}

TEST_F(DeletingPlayers, ANameIsNeverAPattern) {
    writeIni("[Global]\nPlayers=2\nPlayer1=?????\nPlayer2=Bobby\nCurrent=1\n");
    LoadPlayers();
    for (const char* file : {"?????_FreeCell.log", "FreeCell_?????.krv", "Bobby_FreeCell.log", "FreeCell_Bobby.krv"})
        writeFile(dataFolder() + file, "x");
    DeletePlayer(1);
    EXPECT_THAT(names(), ElementsAre("Bobby"));
    EXPECT_FALSE(fs::exists(dataFolder() + "?????_FreeCell.log"));
    EXPECT_FALSE(fs::exists(dataFolder() + "FreeCell_?????.krv"));
    EXPECT_TRUE(fs::exists(dataFolder() + "Bobby_FreeCell.log"));
    EXPECT_TRUE(fs::exists(dataFolder() + "FreeCell_Bobby.krv"));
}

TEST_F(DeletingPlayers, AnsweringNoChangesNothing) {
    // Queues No for the confirmation.
    messages.answers = {ports::Answer::No};
    DeletePlayer(2);
    EXPECT_THAT(names(), ElementsAre("Ann", "Bob", "Bob_Jr"));
    EXPECT_TRUE(fs::exists(dataFolder() + "Bob.dat"));
}

TEST_F(DeletingPlayers, APlayerSharingHisNameLeavesTheFilesToTheOther) {
    // Adds a second Bob as player 4. Deleting player 2 then keeps the files that share his name.
    input.answers = {"Bob"};
    AddPlayer();
    DeletePlayer(2);
    EXPECT_THAT(names(), ElementsAre("Ann", "Bob_Jr", "Bob"));
    EXPECT_TRUE(fs::exists(dataFolder() + "Bob.dat"));
    EXPECT_TRUE(fs::exists(dataFolder() + "Bob_FreeCell.log"));
}

TEST_F(DeletingPlayers, DeletingTheLastPlayerAsksForANewOneUntilThereIsOne) {
    DeletePlayer(3);
    DeletePlayer(2);
    messages.shown.clear();
    // With no players left, Cancel is refused with the "at least one player" message and the
    // prompt repeats until "Zed" is given.
    input.answers = {std::nullopt, "Zed"};
    DeletePlayer(1);
    EXPECT_THAT(messages.shown, ElementsAre(Pair("Are you sure you want to delete player Ann?", "Delete Player"),
                                            Pair("There must be at least one player.", "Please Enter a Player Name")));
    EXPECT_THAT(names(), ElementsAre("Zed"));
    EXPECT_EQ(playerState().PlayerIndex, 1);
}

TEST_F(Players, SelectingAPlayerSavesFirst) {
    int toursLoaded = 0;
    playerHooks().LoadTours = [&] { ++toursLoaded; };
    writeIni("[Global]\nPlayers=2\nPlayer1=Ann\nPlayer2=Bob\nCurrent=1\n");
    LoadPlayers();
    playerState().player(1).Vegas = true;
    // The argument counts from 0, so with two players -1 and 2 are out of range and do nothing,
    // not even load tours.
    SelectPlayer(-1);
    SelectPlayer(2);  // beyond the list
    EXPECT_EQ(toursLoaded, 0);
    // Position 1 selects the second player, index 2.
    SelectPlayer(1);
    EXPECT_EQ(playerState().PlayerIndex, 2);
    EXPECT_EQ(toursLoaded, 1);
    // Ann's change and the old Current value are saved before the switch.
    EXPECT_EQ(ini("Ann", "AnnVegas"), "True");
    EXPECT_EQ(ini("Global", "Current"), "1");  // saved before the switch
}

TEST_F(Players, UsePlayerNeedsNoDialogs) {
    // UsePlayer adds the player, makes him current and saves at once, with no dialog.
    EXPECT_EQ(UsePlayer("Guest"), "");
    EXPECT_THAT(names(), ElementsAre("Guest"));
    EXPECT_EQ(ini("Global", "Player1"), "Guest");
    EXPECT_EQ(UsePlayer("Tom"), "");
    EXPECT_EQ(ini("Global", "Current"), "2");
    // "GUEST" matches the existing Guest regardless of case, so Guest is selected instead of a new
    // player being added.
    EXPECT_EQ(UsePlayer("GUEST"), "");
    EXPECT_EQ(playerState().PlayerIndex, 1);
    EXPECT_EQ(ini("Global", "Current"), "1");
    EXPECT_EQ(UsePlayer("a/b"), "Invalid characters in player name.");
    EXPECT_THAT(names(), ElementsAre("Guest", "Tom"));
    EXPECT_TRUE(input.asked.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Players, TheMostRecentList) {
    UsePlayer("Bob");
    // Adding 5 again moves it to the front without repeating it.
    for (int game : {5, 3, 5}) AddRecentGame(game);
    EXPECT_THAT(GetRecentGames(), ElementsAre(5, 3));
    // Stored as numbers each followed by a blank.
    EXPECT_NE(readFile(iniPath()).find("BobRecent=5 3 \n"), std::string::npos);

    WriteIniValue(iniPath(), "Bob", "BobRecent", "12 1");  // no blank at the end
    AddRecentGame(1);
    // A stored list without the final blank still parses, and 1 moves to the front.
    EXPECT_THAT(GetRecentGames(), ElementsAre(1, 12));
    AddRecentGame(2);
    EXPECT_THAT(GetRecentGames(), ElementsAre(2, 1, 12));

    ClearRecentGames();
    EXPECT_THAT(GetRecentGames(), IsEmpty());
    // Clearing removes the key rather than storing an empty value.
    EXPECT_EQ(ini("Bob", "BobRecent"), "<missing>");
}

TEST_F(Players, HelpAndTipChoices) {
    UsePlayer("Bob");
    // Defaults with nothing stored: show help, no tips, tip 1.
    EXPECT_TRUE(ReadShowHelp());
    EXPECT_FALSE(ReadShowTips());
    EXPECT_EQ(ReadCurTip(44), 1);
    WriteShowHelp(false);
    WriteShowTips(true);
    WriteCurTip(43);
    EXPECT_EQ(ini("Bob", "BobShowHelp"), "False");
    // The two flags are stored in different forms: ShowHelp as "False" and ShowTips as "1".
    EXPECT_EQ(ini("Bob", "BobShowTips"), "1");
    EXPECT_FALSE(ReadShowHelp());
    EXPECT_TRUE(ReadShowTips());
    // Writing 43 reads back as 44 under a limit of 44.
    EXPECT_EQ(ReadCurTip(44), 44);
    for (const char* stored : {"45", "0", "-2", "x"}) {
        WriteIniValue(iniPath(), "Bob", "BobCurTip", stored);
        // A stored tip above the limit, zero, negative or not a number reads as 1.
        EXPECT_EQ(ReadCurTip(44), 1) << stored;
    }
}

TEST_F(Players, TheCardBackIsReadAndWrittenWithoutTheNameInFront) {
    UsePlayer("Bob");
    EXPECT_EQ(ReadCardBack(), 1);
    WriteCardBack(4);
    // The key carries no player-name prefix, and the write also updates the current player in
    // memory.
    EXPECT_EQ(ini("Bob", "CardBack"), "4");
    EXPECT_EQ(playerState().current().CardBack, 4);
    EXPECT_EQ(ReadCardBack(), 4);
    WriteIniValue(iniPath(), "Bob", "CardBack", "x");
    // A stored value that is not a number reads as 1.
    EXPECT_EQ(ReadCardBack(), 1);
}

TEST_F(Players, AnimationSpeeds) {
    UsePlayer("Bob");
    Player& bob = playerState().current();
    for (const auto& [speed, steps, delay] : std::vector<std::tuple<int, int, int>>{
             {0, 16, 10}, {1, 12, 5}, {2, 8, 0}, {3, 4, 0}, {4, 1, 0}}) {
        animations.clear();
        bob.AnimationSpeed = speed;
        ApplyAnimationSpeed(0);
        EXPECT_THAT(animations, ElementsAre(Pair(steps, delay))) << speed;
    }
    bob.AnimationSpeed = 0;
    bob.SavingSpeed = 1;
    bob.AutoPlaySpeed = 4;
    animations.clear();
    // Kind 1 uses SavingSpeed (1 gives 12,5), kind 2 uses AutoPlaySpeed (4 gives 1,0) and kind 0
    // uses AnimationSpeed (0 gives 16,10). Kind 3 sets nothing.
    for (int kind : {1, 2, 0, 3}) ApplyAnimationSpeed(kind);
    EXPECT_THAT(animations, ElementsAre(Pair(12, 5), Pair(1, 0), Pair(16, 10)));

    animations.clear();
    // A speed outside 0 to 4 sets no animation at all.
    bob.AnimationSpeed = 7;
    ApplyAnimationSpeed(0);
    EXPECT_THAT(animations, IsEmpty());
}

TEST_F(Players, SettingsOfAnEarlierLayoutMoveFromTheRegistry) {
    // The earlier layout keeps the player list and the prefixed settings together in the store's
    // [Global] block.
    EditRegistry([](RegistryDocument& r) {
        r.write("Global", "Players", "1");
        r.write("Global", "Player1", "Old");
        r.write("Global", "OldSaving", "False");
        r.write("Global", "OldCurTip", "7");
        r.write("Global", "OldRecent", "4 2 ");
        r.write("Game", "Top", "100");
    });
    LoadPlayers();
    EXPECT_THAT(names(), ElementsAre("Old"));
    EXPECT_FALSE(playerState().player(1).Saving);
    EXPECT_TRUE(playerState().player(1).Stats);
    EXPECT_EQ(playerState().PlayerIndex, 1);  // "Current" was missing: 0, which falls back
    EXPECT_EQ(ini("Old", "OldCurTip"), "7");
    // Moved values land in the player's own section, and the recent list's final blank is trimmed.
    EXPECT_EQ(ini("Old", "OldRecent"), "4 2");
    EXPECT_EQ(ini("Global", "Current"), "0");
    // The moved block is removed from the store while [Game] stays.
    EXPECT_THAT(RegistryValueNames("Global"), IsEmpty());
    EXPECT_EQ(ReadRegistryValue("Game", "Top"), "100");
}

TEST_F(Players, MovedPlayersOfAnEarlierLayoutFollowThePlayersAlreadyThere) {
    writeIni("[Global]\nPlayers=2\nPlayer1=Alice\nPlayer2=Bob\nCurrent=2\n[Bob]\nBobSound=True\n");
    EditRegistry([](RegistryDocument& r) {
        r.write("Global", "Players", "2");
        r.write("Global", "Player1", "Carol");
        r.write("Global", "CarolSound", "False");
        // This store name matches the existing Bob regardless of case, so Bob is not added twice.
        r.write("Global", "Player2", "BOB");  // already here, in another letter case
        r.write("Global", "BOBSound", "False");
        r.write("Global", "Current", "1");
    });
    LoadPlayers();
    // Carol follows the players already listed, and BOB is not added twice. Bob keeps his ini
    // setting for Sound over the store's.
    EXPECT_THAT(names(), ElementsAre("Alice", "Bob", "Carol"));
    // The Current stored in global.ini wins over the one in the store.
    EXPECT_EQ(playerState().PlayerIndex, 2);
    EXPECT_TRUE(playerState().player(2).Sound);
    EXPECT_FALSE(playerState().player(3).Sound);
    EXPECT_EQ(ini("Global", "Players"), "3");
    EXPECT_THAT(RegistryValueNames("Global"), IsEmpty());
}

// Every place a player's name comes from: typed, "global.ini", and the earlier layout's block in
// the per-user store.
TEST_F(Players, NamesThatWouldLeaveTheDataFolderNameNoFile) {
    // Typed names with a path step or a tab are refused before any file is touched.
    EXPECT_EQ(UsePlayer("../x"), "Invalid characters in player name.");
    EXPECT_EQ(UsePlayer("tab\tname"), "Invalid characters in player name.");
    writeIni("[Global]\nPlayers=2\nPlayer1=../../../../escaped\nPlayer2=Bob\nCurrent=1\n");
    EditRegistry([](RegistryDocument& r) {
        r.write("Global", "Players", "1");
        r.write("Global", "Player1", "..\\..\\moved");
    });
    LoadPlayers();
    // Names from files are kept as they stand; loading does not refuse them.
    ASSERT_THAT(names(), ElementsAre("../../../../escaped", "Bob", "..\\..\\moved"));
    // Drives every step that would write a file under each unsafe name: statistics, history, game
    // settings, summaries, saving and deleting.
    for (const int player : {1, 3}) {
        playerState().PlayerIndex = player;
        playerState().current().Stats = true;
        OpenStatsFile(player, true);
        RecordWin({.Game = 1, .GameNumber = 5, .Score = 52});
        RecordLoss({.Game = 2, .GameNumber = 6, .Score = 3, .AnyMove = true});
        SaveGameSettings(player, 1, {});
        SummaryValues(1);
        CloseStatsFile();
    }
    SavePlayerSettings();
    DeletePlayer(3);

    // Nothing was written beside the data and configuration folders, and the stored names stay.
    for (const auto& entry : fs::recursive_directory_iterator(root())) {
        const auto path = entry.path().string();
        EXPECT_TRUE(path.starts_with((root() / "data").string()) || path.starts_with((root() / "config").string()))
            << path;
    }
    EXPECT_EQ(ini("Global", "Player1"), "../../../../escaped");
    const auto told = [&](const std::string& name) {
        return std::count(messages.shown.begin(), messages.shown.end(),
                          std::make_pair("The name \"" + name + "\" cannot be part of a file name, so no file is read or saved "
                               "under it.", std::string("Pellmara")));
    };
    // However many steps touched each unsafe name, its warning is shown only once.
    EXPECT_EQ(told("../../../../escaped"), 1);
    EXPECT_EQ(told("..\\..\\moved"), 1);
}

TEST_F(Players, AnEarlierLayoutStaysInTheRegistryWhenGlobalIniCannotBeWritten) {
    EditRegistry([](RegistryDocument& r) {
        r.write("Global", "Players", "1");
        r.write("Global", "Player1", "Old");
    });
    // A directory where global.ini should be makes the moved list impossible to store.
    fs::create_directories(iniPath());  // a folder in the way of "global.ini"
    LoadPlayers();
    // Since nothing could be written, the earlier layout is left in the store to be moved later.
    EXPECT_EQ(ReadRegistryValue("Global", "Player1"), "Old");
}

}  // namespace
}  // namespace persist_test
