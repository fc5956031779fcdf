// The statistics windows: one game's statistics from the game window and from the list of all
// games, that list, and the window that copies the statistics line, driven with the toolkit's
// simulated mouse and keys over the real engine and a headless game window.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <functional>
#include <string>

#include "control/ports/clipboard.h"
#include "control/ports/statistics_window.h"
#include "persist/registry_store.h"
#include "tests/ui/shell_window_fixture.h"
#include "ui/clipboard.h"
#include "ui/game_number_box.h"
#include "ui/history_table.h"
#include "ui/logic/submit_web.h"
#include "ui/selection_window.h"
#include "ui/statistics_dialog.h"
#include "ui/statistics_list_dialog.h"
#include "ui/submit_web_dialog.h"

namespace {

using control::GameCommand;
using ui::StatisticsDialog;

// Puts the real statistics window and clipboard in place of the ports for each test and takes them
// out again afterwards.
class StatisticsWindowsTest : public ui_test::ShellWindowTest {
protected:
    void SetUp() override {
        ShellWindowTest::SetUp();
        ports::installStatisticsWindow(&statisticsWindow);
        ports::installClipboard(&clipboard);
        player().Stats = true;
    }
    void TearDown() override {
        ports::installStatisticsWindow(nullptr);
        ports::installClipboard(nullptr);
        ShellWindowTest::TearDown();
    }

    // Records a lost FreeCell game scoring 30 in which a move was made.
    static void lose(std::int32_t number) {
        persist::RecordLoss({.Game = kFreeCell, .GameNumber = number, .Score = 30, .AnyMove = true});
    }

    // Scrolls first so the item's rectangle lies inside the viewport, then clicks its centre in
    // viewport coordinates.
    static void clickCell(QTableWidget* table, int row, int column) {
        QTableWidgetItem* item = table->item(row, column);
        table->scrollToItem(item);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    }
    // Clicks the middle of the column's section, 4 pixels down inside the header.
    static void clickHeader(QTableWidget* table, int column) {
        const QHeaderView* header = table->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 4));
    }
    static QStringList columnTexts(const QTableWidget* table, int column) {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
        return texts;
    }
    // The summary lines live in the list named vfaStats; item 0 is the games, wins and losses
    // line.
    static QString firstSummaryLine(const QWidget& window) {
        return window.findChild<QListWidget*>("vfaStats")->item(0)->text();
    }

    ui::QtStatisticsWindow statisticsWindow;
    ui::QtClipboard clipboard;
};

// ---- Statistics ---------------------------------------------------------------------------------

TEST_F(StatisticsWindowsTest, PlayAsksFirstThenEndsThePresentGameForTheNumberClickedInTheHistory) {
    // Two games are on record, and a move makes the dealt game one that playing another would
    // abandon. The queued answers make the first Play click a No and the second a Yes.
    openGame(kFreeCell);
    lose(7);
    persist::RecordWin({.Game = kFreeCell, .GameNumber = 8, .Score = 52});
    const QString dealt = QString::number(gameNumber());
    makeMove();
    player().Confirm = true;
    messages.answers = {ports::Answer::No, ports::Answer::Yes};
    // The handler drives the dialog while it is shown; RunGameCommand returns only after the
    // dialog is closed.
    whenShown<StatisticsDialog>([dealt](StatisticsDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Nameless's statistics for FreeCell");
        EXPECT_EQ(firstSummaryLine(d), "Games:  2   Wins: 1   Losses:  1    (50.0%)");
        EXPECT_EQ(d.numberBox()->textBox()->selectedText(), dealt);
        EXPECT_EQ(d.button("cmdPlay")->text(), "&Play #" + dealt);
        // Row 1 is game 7 because the history lists the newest game, 8, first.
        clickCell(d.history(), 1, 0);  // the older game
        EXPECT_EQ(d.numberBox()->textBox()->text(), "7");
        EXPECT_EQ(d.button("cmdPlay")->text(), "&Play #7");
        d.button("cmdPlay")->click();  // No: the window stays
        EXPECT_TRUE(d.isVisible());
        d.button("cmdPlay")->click();
    });
    control::RunGameCommand(GameCommand::Statistics);

    EXPECT_EQ(gameNumber(), 7);
    // Both Play clicks asked the question, so two messages were shown.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].first, "Are you sure you want to end your present game and play #7?");
    EXPECT_EQ(messages.shown[1].second, "Confirm New Game");
    const auto games = persist::ReadHistory(persist::playerState().PlayerIndex, kFreeCell).Entries;
    ASSERT_EQ(games.size(), 3u);
    // The dealt game that was abandoned is appended to the history as a loss, making a third
    // entry.
    EXPECT_EQ(QString::number(games.back().GameNumber), dealt);  // the game abandoned for it
    EXPECT_FALSE(games.back().Won);
    control::CloseGameWindow();
}

TEST_F(StatisticsWindowsTest, WithoutConfirmationPlayGoesAtOnceAndOkOrEscapeOnlyClose) {
    openGame(kFreeCell);
    const std::int32_t dealt = gameNumber();
    // OK and Escape each close the window without playing the typed number.
    const std::function<void(StatisticsDialog&)> leaves[] = {
        [](StatisticsDialog& d) { d.button("cmdOk")->click(); },
        [](StatisticsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    };
    for (const auto& leave : leaves) {
        whenShown<StatisticsDialog>([leave](StatisticsDialog& d) {
            typeOver(d.numberBox()->textBox(), "11982");
            leave(d);
        });
        control::RunGameCommand(GameCommand::Statistics);
        EXPECT_EQ(gameNumber(), dealt);
    }

    // With confirmation left off, Play switches to the typed number and no question is shown.
    whenShown<StatisticsDialog>([](StatisticsDialog& d) {
        typeOver(d.numberBox()->textBox(), "11982");
        d.button("cmdPlay")->click();
    });
    control::RunGameCommand(GameCommand::Statistics);
    EXPECT_EQ(gameNumber(), 11982);
    EXPECT_TRUE(messages.shown.empty());
    control::CloseGameWindow();
}

TEST_F(StatisticsWindowsTest, ClearEmptiesTheWindowOnlyOnYes) {
    lose(7);
    lose(8);
    engine::gameState().GameIndex = kFreeCell;
    // Built directly for the game set in GameIndex, rather than through the game command.
    StatisticsDialog dialog(StatisticsDialog::NumberBox::Shown);
    dialog.show();
    messages.answers = {ports::Answer::No, ports::Answer::Yes};
    // The first click meets the queued No, so both rows stay; the second meets Yes.
    dialog.button("cmdClear")->click();
    EXPECT_EQ(dialog.history()->rowCount(), 2);
    EXPECT_EQ(messages.shown.at(0).second, "Clear Statistics");

    dialog.button("cmdClear")->click();
    EXPECT_EQ(dialog.history()->rowCount(), 0);
    EXPECT_EQ(firstSummaryLine(dialog), "Games:  0   Wins: 0   Losses:  0    (0.0%)");
    EXPECT_EQ(record(kFreeCell).Losses, 0);
}

TEST_F(StatisticsWindowsTest, AClickInAScrolledHistoryTakesTheNumberOfTheRowUnderThePointer) {
    // Forty losses, games 100 to 139. Newest first, so row 39 is game 100.
    for (std::int32_t number = 100; number < 140; ++number) lose(number);
    // ShowDates 2 hides the date column, which the next check confirms.
    player().ShowDates = 2;
    engine::gameState().GameIndex = kFreeCell;
    StatisticsDialog dialog(StatisticsDialog::NumberBox::Shown);
    dialog.show();
    ui::HistoryTable* history = dialog.history();
    EXPECT_TRUE(history->isColumnHidden(2));
    // Scrolling to the bottom makes viewport coordinates differ from content coordinates, so the
    // click checks that the row under the pointer is the one taken.
    history->scrollToBottom();
    ASSERT_GT(history->verticalScrollBar()->value(), 0);
    const QPoint lastRow = history->visualItemRect(history->item(39, 0)).center();
    QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, lastRow);
    EXPECT_EQ(dialog.numberBox()->textBox()->text(), "100");
}

// ---- All games --------------------------------------------------------------------------------------

TEST_F(StatisticsWindowsTest, TheListSortsBelowItsTotalAndAGamesNameShowsItsStatisticsWithoutTheNumberBox) {
    // Only FreeCell and Sea Towers have counts. The other games fill the rows after the Total row.
    setCounts(kFreeCell, 3, 1);
    setCounts(kSeaTowers, 1, 2);
    ui::SelectionWindow selectionWindow;
    ports::installSelectionWindow(&selectionWindow);
    selectionWindow.showWindow();
    QAction* item = nullptr;
    for (QAction* action : selectionWindow.findChildren<QAction*>())
        if (action->text() == "See Game Sta&tistics...") item = action;
    ASSERT_NE(item, nullptr);

    whenShown<ui::StatisticsListDialog>([this](ui::StatisticsListDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Nameless's Statistics");
        QTableWidget* table = d.table();
        QStringList headers;
        for (int c = 0; c < table->columnCount(); ++c) headers << table->horizontalHeaderItem(c)->text();
        EXPECT_EQ(headers, (QStringList{"Game", "Games", "Wins", "Losses", "Percent"}));
        EXPECT_EQ(columnTexts(table, 0).mid(0, 3), (QStringList{"Total", "FreeCell", "Sea Towers"}));
        EXPECT_EQ(table->item(1, 4)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_NE(d.findChild<QLabel*>(), nullptr);
        EXPECT_EQ(d.findChild<QLabel*>()->text(), "Click on columns to sort.");

        // The first click on the Wins column keeps Total on top and moves these two to the end,
        // Sea Towers before FreeCell; the second click restores the starting order.
        clickHeader(table, 2);
        EXPECT_EQ(columnTexts(table, 0).first(), "Total");
        EXPECT_EQ(columnTexts(table, 0).mid(15), (QStringList{"Sea Towers", "FreeCell"}));
        clickHeader(table, 2);
        EXPECT_EQ(columnTexts(table, 0).mid(0, 3), (QStringList{"Total", "FreeCell", "Sea Towers"}));

        // Clicking a game's name opens its statistics without the number box or Play, and this
        // handler clears that game and closes the window.
        whenShown<StatisticsDialog>([this](StatisticsDialog& s) {
            EXPECT_EQ(s.windowTitle(), "Nameless's statistics for Sea Towers");
            EXPECT_FALSE(s.numberBox()->isVisible());
            EXPECT_FALSE(s.button("cmdPlay")->isVisible());
            messages.answers.push_back(ports::Answer::Yes);
            s.button("cmdClear")->click();
            s.button("cmdOk")->click();
        });
        // Clicking the name also makes Sea Towers the current game.
        clickCell(table, 2, 0);
        EXPECT_EQ(engine::gameState().GameIndex, kSeaTowers);
        // Cleared there: the list shows it where it was.
        EXPECT_EQ(table->item(2, 0)->text(), "Sea Towers");
        EXPECT_EQ(table->item(2, 1)->text(), "0");
        d.findChild<QPushButton*>("cmdClose")->click();
    });
    item->trigger();
    // Once the list is closed, GameIndex is 1 and the statistics File is −1.
    EXPECT_EQ(engine::gameState().GameIndex, 1);
    EXPECT_EQ(persist::statisticsState().File, -1);
}

// ---- Submit ----------------------------------------------------------------------------------------

TEST_F(StatisticsWindowsTest, TheSubmitWindowStartsWithWhatWasStoredAndCopiesTheLineOnceComplete) {
    setCounts(kFreeCell, 2, 1);
    // Registry values named after the player, with the field's name appended, fill the form's
    // boxes.
    persist::WriteRegistryValue("Global", "NamelessName", "Ann Smith");
    persist::WriteRegistryValue("Global", "NamelessLocation", "Leeds");
    // The clipboard is set beforehand so the test can tell that an incomplete form copied nothing.
    QGuiApplication::clipboard()->setText("before");
    ui::StatisticsListDialog list;
    whenShown<ui::StatisticsListDialog>([this](ui::StatisticsListDialog& d) {
        whenShown<ui::SubmitWebDialog>([this](ui::SubmitWebDialog& s) {
            EXPECT_EQ(s.windowTitle(), "Submit Statistics to the Web");
            EXPECT_EQ(s.nameBox()->text(), "Ann Smith");
            EXPECT_EQ(s.locationBox()->text(), "Leeds");
            EXPECT_EQ(s.eMailBox()->text(), "");
            s.copyButton()->click();
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].first, "You must enter an email address.");
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

            // In the copied line the comma in "Leeds, UK" becomes a space, giving "Leeds  UK", so
            // the line's own comma separators stay unambiguous.
            typeOver(s.locationBox(), "Leeds, UK");
            typeOver(s.eMailBox(), "ann@example.org");
            s.copyButton()->click();
            EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
                QString::fromStdString("<pellmara," + ui_logic::ProgramVersion() +
                                       ",Ann Smith,Leeds  UK,ann@example.org,Nameless,1,2,1,999,")));
            QTest::keyClick(&s, Qt::Key_Escape);
        });
        d.findChild<QPushButton*>("cmdSubmit")->click();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Runs the list modally. The nested handlers open the submit window from it, fill it in, then
    // close both with Escape.
    list.exec();
    // The email typed in the form is stored under the player's name once the line is copied.
    EXPECT_EQ(persist::ReadRegistryValue("Global", "NamelesseMail"), "ann@example.org");
}

}  // namespace
