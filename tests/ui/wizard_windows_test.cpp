// The wizard and the rules window, driven with the toolkit's simulated mouse and keys from the
// game-selection window over the real engine and a headless game window.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "control/ports/game_properties_window.h"
#include "engine/card_library.h"
#include "engine/games.h"
#include "tests/ui/shell_window_fixture.h"
#include "ui/game_properties_dialog.h"
#include "ui/selection_window.h"
#include "ui/wizard_dialog.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_store.h"

namespace {

using ui::WizardDialog;
using wizard::NavButton;

// Fixture for the wizard and rules-window tests: a shown selection window over the shell window
// fixture, with designed games installed and the wizard's rules reset before each test.
class WizardWindowTest : public ui_test::ShellWindowTest {
protected:
    // The base SetUp runs first so the engine and game window exist; the rules are reset so every
    // test starts from the default options, and the selection window is installed before it is
    // shown.
    void SetUp() override {
        ShellWindowTest::SetUp();
        wizard::InstallDesignedGames();
        wizard::wizardRules() = {};
        ports::installSelectionWindow(&selectionWindow);
        selectionWindow.showWindow();
    }
    // Clears the hooks InstallDesignedGames set before the base fixture tears down.
    void TearDown() override {
        engine::designedGameHooks() = {};
        ShellWindowTest::TearDown();
    }

    // Finds the menu item by its caption, ampersand included, and fails the test when no such item
    // exists. Tests register their whenShown handler before calling this, because that handler is
    // what drives the dialog the item opens.
    void openWizard() {
        for (QAction* action : selectionWindow.findChildren<QAction*>()) {
            if (action->text() == "&Wizard...") {
                ASSERT_TRUE(action->isEnabled());
                action->trigger();
                return;
            }
        }
        FAIL() << "no &Wizard... item";
    }

    // Looks the option up by object name; the visibility check catches an option that sits on a
    // step other than the one shown.
    static void clickOption(WizardDialog& d, const QString& name) {
        auto* option = d.findChild<QRadioButton*>(name);
        ASSERT_NE(option, nullptr) << name.toStdString();
        ASSERT_TRUE(option->isVisible()) << name.toStdString();
        // On its circle: a wide button takes clicks only on its circle and its caption.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    // With no position given, the press lands on the centre of the button.
    static void click(WizardDialog& d, NavButton button) { QTest::mouseClick(d.navButton(button), Qt::LeftButton); }

    // The names in the selection window's list of designed games, top row first.
    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < selectionWindow.wizardList()->count(); ++row)
            names << selectionWindow.wizardList()->item(row)->text();
        return names;
    }

    ui::SelectionWindow selectionWindow;
};

// Designs a game through every step, checks it opens as described, then reopens it from the
// selection window's list.
TEST_F(WizardWindowTest, AGameMadeInTheWizardIsPlayedAndListed) {
    whenShown<WizardDialog>([this](WizardDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Pellmara");
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // On the first step there is nothing to go back to, and Finish stays off until the step
        // with index 3 has been shown.
        EXPECT_FALSE(d.navButton(NavButton::Back)->isEnabled());
        EXPECT_FALSE(d.navButton(NavButton::Finish)->isEnabled());
        EXPECT_TRUE(d.navButton(NavButton::Help)->isEnabled());
        EXPECT_EQ(d.navButton(NavButton::Next)->text(), "&Next >");
        typeOver(d.nameBox()->lineEdit(), "Ten Towers");
        // The first deck option: the saved rules checked below keep Decks at its default.
        clickOption(d, "optDecks0");

        click(d, NavButton::Next);
        EXPECT_EQ(d.step(), 1);
        clickOption(d, "optNumTableaus6");  // 10 piles
        // The pile-count list starts at 4, so index 6 gives 10 piles; the card list starts at 1,
        // so index 6 is 7 cards per pile, more than one deck can deal to 10 piles.
        EXPECT_FALSE(d.findChild<QRadioButton*>("optNumCardsTab6")->isEnabled());  // 70 cards
        clickOption(d, "optNumCardsTab4");  // of 5 cards
        // Gives the one face-down card checked in pile 1 below.
        clickOption(d, "optFaceUp1");
        click(d, NavButton::Next);
        // Two free cells, checked below as LastCell - FirstCell + 1 == 2.
        clickOption(d, "optFreeCells2");
        click(d, NavButton::Next);
        EXPECT_EQ(d.step(), 3);
        EXPECT_TRUE(d.navButton(NavButton::Finish)->isEnabled());
        // A random foundation base, which leaves no base cards to deal at the start.
        clickOption(d, "optBase1");
        EXPECT_FALSE(d.findChild<QCheckBox*>("chkBaseDealt")->isEnabled());
        click(d, NavButton::Next);
        // Together these set the stock's dealing, checked below as DealMethod 1, DealNum 3 and
        // three redeals allowed.
        clickOption(d, "optDealNum1");
        clickOption(d, "optReDeals3");

        // A name that could leave the data folder keeps the window open.
        typeOver(d.nameBox()->lineEdit(), "../Ten");
        click(d, NavButton::Finish);
        EXPECT_TRUE(d.isVisible());
        // Exactly one message, carrying the program's name.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].second, "Pellmara");
        // The same rules under a valid name now finish, closing the wizard and opening the game.
        typeOver(d.nameBox()->lineEdit(), "Ten Towers");
        click(d, NavButton::Finish);
    });
    openWizard();

    // Shared by both plays. Index 17 is the first slot after the 16 built-in games.
    const auto played = [this] {
        EXPECT_TRUE(window->isShown());
        EXPECT_FALSE(selectionWindow.isVisible());
        EXPECT_EQ(engine::gameState().GameIndex, 17);
        const engine::TableState& t = engine::table();
        EXPECT_EQ(t.LastTableau, 10);
        EXPECT_EQ(t.LastCell - t.FirstCell + 1, 2);
        // Five cards per pile; with FaceDown 1 only Cards[1] lies face down.
        EXPECT_EQ(engine::pile(1).CardCount, 5);
        EXPECT_EQ(cardlib::GetCardStatus(engine::pile(1).Cards[1]), 0);  // face down
        EXPECT_NE(cardlib::GetCardStatus(engine::pile(1).Cards[2]), 0);
        EXPECT_EQ(t.RedealsAllowed, 3);
        // 50 of the 52 cards are dealt to the piles, leaving cards for a stock and its waste.
        EXPECT_NE(t.WastePile, 0);
    };
    played();
    // Only the fields the wizard changed differ from the default rules.
    EXPECT_EQ(wizard::RulesOf("Ten Towers"),
              (wizard::WizardRules{.NumTableaus = 10, .NumCardsTab = 5, .FaceDown = 1, .FreeCells = 2, .FoundBase = 1,
                                   .DealMethod = 1, .DealNum = 3}));
    // Closing the game brings the selection window back, now listing the new game.
    control::CloseGameWindow();
    ASSERT_TRUE(selectionWindow.isVisible());
    EXPECT_EQ(listed(), QStringList{"Ten Towers"});

    QListWidget* list = selectionWindow.wizardList();
    // A click on the listed game opens it again with the same rules, loaded from the store.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    played();
    control::CloseGameWindow();
}

TEST_F(WizardWindowTest, ADeletedGameLeavesTheListWhenTheWizardCloses) {
    for (const char* name : {"One", "Two"}) wizard::SaveWizardGame(name);
    // Shown again so its list picks up the two games saved after SetUp first showed it.
    selectionWindow.showWindow();
    ASSERT_EQ(listed(), (QStringList{"One", "Two"}));

    // The answer to the delete question asked below.
    messages.answers.push_back(ports::Answer::Yes);
    whenShown<WizardDialog>([this](WizardDialog& d) {
        QComboBox* names = d.nameBox();
        auto* remove = d.findChild<QPushButton*>("cmdDelete");
        EXPECT_FALSE(remove->isEnabled());
        // A name typed is no game chosen, Return or not: its rules do not replace the ones shown.
        QTest::mouseClick(d.findChild<QRadioButton*>("optDecks1"), Qt::LeftButton, {}, QPoint(8, 8));
        typeOver(names->lineEdit(), "One");
        QTest::keyClick(names->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(d.findChild<QRadioButton*>("optDecks1")->isChecked());
        EXPECT_FALSE(remove->isEnabled());
        EXPECT_TRUE(d.isVisible());

        // The arrow key selects the first listed name, which does load its rules, here the default
        // deck option, and enables Delete.
        QTest::keyClick(names, Qt::Key_Down);
        EXPECT_EQ(names->currentText(), "One");
        EXPECT_TRUE(d.findChild<QRadioButton*>("optDecks0")->isChecked());
        EXPECT_TRUE(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, "Are you sure you want to delete the game One?");
        // After the delete only Two is left in the box, and no name is shown.
        EXPECT_EQ(names->count(), 1);
        EXPECT_EQ(names->currentText(), "");
        click(d, NavButton::Cancel);
    });
    openWizard();
    // The list drops One only once the wizard has closed through Cancel.
    EXPECT_EQ(listed(), QStringList{"Two"});
    EXPECT_TRUE(selectionWindow.isVisible());
    // Cancel opens no game.
    EXPECT_FALSE(window->isShown());
}

// Opens a designed game and checks the real rules dialog that How to Play shows.
TEST_F(WizardWindowTest, HowToPlayShowsTheRulesOfADesignedGame) {
    // Uninstalled again at the end of the test, before this window goes out of scope.
    ui::QtGamePropertiesWindow rulesWindow;
    ports::installGamePropertiesWindow(&rulesWindow);
    // Dealing to each pile, which leaves out the redeals row.
    wizard::wizardRules() = {.DealMethod = 2};
    wizard::SaveWizardGame("Corner");
    openGame(engine::gameState().GameIndex);

    whenShown<ui::GamePropertiesDialog>([](ui::GamePropertiesDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Corner Properties");
        QTableWidget* grid = d.grid();
        EXPECT_EQ(grid->columnWidth(0), 233);
        EXPECT_EQ(grid->columnWidth(1), 333);
        // The full list of properties has fifteen rows.
        ASSERT_EQ(grid->rowCount(), 13);  // neither the group sequence nor the redeals
        EXPECT_EQ(grid->item(0, 0)->text(), "Number of Decks");
        EXPECT_EQ(grid->item(12, 0)->text(), "Dealing Method");
        EXPECT_EQ(grid->item(12, 1)->text(), "  1 card to each tableau pile");
        // Every row in sight.
        EXPECT_GE(grid->height(), grid->verticalHeader()->length());
        EXPECT_TRUE(d.okButton()->isDefault());
        EXPECT_EQ(d.okButton()->text(), "&Ok");
        // Escape closes the dialog, which the check after RunGameCommand relies on: no modal
        // window is left.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    control::RunGameCommand(control::GameCommand::HowToPlay);
    EXPECT_FALSE(QApplication::activeModalWidget());
    ports::installGamePropertiesWindow(nullptr);
    control::CloseGameWindow();
}

}  // namespace
