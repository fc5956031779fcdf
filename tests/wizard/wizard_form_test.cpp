// What the wizard window decides: the options it enables and chooses, its limits by screen and by
// rules, its steps, and what its names, Delete Game and Finish do to the store.

#include "wizard/wizard_form.h"

#include <gmock/gmock.h>

#include "engine/catalogue.h"
#include "engine/game_state.h"
#include "tests/control/control_fixture.h"
#include "tests/support/recording_help.h"
#include "wizard/wizard_store.h"

namespace control_test {
namespace {

using ::testing::ElementsAre;
using wizard::NavButton;
using wizard::OptionListOf;
using wizard::WizardForm;
using wizard::WizardRules;

// Fixture resetting the wizard's rules, so each form starts from the default options.
class WizardFormTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        wizard::wizardRules() = {};
    }

    // Chooses the option of the row of `field` that gives it `value`.
    static void choose(WizardForm& form, std::int32_t WizardRules::*field, std::int32_t value) {
        const std::size_t list = OptionListOf(field);
        form.ChooseOption(list, value - wizard::OptionLists()[list].First);
    }
    // The values the enabled options of a row give.
    static std::vector<int> enabledValues(const WizardForm& form, std::int32_t WizardRules::*field) {
        const wizard::OptionList& list = wizard::OptionLists()[OptionListOf(field)];
        const wizard::OptionListView& shown = form.view().options(field);
        std::vector<int> values;
        for (std::size_t i = 0; i < shown.Usable.size(); ++i)
            if (shown.Usable[i]) values.push_back(list.First + static_cast<int>(i));
        return values;
    }
    // Inclusive at both ends.
    static std::vector<int> range(int first, int last) {
        std::vector<int> values;
        for (int v = first; v <= last; ++v) values.push_back(v);
        return values;
    }
    // Saves the rules under the name through the store.
    static void saveGame(const std::string& name, const WizardRules& rules) {
        wizard::wizardRules() = rules;
        wizard::SaveWizardGame(name);
    }
};

// A new form is built for each screen after the screen is set. Below 1024 wide the piles drop from
// 13 to 10, and below 800 both piles and cells drop to 8.
TEST_F(WizardFormTest, TheScreensWidthLimitsThePilesAndTheCells) {
    const struct {
        int width, height;
        int piles, cells;
    } screens[] = {
        {1280, 1024, 13, 10}, {1024, 768, 13, 10}, {1023, 768, 10, 10},
        {800, 600, 10, 10},   {799, 600, 8, 8},    {640, 480, 8, 8},
    };
    for (const auto& s : screens) {
        screen = ports::FixedScreen(s.width, s.height, s.height);
        const WizardForm form;
        EXPECT_EQ(enabledValues(form, &WizardRules::NumTableaus), range(4, s.piles)) << s.width;
        EXPECT_EQ(enabledValues(form, &WizardRules::FreeCells), range(0, s.cells)) << s.width;
    }
    // Never more piles than a designed game can have, whatever the screen.
    EXPECT_EQ(wizard::OptionLists()[OptionListOf(&WizardRules::NumTableaus)].Captions.back(), "13");
}

TEST_F(WizardFormTest, TheDecksSharedOutLimitTheCardsOfEachPile) {
    WizardForm form;
    // The expected limits fit the deck's cards over the piles rounded up: 104 over 8 piles gives
    // 13, 104 over 13 gives 8.
    EXPECT_EQ(enabledValues(form, &WizardRules::NumCardsTab), range(1, 7));  // 52 cards over 8 piles
    choose(form, &WizardRules::Decks, 2);
    EXPECT_EQ(enabledValues(form, &WizardRules::NumCardsTab), range(1, 13));
    choose(form, &WizardRules::NumTableaus, 8);
    EXPECT_EQ(enabledValues(form, &WizardRules::NumCardsTab), range(1, 13));
    choose(form, &WizardRules::NumTableaus, 13);
    EXPECT_EQ(enabledValues(form, &WizardRules::NumCardsTab), range(1, 8));

    // Cards beyond what the decks share out, and face-down cards beyond the pile, come down.
    choose(form, &WizardRules::NumTableaus, 4);
    choose(form, &WizardRules::NumCardsTab, 12);
    choose(form, &WizardRules::FaceDown, 9);
    choose(form, &WizardRules::Decks, 1);
    choose(form, &WizardRules::NumTableaus, 10);
    EXPECT_EQ(wizard::wizardRules().NumCardsTab, 6);
    EXPECT_EQ(wizard::wizardRules().FaceDown, 5);
    EXPECT_EQ(form.view().options(&WizardRules::NumCardsTab).Chosen, 5);
    EXPECT_EQ(form.view().options(&WizardRules::FaceDown).Chosen, 5);
}

TEST_F(WizardFormTest, FaceDownCardsLeaveAtLeastOneCardOfThePileFaceUp) {
    WizardForm form;
    EXPECT_EQ(enabledValues(form, &WizardRules::FaceDown), range(0, 6));
    choose(form, &WizardRules::NumCardsTab, 3);
    // Three cards per pile allow at most two face down.
    EXPECT_EQ(enabledValues(form, &WizardRules::FaceDown), range(0, 2));
    // A disabled option cannot be chosen.
    choose(form, &WizardRules::FaceDown, 4);
    EXPECT_EQ(wizard::wizardRules().FaceDown, 0);
}

TEST_F(WizardFormTest, TheStocksControlsNeedCardsLeftForAStock) {
    WizardForm form;
    const auto stockUsable = [&form] {
        return form.view().options(&WizardRules::DealMethod).Enabled &&
               form.view().options(&WizardRules::DealNum).Enabled;
    };
    // 8 piles of 7 take every card of one deck.
    EXPECT_FALSE(form.view().options(&WizardRules::DealMethod).Enabled);
    EXPECT_THAT(enabledValues(form, &WizardRules::DealMethod), ElementsAre());
    EXPECT_FALSE(form.view().options(&WizardRules::DealNum).Enabled);
    EXPECT_THAT(enabledValues(form, &WizardRules::DealNum), ElementsAre());

    // 8 piles of 6 deal 48 of the 52 cards, leaving 4 for a stock.
    choose(form, &WizardRules::NumCardsTab, 6);
    EXPECT_TRUE(stockUsable());
    EXPECT_EQ(enabledValues(form, &WizardRules::DealNum), range(0, 4));

    // Dealing to each pile has no waste to deal again from.
    choose(form, &WizardRules::DealNum, 2);
    choose(form, &WizardRules::DealMethod, 2);
    EXPECT_FALSE(form.view().options(&WizardRules::DealNum).Enabled);
    // The deal count chosen before stays chosen while its row is disabled.
    choose(form, &WizardRules::DealMethod, 1);
    EXPECT_TRUE(form.view().options(&WizardRules::DealNum).Enabled);
    EXPECT_EQ(form.view().options(&WizardRules::DealNum).Chosen, 2);

    choose(form, &WizardRules::Decks, 2);
    // 8 piles of 13 take all 104 cards of two decks.
    choose(form, &WizardRules::NumCardsTab, 13);
    EXPECT_FALSE(stockUsable());
}

// Steps run from 0 to 4; Finish waits until step 3 is shown and then stays enabled, even after
// going back to step 0.
TEST_F(WizardFormTest, FinishIsEnabledOnceTheThirdStepWasShown) {
    WizardForm form;
    const auto enabled = [&form](NavButton b) { return form.view().navEnabled(b); };
    EXPECT_EQ(form.view().Step, 0);
    EXPECT_FALSE(enabled(NavButton::Back));
    EXPECT_TRUE(enabled(NavButton::Next));
    EXPECT_TRUE(enabled(NavButton::Cancel));
    for (int step = 1; step <= 2; ++step) {
        form.Next();
        EXPECT_EQ(form.view().Step, step);
        EXPECT_FALSE(enabled(NavButton::Finish)) << step;
    }
    // Finish before then does nothing: the catalogue keeps its 16 games.
    EXPECT_FALSE(form.Finish());
    EXPECT_EQ(engine::catalogue().GameCount(), 16);

    form.Next();
    EXPECT_TRUE(enabled(NavButton::Finish));
    form.Next();
    EXPECT_EQ(form.view().Step, 4);
    EXPECT_FALSE(enabled(NavButton::Next));
    // Next at the last step leaves the step where it is.
    form.Next();
    EXPECT_EQ(form.view().Step, 4);
    for (int step = 3; step >= 0; --step) form.Back();
    EXPECT_EQ(form.view().Step, 0);
    EXPECT_TRUE(enabled(NavButton::Finish));
}

// Help opens a separate topic for each of the five steps.
TEST_F(WizardFormTest, HelpOpensTheDesignedGamesRulesAtTheStepShown) {
    test_support::RecordingHelpFile help;
    WizardForm form;
    for (int step = 0; step < wizard::kWizardSteps; ++step) {
        EXPECT_TRUE(form.view().navEnabled(NavButton::Help)) << step;
        form.Help();
        form.Next();
    }
    EXPECT_THAT(help.opened, ElementsAre("9020", "9021", "9022", "9023", "9024"));
}

TEST_F(WizardFormTest, ARandomBaseClearsAndDisablesTheBaseCardsDealt) {
    WizardForm form;
    form.SetBaseDealt(true);
    EXPECT_EQ(wizard::wizardRules().FoundBaseDealt, 1);
    EXPECT_TRUE(form.view().BaseDealtChecked);

    // A random base clears the check box and disables it, and setting it afterwards changes
    // nothing.
    choose(form, &WizardRules::FoundBase, 1);
    EXPECT_EQ(wizard::wizardRules().FoundBaseDealt, 0);
    EXPECT_FALSE(form.view().BaseDealtEnabled);
    EXPECT_FALSE(form.view().BaseDealtChecked);
    form.SetBaseDealt(true);
    EXPECT_EQ(wizard::wizardRules().FoundBaseDealt, 0);

    // A fixed base enables the box again but leaves it unchecked.
    choose(form, &WizardRules::FoundBase, 0);
    EXPECT_TRUE(form.view().BaseDealtEnabled);
    EXPECT_FALSE(form.view().BaseDealtChecked);
    EXPECT_EQ(wizard::wizardRules().FoundBaseDealt, 0);
}

TEST_F(WizardFormTest, TheGroupSequenceIsChosenOnlyForGroupsInSequence) {
    WizardForm form;
    EXPECT_FALSE(form.view().GroupSequenceEnabled);
    // -1 marks the sequence list as empty while groups are not moved in sequence.
    EXPECT_EQ(form.view().GroupSequence, -1);
    choose(form, &WizardRules::TableauGroups, 1);
    EXPECT_TRUE(form.view().GroupSequenceEnabled);
    EXPECT_EQ(form.view().GroupSequence, 0);
    form.ChooseGroupSequence(3);
    EXPECT_EQ(wizard::wizardRules().TableauGroupSequence, 3);

    choose(form, &WizardRules::TableauGroups, 2);
    EXPECT_FALSE(form.view().GroupSequenceEnabled);
    EXPECT_EQ(form.view().GroupSequence, -1);
    form.ChooseGroupSequence(1);
    choose(form, &WizardRules::TableauGroups, 1);
    // The sequence chosen while the list was empty is the one shown once it is enabled again.
    EXPECT_EQ(form.view().GroupSequence, 3);  // kept while the list was cleared
}

TEST_F(WizardFormTest, ChoosingAGameShowsItsRulesAndANewNameSavesACopy) {
    saveGame("Corner", {.NumTableaus = 10, .FreeCells = 2});
    saveGame("Tower", {.Decks = 2, .NumCardsTab = 9, .FoundBase = 1});
    WizardForm form;
    EXPECT_THAT(form.view().Names, ElementsAre("Corner", "Tower"));
    EXPECT_EQ(wizard::wizardRules(), WizardRules{});
    EXPECT_FALSE(form.view().DeleteEnabled);

    // Tower is the second saved game, at index 18 after Corner at 17. Its two decks and nine cards
    // per pile show as indexes 1 and 8.
    form.ChooseName(1, "Tower");
    EXPECT_EQ(engine::gameState().GameIndex, 18);
    EXPECT_TRUE(form.view().DeleteEnabled);
    EXPECT_EQ(wizard::wizardRules(), (WizardRules{.Decks = 2, .NumCardsTab = 9, .FoundBase = 1}));
    EXPECT_EQ(form.view().options(&WizardRules::Decks).Chosen, 1);
    EXPECT_EQ(form.view().options(&WizardRules::NumCardsTab).Chosen, 8);
    EXPECT_FALSE(form.view().BaseDealtEnabled);

    // A new name disables Delete; Finish saves the copy under the name without its trailing space,
    // at index 19, and leaves Tower's rules unchanged.
    form.EditName("Tower Two ");
    EXPECT_FALSE(form.view().DeleteEnabled);
    choose(form, &WizardRules::FreeCells, 6);
    for (int step = 1; step <= 3; ++step) form.Next();
    ASSERT_TRUE(form.Finish());
    EXPECT_EQ(engine::gameState().GameIndex, 19);
    EXPECT_THAT(wizard::WizardGameNames(), ElementsAre("Corner", "Tower", "Tower Two"));
    EXPECT_EQ(wizard::RulesOf("Tower Two"), (WizardRules{.Decks = 2, .NumCardsTab = 9, .FreeCells = 6, .FoundBase = 1}));
    EXPECT_EQ(wizard::RulesOf("Tower"), (WizardRules{.Decks = 2, .NumCardsTab = 9, .FoundBase = 1}));
}

TEST_F(WizardFormTest, DeleteGameAsksAndEitherWayShowsANewGame) {
    const struct {
        ports::Answer answer;
        std::vector<std::string> left;
    } cases[] = {
        {ports::Answer::No, {"Corner", "Tower"}},
        {ports::Answer::Yes, {"Tower"}},
    };
    saveGame("Corner", {.NumTableaus = 10});
    saveGame("Tower", {});
    // Each case gets a new form on Corner, its own queued answer and cleared message records.
    // Either answer empties the rules and the name.
    for (const auto& c : cases) {
        WizardForm form;
        form.ChooseName(0, "Corner");
        ASSERT_EQ(wizard::wizardRules().NumTableaus, 10);
        messages.answers.push_back(c.answer);
        messages.shown.clear();
        messages.icons.clear();
        form.DeleteGame();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, "Are you sure you want to delete the game Corner?");
        EXPECT_EQ(messages.shown[0].second, "Delete Game");
        EXPECT_THAT(messages.icons, ElementsAre(ports::Icon::Question));
        EXPECT_EQ(wizard::WizardGameNames(), c.left);
        EXPECT_EQ(form.view().Names, c.left);
        EXPECT_EQ(wizard::wizardRules(), WizardRules{});
        EXPECT_EQ(form.view().NameText, "");
        EXPECT_FALSE(form.view().DeleteEnabled);
    }
}

TEST_F(WizardFormTest, FinishRefusesANameThatCannotNameAFileAndNamesNoNameSolitaire) {
    WizardForm form;
    for (int step = 1; step <= 3; ++step) form.Next();
    // Each refused name gets the same message as a name holding a slash, and no game is added.
    for (const char* refused : {"a/b", "a\\b", ".", " .. "}) {
        messages.shown.clear();
        form.EditName(refused);
        EXPECT_FALSE(form.Finish()) << refused;
        ASSERT_EQ(messages.shown.size(), 1u) << refused;
        EXPECT_EQ(messages.shown[0].first, wizard::CheckWizardGameName("/")) << refused;
        EXPECT_EQ(messages.shown[0].second, "Pellmara") << refused;
    }
    EXPECT_EQ(engine::catalogue().GameCount(), 16);

    // A name of only spaces is saved as Solitaire, the first designed game, at index 17.
    form.EditName("   ");
    ASSERT_TRUE(form.Finish());
    EXPECT_THAT(wizard::WizardGameNames(), ElementsAre("Solitaire"));
    EXPECT_EQ(engine::gameState().GameIndex, 17);
}

}  // namespace
}  // namespace control_test
