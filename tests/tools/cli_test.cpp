// pellmara-cli run as a program: a scripted standard input, one JSON answer per line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::Each;

// The driver's whole run as the tests see it: each line of its standard output parsed as one JSON
// answer, in order, and its exit status. exitCode keeps -1 when the program was not started or did
// not exit normally, so a crash never passes for success.
struct CliRun {
    std::vector<json> answers;
    int exitCode = -1;
};

// A fresh folder of the test's own, which stands for the user's home and data folders.
std::filesystem::path testFolder() {
    // The folder is named after the running test and wiped first, so files left by an earlier run
    // of the same test cannot change this run's answers.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / ("pellmara_cli_" + test);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "home");
    return folder;
}

// Runs the driver in the test's folder: nothing of the user's is read or written.
CliRun runCli(const std::string& script, const std::string& options = "") {
    // Each call builds the folder afresh, so a test that runs the driver several times, as the
    // window-size test does, starts every run with an empty home.
    const std::filesystem::path folder = testFolder();
    const std::string input = (folder / "input.txt").string();
    // The script goes to a file and reaches the driver by redirection. Writing the std::string
    // with << sends every byte, NUL and non-UTF-8 bytes included, which the echo test depends on.
    std::ofstream(input, std::ios::binary) << script;
    const std::string home = (folder / "home").string();
    // HOME and the three XDG folders all point inside the test folder, so settings, data and
    // caches stay there. PELLMARA_CLI is joined to the neighbouring literals at compile time and
    // so must be a string literal. The options are pasted unquoted, so one string can carry
    // several flags. Standard error is thrown away: only standard output is read as answers.
    const std::string command = "HOME='" + home + "' XDG_DATA_HOME='" + home + "/data' XDG_CONFIG_HOME='" + home +
                                "/config' XDG_CACHE_HOME='" + home + "/cache' '" PELLMARA_CLI "' " + options + " < '" + input + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    // Reading until fread returns 0 collects all output before pclose waits for the child. Reading
    // first matters: waiting first could stall a driver blocked on a full pipe.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose gives a wait status, not the exit code. WIFEXITED and WEXITSTATUS take the code out
    // of it, and a killed driver leaves -1.
    const int status = pclose(pipe);

    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a bad line becomes a discarded value instead of throwing. It
        // is still pushed, so the answer at index i keeps matching the i-th answering command.
        json answer = json::parse(line, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << "not JSON: " << line;
        run.answers.push_back(std::move(answer));
    }
    return run;
}

// The default of true makes an answer without an "ok" field fail. The error has to be a non-empty
// string, so an answer of just {"ok": false} also fails. The command text only labels the failure.
void expectError(const json& answer, const std::string& command) {
    EXPECT_EQ(answer.value("ok", true), false) << command;
    EXPECT_TRUE(answer.contains("error") && answer["error"].is_string() && !answer["error"].get<std::string>().empty())
        << command;
}

TEST(HeadlessDriver, ShowsTheDealtLayoutAndGoesOnAfterErrors) {
    // Fourteen input lines give twelve answers. The blank line gets no answer, quit answers {"ok":
    // true}, and nothing after quit is read.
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
    // FreeCell lays out eight tableau piles, then four cells and four foundations, numbered from
    // 1. The 52 cards are dealt 7, 7, 7, 7, 6, 6, 6, 6, all face up.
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
    // The first column of game 1 pins down the shuffle. Any change in how a number becomes a deal
    // shows up here first.
    EXPECT_THAT(piles[0]["cards"].get<std::vector<int>>(), ElementsAre(24, 26, 41, 4, 42, 19, 45));

    const char* malformed[] = {"bogus", "show now", "play one", "open \"Nothing\"", "open FreeCell", "open 17",
                               "open \"unterminated"};
    // The seven refused commands answer in order at indexes 3 to 9, each with a non-empty error. A
    // bare game name and an unterminated quote are refused as well as unknown words.
    for (std::size_t i = 0; i < std::size(malformed); ++i) expectError(run.answers[3 + i], malformed[i]);
    // The show after the errors must equal the first show exactly, so no refused command touched
    // the game.
    EXPECT_EQ(run.answers[10], show) << "the game is still there after the errors";
    EXPECT_EQ(run.answers[11], json({{"ok", true}}));
}

TEST(HeadlessDriver, OpensByNumberRestartsAndRefusesCommandsWithoutAGame) {
    // Answers 0 and 1 show that show and restart need a game. The escaped quote in the script
    // reaches the driver as \' inside the quoted name, and the game must come back named Baker's
    // Game.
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
    // The restart must give back the identical layout and number. answers[5] is the restart's own
    // answer.
    EXPECT_EQ(run.answers[6], run.answers[4]) << "a restart deals the same game";
    EXPECT_EQ(run.answers[7]["ok"], true);

    // Milligan Cell has one pile more than the sixteen shown above. Pile 17, at index 16, is a
    // stock of 96 cards, all face down.
    const json& milligan = run.answers[10];
    EXPECT_EQ(milligan["index"], 16);
    EXPECT_EQ(milligan["piles"][16]["kind"], "stock");
    EXPECT_EQ(milligan["piles"][16]["cards"].size(), 96u);
    EXPECT_THAT(milligan["piles"][16]["up"].get<std::vector<int>>(), Each(0));
}

// Errors quote the input back short and printable, whatever its bytes: at most 80 characters, then
// "...", with what cannot be shown as \xNN and the rest as it came.
TEST(HeadlessDriver, ErrorsEchoInputShortAndPrintable) {
    using namespace std::string_literals;
    // Eighty characters is where echoed input is cut: a word of exactly 80 comes back whole, and
    // anything longer comes back as 80 characters and "...".
    const std::string eighty(80, 'z');
    std::string eightyUmlauts;
    // Each ë is two bytes in UTF-8. The 82 of them in "characters, not bytes" must come back as 80
    // characters, 160 bytes. A byte limit would have cut at 40.
    for (int i = 0; i < 80; ++i) eightyUmlauts += "\u00eb";
    const std::string unsaved = "/no-such-folder/" + std::string(100, 'f');
    // inGame sorts the cases into two scripts. The cases that need a game run after "open 1",
    // whose own answer then comes first.
    struct Case {
        const char* what;
        std::string command;
        std::string error;
        bool inGame = false;  // run in FreeCell game 1, else with no game open
    };
    // Several cases pin the rules. A NUL shows as \x00. Invalid UTF-8 is escaped byte by byte
    // while '(' stays. A tab, DEL and the two bytes of U+0085 are escaped as \x09, \x7F, \xC2\x85.
    // A quote and a backslash read from the name are escaped again on the way out. In the refused
    // tour name the leading slash counts as one of the 80 characters, leaving 79 z's.
    const Case cases[] = {
        {"a long word", std::string(10'000, 'z'), "unknown command \"" + eighty + "...\""},
        {"eighty characters", eighty, "unknown command \"" + eighty + "\""},
        {"a NUL", "bo\0gus"s, R"(unknown command "bo\x00gus")"},
        {"valid UTF-8", "Zo\u00eb", "unknown command \"Zo\u00eb\""},
        {"bytes that are not UTF-8: lone, overlong, surrogate, past U+10FFFF, cut short",
         "\xff\xc3(\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82",
         R"(unknown command "\xFF\xC3(\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE2\x82")"},
        {"C0, DEL and C1 controls", "open \"\x01\t\x7f\xc2\x85x\"", R"(no game is named "\x01\x09\x7F\xC2\x85x")"},
        {"a game name in three scripts", "open \"Zo\u00eb \u6e38\u620f \U0001f0a1\"",
         "no game is named \"Zo\u00eb \u6e38\u620f \U0001f0a1\""},
        {"characters, not bytes", "open \"" + eightyUmlauts + "\u00eb\u00eb\"",
         "no game is named \"" + eightyUmlauts + "...\""},
        {"a quote and a backslash", R"(open "a\"b\\c")", R"(no game is named "a\"b\\c")"},
        {"a long catalogue number", "open " + std::string(100, '0') + "17",
         "no game has the catalogue number " + std::string(80, '0') + "..."},
        {"a tour command", "tour " + std::string(100, 'z'), "unknown command \"tour " + eighty + "...\""},
        {"a tour name", "tour delete \"" + std::string(100, 'z') + "\"", "no tour is named \"" + eighty + "...\""},
        {"a refused tour name", "tour create \"/" + std::string(100, 'z') + "\" 1",
         "\"/" + std::string(79, 'z') + "...\" names a tour already, or cannot name its files"},
        {"a pile", "drag 1x 1 2", "no pile 1x", true},
        {"a long slot", "drag 1 " + std::string(100, '9') + " 2", "pile 1 has no slot " + std::string(80, '9') + "...",
         true},
        {"a file name", "save \"" + unsaved + "\"",
         "the game could not be saved to \"" + unsaved.substr(0, 80) + "...\"", true},
    };
    // Each group runs in a fresh driver, so the no-game cases never see a game left open by the
    // other group.
    for (const bool inGame : {false, true}) {
        std::vector<const Case*> ran;
        std::string script = inGame ? "open 1\n" : "";
        for (const Case& c : cases) {
            if (c.inGame != inGame) continue;
            script += c.command + "\n";
            ran.push_back(&c);
        }
        const CliRun run = runCli(script);
        const std::size_t first = inGame ? 1 : 0;
        // One answer per case plus the answer to "open 1" in the game group. An extra or missing
        // answer would shift every comparison, so this is an ASSERT.
        ASSERT_EQ(run.answers.size(), first + ran.size());
        for (std::size_t i = 0; i < ran.size(); ++i) {
            const json& answer = run.answers[first + i];
            EXPECT_EQ(answer.value("ok", true), false) << ran[i]->what;
            EXPECT_EQ(answer.value("error", ""), ran[i]->error) << ran[i]->what;
        }
    }
}

TEST(HeadlessDriver, RefusesABadWindowSize) {
    // Exit code 2 means the options were refused before any command ran: a zero width and a size
    // not written as WxH. The third run shows that a valid size still plays.
    EXPECT_EQ(runCli("quit\n", "--size 0x600").exitCode, 2);
    EXPECT_EQ(runCli("quit\n", "--size 800by600").exitCode, 2);
    const CliRun run = runCli("open 1\nshow\nquit\n", "--size 1024x768");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[1]["ok"], true);
    // Ratios of 1.5 and 2 are accepted elsewhere in these tests. These four must end the driver
    // with code 2: too small, too large, not a number, and a number with a suffix.
    for (const char* ratio : {"--dpr 0.5", "--dpr 5", "--dpr two", "--dpr 2x"})
        EXPECT_EQ(runCli("quit\n", ratio).exitCode, 2) << ratio;
}

// Automatic cards fill the window, whose surface has device pixels.
TEST(HeadlessDriver, ShowsTheCardSizeThatFitsTheWindowInDevicePixels) {
    // The lambda returns the "card" field of the show answer, empty if it is missing. The at(1)
    // throws, failing the test, when the driver gave fewer than two answers.
    const auto card = [](const std::string& options) {
        const CliRun run = runCli("open 1\nshow\n", options);
        return run.answers.at(1).value("card", std::vector<int>{});
    };
    const std::vector<int> window = card("--size 800x600");
    ASSERT_EQ(window.size(), 2u);
    EXPECT_GT(window[0], 71);
    const std::vector<int> large = card("--size 2560x1600 --screen 2560x1600");
    // Twelve card widths must span the 2560-pixel window, so a card is at least 214 pixels wide,
    // since 2560 / 12 is about 213.3.
    EXPECT_GE(large.at(0) * 12, 2560);
    // Twice the pixels each way, less what the steps of card heights round off.
    const std::vector<int> sharp = card("--size 800x600 --dpr 2");
    // This asks for at least 1.9 times the plain width rather than exactly 2. For example, a
    // 100-pixel card at ratio 1 allows 190 or more at ratio 2.
    EXPECT_GE(sharp.at(0) * 10, window[0] * 19);
}

std::vector<int> cardsOf(const json& show, int pile) {
    // Pile numbers start at 1 and the JSON array at 0, hence the minus one.
    return show["piles"][pile - 1]["cards"].get<std::vector<int>>();
}

TEST(HeadlessDriver, PlaysFreeCellGameOneByDragsAndUndoesBackToTheDeal) {
    struct Step {
        const char* drag;
        int pile;  // a pile the drag changed, and what it holds afterwards
        std::vector<int> cards;
    };
    // Each drag names its source pile, a slot counted from the bottom card at 1, and a target
    // pile. The listed pile and cards are what that pile holds right after the drag.
    const Step steps[] = {
        {"drag 6 6 9", 9, {16}},  // the Three of Diamonds to a free cell
        {"drag 8 6 10", 10, {10}},
        {"drag 5 6 8", 8, {31, 29, 3, 46, 20, 6}},
        {"drag 8 5 7", 7, {7, 39, 27, 17, 37, 8, 20, 6}},  // a block of two between columns
        {"drag 6 5 11", 11, {2}},
        {"drag 6 4 13", 13, {1}},  // the Ace of Clubs home
        {"drag 11 1 13", 13, {1, 2}},
    };
    // Autoplay is switched off so no card goes home by itself, and each drag changes only what the
    // step lists. Answers: four for the setup, two per step, one per undo, then show, redo, show,
    // which makes 4 + 3 × 7 + 3 = 28.
    std::string script = "open 1\nautoplay off\nplay 1\nshow\n";
    for (const Step& step : steps) script += std::string(step.drag) + "\nshow\n";
    for (std::size_t i = 0; i < std::size(steps); ++i) script += "undo\n";
    script += "show\nredo\nshow\n";

    // The mouse reaches the same cards when the window's surface has more pixels than the window.
    for (const char* options : {"", "--dpr 2", "--dpr 1.5 --size 1366x768"}) {
        SCOPED_TRACE(options);
        const CliRun run = runCli(script, options);
        ASSERT_EQ(run.answers.size(), 4 + 3 * std::size(steps) + 3);
        const json& dealt = run.answers[3];
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE(steps[i].drag);
            // Drag answers sit at even offsets from 4 and their shows one after. Step i's show is
            // answers[5 + 2i].
            EXPECT_EQ(run.answers[4 + 2 * i], json({{"ok", true}, {"moved", true}}));
            EXPECT_EQ(cardsOf(run.answers[5 + 2 * i], steps[i].pile), steps[i].cards);
        }
        // The show after the seventh step is answers[17]. Its undo count of 9 rather than 7 shows
        // that the two-card block counts one entry per card.
        const json& played = run.answers[3 + 2 * std::size(steps)];
        EXPECT_EQ(played["undo"], 9) << "seven moves, one of them a block of two";
        EXPECT_THAT(cardsOf(played, 6), ElementsAre(33, 12, 40));

        // undone indexes the show after the seven undos. The one before it is the last undo's
        // plain answer, and the two after are the redo and its show.
        const std::size_t undone = 4 + 3 * std::size(steps);
        EXPECT_EQ(run.answers[undone - 1], json({{"ok", true}}));
        EXPECT_EQ(run.answers[undone]["piles"], dealt["piles"]) << "back to the deal";
        EXPECT_EQ(run.answers[undone]["undo"], 0);
        EXPECT_EQ(run.answers[undone]["redo"], 9);
        // One redo brings back only the first move, so cell 9 again holds the first card dragged
        // there.
        EXPECT_EQ(cardsOf(run.answers[undone + 2], 9), std::vector<int>{16});
    }
}

TEST(HeadlessDriver, ClicksSnapshotsAndRefusals) {
    // Answers follow the commands one to one. Index 0 is refused, 1 to 3 set up game 1 without
    // autoplay, and 4 to 12 are moves and clicks. 13 is a show, 14 the return to the snapshot and
    // 15 its show, 16 switches kingonly on, 17 to 24 are refused, and 25 and 26 test kingonly in
    // Eight Off.
    const CliRun run = runCli(
        "undo\n"
        "open 1\n"
        "autoplay off\n"  // every move below stays where it was made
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
    ASSERT_EQ(run.answers.size(), 27u);
    expectError(run.answers[0], "undo without a game");
    const json moved = {{"ok", true}, {"moved", true}};
    const json stayed = {{"ok", true}, {"moved", false}};
    EXPECT_EQ(run.answers[4], moved);
    EXPECT_EQ(run.answers[5], stayed);
    EXPECT_EQ(run.answers[6], json({{"ok", true}}));
    EXPECT_EQ(run.answers[7], stayed) << "a click on a card that goes nowhere";
    EXPECT_EQ(run.answers[8], stayed);
    EXPECT_EQ(run.answers[9], moved);
    EXPECT_EQ(run.answers[10], moved);
    EXPECT_EQ(run.answers[11], moved);
    EXPECT_EQ(run.answers[12], stayed);
    EXPECT_THAT(cardsOf(run.answers[13], 13), ElementsAre(1, 2));
    EXPECT_THAT(cardsOf(run.answers[13], 9), ElementsAre(16));
    // The snapshot was taken after the first move only, so returning to it leaves one undo entry
    // and gives back pile 6 as it stood then.
    const json& atSnapshot = run.answers[15];
    EXPECT_THAT(cardsOf(atSnapshot, 13), ::testing::IsEmpty());
    EXPECT_THAT(cardsOf(atSnapshot, 6), ElementsAre(33, 12, 40, 1, 2));
    EXPECT_EQ(atSnapshot["undo"], 1);
    EXPECT_EQ(run.answers[16], json({{"ok", true}}));
    // These are refused for their arguments: a pile past the last, slot 0, a slot past the seventh
    // card, pile 17 when FreeCell has 16, a second slot in a one-card cell, a pile that is not a
    // number, click on pile 0, and a switch value other than on or off.
    const char* refused[] = {"drag 99 1 1", "drag 1 0 2", "drag 1 8 2",   "drag 1 7 17",
                             "right 9 2",   "dbl x 1",    "click 0",      "kingonly maybe"};
    for (std::size_t i = 0; i < std::size(refused); ++i) expectError(run.answers[17 + i], refused[i]);
    EXPECT_EQ(run.answers[25], json({{"ok", true}}));
    expectError(run.answers[26], "kingonly in a game without the option");
}

// Piles 1 to 8 and cells a to d of FreeCell game 1 (9 to 12), a solver's solution of it as
// source, destination and, for a block, "x" and its size; "h" sends a card home.
constexpr const char* kFreeCellOneSolution =
    "5a 5b 5c 5d 5h b2 8b a8 7a b7 58 6b 65 6h 5h 6h 76x2 b5 81 5b a5 85x2 8a 8h a2 7a 7h 3h 8h ch 8h 4h "
    "3c b3 4b 48 d4 b7 28x3 2d 2b a2 b4 31x2 3a 3b c3 b6 d6 7c 7b 73 34x3 53x3 2d 27 25 d7 2d 2h 1h 7h a2 "
    "62x2 32x2 36x2 1a 1h 13 71 18x2 17 1h 8h 8h 2h 2h 4h 6h 4h 1h 7h ah c1 8a 8c 8h c4 a4 6c 6h 6a 67 6h "
    "a1 2a 2h c2 a2 4c 4h 2a 2h 8h 1h 46 4h 48 4h bh 4b 4h 3h 4h 7h ch ah 6h 2h 8h 1h 5h dh 1c 1h bh ch";

// The solution as driver commands: drags by slot, double-clicks to send cards home.
std::string freeCellOneCommands() {
    // counts tracks the sizes of piles 1 to 12 as the solution plays, because the driver takes a
    // slot where the solution gives only a pile. For example, "5a" takes slot 6 of pile 5 and
    // leaves it 5 cards, and a later "76x2" from a pile of 8 takes slot 8 - 2 + 1 = 7.
    std::vector<int> counts = {7, 7, 7, 7, 6, 6, 6, 6, 0, 0, 0, 0};
    // Letters a to d become piles 9 to 12 and digits stand for themselves. 'h' never reaches this
    // lambda, as a home move goes to a double-click instead.
    const auto pileOf = [](char c) { return c >= 'a' ? 9 + (c - 'a') : c - '0'; };
    std::istringstream moves(kFreeCellOneSolution);
    std::string commands;
    for (std::string move; moves >> move;) {
        const int from = pileOf(move[0]);
        // A block is written like "76x2", so its size is the single digit at index 3. All other
        // moves carry one card.
        const int cards = move.size() > 2 ? move[3] - '0' : 1;
        const int slot = counts[from - 1] - cards + 1;
        counts[from - 1] -= cards;
        // A card sent home only leaves its pile. The foundations are not tracked, as no later move
        // in the solution takes a card from them.
        if (move[1] == 'h') {
            commands += "dbl " + std::to_string(from) + " " + std::to_string(slot) + "\n";
        } else {
            const int to = pileOf(move[1]);
            counts[to - 1] += cards;
            commands += "drag " + std::to_string(from) + " " + std::to_string(slot) + " " + std::to_string(to) + "\n";
        }
    }
    return commands;
}

std::string fileText(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, so the later starts_with checks fail
    // with the text shown instead of crashing.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

TEST(HeadlessDriver, AWonGameStaysOnTheTableUntilTheNextCommandAnswersTheWonGameWindow) {
    const std::string moves = freeCellOneCommands();
    // freeCellOneCommands ends every command with a newline, so counting newlines gives the number
    // of moves.
    const std::size_t moveCount = static_cast<std::size_t>(std::count(moves.begin(), moves.end(), '\n'));
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "pellmara_cli_won_data";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Autoplay stays off so that every card reaches home by an explicit double-click from the
    // solution. Then no move finds its card gone.
    const CliRun run = runCli("player Tester\nopen 1\nautoplay off\nplay 1\n" + moves +
                                  "show\n"
                                  "drag 13 13 1\n"  // a King back from its foundation
                                  "dbl 1 1\n"  // and home again: no second win
                                  "show\n"
                                  "restart\n"
                                  "show\n",
                              "--data-dir '" + data.string() + "'");
    // Four setup answers, one per move, then six for the show, drag, double-click, show, restart
    // and show.
    ASSERT_EQ(run.answers.size(), 4 + moveCount + 6);
    // An ASSERT stops at the first refused move and numbers it from 1, which keeps the following
    // answers from being misread.
    for (std::size_t i = 4; i < 4 + moveCount; ++i) ASSERT_EQ(run.answers[i]["moved"], true) << "move " << i - 3;
    const json& won = run.answers[4 + moveCount];
    EXPECT_EQ(won["won"], true);
    EXPECT_EQ(won["wonShown"], 1);
    EXPECT_EQ(won["score"], 52);
    EXPECT_EQ(run.answers[5 + moveCount]["moved"], true);
    EXPECT_EQ(run.answers[6 + moveCount]["moved"], true);
    const json& again = run.answers[7 + moveCount];
    EXPECT_EQ(again["won"], true);
    EXPECT_EQ(again["wonShown"], 1) << "the won-game window comes once a deal";
    // After the restart's answer, the show at 9 + moveCount must give game 1 again with its won
    // state, window count and score reset.
    const json& restarted = run.answers[9 + moveCount];
    EXPECT_EQ(restarted["won"], false);
    EXPECT_EQ(restarted["wonShown"], 0);
    EXPECT_EQ(restarted["score"], 0);
    EXPECT_EQ(restarted["number"], 1);

    // Game results are logged per player and game under the data folder. The line must begin with
    // game 1 and its score of 52 and end with the won mark and a CRLF.
    const std::string history = fileText(data / "Tester_FreeCell.log");
    EXPECT_TRUE(history.starts_with("1,52,#")) << history;
    EXPECT_TRUE(history.ends_with(",#TRUE#\r\n")) << history;
}

TEST(HeadlessDriver, HintsAutoMoveAndTheAutoPlaySwitch) {
    // Answers: 0 hint without a game, 3 automove refused while autoplay is on, 5 to 7 drags, 8
    // show, 9 autoplay on, 10 show, 11 autoplay off, 12 automove, 13 hint, 14 show, 15 a bad
    // switch value, and 17 autoplay in a game without it.
    const CliRun run = runCli(
        "hint\n"
        "open 1\n"
        "play 1\n"
        "automove\n"  // not offered while autoplay is on
        "autoplay off\n"
        "drag 6 6 9\n"
        "drag 6 5 10\n"
        "drag 6 4 11\n"  // the Ace of Clubs to a cell
        "show\n"
        "autoplay on\n"  // plays both Aces and the Two of Clubs at once
        "show\n"
        "autoplay off\n"
        "automove\n"
        "hint\n"
        "show\n"
        "autoplay maybe\n"
        "open \"Spidercells\"\n"
        "autoplay on\n");
    ASSERT_EQ(run.answers.size(), 18u);
    expectError(run.answers[0], "hint without a game");
    expectError(run.answers[3], "automove while autoplay is on");
    EXPECT_EQ(run.answers[8]["autoplay"], false);
    EXPECT_EQ(run.answers[8]["score"], 0);
    // Switching autoplay back on is itself a move: it answers moved true and plays the waiting
    // cards at once.
    EXPECT_EQ(run.answers[9], json({{"ok", true}, {"moved", true}}));
    const json& played = run.answers[10];
    EXPECT_EQ(played["autoplay"], true);
    EXPECT_THAT(cardsOf(played, 13), ElementsAre(40));
    EXPECT_THAT(cardsOf(played, 14), ElementsAre(1, 2));
    EXPECT_EQ(run.answers[12], json({{"ok", true}, {"moved", false}})) << "nothing more goes home";
    EXPECT_EQ(run.answers[13], json({{"ok", true}, {"moved", true}}));
    // The hint made a move, since the undo count grew by exactly one after the show at index 10.
    EXPECT_EQ(run.answers[14]["undo"], played["undo"].get<int>() + 1);
    EXPECT_EQ(run.answers[14]["autoplay"], false);
    expectError(run.answers[15], "autoplay maybe");
    expectError(run.answers[17], "autoplay in a game without the option");
}

TEST(HeadlessDriver, OpensDealsAndClosesGamesAsTheGameWindowDoes) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "pellmara_cli_games_data";
    std::filesystem::remove_all(data);
    // Answers: game 101 after next from 100, 100 after prev, and game 1 kept at prev. Player is
    // refused with a game open but accepted after close. A one-letter name is refused. The final
    // new gives a fresh deal with undo 0.
    const CliRun run = runCli(
        "open 1\n"
        "play 100\n"
        "next\n"
        "show\n"
        "prev\n"
        "show\n"
        "play 1\n"
        "prev\n"  // nothing below game 1
        "show\n"
        "player Ann\n"  // not while a game is open
        "close\n"
        "show\n"
        "player x\n"
        "player Ann\n"
        "open 1\n"
        "play 5\n"
        "drag 6 6 9\n"
        "new\n"  // the game left with a move counts as lost
        "show\n",
        "--data-dir '" + data.string() + "'");
    ASSERT_EQ(run.answers.size(), 19u);
    EXPECT_EQ(run.answers[3]["number"], 101);
    EXPECT_EQ(run.answers[5]["number"], 100);
    EXPECT_EQ(run.answers[8]["number"], 1);
    expectError(run.answers[9], "player with a game open");
    EXPECT_EQ(run.answers[10], json({{"ok", true}}));
    expectError(run.answers[11], "show after close");
    expectError(run.answers[12], "a name too short");
    EXPECT_EQ(run.answers[13], json({{"ok", true}, {"player", "Ann"}}));
    EXPECT_EQ(run.answers[16], json({{"ok", true}, {"moved", true}}));
    EXPECT_EQ(run.answers[18]["player"], "Ann");
    EXPECT_EQ(run.answers[18]["undo"], 0);

    // The data folder was removed beforehand, so the driver itself created these files for the
    // player Ann.
    EXPECT_TRUE(std::filesystem::exists(data / "global.ini"));
    EXPECT_TRUE(std::filesystem::exists(data / "Ann.dat"));
    const std::string history = fileText(data / "Ann_FreeCell.log");
    // Only game 5, left after a move by "new", was logged, and logged as lost. Game 1 was closed
    // with no move made.
    EXPECT_TRUE(history.starts_with("5,")) << history;
    EXPECT_TRUE(history.ends_with(",#FALSE#\r\n")) << history;
}

TEST(HeadlessDriver, KeepsResumesSavesAndOpensGames) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "pellmara_cli_saved";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string data = (folder / "data").string(), kept = (folder / "kept.krv").string();
    // Answer indexes: 4 close keeps the game, 6 the resumed show, 7 save, 9 openfile, 10 its show,
    // and 12 the refused open of a FreeCell file in Eight Off. 13 shows that refusal closed the
    // window, and 14 and 15 turn saving off twice.
    const CliRun run = runCli(
        "player Ann\n"
        "open 1\n"
        "play 1\n"
        "drag 6 6 9\n"
        "close\n"  // with saving on the game is kept, not lost
        "open 1\n"
        "show\n"  // 6: resumed
        "save \"" + kept + "\"\n"
        "new\n"
        "openfile \"" + kept + "\"\n"
        "show\n"  // 10: the saved game again
        "open 5\n"
        "openfile \"" + kept + "\"\n"  // 12: a FreeCell game opened in Eight Off
        "show\n"
        "saving off\n"
        "saving off\n",
        "--data-dir '" + data + "'");
    ASSERT_EQ(run.answers.size(), 16u);
    EXPECT_EQ(run.answers[6]["number"], 1);
    EXPECT_EQ(run.answers[6]["undo"], 1);
    EXPECT_EQ(cardsOf(run.answers[6], 9), std::vector<int>{16});
    EXPECT_EQ(run.answers[7], json({{"ok", true}}));
    EXPECT_EQ(run.answers[10]["piles"], run.answers[6]["piles"]);
    // The refusal is an exact text, checked whole.
    EXPECT_EQ(run.answers[12], json({{"ok", false}, {"error", "The game file opened is not a saved Eight Off game."}}));
    expectError(run.answers[13], "show once the window closed");
    EXPECT_EQ(run.answers[14], json({{"ok", true},
                                     {"saving", false},
                                     {"messages", {"Game Saving: Turning Game Saving off will destroy all currently "
                                                   "saved games for Ann.  Do you want to remove Game Saving?"}}}));
    // Turning saving off a second time answers without the confirmation message.
    EXPECT_EQ(run.answers[15], json({{"ok", true}, {"saving", false}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "FreeCell_Ann.krv"));
    // Only "new" gave the game up; closing kept it.
    const std::string history = fileText(folder / "data" / "Ann_FreeCell.log");
    // Closing with saving on kept game 1 unlogged, so the log holds exactly one line.
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1) << history;
}

TEST(HeadlessDriver, ShowsTheOpenGamesStatisticsAsItsWindowDoes) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "pellmara_cli_stats_data";
    std::filesystem::remove_all(data);
    // Moving in game 7 and then dealing game 8 logs game 7 as a loss. Autoplay is on here, so the
    // drag also sent a card home.
    const CliRun run = runCli("player Ann\nopen 1\nplay 7\ndrag 6 6 9\nplay 8\nstats\n", "--data-dir '" + data.string() + "'");
    ASSERT_EQ(run.answers.size(), 6u);
    const json& stats = run.answers[5];
    EXPECT_EQ(stats["caption"], "Ann's statistics for FreeCell");
    ASSERT_EQ(stats["summary"].size(), 5u);
    EXPECT_EQ(stats["summary"][0], "Games:  1   Wins: 0   Losses:  1    (0.0%)");
    ASSERT_EQ(stats["history"].size(), 1u);
    EXPECT_EQ(stats["history"][0][0], 7);
    // The second column comes back as a string, not a number.
    EXPECT_EQ(stats["history"][0][1], "1");  // autoplay took an Ace home after the drag
    EXPECT_TRUE(stats["history"][0][2].get<std::string>().starts_with("20")) << stats["history"][0][2];
}

TEST(HeadlessDriver, CreatesPlaysSavesResumesAndEndsToursAsTheirWindowsDo) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "pellmara_cli_tours_data";
    std::filesystem::remove_all(data);
    // Answers: 1 create, 2 begin at number 1000, 3 begin refused with a game open, 4 show, 5 next,
    // 7 save, 8 show refused once saved, 9 resume, 10 show, 11 next, 12 next refused at the last
    // game, 13 end, 14 tour show refused.
    const CliRun run = runCli(
        "player Ann\n"
        "tour create \"Trio\" 5 \"FreeCell\" 1\n"
        "tour begin \"Trio\" 1000\n"
        "tour begin Trio\n"  // 3: a game is open
        "show\n"
        "tour next\n"  // 5
        "drag 6 6 9\n"
        "tour save\n"  // 7
        "show\n"
        "tour begin Trio 5\n"  // 9: the saved number wins
        "show\n"
        "tour next\n"
        "tour next\n"  // 12: the last game
        "tour end\n"  // 13
        "tour show\n",
        "--data-dir '" + data.string() + "'");
    ASSERT_EQ(run.answers.size(), 15u);
    // The game list of create takes catalogue numbers and names alike. Here 5 and 1 come back as
    // Eight Off and FreeCell.
    EXPECT_EQ(run.answers[1], json({{"ok", true}, {"tour", "Trio"}, {"games", {"Eight Off", "FreeCell", "FreeCell"}}}));
    // perfect is the sum of full scores, 3 × 52 = 156.
    EXPECT_EQ(run.answers[2], json({{"ok", true},
                                    {"tour", "Trio"},
                                    {"position", 1},
                                    {"number", 1000},
                                    {"games", {"Eight Off", "FreeCell", "FreeCell"}},
                                    {"scores", {0, 0, 0}},
                                    {"perfect", 156}}));
    expectError(run.answers[3], "tour begin with a game open");
    EXPECT_EQ(run.answers[4]["game"], "Eight Off");
    // Game numbers follow the tour's number and position: position 1 of tour 1000 is game 1001,
    // and position 2 is 1002.
    EXPECT_EQ(run.answers[4]["number"], 1001);
    EXPECT_EQ(run.answers[5]["position"], 2);
    EXPECT_EQ(run.answers[7], json({{"ok", true}, {"saved", true}}));
    expectError(run.answers[8], "show once the tour was saved");
    EXPECT_EQ(run.answers[9]["position"], 2);
    // The number given to begin is ignored when the tour was saved, and the tour resumes at
    // position 2.
    EXPECT_EQ(run.answers[9]["number"], 1000);
    EXPECT_EQ(run.answers[10]["game"], "FreeCell");
    EXPECT_EQ(run.answers[10]["number"], 1002);
    EXPECT_EQ(run.answers[10]["undo"], 1);  // the saved move, replayed
    EXPECT_EQ(run.answers[11]["position"], 3);
    expectError(run.answers[12], "tour next at the last game");
    EXPECT_EQ(run.answers[13], json({{"ok", true}, {"recorded", true}}));
    expectError(run.answers[14], "tour show once the tour ended");
    const std::string history = fileText(data / "Ann_Trio.lgt");
    EXPECT_TRUE(history.starts_with("1003,")) << history;
    // Ending the tour records a single line in the tour's own log.
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1) << history;
}

TEST(HeadlessDriver, RefusesTourCommandsThatItsWindowsWouldNotOffer) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "pellmara_cli_tour_refusals";
    std::filesystem::remove_all(data);
    // Answers 1 to 5 are refused for their argument counts or subcommand. 6 to 15 are refused by
    // rule: no count, a bad name, a count of 99, deleting a tour that is not there, beginning a
    // missing tour, a negative number, and next, save, end and show with no tour begun. 16 to 19
    // cover a tour with no games.
    const CliRun run = runCli(
        "player Ann\n"
        "tour\n"
        "tour bogus\n"
        "tour begin\n"
        "tour begin a b c\n"
        "tour show now\n"
        "tour create \"Grand\"\n"
        "tour create \"a/b\" 1\n"
        "tour create \"Mine\" 99\n"
        "tour delete \"Small Table\"\n"
        "tour begin \"Nothing\"\n"
        "tour begin \"Grand\" -1\n"
        "tour next\n"
        "tour save\n"
        "tour end\n"
        "tour show\n"
        "tour create Empty\n"
        "tour begin Empty\n"
        "tour delete Empty\n"
        "tour delete Empty\n",
        "--data-dir '" + data.string() + "'");
    ASSERT_EQ(run.answers.size(), 20u);
    EXPECT_EQ(run.answers[1], json({{"ok", false}, {"error", "tour takes at least 1 argument"}}));
    EXPECT_EQ(run.answers[2], json({{"ok", false}, {"error", "unknown command \"tour bogus\""}}));
    EXPECT_EQ(run.answers[3], json({{"ok", false}, {"error", "tour begin takes 1 or 2 arguments"}}));
    EXPECT_EQ(run.answers[4], run.answers[3]);
    EXPECT_EQ(run.answers[5], json({{"ok", false}, {"error", "tour show takes 0 arguments"}}));
    for (std::size_t i = 6; i <= 15; ++i) expectError(run.answers[i], "refused tour command " + std::to_string(i));
    EXPECT_EQ(run.answers[16]["games"], json::array());
    // A tour can be created with no games, but it cannot be begun.
    EXPECT_EQ(run.answers[17], json({{"ok", false}, {"error", "The tour Empty has no games to play."}}));
    EXPECT_EQ(run.answers[18],
              json({{"ok", true}, {"messages", {"Delete Tour: Are you sure you want to delete the tour Empty?"}}}));
    // The second delete fails because the first removed the tour.
    expectError(run.answers[19], "tour delete of a deleted tour");
}

}  // namespace

namespace {

// The line "solve" answers, made with the driver's own drag and click commands, wins from the
// position it was asked on; the position is left as it was.
TEST(HeadlessDriver, SolvesFromThePositionAndItsLineWinsWhenMade) {
    // Penguin game 2 after one right-click gives a position that is not the deal, so the test
    // shows solving starts from where play stands.
    const std::string position = "open \"Penguin\"\nplay 2\nright 1 7\n";
    // Answers: 3 show, 4 solve, 5 show, 6 solve with a limit of 0, refused, and 7 quit.
    const CliRun asked = runCli(position + "show\nsolve 20\nshow\nsolve 0\nquit\n");
    ASSERT_EQ(asked.answers.size(), 8u);
    const json& found = asked.answers[4];
    ASSERT_EQ(found.value("verdict", ""), "winnable") << found.dump();
    EXPECT_GT(found.value("positions", 0), 1);
    // The search moves cards while it tries lines, yet the table and the undo count must come back
    // as they were.
    EXPECT_EQ(asked.answers[5]["piles"], asked.answers[3]["piles"]);
    EXPECT_EQ(asked.answers[5]["undo"], asked.answers[3]["undo"]);
    expectError(asked.answers[6], "solve 0");

    std::string replay = position;
    for (const json& move : found["moves"]) {
        std::string command;
        // Each move is a list of words. Strings are copied as they are and numbers printed as
        // JSON, making a driver command such as "drag 1 7 14".
        for (const json& word : move) command += (command.empty() ? "" : " ") + (word.is_string() ? word.get<std::string>() : word.dump());
        replay += command + "\n";
    }
    const CliRun made = runCli(replay + "show\nquit\n");
    ASSERT_EQ(made.answers.size(), found["moves"].size() + 5);
    // Answers 0 to 2 belong to the setup, and the last two are the show and quit. Every answer
    // between them is a move that must have moved.
    for (std::size_t i = 3; i + 2 < made.answers.size(); ++i)
        EXPECT_EQ(made.answers[i].value("moved", false), true) << "move " << i - 2;
    EXPECT_EQ(made.answers[made.answers.size() - 2].value("won", false), true);
}

TEST(HeadlessDriver, PlaysByKeys) {
    // Answers: 2 first Right, 3 second Right, 4 Space, 5 Right, 6 and 7 the two Escapes, 8 Space,
    // and 9 Tab, which is refused.
    const CliRun run = runCli(
        "open \"FreeCell\"\nplay 1\n"
        "key Right\nkey Right\nkey Space\nkey Right\nkey Escape\nkey Escape\nkey Space\nkey Tab\nquit\n");
    ASSERT_EQ(run.answers.size(), 11u);
    const auto focus = [&](std::size_t i) { return run.answers[i]["focus"]; };
    // The first arrow key only shows the focus frame, on the top card of pile 1, slot 7 of its
    // seven cards.
    EXPECT_EQ(focus(2), json({{"shown", true}, {"pile", 1}, {"slot", 7}, {"lifted", false}})) << "the first key shows the frame";
    EXPECT_EQ(focus(3)["pile"], 2);
    EXPECT_EQ(focus(4)["lifted"], true);
    EXPECT_EQ(focus(5)["pile"], 3);
    // The first Escape drops the lifted card back unmoved. The second hides the frame, as answer 7
    // shows.
    EXPECT_EQ(focus(6)["lifted"], false);
    EXPECT_EQ(run.answers[6]["moved"], false) << "Escape puts the card back";
    EXPECT_EQ(focus(7)["shown"], false);
    EXPECT_EQ(run.answers[8]["moved"], false) << "with the frame hidden Space redoes, and there is nothing to redo";
    expectError(run.answers[9], "key Tab");
}

}  // namespace
