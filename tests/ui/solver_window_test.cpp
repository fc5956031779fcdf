// The game window's searches and its keyboard play, driven with the toolkit's simulated mouse and
// keys: "Show Solution" plays a found line to the win, "Is This Deal Winnable?" tells its verdict,
// a move or Esc stops a search, and deals of four kinds of table are won with the keyboard alone.

#include <QAction>
#include <gmock/gmock.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "control/solution_search.h"
#include "engine/catalogue.h"
#include "engine/games.h"
#include "engine/undo_history.h"
#include "play/keyboard_play.h"
#include "solver/solver.h"
#include "tests/ui/game_window_fixture.h"
#include "wizard/wizard_layout.h"
#include "wizard/wizard_rules.h"
#include "wizard/wizard_store.h"

// The toolkit's font configuration keeps a few blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace ui_test;
using play::Direction;

constexpr int kFreeCell = 1;
constexpr int kStalactites = 3;
constexpr int kPenguin = 4;
constexpr int kDoubleFreeCell = 7;
constexpr int kLongWait = 60'000;

class SolverWindowTest : public GameWindowFixture {
protected:
    void SetUp() override {
        GameWindowFixture::SetUp();
        play::keyboardFocus() = {};
        control::searchSettings().replayMilliseconds = 1;
        play::gameEndHooks().AnswerWin = [this] { ++wins; };
    }
    void TearDown() override {
        control::searchSettings() = {};
        GameWindowFixture::TearDown();
    }

    static void key(Qt::Key pressed) { QTest::keyClick(window, pressed); }

    static Qt::Key qtKey(Direction d) {
        switch (d) {
            case Direction::Left: return Qt::Key_Left;
            case Direction::Right: return Qt::Key_Right;
            case Direction::Up: return Qt::Key_Up;
            case Direction::Down: return Qt::Key_Down;
        }
        return Qt::Key_unknown;
    }

    // Presses the arrow keys of a shortest way from the framed place to one the goal accepts.
    static void moveFrameTo(const std::function<bool(const play::KeyboardFocus&)>& goal) {
        if (!play::keyboardFocus().Shown) key(Qt::Key_Right);  // the first key shows the frame
        using Place = std::tuple<int, int, bool>;
        const auto placeOf = [](const play::KeyboardFocus& f) { return Place{f.Pile, f.Slot, f.Lifted}; };
        std::map<Place, std::vector<Direction>> ways{{placeOf(play::keyboardFocus()), {}}};
        std::deque<play::KeyboardFocus> waiting{play::keyboardFocus()};
        while (!waiting.empty()) {
            const play::KeyboardFocus at = waiting.front();
            waiting.pop_front();
            const std::vector<Direction> way = ways[placeOf(at)];
            if (goal(at)) {
                for (const Direction d : way) key(qtKey(d));
                ASSERT_TRUE(goal(play::keyboardFocus()));
                return;
            }
            for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
                const play::KeyboardFocus next = play::FocusAfter(at, d);
                if (ways.count(placeOf(next)) != 0) continue;
                std::vector<Direction> longer = way;
                longer.push_back(d);
                ways[placeOf(next)] = longer;
                waiting.push_back(next);
            }
        }
        FAIL() << "no way of arrow keys leads there";
    }

    // The move made with the keyboard alone: frame the card, lift it, frame the pile, drop it.
    static void playByKeys(const solver::Move& move) {
        const std::size_t before = engine::undoHistory().UndoList.size();
        moveFrameTo([&](const play::KeyboardFocus& f) {
            return f.Pile == move.from && (move.to == 0 || f.Slot == move.slot);
        });
        key(Qt::Key_Space);
        if (move.to != 0) {
            ASSERT_TRUE(play::keyboardFocus().Lifted);
            moveFrameTo([&](const play::KeyboardFocus& f) { return f.Pile == move.to; });
            key(Qt::Key_Return);
        }
        ASSERT_GT(engine::undoHistory().UndoList.size(), before)
            << "pile " << move.from << " slot " << move.slot << " to " << move.to << " was refused";
        ASSERT_EQ(QWidget::mouseGrabber(), nullptr);
    }

    static solver::Result solve() {
        return solver::Solve({.time = std::chrono::seconds(20), .positions = 5'000'000, .stop = {}});
    }

    void winByKeys() {
        const solver::Result found = solve();
        ASSERT_EQ(found.verdict, solver::Verdict::Winnable);
        for (const solver::Move& move : found.line) {
            playByKeys(move);
            if (HasFatalFailure()) return;
        }
        EXPECT_TRUE(engine::gameState().GameOver);
        EXPECT_EQ(wins, 1);
    }

    // The top card of the first column goes to the first free cell, with the mouse.
    static void moveToACell() {
        const engine::TableState& t = engine::table();
        drag(t.FirstTableau, topSlot(t.FirstTableau), t.FirstCell);
    }

    int wins = 0;
};

TEST_F(SolverWindowTest, ShowSolutionPlaysTheLineToTheWinMoveByMove) {
    for (const auto& [game, number] : {std::pair{kFreeCell, 1}, std::pair{kPenguin, 2}}) {
        wins = 0;
        open(game, number);
        window->control("mnuSolution")->trigger();
        EXPECT_TRUE(control::SearchRunning());
        EXPECT_TRUE(window->control("mnuStopSearch")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(engine::gameState().GameOver, kLongWait);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(window->statusPanel("Search"), "Solution shown");
        EXPECT_FALSE(window->control("mnuStopSearch")->isEnabled());
        EXPECT_TRUE(messages.shown.empty());
        // Every move of it was the player's own: undo takes them back one by one.
        const std::size_t made = engine::undoHistory().UndoList.size();
        window->control("mnuUndo")->trigger();
        EXPECT_LT(engine::undoHistory().UndoList.size(), made);
    }
}

TEST_F(SolverWindowTest, IsThisDealWinnableTellsItsVerdictAndLeavesTheTableAsItWas) {
    open(kFreeCell, 1);
    moveToACell();
    const Piles before = piles();
    const std::size_t history = engine::undoHistory().UndoList.size();
    window->control("mnuWinnable")->trigger();
    EXPECT_EQ(window->statusPanel("Search"), "Searching... (Esc stops)");
    QTRY_VERIFY_WITH_TIMEOUT(!control::SearchRunning(), kLongWait);
    EXPECT_EQ(window->statusPanel("Search"), "Winnable");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].second, "Is This Deal Winnable?");
    EXPECT_THAT(messages.shown[0].first, testing::StartsWith("This deal can still be won"));
    EXPECT_EQ(piles(), before);
    EXPECT_EQ(engine::undoHistory().UndoList.size(), history);
    // The verdict was of that position.
    window->control("mnuUndo")->trigger();
    EXPECT_EQ(window->statusPanel("Search"), "");
}

// Double FreeCell's first deal, King-only columns and all, keeps a search busy for long.
TEST_F(SolverWindowTest, AMoveOrEscStopsASearch) {
    open(kDoubleFreeCell, 1);
    window->control("mnuWinnable")->trigger();
    ASSERT_TRUE(control::SearchRunning());
    moveToACell();
    EXPECT_FALSE(control::SearchRunning());
    EXPECT_EQ(window->statusPanel("Search"), "Search stopped: the position changed");

    window->control("mnuWinnable")->trigger();
    ASSERT_TRUE(control::SearchRunning());
    key(Qt::Key_Escape);
    EXPECT_FALSE(control::SearchRunning());
    EXPECT_EQ(window->statusPanel("Search"), "Search stopped");
    QTest::qWait(500);
    EXPECT_TRUE(messages.shown.empty()) << "a stopped search answers nothing";
}

TEST_F(SolverWindowTest, FreeCellIsWonWithTheKeyboardAlone) {
    open(kFreeCell, 2);
    winByKeys();
}

TEST_F(SolverWindowTest, StalactitesIsWonWithTheKeyboardAlone) {
    open(kStalactites, 1);
    winByKeys();
}

TEST_F(SolverWindowTest, PenguinIsWonWithTheKeyboardAlone) {
    open(kPenguin, 2);
    winByKeys();
}

// One card at a time from a stock to a waste, redealt as often as needed, and two free cells.
TEST_F(SolverWindowTest, ADesignedGameWithAStockIsWonWithTheKeyboardAlone) {
    wizard::InstallDesignedGames();
    wizard::wizardRules() = {.NumTableaus = 7, .NumCardsTab = 4, .TableauGroups = 1, .TableauGroupSequence = 1,
                             .FreeCells = 2, .DealMethod = 0, .DealNum = 4};
    wizard::SaveWizardGame("Stock And Cells");
    const int game = engine::gameState().GameIndex;
    for (std::int32_t number = 1; number <= 20; ++number) {
        open(game, number);
        ASSERT_NE(engine::table().StockPile, 0);
        if (solver::Solve({.time = std::chrono::seconds(2), .positions = 200'000, .stop = {}}).verdict ==
            solver::Verdict::Winnable) {
            winByKeys();
            engine::designedGameHooks() = {};
            return;
        }
        control::CloseGameWindow();
    }
    engine::designedGameHooks() = {};
    FAIL() << "none of the first 20 deals was won within the budget";
}

TEST_F(SolverWindowTest, TheFocusFrameFollowsTheLayoutWhenTheWindowIsResized) {
    open(kFreeCell, 1);
    EXPECT_TRUE(window->surface().focusFrame().isNull());
    key(Qt::Key_Right);
    const auto frameOf = [] {
        const auto f = play::FocusFrame();
        return f ? QRect(f->x, f->y, f->width, f->height) : QRect();
    };
    const QRect before = window->surface().focusFrame();
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(before.contains(frameOf()));
    window->resize(window->width() + 300, window->height() + 200);
    QTRY_VERIFY(window->surface().focusFrame() != before);
    EXPECT_TRUE(window->surface().focusFrame().contains(frameOf()));
    key(Qt::Key_Escape);
    EXPECT_TRUE(window->surface().focusFrame().isNull());
}

}  // namespace
