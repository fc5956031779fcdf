// The whole program as a player meets it, every window of the toolkit in place and a private home:
// every menu item, toolbar button and small button of the selection window and of the game window
// is tried. None is disabled that play leaves enabled, and each opens the window it names. Windows
// that open are noted by their title and closed again, the way a player would leave them.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "control/game_control.h"
#include "control/solution_search.h"
#include "control/startup.h"
#include "engine/game_state.h"
#include "ui/game_window.h"
#include "ui/program_windows.h"
#include "ui/selection_window.h"

// The toolkit's font configuration keeps a few blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

namespace fs = std::filesystem;

// Leaves every window that opens the way a player who only looks would: a question answered No,
// a name box given a name, any other dialog cancelled, a window of its own closed.
class WindowCloser {
public:
    WindowCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { dismissModal(); });
        timer_.start(10);
    }

    // Windows that stay open whatever a command does.
    std::set<QWidget*> keep;

    // The titles of the windows a command opened, in turn, each closed.
    std::vector<std::string> windowsOf(QAction* action) {
        opened_.clear();
        const std::set<QWidget*> before = shownWindows();
        action->trigger();
        QApplication::processEvents();
        for (QWidget* window : shownWindows()) {
            if (before.contains(window) || keep.contains(window)) continue;
            opened_.push_back(window->windowTitle().toStdString());
            window->close();
        }
        return opened_;
    }

private:
    static std::set<QWidget*> shownWindows() {
        std::set<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()) shown.insert(widget);
        return shown;
    }

    void dismissModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            opened_.push_back((message->windowTitle() + ": " + message->text()).toStdString());
            return answerNo(*message);
        }
        opened_.push_back(modal->windowTitle().toStdString());
        if (auto* nameBox = qobject_cast<QInputDialog*>(modal)) {
            nameBox->setTextValue("Walker");
            return nameBox->accept();
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) return dialog->reject();
        modal->close();
    }

    static void answerNo(QMessageBox& box) {
        for (QMessageBox::ButtonRole role : {QMessageBox::NoRole, QMessageBox::RejectRole}) {
            for (QAbstractButton* button : box.buttons())
                if (box.buttonRole(button) == role) return button->click();
        }
        box.buttons().front()->click();
    }

    QTimer timer_;
    std::vector<std::string> opened_;
};

class MenuWalkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/pellmara-walk-XXXXXX";
        home_ = new fs::path(mkdtemp(pattern));
        setenv("XDG_DATA_HOME", (*home_ / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (*home_ / "config").c_str(), 1);
        setenv("HOME", (*home_ / "home").c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "ui_menu_walk_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives for the whole run
        closer_ = new WindowCloser;
        windows_ = new ui::ProgramWindows;
        closer_->keep = {&windows_->selectionWindow(), &windows_->gameWindow()};
        // The first start asks for a name, and may show the help centre and the tips.
        closer_->windowsOf(startAction());
        ASSERT_TRUE(windows_->selectionWindow().isVisible());
    }

    static void TearDownTestSuite() {
        delete windows_;
        delete closer_;
        std::error_code ignored;
        fs::remove_all(*home_, ignored);
    }

    static QAction* startAction() {
        static QAction start;
        QObject::connect(&start, &QAction::triggered, [] { control::Main(""); });
        return &start;
    }

    struct Item {
        QAction* action;
        std::string name;  // its menu's title and its own, or its tool tip
    };

    // The menu items of a window's menu bar, then its toolbar's buttons; shown ones only.
    static std::vector<Item> itemsOf(const QMainWindow& window) {
        std::vector<Item> items;
        for (QAction* menu : window.menuBar()->actions()) {
            for (QAction* action : menu->menu()->actions())
                if (!action->isSeparator() && action->isVisible())
                    items.push_back({action, (menu->text() + " " + action->text()).toStdString()});
        }
        for (QAction* action : window.findChild<QToolBar*>()->actions())
            if (!action->isSeparator() && action->isVisible()) items.push_back({action, "toolbar " + action->toolTip().toStdString()});
        return items;
    }

    // What an item opens by the table; nothing for an item the table does not name.
    static std::vector<std::string> windowsExpected(const std::map<std::string, std::vector<std::string>>& table,
                                                    const std::string& item) {
        const auto known = table.find(item);
        return known == table.end() ? std::vector<std::string>{} : known->second;
    }

    static ui::GameWindow& gameWindow() { return windows_->gameWindow(); }
    static ui::SelectionWindow& selectionWindow() { return windows_->selectionWindow(); }

    static void openFreeCell() {
        if (!control::controlState().GameWindowOpen) control::PlayGame("FreeCell");
        ASSERT_TRUE(control::controlState().GameWindowOpen);
    }

    static inline fs::path* home_ = nullptr;
    static inline WindowCloser* closer_ = nullptr;
    static inline ui::ProgramWindows* windows_ = nullptr;
};

// Every item and button of the selection window is enabled and opens its window; the game
// buttons and the random game open the game window, which is closed again. "E&xit" ends the
// program and is only looked at.
TEST_F(MenuWalkTest, TheSelectionWindowsItemsAndButtonsOpenTheirWindows) {
    const std::map<std::string, std::vector<std::string>> expected = {
        {"&Game &Wizard...", {"Pellmara"}},
        {"&Game See Game Sta&tistics...", {"Walker's Statistics"}},
        {"&Game &Select Random Game", {}},
        {"&Options &Card Backs...", {"Select Card Back"}},
        {"&Options &Options...", {"Options"}},
        {"&Options Change Screen Resolution...", {"Screen Resolution Changer"}},
        {"&Tours Tour &Explorer...", {"Tour Explorer"}},
        {"&Help &General Help", {"Pellmara Help"}},
        {"&Help &Tips", {"Pellmara Tip"}},
        {"&Help About", {"About Pellmara"}},
        {"toolbar Wizard", {"Pellmara"}},
        {"toolbar Options", {"Options"}},
        {"toolbar Statistics", {"Walker's Statistics"}},
        {"toolbar Tours", {"Tour Explorer"}},
        {"toolbar Help", {"Pellmara Help Center"}},
        {"button Help", {"Pellmara Help"}},
        {"button About", {"About Pellmara"}},
    };
    std::vector<Item> items = itemsOf(selectionWindow());
    for (QToolButton* button : selectionWindow().centralWidget()->findChildren<QToolButton*>())
        if (button->defaultAction() != nullptr) items.push_back({button->defaultAction(), "button " + button->toolTip().toStdString()});
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(item.action->isEnabled());
        if (item.name == "&Game E&xit" || item.name == "toolbar Exit") continue;
        const std::vector<std::string> opened = closer_->windowsOf(item.action);
        EXPECT_EQ(opened, windowsExpected(expected, item.name));
        if (control::controlState().GameWindowOpen) control::CloseGameWindow();
        EXPECT_TRUE(selectionWindow().isVisible());
    }
    for (int i = 0; i < 16; ++i) {
        QPushButton* button = selectionWindow().gameButton(i);
        SCOPED_TRACE(button->text().toStdString());
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_TRUE(gameWindow().isVisible());
        EXPECT_EQ(engine::gameState().GameIndex, i + 1);
        control::CloseGameWindow();
    }
}

// At a fresh deal only what needs a move or a search first, and what is never offered, is
// disabled; every other item opens its window, or acts on the table without one.
TEST_F(MenuWalkTest, TheGameWindowsItemsAndButtonsOpenTheirWindows) {
    const std::set<std::string> disabledAtTheDeal = {
        "&Game &Save Game", "&Options &Undo",   "&Options Re&Do", "&Options Stop Searc&hing",
        "&Options &Wizard...", "toolbar Undo", "toolbar Redo",
    };
    // Undo to Snapshot waits for the first snapshot of the game, and a restart keeps it.
    const std::set<std::string> waitingForASnapshot = {"&Options Undo to &Snapshot", "toolbar Undo to Snapshot"};
    bool snapshotTaken = false;
    const std::map<std::string, std::vector<std::string>> expected = {
        {"&Game &New Game", {}},
        {"&Game &Select Game", {"Select Game"}},
        {"&Game &ReStart Game", {}},
        {"&Game &Open Game...", {"Open"}},
        {"&Game Save &As...", {"Save As"}},
        {"&Options Game Saving",
         {"Game Saving: Turning Game Saving off will destroy all currently saved games for Walker.  Do you want to "
          "remove Game Saving?"}},
        {"&Options Statistics...", {"Walker's statistics for FreeCell"}},
        {"&Help &Contents", {"Pellmara Help"}},
        {"&Help &How to Play", {"Pellmara Help"}},
        {"&Help &Tips", {"Pellmara Tip"}},
        {"&Help &About", {"About Pellmara"}},
        {"toolbar New Game", {}},
        {"toolbar ReStart Game", {}},
        {"toolbar Select Game", {"Select Game"}},
        {"toolbar Statistics", {"Walker's statistics for FreeCell"}},
        {"toolbar How to Play", {"Pellmara Help"}},
    };
    openFreeCell();
    control::NewGame(false, true);
    for (const Item& item : itemsOf(gameWindow())) {
        SCOPED_TRACE(item.name);
        openFreeCell();
        control::RestartGame(true);  // a fresh deal
        const bool offered = waitingForASnapshot.contains(item.name) ? snapshotTaken : !disabledAtTheDeal.contains(item.name);
        EXPECT_EQ(item.action->isEnabled(), offered);
        if (!item.action->isEnabled()) continue;
        snapshotTaken = snapshotTaken || item.name == "&Options Snapshot &Position";
        const std::vector<std::string> opened = closer_->windowsOf(item.action);
        EXPECT_EQ(opened, windowsExpected(expected, item.name));
        // A search started runs in a helper of its own: it is working, and stops when told.
        if (item.name == "&Options Is This Deal &Winnable?" || item.name == "&Options &Show Solution") {
            EXPECT_TRUE(control::SearchRunning());
            EXPECT_TRUE(gameWindow().control("mnuStopSearch")->isEnabled());
            closer_->windowsOf(gameWindow().control("mnuStopSearch"));
            EXPECT_FALSE(control::SearchRunning());
        }
    }
    if (control::controlState().GameWindowOpen) control::CloseGameWindow();
}

}  // namespace
