// Opening the game window, replacing and restarting its deals, its commands, the answer to a
// won game, and closing it.

#include <limits>
#include <string>
#include <vector>

#include "control/ports/statistics_window.h"
#include "control/saved_games.h"
#include "persist/data_folder.h"
#include "persist/history.h"
#include "persist/registry_store.h"
#include "persist/saved_games.h"
#include "play/scripted_gestures.h"
#include "tests/control/control_fixture.h"

namespace control_test {
namespace {

using control::GameCommand;

// Used to show NextGame stops at the largest number instead of wrapping.
constexpr std::int32_t kLargestGameNumber = std::numeric_limits<std::int32_t>::max();

// Plays the queued number, if any, as a player who chose it there.
class ScriptedStatisticsWindow final : public ports::StatisticsWindow {
public:
    // Returns the same queued number every time it is shown, and records which number-box mode it
    // was shown with.
    std::optional<std::int32_t> showStatistics(ports::StatisticsNumberBox numberBox) override {
        ++showings;
        shownWith = numberBox;
        return played;
    }
    std::optional<std::int32_t> played;
    int showings = 0;
    std::optional<ports::StatisticsNumberBox> shownWith;
};

class GameControlTest : public ControlTest {
protected:
    // Every test starts with FreeCell dealt in a shown window and the statistics window installed.
    void SetUp() override {
        ControlTest::SetUp();
        ports::installStatisticsWindow(&statistics);
        openGame(kFreeCell);
        ASSERT_TRUE(window->isShown());
    }
    void TearDown() override {
        ports::installStatisticsWindow(nullptr);
        ControlTest::TearDown();
    }

    // Turns confirmations on and queues the answer to the next question.
    void confirmWith(ports::Answer answer) {
        player().Confirm = true;
        messages.answers.push_back(answer);
    }

    using Shown = std::pair<std::string, std::string>;
    std::vector<Shown> shownOnce(const std::string& text, const std::string& title) const { return {{text, title}}; }

    // The game is closed: its record and history.
    static persist::GameRecord closedRecord() { return record(kFreeCell); }
    static std::vector<persist::HistoryEntry> history() {
        return persist::ReadHistory(persist::playerState().PlayerIndex, kFreeCell).Entries;
    }

    ScriptedStatisticsWindow statistics;
};

TEST_F(GameControlTest, OpeningAGameDealsItInTheGameWindowInsteadOfTheSelectionWindow) {
    EXPECT_FALSE(selection.shown);
    // Opening a game stores the selection window's placement once.
    EXPECT_EQ(selection.placementsStored, 1);
    EXPECT_FALSE(screen.waitPointer());
    EXPECT_FALSE(engine::gameState().Busy);
    EXPECT_NE(persist::statisticsState().File, -1);
    EXPECT_EQ(persist::GetRecentGames(), std::vector<int>{kFreeCell});
    EXPECT_EQ(window->windowState(), ports::WindowState::Maximised);  // the first opening

    std::vector<int> tableau;
    for (int p = 1; p <= 8; ++p) tableau.push_back(engine::pile(p).CardCount);
    // 4 × 7 + 4 × 6 = 52, the whole deck dealt.
    EXPECT_EQ(tableau, (std::vector<int>{7, 7, 7, 7, 6, 6, 6, 6}));
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());

    // A new player has the status bar, which shows the game number.
    EXPECT_EQ(window->caption(), "FreeCell [Nameless]");
    EXPECT_EQ(window->statusPanel("GameNum"), "Game #" + std::to_string(gameNumber()) + " ");

    EXPECT_TRUE(window->isChecked("mnuAuto"));
    EXPECT_FALSE(window->isChecked("mnuKing"));
    EXPECT_FALSE(window->isVisible("mnuMove"));  // AutoMove is offered only while autoplay is off
    EXPECT_TRUE(window->isChecked("mnuSave"));
    EXPECT_TRUE(window->isEnabled("mnuStatistics"));
    EXPECT_EQ(cardlib::GetCardHeight(), engine::table().CardHeight);
}

TEST_F(GameControlTest, WithoutTheStatusBarTheCaptionCarriesTheGameNumber) {
    player().Status = false;
    control::PlayNumber(164);
    // Without the status bar the caption carries the number and the score, with two spaces before
    // "Score:".
    EXPECT_EQ(window->caption(), "FreeCell (#164) [Nameless]  Score:  0");
}

TEST_F(GameControlTest, TheGamesOptionsAreStoredOnClosingAndReadAtTheNextOpening) {
    // Options are written to the game record even with statistics turned off.
    player().Stats = false;  // options are kept even without statistics
    engine::gameState().AutoPlayOn = 0;
    engine::gameState().KingOnly = -1;
    control::CloseGameWindow();
    const persist::GameRecord r = closedRecord();
    EXPECT_TRUE(r.SettingsSaved);
    EXPECT_FALSE(r.AutoPlay);
    EXPECT_TRUE(r.KingOnly);
    EXPECT_EQ(r.BackgroundValue, -kFreeCell);  // as the backgrounds report it

    std::vector<std::pair<int, std::int32_t>> applied;
    control::controlHooks().ApplyBackground = [&](int game, std::int32_t value) { applied.emplace_back(game, value); };
    // CloseGameWindow hid the window, so it is opened again before the game is reopened.
    window->openWindow();
    openGame(kFreeCell);
    EXPECT_EQ(engine::gameState().AutoPlayOn, 0);
    EXPECT_EQ(engine::gameState().KingOnly, -1);
    EXPECT_FALSE(window->isChecked("mnuAuto"));
    EXPECT_TRUE(window->isChecked("mnuKing"));
    // With autoplay off the AutoMove menu and button both come back, visible and enabled.
    EXPECT_TRUE(window->isVisible("mnuMove") && window->isEnabled("mnuMove"));
    EXPECT_TRUE(window->isVisible("cmdMove") && window->isEnabled("cmdMove"));
    EXPECT_EQ(applied, (std::vector<std::pair<int, std::int32_t>>{{kFreeCell, -kFreeCell}}));
}

TEST_F(GameControlTest, WithoutStatisticsTheStatisticsCommandsAreDisabled) {
    control::CloseGameWindow();
    player().Stats = false;
    openGame(kFreeCell);
    EXPECT_FALSE(window->isEnabled("mnuStatistics"));
    EXPECT_FALSE(window->isEnabled("cmdStatistics"));
}

TEST_F(GameControlTest, AGameThatCannotBeSetUpClosesAtOnce) {
    control::CloseGameWindow();
    // Game 17 gets a name, but the designed-game hooks were cleared in SetUp, so its set-up fails.
    engine::catalogue().GameNames.push_back("Designed");
    openGame(17);
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(selection.shown);
    // The statistics file is closed again, shown by File returning to -1.
    EXPECT_EQ(persist::statisticsState().File, -1);
    EXPECT_FALSE(control::controlState().GameWindowOpen);
    EXPECT_FALSE(screen.waitPointer());
}

TEST_F(GameControlTest, NewGameAsksFirstWhenThePlayerWantsConfirmations) {
    makeMove();
    const auto before = piles();
    confirmWith(ports::Answer::No);
    control::RunGameCommand(GameCommand::NewGame);
    EXPECT_EQ(messages.shown, shownOnce("Are you sure you want a new game?", "Confirm New Game"));
    EXPECT_EQ(messages.icons, std::vector<ports::Icon>{ports::Icon::Question});
    // Answering No keeps the deal and the one undo entry the move made.
    EXPECT_EQ(piles(), before);
    EXPECT_EQ(engine::undoHistory().UndoList.size(), 1u);

    confirmWith(ports::Answer::Yes);
    control::RunGameCommand(GameCommand::NewGame);
    EXPECT_NE(piles(), before);
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
    control::CloseGameWindow();
    EXPECT_EQ(closedRecord().Losses, 1);  // the abandoned game, not the untouched new one
}

TEST_F(GameControlTest, NewGameWithoutConfirmationStartsAtOnce) {
    const std::int32_t number = gameNumber();
    control::RunGameCommand(GameCommand::NewGame);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(gameNumber(), number);
    control::CloseGameWindow();
    EXPECT_EQ(closedRecord().Losses, 0);  // neither deal had a move
}

// Only the first deal had a move, so only it is counted lost; the later deals were left untouched.
TEST_F(GameControlTest, PlayNumberDealsThatNumberAndCountsThePresentGameLost) {
    makeMove();
    confirmWith(ports::Answer::Yes);
    control::PlayNumber(164);
    EXPECT_EQ(messages.shown, shownOnce("Are you sure you want to end your present game and play #164?",
                                        "Confirm New Game"));
    EXPECT_EQ(gameNumber(), 164);
    // UseGivenNumber is cleared once the given deal is made.
    EXPECT_FALSE(engine::dealState().UseGivenNumber);
    const auto deal164 = piles();
    control::PlayNumber(0);
    // Number 0 is accepted here, even though PreviousGame stops at 1.
    EXPECT_EQ(gameNumber(), 0);
    control::PlayNumber(164);
    // The same number always deals the same cards.
    EXPECT_EQ(piles(), deal164);

    messages.shown.clear();
    // A negative number is ignored without any question.
    control::PlayNumber(-5);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gameNumber(), 164);

    control::CloseGameWindow();
    const auto lost = history();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_FALSE(lost[0].Won);
}

TEST_F(GameControlTest, TheStatisticsWindowEndsThePresentGameForTheNumberChosenThere) {
    const std::int32_t number = gameNumber();
    // With nothing chosen in the window the present game goes on.
    control::RunGameCommand(GameCommand::Statistics);
    EXPECT_EQ(statistics.showings, 1);
    EXPECT_EQ(statistics.shownWith, ports::StatisticsNumberBox::Shown);
    EXPECT_EQ(gameNumber(), number);

    makeMove();
    ASSERT_TRUE(control::SaveGame());
    player().Confirm = true;  // the window asked already
    // Choosing a number in the window ends the game without a second question, deletes the
    // automatic saved game and records the old number as lost.
    statistics.played = 11982;
    control::RunGameCommand(GameCommand::Statistics);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gameNumber(), 11982);
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
    EXPECT_FALSE(fs::exists(persist::AutomaticSavedGameFile(kFreeCell)));
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(history()[0].GameNumber, number);
    EXPECT_FALSE(history()[0].Won);
}

TEST_F(GameControlTest, NextAndPreviousGameStopAtTheEndsOfTheNumbers) {
    struct Case {
        std::int32_t from;
        GameCommand command;
        std::int32_t to;
    };
    // The edges must not wrap: NextGame at the largest number and PreviousGame at 1 stay put.
    const Case cases[] = {
        {5, GameCommand::NextGame, 6},
        {5, GameCommand::PreviousGame, 4},
        {kLargestGameNumber, GameCommand::NextGame, kLargestGameNumber},
        {1, GameCommand::PreviousGame, 1},
    };
    for (const Case& c : cases) {
        control::PlayNumber(c.from);
        const auto before = piles();
        control::RunGameCommand(c.command);
        EXPECT_EQ(gameNumber(), c.to) << c.from;
        // When the number stays, the deal must stay too, not be dealt again.
        if (c.from == c.to) {
            EXPECT_EQ(piles(), before) << c.from;
        }
    }
}

TEST_F(GameControlTest, CommandsWaitForTheDealButCloseDoesNot) {
    const std::int32_t number = gameNumber();
    // While Busy is set each command below is ignored; Close is the exception.
    engine::gameState().Busy = true;
    for (const GameCommand command : {GameCommand::NewGame, GameCommand::NextGame, GameCommand::RestartGame,
                                      GameCommand::SelectGame, GameCommand::Statistics}) {
        control::RunGameCommand(command);
    }
    EXPECT_EQ(gameNumber(), number);
    EXPECT_EQ(selectGame.showings, 0);
    EXPECT_EQ(statistics.showings, 0);
    EXPECT_FALSE(engine::gameState().Restarted);
    control::RunGameCommand(GameCommand::Close);
    EXPECT_FALSE(window->isShown());
}

TEST_F(GameControlTest, RestartDealsTheSameCardsAgainAndCountsAsPlayed) {
    player().Saving = false;  // leaving then counts the game lost instead of keeping it
    const auto dealt = piles();
    const std::int32_t number = gameNumber();
    makeMove();
    confirmWith(ports::Answer::No);
    // Answering No to the restart question keeps the moved card where it is.
    control::RunGameCommand(GameCommand::RestartGame);
    EXPECT_EQ(messages.shown, shownOnce("Are you sure you want to restart this game?", "Confirm ReStart"));
    EXPECT_NE(piles(), dealt);

    player().Confirm = false;
    control::RunGameCommand(GameCommand::RestartGame);
    EXPECT_EQ(piles(), dealt);
    EXPECT_EQ(gameNumber(), number);
    EXPECT_TRUE(engine::gameState().Restarted);
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
    // A restart clears the undo list and disables Undo.
    EXPECT_FALSE(window->isEnabled("mnuUndo"));

    control::CloseGameWindow();  // no move since the restart
    // A restarted game counts as played, so it is lost on closing even with no move since.
    EXPECT_EQ(closedRecord().Losses, 1);
}

TEST_F(GameControlTest, WithoutGameSavingClosingCountsAnUnwonGameLostAndBringsTheSelectionWindowBack) {
    player().Saving = false;
    makeMove();
    // A frame 900 pixels wide is stored as "13500", fifteen times the width.
    window->setFrame({100, 50, 900, 700});
    control::RunGameCommand(GameCommand::Close);

    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(selection.shown);
    EXPECT_FALSE(selection.closed);
    EXPECT_EQ(persist::statisticsState().File, -1);
    EXPECT_EQ(persist::ReadRegistryValue("Game", "Width"), "13500");
    const persist::GameRecord r = closedRecord();
    EXPECT_EQ(r.Losses, 1);
    EXPECT_EQ(r.LastResults, "L");
    EXPECT_TRUE(r.SettingsSaved);
    ASSERT_EQ(history().size(), 1u);
    EXPECT_EQ(history()[0].GameNumber, gameNumber());

    // A second Close on a closed window counts nothing more.
    control::RunGameCommand(GameCommand::Close);  // already closed
    EXPECT_EQ(closedRecord().Losses, 1);
}

TEST_F(GameControlTest, ClosingTheWindowWhileTheFirstDealIsLaidOutReturnsToTheSelectionWindow) {
    // installHooks returns the hooks it replaces; the copy below closes the game window from
    // processPendingMessages, so the close arrives while openGame is still laying out the deal,
    // and the old hooks are restored before the checks.
    const platform::Hooks before = platform::installHooks({});
    platform::Hooks closing = before;
    closing.processPendingMessages = [] { control::CloseGameWindow(); };
    platform::installHooks(closing);
    openGame(kFreeCell);
    platform::installHooks(before);

    EXPECT_FALSE(control::controlState().GameWindowOpen);
    EXPECT_TRUE(selection.shown);
    // A game closed during its first deal counts no loss and leaves no history.
    EXPECT_EQ(closedRecord().Losses, 0);
    EXPECT_TRUE(history().empty());
}

TEST_F(GameControlTest, ClosingAnUntouchedOrWonGameCountsNothing) {
    control::CloseGameWindow();
    EXPECT_EQ(closedRecord().Losses, 0);

    openGame(kFreeCell);
    makeMove();
    // A won game with a move is not counted lost on closing.
    engine::gameState().GameOver = true;
    control::CloseGameWindow();
    EXPECT_EQ(closedRecord().Losses, 0);
    EXPECT_TRUE(history().empty());
}

TEST_F(GameControlTest, SelectGamePlaysTheNumberTypedAndCancelChangesNothing) {
    makeMove();
    const auto before = piles();
    // The empty entry cancels the box.
    selectGame.typed = {std::nullopt};
    control::RunGameCommand(GameCommand::SelectGame);
    EXPECT_EQ(piles(), before);

    // Select Game plays the typed number without asking, even with confirmations on, and the
    // abandoned game with its move counts one loss.
    player().Confirm = true;  // Select Game asks nothing
    selectGame.typed = {"1234"};
    control::RunGameCommand(GameCommand::SelectGame);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(gameNumber(), 1234);
    EXPECT_TRUE(engine::undoHistory().UndoList.empty());
    control::CloseGameWindow();
    EXPECT_EQ(closedRecord().Losses, 1);
}

TEST_F(GameControlTest, TheWonGameWindowComesBackWhenSelectGameIsCancelled) {
    engine::gameState().GameOver = true;
    selectGame.typed = {std::nullopt};
    wonGame.answers = {ports::WonGameResult::NewGame};
    const std::int32_t number = gameNumber();
    // Cancelling Select Game from a won game shows the won-game window again, whose queued NewGame
    // answer deals a new number.
    control::ActOnWonGameChoice(ports::WonGameResult::SelectGame);
    EXPECT_EQ(selectGame.showings, 1);
    EXPECT_EQ(wonGame.showings, 1);
    EXPECT_NE(gameNumber(), number);
    EXPECT_FALSE(engine::gameState().GameOver);
}

TEST_F(GameControlTest, TheWonGameChoices) {
    const auto dealt = piles();
    makeMove();
    engine::gameState().GameOver = true;
    // Restart from a won game clears GameOver and deals the same cards again.
    control::ActOnWonGameChoice(ports::WonGameResult::Restart);
    EXPECT_FALSE(engine::gameState().GameOver);
    EXPECT_TRUE(engine::gameState().Restarted);
    EXPECT_EQ(piles(), dealt);

    engine::gameState().GameOver = true;
    selectGame.typed = {"77"};
    control::ActOnWonGameChoice(ports::WonGameResult::SelectGame);
    EXPECT_EQ(gameNumber(), 77);

    engine::gameState().GameOver = true;
    wonGame.answers = {ports::WonGameResult::Exit};
    // With Exit queued the window closes with the GameEnded reason and the win is not counted
    // lost.
    control::ShowWonGame();
    EXPECT_EQ(control::controlState().CloseReason, control::WindowCloseReason::GameEnded);
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(selection.shown);
    EXPECT_EQ(closedRecord().Losses, 0);
}

// Every card of the deal on its foundation but the King of Spades, which lies on column 1.
void oneCardFromAWin() {
    // Pile 16 is the foundation the spades end on in this layout.
    constexpr int kSpadesHome = 16;
    cardlib::SetDefaultValues();
    for (int p = 1; engine::IsPile(p); ++p) {
        // Every pile is emptied before the cards are placed.
        engine::pile(p).CardCount = 0;
        engine::pile(p).Cards.fill(0);
    }
    // Codes 1-13 go to pile 13, 14-26 to 14, 27-39 to 15 and 40-51 to 16, so pile 16 holds 12
    // cards; code 52 goes to pile 1.
    for (int code = 1; code <= 52; ++code) engine::PutCard(code, code == 52 ? 1 : 12 + (code - 1) / 13 + 1, false);
    ASSERT_EQ(engine::pile(kSpadesHome).CardCount, 12);
}

void sendTheLastCardHome() {
    // Presses where CardPoint puts pile 1, position 1, the lone card there, and drags it to where
    // DropPoint puts card 52 over pile 16.
    const engine::Point press = *play::CardPoint(1, 1);
    play::Drag(press, play::DropPoint(52, press, 16));
}

TEST_F(GameControlTest, AWinIsRecordedAndAnsweredByTheWonGameWindowAndARestartedDealMayBeWonAgain) {
    // Makes a finished game call the won-game window.
    play::gameEndHooks().AnswerWin = control::ShowWonGame;
    const auto dealt = piles();
    oneCardFromAWin();
    wonGame.answers = {ports::WonGameResult::Restart};
    sendTheLastCardHome();
    EXPECT_EQ(wonGame.showings, 1);
    EXPECT_FALSE(engine::gameState().GameOver);
    EXPECT_EQ(piles(), dealt);
    EXPECT_EQ(record(kFreeCell).Wins, 1);

    oneCardFromAWin();
    // The answer queue is empty now, so the window answers Exit and the game window closes.
    sendTheLastCardHome();  // and leave the game
    EXPECT_EQ(wonGame.showings, 2);
    EXPECT_FALSE(window->isShown());
    const persist::GameRecord r = closedRecord();
    EXPECT_EQ(r.Wins, 2);
    EXPECT_EQ(r.Losses, 0);
    // 104 is 2 × 52, over the two wins.
    EXPECT_EQ(r.TotalScore, 104);
    EXPECT_EQ(r.LastResults, "WW");
}

}  // namespace
}  // namespace control_test
