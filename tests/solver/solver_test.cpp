// The solver on the real engine and card library: its three answers, a search from the middle of
// a game, a search that leaves everything as it was, and lines that win every built-in game when
// they are played as the headless driver plays them, with presses, drags and releases.

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ports/sound.h"
#include "play/mouse_play.h"
#include "play/scripted_gestures.h"
#include "play/undo.h"
#include "solver/solver.h"
#include "tests/support/deals.h"
#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

using solver::Move;
using solver::Verdict;
namespace fs = std::filesystem;

enum Suit { Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };
// Suits are numbered from 1, so the codes run from 1 to 52 by suit, then by value. For example,
// card(1, Clubs) is 1 and card(13, Spades) is 3*13+13 = 52.
constexpr int card(int value, Suit suit) { return (suit - 1) * 13 + value; }

// Counts every sound the engine plays through the port. This lets a test show that a search made
// no sound at all.
class RecordingSound final : public ports::Sound {
public:
    void play(ports::SoundKind) override { ++played; }
    int played = 0;
};

// What a search must leave as it found it: every pile, both lists of the history, the game's
// flags and the play registers, each card's record in the card library.
struct Everything {
    std::vector<std::vector<int>> piles;
    std::vector<engine::MoveRecord> undoList;
    std::vector<engine::MoveRecord> redoList;
    std::int32_t snapshotMark;
    bool gameOver;
    std::int32_t autoPlay;
    std::int32_t movingCard;
    // One vector per card code from 1 to 104: position, status, blocked and disabled flags and the
    // two user values, read from the card library.
    std::vector<std::vector<std::int32_t>> cards;
    // The enabled state of each listed menu control, keyed by its name.
    std::map<std::string, bool> controls;
    // The defaulted comparison goes member by member, so one EXPECT_EQ checks the whole state at
    // once.
    bool operator==(const Everything&) const = default;
};

class SolverTest : public ControlTest {
protected:
    // The recording sound is installed before each test body. TearDown uninstalls it before the
    // base teardown, so the port is not left pointing at this fixture's member once it is
    // destroyed.
    void SetUp() override {
        ControlTest::SetUp();
        ports::installSound(&sound);
    }
    void TearDown() override {
        ports::installSound(nullptr);
        ControlTest::TearDown();
    }

    // The number and UseGivenNumber are set first so that openGame deals exactly this deal. A
    // failed assertion here returns only from this helper.
    static void openDeal(int game, std::int32_t number) {
        engine::dealState().GameNumber = number;
        engine::dealState().UseGivenNumber = true;
        openGame(game);
        ASSERT_TRUE(control::controlState().GameWindowOpen);
    }

    // The limits are twenty seconds and five million positions by default, and there is no stop
    // callback.
    static solver::Result solve(std::chrono::milliseconds time = std::chrono::seconds(20),
                                std::int64_t positions = 5'000'000) {
        return solver::Solve({.time = time, .positions = positions, .stop = {}});
    }

    // The move as the driver makes it: a press on the stock, or a drag onto the destination.
    static void play(const Move& move) {
        // A move to pile 0 is a press on the stock. The press lands on the stock's top card if it
        // has one, or on its empty place.
        if (move.to == 0) {
            const int top = engine::pile(move.from).CardCount;
            play::Click(top > 0 ? *play::CardPoint(move.from, top) : play::PlacePoint(move.from));
            return;
        }
        // An empty result means no visible card stands at that slot. The assertion then fails and
        // returns before a drag is attempted.
        const auto press = play::CardPoint(move.from, move.slot);
        ASSERT_TRUE(press) << "pile " << move.from << " slot " << move.slot << " shows nothing to press";
        // The drop point depends on the dragged card, the point where it was grabbed and the
        // destination pile.
        play::Drag(*press, play::DropPoint(engine::pile(move.from).Cards[move.slot], *press, move.to));
    }

    // Each move must lengthen the undo list, or it counts as refused. A failed ASSERT_GT returns
    // from playLine, so the rest of the line is not played.
    static void playLine(const std::vector<Move>& line) {
        for (const Move& move : line) {
            const std::size_t before = engine::undoHistory().UndoList.size();
            play(move);
            ASSERT_GT(engine::undoHistory().UndoList.size(), before)
                << "refused: pile " << move.from << " slot " << move.slot << " to " << move.to;
        }
    }

    static Everything everything() {
        const engine::UndoHistory& history = engine::undoHistory();
        Everything all{piles(), history.UndoList, history.RedoList, history.SnapshotMark, engine::gameState().GameOver, engine::gameState().AutoPlayOn,
                       engine::table().MovingCard, {}, {}};
        // Covers 104 codes, twice 52, so the cards of the two-pack games are compared as well.
        for (int code = 1; code <= 104; ++code)
            all.cards.push_back({cardlib::GetCardX(code), cardlib::GetCardY(code), cardlib::GetCardStatus(code),
                                 cardlib::GetCardBlocked(code), cardlib::IsCardDisabled(code),
                                 cardlib::GetUser2(code), cardlib::GetUser3(code)});
        // These menu entries follow the history, so a search that left undo, redo or snapshot
        // state behind would change them.
        for (const char* control : {"mnuUndo", "mnuRedo", "mnuSnapshot", "mnuUndoSnap", "mnuMove"})
            all.controls[control] = window->isEnabled(control);
        return all;
    }

    // Lays FreeCell out and puts exactly these cards on its piles, face up, bottom card first.
    static void arrangeFreeCell(const std::map<int, std::vector<int>>& cards) {
        // Deal 1 is opened only to lay the game out. Every pile is then emptied, and exactly the
        // given cards are put back.
        openDeal(kFreeCell, 1);
        // Piles are numbered from 1 without gaps, so the walk stops at the first number IsPile
        // rejects.
        for (int p = 1; engine::IsPile(p); ++p) {
            while (engine::pile(p).CardCount > 0) engine::TakeCard(engine::TopCard(p), false);
        }
        for (const auto& [p, codes] : cards)
            for (const int code : codes) {
                // Status 1 is set before PutCard so that each card lies face up.
                cardlib::SetCardStatus(code, 1);
                engine::PutCard(code, p, false);
            }
        // Clears the history so that the arranging puts leave nothing to undo, and the position
        // counts as a fresh start.
        engine::ClearHistory();
    }

    RecordingSound sound;
};

// FreeCell's piles: tableau 1 to 8, cells 9 to 12, foundations 13 to 16.
constexpr int kFirstCell = 9;
constexpr int kFirstFoundation = 13;

TEST_F(SolverTest, APositionOneMoveFromTheWinIsSolvedWithThatMove) {
    // Every foundation is built up to its King except Spades, which stops at the Queen, so the
    // Spades King alone remains, in column 3.
    std::map<int, std::vector<int>> cards;
    for (int suit = Clubs; suit <= Spades; ++suit)
        for (int value = 1; value <= (suit == Spades ? 12 : 13); ++value)
            cards[kFirstFoundation + suit - 1].push_back(card(value, static_cast<Suit>(suit)));
    cards[3] = {card(13, Spades)};
    arrangeFreeCell(cards);
    // With autoplay off, the King can reach its foundation only by the solver's move.
    engine::gameState().AutoPlayOn = 0;

    const solver::Result result = solve();
    ASSERT_EQ(result.verdict, Verdict::Winnable);
    // The one move takes slot 1 of column 3 to foundation 13 + 4 - 1 = 16.
    EXPECT_THAT(result.line, testing::ElementsAre(Move{3, 1, kFirstFoundation + Spades - 1}));
    // The game is still running, so the search left the position unwon, and the win comes from
    // playing the line.
    EXPECT_FALSE(engine::gameState().GameOver);
    playLine(result.line);
    EXPECT_TRUE(engine::gameState().GameOver);
}

// Cells full of cards nothing takes, and columns topped by red cards that take none of them.
TEST_F(SolverTest, APositionWithoutALegalMoveIsNotWinnable) {
    std::map<int, std::vector<int>> cards;
    cards[kFirstCell] = {card(13, Clubs)};
    cards[kFirstCell + 1] = {card(13, Spades)};
    cards[kFirstCell + 2] = {card(2, Clubs)};
    cards[kFirstCell + 3] = {card(2, Spades)};
    const int tops[] = {card(12, Hearts), card(12, Diamonds), card(11, Hearts), card(11, Diamonds),
                        card(10, Hearts), card(10, Diamonds), card(9, Hearts), card(9, Diamonds)};
    std::vector<int> rest;
    // Gathers the 40 codes not already placed in the four cells or among the eight column tops.
    for (int code = 1; code <= 52; ++code) {
        const bool placed = code == card(13, Clubs) || code == card(13, Spades) || code == card(2, Clubs) ||
                            code == card(2, Spades) || std::find(std::begin(tops), std::end(tops), code) != std::end(tops);
        if (!placed) rest.push_back(code);
    }
    // The rest lies under the tops, the Aces deepest, no two of a column in sequence.
    std::sort(rest.begin(), rest.end(), [](int a, int b) { return (a - 1) % 13 < (b - 1) % 13; });
    // Deals round robin, five cards per column. The Aces go to the bottoms of columns 1 to 4, and
    // each column's cards rise in rank from bottom to top.
    for (std::size_t i = 0; i < rest.size(); ++i) cards[static_cast<int>(i % 8) + 1].push_back(rest[i]);
    for (int column = 1; column <= 8; ++column) cards[column].push_back(tops[column - 1]);
    arrangeFreeCell(cards);

    const solver::Result result = solve();
    EXPECT_EQ(result.verdict, Verdict::Unwinnable);
    EXPECT_TRUE(result.line.empty());
    // Only the starting position was examined, because it offers no legal move.
    EXPECT_EQ(result.positions, 1);
}

TEST_F(SolverTest, ATinyBudgetGivesNoAnswer) {
    openDeal(kFreeCell, 1);
    // Gives three separate ways to run out: a budget of three positions, no time at all, and a
    // stop callback.
    EXPECT_EQ(solve(std::chrono::seconds(20), 3).verdict, Verdict::Unknown);
    EXPECT_EQ(solve(std::chrono::milliseconds(0)).verdict, Verdict::Unknown);
    int asked = 0;
    // The callback returns true at its second call. The later check that it ran at least twice
    // shows the search consulted it repeatedly.
    const solver::Result stopped = solver::Solve({.stop = [&asked] { return ++asked > 1; }});
    EXPECT_EQ(stopped.verdict, Verdict::Unknown);
    EXPECT_GT(asked, 1);
}

TEST_F(SolverTest, SolvesFromTheMiddleOfAGame) {
    openDeal(kFreeCell, 1);
    const solver::Result first = solve();
    ASSERT_EQ(first.verdict, Verdict::Winnable);
    // Half the line, then a card of it taken back and a move of the player's own.
    playLine({first.line.begin(), first.line.begin() + static_cast<std::ptrdiff_t>(first.line.size() / 2)});
    // Takes one move back, then makes a move of the fixture's choosing, so the position lies off
    // the solved line.
    play::UndoOne();
    makeMove();
    ASSERT_FALSE(engine::gameState().GameOver);

    const solver::Result rest = solve();
    ASSERT_EQ(rest.verdict, Verdict::Winnable);
    playLine(rest.line);
    EXPECT_TRUE(engine::gameState().GameOver);
}

TEST_F(SolverTest, LeavesTheTableTheHistoryTheStatisticsAndTheFilesAsTheyWere) {
    // Statistics are switched on so that a win or a loss recorded during the search would show in
    // the stored record.
    player().Stats = true;
    openDeal(kFreeCell, 3);
    makeMove();
    makeMove();
    // Takes a snapshot and then undoes a move, so the snapshot mark and both history lists are
    // non-trivial.
    play::TakeSnapshot();
    play::UndoOne();  // something to redo too
    // Reads every regular file under the fixture's root into a map from path to contents, so any
    // write, new file or deletion shows as a difference.
    const auto files = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(root()))
            if (entry.is_regular_file()) contents[entry.path().string()] = (std::stringstream() << std::ifstream(entry.path()).rdbuf()).str();
        return contents;
    };
    const auto filesBefore = files();
    const Everything before = everything();
    const auto recordBefore = record(kFreeCell).Stored;
    const std::string scoreBefore = window->statusPanel("Score");
    // The counter is reset so that only sounds made during the search are counted.
    sound.played = 0;

    const solver::Result result = solve();
    ASSERT_EQ(result.verdict, Verdict::Winnable);  // the search reached a win and took it back
    EXPECT_GT(result.positions, 1);
    // A winnable verdict with an unchanged state shows that each move tried was taken back.
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(record(kFreeCell).Stored, recordBefore);
    EXPECT_EQ(files(), filesBefore);
    EXPECT_EQ(window->statusPanel("Score"), scoreBefore);
    EXPECT_EQ(sound.played, 0);
}

using test_support::Deal;

class EveryGameTest : public SolverTest, public testing::WithParamInterface<Deal> {};

TEST_P(EveryGameTest, TheLineWinsWhenPlayed) {
    openDeal(GetParam().index, GetParam().number);
    // Checks that the catalogue index in the parameter names the expected game, so a wrong index
    // fails here rather than in the search.
    ASSERT_EQ(engine::catalogue().GameNames[static_cast<std::size_t>(GetParam().index)], GetParam().game);
    // For deals marked this way, King Only is switched off before the search, so the solver may
    // move any card to an empty column.
    if (GetParam().anyCardToEmptyColumns) play::KingOnlyCommand();
    const solver::Result result = solve();
    ASSERT_EQ(result.verdict, Verdict::Winnable);
    // The game must not already be over, so the win is shown to come from playing the line.
    ASSERT_FALSE(engine::gameState().GameOver);
    playLine(result.line);
    EXPECT_TRUE(engine::gameState().GameOver);
}

// Deals each game's search wins within a second or so.
INSTANTIATE_TEST_SUITE_P(BuiltInGames, EveryGameTest,
                         testing::Values(Deal{"FreeCell", 1, 2}, Deal{"FreeCell", 1, 5},
                                         Deal{"Sea Towers", 2, 1}, Deal{"Sea Towers", 2, 2},
                                         Deal{"Stalactites", 3, 1}, Deal{"Stalactites", 3, 3},
                                         Deal{"Penguin", 4, 2}, Deal{"Penguin", 4, 3},
                                         Deal{"Eight Off", 5, 1}, Deal{"Eight Off", 5, 3},
                                         Deal{"Towers", 6, 1}, Deal{"Towers", 6, 2},
                                         Deal{"Double FreeCell", 7, 15}, Deal{"Double FreeCell", 7, 8, true},
                                         Deal{"Baker's Game", 8, 3}, Deal{"Two Cells", 9, 2}, Deal{"Two Cells", 9, 3},
                                         Deal{"Spidercells", 10, 9}, Deal{"Spidercells", 10, 12},
                                         Deal{"Repair", 11, 20}, Deal{"Repair", 11, 35},
                                         Deal{"Four Colours", 12, 1}, Deal{"Four Colours", 12, 3},
                                         Deal{"Antares", 13, 1}, Deal{"Antares", 13, 2},
                                         Deal{"Bastion", 14, 1}, Deal{"Bastion", 14, 2},
                                         Deal{"ForeCell", 15, 2}, Deal{"ForeCell", 15, 8},
                                         Deal{"Milligan Cell", 16, 3}, Deal{"Milligan Cell", 16, 5}),
                         test_support::DealName);

}  // namespace
}  // namespace control_test
