// The game-selection window, the Select Game window and the won-game window, driven with the
// toolkit's simulated mouse and keys over the real engine and a headless game window. The
// statistics windows have a file of their own.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "persist/registry_store.h"
#include "platform/graphics.h"
#include "tests/ui/shell_window_fixture.h"
#include "ui/game_number_box.h"
#include "ui/select_game_dialog.h"
#include "ui/selection_window.h"
#include "ui/won_game_dialog.h"

namespace {

using ui_test::ShellWindowTest;

// ---- Select Game ------------------------------------------------------------------------------

TEST_F(ShellWindowTest, TheSelectGameBoxHoldsOnlyWholeNumbers) {
    // The box starts on game 164.
    control::SelectGameBox box(164);
    ui::SelectGameDialog dialog(box);
    dialog.show();
    QLineEdit* text = dialog.numberBox()->textBox();
    EXPECT_EQ(dialog.windowTitle(), "Select Game");
    EXPECT_EQ(text->text(), "164");
    // The whole number is selected on opening, so typing "2500" below replaces it rather than
    // appending.
    EXPECT_EQ(text->selectedText(), "164");
    EXPECT_EQ(dialog.playButton()->text(), "&Play #164");

    QTest::keyClicks(text, "2500");
    EXPECT_EQ(text->text(), "2500");
    EXPECT_EQ(dialog.playButton()->text(), "&Play #2500");

    // Anything but a whole number puts the current number back, all of it selected.
    for (const char* refused : {"x", "9999999999"}) {
        // "9999999999" fits the ten-character limit but exceeds 2147483647, so it is refused like
        // "x".
        typeOver(text, refused);
        EXPECT_EQ(text->text(), "164") << refused;
        EXPECT_EQ(text->selectedText(), "164") << refused;
        EXPECT_EQ(dialog.playButton()->text(), "&Play #164") << refused;
    }
    // Backspace over the selected text would empty the box; an empty box is refused and 164 comes
    // back.
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_EQ(text->text(), "164");
    // Ten characters is the length of 2147483647.
    EXPECT_EQ(text->maxLength(), 10);

    QToolButton* up = buttonWithTooltip(dialog, "Increase game number by 1");
    QToolButton* down = buttonWithTooltip(dialog, "decrease game number by 1");
    ASSERT_TRUE(up && down && buttonWithTooltip(dialog, "Random game number"));
    typeOver(text, "2147483647");
    // Up from 2147483647 wraps to 0, and down from 0 wraps back to 2147483647.
    up->click();
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(dialog.playButton()->text(), "&Play #0");
    down->click();
    EXPECT_EQ(text->text(), "2147483647");
    typeOver(text, "1");
    down->click();
    EXPECT_EQ(text->text(), "2147483647");
}

TEST_F(ShellWindowTest, ANegativeNumberIsNotPlayedAndTheWindowStaysOpen) {
    control::SelectGameBox box(164);
    ui::SelectGameDialog dialog(box);
    dialog.show();
    QLineEdit* text = dialog.numberBox()->textBox();
    typeOver(text, "5");
    QTest::keyClick(text, Qt::Key_Home);
    // Home puts the cursor before "5", so the typed minus sign yields "-5", which the box keeps.
    QTest::keyClicks(text, "-");
    ASSERT_EQ(text->text(), "-5");
    // A negative number is not played, and played() stays empty.
    dialog.playButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.played(), std::nullopt);

    typeOver(text, "0");
    // Return presses the default Play button, and 0 is accepted.
    QTest::keyClick(text, Qt::Key_Return);  // Play is the default button
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.played(), 0);
}

TEST_F(ShellWindowTest, SelectGameDealsTheNumberPlayedAndCancelKeepsTheGame) {
    ui::QtSelectGameWindow selectGameWindow;
    // Installed so the SelectGame command opens this window.
    ports::installSelectGameWindow(&selectGameWindow);
    openGame(kFreeCell);
    const std::int32_t dealt = gameNumber();

    // Escape cancels the window, so the dealt game stays.
    whenShown<ui::SelectGameDialog>([](ui::SelectGameDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    control::RunGameCommand(control::GameCommand::SelectGame);
    EXPECT_EQ(gameNumber(), dealt);

    whenShown<ui::SelectGameDialog>([](ui::SelectGameDialog& d) {
        typeOver(d.numberBox()->textBox(), "11982");
        d.playButton()->click();
    });
    control::RunGameCommand(control::GameCommand::SelectGame);
    EXPECT_EQ(gameNumber(), 11982);
    control::CloseGameWindow();
}

// ---- Won game -----------------------------------------------------------------------------------

TEST_F(ShellWindowTest, EachButtonOfTheWonGameWindowGivesItsChoice) {
    openGame(kFreeCell);
    ui::QtWonGameWindow wonGameWindow;
    const struct {
        const char* button;
        ports::WonGameResult choice;
    } cases[] = {
        {"cmdNewGame", ports::WonGameResult::NewGame},
        {"cmdRestart", ports::WonGameResult::Restart},
        {"cmdSelectGame", ports::WonGameResult::SelectGame},
        {"cmdExit", ports::WonGameResult::Exit},
    };
    for (const auto& c : cases) {
        // The name is copied into the lambda because it runs later, inside show().
        whenShown<ui::WonGameDialog>([name = c.button](ui::WonGameDialog& d) { d.button(name)->click(); });
        // show() blocks in the modal loop and returns the choice of the button clicked.
        EXPECT_EQ(wonGameWindow.show(), c.choice) << c.button;
    }
    // ReStart is the cancel button.
    whenShown<ui::WonGameDialog>([](ui::WonGameDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(wonGameWindow.show(), ports::WonGameResult::Restart);
    control::CloseGameWindow();
}

TEST_F(ShellWindowTest, TheWonGameWindowPlaysTheNumberInItsBox) {
    openGame(kFreeCell);
    const QString dealt = QString::number(gameNumber());
    ui::QtWonGameWindow wonGameWindow;
    whenShown<ui::WonGameDialog>([dealt](ui::WonGameDialog& d) {
        // The title names the current player. The window has no close button, so only its buttons
        // end it.
        EXPECT_EQ(d.windowTitle(), "Congratulations, Nameless!");
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(d.button("cmdPlay")->text(), "&Play #" + dealt);
        EXPECT_TRUE(d.button("cmdRestart")->isDefault());
        // "x" is refused, so the box shows the dealt game's number again.
        typeOver(d.numberBox()->textBox(), "x");  // refused: the game's number comes back
        EXPECT_EQ(d.numberBox()->textBox()->text(), dealt);
        typeOver(d.numberBox()->textBox(), "11982");
        d.button("cmdPlay")->click();
    });
    EXPECT_EQ(wonGameWindow.show(), ports::WonGameResult::NewGame);
    EXPECT_EQ(gameNumber(), 11982);
    // The played number is kept as a given number for the next deal.
    EXPECT_TRUE(engine::dealState().UseGivenNumber);

    // Acting on the choice deals that number without asking.
    player().Confirm = true;
    control::ActOnWonGameChoice(ports::WonGameResult::NewGame);
    EXPECT_EQ(gameNumber(), 11982);
    EXPECT_TRUE(messages.shown.empty());
    control::CloseGameWindow();
}

TEST_F(ShellWindowTest, CardsRainOnTheGameWindowWhileTheWonGameWindowIsOpen) {
    openGame(kFreeCell);
    platform::Surface& pixels = *platform::windowScreen(window->handle());
    constexpr platform::Pixel kMarker = platform::rgb(255, 0, 255);
    // Fills the game window's pixels with a marker colour. Any pixel that differs afterwards was
    // drawn while the won-game window was open.
    pixels.fill({0, 0, pixels.width(), pixels.height()}, kMarker);
    ui::QtWonGameWindow wonGameWindow;
    whenShown<ui::WonGameDialog>([](ui::WonGameDialog& d) {
        // Clicks Exit after 200 ms so the window stays open long enough to draw. The timer is
        // parented to the dialog and goes away with it.
        QTimer::singleShot(200, &d, [&d] { d.button("cmdExit")->click(); });
    });
    wonGameWindow.show();
    int painted = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) painted += pixels.at(x, y) != kMarker;
    EXPECT_GT(painted, 0);
    control::CloseGameWindow();
}

// ---- Game selection -------------------------------------------------------------------------------

class SelectionWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        ports::installSelectionWindow(&selectionWindow);
    }

    QAction* menuItem(const QString& menu, const QString& item) const {
        return menuItemOf(selectionWindow, menu, item);
    }

    ui::SelectionWindow selectionWindow;
};

TEST_F(SelectionWindowTest, AnEmptyCommandLineShowsTheSelectionWindow) {
    control::Main("");
    EXPECT_TRUE(selectionWindow.isVisible());
    EXPECT_EQ(selectionWindow.windowTitle(), "Pellmara");
    EXPECT_FALSE(window->isShown());
}

TEST_F(SelectionWindowTest, ItsButtonsShowTheBuiltInGamesAndItsListTheDesignedOnes) {
    // Appended after the catalogue's own names. The list below shows them in the order appended,
    // unsorted.
    for (const char* name : {"Zebra", "Apple", "Mango"}) engine::catalogue().GameNames.push_back(name);
    selectionWindow.showWindow();
    for (int i = 0; i < 16; ++i) {
        // Buttons 0 to 15 show names 1 to 16; name 0 has no button.
        EXPECT_EQ(selectionWindow.gameButton(i)->text().toStdString(),
                  engine::catalogue().GameNames[static_cast<std::size_t>(i) + 1]);
    }
    std::vector<std::string> listed;
    for (int row = 0; row < selectionWindow.wizardList()->count(); ++row)
        listed.push_back(selectionWindow.wizardList()->item(row)->text().toStdString());
    EXPECT_EQ(listed, (std::vector<std::string>{"Zebra", "Apple", "Mango"}));
}

TEST_F(SelectionWindowTest, AGameButtonOpensItsGameAndTheWindowComesBackAfterIt) {
    selectionWindow.showWindow();
    QTest::mouseClick(selectionWindow.gameButton(4), Qt::LeftButton);
    EXPECT_EQ(engine::gameState().GameIndex, kEightOff);
    EXPECT_TRUE(window->isShown());
    EXPECT_FALSE(selectionWindow.isVisible());
    // Opening a game stores where the window was.
    EXPECT_EQ(persist::ReadRegistryValue("Startup", "MenuWidth"), std::to_string(selectionWindow.width() * 15));

    // Closing the game brings the selection window back.
    control::CloseGameWindow();
    EXPECT_TRUE(selectionWindow.isVisible());
}

TEST_F(SelectionWindowTest, TheMenusCarryTheirCaptionsAndShortcuts) {
    selectionWindow.showWindow();
    QStringList titles;
    for (QAction* title : selectionWindow.menuBar()->actions()) titles << title->text();
    EXPECT_EQ(titles, (QStringList{"&Game", "&Options", "&Tours", "&Help"}));
    const struct {
        const char* menu;
        const char* item;
        const char* shortcut;
        bool enabled;
    } items[] = {
        {"&Game", "&Wizard...", "Ctrl+W", true},
        {"&Game", "See Game Sta&tistics...", "Ctrl+T", true},
        {"&Game", "&Select Random Game", "Ctrl+S", true},
        {"&Game", "E&xit", "Ctrl+X", true},
        {"&Options", "&Card Backs...", "Ctrl+K", true},
        {"&Options", "&Options...", "Ctrl+O", true},
        {"&Options", "Change Screen Resolution...", "", true},
        {"&Tours", "Tour &Explorer...", "Ctrl+E", true},
        {"&Help", "&General Help", "F1", true},
        {"&Help", "&Tips", "F2", true},
        {"&Help", "About", "F3", true},
    };
    for (const auto& i : items) {
        QAction* action = menuItem(i.menu, i.item);
        ASSERT_NE(action, nullptr) << i.item;
        // An empty shortcut text gives the empty key sequence, as for Change Screen Resolution.
        EXPECT_EQ(action->shortcut(), QKeySequence(i.shortcut)) << i.item;
        EXPECT_EQ(action->isEnabled(), i.enabled) << i.item;
    }

    menuItem("&Game", "&Select Random Game")->trigger();
    EXPECT_TRUE(window->isShown());
    EXPECT_FALSE(selectionWindow.isVisible());
    control::CloseGameWindow();
}

TEST_F(SelectionWindowTest, ThePlayerBoxMakesTheChosenPlayerCurrent) {
    // Guest becomes a second player, and UsePlayer returns an empty text. PlayerIndex then counts
    // from 1, so 1 is Nameless.
    ASSERT_EQ(persist::UsePlayer("Guest"), "");
    persist::playerState().PlayerIndex = 1;
    selectionWindow.showWindow();
    QComboBox* players = selectionWindow.playerBox();
    ASSERT_EQ(players->count(), 2);
    EXPECT_EQ(players->currentText(), "Nameless");
    EXPECT_EQ(players->toolTip(), "Players");

    QTest::keyClick(players, Qt::Key_Down);
    // Down moves to the second row, which is player index 2.
    EXPECT_EQ(persist::playerState().PlayerIndex, 2);
    EXPECT_EQ(player().Name, "Guest");
}

TEST_F(SelectionWindowTest, ClosingItStoresThePlayersAndItsPlacement) {
    selectionWindow.showWindow();
    player().Vegas = true;
    selectionWindow.move(40, 30);
    bool programEnds = false;
    // The closed signal marks the end of the program.
    QObject::connect(&selectionWindow, &ui::SelectionWindow::closed, [&] { programEnds = true; });
    ASSERT_TRUE(selectionWindow.close());
    EXPECT_TRUE(programEnds);
    EXPECT_EQ(persist::ReadRegistryValue("Startup", "MenuLeft"), std::to_string(selectionWindow.x() * 15));
    // Reloading the stored players finds Vegas on, so closing saved them.
    persist::LoadPlayers();
    EXPECT_TRUE(player().Vegas);
}

TEST_F(SelectionWindowTest, ItOpensWhereItWasLeftOrMaximised) {
    persist::WriteRegistryValue("Startup", "MenuLeft", "1500");
    persist::WriteRegistryValue("Startup", "MenuTop", "900");
    persist::WriteRegistryValue("Startup", "MenuWidth", "10500");
    persist::WriteRegistryValue("Startup", "MenuHeight", "7500");
    selectionWindow.showWindow();
    // 1500, 900, 10500 and 7500 divided by 15 give 100, 60, 700 and 500 pixels.
    EXPECT_EQ(selectionWindow.pos(), QPoint(100, 60));
    EXPECT_EQ(selectionWindow.size(), QSize(700, 500));

    selectionWindow.hideWindow();
    // A MenuState of 2 opens the window maximised.
    persist::WriteRegistryValue("Startup", "MenuState", "2");
    selectionWindow.showWindow();
    EXPECT_TRUE(selectionWindow.isMaximized());
}

}  // namespace
