// The designed games' store: "Wizard.ini", its sections and keys, the catalogue entries it makes,
// and what a damaged or hand-edited file gives.

#include "wizard/wizard_store.h"

#include <gmock/gmock.h>

#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "persist/data_folder.h"
#include "persist/ini_file.h"
#include "persist/registry_store.h"
#include "persist/statistics.h"
#include "tests/persist/persist_fixture.h"
#include "wizard/wizard_rules.h"

namespace wizard {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Each test starts with default rules, no hooks and two players, who are player 1 and player 2 in
// the statistics files.
class WizardStore : public persist_test::PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        wizardRules() = {};
        wizardHooks() = {};
        ASSERT_EQ(persist::UsePlayer("Ann"), "");
        ASSERT_EQ(persist::UsePlayer("Bob"), "");
    }
    void writeWizardIni(const std::string& text) { writeFile(WizardIniPath(), text); }
    // An absent key reads back as "<missing>", so tests can tell a removed key from an empty one.
    std::string ini(std::string_view section, std::string_view key) {
        return persist::ReadIniValue(WizardIniPath(), section, key, "<missing>");
    }
    // Opens and closes the player's statistics file around the single read, so each call stands
    // alone.
    static persist::GameRecord record(int player, int game) {
        persist::OpenStatsFile(player);
        const persist::GameRecord r = persist::ReadGameRecord(game);
        persist::CloseStatsFile();
        return r;
    }
};

// Sixteen built-in games fill the catalogue, so designed games are numbered from 17.
TEST_F(WizardStore, WithoutAFileThereAreOnlyTheBuiltInGames) {
    LoadWizardGames();
    EXPECT_EQ(engine::catalogue().GameCount(), 16);
    EXPECT_EQ(CountWizardGames(), 0);
    EXPECT_THAT(WizardGameNames(), IsEmpty());
}

// The file claims four games but has no UserGame2, which loads as "Solitaire". "../escape" is
// refused with one message, yet its key stays in the file, so three names are listed.
TEST_F(WizardStore, AMissingNameIsSolitaireAndANameThatCannotNameAFileIsLeftInTheFile) {
    writeWizardIni("[Wizard]\nNumUserGames=4\nUserGame1=Corner\nUserGame3=../escape\nUserGame4=Last\n");
    LoadWizardGames();
    EXPECT_THAT(WizardGameNames(), ElementsAre("Corner", "Solitaire", "Last"));
    EXPECT_EQ(ini("Wizard", "UserGame3"), "../escape");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first,
              "The game \"../escape\" of \"Wizard.ini\" is not loaded: its name cannot be part of a file name.");
}

// A first save appends game 17 and reports it through GameAdded. It writes the count, the name and
// a section holding every field, Decks included though it was not set, and gives each player's
// record 17 that catalogue number.
TEST_F(WizardStore, SavingANewNameAppendsItAndAnExistingOneKeepsItsNumber) {
    int added = 0;
    wizardHooks().GameAdded = [&](int game) { added = game; };
    wizardRules().NumTableaus = 10;
    SaveWizardGame("Corner");
    EXPECT_EQ(engine::gameState().GameIndex, 17);
    EXPECT_EQ(added, 17);
    EXPECT_EQ(ini("Wizard", "NumUserGames"), "1");
    EXPECT_EQ(ini("Wizard", "UserGame1"), "Corner");
    EXPECT_EQ(ini("Corner", "NumTableaus"), "10");
    EXPECT_EQ(ini("Corner", "Decks"), "1");
    for (int player : {1, 2}) EXPECT_EQ(record(player, 17).CatalogueNumber, 17) << player;

    SaveWizardGame("Other");
    // The player's saved game of a changed game no longer fits it.
    persist::OpenStatsFile(2);
    persist::UpdateGameRecord(17, [](persist::GameRecord& r) { r.HasSavedGame = true; });
    persist::CloseStatsFile();
    // A saved game is planted for player 2 so that re-saving the changed rules can be seen to
    // delete it.
    writeFile(persist::SavedGameFile("Corner", "Bob"), "17,1\r\n0\r\n0,-1,0,0,0,0\r\n");
    wizardRules().NumTableaus = 12;
    added = 0;
    // Re-saving an existing name keeps index 17, calls no GameAdded hook and keeps the count at
    // two.
    SaveWizardGame("Corner");
    EXPECT_EQ(engine::gameState().GameIndex, 17);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(ini("Wizard", "NumUserGames"), "2");
    EXPECT_EQ(ini("Wizard", "UserGame3"), "<missing>");
    EXPECT_EQ(ini("Corner", "NumTableaus"), "12");
    EXPECT_FALSE(fs::exists(persist::SavedGameFile("Corner", "Bob")));
    EXPECT_FALSE(record(2, 17).HasSavedGame);
}

// The two names make two catalogue entries. The section of the second save is the one read for the
// first name, as its FreeCells of 2 shows.
TEST_F(WizardStore, NamesDifferingOnlyInCaseAreTwoGamesSharingOneSection) {
    SaveWizardGame("Corner");
    wizardRules().FreeCells = 2;
    SaveWizardGame("CORNER");
    EXPECT_THAT(WizardGameNames(), ElementsAre("Corner", "CORNER"));
    wizardRules() = {};
    ReadWizardRules("Corner");
    EXPECT_EQ(wizardRules().FreeCells, 2);
}

// One, Two and Three become games 17, 18 and 19, and player 1 gets 7 wins on game 19.
TEST_F(WizardStore, DeletingTheSecondOfThreeMovesTheThirdDownWithItsStatistics) {
    int removed = 0;
    wizardHooks().GameRemoved = [&](int game) { removed = game; };
    for (const char* name : {"One", "Two", "Three"}) SaveWizardGame(name);
    persist::OpenStatsFile(1);
    persist::UpdateGameRecord(19, [](persist::GameRecord& r) { r.Wins = 7; });
    persist::CloseStatsFile();

    // Removing 18 renumbers Three to 18, together with its statistics record. GameRemoved reports
    // 18, and Two's section goes.
    DeleteWizardGame("Two");
    EXPECT_THAT(WizardGameNames(), ElementsAre("One", "Three"));
    EXPECT_EQ(removed, 18);
    EXPECT_EQ(ini("Wizard", "NumUserGames"), "2");
    EXPECT_EQ(ini("Wizard", "UserGame2"), "Three");
    EXPECT_EQ(ini("Wizard", "UserGame3"), "<missing>");
    EXPECT_EQ(ini("Two", "Decks"), "<missing>");
    EXPECT_EQ(record(1, 18).Wins, 7);
    EXPECT_EQ(record(1, 18).CatalogueNumber, 18);

    DeleteWizardGame("Nothing");  // no such game
    EXPECT_EQ(CountWizardGames(), 2);
}

// Out-of-range values are clamped: 7 decks become 2, 500 piles become 13, −1 cards becomes 1 and
// 99 cells become 10. A value that is not a number leaves the field as it was, which is why
// FaceDown is set to 5 first. A section that does not exist gives the default rules.
TEST_F(WizardStore, ReadingKeepsFieldsItCannotReadAndBringsTheRestIntoRange) {
    writeWizardIni("[Wild]\nDecks=7\nNumTableaus=500\nNumCardsTab=-1\nFreeCells=99\nFaceDown=x\nTableauType=3\n"
                   "[Three]\nDecks=3\nTableauType=1\n");
    wizardRules().FaceDown = 5;
    ReadWizardRules("Wild");
    const WizardRules& r = wizardRules();
    EXPECT_EQ(r.Decks, 2);
    EXPECT_EQ(r.NumTableaus, 13);
    EXPECT_EQ(r.NumCardsTab, 1);
    EXPECT_EQ(r.FreeCells, 10);
    EXPECT_EQ(r.FaceDown, 5);  // not a number: as it was
    EXPECT_EQ(r.TableauType, 1);
    EXPECT_EQ(RulesOf("Three").Decks, 2);
    EXPECT_EQ(RulesOf("Missing"), WizardRules{});
}

// Two names sit in the registry and "Wizard.dat" holds one full record, so "Old" takes its values
// as its first, second and fifteenth numbers show. "Older" is still listed though its record is
// cut short.
TEST_F(WizardStore, TheEarlierStorageIsMovedOnce) {
    persist::EditRegistry([](persist::RegistryDocument& r) {
        r.write("Wizard", "NumUserGames", "2");
        r.write("Wizard", "UserGame1", "Old");
        r.write("Wizard", "UserGame2", "Older");
    });
    // Record 1 of "Wizard.dat": fifteen little-endian numbers; record 2 is cut short.
    std::string records;
    for (const std::int32_t value : {2, 10, 5, 1, 1, 0, 1, 1, 2, 3, 1, 0, 2, 1, 4}) {
        // Splits each 32-bit value into four bytes, lowest first.
        for (int byte = 0; byte < 4; ++byte) records += static_cast<char>((value >> (8 * byte)) & 0xFF);
    }
    writeFile(persist::GetDataFolder() + "Wizard.dat", records + "cut");
    LoadWizardGames();
    EXPECT_THAT(WizardGameNames(), ElementsAre("Old", "Older"));
    EXPECT_EQ(ini("Old", "Decks"), "2");
    EXPECT_EQ(ini("Old", "NumTableaus"), "10");
    EXPECT_EQ(ini("Old", "DealNum"), "4");
    EXPECT_THAT(persist::RegistryValueNames("Wizard"), IsEmpty());
    EXPECT_TRUE(fs::exists(persist::GetDataFolder() + "Wizard.dat"));  // left in place

    // After the catalogue is rebuilt, a second load finds nothing left in the registry and lists
    // the two games once, not twice.
    engine::CreateCatalogue();
    LoadWizardGames();
    EXPECT_THAT(WizardGameNames(), ElementsAre("Old", "Older"));
}

// An empty result from the check means the name is usable. Slashes of either kind, "." and ".."
// are refused.
TEST(WizardGameNames, ThoseThatCouldLeaveTheDataFolderAreRefused) {
    for (const auto& [name, usable] : std::vector<std::pair<std::string, bool>>{
             {"Corner", true}, {"Queen's Walk", true}, {"a/b", false}, {"a\\b", false}, {".", false}, {"..", false}}) {
        EXPECT_EQ(CheckWizardGameName(name).empty(), usable) << name;
    }
}

}  // namespace
}  // namespace wizard
