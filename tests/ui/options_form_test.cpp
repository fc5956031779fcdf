// What the options dialog loads, stores on OK and keeps on Cancel, and what its commands change
// at once: statistics, per-game AutoPlay, players and the card-set list.

#include "ui/logic/options_form.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>

#include "engine/game_state.h"
#include "tests/ui/options_fixture.h"

namespace ui_logic {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class OptionsFormTest : public ui_test::OptionsTest {
protected:
    // The checked state of the check box of that setting.
    bool& checkBox(bool persist::Player::*setting) {
        // Looks up the entry of kCheckBoxes whose member pointer matches, and returns the flag at
        // the same position in Controls().Checked, so the two arrays run in parallel; the
        // reference lets a test read or set the box.
        for (std::size_t i = 0; i < kCheckBoxes.size(); ++i)
            if (kCheckBoxes[i].Setting == setting) return form.Controls().Checked[i];
        // A setting with no check box fails the test here instead of reading some other box's
        // flag.
        throw std::logic_error("no such check box");
    }
};

TEST_F(OptionsFormTest, LoadingShowsThePlayersSettingsAndUnloadingGivesBackTheGameNumber) {
    player().Vegas = true;
    player().Tray = false;
    player().ShowDates = 2;
    player().AutoPlaySpeed = 4;
    player().SavingSpeed = 0;
    player().AnimationSpeed = 3;
    player().CardDeckSize = 1;
    // Zero here and seven before Unload show that Unload puts back the game number it found at
    // Load, whatever the commands left.
    engine::gameState().GameIndex = 0;
    form.Load();
    const OptionsControls& shown = form.Controls();
    EXPECT_EQ(shown.Page, kAutoPlayPage);
    EXPECT_TRUE(checkBox(&persist::Player::Vegas));
    EXPECT_FALSE(checkBox(&persist::Player::Tray));
    EXPECT_EQ(shown.ShowDates, 2);
    EXPECT_EQ(shown.Speeds, (std::array<int, 3>{4, 0, 3}));  // AutoPlay, GameSaving, general
    EXPECT_EQ(shown.CardSize, 1);
    EXPECT_THAT(shown.Players, ElementsAre("Nameless"));
    EXPECT_FALSE(shown.DeleteEnabled);
    EXPECT_FALSE(shown.MatchStatsVisible);

    engine::gameState().GameIndex = 7;  // as the commands may leave it
    form.Unload();
    EXPECT_EQ(engine::gameState().GameIndex, 0);
    // A statistics file of -1 means none is open after Unload.
    EXPECT_EQ(persist::statisticsState().File, -1);  // the per-game data is saved and closed
}

TEST_F(OptionsFormTest, OkStoresEveryCheckBoxTheDatesAndTheThreeSpeeds) {
    form.Load();
    OptionsControls& c = form.Controls();
    // Each box is set to the opposite of the player's current value, so any box that OK forgets to
    // store would still equal the copy taken below.
    for (std::size_t i = 0; i < kCheckBoxes.size(); ++i) c.Checked[i] = (player().*kCheckBoxes[i].Setting) == false;
    c.ShowDates = 1;
    // Three different values, so a speed stored into the wrong field shows up in the checks below.
    c.Speeds = {0, 4, 1};
    const persist::Player before = player();
    form.Ok();
    for (const CheckBoxSetting& box : kCheckBoxes) EXPECT_NE(player().*box.Setting, before.*box.Setting) << box.Name;
    EXPECT_EQ(player().ShowDates, 1);
    EXPECT_EQ(player().AutoPlaySpeed, 0);
    EXPECT_EQ(player().SavingSpeed, 4);
    EXPECT_EQ(player().AnimationSpeed, 1);
}

// Cancel is Unload without Ok: the speed edit is dropped, while the fade chosen for the Penguin
// entry has already reached the game background and its record and stays there.
TEST_F(OptionsFormTest, CancelKeepsTheSpeedsButNotABackgroundChangedMeanwhile) {
    player().AutoPlaySpeed = 2;
    form.Load();
    form.Controls().Speeds[0] = 4;
    form.SelectPage(kBackgroundsPage);
    form.SelectBackground(entryOf("Penguin"));
    form.ClickFade(true);
    form.Unload();

    EXPECT_EQ(player().AutoPlaySpeed, 2);
    EXPECT_EQ(GameBackground(4), -32896);
    EXPECT_EQ(record(4).BackgroundValue, -32896);
}

TEST_F(OptionsFormTest, ACardSizeIsStoredWhenClicked) {
    form.Load();
    // A card size is stored at once, without OK; an unknown size changes nothing, and Unload keeps
    // what was stored.
    form.ClickCardSize(3);
    EXPECT_EQ(player().CardDeckSize, 3);
    form.ClickCardSize(4);  // no such option
    EXPECT_EQ(player().CardDeckSize, 3);
    form.Unload();
    EXPECT_EQ(player().CardDeckSize, 3);
}

TEST_F(OptionsFormTest, UncheckingKeepGameStatisticsAsksBeforeClearingEverything) {
    setCounts(kSeaTowers, 3, 2);
    form.Load();
    // The first showing is answered No: the box stays checked and the three wins stay.
    messages.answers = {ports::Answer::No};
    form.ClickCheckBox(kStatsCheckBox, false);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first,
              "Are you sure you want to turn off all statistics?  This will set all of your current statistics to zero.");
    EXPECT_EQ(messages.shown[0].second, "Turn Off and Clear Statistics");
    EXPECT_EQ(messages.icons[0], ports::Icon::Question);
    EXPECT_TRUE(checkBox(&persist::Player::Stats));
    EXPECT_EQ(record(kSeaTowers).Wins, 3);

    messages.answers = {ports::Answer::Yes};
    // Yes clears the counts at once, though the player's Stats flag changes only on OK.
    form.ClickCheckBox(kStatsCheckBox, false);
    EXPECT_FALSE(checkBox(&persist::Player::Stats));
    EXPECT_EQ(record(kSeaTowers).Wins, 0);
    EXPECT_EQ(record(kSeaTowers).Losses, 0);
    EXPECT_TRUE(player().Stats);  // the setting itself waits for OK

    form.ClickCheckBox(kStatsCheckBox, true);  // checking it again asks nothing
    // The count is still two, so checking the box again asked nothing.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(OptionsFormTest, ClearingStatisticsAsksFirst) {
    setCounts(kFreeCell, 1, 1);
    form.Load();
    // The queue holds one answer; the second showing finds it empty.
    messages.answers = {ports::Answer::No};
    form.ClearStatistics();
    EXPECT_EQ(record(kFreeCell).Wins, 1);
    form.ClearStatistics();  // Yes
    EXPECT_EQ(record(kFreeCell).Wins, 0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].first, "Are you sure you want to clear your statistics for all games?");
    EXPECT_EQ(messages.shown[1].second, "Clear Statistics");
}

TEST_F(OptionsFormTest, TheRecentListIsClearedAndTheHiddenRebuildFollowsTheHistory) {
    persist::AddRecentGame(5);
    persist::RecordWin({.Game = kEightOff, .GameNumber = 11, .Score = 52});
    setCounts(kEightOff, 9, 9);
    form.Load();
    // The recent list is emptied through the form and read back from storage.
    form.ClearRecentList();
    EXPECT_TRUE(persist::GetRecentGames().empty());

    // A click on the glass toggles whether Match Stats is offered; it is clicked twice, on then
    // off.
    form.ClickGlass();
    EXPECT_TRUE(form.Controls().MatchStatsVisible);
    // The counts are rebuilt from the recorded history: one win of Eight Off replaces nine wins
    // and nine losses with one and none, and the wait pointer is gone afterwards.
    form.MatchStats();
    EXPECT_EQ(record(kEightOff).Wins, 1);
    EXPECT_EQ(record(kEightOff).Losses, 0);
    EXPECT_FALSE(screen.waitPointer());
    form.ClickGlass();
    EXPECT_FALSE(form.Controls().MatchStatsVisible);
}

TEST_F(OptionsFormTest, AutoPlayIsSetOnOrOffInEveryGameAtOnce) {
    // An extra name is added to the catalogue, yet only games 1 to 17 are checked.
    engine::catalogue().GameNames.push_back("Mine");
    form.Load();
    // Index 1 turns AutoPlay off and index 0 turns it on; each call also marks AutoPlaySet.
    // Running 1 then 0 leaves it on at the end.
    for (const int index : {1, 0}) {
        form.SetAutoPlay(index);
        for (int game = 1; game <= 17; ++game) {
            const persist::GameRecord r = record(game);
            EXPECT_EQ(r.AutoPlay, index == 0) << game;
            EXPECT_TRUE(r.AutoPlaySet) << game;
        }
    }
    // Reopening the file and reading one game shows that the last setting reached the file.
    persist::OpenStatsFile(1);
    EXPECT_TRUE(persist::ReadGameOptions(kSpidercells, false, false).AutoPlay);
}

// ---- Players ------------------------------------------------------------------------------------

TEST_F(OptionsFormTest, WithOnePlayerDeleteDoesNothing) {
    // Delete is enabled once a player is selected, but with one player it asks nothing and removes
    // no one.
    form.Load();
    form.SelectPlayer(0);
    EXPECT_TRUE(form.Controls().DeleteEnabled);
    form.DeletePlayer();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(persist::playerState().PlayerCount(), 1);
    EXPECT_THAT(form.Controls().Players, ElementsAre("Nameless"));
}

TEST_F(OptionsFormTest, AddingAndDeletingPlayersRefillsTheList) {
    form.Load();
    // The scripted name box supplies the new player's name.
    input.answers = {"Guest"};
    form.AddPlayer();
    EXPECT_THAT(form.Controls().Players, ElementsAre("Nameless", "Guest"));

    form.SelectPlayer(1);
    messages.answers = {ports::Answer::No};
    form.DeletePlayer();
    EXPECT_THAT(form.Controls().Players, ElementsAre("Nameless", "Guest"));

    form.Controls().Speeds[0] = 4;  // an edit not yet stored stays while the current player stays
    // Nothing is queued for this showing; the question shown and the shorter list show that the
    // deletion went ahead.
    form.DeletePlayer();
    EXPECT_EQ(messages.shown.back().first, "Are you sure you want to delete player Guest?");
    EXPECT_THAT(form.Controls().Players, ElementsAre("Nameless"));
    EXPECT_FALSE(form.Controls().DeleteEnabled);
    EXPECT_EQ(form.Controls().Speeds[0], 4);
}

TEST_F(OptionsFormTest, DeletingTheCurrentPlayerShowsTheValuesOfTheOneWhoTakesOver) {
    // An empty string from UsePlayer means the player was added.
    ASSERT_EQ(persist::UsePlayer("Guest"), "");
    player().Vegas = true;
    persist::playerState().player(1).Vegas = false;
    form.Load();
    ASSERT_TRUE(checkBox(&persist::Player::Vegas));
    form.SelectPlayer(1);
    // Entry 1 is deleted; afterwards the player at index 1 takes over, and the form shows that
    // player's Vegas value instead of the true loaded before.
    form.DeletePlayer();
    EXPECT_EQ(persist::playerState().PlayerIndex, 1);
    EXPECT_FALSE(checkBox(&persist::Player::Vegas));
    // OK stores the shown value to the player now current.
    form.Ok();
    EXPECT_FALSE(player().Vegas);
}

// ---- Card sets ----------------------------------------------------------------------------------

class CardSetOptionsTest : public OptionsFormTest {
protected:
    // The folder the card-set files are read from.
    fs::path program() const { return programFolder(); }
};

TEST_F(CardSetOptionsTest, OnlyValidCardSetsAreListedAndTheCurrentOneComesFirst) {
    linkCardSet("Penguins");
    linkCardSet("NicuWhite");
    fs::copy_file(program() / "Penguins.dat", program() / "krvtips.dat");  // valid, but the tips file
    writeFile(program() / "broken.dat", "not a card set");
    writeFile(program() / "readme.txt", "");
    EXPECT_THAT(LoadCardSetOptions(program(), "Default Card Set"),
                ElementsAre("Default Card Set", ::testing::_, ::testing::_));
    for (const char* current : {"Penguins", "NicuWhite"}) {
        const auto listed = LoadCardSetOptions(program(), current);
        EXPECT_THAT(listed, UnorderedElementsAre("Penguins", "Default Card Set", "NicuWhite")) << current;
        EXPECT_EQ(listed.front(), current);
    }
    EXPECT_TRUE(LoadCardSetOptions(root() / "nowhere", "Penguins").empty());
}

TEST_F(CardSetOptionsTest, ASetIsNamedUpToItsFirstDot) {
    fs::copy_file(program() / "dexlin.dat", program() / "my.deck.dat");
    // A file named "my.deck.dat" is listed as "my".
    EXPECT_THAT(LoadCardSetOptions(program(), ""), UnorderedElementsAre("Default Card Set", "my"));
}

TEST_F(CardSetOptionsTest, OkStoresTheSelectedSetOrTheFirstWhenNoneIs) {
    linkCardSet("Penguins");
    player().CardDeckSet = "Penguins";
    form.Load();
    ASSERT_EQ(form.Controls().CardSet, 0);
    ASSERT_EQ(form.Controls().CardSets.front(), "Penguins");
    // The list is Penguins first, so entry 1 here is the default set.
    form.Controls().CardSet = 1;
    form.Ok();
    EXPECT_EQ(player().CardDeckSet, "Default Card Set");

    form.Load();
    EXPECT_EQ(form.Controls().CardSets.front(), "Default Card Set");
    // With no entry selected, OK stores the first entry, which after the reload is the default
    // set.
    form.Controls().CardSet = -1;
    form.Ok();
    EXPECT_EQ(player().CardDeckSet, "Default Card Set");
}

}  // namespace
}  // namespace ui_logic
