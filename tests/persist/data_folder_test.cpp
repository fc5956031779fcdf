#include "persist/data_folder.h"

#include "persist_fixture.h"

namespace persist_test {
namespace {

using persist::GetDataFolder;

using DataFolder = PersistTest;

TEST_F(DataFolder, LiesBelowTheUsersDataHomeAndIsCreated) {
    EXPECT_EQ(GetDataFolder(), dataFolder());
    EXPECT_EQ(GetDataFolder(false) + "/", dataFolder());
    EXPECT_TRUE(fs::is_directory(dataFolder()));
}

TEST_F(DataFolder, ATrailingSlashGivesOneSeparator) {
    setenv("XDG_DATA_HOME", ((root() / "data").string() + "/").c_str(), 1);
    EXPECT_EQ(GetDataFolder(), dataFolder());
}

TEST_F(DataFolder, DefaultsToTheHomeFolderAndIgnoresRelativePaths) {
    setenv("XDG_DATA_HOME", "relative/path", 1);
    EXPECT_EQ(GetDataFolder(), (root() / "home" / ".local/share/Vantremo/Pellmara").string() + "/");
}

TEST_F(DataFolder, WithoutAnyHomeIsTheProgramsGamesFolderLeftUncreated) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(GetDataFolder(), (root() / "program" / "games").string() + "/");
    EXPECT_FALSE(fs::exists(root() / "program"));
}

TEST_F(DataFolder, AChosenFolderIsUsedAsItIsAndCreatedUntilTheChoiceIsDropped) {
    const fs::path chosen = root() / "chosen" / "data";
    persist::SetDataFolder(chosen.string() + "/");
    EXPECT_EQ(GetDataFolder(), chosen.string() + "/");
    EXPECT_TRUE(fs::is_directory(chosen));
    persist::SetDataFolder("");
    EXPECT_EQ(GetDataFolder(), dataFolder());
}

TEST_F(DataFolder, FolderExistsIgnoresBlanksAndOneTrailingSlash) {
    EXPECT_TRUE(persist::FolderExists("  " + root().string() + "/  "));
    EXPECT_FALSE(persist::FolderExists((root() / "missing").string()));
    writeFile(root() / "file", "x");
    EXPECT_FALSE(persist::FolderExists((root() / "file").string()));
}

TEST_F(DataFolder, FileExistsMatchesWildcardsAgainstFilesOnly) {
    writeFile(root() / "FreeCell_Bob.krv", "");
    fs::create_directories(root() / "Towers_Bob.krv");
    const auto in = [&](const char* name) { return (root() / name).string(); };
    EXPECT_TRUE(persist::FileExists(in("FreeCell_Bob.krv")));
    EXPECT_TRUE(persist::FileExists(in("*_Bob.krv")));
    EXPECT_TRUE(persist::FileExists(in("Free?ell_*")));
    EXPECT_FALSE(persist::FileExists(in("Towers_Bob.krv")));
    EXPECT_FALSE(persist::FileExists(in("*_Ann.krv")));
    EXPECT_EQ(persist::MatchingFiles(in("*.krv")), std::vector<std::string>{in("FreeCell_Bob.krv")});
}

TEST(WildcardMatch, StarsAndQuestionMarks) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    for (const auto& [pattern, name, matches] : std::vector<Case>{
             {"*_Bob.krv", "FreeCell_Bob.krv", true},
             {"*_Bob.krv", "FreeCell_Bob.krv.bak", false},
             {"Bob_*.log", "Bob_Eight Off.log", true},
             {"Bob_*.log", "Bobby_FreeCell.log", false},
             {"*", "", true},
             {"?", "", false},
             {"?", "\xC3\xA9", true},  // one character of two bytes
             {"a*b*c", "aXbYbZc", true},
             {"a*b*c", "aXbYbZ", false},
             {"[x].dat", "[x].dat", true},  // brackets are plain characters
         }) {
        EXPECT_EQ(persist::WildcardMatch(pattern, name), matches) << pattern << " / " << name;
    }
}

}  // namespace
}  // namespace persist_test
