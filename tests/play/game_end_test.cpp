#include "play/game_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/card_library.h"
#include "engine/game_state.h"
#include "engine/pile_table.h"
#include "engine/ports/sound.h"
#include "engine/score.h"
#include "play/autoplay.h"
#include "tests/play/play_fixture.h"

namespace play {
namespace {

constexpr int kFreeCell = 1;
constexpr int kSpidercells = 10;
constexpr int kSpadesHome = 16;

class RecordingSound final : public ports::Sound {
public:
    void play(ports::SoundKind kind) override { played.push_back(kind); }
    std::vector<ports::SoundKind> played;
};

// Four runs from King to Ace of alternating colours that use the whole deck: Spades and Hearts
// take turns in the first two, Clubs and Diamonds in the last two.
std::array<std::vector<int>, 4> completeRuns() {
    std::array<std::vector<int>, 4> runs;
    const Suit pairs[4][2] = {{Spades, Hearts}, {Hearts, Spades}, {Clubs, Diamonds}, {Diamonds, Clubs}};
    for (int run = 0; run < 4; ++run)
        for (int value = kKing; value >= kAce; --value)
            runs[run].push_back(card(value, pairs[run][(kKing - value) % 2]));
    return runs;
}

class GameEndTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ports::installSound(&sound);
        gameEndHooks().AnswerWin = [this] { ++wins; };
    }
    void TearDown() override {
        ports::installSound(nullptr);
        PlayTest::TearDown();
    }

    // FreeCell with every card home but the King of Spades, which lies on column 1.
    static void oneCardToGo() {
        std::map<int, std::vector<int>> piles{{1, {card(kKing, Spades)}}};
        for (int suit = Clubs; suit <= Spades; ++suit)
            for (int value = kAce; value <= (suit == Spades ? 12 : kKing); ++value)
                piles[12 + suit].push_back(card(value, Suit(suit)));
        arrange(kFreeCell, piles);
    }

    // The runs in columns 1, 3, 5 and 7, with more piles' cards.
    static void arrangeRuns(const std::array<std::vector<int>, 4>& runs, std::map<int, std::vector<int>> more = {}) {
        for (int run = 0; run < 4; ++run) more[1 + 2 * run] = runs[run];
        arrange(kSpidercells, more);
    }

    RecordingSound sound;
    int wins = 0;
};

TEST_F(GameEndTest, TheFiftySecondCardWinsOnceHoweverItGoesHome) {
    struct Way {
        const char* name;
        std::function<void()> play;
    };
    const Way ways[] = {
        {"drag", [] { drag(card(kKing, Spades), kSpadesHome); }},
        {"double-click", [] { doubleClick(card(kKing, Spades)); }},
        {"autoplay after a move to a free cell",
         [] {
             engine::gameState().AutoPlayOn = -1;
             drag(card(kKing, Spades), 9);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        oneCardToGo();
        wins = 0;
        sound.played.clear();
        way.play();
        EXPECT_EQ(cardsOf(kSpadesHome).size(), 13u);
        EXPECT_EQ(wins, 1);
        EXPECT_TRUE(engine::gameState().GameOver);
        EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), ports::SoundKind::Win), 1);

        // Further moves in the won position show nothing.
        engine::gameState().AutoPlayOn = 0;
        drag(card(kKing, Spades), 2);
        ASSERT_EQ(pileOf(card(kKing, Spades)), 2);
        doubleClick(card(kKing, Spades));
        EXPECT_EQ(pileOf(card(kKing, Spades)), kSpadesHome);
        EXPECT_EQ(wins, 1);
    }
}

TEST_F(GameEndTest, SpidercellsIsWonByFourLoneRunsOfAlternatingColours) {
    auto runs = completeRuns();
    arrangeRuns(runs);
    EXPECT_TRUE(IsWon());

    std::swap(runs[0][1], runs[2][1]);  // the red Queens change places: colours still alternate
    arrangeRuns(runs);
    EXPECT_TRUE(IsWon());

    std::swap(runs[0][1], runs[3][1]);  // a black Queen lies on a black King
    arrangeRuns(runs);
    EXPECT_FALSE(IsWon());

    runs = completeRuns();
    const int ace = runs[3].back();
    runs[3].pop_back();
    arrangeRuns(runs, {{2, {ace}}});  // 51 cards in runs
    EXPECT_FALSE(IsWon());
    auto beneath = runs;
    beneath[0] = {ace};
    beneath[0].insert(beneath[0].end(), runs[0].begin(), runs[0].end());
    arrangeRuns(beneath);  // a run with a card beneath it
    EXPECT_FALSE(IsWon());

    arrangeRuns(completeRuns());
    cardlib::SetCardStatus(engine::pile(1).Cards[5], 0);
    EXPECT_FALSE(IsWon()) << "a face-down card breaks the run";

    // The move that completes the last run wins: the after-move step of a game that moves
    // nothing by itself still tests for the win.
    arrangeRuns(runs, {{9, {ace}}});
    drag(ace, 7);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(engine::GameScore(), 52);
}

TEST_F(GameEndTest, WithoutAWonTestNothingIsEverWon) {
    oneCardToGo();
    engine::gameState().GameMethods.WonMethod = 0;
    drag(card(kKing, Spades), kSpadesHome);
    EXPECT_FALSE(IsWon());
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(engine::gameState().GameOver);
}

}  // namespace
}  // namespace play
