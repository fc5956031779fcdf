// The tray: which minimised window goes there, what its icon and its menu do.

#include "ui/logic/tray.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "control/game_control.h"
#include "persist/saved_games.h"
#include "tests/control/control_fixture.h"

namespace ui_logic {
namespace {

using ports::TrayWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tells the two kinds of request the scripted tray records apart.
enum class Asked { Hide, Restore };

// Reports a tray only while present is true. It records each hide and restore request with its
// window, in call order, and does nothing else.
class ScriptedTray final : public ports::Tray {
public:
    bool available() const override { return present; }
    void hideToTray(TrayWindow window) override { asked.emplace_back(Asked::Hide, window); }
    void restoreFromTray(TrayWindow window) override { asked.emplace_back(Asked::Restore, window); }
    bool present = true;
    std::vector<std::pair<Asked, TrayWindow>> asked;
};

// Installs the scripted tray around each test, so the tray logic talks to it instead of the
// desktop.
class TrayTest : public control_test::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ports::installTray(&tray);
    }
    void TearDown() override {
        ports::installTray(nullptr);
        ControlTest::TearDown();
    }
    ScriptedTray tray;
};

// Only the first case, with the tray wanted and one present, hides both windows and makes
// WindowMinimised return true. Turning the setting off or having no tray returns false and sends
// no request at all.
TEST_F(TrayTest, AMinimisedWindowGoesToTheTrayOnlyWhenThePlayerWantsItAndTheDesktopHasOne) {
    struct Case {
        bool trayOn;
        bool present;
        bool goes;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        tray.asked.clear();
        tray.present = c.present;
        player().Tray = c.trayOn;
        for (TrayWindow which : {TrayWindow::Selection, TrayWindow::Game}) {
            EXPECT_EQ(WindowMinimised(which), c.goes);
            if (c.goes) {
                EXPECT_EQ(tray.asked.back(), std::pair(Asked::Hide, which));
            }
        }
        if (!c.goes) {
            EXPECT_THAT(tray.asked, IsEmpty());
        }
    }
}

TEST_F(TrayTest, TheMenusOfBothWindows) {
    // A menu item with a null name is a separator and is written as "-". The others show their
    // name and caption.
    const auto captions = [](TrayWindow which) {
        std::vector<std::string> items;
        for (const TrayMenuItem& item : TrayMenu(which))
            items.push_back(item.name ? std::string(item.name) + " " + item.caption : "-");
        return items;
    };
    // Only the selection window's menu has a separator between Restore and Exit.
    EXPECT_THAT(captions(TrayWindow::Selection),
                ElementsAre("mnuTrayRestore Restore Pellmara", "-", "mnuTrayExit E&xit"));
    EXPECT_THAT(captions(TrayWindow::Game), ElementsAre("mnuTrayRestore Restore Pellmara", "mnuTrayExit E&xit"));
}

// A double-click on the game's icon and Restore on the selection's menu each send one restore
// request, in that order. Neither of them closes anything.
TEST_F(TrayTest, ADoubleClickOrRestoreBringsTheWindowBack) {
    TrayIconDoubleClicked(TrayWindow::Game);
    RunTrayMenuItem(TrayWindow::Selection, "mnuTrayRestore");
    EXPECT_THAT(tray.asked, ElementsAre(std::pair(Asked::Restore, TrayWindow::Game),
                                        std::pair(Asked::Restore, TrayWindow::Selection)));
    EXPECT_FALSE(selection.closed);
}

TEST_F(TrayTest, ExitFromTheSelectionWindowsTrayClosesIt) {
    RunTrayMenuItem(TrayWindow::Selection, "mnuTrayExit");
    EXPECT_TRUE(selection.closed);
}

// With saving on and a move made, Exit on the game's tray keeps the saved game, as closing the
// game does. Closing the game shows the selection window once, and then Exit closes it.
TEST_F(TrayTest, ExitFromTheGameWindowsTrayClosesTheGameAsCloseDoesAndThenTheSelectionWindow) {
    player().Saving = true;
    openGame(kFreeCell);
    makeMove();
    RunTrayMenuItem(TrayWindow::Game, "mnuTrayExit");
    EXPECT_FALSE(control::controlState().GameWindowOpen);
    EXPECT_TRUE(persist::HasSavedGame(kFreeCell));  // as Close keeps it
    EXPECT_TRUE(selection.closed);
    EXPECT_EQ(selection.showings, 1);  // closing the game showed it, Exit closed it
}

// A game started from the command line closes without ever showing the selection window, and then
// the selection window is closed.
TEST_F(TrayTest, ExitFromACommandLineGamesTrayClosesTheSelectionWindowOnce) {
    control::startupState().CommandLineGame = true;
    openGame(kFreeCell);
    RunTrayMenuItem(TrayWindow::Game, "mnuTrayExit");
    EXPECT_FALSE(control::controlState().GameWindowOpen);
    EXPECT_TRUE(selection.closed);
    EXPECT_EQ(selection.showings, 0);
}

}  // namespace
}  // namespace ui_logic
