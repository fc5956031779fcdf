// The options dialog and the card-back chooser opened from the game-selection window, driven with
// the toolkit's simulated mouse and keys, and what they changed in the next game's window.

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <functional>

#include "engine/card_library.h"
#include "persist/ini_file.h"
#include "tests/ui/game_window_fixture.h"
#include "ui/card_back_dialog.h"
#include "ui/colour_dialog.h"
#include "ui/logic/options_form.h"
#include "ui/options_dialog.h"
#include "ui/selection_window.h"

namespace {

// Runs `act` on the modal window of type W once it is shown.
template <class W>
void whenShown(std::function<void(W&)> act) {
    // The zero-delay timer runs once control reaches the event loop, which happens inside the
    // modal dialog's own loop that the caller's trigger starts next. So whenShown must be called
    // before the action that opens the window. If no modal widget is active by then, the cast
    // yields null and the assertion fails inside the lambda.
    QTimer::singleShot(0, [act] {
        auto* shown = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        act(*shown);
    });
}

// A check box takes the whole width of its page; its box is at its left end.
QPoint onTheBox(const QWidget& checkBox) { return {8, checkBox.height() / 2}; }

class OptionsWindowTest : public ui_test::GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        // Links Penguins.dat from beside the executable into the private home's program folder.
        // This lets the options dialog offer a "Penguins" set, and lets the first test load that
        // file by its path under root().
        std::filesystem::create_symlink(program_folder::executableFolder() / "Penguins.dat", root() / "program" / "Penguins.dat");
        ports::installSelectionWindow(&selectionWindow);
        selectionWindow.showWindow();
    }

    // Searches every menu of the menu bar for the first item whose caption matches exactly,
    // mnemonic ampersand included, and returns null when none does. Every menu-bar action is
    // assumed to carry a menu.
    QAction* menuItem(const QString& item) const {
        for (QAction* title : selectionWindow.menuBar()->actions())
            for (QAction* action : title->menu()->actions())
                if (action->text() == item) return action;
        return nullptr;
    }

    static persist::Player& player() { return persist::CurrentPlayer(); }

    ui::SelectionWindow selectionWindow;
};

TEST_F(OptionsWindowTest, TheCardSetAndTheToolbarChosenApplyToTheNextGame) {
    // The toolbar must start on, so the single click later turns it off.
    ASSERT_TRUE(player().Toolbar);
    whenShown<ui::OptionsDialog>([](ui::OptionsDialog& d) {
        EXPECT_EQ(d.findChild<QListWidget*>("lstOptions")->currentRow(), 0);
        // Switching to the cards page is what makes the set box visible; the next assertion checks
        // that it is.
        d.findChild<QListWidget*>("lstOptions")->setCurrentRow(ui_logic::kCardsPage);
        auto* sets = d.findChild<QComboBox*>("cboCardSet");
        ASSERT_EQ(sets->currentText(), "Default Card Set");
        ASSERT_TRUE(sets->isVisible());
        // Down moves the box to the entry after "Default Card Set", which the next line expects to
        // be "Penguins".
        QTest::keyClick(sets, Qt::Key_Down);
        ASSERT_EQ(sets->currentText(), "Penguins");
        d.findChild<QListWidget*>("lstOptions")->setCurrentRow(ui_logic::kPreferencesPage);
        auto* toolbar = d.findChild<QCheckBox*>("chkToolbar");
        ASSERT_TRUE(toolbar->isChecked());
        QTest::mouseClick(toolbar, Qt::LeftButton, {}, onTheBox(*toolbar));
        // OK both closes the dialog and stores the choices, so the trigger below returns with them
        // applied.
        QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    // trigger blocks in the dialog's modal loop until the queued lambda clicks OK; only then do
    // the expectations below run.
    menuItem("&Options...")->trigger();
    EXPECT_EQ(engine::gameState().GameIndex, 0);
    EXPECT_FALSE(player().Toolbar);
    EXPECT_EQ(player().CardDeckSet, "Penguins");

    QTest::mouseClick(selectionWindow.gameButton(0), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_FALSE(window->findChild<QToolBar*>()->isVisible());
    // With the toolbar hidden, the table keeps no top margin.
    EXPECT_EQ(engine::table().TopMargin, 0);
    EXPECT_EQ(player().CardDeckSet, "Penguins");  // it loaded: a set that does not goes back to the default
    const std::int32_t backs = cardlib::GetBackCount();
    const std::string penguins = (root() / "program" / "Penguins.dat").string();
    const std::string standard = (root() / "program" / "dexlin.dat").string();
    // Loading the standard back file changes the back count, and loading Penguins.dat again
    // restores it. Together these show that the count read first came from Penguins. LoadBacks
    // returns 1 on each load.
    ASSERT_EQ(cardlib::LoadBacks(window->handle(), standard.c_str()), 1);
    EXPECT_NE(cardlib::GetBackCount(), backs);
    ASSERT_EQ(cardlib::LoadBacks(window->handle(), penguins.c_str()), 1);
    EXPECT_EQ(cardlib::GetBackCount(), backs);
}

TEST_F(OptionsWindowTest, CancelKeepsTheSettings) {
    whenShown<ui::OptionsDialog>([](ui::OptionsDialog& d) {
        d.findChild<QListWidget*>("lstOptions")->setCurrentRow(ui_logic::kStatisticsPage);
        auto* vegas = d.findChild<QCheckBox*>("chkVegas");
        QTest::mouseClick(vegas, Qt::LeftButton, {}, onTheBox(*vegas));
        // The click flipped the box, so Escape has a change to throw away.
        ASSERT_NE(vegas->isChecked(), persist::CurrentPlayer().Vegas);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Read before the trigger because the queued lambda only runs inside it.
    const bool vegas = player().Vegas;
    menuItem("&Options...")->trigger();
    EXPECT_EQ(player().Vegas, vegas);
}

TEST_F(OptionsWindowTest, TheChosenCardBackIsStoredWhenTheChooserCloses) {
    whenShown<ui::CardBackDialog>([](ui::CardBackDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Select Card Back");
        ASSERT_GE(d.chooser().BackCount(), 3);
        // The chooser opens on back 1.
        EXPECT_EQ(d.chooser().Selected(), 1);
        const std::int32_t third = ui_logic::CardBackChooser::CardOf(3);
        // CardOf maps a back number to the card whose drawn position marks that back. The click
        // lands 5 pixels inside that card's corner.
        QTest::mouseClick(d.backs(), Qt::LeftButton, {}, QPoint(cardlib::GetCardX(third) + 5, cardlib::GetCardY(third) + 5));
        EXPECT_EQ(d.chooser().Selected(), 3);
        auto* close = d.findChild<QPushButton*>("cmdClose");
        // geometry().right() is the button's last pixel column, so the button ends at column width
        // - 5.
        EXPECT_EQ(close->geometry().right(), d.width() - 5);
        QTest::mouseClick(close, Qt::LeftButton);
    });
    menuItem("&Card Backs...")->trigger();
    EXPECT_EQ(player().CardBack, 3);
    // The choice reaches both the in-memory player and the player's section of the ini file, as
    // the text "3".
    EXPECT_EQ(persist::ReadIniValue(iniPath(), player().Name, "CardBack", ""), "3");
}

TEST(BackgroundColours, MeetTheToolkitsInTheirOwnOrder) {
    // Colours are held with red in the low byte. For example, 0x204080 is red 0x80, green 0x40 and
    // blue 0x20, and the conversion works both ways.
    EXPECT_EQ(ui::toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ui::toQColor(0x204080), QColor(0x80, 0x40, 0x20));
    EXPECT_EQ(ui::fromQColor(QColor(0x80, 0x40, 0x20)), 0x204080);
    EXPECT_EQ(ui::fromQColor(QColor(0, 0, 255)), 0xFF0000);
}

}  // namespace
