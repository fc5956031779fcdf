// The rules window of a designed game, opened by How to Play in its game window: its caption,
// its rows and the rank its random base was drawn as.

#include "wizard/game_properties.h"

#include <gmock/gmock.h>

#include <optional>

#include "control/ports/game_properties_window.h"
#include "engine/card_library.h"
#include "engine/games.h"
#include "tests/control/control_fixture.h"
#include "tests/support/recording_help.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_store.h"

namespace control_test {
namespace {

using wizard::PropertyRow;
using wizard::WizardRules;

// Keeps the last content passed to it; an empty optional means the window was never shown.
class RecordingGamePropertiesWindow final : public ports::GamePropertiesWindow {
public:
    void showGameProperties(const wizard::GamePropertiesContent& content) override { shown = content; }
    std::optional<wizard::GamePropertiesContent> shown;
};

class GameProperties : public ControlTest {
protected:
    // The window is installed after the designed games, and TearDown uninstalls it before the
    // member it points to is destroyed.
    void SetUp() override {
        ControlTest::SetUp();
        wizard::InstallDesignedGames();
        ports::installGamePropertiesWindow(&properties);
    }
    void TearDown() override {
        ports::installGamePropertiesWindow(nullptr);
        engine::designedGameHooks() = {};
        ControlTest::TearDown();
    }

    // Saves the rules under the name and opens the game the state then points to; the assertion
    // stops only this helper, so the caller goes on even when it fails.
    static void openDesigned(const std::string& name, const WizardRules& rules) {
        wizard::wizardRules() = rules;
        wizard::SaveWizardGame(name);
        openGame(engine::gameState().GameIndex);
        ASSERT_TRUE(control::controlState().GameWindowOpen);
    }
    // The rank of the top card on the first foundation, which with a random base is the base drawn
    // for the deal.
    static int firstFoundationCard() {
        return cardlib::GetCardValue(engine::TopCard(engine::table().FirstFoundation));
    }

    RecordingGamePropertiesWindow properties;
};

// Replays deals until the drawn base is a Queen, then checks every row the rules window gets, in
// order.
TEST_F(GameProperties, ARandomBaseIsShownAsTheRankDrawnForTheGame) {
    openDesigned("Queens",
                 {.NumCardsTab = 6, .TableauMethod = 3, .TableauEmpty = 1, .TableauGroups = 1,
                  .TableauGroupSequence = 2, .FreeCells = 3, .FoundBase = 1, .FoundMethod = 2, .DealMethod = 1,
                  .DealNum = 4});
    // The first deal whose base is drawn as a Queen.
    for (std::int32_t number = 1; firstFoundationCard() != 12; ++number) {
        // The current deal is checked before any replay, and the search gives up after 499 deal
        // numbers.
        ASSERT_LT(number, 500);
        control::PlayNumber(number, true);
    }
    control::RunGameCommand(control::GameCommand::HowToPlay);
    ASSERT_TRUE(properties.shown);
    EXPECT_EQ(properties.shown->Caption, "Queens Properties");
    // The leading spaces in the values are part of the expected text. NumTableaus is left unset,
    // so the row shows the default of 8 piles.
    EXPECT_THAT(properties.shown->Rows,
                ::testing::ElementsAre(PropertyRow{"Number of Decks", "1"},
                                       PropertyRow{"Tableau Type", "Forty Thieves Type"},
                                       PropertyRow{"Number of Tableau Piles", "8"},
                                       PropertyRow{"Number of Cards per pile", "6"},
                                       PropertyRow{"Face Down Cards", "0"},
                                       PropertyRow{"Number of Free Cells", "3"},
                                       PropertyRow{"Tableau Building Method", " Build down in any suit but the same"},
                                       PropertyRow{"Empty Tableau Pile Filled By", "  King (or one rank below foundation base)"},
                                       PropertyRow{"Move Groups of Cards as a Unit", "  Yes, if in sequence"},
                                       PropertyRow{"Group Sequence", "  down by same color"},
                                       PropertyRow{"Foundation Base", "  Dealt at random: Queen"},
                                       PropertyRow{"Foundation Base Dealt at Start", "  No"},
                                       PropertyRow{"Foundation Building Method", "  up by same color"},
                                       PropertyRow{"Dealing Method", "  3 cards at a time"},
                                       PropertyRow{"Number of ReDeals", "  Unlimited"}));
}

// Dealing to each pile drops the redeals row, and groups moved regardless of sequence drop the
// group-sequence row.
TEST_F(GameProperties, DealingToEachPileHasNoRedealsAndGroupsNotInSequenceNoSequence) {
    openDesigned("Spread", {.NumCardsTab = 5, .TableauGroups = 2, .FoundBaseDealt = 1, .DealMethod = 2, .DealNum = 3});
    control::RunGameCommand(control::GameCommand::HowToPlay);
    ASSERT_TRUE(properties.shown);
    std::vector<std::string> names;
    for (const PropertyRow& row : properties.shown->Rows) names.push_back(row.Property);
    EXPECT_THAT(names, ::testing::Not(::testing::Contains("Number of ReDeals")));
    EXPECT_THAT(names, ::testing::Not(::testing::Contains("Group Sequence")));
    EXPECT_THAT(properties.shown->Rows,
                ::testing::IsSupersetOf({PropertyRow{"Move Groups of Cards as a Unit", "  Yes, regardless"},
                                         PropertyRow{"Foundation Base", "  Ace"},
                                         PropertyRow{"Foundation Base Dealt at Start", "  Yes"},
                                         PropertyRow{"Dealing Method", "  1 card to each tableau pile"}}));
    // With no redeals row, Dealing Method is the last row.
    EXPECT_EQ(properties.shown->Rows.back().Property, "Dealing Method");
}

// How to Play sends a designed game to the rules window and a built-in game to its help topic,
// never both.
TEST_F(GameProperties, ADesignedGameShowsItsRulesWindowAndABuiltInGameItsHelpPage) {
    test_support::RecordingHelpFile help;
    openDesigned("Plain", {});
    control::RunGameCommand(control::GameCommand::HowToPlay);
    EXPECT_TRUE(properties.shown);
    EXPECT_TRUE(help.opened.empty());
    control::CloseGameWindow();

    // Cleared so that only a second showing could set it again.
    properties.shown.reset();
    openGame(kFreeCell);
    control::RunGameCommand(control::GameCommand::HowToPlay);
    EXPECT_FALSE(properties.shown);
    EXPECT_THAT(help.opened, ::testing::ElementsAre("1101"));
}

}  // namespace
}  // namespace control_test
