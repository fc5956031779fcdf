/*
 * Tests the settings file reader and writer. ReadIniValue returns a stored value or the caller's
 * default, and WriteIniValue sets, replaces or deletes one key and stores the result. Failures are
 * reported through the installed message box as "Ini File error number N". The cases cover section
 * and key matching regardless of case or surrounding blanks, the DeleteEntry markers, the
 * 1022-character read limit, lines the parser does not understand, and refused names or values.
 * Further cases cover a parent path that is a file, a write limit standing in for a full disk, and
 * a folder in the file's place. ReplaceFile has its own test for links and permission bits.
 */
#include "persist/ini_file.h"

#include <sys/resource.h>

#include <csignal>

#include <gmock/gmock.h>

#include "persist/file_io.h"
#include "persist_fixture.h"

namespace persist_test {
namespace {

using persist::ReadIniValue;
using persist::WriteIniValue;

// Fixture that fixes the file path inside the test's root folder. Its read helper passes
// "<default>" so that a missing key can be told apart from an empty value.
class IniFile : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        path = (root() / "global.ini").string();
    }
    std::string read(std::string_view section, std::string_view key) {
        return ReadIniValue(path, section, key, "<default>");
    }
    std::string path;
};

TEST_F(IniFile, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(read("Global", "Players"), "<default>");
    ASSERT_TRUE(WriteIniValue(path, "Global", "Players", "3"));
    // The key exists, but only under [Global], so another section does not find it.
    EXPECT_EQ(read("Other", "Players"), "<default>");
    EXPECT_EQ(read("Global", "Current"), "<default>");
}

TEST_F(IniFile, CreatesTheFileAndSectionsOnDemand) {
    ASSERT_TRUE(WriteIniValue(path, "Global", "Players", "1"));
    ASSERT_TRUE(WriteIniValue(path, "Bob", "BobSaving", "True"));
    ASSERT_TRUE(WriteIniValue(path, "Global", "Player1", "Bob"));
    // A key added to an existing section follows that section's last key. A new section is added
    // at the end after a blank line.
    EXPECT_EQ(readFile(path), "[Global]\nPlayers=1\nPlayer1=Bob\n\n[Bob]\nBobSaving=True\n");
}

TEST_F(IniFile, NamesMatchWithoutRegardToCaseOrSurroundingBlanks) {
    // CRLF line ends, plus blanks around the section name, the key and the value, all of which
    // must be ignored when matching.
    writeFile(path, "[ Global ]\r\n  Players = 3 \r\nPlayer1=Ann\r\n");
    EXPECT_EQ(read("GLOBAL", "players"), "3");
    EXPECT_EQ(read("global", "PLAYER1"), "Ann");
    ASSERT_TRUE(WriteIniValue(path, "gLoBaL", "PLAYERS", "4"));
    EXPECT_EQ(read("Global", "Players"), "4");
    EXPECT_EQ(persist::ReadIniFile(path).keyCount("Global"), 2u);  // replaced, not added
}

TEST_F(IniFile, ShortAndEmptyValuesReadBackAsStored) {
    ASSERT_TRUE(WriteIniValue(path, "Bob", "BobCurTip", "5"));
    // An empty value is stored as a key and reads back as "", distinct from the default given for
    // a missing key.
    ASSERT_TRUE(WriteIniValue(path, "Bob", "BobRecent", ""));
    EXPECT_EQ(read("Bob", "BobCurTip"), "5");
    EXPECT_EQ(read("Bob", "BobRecent"), "");
}

TEST_F(IniFile, DeleteEntryAsValueDeletesTheKey) {
    ASSERT_TRUE(WriteIniValue(path, "Bob", "BobRecent", "5 3 "));
    ASSERT_TRUE(WriteIniValue(path, "Bob", "BobSound", "True"));
    // The value DeleteEntry removes just that key, matched regardless of case, and leaves its
    // neighbours in the section.
    ASSERT_TRUE(WriteIniValue(path, "bob", "BOBRECENT", "DeleteEntry"));
    EXPECT_EQ(read("Bob", "BobRecent"), "<default>");
    EXPECT_EQ(read("Bob", "BobSound"), "True");
}

TEST_F(IniFile, DeleteEntryAsKeyDeletesTheWholeSection) {
    // Bob's section appears twice, once as [BOB]. Both copies go, including the comment inside the
    // first, while [Ann] between them stays.
    writeFile(path, "[Bob]\nBobSound=True\n; a comment of Bob's\n[Ann]\nAnnSound=False\n[BOB]\nBobStats=True\n");
    ASSERT_TRUE(WriteIniValue(path, "Bob", "DeleteEntry", "ignored"));
    EXPECT_EQ(read("Bob", "BobSound"), "<default>");
    EXPECT_EQ(read("Bob", "BobStats"), "<default>");
    EXPECT_EQ(readFile(path), "[Ann]\nAnnSound=False\n");
}

TEST_F(IniFile, LongValuesReadBackAs1022Characters) {
    ASSERT_TRUE(WriteIniValue(path, "Bob", "Long", std::string(1100, 'x')));
    // 1100 characters are written but only the first 1022 come back.
    EXPECT_EQ(read("Bob", "Long"), std::string(1022, 'x'));
    // Characters, not bytes: no character is cut in half.
    std::string accents;
    // Each repeat is one two-byte character, so 1022 characters read back as 2044 bytes.
    for (int i = 0; i < 1100; ++i) accents += "\xC3\xA9";
    ASSERT_TRUE(WriteIniValue(path, "Bob", "Accents", accents));
    EXPECT_EQ(read("Bob", "Accents"), accents.substr(0, 2 * 1022));
}

TEST_F(IniFile, LinesItDoesNotUnderstandSurviveAWrite) {
    // Text before any section, a comment, a line without "=", non-text bytes, a stray CR before
    // CRLF, and a section header with no closing bracket.
    const std::string damaged = "stray text before any section\n[Global]\n; comment\ngarbage without equals\n"
                                "\xFF\xFE binary \x01\nCurrent=2\r\r\n[unclosed\nkey=value\n";
    writeFile(path, damaged);
    // A header without its closing bracket still names a section when reading.
    EXPECT_EQ(read("unclosed", "key"), "value");
    EXPECT_EQ(read("Global", "Current"), "2");
    // The write must carry the lines it cannot parse into the new file unchanged; the finds below
    // check this.
    ASSERT_TRUE(WriteIniValue(path, "Global", "Players", "1"));
    const auto text = readFile(path);
    EXPECT_NE(text.find("stray text before any section\n"), std::string::npos);
    EXPECT_NE(text.find("garbage without equals\n\xFF\xFE binary \x01\n"), std::string::npos);
    EXPECT_EQ(read("Global", "Players"), "1");
    EXPECT_EQ(read("Global", "Current"), "2");
    // Reading never changes the file.
    const auto before = readFile(path);
    read("Global", "Players");
    EXPECT_EQ(readFile(path), before);
}

TEST_F(IniFile, RefusesWhatCannotBeWrittenAsOneLine) {
    ASSERT_TRUE(WriteIniValue(path, "Global", "Players", "1"));
    const auto before = readFile(path);
    // Each case would put a line break in the value or section, or place "=", a section header or
    // a comment marker in the key, or leave a key of blanks only.
    for (const auto& [section, key, value] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Global", "Players", "1\n[Evil]"}, {"Glo\nbal", "Players", "1"}, {"Global", "a=b", "1"},
             {"Global", "[x]", "1"}, {"Global", ";x", "1"}, {"Global", "  ", "1"}}) {
        messages.shown.clear();
        EXPECT_FALSE(WriteIniValue(path, section, key, value)) << key;
        // Each refusal shows exactly one message, and the file is left exactly as before.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].first, "Ini File error number 22");
    }
    EXPECT_EQ(readFile(path), before);
}

TEST_F(IniFile, AFolderThatCannotHoldTheFileReportsTheError) {
    writeFile(root() / "not-a-folder", "a file");
    // The intended parent is a regular file, so the folder for global.ini cannot exist there.
    EXPECT_FALSE(WriteIniValue((root() / "not-a-folder" / "global.ini").string(), "Global", "Players", "1"));
    ASSERT_EQ(messages.shown.size(), 2u);  // it cannot be read either
    // The second message, from the write, carries the title "Error" and a critical icon.
    EXPECT_EQ(messages.shown[1], std::make_pair(std::string("Ini File error number 20"), std::string("Error")));
    EXPECT_EQ(messages.icons[1], ports::Icon::Critical);
}

// Writes beyond a small file-size limit fail as on a full disk.
class FullDisk {
public:
    // Saves the current limit and ignores SIGXFSZ, so that an oversized write fails with an error
    // instead of ending the process. Then it lowers only the soft limit to the given size.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal handler, so no write can raise SIGXFSZ while the
    // handler is back in place.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // Copying is deleted so that the saved limit and handler are restored exactly once.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(IniFile, AFullDiskLeavesTheOldFileWhole) {
    ASSERT_TRUE(WriteIniValue(path, "Global", "Players", "1"));
    const auto before = readFile(path);
    {
        FullDisk disk(64);
        // A 500-byte value cannot fit under the 64-byte limit.
        EXPECT_FALSE(WriteIniValue(path, "Global", "Notes", std::string(500, 'n')));
    }
    // The failed write leaves the old text intact. The loop below checks that no ".tmp" file is
    // left in the folder.
    EXPECT_EQ(readFile(path), before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "Ini File error number 27");  // EFBIG
    for (const auto& entry : fs::directory_iterator(root()))
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << "left behind: " << entry.path();
}

TEST_F(IniFile, AFileThatCannotBeReadIsNeverReplaced) {
    // A directory takes the place of the file, so the file can be neither read nor replaced.
    fs::create_directories(path);  // a folder where the file should be
    EXPECT_FALSE(WriteIniValue(path, "Global", "Players", "1"));
    EXPECT_TRUE(fs::is_directory(path));
    // The reader's message naming the path comes first, then the write's error, and the directory
    // is still there.
    EXPECT_THAT(messages.shown, ::testing::ElementsAre(
                                    std::make_pair("Pellmara cannot read \"" + path + "\" (not a regular file).",
                                                   std::string("Pellmara")),
                                    std::make_pair(std::string("Ini File error number 1"), std::string("Error"))));
}

TEST(ReplaceFile, KeepsPermissionsAndSymbolicLinks) {
    char pattern[] = "/tmp/pellmara-replace-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    const auto target = folder / "real.ini";
    const auto link = folder / "link.ini";
    std::ofstream(target) << "old";
    // A permission set that differs from the usual default, so a replacement that reset the bits
    // would fail the check below.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(target, link);

    // Writing through the link must deliver the new text to the target while the link stays a
    // link.
    EXPECT_FALSE(persist::ReplaceFile(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    std::string text;
    EXPECT_FALSE(persist::ReadStoredFile(target.string(), persist::kIniFileLimit, text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace persist_test
