/*
 * Tests for the file-backed store of section, name and value triples, each run on the PersistTest
 * fixture, which supplies root(), writeFile and readFile. Values go in through WriteRegistryValue
 * and come out through ReadRegistryValue, which returns its default argument whenever a value is
 * absent or unusable. DeleteRegistryValue and RegistryValueNames work on the same file.
 */
#include "persist/registry_store.h"

#include "persist_fixture.h"

namespace persist_test {
namespace {

using persist::DeleteRegistryValue;
using persist::ReadRegistryValue;
using persist::WriteRegistryValue;

using RegistryStore = PersistTest;

TEST_F(RegistryStore, LivesInTheConfigurationFolder) {
    EXPECT_EQ(persist::RegistryFilePath(), (root() / "config" / "Vantremo" / "Pellmara.conf").string());
    // The file does not exist until the first write creates it.
    ASSERT_TRUE(WriteRegistryValue("Startup", "MenuLeft", "1200"));
    EXPECT_TRUE(fs::exists(persist::RegistryFilePath()));
}

TEST_F(RegistryStore, NestedSectionsAndNamesMatchWithoutRegardToCase) {
    ASSERT_TRUE(WriteRegistryValue("Tours\\Bob", "NumTours", "2"));
    ASSERT_TRUE(WriteRegistryValue("Tours\\Ann", "NumTours", "5"));
    EXPECT_EQ(ReadRegistryValue("TOURS\\bob", "numtours"), "2");
    // The parent section of "Tours\Bob" holds no value of its own, so nested sections are not
    // merged upward.
    EXPECT_EQ(ReadRegistryValue("Tours", "NumTours", "none"), "none");
    // Writing under differently cased names replaces the stored value rather than adding a second
    // entry, which is why only one name is listed below.
    ASSERT_TRUE(WriteRegistryValue("tours\\BOB", "NUMTOURS", "3"));
    EXPECT_EQ(ReadRegistryValue("Tours\\Bob", "NumTours"), "3");
    EXPECT_EQ(persist::RegistryValueNames("Tours\\Bob").size(), 1u);
}

TEST_F(RegistryStore, StoresAnyValueUnchanged) {
    for (const std::string value : {"  padded  ", "a=b;c[d]%41", "two\nlines\r\n", "tab\there", "100%"}) {
        // Spaces, '=', ';', brackets, '%', CR, LF and tabs must all come back exactly as written.
        ASSERT_TRUE(WriteRegistryValue("Game", "Path", value));
        EXPECT_EQ(ReadRegistryValue("Game", "Path"), value);
    }
    ASSERT_TRUE(WriteRegistryValue("Odd]Section[", "=odd;name[", "v"));
    EXPECT_EQ(ReadRegistryValue("Odd]Section[", "=odd;name["), "v");
}

TEST_F(RegistryStore, ABlankValueDeletesInsteadOfWriting) {
    ASSERT_TRUE(WriteRegistryValue("Game", "Top", "120"));
    // A value of only spaces is accepted but removes the name, leaving the section with no names.
    ASSERT_TRUE(WriteRegistryValue("Game", "Top", "   "));
    EXPECT_EQ(ReadRegistryValue("Game", "Top", "gone"), "gone");
    EXPECT_TRUE(persist::RegistryValueNames("Game").empty());
}

TEST_F(RegistryStore, EmptyAndOverlongValuesReadAsMissing) {
    ASSERT_TRUE(WriteRegistryValue("Game", "Exact", std::string(1023, 'x')));
    // Both writes succeed; the limit applies on reading, where 1023 characters come back and 1024
    // read as missing.
    ASSERT_TRUE(WriteRegistryValue("Game", "Long", std::string(1024, 'x')));
    EXPECT_EQ(ReadRegistryValue("Game", "Exact"), std::string(1023, 'x'));
    EXPECT_EQ(ReadRegistryValue("Game", "Long", "default"), "default");
    // An empty value is written by hand here, because a blank value cannot be stored through
    // WriteRegistryValue.
    writeFile(persist::RegistryFilePath(), "[Game]\nEmpty=\n");
    EXPECT_EQ(ReadRegistryValue("Game", "Empty", "default"), "default");
}

TEST_F(RegistryStore, DeleteTellsWhetherThereWasAValue) {
    EXPECT_FALSE(DeleteRegistryValue("Global", "Players"));
    EXPECT_FALSE(fs::exists(persist::RegistryFilePath()));  // nothing to delete writes nothing
    ASSERT_TRUE(WriteRegistryValue("Global", "Players", "2"));
    EXPECT_TRUE(DeleteRegistryValue("GLOBAL", "players"));
    EXPECT_FALSE(DeleteRegistryValue("Global", "Players"));
}

TEST_F(RegistryStore, ADamagedFileKeepsItsReadableParts) {
    writeFile(persist::RegistryFilePath(),
              "garbage before a section\n[Game]\nTop=120\nno equals sign\n\xFF\xFE\n[Startup\nMenuLeft=5\n"
              "[Startup]\nMenuTop=7\nMenuTop=8\n");
    const auto before = readFile(persist::RegistryFilePath());
    EXPECT_EQ(ReadRegistryValue("Game", "Top"), "120");
    // Of the two MenuTop lines, the first one read is the one returned.
    EXPECT_EQ(ReadRegistryValue("Startup", "MenuTop"), "7");
    EXPECT_EQ(readFile(persist::RegistryFilePath()), before);  // a read changes nothing

    // Rewriting the file keeps the readable entries that were parsed from the damaged text.
    ASSERT_TRUE(WriteRegistryValue("Game", "Left", "40"));
    EXPECT_EQ(ReadRegistryValue("Game", "Top"), "120");
    EXPECT_EQ(ReadRegistryValue("Startup", "MenuTop"), "7");
    EXPECT_EQ(ReadRegistryValue("Game", "Left"), "40");
}

TEST_F(RegistryStore, WithoutAnyHomeNothingIsStored) {
    // With neither variable set there is no folder for the file, so the write fails and the read
    // falls back to its default.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_FALSE(WriteRegistryValue("Game", "Top", "1"));
    EXPECT_EQ(ReadRegistryValue("Game", "Top", "default"), "default");
}

}  // namespace
}  // namespace persist_test
