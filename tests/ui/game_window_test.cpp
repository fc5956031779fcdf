// The real game window, driven with real mouse and key events on FreeCell game 1, in a private
// home. Animations present each step but never sleep.

#include <QAction>
#include <QImage>
#include <QStatusBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <vector>

#include "control/ports/statistics_window.h"
#include "engine/card_library.h"
#include "persist/statistics.h"
#include "tests/support/recording_help.h"
#include "tests/ui/colourfulness.h"
#include "tests/ui/game_window_fixture.h"
#include "ui/game_number_box.h"
#include "ui/statistics_dialog.h"

// The toolkit's font configuration keeps a few blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace ui_test;

// FreeCell's piles: eight columns, four cells, four foundations.
constexpr int kCell1 = 9;
constexpr int kCell2 = 10;
constexpr int kFoundation1 = 13;

// FreeCell game 1.
class GameWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        open(1, 1);
        // Only the player's moves change the table here.
        engine::gameState().AutoPlayOn = 0;
        dealt = piles();
    }

    // As the window system reports a double-click: a click, then the second press as a
    // double-click, then its release.
    static void doubleClick(QPoint point) {
        QTest::mouseClick(surface(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(surface(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, point);
    }

    static Piles movedTo(Piles before, int from, int to, std::size_t count = 1) {
        auto& source = before[static_cast<std::size_t>(from - 1)];
        auto& destination = before[static_cast<std::size_t>(to - 1)];
        destination.insert(destination.end(), source.end() - static_cast<std::ptrdiff_t>(count), source.end());
        source.resize(source.size() - count);
        return before;
    }

    static const platform::Surface& screenPixels() { return *platform::windowScreen(window->handle()); }
    static bool enabled(const char* control) { return window->control(control)->isEnabled(); }

    // What the surface widget shows at a point, and what the platform screen holds there.
    static QRgb shown(QPoint point) { return surface()->grab(QRect(point, QSize(1, 1))).toImage().pixel(0, 0); }
    static QRgb held(QPoint point) { return screenPixels().at(point.x(), point.y()); }

    Piles dealt;
};

TEST_F(GameWindowTest, OpensTheGameDealtWithItsCaptionStatusBarAndMenus) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(selection.shown);
    EXPECT_EQ(window->windowTitle(), "FreeCell [Nameless]");
    EXPECT_EQ(window->statusPanel("GameNum"), "Game #1 ");
    EXPECT_EQ(window->statusPanel("Score"), "Score:  0 ");
    EXPECT_FALSE(window->statusPanel("Time").isEmpty());
    EXPECT_EQ(dealt[0], (std::vector<int>{24, 26, 41, 4, 42, 19, 45}));  // the classic deal 1
    EXPECT_EQ(dealt[7], (std::vector<int>{31, 29, 3, 46, 20, 10}));

    // The piles lie below the toolbar; the surface is the platform window, at its size.
    EXPECT_EQ(engine::table().TopMargin, window->findChild<QToolBar*>()->height());
    EXPECT_GT(engine::pile(1).Top, engine::table().TopMargin);
    EXPECT_EQ(window->innerWidth(), surface()->width());
    EXPECT_EQ(window->innerHeight(), surface()->height());
    // The playing area ends where the status bar begins, as the shown window has it.
    const int statusBarTop = window->findChild<QStatusBar*>()->geometry().top();
    EXPECT_EQ(engine::pile(1).Bottom, statusBarTop);

    EXPECT_TRUE(window->control("mnuKing")->isVisible());
    EXPECT_TRUE(window->control("mnuAuto")->isVisible());
    EXPECT_FALSE(window->control("mnuSaveTour")->isVisible());
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_FALSE(enabled("cmdUndo"));
    EXPECT_TRUE(enabled("mnuNew"));
    EXPECT_TRUE(enabled("cmdExit"));
    // Never available, whatever the logic asks.
    window->setControlEnabled("mnuWizard", true);
    EXPECT_TRUE(window->isControlEnabled("mnuWizard"));
    EXPECT_FALSE(enabled("mnuWizard"));
    EXPECT_FALSE(enabled("mnuSaveGame"));
}

TEST_F(GameWindowTest, TheHelpMenuAndButtonOpenTheGamesRulesTheContentsTheTipsAndAbout) {
    test_support::RecordingHelpFile help;
    test_support::RecordingTipsAndAbout windows;
    const struct {
        const char* control;
        const char* shortcut;
    } controls[] = {{"mnuHowToPlay", "F1"}, {"cmdHelp", ""}, {"mnuContents", ""}, {"mnuTips", "F2"}, {"mnuAbout", "Ctrl+A"}};
    for (const auto& c : controls) {
        EXPECT_TRUE(enabled(c.control)) << c.control;
        EXPECT_EQ(window->control(c.control)->shortcut(), QKeySequence(c.shortcut)) << c.control;
        window->control(c.control)->trigger();
    }
    EXPECT_EQ(help.opened, (std::vector<std::string>{"1101", "1101", "contents"}));
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"tips", "about"}));
}

TEST_F(GameWindowTest, ADisabledToolbarButtonIsDrawnInGrey) {
    const auto buttonColourfulness = [](const char* control) {
        return colourfulness(window->findChild<QToolBar*>()->widgetForAction(window->control(control))->grab().toImage());
    };
    EXPECT_GT(buttonColourfulness("cmdSnapShot"), 64);  // a blue picture
    window->setControlEnabled("cmdSnapShot", false);
    EXPECT_LT(buttonColourfulness("cmdSnapShot"), 8);
}

TEST_F(GameWindowTest, DraggingATopCardToAFreeCellMovesItCtrlZTakesItBackAndARightClickSendsIt) {
    const QPoint cell = at(play::PlacePoint(kCell1));
    const QRgb emptyCell = held(cell);
    drag(1, topSlot(1), kCell1);

    EXPECT_EQ(piles(), movedTo(dealt, 1, kCell1));
    EXPECT_NE(held(cell), emptyCell);  // the card is painted in the cell
    EXPECT_EQ(shown(cell), held(cell));  // and the surface shows it
    EXPECT_TRUE(enabled("mnuUndo"));
    EXPECT_TRUE(enabled("cmdUndo"));
    EXPECT_EQ(window->windowTitle(), "FreeCell [Nameless]");
    EXPECT_EQ(window->statusPanel("GameNum"), "Game #1 ");

    QTest::keyClick(surface(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(piles(), dealt);
    EXPECT_EQ(held(cell), emptyCell);
    EXPECT_EQ(shown(cell), emptyCell);
    EXPECT_FALSE(enabled("mnuUndo"));

    // A right-click sends the card where it may go: no column takes it, a cell does.
    QTest::mouseClick(surface(), Qt::RightButton, {}, cardPoint(1, topSlot(1)));
    EXPECT_EQ(piles(), movedTo(dealt, 1, kCell1));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(GameWindowTest, ARefusedDropGlidesTheCardBackAndLeavesNoTrace) {
    const platform::Surface before = screenPixels();
    const int six = card(1, topSlot(1));
    // Between the first two columns, below their cards: no pile there.
    const engine::Pile& first = engine::pile(1);
    drag(1, topSlot(1), QPoint(first.Right, first.Bottom - engine::table().CardHeight / 2 - 2));

    EXPECT_EQ(piles(), dealt);
    EXPECT_EQ((engine::Point{cardlib::GetCardX(six), cardlib::GetCardY(six)}), engine::CardPlace(1, topSlot(1)));
    EXPECT_TRUE(screenPixels() == before);
    EXPECT_EQ(play::playState().DragState, play::DragKind::None);
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(GameWindowTest, ABlockMovesOntoAColumnAndTheUndoMenuItemTakesItBackStepByStep) {
    drag(8, topSlot(8), kCell1);  // the black ten uncovers a red seven
    drag(1, topSlot(1), 8);  // the black six goes onto it
    const Piles twoMoves = piles();
    ASSERT_EQ(twoMoves, movedTo(movedTo(dealt, 8, kCell1), 1, 8));

    drag(8, topSlot(8) - 1, 7);  // seven and six onto the black eight
    EXPECT_EQ(piles(), movedTo(twoMoves, 8, 7, 2));

    window->control("mnuUndo")->trigger();
    EXPECT_EQ(piles(), twoMoves);
    window->control("cmdUndo")->trigger();
    window->control("mnuUndo")->trigger();
    EXPECT_EQ(piles(), dealt);
    EXPECT_FALSE(enabled("mnuUndo"));
    EXPECT_TRUE(enabled("mnuRedo"));
}

TEST_F(GameWindowTest, DoubleClicksSendAcesAndTwosHomeFromTheTableauAndTheCells) {
    drag(6, topSlot(6), kCell1);  // the red three
    drag(6, topSlot(6), kCell2);  // the black two uncovers its Ace
    const Piles uncovered = piles();

    doubleClick(cardPoint(6, topSlot(6)));
    EXPECT_EQ(piles(), movedTo(uncovered, 6, kFoundation1));
    doubleClick(cardPoint(kCell2, 1));
    EXPECT_EQ(piles(), movedTo(movedTo(uncovered, 6, kFoundation1), kCell2, kFoundation1));
    EXPECT_EQ(play::playState().DragState, play::DragKind::None);
    EXPECT_EQ(window->statusPanel("Score"), "Score:  2 ");

    QTest::keyClick(surface(), Qt::Key_Backspace);
    QTest::keyClick(surface(), Qt::Key_Backspace);
    EXPECT_EQ(piles(), uncovered);
    EXPECT_EQ(window->statusPanel("Score"), "Score:  0 ");
    QTest::keyClick(surface(), Qt::Key_Space);  // redo
    EXPECT_EQ(piles(), movedTo(uncovered, 6, kFoundation1));
    EXPECT_EQ(window->statusPanel("Score"), "Score:  1 ");
}

TEST_F(GameWindowTest, MenuShortcutsRunTheirCommands) {
    drag(1, topSlot(1), kCell1);
    QTest::keyClick(window, Qt::Key_U, Qt::ControlModifier);  // Undo
    EXPECT_EQ(piles(), dealt);
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);  // ReDo
    EXPECT_EQ(piles(), movedTo(dealt, 1, kCell1));

    QTest::keyClick(window, Qt::Key_F11);  // Next Game
    EXPECT_EQ(engine::dealState().GameNumber, 2);
    EXPECT_EQ(window->statusPanel("GameNum"), "Game #2 ");
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);  // ReStart Game keeps the number
    EXPECT_EQ(engine::dealState().GameNumber, 2);
    EXPECT_TRUE(engine::gameState().Restarted);
    QTest::keyClick(window, Qt::Key_F12);  // Previous Game
    EXPECT_EQ(piles(), dealt);
}

TEST_F(GameWindowTest, TheStatisticsButtonShowsTheGamesStatisticsAndPlaysTheNumberChosenThere) {
    ui::QtStatisticsWindow statisticsWindow;
    ports::installStatisticsWindow(&statisticsWindow);
    EXPECT_TRUE(enabled("mnuStatistics"));
    drag(1, topSlot(1), kCell1);
    QTimer::singleShot(0, [] {
        auto* shown = qobject_cast<ui::StatisticsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->windowTitle(), "Nameless's statistics for FreeCell");
        shown->numberBox()->setNumber(164);
        shown->button("cmdPlay")->click();
    });
    window->control("cmdStatistics")->trigger();
    ports::installStatisticsWindow(nullptr);

    EXPECT_EQ(window->statusPanel("GameNum"), "Game #164 ");
    const auto lost = persist::ReadHistory(persist::playerState().PlayerIndex, 1).Entries;
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].GameNumber, 1);
}

TEST_F(GameWindowTest, ANewDealLeavesNothingOfTheDealBeforeOnTheTable) {
    engine::gameState().RepaintSuppressed = false;  // as after the start timer
    drag(8, topSlot(8), kCell1);
    drag(1, topSlot(1), 8);
    drag(8, topSlot(8) - 1, 7);  // the seventh column grows by two cards
    const engine::Point lowest = engine::CardPlace(7, topSlot(7));
    const QPoint below(lowest.x + engine::table().CardWidth / 2, lowest.y + engine::table().CardHeight - 4);
    const QRgb background = platform::windowBackground(window->handle())->at(below.x(), below.y());
    ASSERT_NE(held(below), background);

    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);  // New Game
    ASSERT_EQ(topSlot(7), 6);
    EXPECT_EQ(held(below), background);
    EXPECT_EQ(shown(below), background);
}

TEST_F(GameWindowTest, AResizeRepaintsTheTableOnceTheFirstDealMayBeRepainted) {
    const QPoint top = cardPoint(1, topSlot(1));
    const QRgb cardPixel = held(top);
    const QSize smaller = surface()->size() - QSize(40, 30);
    engine::gameState().RepaintSuppressed = true;  // as before the start timer has run

    window->resize(window->size() - QSize(40, 30));
    QTRY_COMPARE(surface()->size(), smaller);
    EXPECT_EQ(window->innerWidth(), smaller.width());
    EXPECT_EQ(window->innerHeight(), smaller.height());
    EXPECT_NE(held(top), cardPixel);  // the background alone, for now

    engine::gameState().RepaintSuppressed = false;
    QTRY_COMPARE(held(top), cardPixel);
    EXPECT_EQ(shown(top), cardPixel);
}

TEST_F(GameWindowTest, HiddenBarsTakeNoRoomYetStillTellTheirHeights) {
    const int toolbar = window->toolbarHeight();
    const int statusBar = window->statusBarHeight();
    ASSERT_GT(toolbar, 0);
    ASSERT_GT(statusBar, 0);
    persist::CurrentPlayer().Toolbar = false;
    persist::CurrentPlayer().Status = false;
    EXPECT_EQ(window->ShowToolbar(), 0);
    EXPECT_EQ(window->ShowStatusBar(), 0);
    EXPECT_EQ(window->toolbarHeight(), toolbar);
    EXPECT_EQ(window->statusBarHeight(), statusBar);
}

TEST_F(GameWindowTest, TheCloseBoxLeavesTheGameThroughGameControl) {
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(control::controlState().GameWindowOpen);
    EXPECT_TRUE(selection.shown);
}

}  // namespace
