// The tour windows over the real engine and a headless game window: a tour of the player's own
// created in the explorer and the edit window, played through the tour window game by game, and
// its history in the tour-statistics window, driven with the toolkit's simulated mouse and keys.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

#include <string>

#include "control/ports/running_tour.h"
#include "engine/score.h"
#include "play/scripted_gestures.h"
#include "tests/ui/shell_window_fixture.h"
#include "tours/tour_play.h"
#include "tours/tours.h"
#include "ui/game_number_box.h"
#include "ui/history_table.h"
#include "ui/selection_window.h"
#include "ui/statistics_dialog.h"
#include "ui/summary_list.h"
#include "ui/tour_dialog.h"
#include "ui/tour_edit_dialog.h"
#include "ui/tour_explorer_dialog.h"
#include "ui/tour_statistics_dialog.h"
#include "wizard/wizard_store.h"

namespace {

using tours::TourButton;

// SetUp wires the real selection, tour and statistics windows into their ports and clears the
// wizard hooks. It then installs the tours, loads the player's own and lets a won game show the
// won-game answer, and shows the selection window as the starting point.
class TourWindowsTest : public ui_test::ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        ports::installSelectionWindow(&selectionWindow);
        ports::installTourWindows(&tourWindows);
        ports::installStatisticsWindow(&statisticsWindow);
        wizard::wizardHooks() = {};
        tours::InstallTours();
        persist::playerHooks().LoadTours();
        play::gameEndHooks().AnswerWin = control::ShowWonGame;
        selectionWindow.showWindow();
    }
    // Closes any tour and game window and resets TourMode before the ports go, so the next test
    // does not start inside a tour.
    void TearDown() override {
        tourWindows.closeTourWindow();
        control::CloseGameWindow();
        engine::dealState().TourMode = false;
        ports::installRunningTour(nullptr);
        ports::installTourWindows(nullptr);
        ports::installStatisticsWindow(nullptr);
        ShellWindowTest::TearDown();
    }

    // Opens the explorer through the first item of the "&Tours" menu. If no menu has that text,
    // nothing is triggered and a pending whenShown handler never runs.
    void openExplorer() {
        for (QAction* title : selectionWindow.menuBar()->actions())
            if (title->text() == "&Tours") title->menu()->actions().front()->trigger();
    }

    // Scrolls the item into view first, because visualItemRect is only meaningful for a visible
    // item. Then it clicks the item's centre on the viewport, as a real mouse would. The ASSERT
    // returns from this helper only, not from the test.
    static void clickItem(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    }
    static QStringList texts(const QListWidget* list) {
        QStringList all;
        for (int row = 0; row < list->count(); ++row) all << list->item(row)->text();
        return all;
    }
    // Collects column c of every row. Each cell must exist, since a missing item would be a null
    // dereference.
    static QStringList column(const QTableWidget* table, int c) {
        QStringList all;
        for (int row = 0; row < table->rowCount(); ++row) all << table->item(row, c)->text();
        return all;
    }

    // Every card of the FreeCell deal home but the King of Spades, which the player then drags.
    static void winFreeCell() {
        cardlib::SetDefaultValues();
        for (int p = 1; engine::IsPile(p); ++p) {
            engine::pile(p).CardCount = 0;
            engine::pile(p).Cards.fill(0);
        }
        // Card code 52 goes to pile 1. Every other card goes to 12 + (code-1)/13 + 1: codes 1–13
        // go to pile 13, 14–26 to pile 14, 27–39 to pile 15 and 40–51 to pile 16.
        for (int code = 1; code <= 52; ++code) engine::PutCard(code, code == 52 ? 1 : 12 + (code - 1) / 13 + 1, false);
        // The drag starts on pile 1's first card and drops card 52 on pile 16, finishing the game
        // through the normal gesture path.
        const engine::Point press = *play::CardPoint(1, 1);
        play::Drag(press, play::DropPoint(52, press, 16));
    }

    ui::SelectionWindow selectionWindow;
    // The tour windows have no parent widget.
    ui::QtTourWindows tourWindows{nullptr};
    ui::QtStatisticsWindow statisticsWindow;
};

// The handlers are registered before the action that shows each dialog, and they run while that
// dialog is shown. The explorer handler nests the edit-window handler the same way.
TEST_F(TourWindowsTest, ATourOfThePlayersOwnIsCreatedPlayedGameByGameEndedAndRecorded) {
    player().Stats = true;
    // The scripted answer gives the name asked for when cmdCreate is clicked.
    input.answers = {"Duo"};
    whenShown<ui::TourExplorerDialog>([this](ui::TourExplorerDialog& explorer) {
        EXPECT_EQ(explorer.windowTitle(), "Tour Explorer");
        EXPECT_EQ(texts(explorer.tourList()), (QStringList{"Grand", "Small Table"}));
        // At first the first tour is chosen, and Edit and Delete stay disabled for it.
        EXPECT_EQ(explorer.button("cmdPlay")->text(), "&Play Grand");
        EXPECT_FALSE(explorer.button("cmdEdit")->isEnabled());
        EXPECT_FALSE(explorer.button("cmdDelete")->isEnabled());

        whenShown<ui::TourEditDialog>([](ui::TourEditDialog& edit) {
            EXPECT_EQ(edit.windowTitle(), "Edit Tours");
            EXPECT_EQ(edit.findChild<QLabel*>("lblTour")->text(), "Tour: Duo");
            // A click on a catalogue entry adds it to the tour, and a click on a tour entry
            // removes it. Repair is therefore added and then removed, leaving two games.
            clickItem(edit.catalogueList(), "FreeCell");
            clickItem(edit.catalogueList(), "Eight Off");
            clickItem(edit.catalogueList(), "Repair");
            clickItem(edit.tourList(), "Repair");
            EXPECT_EQ(texts(edit.tourList()), (QStringList{"FreeCell", "Eight Off"}));
            edit.findChild<QPushButton*>("cmdOk")->click();
        });
        explorer.button("cmdCreate")->click();
        EXPECT_EQ(explorer.tourList()->currentItem()->text(), "Duo");
        EXPECT_EQ(texts(explorer.gameList()), (QStringList{"FreeCell", "Eight Off"}));
        EXPECT_EQ(explorer.findChild<QLabel*>("lblGames")->text(), "Games in Duo");
        EXPECT_EQ(explorer.button("cmdDelete")->text(), "&Delete Duo");
        EXPECT_TRUE(explorer.button("cmdDelete")->isEnabled());
        // Typing 1000 leads to the title "#1001" and to game numbers 1001 and 1002 for the two
        // games.
        typeOver(explorer.numberBox()->textBox(), "1000");
        explorer.button("cmdPlay")->click();
    });
    openExplorer();

    // Before the first game: the tour window on its own, the selection window hidden.
    ui::TourDialog* tour = tourWindows.tourWindow();
    ASSERT_NE(tour, nullptr);
    EXPECT_FALSE(selectionWindow.isVisible());
    EXPECT_EQ(tour->windowTitle(), "Duo (#1001)");
    EXPECT_EQ(column(tour->grid(), 0), (QStringList{"FreeCell", "Eight Off", "Total"}));
    EXPECT_FALSE(tour->button(TourButton::GameStatistics)->isEnabled());
    tour->button(TourButton::BeginTour)->click();
    EXPECT_EQ(engine::gameState().GameIndex, kFreeCell);
    EXPECT_EQ(gameNumber(), 1001);

    // A win: the tour window over the game, with the game's score.
    whenShown<ui::TourDialog>([](ui::TourDialog& won) {
        // FreeCell scored 52, Eight Off not yet played shows 0, and the total is 52.
        EXPECT_EQ(column(won.grid(), 1), (QStringList{"52", "0", "52"}));
        EXPECT_EQ(won.button(TourButton::BeginTour)->text(), "&Next Game");
        EXPECT_TRUE(won.button(TourButton::SaveTour)->isEnabled());
        won.button(TourButton::BeginTour)->click();
    });
    winFreeCell();
    EXPECT_EQ(engine::gameState().GameIndex, kEightOff);
    EXPECT_EQ(gameNumber(), 1002);

    // Giving the last game up: only the end remains.
    makeMove();
    const std::int32_t lastScore = engine::GameScore();
    // After the last game there is no next game and saving is disabled. End Tour returns to the
    // selection window and leaves tour mode.
    whenShown<ui::TourDialog>([](ui::TourDialog& last) {
        EXPECT_TRUE(last.button(TourButton::BeginTour)->isHidden());
        EXPECT_EQ(last.button(TourButton::CancelTour)->text(), "&End Tour");
        EXPECT_FALSE(last.button(TourButton::SaveTour)->isEnabled());
        last.button(TourButton::CancelTour)->click();
    });
    control::RunGameCommand(control::GameCommand::NewGame);  // "&Next Tour Game"
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(selectionWindow.isVisible());
    EXPECT_FALSE(engine::dealState().TourMode);

    // The history line, in the tour-statistics window opened from the explorer.
    const QString total = QString::number(52 + lastScore);
    whenShown<ui::TourExplorerDialog>([total](ui::TourExplorerDialog& explorer) {
        clickItem(explorer.tourList(), "Duo");
        EXPECT_EQ(explorer.button("cmdStatistics")->text(), "Duo &Statistics");
        whenShown<ui::TourStatisticsDialog>([total](ui::TourStatisticsDialog& statistics) {
            EXPECT_EQ(statistics.windowTitle(), "Nameless's statistics for Duo");
            EXPECT_EQ(statistics.summary()->item(0)->text(), "Tours Played: 1");
            // The perfect score shown, 104, is twice FreeCell's 52 for the tour's two games.
            EXPECT_EQ(statistics.summary()->item(1)->text(), "Perfect Score: 104");
            EXPECT_EQ(column(statistics.history(), 0), QStringList{"1002"});
            EXPECT_EQ(column(statistics.history(), 1), QStringList{total});
            EXPECT_EQ(statistics.history()->horizontalHeaderItem(0)->toolTip(), "Sort by Tour #");
            // Escape closes the statistics window, so control returns to the explorer handler,
            // which then closes the explorer.
            QTest::keyClick(&statistics, Qt::Key_Escape);
        });
        explorer.button("cmdStatistics")->click();
        explorer.button("cmdClose")->click();
    });
    openExplorer();
    // Both games also reached the player's ordinary records.
    EXPECT_EQ(record(kFreeCell).Wins, 1);
    EXPECT_EQ(record(kEightOff).Losses, 1);
}

TEST_F(TourWindowsTest, TheToursToolbarButtonOpensTheExplorerAndItsCloseBoxCancelsATourNotBegun) {
    QAction* tours = nullptr;
    for (QAction* action : selectionWindow.findChild<QToolBar*>("tbToolbar")->actions())
        if (action->text() == "Tours") tours = action;
    ASSERT_NE(tours, nullptr);
    EXPECT_TRUE(tours->isEnabled());
    whenShown<ui::TourExplorerDialog>([](ui::TourExplorerDialog& explorer) {
        // Small Table, chosen by name, lists nine games before Play.
        clickItem(explorer.tourList(), "Small Table");
        EXPECT_EQ(explorer.gameList()->count(), 9);
        explorer.button("cmdPlay")->click();
    });
    tours->trigger();
    ASSERT_NE(tourWindows.tourWindow(), nullptr);
    // Before the first game the cancel button reads "&Cancel Tour".
    EXPECT_EQ(tourWindows.tourWindow()->button(TourButton::CancelTour)->text(), "&Cancel Tour");

    tourWindows.tourWindow()->close();
    // The closed window is deleted later, so deferred deletes are flushed before checking that
    // tourWindow() is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tourWindows.tourWindow(), nullptr);
    EXPECT_TRUE(selectionWindow.isVisible());
    // Closing a tour that was never begun records no history.
    EXPECT_TRUE(tours::ReadTourHistory(1).empty());
}

TEST_F(TourWindowsTest, FromAGameTheCloseBoxReturnsToItAndGameStatisticsHideTheNumberBox) {
    // Begins Small Table directly, without the explorer, and then starts its first game.
    ASSERT_TRUE(tours::BeginTour("Small Table"));
    tourWindows.tourWindow()->button(TourButton::BeginTour)->click();
    ASSERT_TRUE(window->isShown());
    // The tour window is reached from the game, and the statistics window opened from it hides the
    // number box and Play.
    whenShown<ui::TourDialog>([](ui::TourDialog& viewed) {
        whenShown<ui::StatisticsDialog>([](ui::StatisticsDialog& statistics) {
            EXPECT_FALSE(statistics.numberBox()->isVisible());
            EXPECT_FALSE(statistics.button("cmdPlay")->isVisible());
            statistics.button("cmdOk")->click();
        });
        viewed.button(TourButton::GameStatistics)->click();
        viewed.close();
    });
    // From the game, NextGame opens the tour window. Closing it returns to the same game, still in
    // tour mode.
    control::RunGameCommand(control::GameCommand::NextGame);  // "&View Tour"
    EXPECT_TRUE(window->isShown());
    EXPECT_TRUE(engine::dealState().TourMode);
    EXPECT_EQ(engine::gameState().GameIndex, kEightOff);
}

}  // namespace
