// The screen-resolution window, opened from the game-selection window and from the screen-size
// check of designed games, and the tray icons of both windows, over a scripted display and tray.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <vector>

#include "engine/game_state.h"
#include "tests/ui/shell_window_fixture.h"
#include "ui/logic/ports/display_modes.h"
#include "ui/logic/tray.h"
#include "ui/qt_tray.h"
#include "ui/resolution_dialog.h"
#include "ui/selection_window.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_store.h"

namespace {

using ports::DisplayMode;
using ui_test::ShellWindowTest;

// A screen the scripted display resizes when it changes mode.
class ResizableScreen final : public ports::Screen {
public:
    int width() const override { return size.Width; }
    int height() const override { return size.Height; }
    int usableHeight() const override { return size.Height; }
    void setWaitPointer(bool) override {}
    // Starts at 800x600x32. change() overwrites it, so width() and height() report the new
    // resolution, and usableHeight() always equals height().
    DisplayMode size{800, 600, 32};
};

class ScriptedDisplay final : public ports::DisplayModes {
public:
    explicit ScriptedDisplay(ResizableScreen& screen) : screen_(screen) {}
    // Three modes are listed, yet the dialog shows only the first two; the form leaves 1280x1024
    // out.
    std::vector<DisplayMode> modes() override { return {{800, 600, 32}, {1024, 768, 32}, {1280, 1024, 32}}; }
    bool canUse(const DisplayMode&) override { return true; }
    // Every change succeeds, resizes the screen and is counted, so tests can tell whether the
    // dialog changed anything.
    bool change(const DisplayMode& mode) override {
        screen_.size = mode;
        ++changes;
        return true;
    }
    int changes = 0;

private:
    // Held by reference: the fixture declares `resizable` before `display`, so the screen is built
    // first and outlives it.
    ResizableScreen& screen_;
};

class ResolutionWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        ports::installScreen(&resizable);
        ports::installDisplayModes(&display);
        // Installs the wizard's resolution hook, which TearDown clears again.
        ui::InstallResolutionChanger();
        // FreeCell is the current game, so the screen-check messages name it.
        engine::gameState().GameIndex = kFreeCell;
    }
    void TearDown() override {
        ports::installDisplayModes(nullptr);
        wizard::wizardHooks().ChangeScreenResolution = nullptr;
        ShellWindowTest::TearDown();
    }

    static QStringList lines(const ui::ResolutionDialog& dialog) {
        QStringList shown;
        for (int row = 0; row < dialog.modeList()->count(); ++row) shown << dialog.modeList()->item(row)->text();
        return shown;
    }
    // List rows are not widgets, so the click goes to the viewport at the centre of the row's
    // visual rectangle.
    static void click(ui::ResolutionDialog& dialog, int row) {
        QListWidget* list = dialog.modeList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    ResizableScreen resizable;
    ScriptedDisplay display{resizable};
};

TEST_F(ResolutionWindowTest, TheSelectionWindowsCommandOpensItOnTheCurrentResolution) {
    ui::SelectionWindow selectionWindow;
    QAction* command = nullptr;
    for (QAction* menu : selectionWindow.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == "Change Screen Resolution...") command = item;
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());

    bool shown = false;
    whenShown<ui::ResolutionDialog>([&](ui::ResolutionDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), "Screen Resolution Changer");
        // 1280x1024 is absent, though the display lists it.
        EXPECT_EQ(lines(dialog), QStringList({"800x600 TrueColor (32-bit)", "1024x768 TrueColor (32-bit)"}));
        EXPECT_EQ(dialog.label()->text(), "Current Screen Resolution is 800x600");
        // Opens on row 0 because 800x600 is the current resolution, and changing to it is
        // disabled.
        EXPECT_EQ(dialog.modeList()->currentRow(), 0);
        EXPECT_EQ(dialog.changeButton()->text(), "C&hange to 800x600");
        EXPECT_FALSE(dialog.changeButton()->isEnabled());

        click(dialog, 1);
        EXPECT_EQ(dialog.changeButton()->text(), "C&hange to 1024x768");
        EXPECT_TRUE(dialog.changeButton()->isEnabled());
        click(dialog, 0);  // the current resolution again
        EXPECT_FALSE(dialog.changeButton()->isEnabled());
        // Cancelling closes the window without a change, so the count below stays 0.
        dialog.cancelButton()->click();
    });
    command->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(display.changes, 0);
}

TEST_F(ResolutionWindowTest, TheScreenCheckOfADesignedGameAsksAgainAfterTheWindowClosesWithoutAChange) {
    // The first Yes opens the window. After it closes without a change the check asks again, and
    // No ends the check. The result is two messages and one window.
    messages.answers = {ports::Answer::Yes, ports::Answer::No};
    int shown = 0;
    whenShown<ui::ResolutionDialog>([&](ui::ResolutionDialog& dialog) {
        ++shown;
        dialog.cancelButton()->click();
    });
    // The screen is still 800x600, below the 1024x768 asked for, so the check fails.
    EXPECT_FALSE(wizard::CheckScreenWidth(1024, 768));
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& [text, title] : messages.shown) {
        EXPECT_EQ(text, "FreeCell requires a screen resolution of at least 1024 x 768.  Do you want to change screen resolutions now?");
        EXPECT_EQ(title, "Insufficient Screen Resolution");
    }
}

TEST_F(ResolutionWindowTest, TheScreenCheckOfADesignedGamePassesOnceTheWindowChangedTheResolution) {
    // One answer is enough: after the change the screen is 1024x768 and the check does not ask
    // again.
    messages.answers = {ports::Answer::Yes};
    whenShown<ui::ResolutionDialog>([&](ui::ResolutionDialog& dialog) {
        // Row 1 is 1024x768.
        click(dialog, 1);
        dialog.changeButton()->click();
    });
    EXPECT_TRUE(wizard::CheckScreenWidth(1024, 768));
    EXPECT_EQ(display.changes, 1);
    EXPECT_EQ(messages.shown.size(), 1u);
}

// ---- The tray ---------------------------------------------------------------------------------

class TrayWindowTest : public ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        QPixmap picture(16, 16);
        picture.fill(Qt::darkGreen);
        for (QMainWindow* tested : {&selectionWindow, &gameWindow}) {
            tested->setWindowIcon(QIcon(picture));
            tested->show();
        }
        // The selection window's title names the restore items of both menus. The game window's
        // title becomes its icon's tool tip.
        selectionWindow.setWindowTitle("Pellmara");
        gameWindow.setWindowTitle("FreeCell Game #1");
        ports::installTray(&tray);
        // Turns on the player's tray option.
        player().Tray = true;
    }
    void TearDown() override {
        ports::installTray(nullptr);
        ShellWindowTest::TearDown();
    }

    // Separators read as "-"; other items read as object name, a space, then caption.
    static QStringList menuItems(const QMenu& menu) {
        QStringList items;
        for (const QAction* action : menu.actions())
            items << (action->isSeparator() ? QString("-") : action->objectName() + " " + action->text());
        return items;
    }

    QMainWindow selectionWindow;
    QMainWindow gameWindow;
    // Built from references to both windows, so it is declared after them.
    ui::QtTray tray{selectionWindow, gameWindow};
};

TEST_F(TrayWindowTest, EachWindowHasItsTrayMenu) {
    // Only the selection window's menu has a separator. Both restore items name the selection
    // window's title.
    EXPECT_EQ(menuItems(tray.menu(ports::TrayWindow::Selection)),
              QStringList({"mnuTrayRestore Restore Pellmara", "-", "mnuTrayExit E&xit"}));
    EXPECT_EQ(menuItems(tray.menu(ports::TrayWindow::Game)),
              QStringList({"mnuTrayRestore Restore Pellmara", "mnuTrayExit E&xit"}));
    // The game icon's context menu is the very menu object returned by menu().
    EXPECT_EQ(tray.icon(ports::TrayWindow::Game).contextMenu(), &tray.menu(ports::TrayWindow::Game));
}

TEST_F(TrayWindowTest, HidingToTheTrayAndRestoringFromItsMenu) {
    // Hiding one window shows only that window's icon; the other icon stays hidden.
    tray.hideToTray(ports::TrayWindow::Game);
    EXPECT_FALSE(gameWindow.isVisible());
    EXPECT_TRUE(tray.icon(ports::TrayWindow::Game).isVisible());
    EXPECT_EQ(tray.icon(ports::TrayWindow::Game).toolTip(), "FreeCell Game #1");
    EXPECT_FALSE(tray.icon(ports::TrayWindow::Selection).isVisible());

    // The first item is Restore, which shows the window maximised and hides its icon again.
    tray.menu(ports::TrayWindow::Game).actions().first()->trigger();
    EXPECT_TRUE(gameWindow.isVisible());
    EXPECT_TRUE(gameWindow.isMaximized());
    EXPECT_FALSE(tray.icon(ports::TrayWindow::Game).isVisible());
}

// The offscreen platform has no tray, as a desktop without one.
TEST_F(TrayWindowTest, WithoutATrayOnTheDesktopMinimisingIsPlain) {
    ASSERT_FALSE(tray.available());
    selectionWindow.showMinimized();
    // Lets the minimise be processed before its state is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(selectionWindow.isVisible());
    EXPECT_TRUE(selectionWindow.isMinimized());
    EXPECT_FALSE(tray.icon(ports::TrayWindow::Selection).isVisible());
}

}  // namespace
