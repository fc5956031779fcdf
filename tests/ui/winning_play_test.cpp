// Deals played from start to win in the real game window with nothing but simulated mouse
// presses, drags and releases, the way a person plays. A search finds the winning line first,
// through the same rules; the deal is then restarted and the line played with the mouse.

#include <QAction>

#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "control/ports/won_game_window.h"
#include "persist/players.h"
#include "tests/ui/game_window_fixture.h"

// The toolkit's font configuration keeps a few blocks for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

using namespace ui_test;

struct Deal {
    const char* game;
    int index;  // in the catalogue
    std::int32_t number;
    bool anyCardToEmptyColumns = false;  // the player switches King Only off first
};

void PrintTo(const Deal& deal, std::ostream* out) { *out << deal.game << " #" << deal.number; }

// The animation speeds of the player's settings (0 slowest, 4 a single step).
constexpr std::int32_t kSingleStep = 4;
constexpr std::int32_t kDefaultSpeed = 2;
constexpr std::int64_t kPositionLimit = 20'000;

class WinningPlayTest : public GameWindowFixture, public testing::WithParamInterface<Deal> {
protected:
    static void setAnimationSpeed(std::int32_t speed) {
        persist::CurrentPlayer().AnimationSpeed = persist::CurrentPlayer().AutoPlaySpeed = speed;
        persist::ApplyAnimationSpeed(0);
    }

    // The search moves thousands of cards: a single step each, none of them presented.
    static std::optional<std::vector<solver::Step>> findWinningLine() {
        setAnimationSpeed(kSingleStep);
        const platform::Hooks presenting = platform::installHooks({});
        platform::Hooks quiet = presenting;
        quiet.sleep = [](int) {};
        platform::installHooks(quiet);
        auto line = solver::Solve(kPositionLimit);
        platform::installHooks(presenting);
        setAnimationSpeed(kDefaultSpeed);
        return line;
    }

    // The move as a player makes it: a press on the stock, or a drag onto the destination.
    static void play(const solver::Move& move) {
        if (move.to == 0) QTest::mouseClick(surface(), Qt::LeftButton, {}, cardPoint(move.from, move.slot));
        else drag(move.from, move.slot, move.to);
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
    const auto line = findWinningLine();
    ASSERT_TRUE(line.has_value()) << "no winning line found";

    // As the won-game window's choice to play the same deal again.
    control::ActOnWonGameChoice(ports::WonGameResult::Restart);
    ASSERT_EQ(piles(), dealt);
    ASSERT_FALSE(engine::gameState().GameOver);
    int answered = 0;
    play::gameEndHooks().AnswerWin = [&answered] { ++answered; };
    for (std::size_t i = 0; i < line->size(); ++i) {
        const solver::Step& step = (*line)[i];
        play(step.move);
        ASSERT_EQ(piles(), step.after) << "after move " << i + 1 << " of " << line->size() << ": pile "
                                       << step.move.from << " slot " << step.move.slot << " to " << step.move.to;
        ASSERT_EQ(QWidget::mouseGrabber(), nullptr);
    }
    EXPECT_TRUE(engine::gameState().GameOver);
    EXPECT_EQ(answered, 1);
}

// Deals the search wins within a few thousand positions. With King-only columns and two decks
// Double FreeCell takes it too long.
INSTANTIATE_TEST_SUITE_P(BuiltInGames, WinningPlayTest,
                         testing::Values(Deal{"FreeCell", 1, 3},
                                         Deal{"Sea Towers", 2, 5},
                                         Deal{"Stalactites", 3, 1},
                                         Deal{"Penguin", 4, 5},
                                         Deal{"Eight Off", 5, 1},
                                         Deal{"Towers", 6, 4},
                                         Deal{"Double FreeCell", 7, 5, true},
                                         Deal{"Baker's Game", 8, 3},
                                         Deal{"Two Cells", 9, 3},
                                         Deal{"Spidercells", 10, 3},
                                         Deal{"Repair", 11, 7},
                                         Deal{"Four Colours", 12, 2},
                                         Deal{"Antares", 13, 2},
                                         Deal{"Bastion", 14, 1},
                                         Deal{"ForeCell", 15, 6},
                                         Deal{"Milligan Cell", 16, 3}),
                         [](const testing::TestParamInfo<Deal>& each) {
                             std::string name;
                             for (const char* c = each.param.game; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name + "_" + std::to_string(each.param.number);
                         });

}  // namespace
