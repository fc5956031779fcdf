/*
 * Checks the built-in games as dealt and laid out in EngineTest's headless window. A parameterised
 * test runs every row of kGames through a full deal and asserts pile counts, build rules,
 * empty-pile rules, each card's recorded pile, slot and place, non-overlapping pile areas, a
 * single deal sound, an empty undo list and a repeatable restart. Further tests cover rules
 * particular to single games, repainting, the option menus, room for the bars and the refusal of
 * games outside the built-in set. openAndDeal follows a game start: GameSetup, then StartDeal with
 * a given number, then the layout.
 */
#include "engine/games.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/card_library.h"
#include "engine/catalogue.h"
#include "engine/deal.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/sound.h"
#include "engine/undo_history.h"
#include "platform/graphics.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Records every sound played, in order, so a deal can be checked to play exactly one Deal sound.
class CountingSound final : public ports::Sound {
public:
    void play(ports::SoundKind kind) override { played.push_back(kind); }
    std::vector<ports::SoundKind> played;
};

class GamesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installed for each test; TearDown removes it so the port does not keep the address of
        // this fixture's sound.
        ports::installSound(&sound);
    }
    void TearDown() override { ports::installSound(nullptr); }

    // Opens the game and deals the number, as a game start does.
    static void openAndDeal(int index, std::int32_t number) {
        gameState().GameIndex = index;
        // GameSetup must succeed for the chosen index before the deck is dealt; a failed ASSERT
        // returns from this helper only.
        ASSERT_TRUE(GameSetup());
        DealState& deal = dealState();
        deal.GameNumber = number;
        deal.UseGivenNumber = true;
        StartDeal();
        // layOutAgain finishes the start, so a first deal and a restart share one layout path.
        layOutAgain();
    }

    // Lays the current deck out again, as a restart does.
    static void layOutAgain() {
        cardlib::SetDefaultValues();
        NewPileTable();
        // Busy is set before GameLayout; EveryGame asserts that it is false once the layout is
        // done.
        gameState().Busy = true;
        GameLayout();
    }

    static std::vector<int> cardsOf(int p) {
        // Slots run from 1 to CardCount, so slot 0 is left out.
        return {pile(p).Cards.begin() + 1, pile(p).Cards.begin() + 1 + pile(p).CardCount};
    }

    template <typename Field>
    static std::vector<int> perPile(Field field) {
        std::vector<int> values;
        // One value per pile from 1 to PileCount, so the result lines up with the vectors in
        // kGames.
        for (int p = 1; p <= table().PileCount; ++p) values.push_back(field(pile(p)));
        return values;
    }

    // The first game number whose deck starts with a card of the rank.
    static std::int32_t numberWithFirstRank(int rank) {
        // Deals numbers 1 to 9999 with a 52-card deck until Deck[1] has the wanted rank; if none
        // does, the failure is recorded and 1 is returned so the test still runs.
        for (std::int32_t number = 1; number < 10'000; ++number) {
            DealState& deal = dealState();
            deal.DeckSize = 52;
            deal.GameNumber = number;
            deal.UseGivenNumber = true;
            StartDeal();
            if (cardlib::GetCardValue(deal.Deck[1]) == rank) return number;
        }
        ADD_FAILURE() << "no deal starts with rank " << rank;
        return 1;
    }

    CountingSound sound;
};

// ---- Every game ------------------------------------------------------------------------------

std::vector<int> runs(std::initializer_list<std::pair<int, int>> groups) {
    std::vector<int> values;
    // Expands (count, value) pairs in order: runs({{4, 7}, {4, 6}, {8, 0}}) gives four 7s, four 6s
    // and eight 0s, one entry per pile.
    for (const auto& [count, value] : groups) values.insert(values.end(), count, value);
    return values;
}

struct GameCase {
    int index;
    std::vector<int> counts;  // cards on each pile after the deal
    std::vector<int> rules;  // BuildRule of each pile
    std::vector<int> accepts;  // EmptyAccepts of each pile; empty when the deal decides them
};

// Each row's vectors have one entry per pile in pile order; game 1 deals 4 × 7 + 4 × 6 = 52 cards
// onto its first eight piles and leaves eight empty.
const GameCase kGames[] = {
    {1, runs({{4, 7}, {4, 6}, {8, 0}}), runs({{8, 102}, {4, 0}, {4, 201}}), runs({{12, 0}, {4, 1}})},
    {2, runs({{10, 5}, {1, 0}, {2, 1}, {5, 0}}), runs({{10, 101}, {4, 0}, {4, 201}}), runs({{10, 13}, {4, 0}, {4, 1}})},
    {3, runs({{8, 6}, {4, 1}, {2, 0}}), runs({{8, 0}, {4, 260}, {2, 0}}), runs({{12, 14}, {2, 0}})},
    {4, runs({{7, 7}, {3, 1}, {9, 0}}), runs({{7, 151}, {4, 256}, {8, 0}}), {}},
    {5, runs({{8, 6}, {4, 1}, {8, 0}}), runs({{8, 101}, {8, 0}, {4, 201}}), runs({{8, 13}, {8, 0}, {4, 1}})},
    {6, {6, 6, 6, 7, 6, 6, 6, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 4},
     runs({{3, 153}, {1, 0}, {3, 153}, {5, 0}, {4, 251}, {2, 0}}), {}},
    {7, runs({{10, 10}, {6, 0}, {4, 1}}), runs({{10, 152}, {6, 0}, {4, 251}}), runs({{10, 13}, {6, 0}, {4, 1}})},
    {8, runs({{4, 7}, {4, 6}, {8, 0}}), runs({{8, 101}, {4, 0}, {4, 201}}), runs({{8, 13}, {4, 0}, {4, 1}})},
    {9, runs({{4, 7}, {4, 6}, {6, 0}}), runs({{8, 102}, {2, 0}, {4, 201}}), runs({{10, 0}, {4, 1}})},
    {10, runs({{4, 7}, {4, 6}, {4, 0}}), runs({{8, 102}, {4, 0}}), runs({{12, 0}})},
    {11, runs({{10, 10}, {8, 0}, {4, 1}}), runs({{10, 102}, {8, 201}, {4, 0}}), runs({{10, 0}, {8, 1}, {4, 0}})},
    {12, runs({{4, 13}, {11, 0}}), runs({{7, 102}, {4, 201}, {4, 0}}), runs({{7, 0}, {4, 1}, {4, -3}})},
    {13, runs({{4, 6}, {4, 7}, {8, 0}}), runs({{4, 101}, {4, 102}, {4, 0}, {4, 201}}),
     runs({{4, 13}, {8, 0}, {4, 1}})},
    {14, runs({{10, 5}, {4, 0}, {2, 1}}), runs({{10, 351}, {4, 201}, {2, 0}}), runs({{10, 0}, {4, 1}, {2, 0}})},
    {15, runs({{8, 6}, {4, 1}, {4, 0}}), runs({{8, 102}, {4, 0}, {4, 201}}), runs({{8, 13}, {4, 0}, {4, 1}})},
    {16, runs({{8, 1}, {8, 0}, {1, 96}, {4, 0}}), runs({{8, 102}, {8, 201}, {5, 0}}),
     runs({{8, 13}, {8, 1}, {1, 14}, {4, 0}})},
};

class EveryGame : public GamesTest, public ::testing::WithParamInterface<GameCase> {
protected:
    // Each card of the deck lies on exactly one pile, and the card library knows where.
    static void expectEveryCardOnceInItsPlace() {
        // Every card seen on any pile, compared with the whole deck afterwards.
        std::vector<int> seen;
        for (int p = 1; p <= table().PileCount; ++p) {
            const Pile& pl = pile(p);
            for (int slot = 1; slot <= pl.CardCount; ++slot) {
                const int card = pl.Cards[slot];
                seen.push_back(card);
                SCOPED_TRACE("pile " + std::to_string(p) + " slot " + std::to_string(slot));
                // The card library's user fields hold the card's pile and slot, and its position
                // must be where CardPlace puts that slot.
                EXPECT_EQ(cardlib::GetUser2(card), p);
                EXPECT_EQ(cardlib::GetUser3(card), slot);
                EXPECT_EQ((Point{cardlib::GetCardX(card), cardlib::GetCardY(card)}), CardPlace(p, slot));
                // Every card but the top one of its pile is blocked.
                EXPECT_EQ(cardlib::GetCardBlocked(card), slot < pl.CardCount ? 1 : 0);
            }
        }
        std::vector<int> deck(static_cast<std::size_t>(dealState().DeckSize));
        std::iota(deck.begin(), deck.end(), 1);
        // Sorted, the cards seen must be exactly 1 to DeckSize, so none is missing or dealt twice.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, deck);
    }

    // Every pile with an area holds its first card inside the window, and no two areas overlap.
    static void expectPilesSideBySideInTheWindow() {
        const TableState& t = table();
        for (int p = 1; p <= t.PileCount; ++p) {
            const Pile& a = pile(p);
            // Piles whose top is not above their bottom have no area and are skipped.
            if (a.Top >= a.Bottom) continue;
            EXPECT_GE(a.Left, 0) << "pile " << p;
            EXPECT_GE(a.Top, 0) << "pile " << p;
            EXPECT_LE(a.Left + t.CardWidth, kWidth) << "pile " << p;
            EXPECT_LE(a.Top + t.CardHeight, kHeight) << "pile " << p;
            for (int q = p + 1; q <= t.PileCount; ++q) {
                const Pile& b = pile(q);
                // Areas are half-open, so piles that only touch at an edge do not count as
                // overlapping.
                const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
                EXPECT_FALSE(overlap) << "piles " << p << " and " << q;
            }
        }
    }

    static std::vector<std::vector<int>> allCards() {
        std::vector<std::vector<int>> piles;
        for (int p = 1; p <= table().PileCount; ++p) piles.push_back(cardsOf(p));
        return piles;
    }
};

TEST_P(EveryGame, DealsItsPilesWithTheirRules) {
    const GameCase& c = GetParam();
    // Three game numbers per game, the largest 20,000,000, so the checks are not tied to one deal.
    for (const std::int32_t number : {1, 617, 20'000'000}) {
        SCOPED_TRACE("game number " + std::to_string(number));
        sound.played.clear();
        openAndDeal(c.index, number);
        EXPECT_EQ(table().PileCount, static_cast<int>(c.counts.size()));
        EXPECT_EQ(perPile([](const Pile& p) { return p.CardCount; }), c.counts);
        EXPECT_EQ(perPile([](const Pile& p) { return p.BuildRule; }), c.rules);
        if (!c.accepts.empty()) {
            EXPECT_EQ(perPile([](const Pile& p) { return p.EmptyAccepts; }), c.accepts);
        }
        expectEveryCardOnceInItsPlace();
        expectPilesSideBySideInTheWindow();
        // The whole start must play one sound, the deal, then leave nothing to undo and Busy
        // cleared.
        EXPECT_THAT(sound.played, ElementsAre(ports::SoundKind::Deal));
        EXPECT_TRUE(undoHistory().UndoList.empty());
        EXPECT_FALSE(gameState().Busy);

        const auto dealt = allCards();
        // Laying the same deck out again, as a restart does, must put the same cards on the same
        // piles.
        layOutAgain();
        EXPECT_EQ(allCards(), dealt) << "a restart deals the same cards";
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInGames, EveryGame, ::testing::ValuesIn(kGames), [](const auto& test) {
    // The catalogue is built here because the name is needed while the suite is instantiated;
    // every character but letters and digits is removed, since test names may hold only letters,
    // digits and underscores.
    CreateCatalogue();
    std::string name = catalogue().GameNames[test.param.index];
    std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
    return name;
});

// ---- What is each game's own ------------------------------------------------------------------

TEST_F(GamesTest, FreeCellGameOneIsTheClassicDeal) {
    openAndDeal(1, 1);
    // The same seven cards the ClassicDeal test finds on FreeCell's first pile for game 1.
    EXPECT_THAT(cardsOf(1), ElementsAre(24, 26, 41, 4, 42, 19, 45));
}

TEST_F(GamesTest, StalactitesShowsEachFoundationsBaseAboveTheCardsOnIt) {
    openAndDeal(3, 5);
    const int base = TopCard(9);
    const int next = TopCard(1);
    TakeCard(next, false);
    PutCard(next, 9, false);
    // The moved card sits 16 pixels below the foundation's base and level with it horizontally,
    // leaving the base visible above.
    EXPECT_EQ(cardlib::GetCardY(next), cardlib::GetCardY(base) + 16);
    EXPECT_EQ(cardlib::GetCardX(next), cardlib::GetCardX(base));
}

class PenguinBase : public GamesTest, public ::testing::WithParamInterface<int> {};

TEST_P(PenguinBase, TheFirstCardIsTheBaseOfTheFoundations) {
    const int rank = GetParam();
    openAndDeal(4, numberWithFirstRank(rank));
    // The base is the first card dealt to pile 1; piles 8 to 10 must each show another card of the
    // same rank.
    const int base = pile(1).Cards[1];
    EXPECT_EQ(cardlib::GetCardValue(base), rank);
    for (int f = 8; f <= 10; ++f) {
        ASSERT_EQ(pile(f).CardCount, 1);
        EXPECT_EQ(cardlib::GetCardValue(TopCard(f)), rank);
        EXPECT_NE(TopCard(f), base);
    }
    // With base rank r the seven tableau piles accept r − 1 when empty, wrapping to 13 for an ace,
    // and the four foundations accept r: a base of 12 gives 11 and 12.
    EXPECT_THAT(perPile([](const Pile& p) { return p.EmptyAccepts; }),
                ElementsAreArray(runs({{7, rank == 1 ? 13 : rank - 1}, {4, rank}, {8, 0}})));
}

INSTANTIATE_TEST_SUITE_P(AceAndQueen, PenguinBase, ::testing::Values(1, 12));

TEST_F(GamesTest, TowersHidesSixCardsOfTheMiddlePileAndTakesItsBaseFromTheLastCard) {
    openAndDeal(6, 42);
    // Of pile 4's seven cards the first six have status 0 and are disabled; only the seventh, its
    // top card, has status 1 and is enabled.
    for (int slot = 1; slot <= 7; ++slot) {
        const int card = pile(4).Cards[slot];
        const bool hidden = slot < 7;
        EXPECT_EQ(cardlib::GetCardStatus(card), hidden ? 0 : 1) << "slot " << slot;
        EXPECT_EQ(cardlib::IsCardDisabled(card), hidden ? 1 : 0) << "slot " << slot;
    }
    EXPECT_EQ(pile(4).EmptyAccepts, 14);
    // The foundations' base is the rank of pile 13's top card, and the last two piles accept 14,
    // as pile 4 does.
    const int base = cardlib::GetCardValue(TopCard(13));
    EXPECT_THAT(perPile([](const Pile& p) { return p.EmptyAccepts; }),
                ElementsAreArray(runs({{3, 0}, {1, 14}, {3, 0}, {5, 0}, {4, base}, {2, 14}})));
}

TEST_F(GamesTest, DoubleFreeCellStartsTheFirstDecksAcesOnTheFoundations) {
    openAndDeal(7, 3);
    // The first deck's aces, 1, 14, 27 and 40, start on piles 17 to 20, while the second deck's
    // aces, 13 apart from 53, are dealt among the ten tableau piles.
    EXPECT_THAT((std::vector{TopCard(17), TopCard(18), TopCard(19), TopCard(20)}), ElementsAre(1, 14, 27, 40));
    for (int ace : {53, 66, 79, 92}) {
        const int p = cardlib::GetUser2(ace);
        EXPECT_TRUE(p >= 1 && p <= 10) << "ace " << ace << " on pile " << p;
    }
}

TEST_F(GamesTest, FourColoursDealsEachSuitToItsOwnPile) {
    openAndDeal(12, 77);
    for (int p = 1; p <= 4; ++p) {
        // Pile p holds only cards of suit p, for p from 1 to 4.
        for (int card : cardsOf(p)) EXPECT_EQ(cardlib::GetCardSuit(card), p);
    }
}

TEST_F(GamesTest, KingOnlyDecidesWhatAnEmptyTableauPileAccepts) {
    gameState().GameIndex = 2;
    ASSERT_TRUE(GameSetup());
    // A fresh GameSetup for Sea Towers leaves KingOnly at −1, and each change takes effect only
    // once the table is laid out again.
    EXPECT_EQ(gameState().KingOnly, -1);  // Sea Towers starts with it on
    layOutAgain();
    EXPECT_EQ(pile(1).EmptyAccepts, 13);
    gameState().KingOnly = 0;
    layOutAgain();
    // With KingOnly cleared, an empty pile 1 accepts 0 instead of 13.
    EXPECT_EQ(pile(1).EmptyAccepts, 0);
}

TEST_F(GamesTest, AntaresDividesTheTableauWithABlackLine) {
    const platform::Pixel green = platform::rgb(0, 128, 0);
    platform::windowBackground(window->handle())->fill({0, 0, kWidth, kHeight}, green);
    platform::clearWindow(window->handle());
    openAndDeal(13, 9);
    // x is halfway between the right edge of pile 4's card and pile 5's left edge.
    const int x = (pile(4).Left + table().CardWidth + pile(5).Left) / 2;
    const platform::Surface* screen = platform::windowScreen(window->handle());
    // The line runs from pile 4's top down to the window's last row; the pixel just above it, and
    // the pixel beside it at the bottom, stay green.
    EXPECT_TRUE(platform::isBlack(screen->at(x, pile(4).Top)));
    EXPECT_TRUE(platform::isBlack(screen->at(x, kHeight - 1)));
    EXPECT_EQ(screen->at(x, pile(4).Top - 1), green);
    EXPECT_EQ(screen->at(x + 1, kHeight - 1), green);
}

TEST_F(GamesTest, RepaintTableRedrawsTheDealUnlessSuppressed) {
    const platform::WindowHandle handle = window->handle();
    platform::windowBackground(handle)->fill({0, 0, kWidth, kHeight}, platform::rgb(0, 128, 0));
    platform::clearWindow(handle);
    // Copies of the cleared window and of the dealt table, to compare repaints against.
    const platform::Surface background = *platform::windowScreen(handle);
    openAndDeal(13, 4);  // Antares: marks, a decoration and fanned cards
    const platform::Surface dealt = *platform::windowScreen(handle);

    platform::clearWindow(handle);
    RepaintTable();
    // Repainting a cleared window must reproduce the dealt picture exactly.
    EXPECT_TRUE(*platform::windowScreen(handle) == dealt);

    gameState().RepaintSuppressed = true;
    platform::clearWindow(handle);
    RepaintTable();
    // With repaints suppressed nothing is drawn, so only the background is left.
    EXPECT_TRUE(*platform::windowScreen(handle) == background);
}

TEST_F(GamesTest, TheSetupShowsTheGamesOptionMenus) {
    struct Menus {
        int index;
        bool autoPlay;
        bool kingOnly;
    };
    for (const Menus& expected : {Menus{1, true, true}, Menus{4, true, false}, Menus{3, false, false}}) {
        // A fresh window each round, so menus shown by an earlier game cannot carry over; game 1
        // shows both menus, game 4 only the automatic one, game 3 neither.
        ports::HeadlessGameWindow fresh(kWidth, kHeight);
        ports::installGameWindow(&fresh);
        gameState().GameIndex = expected.index;
        ASSERT_TRUE(GameSetup());
        EXPECT_EQ(fresh.isVisible("mnuAuto"), expected.autoPlay) << "game " << expected.index;
        EXPECT_EQ(fresh.isVisible("mnuKing"), expected.kingOnly) << "game " << expected.index;
    }
}

TEST_F(GamesTest, TheLayoutLeavesRoomForTheBars) {
    window->setBarHeights(28, 20);
    openAndDeal(1, 1);
    EXPECT_EQ(table().TopMargin, 28);
    // With bars of 28 and 20 pixels the margin starts at 28, pile 9's top lies 3 below it, and
    // pile 1 ends 20 above the window's bottom, at 580.
    EXPECT_EQ(pile(9).Top, 28 + 3);
    EXPECT_EQ(pile(1).Bottom, kHeight - 20);
}

TEST_F(GamesTest, GamesOfThePlayersOwnDesignAreNotSetUpHere) {
    // Non-zero values beforehand show that a refused setup still resets the first tableau and the
    // stock pile to 0.
    table().FirstTableau = 1;
    table().StockPile = 9;
    gameState().GameIndex = BuiltInGameCount + 1;
    EXPECT_FALSE(GameSetup());
    EXPECT_EQ(table().FirstTableau, 0);
    EXPECT_EQ(table().StockPile, 0);
}

}  // namespace
}  // namespace engine
