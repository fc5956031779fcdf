// pellmara-cli run as a program: a scripted standard input, one JSON answer per line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::Each;

struct CliRun {
    std::vector<json> answers;
    int exitCode = -1;
};

CliRun runCli(const std::string& script, const std::string& options = "") {
    // One script file per test, so that tests may run side by side.
    const std::string input = ::testing::TempDir() + "pellmara_cli_" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::ofstream(input, std::ios::binary) << script;
    const std::string command = "'" PELLMARA_CLI "' " + options + " < '" + input + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);

    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        json answer = json::parse(line, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << "not JSON: " << line;
        run.answers.push_back(std::move(answer));
    }
    return run;
}

void expectError(const json& answer, const std::string& command) {
    EXPECT_EQ(answer.value("ok", true), false) << command;
    EXPECT_TRUE(answer.contains("error") && answer["error"].is_string() && !answer["error"].get<std::string>().empty())
        << command;
}

TEST(HeadlessDriver, ShowsTheDealtLayoutAndGoesOnAfterErrors) {
    const CliRun run = runCli(
        "open \"FreeCell\"\n"
        "play 1\n"
        "show\n"
        "bogus\n"
        "show now\n"
        "play one\n"
        "open \"Nothing\"\n"
        "open FreeCell\n"
        "open 17\n"
        "open \"unterminated\n"
        "\n"
        "show\n"
        "quit\n"
        "show\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 12u);
    EXPECT_EQ(run.answers[0], json({{"ok", true}}));
    EXPECT_EQ(run.answers[1], json({{"ok", true}}));

    const json& show = run.answers[2];
    EXPECT_EQ(show["ok"], true);
    EXPECT_EQ(show["game"], "FreeCell");
    EXPECT_EQ(show["index"], 1);
    EXPECT_EQ(show["number"], 1);
    EXPECT_EQ(show["score"], 0);
    EXPECT_EQ(show["won"], false);
    EXPECT_EQ(show["undo"], 0);
    EXPECT_EQ(show["redo"], 0);
    const json& piles = show["piles"];
    ASSERT_EQ(piles.size(), 16u);
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        EXPECT_EQ(piles[i]["pile"], i + 1);
        EXPECT_EQ(piles[i]["kind"], i < 8 ? "tableau" : i < 12 ? "cell" : "foundation");
        EXPECT_EQ(piles[i]["up"].size(), piles[i]["cards"].size());
        EXPECT_THAT(piles[i]["up"].get<std::vector<int>>(), Each(1));
        counts.push_back(piles[i]["cards"].size());
    }
    EXPECT_THAT(counts, ElementsAre(7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(piles[0]["cards"].get<std::vector<int>>(), ElementsAre(24, 26, 41, 4, 42, 19, 45));

    const char* malformed[] = {"bogus", "show now", "play one", "open \"Nothing\"", "open FreeCell", "open 17",
                               "open \"unterminated"};
    for (std::size_t i = 0; i < std::size(malformed); ++i) expectError(run.answers[3 + i], malformed[i]);
    EXPECT_EQ(run.answers[10], show) << "the game is still there after the errors";
    EXPECT_EQ(run.answers[11], json({{"ok", true}}));
}

TEST(HeadlessDriver, OpensByNumberRestartsAndRefusesCommandsWithoutAGame) {
    const CliRun run = runCli(
        "show\n"
        "restart\n"
        "open 8\n"
        "play 23\n"
        "show\n"
        "restart\n"
        "show\n"
        "open \"Baker\\'s Game\"\n"
        "open \"Milligan Cell\"\n"
        "play 5\n"
        "show\n");
    ASSERT_EQ(run.answers.size(), 11u);
    expectError(run.answers[0], "show");
    expectError(run.answers[1], "restart");
    EXPECT_EQ(run.answers[4]["game"], "Baker's Game");
    EXPECT_EQ(run.answers[4]["number"], 23);
    EXPECT_EQ(run.answers[6], run.answers[4]) << "a restart deals the same game";
    EXPECT_EQ(run.answers[7]["ok"], true);

    const json& milligan = run.answers[10];
    EXPECT_EQ(milligan["index"], 16);
    EXPECT_EQ(milligan["piles"][16]["kind"], "stock");
    EXPECT_EQ(milligan["piles"][16]["cards"].size(), 96u);
    EXPECT_THAT(milligan["piles"][16]["up"].get<std::vector<int>>(), Each(0));
}

TEST(HeadlessDriver, AnswersStayJsonWhateverTheInput) {
    const CliRun run = runCli("open \"\xff\x01\\\"\"\nquit\n");
    ASSERT_EQ(run.answers.size(), 2u);
    expectError(run.answers[0], "open with odd bytes");
}

TEST(HeadlessDriver, RefusesABadWindowSize) {
    EXPECT_EQ(runCli("quit\n", "--size 0x600").exitCode, 2);
    EXPECT_EQ(runCli("quit\n", "--size 800by600").exitCode, 2);
    const CliRun run = runCli("open 1\nshow\nquit\n", "--size 1024x768");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1]["ok"], true);
}

std::vector<int> cardsOf(const json& show, int pile) {
    return show["piles"][pile - 1]["cards"].get<std::vector<int>>();
}

TEST(HeadlessDriver, PlaysFreeCellGameOneByDragsAndUndoesBackToTheDeal) {
    struct Step {
        const char* drag;
        int pile;  // a pile the drag changed, and what it holds afterwards
        std::vector<int> cards;
    };
    const Step steps[] = {
        {"drag 6 6 9", 9, {16}},  // the Three of Diamonds to a free cell
        {"drag 8 6 10", 10, {10}},
        {"drag 5 6 8", 8, {31, 29, 3, 46, 20, 6}},
        {"drag 8 5 7", 7, {7, 39, 27, 17, 37, 8, 20, 6}},  // a block of two between columns
        {"drag 6 5 11", 11, {2}},
        {"drag 6 4 13", 13, {1}},  // the Ace of Clubs home
        {"drag 11 1 13", 13, {1, 2}},
    };
    std::string script = "open 1\nplay 1\nshow\n";
    for (const Step& step : steps) script += std::string(step.drag) + "\nshow\n";
    for (std::size_t i = 0; i < std::size(steps); ++i) script += "undo\n";
    script += "show\nredo\nshow\n";

    const CliRun run = runCli(script);
    ASSERT_EQ(run.answers.size(), 3 + 3 * std::size(steps) + 3);
    const json& dealt = run.answers[2];
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].drag);
        EXPECT_EQ(run.answers[3 + 2 * i], json({{"ok", true}, {"moved", true}}));
        EXPECT_EQ(cardsOf(run.answers[4 + 2 * i], steps[i].pile), steps[i].cards);
    }
    const json& played = run.answers[2 + 2 * std::size(steps)];
    EXPECT_EQ(played["undo"], 9) << "seven moves, one of them a block of two";
    EXPECT_THAT(cardsOf(played, 6), ElementsAre(33, 12, 40));

    const std::size_t undone = 3 + 3 * std::size(steps);
    EXPECT_EQ(run.answers[undone - 1], json({{"ok", true}}));
    EXPECT_EQ(run.answers[undone]["piles"], dealt["piles"]) << "back to the deal";
    EXPECT_EQ(run.answers[undone]["undo"], 0);
    EXPECT_EQ(run.answers[undone]["redo"], 9);
    EXPECT_EQ(cardsOf(run.answers[undone + 2], 9), std::vector<int>{16});
}

TEST(HeadlessDriver, ClicksSnapshotsAndRefusals) {
    const CliRun run = runCli(
        "undo\n"
        "open 1\n"
        "play 1\n"
        "right 6 6\n"  // the Three of Diamonds goes to the first free cell
        "dbl 6 5\n"  // no foundation takes a Two yet
        "snapshot\n"
        "click 6\n"
        "drag 1 7 14\n"  // no foundation takes the Six of Spades: it goes back
        "drag 6 5 10\n"
        "dbl 6 4\n"  // the Ace of Clubs home
        "right 10 1\n"  // the Two after it
        "right 1 0\n"
        "show\n"
        "undosnap\n"
        "show\n"
        "kingonly on\n"
        "drag 99 1 1\n"
        "drag 1 0 2\n"
        "drag 1 8 2\n"
        "drag 1 7 17\n"
        "right 9 2\n"
        "dbl x 1\n"
        "click 0\n"
        "kingonly maybe\n"
        "open \"Eight Off\"\n"
        "kingonly on\n");
    ASSERT_EQ(run.answers.size(), 26u);
    expectError(run.answers[0], "undo without a game");
    const json moved = {{"ok", true}, {"moved", true}};
    const json stayed = {{"ok", true}, {"moved", false}};
    EXPECT_EQ(run.answers[3], moved);
    EXPECT_EQ(run.answers[4], stayed);
    EXPECT_EQ(run.answers[5], json({{"ok", true}}));
    EXPECT_EQ(run.answers[6], stayed) << "a click on a card that goes nowhere";
    EXPECT_EQ(run.answers[7], stayed);
    EXPECT_EQ(run.answers[8], moved);
    EXPECT_EQ(run.answers[9], moved);
    EXPECT_EQ(run.answers[10], moved);
    EXPECT_EQ(run.answers[11], stayed);
    EXPECT_THAT(cardsOf(run.answers[12], 13), ElementsAre(1, 2));
    EXPECT_THAT(cardsOf(run.answers[12], 9), ElementsAre(16));
    const json& atSnapshot = run.answers[14];
    EXPECT_THAT(cardsOf(atSnapshot, 13), ::testing::IsEmpty());
    EXPECT_THAT(cardsOf(atSnapshot, 6), ElementsAre(33, 12, 40, 1, 2));
    EXPECT_EQ(atSnapshot["undo"], 1);
    EXPECT_EQ(run.answers[15], json({{"ok", true}}));
    const char* refused[] = {"drag 99 1 1", "drag 1 0 2", "drag 1 8 2",   "drag 1 7 17",
                             "right 9 2",   "dbl x 1",    "click 0",      "kingonly maybe"};
    for (std::size_t i = 0; i < std::size(refused); ++i) expectError(run.answers[16 + i], refused[i]);
    EXPECT_EQ(run.answers[24], json({{"ok", true}}));
    expectError(run.answers[25], "kingonly in a game without the option");
}

}  // namespace
