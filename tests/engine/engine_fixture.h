#pragma once
// A headless game window with the card library initialised on it, and the engine's state
// reset before every test.

#include <gtest/gtest.h>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/game_window.h"
#include "engine/undo_history.h"
#include "tests/support/headless_engine.h"

namespace engine {

class EngineTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 800;  // the shared headless window's size
    static constexpr int kHeight = 600;

    static void SetUpTestSuite() {
        window = support::headlessGameWindow();
        initialised = window != nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(initialised) << "the card library could not load dexlin.dat";
        ports::installGameWindow(window);
        window->setBarHeights(0, 0);
        table() = TableState{};
        gameState() = GameState{};
        undoHistory() = UndoHistory{};
        table().CardWidth = cardlib::GetCardWidth();
        table().CardHeight = cardlib::GetCardHeight();
        cardlib::SetDefaultValues();
    }

    static inline ports::HeadlessGameWindow* window = nullptr;
    static inline bool initialised = false;
};

}  // namespace engine
