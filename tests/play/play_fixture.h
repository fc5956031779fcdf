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
#include "persist/players.h"
#include "play/game_end.h"
#include "play/keyboard_play.h"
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
        keyboardFocus() = KeyboardFocus{};
        gameEndHooks() = {};
        persist::playerState() = {};  // no player: default settings, and nothing is recorded
        engine::table().FaceDownStep = 6;  // kept by games that do not set their own
    }

    void TearDown() override {
        gameEndHooks() = {};
        persist::playerState() = {};
    }

    // A player of default settings besides the given ones, who keeps no statistics.
    static persist::Player& usePlayer(const persist::Player& settings) {
        persist::PlayerState& players = persist::playerState();
        players.Players = {settings};
        players.PlayerIndex = 1;
        return players.current();
    }

    // Sets the game up and deals the game number, as a game start does. Autoplay starts off,
    // so that every move stays where it was made; the tests of autoplay switch it on.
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
        engine::gameState().GameOver = false;
        engine::gameState().AutoPlayOn = 0;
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

    // A designed game's kind of table in one row: tableau piles 1 to 3, a foundation, stock 5
    // and waste 6.
    static void makeStockGame(const std::vector<int>& stock, DealMethod deal, std::int32_t redeals,
                              std::int32_t emptyTableau = 0) {
        cardlib::SetDefaultValues();
        engine::TableState& t = engine::table();
        t.PileCount = 6;
        engine::NewPileTable();
        t.FirstTableau = 1;
        t.LastTableau = 3;
        t.FirstFoundation = t.LastFoundation = 4;
        t.StockPile = 5;
        t.WastePile = 6;
        t.FaceUpStep = 20;
        t.RedealsAllowed = redeals;
        t.RedealsUsed = 0;
        for (int p = 1; p <= 6; ++p) {
            engine::Pile& pile = engine::pile(p);
            pile.Left = 10 + 100 * (p - 1);
            pile.Right = pile.Left + 100;
            pile.Top = 10;
            pile.Bottom = 590;
            pile.SpreadY = p <= 3 ? 1 : 0;
            pile.EmptyAccepts = p <= 3 ? emptyTableau : p == 4 ? 1 : 14;
            pile.BuildRule = p <= 3 ? 102 : p == 4 ? 201 : 0;
        }
        engine::pile(5).EmptyMark = 2;
        engine::MethodNumbers& methods = engine::gameState().GameMethods;
        methods.StockClickMethod = 12;
        methods.EmptyClickMethod = 7;
        methods.AfterMoveMethod = 23;
        engine::gameState().GameKind = 1;
        playState().StockDeal = deal;
        for (const int code : stock) {
            cardlib::SetCardStatus(code, 0);
            engine::PutCard(code, 5, false);
        }
        engine::ClearHistory();
    }

    static std::vector<int> cardsOf(int p) {
        const engine::Pile& pile = engine::pile(p);
        return {pile.Cards.begin() + 1, pile.Cards.begin() + 1 + pile.CardCount};
    }

    static int topOf(int p) { return engine::TopCard(p); }
    // The cards on all foundations together.
    static int cardsHome() {
        const engine::TableState& t = engine::table();
        int cards = 0;
        for (int f = t.FirstFoundation; f != 0 && f <= t.LastFoundation; ++f) cards += engine::pile(f).CardCount;
        return cards;
    }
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
