#pragma once
// A dealt built-in game, or piles arranged card by card on its layout, played through the game
// window's handlers as the headless driver plays.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/card_library.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/games.h"
#include "engine/pile_table.h"
#include "engine/undo_history.h"
#include "play/play_state.h"
#include "play/scripted_gestures.h"
#include "tests/engine/engine_fixture.h"

namespace play {

enum Suit { Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };  // Clubs and Spades are black

constexpr int kAce = 1;
constexpr int kKing = 13;
constexpr int card(int value, Suit suit) { return (suit - 1) * 13 + value; }

class PlayTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        playState() = PlayState{};
        engine::table().FaceDownStep = 6;  // kept by games that do not set their own
    }

    // Sets the game up and deals the game number, as a game start does.
    static void openGame(int index, std::int32_t number = 1) {
        engine::gameState().GameIndex = index;
        ASSERT_TRUE(engine::GameSetup());
        engine::DealState& deal = engine::dealState();
        deal.GameNumber = number;
        deal.UseGivenNumber = true;
        engine::StartDeal();
        cardlib::SetDefaultValues();
        engine::NewPileTable();
        engine::gameState().Busy = true;
        engine::GameLayout();
    }

    // Lays the game out, then replaces every pile's cards by the given ones, face up, bottom
    // card first. The history starts empty.
    static void arrange(int index, const std::map<int, std::vector<int>>& piles) {
        openGame(index);
        cardlib::SetDefaultValues();
        for (int p = 1; engine::IsPile(p); ++p) {
            engine::pile(p).CardCount = 0;
            engine::pile(p).Cards.fill(0);
            engine::pile(p).FaceDownCount = 0;
        }
        for (const auto& [p, cards] : piles)
            for (const int code : cards) engine::PutCard(code, p, false);
        engine::ClearHistory();
    }

    static std::vector<int> cardsOf(int p) {
        const engine::Pile& pile = engine::pile(p);
        return {pile.Cards.begin() + 1, pile.Cards.begin() + 1 + pile.CardCount};
    }

    static int topOf(int p) { return engine::TopCard(p); }
    static int slotOf(int code) { return cardlib::GetUser3(code); }
    static int pileOf(int code) { return cardlib::GetUser2(code); }

    // Drags the card (and the cards on it) onto pile q, as "drag P S Q" does.
    static void drag(int code, int q) {
        const auto press = CardPoint(pileOf(code), slotOf(code));
        ASSERT_TRUE(press) << "card " << code << " shows nothing to press";
        Drag(*press, DropPoint(code, *press, q));
    }
    static void rightClick(int code) {
        const auto at = CardPoint(pileOf(code), slotOf(code));
        ASSERT_TRUE(at);
        RightClick(*at);
    }
    static void doubleClick(int code) {
        const auto at = CardPoint(pileOf(code), slotOf(code));
        ASSERT_TRUE(at);
        DoubleClick(*at);
    }

    static const std::vector<engine::MoveRecord>& undoList() { return engine::undoHistory().UndoList; }
    static const std::vector<engine::MoveRecord>& redoList() { return engine::undoHistory().RedoList; }
};

}  // namespace play
