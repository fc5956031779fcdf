// Games kept when the player leaves them and replayed when he comes back, the files he saves
// and opens himself, and saved-game files that cannot be what they claim.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "control/ports/file_dialog.h"
#include "control/saved_games.h"
#include "engine/pile_table.h"
#include "persist/data_folder.h"
#include "persist/saved_games.h"
#include "play/undo.h"
#include "tests/control/control_fixture.h"
#include "tools/random_play/random_play.h"

namespace control_test {
namespace {

using control::GameCommand;

// Game indexes as openGame, record() and a saved game's Game field take them.
constexpr int kEightOff = 5;
constexpr int kPenguin = 4;

// Answers each dialog with the next queued path; none cancels. Remembers what it was shown.
class ScriptedFileDialog final : public ports::FileDialog {
public:
    // Keeps the filters and the proposed path so a test can check what Save As offered, then
    // answers with the next queued path.
    std::optional<std::string> saveFile(const std::vector<ports::FileFilter>& filters,
                                        const std::string& proposed) override {
        shownFilters = filters;
        proposedPath = proposed;
        return next();
    }
    // Keeps the filters and the starting folder so a test can check what Open Game offered, then
    // answers with the next queued path.
    std::optional<std::string> openFile(const std::vector<ports::FileFilter>& filters,
                                        const std::string& folder) override {
        shownFilters = filters;
        openedIn = folder;
        return next();
    }
    // Each dialog call consumes one path from the front; once the queue is empty, every later
    // dialog is answered as cancelled.
    std::deque<std::string> paths;
    std::vector<ports::FileFilter> shownFilters;
    std::string proposedPath;
    std::string openedIn;

private:
    // The path is popped, not just read, so a second dialog in the same test gets the next path or
    // a cancel and never the same one again.
    std::optional<std::string> next() {
        if (paths.empty()) return std::nullopt;
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
};

// Every test starts with deal 1 of FreeCell open and Game Saving on, so the picker's fixed seed
// plays the same moves in each run.
class SavedGames : public ControlTest {
protected:
    // The base fixture is set up first, and the dialog is installed before any command can ask for
    // one. Tests that expect a kept file depend on the Saving assertion.
    void SetUp() override {
        ControlTest::SetUp();
        ports::installFileDialog(&dialog);
        ASSERT_TRUE(player().Saving);
        openDeal(kFreeCell);
    }
    // The dialog is a member of the fixture, so it is uninstalled before the fixture goes away.
    void TearDown() override {
        ports::installFileDialog(nullptr);
        ControlTest::TearDown();
    }

    // Plays random actions until `steps` more steps are on the undo list.
    static void playSteps(int steps) {
        // Seed 7 fixes the action sequence; on the same deal it gives the same moves every time.
        random_play::ActionPicker picker(7);
        const auto& undo = engine::undoHistory().UndoList;
        // Only an action that lengthens the undo list counts as a step; refused actions leave the
        // list unchanged. Undo and Redo are skipped because they shorten or replay the list. The
        // 5000 tries and a finished game both end the loop early, and the assertion below then
        // fails.
        for (int tries = 0; steps > 0 && tries < 5000 && !engine::gameState().GameOver; ++tries) {
            const std::size_t before = undo.size();
            const random_play::Action action = picker.Next();
            if (action.kind == random_play::Action::Kind::Undo || action.kind == random_play::Action::Kind::Redo)
                continue;
            random_play::Perform(action);
            if (undo.size() > before) --steps;
        }
        ASSERT_EQ(steps, 0);
    }

    // Deal 1 of the game: the same deal, and so the same random moves, every time.
    static void openDeal(int game) {
        // Deal 1 is laid out over whatever deal openGame put on the table.
        openGame(game);
        control::PlayNumber(1, true);
    }

    static std::string automaticFile(int game) { return persist::AutomaticSavedGameFile(game); }

    ScriptedFileDialog dialog;
};

// The position, history and number are taken before closing, because closing ends this game.
TEST_F(SavedGames, LeavingKeepsTheGameAndComingBackReplaysIt) {
    playSteps(30);
    const auto position = random_play::Position::Now();
    const auto history = engine::undoHistory().UndoList;
    const std::int32_t number = gameNumber();
    // Leaving writes the automatic file and marks the record, and it does not count a loss.
    control::CloseGameWindow();
    EXPECT_TRUE(fs::exists(automaticFile(kFreeCell)));
    EXPECT_TRUE(record(kFreeCell).HasSavedGame);
    EXPECT_EQ(record(kFreeCell).Losses, 0);  // kept, not lost

    // The animations are cleared so that only the speed changes made by the replay on reopening
    // are looked at.
    player().SavingSpeed = 0;
    animations.clear();
    openGame(kFreeCell);
    EXPECT_EQ(gameNumber(), number);
    EXPECT_EQ(random_play::Position::Now(), position);
    EXPECT_EQ(engine::undoHistory().UndoList, history);
    EXPECT_FALSE(engine::gameState().Busy);
    // At the player's replay speed, then back to the general one.
    const auto replaySpeed = std::find(animations.begin(), animations.end(), std::make_pair(16, 10));
    ASSERT_NE(replaySpeed, animations.end());
    EXPECT_EQ(animations.back(), std::make_pair(8, 0));
    EXPECT_TRUE(window->isEnabled("mnuUndo"));

    // Undo takes back the thirtieth step first.
    play::UndoOne();
    // The shorter list must be a prefix of the kept history, which shows the replay restored the
    // records in their original order.
    EXPECT_LT(engine::undoHistory().UndoList.size(), history.size());
    EXPECT_TRUE(std::equal(engine::undoHistory().UndoList.begin(), engine::undoHistory().UndoList.end(),
                           history.begin()));
}

// No step is played, but the dealt game is still kept and comes back with the same number and
// piles.
TEST_F(SavedGames, AGameLeftWithoutAMoveComesBackWithNone) {
    const std::int32_t number = gameNumber();
    const auto dealt = piles();
    control::CloseGameWindow();
    openGame(kFreeCell);
    EXPECT_EQ(gameNumber(), number);
    EXPECT_EQ(piles(), dealt);
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
}

TEST_F(SavedGames, TheSnapshotAndTheRestartComeBack) {
    control::CloseGameWindow();
    // Penguin is used here: three steps come before the snapshot and two after it, so the mark
    // lies inside the list.
    openDeal(kPenguin);
    playSteps(3);
    play::TakeSnapshot();
    playSteps(2);
    // Restarted is set directly; the test only checks that the flag survives the round trip.
    engine::gameState().Restarted = true;
    const auto mark = engine::undoHistory().SnapshotMark;
    control::CloseGameWindow();
    openGame(kPenguin);
    EXPECT_EQ(engine::undoHistory().SnapshotMark, mark);
    EXPECT_TRUE(window->isEnabled("mnuUndoSnap"));
    EXPECT_TRUE(engine::gameState().Restarted);
}

TEST_F(SavedGames, AFinishedOrReplacedGameLeavesNoFile) {
    playSteps(2);
    control::CloseGameWindow();
    ASSERT_TRUE(fs::exists(automaticFile(kFreeCell)));
    openGame(kFreeCell);
    // Once the kept game is replaced by a new deal, the file is deleted and the record's flag
    // cleared.
    control::NewGame(false, true);  // a new deal replaces the kept one
    EXPECT_FALSE(fs::exists(automaticFile(kFreeCell)));
    EXPECT_FALSE(record(kFreeCell).HasSavedGame);

    // Closing with GameOver set writes no automatic file.
    engine::gameState().GameOver = true;  // as a win leaves it
    control::CloseGameWindow();
    EXPECT_FALSE(fs::exists(automaticFile(kFreeCell)));
}

TEST_F(SavedGames, TurningGameSavingOffAsksAndDeletesOnlyThisPlayersGames) {
    playSteps(1);
    control::CloseGameWindow();
    // A second player gets a kept FreeCell game of their own. The test expects UsePlayer to return
    // an empty string when switching.
    ASSERT_EQ(persist::UsePlayer("Other"), "");
    openDeal(kFreeCell);
    playSteps(1);
    control::CloseGameWindow();
    ASSERT_EQ(persist::UsePlayer("Nameless"), "");
    // The window open when asked holds Eight Off, yet the question concerns all of the current
    // player's saved games.
    openGame(kEightOff);

    // Answering No leaves Saving on and the kept file in place.
    messages.answers = {ports::Answer::No};
    control::RunGameCommand(GameCommand::GameSaving);
    EXPECT_EQ(messages.shown.back().first,
              "Turning Game Saving off will destroy all currently saved games for Nameless.  Do you want to remove "
              "Game Saving?");
    EXPECT_EQ(messages.icons.back(), ports::Icon::Critical);
    EXPECT_TRUE(player().Saving);
    EXPECT_TRUE(fs::exists(automaticFile(kFreeCell)));

    // Answering Yes turns saving off, unchecks the menu item and deletes only Nameless's file.
    // Other's FreeCell file stays.
    messages.answers = {ports::Answer::Yes};
    control::RunGameCommand(GameCommand::GameSaving);
    EXPECT_FALSE(player().Saving);
    EXPECT_FALSE(window->isChecked("mnuSave"));
    EXPECT_FALSE(fs::exists(automaticFile(kFreeCell)));
    EXPECT_TRUE(fs::exists(persist::SavedGameFile("FreeCell", "Other")));

    control::RunGameCommand(GameCommand::GameSaving);  // on again, without a question
    EXPECT_TRUE(player().Saving);
    EXPECT_TRUE(window->isChecked("mnuSave"));
}

TEST_F(SavedGames, SaveAsAndOpenGame) {
    playSteps(5);
    const auto position = random_play::Position::Now();
    const std::string path = (root() / "chosen.krv").string();
    dialog.paths = {path};
    control::RunGameCommand(GameCommand::SaveAs);
    // The proposal is the data folder plus game name and number. For example, deal 1 gives
    // "FreeCell_1.krv".
    EXPECT_EQ(dialog.proposedPath, dataFolder() + "FreeCell_" + std::to_string(gameNumber()) + ".krv");
    ASSERT_EQ(dialog.shownFilters.size(), 1u);
    EXPECT_EQ(dialog.shownFilters[0].Description, "Pellmara Files");
    EXPECT_EQ(dialog.shownFilters[0].Pattern, "FreeCell*.krv");
    EXPECT_FALSE(record(kFreeCell).HasSavedGame);  // a file of the player's own, not the kept game

    // A new deal replaces the position, so matching it after opening proves the file restored the
    // game.
    control::NewGame(false, true);
    dialog.paths = {path};
    control::RunGameCommand(GameCommand::OpenGame);
    // The open dialog starts in the data folder and offers two filters: this game's files and all
    // .krv files.
    EXPECT_EQ(dialog.openedIn, persist::GetDataFolder(false));
    ASSERT_EQ(dialog.shownFilters.size(), 2u);
    EXPECT_EQ(dialog.shownFilters[0].Description, "FreeCell Files");
    EXPECT_EQ(dialog.shownFilters[1].Pattern, "*.krv");
    EXPECT_EQ(random_play::Position::Now(), position);
    EXPECT_TRUE(window->isShown());
}

// What the file says is checked before a card moves; what it does, before each record is carried
// out. A file that fails closes the window with the message, and the game in progress is kept as
// on leaving.
TEST_F(SavedGames, AFileThatIsNotASavedGameOfThisGameIsRefused) {
    playSteps(4);
    // Each case below changes one thing in this valid description of the current game.
    const persist::SavedGame good = control::PresentSavedGame();
    const auto position = random_play::Position::Now();
    // Copies the good game, puts the given record at index at, and formats the result as file
    // text.
    const auto withRecord = [&](int at, engine::MoveRecord record) {
        persist::SavedGame changed = good;
        changed.UndoList[static_cast<std::size_t>(at)] = record;
        return persist::FormatSavedGame(changed);
    };
    const engine::MoveRecord first = good.UndoList.front();
    persist::SavedGame eightOff = good;
    eightOff.Game = kEightOff;
    persist::SavedGame snapshotBeyond = good;
    snapshotBeyond.SnapshotMark = 99;
    persist::SavedGame redealsClaimed = good;
    redealsClaimed.RedealsUsed = 1;
    persist::SavedGame blockTooLarge = good;
    // A block move claiming 50 cards, far more than the few records in the list.
    blockTooLarge.UndoList.push_back({engine::kBlockMove, 50, 1, 2, 0, 0});
    persist::SavedGame elsewhere = good;  // the first card is said to lie on another pile
    // Swapping between 1 and 2 always gives a pile other than the one the first card really left.
    elsewhere.UndoList.front().FromPile = first.FromPile == 1 ? 2 : 1;
    // Cards turned over, or all turned back, between two columns: only the stock holds cards
    // face down.
    const int column = engine::pile(1).CardCount > 0 ? 1 : 2;
    persist::SavedGame turnedOver = good;
    turnedOver.UndoList.push_back({engine::kTurnOver, 1, column, 9 - column, -1, -1});
    persist::SavedGame turnedBack = good;
    turnedBack.UndoList.push_back({engine::kTurnOverAll, engine::pile(column).CardCount, column, 9 - column, -1, -1});

    for (const auto& [what, text] : std::vector<std::pair<std::string, std::string>>{
             {"another game", persist::FormatSavedGame(eightOff)},
             {"not numbers", "1,2\r\nx\r\n"},
             {"a short count", "1,5\r\n3\r\n0,1,1,9,0,0\r\n0,0,0,0,0,0\r\n"},
             {"an unknown kind", withRecord(0, {7, first.Card, first.FromPile, first.ToPile, 0, 0})},
             {"a card of no deck", withRecord(0, {0, 60, first.FromPile, first.ToPile, 0, 0})},
             {"a pile the table lacks", withRecord(0, {0, first.Card, first.FromPile, 99, 0, 0})},
             {"a block larger than its records", persist::FormatSavedGame(blockTooLarge)},
             {"a snapshot beyond its records", persist::FormatSavedGame(snapshotBeyond)},
             {"redeals that were never made", persist::FormatSavedGame(redealsClaimed)},
             {"a card that is not where it says", persist::FormatSavedGame(elsewhere)},
             {"cards turned over off a column", persist::FormatSavedGame(turnedOver)},
             {"cards turned back onto a column", persist::FormatSavedGame(turnedBack)},
             {"empty", ""},
         }) {
        SCOPED_TRACE(what);
        // A refused file closes the window, so it is reopened before the next case. The kept game
        // must come back at the same position.
        if (!window->isShown()) {
            openGame(kFreeCell);
            ASSERT_EQ(random_play::Position::Now(), position);
        }
        // Every case writes over the same file.
        const std::string path = (root() / "bad.krv").string();
        writeFile(path, text);
        // Cleared so that only this case's message is compared.
        messages.shown.clear();
        dialog.paths = {path};
        control::RunGameCommand(GameCommand::OpenGame);
        EXPECT_EQ(messages.shown, (std::vector<std::pair<std::string, std::string>>{
                                      {"The game file opened is not a saved FreeCell game.", "Pellmara"}}));
        EXPECT_FALSE(window->isShown());
        // The game in progress was kept whole.
        EXPECT_EQ(persist::ReadSavedGameFile(automaticFile(kFreeCell)), good);
    }
}

// A move that never turns a card in this game, turned in the file: the card lands face down and
// waits covered, as every face-down card off the stock does.
TEST_F(SavedGames, ACardTheFileTurnsOverLandsCovered) {
    // Two steps make sure the first record exists. It must be a single-card move for the Flip
    // change to mean a turn.
    playSteps(2);
    persist::SavedGame turned = control::PresentSavedGame();
    engine::MoveRecord& first = turned.UndoList.front();
    ASSERT_EQ(first.Kind, engine::kCardMove);
    first.Flip = 5;
    const std::string path = (root() / "turned.krv").string();
    // The test expects a false return when the write succeeds.
    ASSERT_FALSE(persist::WriteSavedGameFile(path, turned));
    dialog.paths = {path};
    control::RunGameCommand(GameCommand::OpenGame);
    ASSERT_TRUE(window->isShown());
    // Status 0 is the face-down state the card is expected in.
    EXPECT_EQ(cardlib::GetCardStatus(first.Card), 0);
    // The position breaks no rule of the game.
    EXPECT_EQ(random_play::BrokenRule(), "");
}

TEST_F(SavedGames, ADamagedAutomaticFileGivesAFreshDeal) {
    playSteps(3);
    control::CloseGameWindow();
    persist::SavedGame kept = *persist::ReadSavedGameFile(automaticFile(kFreeCell));
    // Maps 1..52 onto another card in the same range: card 5 becomes 6, and card 52 wraps to 1.
    kept.UndoList.front().Card = kept.UndoList.front().Card % 52 + 1;  // another card than the one moved
    ASSERT_FALSE(persist::WriteSavedGameFile(automaticFile(kFreeCell), kept));
    openGame(kFreeCell);
    // The damaged kept game is dropped; a fresh deal starts with no records and the window is not
    // left busy.
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
    EXPECT_EQ(random_play::BrokenRule(), "");
    EXPECT_FALSE(engine::gameState().Busy);
}

TEST_F(SavedGames, ClosingTheWindowDuringTheReplayStopsItAndKeepsTheFile) {
    playSteps(10);
    control::CloseGameWindow();
    const std::string before = readFile(automaticFile(kFreeCell));
    // Installing empty hooks returns the ones in place, which are kept here to restore afterwards.
    const platform::Hooks saved = platform::installHooks({});
    platform::Hooks closing = saved;
    // Closes the window as soon as the replay has put its first record on the undo list, that is,
    // in the middle of the replay.
    closing.processPendingMessages = [] {
        if (!engine::undoHistory().UndoList.empty()) control::CloseGameWindow();
    };
    platform::installHooks(closing);
    openGame(kFreeCell);
    // The normal hooks are restored right after the open, so later calls do not close the window
    // again.
    platform::installHooks(saved);
    EXPECT_FALSE(control::controlState().GameWindowOpen);
    // The stopped replay leaves the kept file unchanged byte for byte and counts no loss.
    EXPECT_EQ(readFile(automaticFile(kFreeCell)), before);
    EXPECT_EQ(record(kFreeCell).Losses, 0);
}

}  // namespace
}  // namespace control_test
