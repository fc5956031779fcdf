/*
 * Checks the text form of the game history. FormatHistoryLine writes one entry as a CRLF-ended
 * line: two numbers, a timestamp between # signs and a TRUE/FALSE between # signs. ParseHistory
 * reads such text back into entries plus a count of unreadable lines. AppendHistoryLine and
 * ReadHistoryFile do the same against a file on disk.
 */
#include "persist/history.h"

#include "persist_fixture.h"

namespace persist_test {
namespace {

using persist::DateTime;
using persist::HistoryEntry;
using persist::ParseHistory;

// A won and a lost entry, with a negative second number and date fields small enough to need zero
// padding.
const HistoryEntry kWon{11982, 52, DateTime{2012, 9, 15, 14, 3, 22}, true};
const HistoryEntry kLost{7, -3, DateTime{1999, 1, 2, 0, 0, 9}, false};

TEST(History, LineFormat) {
    // Every date and time field takes two digits after padding (01, 02, 00, 09), and the boolean
    // is written in upper case.
    EXPECT_EQ(persist::FormatHistoryLine(kWon), "11982,52,#2012-09-15 14:03:22#,#TRUE#\r\n");
    EXPECT_EQ(persist::FormatHistoryLine(kLost), "7,-3,#1999-01-02 00:00:09#,#FALSE#\r\n");
}

TEST(History, ReadsWhatItWrites) {
    const auto text = persist::FormatHistoryLine(kWon) + persist::FormatHistoryLine(kLost);
    // A History compares as its entries followed by the count of unreadable lines, here 0.
    EXPECT_EQ(ParseHistory(text), (persist::History{{kWon, kLost}, 0}));
}

TEST(History, AcceptsPlainLineEndsRepeatedCarriageReturnsAndAMissingLastEnd) {
    // Lower-case #false# is accepted, and the empty line between "\r\r\n" and "\n" is skipped
    // rather than counted as unreadable.
    EXPECT_EQ(ParseHistory("11982,52,#2012-09-15 14:03:22#,#TRUE#\r\r\n\n7,-3,#1999-01-02 00:00:09#,#false#"),
              (persist::History{{kWon, kLost}, 0}));
}

TEST(History, AnUnreadableLineIsCountedAndTheLinesAfterItStillCount) {
    const auto good = persist::FormatHistoryLine(kWon);
    // Each bad line breaks one rule: a non-number, a date without # signs, month 13, hour 24,
    // missing seconds, a boolean other than TRUE or FALSE, an extra field, too few fields, a line
    // of one blank, and a first number too large to read.
    for (const std::string bad : {
             "x,52,#2012-09-15 14:03:22#,#TRUE#", "1,52,2012-09-15 14:03:22,#TRUE#", "1,52,#2012-13-15 14:03:22#,#TRUE#",
             "1,52,#2012-09-15 24:03:22#,#TRUE#", "1,52,#2012-09-15 14:03#,#TRUE#", "1,52,#2012-09-15 14:03:22#,#YES#",
             "1,52,#2012-09-15 14:03:22#,#TRUE#,extra", "1,52", " ", "99999999999,52,#2012-09-15 14:03:22#,#TRUE#"}) {
        // The bad line sits between two good ones, so the expected result shows that it was
        // counted once and that reading went on after it.
        EXPECT_EQ(ParseHistory(good + bad + "\r\n" + good), (persist::History{{kWon, kWon}, 1})) << bad;
    }
}

using HistoryFile = PersistTest;

TEST_F(HistoryFile, AppendingEndsACutLineWithExactlyCrLf) {
    const auto path = (root() / "Bob_FreeCell.log").string();
    // A file that does not exist yet reads as an empty history rather than as an error.
    EXPECT_EQ(persist::ReadHistoryFile(path), persist::History{});
    ASSERT_TRUE(persist::AppendHistoryLine(path, kWon));
    writeFile(path, readFile(path) + "12,3");  // a line cut short
    ASSERT_TRUE(persist::AppendHistoryLine(path, kLost));
    writeFile(path, readFile(path) + "13,4\r");  // cut between its CR and LF
    ASSERT_TRUE(persist::AppendHistoryLine(path, kWon));
    const auto won = persist::FormatHistoryLine(kWon), lost = persist::FormatHistoryLine(kLost);
    // Before appending, a cut line is completed with "\r\n", or with only "\n" when its CR is
    // already there, so it never runs into the next entry.
    EXPECT_EQ(readFile(path), won + "12,3\r\n" + lost + "13,4\r\n" + won);
    // The two cut lines have too few fields, so they are counted as unreadable and the three good
    // entries still come through.
    EXPECT_EQ(persist::ReadHistoryFile(path), (persist::History{{kWon, kLost, kWon}, 2}));
}

}  // namespace
}  // namespace persist_test
