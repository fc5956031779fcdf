// Deals played from start to win in the real game window with nothing but simulated mouse
// presses, drags and releases, the way a person plays. The solver finds the winning line first,
// through the same rules, and leaves the deal as it was; the line is then played with the mouse.

#include <QAction>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/undo_history.h"
#include "solver/solver.h"
#include "tests/support/deals.h"
#include "tests/ui/game_window_fixture.h"

// The toolkit's font configuration keeps a few blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace ui_test;

using test_support::Deal;

class WinningPlayTest : public GameWindowFixture, public testing::WithParamInterface<Deal> {
protected:
    // The move as a player makes it: a press on the stock, or a drag onto the destination.
    static void play(const solver::Move& move) {
        if (move.to == 0) {
            const int top = engine::pile(move.from).CardCount;
            QTest::mouseClick(surface(), Qt::LeftButton, {},
                              top > 0 ? cardPoint(move.from, top) : at(play::PlacePoint(move.from)));
        } else {
            drag(move.from, move.slot, move.to);
        }
    }
};

TEST_P(WinningPlayTest, IsWonWithTheMouseAlone) {
    open(GetParam().index, GetParam().number);
    ASSERT_EQ(engine::catalogue().GameNames[static_cast<std::size_t>(GetParam().index)], GetParam().game);
    if (GetParam().anyCardToEmptyColumns) {
        window->control("mnuKing")->trigger();
        ASSERT_EQ(engine::gameState().KingOnly, 0);
    }
    const Piles dealt = piles();
    const solver::Result found = solver::Solve({.time = std::chrono::seconds(30), .positions = 5'000'000, .stop = {}});
    ASSERT_EQ(found.verdict, solver::Verdict::Winnable);
    ASSERT_EQ(piles(), dealt);

    int answered = 0;
    play::gameEndHooks().AnswerWin = [&answered] { ++answered; };
    for (std::size_t i = 0; i < found.line.size(); ++i) {
        const std::size_t before = engine::undoHistory().UndoList.size();
        const solver::Move& move = found.line[i];
        play(move);
        ASSERT_GT(engine::undoHistory().UndoList.size(), before) << "move " << i + 1 << " of " << found.line.size()
                                                                 << ": pile " << move.from << " slot " << move.slot
                                                                 << " to " << move.to << " was refused";
        ASSERT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    EXPECT_TRUE(engine::gameState().GameOver);
    EXPECT_EQ(answered, 1);
}

// Deals the search wins within a second or so. With King-only columns and two decks Double
// FreeCell takes it too long.
INSTANTIATE_TEST_SUITE_P(BuiltInGames, WinningPlayTest,
                         testing::Values(Deal{"FreeCell", 1, 3},
                                         Deal{"Sea Towers", 2, 5},
                                         Deal{"Stalactites", 3, 1},
                                         Deal{"Penguin", 4, 5},
                                         Deal{"Eight Off", 5, 1},
                                         Deal{"Towers", 6, 4},
                                         Deal{"Double FreeCell", 7, 8, true},
                                         Deal{"Baker's Game", 8, 3},
                                         Deal{"Two Cells", 9, 3},
                                         Deal{"Spidercells", 10, 9},
                                         Deal{"Repair", 11, 35},
                                         Deal{"Four Colours", 12, 2},
                                         Deal{"Antares", 13, 2},
                                         Deal{"Bastion", 14, 1},
                                         Deal{"ForeCell", 15, 8},
                                         Deal{"Milligan Cell", 16, 3}),
                         test_support::DealName);

}  // namespace
