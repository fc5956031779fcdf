// Playing tours in the game window: their games on consecutive numbers, the tour window between
// them, saving and resuming, ending and cancelling, and the game window's tour mode.

#include <gmock/gmock.h>

#include <filesystem>

#include "control/saved_games.h"
#include "engine/score.h"
#include "persist/data_folder.h"
#include "persist/saved_games.h"
#include "play/scripted_gestures.h"
#include "tests/tours/tour_fixture.h"

namespace tours_test {
namespace {

using tours::TourButton;
using tours::tourState;

// Every card of the FreeCell deal on its foundation but the King of Spades, on column 1.
void oneCardFromAWin() {
    cardlib::SetDefaultValues();
    // Every pile from 1 up to the first index that IsPile rejects is emptied, count and card array
    // alike.
    for (int p = 1; engine::IsPile(p); ++p) {
        engine::pile(p).CardCount = 0;
        engine::pile(p).Cards.fill(0);
    }
    // The destination is 12 + (code - 1) / 13 + 1. For example, code 1 gives 13, code 14 gives 14,
    // code 40 gives 16 and code 51 gives 16. Codes 1–13 go to pile 13, 14–26 to pile 14, 27–39 to
    // pile 15, and 40–51 to pile 16, while code 52 goes to pile 1.
    for (int code = 1; code <= 52; ++code) engine::PutCard(code, code == 52 ? 1 : 12 + (code - 1) / 13 + 1, false);
}

void sendTheLastCardHome() {
    // The press point is dereferenced unchecked, so a card must lie at the first position of pile
    // 1. Dropping card 52 on pile 16 puts it on codes 40 to 51.
    const engine::Point press = *play::CardPoint(1, 1);
    play::Drag(press, play::DropPoint(52, press, 16));
}

TEST_F(TourTest, SmallTableDealsItsGamesOnTheNumbersAfterTheTourNumber) {
    ASSERT_TRUE(begin("Small Table", 1000));
    EXPECT_FALSE(selection.shown);
    EXPECT_TRUE(tourWindows.shown);
    EXPECT_FALSE(tourWindows.modal);  // no game window to stand over yet

    // BeginTour closes the tour window and deals the first game in tour mode.
    press(TourButton::BeginTour);
    EXPECT_FALSE(tourWindows.shown);
    EXPECT_TRUE(engine::dealState().TourMode);
    std::vector<std::pair<int, std::int32_t>> dealt{dealing()};
    // Between games, NewGame shows the tour window over the game window instead of dealing, and
    // the BeginTour button deals the next game.
    while (!tours::AtLastTourGame()) {
        control::RunGameCommand(control::GameCommand::NewGame);  // "&Next Tour Game"
        EXPECT_TRUE(tourWindows.shown && tourWindows.modal);
        press(TourButton::BeginTour);  // "&Next Game"
        dealt.push_back(dealing());
    }
    // The k-th game of the tour gets number 1000 + k, so the nine games use 1001 to 1009.
    EXPECT_EQ(dealt, (std::vector<std::pair<int, std::int32_t>>{{kEightOff, 1001},
                                                                 {kStalactites, 1002},
                                                                 {kPenguin, 1003},
                                                                 {kTowers, 1004},
                                                                 {kFourColours, 1005},
                                                                 {kSpidercells, 1006},
                                                                 {kTwoCells, 1007},
                                                                 {kBakersGame, 1008},
                                                                 {kFreeCell, 1009}}));
    EXPECT_FALSE(selection.shown);
}

TEST_F(TourTest, ATourWithoutAGameToPlayCannotBegin) {
    // Neither entry lists a game that BeginTour can deal: one holds only a space, the other a 99
    // and a non-number.
    storeTours({{"Empty", " "}, {"Gone", "99 abc "}});
    for (const char* tour : {"Empty", "Gone"}) {
        messages.shown.clear();
        // The selection window is forced on first, so the test proves that a failed begin leaves
        // it showing.
        selection.shown = true;
        EXPECT_FALSE(begin(tour, 1));
        EXPECT_EQ(messages.shown, (std::vector<std::pair<std::string, std::string>>{
                                      {std::string("The tour ") + tour + " has no games to play.", "Pellmara"}}));
        EXPECT_TRUE(selection.shown);
        EXPECT_FALSE(tourWindows.shown);
    }
}

TEST_F(TourTest, TheTourWindowBeforeTheFirstGameFromAGameAndAtTheLastGame) {
    // A tour string lists game indices, each followed by a space. Here 1 deals FreeCell and 5
    // deals Eight Off.
    storeTours({{"Pair", "1 5 "}, {"Single", "1 "}});
    ASSERT_TRUE(begin("Pair", 1000));
    using Shown = std::tuple<std::string, bool, bool>;  // caption, visible, enabled
    const auto buttons = [](const tours::TourWindowView& view) {
        std::vector<Shown> shown;
        for (const auto& b : view.Buttons) shown.emplace_back(b.Caption, b.Visible, b.Enabled);
        return shown;
    };

    tours::TourWindowView view = tours::ViewTourWindow();
    // Before any game, the caption already shows the number the first game will get.
    EXPECT_EQ(view.Caption, "Pair (#1001)");
    EXPECT_EQ(view.Heading, "Games in Pair");
    EXPECT_EQ(view.Rows, (std::vector<std::array<std::string, 2>>{
                             {"Game", "Score"}, {"FreeCell", "0"}, {"Eight Off", "0"}, {"Total", "0"}}));
    EXPECT_EQ(buttons(view), (std::vector<Shown>{{"&Begin Tour", true, true},
                                                 {"&Cancel Tour", true, true},
                                                 {"&Tour Statistics", true, true},
                                                 {"&Game Statistics", true, false},
                                                 {"&Return to Game", true, false},
                                                 {"&Save Tour", true, false}}));
    // Pressing disabled buttons neither opens statistics nor saves, and the tour window stays up.
    press(TourButton::GameStatistics);  // disabled: nothing
    press(TourButton::SaveTour);
    EXPECT_TRUE(statistics.shownWith.empty());
    EXPECT_TRUE(tourWindows.shown);

    press(TourButton::BeginTour);
    oneCardFromAWin();
    // The score so far counts one per card at home, so the 51 cards placed make 51.
    control::RunGameCommand(control::GameCommand::NewGame);
    view = tours::ViewTourWindow();
    EXPECT_EQ(view.Rows[1], (std::array<std::string, 2>{"FreeCell", "51"}));  // the score so far
    EXPECT_EQ(view.Rows[3], (std::array<std::string, 2>{"Total", "51"}));
    EXPECT_EQ(buttons(view), (std::vector<Shown>{{"&Next Game", true, true},
                                                 {"&Cancel Tour", true, true},
                                                 {"&Tour Statistics", true, true},
                                                 {"&Game Statistics", true, true},
                                                 {"&Return to Game", true, true},
                                                 {"&Save Tour", true, true}}));
    press(TourButton::GameStatistics);
    // Game statistics open with the number box hidden.
    EXPECT_EQ(statistics.shownWith, std::vector{ports::StatisticsNumberBox::Hidden});
    press(TourButton::TourStatistics);
    // Index 2 is the first of the player's own tours, where storeTours placed Pair.
    EXPECT_EQ(tourWindows.statisticsShown, std::vector{2});
    press(TourButton::ReturnToGame);
    EXPECT_FALSE(tourWindows.shown);
    EXPECT_TRUE(window->isShown());

    nextGame();
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kEightOff, 1002}));
    control::RunGameCommand(control::GameCommand::NewGame);
    view = tours::ViewTourWindow();
    EXPECT_EQ(view.Caption, "Pair (#1002)");
    // At the last game, "&Next Game" is hidden, Cancel becomes "&End Tour", and "&Save Tour" is
    // disabled.
    EXPECT_EQ(buttons(view), (std::vector<Shown>{{"&Next Game", false, true},
                                                 {"&End Tour", true, true},
                                                 {"&Tour Statistics", true, true},
                                                 {"&Game Statistics", true, true},
                                                 {"&Return to Game", true, true},
                                                 {"&Save Tour", true, false}}));
    press(TourButton::BeginTour);  // hidden: nothing
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kEightOff, 1002}));
    // Cancelling clears the running tour so that the next begin starts fresh.
    press(TourButton::CancelTour);

    // A tour of one game offers only "&End Tour" to move on.
    ASSERT_TRUE(begin("Single", 5));
    view = tours::ViewTourWindow();
    EXPECT_FALSE(button(view, TourButton::BeginTour).Visible);
    EXPECT_EQ(button(view, TourButton::CancelTour).Caption, "&End Tour");
}

TEST_F(TourTest, SavingAtGame4AndBeginningAgainResumesGame4WithItsMovesAndTheEarlierScores) {
    ASSERT_TRUE(begin("Small Table", 1000));
    press(TourButton::BeginTour);
    // Three moves after the first game land on game 4, number 1004.
    for (int game = 1; game < 4; ++game) nextGame();
    ASSERT_EQ(dealing(), (std::pair<int, std::int32_t>{kTowers, 1004}));
    // These are the scores of games 1 to 3, to compare after resuming.
    const std::vector<std::int32_t> earlier(tourState().TourScores.begin(), tourState().TourScores.begin() + 3);
    makeMove();
    const auto position = piles();
    const auto moves = engine::undoHistory().UndoList;

    // Saving closes the game window, leaves tour mode and sets the Save flag under the tour's
    // index. It writes both the state file and the game file named from the tour and player.
    control::RunGameCommand(control::GameCommand::SaveTour);
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(selection.shown);
    EXPECT_FALSE(engine::dealState().TourMode);
    EXPECT_EQ(stored("Save1"), "True");
    EXPECT_TRUE(fs::exists(dataFolder() + "Small Table_Nameless_save.krv"));
    EXPECT_EQ(persist::ReadSavedGameFile(dataFolder() + "Small Table_Nameless.krv")->UndoList, moves);
    // Saving ends no tour, so no history line is written.
    EXPECT_TRUE(tourHistory("Small Table").empty());

    // Clearing the state and reloading the tours stands in for a fresh start of the program.
    tourState() = {};
    persist::playerHooks().LoadTours();
    ASSERT_TRUE(begin("Small Table", 5));  // the saved number wins
    // The caption number is the saved tour number plus the position: 1000 + 4 = 1004.
    EXPECT_EQ(tourState().TourPosition, 4);
    EXPECT_EQ(tourState().TourNumber, 1000);
    EXPECT_EQ(std::vector<std::int32_t>(tourState().TourScores.begin(), tourState().TourScores.begin() + 3), earlier);
    EXPECT_EQ(tours::ViewTourWindow().Caption, "Small Table (#1004)");

    press(TourButton::BeginTour);
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kTowers, 1004}));
    EXPECT_EQ(piles(), position);
    EXPECT_EQ(engine::undoHistory().UndoList, moves);
    // The saved state is used up; the game file waits for the next save.
    EXPECT_EQ(stored("Save1"), "False");
    EXPECT_FALSE(fs::exists(dataFolder() + "Small Table_Nameless_save.krv"));
    EXPECT_FALSE(tours::LoadSavedTour());
}

TEST_F(TourTest, ASavedStateThatCannotBeReadOrDoesNotFitTheTourIsNone) {
    // Trio has three games and sits at index 2. Its state file holds the position, one score per
    // game, and then the tour number. For example, "2, 10, 0, 0, 77" means position 2, scores 10,
    // 0 and 0, and number 77.
    storeTours({{"Trio", "1 5 2 "}});
    const std::string saveFile = dataFolder() + "Trio_Nameless_save.krv";
    const struct {
        const char* what;
        std::string text;
        bool fits;
    } cases[] = {
        {"fits", "2\r\n10\r\n0\r\n0\r\n77\r\n", true},
        {"without line ends at the end", "3\n10\n20\n0\n77", true},
        {"position 0", "0\r\n10\r\n0\r\n0\r\n77\r\n", false},
        {"position past the last game", "4\r\n10\r\n0\r\n0\r\n77\r\n", false},
        {"a score too few", "2\r\n10\r\n0\r\n77\r\n", false},
        {"a score too many", "2\r\n10\r\n0\r\n0\r\n0\r\n77\r\n", false},
        {"a score no game reaches", "2\r\n105\r\n0\r\n0\r\n77\r\n", false},
        {"a negative tour number", "2\r\n10\r\n0\r\n0\r\n-77\r\n", false},
        {"not a number", "2\r\n10\r\nten\r\n0\r\n77\r\n", false},
        {"too large", "2\r\n10\r\n0\r\n0\r\n77\r\n" + std::string(std::size_t{70} << 10, '\n'), false},
    };
    for (const auto& c : cases) {
        writeFile(saveFile, c.text);
        // The flag is set again in each case, so every case is read as a saved state.
        ASSERT_TRUE(tours::SetSavedTourFlag(2, true));
        tourState().TourNumber = 5;
        // Even a rejected state lets the tour begin, from position 1 with the number set
        // beforehand.
        EXPECT_EQ(begin("Trio", 5), true) << c.what;
        // std::stoi reads only the leading position line. For example, "3\n10…" gives 3.
        EXPECT_EQ(tourState().TourPosition, c.fits ? std::stoi(c.text) : 1) << c.what;
        EXPECT_EQ(tourState().TourNumber, c.fits ? 77 : 5) << c.what;
        // Ending the tour clears it before the next case.
        tours::EndTour();
    }
    // Without its flag, a file is no saved state.
    writeFile(saveFile, "2\r\n10\r\n0\r\n0\r\n77\r\n");
    EXPECT_TRUE(begin("Trio", 5));
    EXPECT_EQ(tourState().TourPosition, 1);
}

TEST_F(TourTest, CancellingWritesNoHistoryAndEndingAfterTheLastGameWritesTheTotal) {
    player().Stats = true;
    player().Saving = false;
    storeTours({{"Pair", "1 1 "}});
    // The won-game window is wired to answer wins, so the test can prove that a tour win bypasses
    // it.
    play::gameEndHooks().AnswerWin = control::ShowWonGame;
    ASSERT_TRUE(begin("Pair", 500));
    press(TourButton::BeginTour);
    makeMove();
    // A move has been made, so cancelling here counts the game as a loss and writes no history.
    control::RunGameCommand(control::GameCommand::NewGame);
    press(TourButton::CancelTour);
    EXPECT_FALSE(engine::dealState().TourMode);
    EXPECT_FALSE(window->isShown());
    EXPECT_FALSE(tourWindows.shown);
    EXPECT_TRUE(selection.shown);
    EXPECT_TRUE(tourHistory("Pair").empty());
    EXPECT_EQ(record(kFreeCell).Losses, 1);  // the game left unwon, once

    player().Saving = true;  // a tour game is never kept as the player's own
    ASSERT_TRUE(begin("Pair", 500));
    press(TourButton::BeginTour);
    oneCardFromAWin();
    sendTheLastCardHome();  // the win goes to the tour window
    EXPECT_EQ(wonGame.showings, 0);
    EXPECT_TRUE(tourWindows.shown && tourWindows.modal);
    // All 52 cards at home score 52.
    EXPECT_EQ(tourState().TourScores[0], 52);
    press(TourButton::BeginTour);
    // The second game's number is 500 + 2.
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kFreeCell, 502}));
    makeMove();
    const std::int32_t second = engine::GameScore();
    // In tour mode, NextGame opens the tour window instead of moving on.
    control::RunGameCommand(control::GameCommand::NextGame);  // "&View Tour"
    EXPECT_TRUE(tourWindows.shown && tourWindows.modal);
    press(TourButton::CancelTour);  // "&End Tour"

    const auto lines = tourHistory("Pair");
    ASSERT_EQ(lines.size(), 1u);
    // The line records the last game's number and the total of both scores.
    EXPECT_EQ(lines[0], (persist::HistoryEntry{502, 52 + second, {2012, 9, 15, 14, 3, 22}, false}));
    const persist::GameRecord freeCell = record(kFreeCell);
    EXPECT_EQ(freeCell.Wins, 1);
    // The two losses are the game cancelled in the first tour and the second game, which was left
    // unwon when the tour ended.
    EXPECT_EQ(freeCell.Losses, 2);
    EXPECT_TRUE(selection.shown);
    EXPECT_FALSE(engine::dealState().TourMode);
    // Even with saving on, no saved game is kept for the tour's game.
    EXPECT_FALSE(persist::HasSavedGame(kFreeCell));
}

TEST_F(TourTest, TheGameWindowOfATourGameRenamesHidesAndAnswersItsCommandsForTheTour) {
    storeTours({{"Pair", "1 1 "}});
    ASSERT_TRUE(begin("Pair", 500));
    press(TourButton::BeginTour);
    // In tour mode the game menu and its buttons carry tour captions.
    for (const auto& [control, text] : std::vector<std::pair<std::string, std::string>>{
             {"mnuGame", "&Tour"},
             {"mnuNew", "&Next Tour Game"},
             {"cmdNew", "Next Tour Game"},
             {"mnuNext", "&View Tour"},
             {"cmdSelect", "View Tour"},
             {"mnuClose", "&End Tour"}})
        EXPECT_EQ(window->controlText(control), text) << control;
    // Commands that would leave the tour's sequence are hidden, and opening a game is disabled.
    for (const char* hidden : {"mnuPrevious", "mnuSelect", "cmdExit"}) EXPECT_FALSE(window->isVisible(hidden)) << hidden;
    for (const char* shown : {"mnuSaveTour", "cmdSaveTour"}) EXPECT_TRUE(window->isVisible(shown)) << shown;
    EXPECT_FALSE(window->isEnabled("mnuOpen"));

    const std::int32_t number = gameNumber();
    // Both commands are ignored. The number stays the same, the window stays open, and the tour
    // window is not shown again, since showings is still 1 from the begin.
    for (const auto command : {control::GameCommand::PreviousGame, control::GameCommand::OpenGame})
        control::RunGameCommand(command);
    EXPECT_EQ(gameNumber(), number);
    EXPECT_TRUE(window->isShown());
    EXPECT_EQ(tourWindows.showings, 1);
    // Statistics inside a tour hide the number box, as they do in the tour window.
    control::RunGameCommand(control::GameCommand::Statistics);
    EXPECT_EQ(statistics.shownWith, std::vector{ports::StatisticsNumberBox::Hidden});
    control::RunGameCommand(control::GameCommand::SelectGame);  // the "View Tour" button moves on
    EXPECT_TRUE(tourWindows.shown && tourWindows.modal);
    press(TourButton::ReturnToGame);

    // Out of tours the window is as designed again.
    control::RunGameCommand(control::GameCommand::NewGame);
    press(TourButton::CancelTour);
    // Opening a game outside the tour restores the designed captions and visibility.
    openGame(kFreeCell);
    EXPECT_EQ(window->controlText("mnuNew"), "");
    EXPECT_FALSE(window->isVisible("mnuSaveTour"));
    control::RunGameCommand(control::GameCommand::Statistics);
    // Outside tours, the number box is shown.
    EXPECT_EQ(statistics.shownWith.back(), ports::StatisticsNumberBox::Shown);
}

TEST_F(TourTest, ClosingTheGameWindowItselfLeavesTheTourWithoutHistoryAndKeepsNoGame) {
    player().Saving = true;
    storeTours({{"Pair", "1 1 "}});
    ASSERT_TRUE(begin("Pair", 500));
    press(TourButton::BeginTour);
    makeMove();
    // Closing ends the tour the way Cancel does: no history is written and no game is kept.
    control::RunGameCommand(control::GameCommand::Close);  // "&End Tour" of the game window
    EXPECT_FALSE(engine::dealState().TourMode);
    EXPECT_TRUE(selection.shown);
    EXPECT_TRUE(tourHistory("Pair").empty());
    EXPECT_FALSE(persist::HasSavedGame(kFreeCell));
    // No automatic save file is written either.
    EXPECT_FALSE(fs::exists(persist::AutomaticSavedGameFile(kFreeCell)));
}

TEST_F(TourTest, AGameThatCannotBeLaidOutIsPassedAndAfterTheLastOnlyTheEndRemains) {
    engine::catalogue().GameNames.emplace_back("Unplayable");  // designed, but nothing sets it up here
    // The first game cannot be laid out, so BeginTour passes to position 2. Its number is 10 + 2 =
    // 12, since the skipped game still uses up its number.
    storeTours({{"Gap", "17 1 17 "}});
    ASSERT_TRUE(begin("Gap", 10));
    press(TourButton::BeginTour);
    EXPECT_EQ(dealing(), (std::pair<int, std::int32_t>{kFreeCell, 12}));
    EXPECT_EQ(tourState().TourPosition, 2);
    EXPECT_FALSE(selection.shown);

    // Position 3 is passed as well, leaving no game. The game window closes and tour mode ends,
    // with only "&End Tour" left in the tour window.
    nextGame();
    EXPECT_FALSE(window->isShown());
    EXPECT_FALSE(selection.shown);
    EXPECT_TRUE(tourWindows.shown);
    EXPECT_FALSE(engine::dealState().TourMode);
    const tours::TourWindowView view = tours::ViewTourWindow();
    EXPECT_FALSE(button(view, TourButton::BeginTour).Visible);
    EXPECT_EQ(button(view, TourButton::CancelTour).Caption, "&End Tour");
    press(TourButton::CancelTour);
    ASSERT_EQ(tourHistory("Gap").size(), 1u);
    // The history keeps the last position's number, 10 + 3 = 13.
    EXPECT_EQ(tourHistory("Gap")[0].GameNumber, 13);
}

TEST_F(TourTest, ATourNamedWithoutAFileNameIsPlayedButNeitherSavedNorRecorded) {
    // "a/b" comes first at index 2 and Pair second at index 3.
    storeTours({{"a/b", "1 1 "}, {"Pair", "1 1 "}});
    ASSERT_TRUE(begin("a/b", 1));
    press(TourButton::BeginTour);
    nextGame();
    control::RunGameCommand(control::GameCommand::NewGame);
    press(TourButton::CancelTour);  // "&End Tour"
    EXPECT_TRUE(selection.shown);
    EXPECT_FALSE(engine::dealState().TourMode);
    ASSERT_TRUE(begin("Pair", 1));
    press(TourButton::BeginTour);
    // A save that fails leaves the tour without a saved state.
    std::filesystem::create_directories(dataFolder() + "Pair_Nameless_save.krv");
    control::RunGameCommand(control::GameCommand::SaveTour);
    // Save3 is Pair's flag, and it stays False because the save failed.
    EXPECT_EQ(stored("Save3"), "False");
    EXPECT_TRUE(selection.shown);
    // No tour left a file with the .lgt extension in the data folder.
    EXPECT_TRUE(persist::FilesNamed(dataFolder(), "", ".lgt").empty());
}

}  // namespace
}  // namespace tours_test
