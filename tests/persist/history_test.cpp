#include "persist/history.h"

#include <gmock/gmock.h>

#include "persist_fixture.h"

namespace persist_test {
namespace {

using persist::DateTime;
using persist::HistoryEntry;
using persist::ParseHistory;
using ::testing::ElementsAre;

const HistoryEntry kWon{11982, 52, DateTime{2012, 9, 15, 14, 3, 22}, true};
const HistoryEntry kLost{7, -3, DateTime{1999, 1, 2, 0, 0, 9}, false};

TEST(History, LineFormat) {
    EXPECT_EQ(persist::FormatHistoryLine(kWon), "11982,52,#2012-09-15 14:03:22#,#TRUE#\r\n");
    EXPECT_EQ(persist::FormatHistoryLine(kLost), "7,-3,#1999-01-02 00:00:09#,#FALSE#\r\n");
}

TEST(History, ReadsWhatItWrites) {
    const auto text = persist::FormatHistoryLine(kWon) + persist::FormatHistoryLine(kLost);
    EXPECT_THAT(ParseHistory(text), ElementsAre(kWon, kLost));
}

TEST(History, AcceptsPlainLineEndsAndAMissingLastOne) {
    EXPECT_THAT(ParseHistory("11982,52,#2012-09-15 14:03:22#,#TRUE#\n7,-3,#1999-01-02 00:00:09#,#false#"),
                ElementsAre(kWon, kLost));
}

TEST(History, AMalformedLineEndsTheReading) {
    const auto good = persist::FormatHistoryLine(kWon);
    for (const std::string bad : {
             "x,52,#2012-09-15 14:03:22#,#TRUE#", "1,52,2012-09-15 14:03:22,#TRUE#", "1,52,#2012-13-15 14:03:22#,#TRUE#",
             "1,52,#2012-09-15 24:03:22#,#TRUE#", "1,52,#2012-09-15 14:03#,#TRUE#", "1,52,#2012-09-15 14:03:22#,#YES#",
             "1,52,#2012-09-15 14:03:22#,#TRUE#,extra", "1,52", "", "99999999999,52,#2012-09-15 14:03:22#,#TRUE#"}) {
        EXPECT_THAT(ParseHistory(good + bad + "\r\n" + good), ElementsAre(kWon)) << bad;
    }
}

using HistoryFile = PersistTest;

TEST_F(HistoryFile, AppendingCreatesTheFileAndStartsEachEntryOnItsOwnLine) {
    const auto path = (root() / "Bob_FreeCell.log").string();
    EXPECT_TRUE(persist::ReadHistoryFile(path).empty());
    ASSERT_TRUE(persist::AppendHistoryLine(path, kWon));
    writeFile(path, readFile(path) + "12,3");  // a line cut short
    ASSERT_TRUE(persist::AppendHistoryLine(path, kLost));
    EXPECT_EQ(readFile(path), persist::FormatHistoryLine(kWon) + "12,3\r\n" + persist::FormatHistoryLine(kLost));
}

}  // namespace
}  // namespace persist_test
