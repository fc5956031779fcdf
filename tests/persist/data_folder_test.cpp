/*
 * Tests where persist keeps its data and how it names files there. The default folder lies below
 * XDG_DATA_HOME or HOME, with a program folder used when neither is set. A chosen folder overrides
 * the default until it is reset with an empty string. Folder and file checks and the prefix/suffix
 * listing treat names literally, and names that cannot be part of a file name produce empty paths
 * and one message each. The PersistTest fixture, aliased as DataFolder, supplies root(),
 * dataFolder(), writeFile and the captured messages, and each test adjusts environment variables
 * before calling in.
 */
#include "persist/data_folder.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "persist_fixture.h"

namespace persist_test {
namespace {

using persist::GetDataFolder;

using DataFolder = PersistTest;

TEST_F(DataFolder, LiesBelowTheUsersDataHomeAndIsCreated) {
    EXPECT_EQ(GetDataFolder(), dataFolder());
    // Passing false returns the same folder without its trailing slash.
    EXPECT_EQ(GetDataFolder(false) + "/", dataFolder());
    EXPECT_TRUE(fs::is_directory(dataFolder()));
}

TEST_F(DataFolder, ATrailingSlashGivesOneSeparator) {
    // A trailing slash already present in the variable still yields exactly one separator.
    setenv("XDG_DATA_HOME", ((root() / "data").string() + "/").c_str(), 1);
    EXPECT_EQ(GetDataFolder(), dataFolder());
}

TEST_F(DataFolder, DefaultsToTheHomeFolderAndIgnoresRelativePaths) {
    // A relative XDG_DATA_HOME is ignored, and the path falls back to .local/share below the
    // fixture's HOME, which is root()/home.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    EXPECT_EQ(GetDataFolder(), (root() / "home" / ".local/share/Vantremo/Pellmara").string() + "/");
}

TEST_F(DataFolder, WithoutAnyHomeIsTheProgramsGamesFolderLeftUncreated) {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // The fallback is reported but not created, unlike the home-based folder.
    EXPECT_EQ(GetDataFolder(), (root() / "program" / "games").string() + "/");
    EXPECT_FALSE(fs::exists(root() / "program"));
}

TEST_F(DataFolder, AChosenFolderIsUsedAsItIsAndCreatedUntilTheChoiceIsDropped) {
    const fs::path chosen = root() / "chosen" / "data";
    // The chosen path is returned exactly as given and is created on use; passing an empty string
    // restores the default.
    persist::SetDataFolder(chosen.string() + "/");
    EXPECT_EQ(GetDataFolder(), chosen.string() + "/");
    EXPECT_TRUE(fs::is_directory(chosen));
    persist::SetDataFolder("");
    EXPECT_EQ(GetDataFolder(), dataFolder());
}

TEST_F(DataFolder, FolderExistsIgnoresBlanksAndOneTrailingSlash) {
    // Surrounding blanks and one trailing slash are stripped before checking.
    EXPECT_TRUE(persist::FolderExists("  " + root().string() + "/  "));
    EXPECT_FALSE(persist::FolderExists((root() / "missing").string()));
    writeFile(root() / "file", "x");
    // A regular file is not a folder.
    EXPECT_FALSE(persist::FolderExists((root() / "file").string()));
}

TEST_F(DataFolder, FileLookUpsTakeNamesLiterally) {
    // These names hold literal question marks, and the look-ups below use * patterns, to show that
    // neither acts as a wildcard.
    for (const char* name : {"FreeCell_Bob.krv", "FreeCell_?????.krv", "Towers_Bobby.krv", "?????_FreeCell.log"})
        writeFile(root() / name, "");
    fs::create_directories(root() / "Towers_Bob.krv");
    const auto in = [&](const char* name) { return (root() / name).string(); };
    EXPECT_TRUE(persist::FileExists(in("FreeCell_Bob.krv")));
    EXPECT_FALSE(persist::FileExists(in("*_Bob.krv")));
    // FileExists is false for a directory, even when the name matches.
    EXPECT_FALSE(persist::FileExists(in("Towers_Bob.krv")));  // a folder

    const auto named = [&](std::string_view prefix, std::string_view suffix) {
        auto files = persist::FilesNamed(root().string(), prefix, suffix);
        std::sort(files.begin(), files.end());
        return files;
    };
    EXPECT_EQ(named("", "_Bob.krv"), std::vector<std::string>{in("FreeCell_Bob.krv")});
    EXPECT_EQ(named("", "_?????.krv"), std::vector<std::string>{in("FreeCell_?????.krv")});
    EXPECT_EQ(named("?????_", ".log"), std::vector<std::string>{in("?????_FreeCell.log")});
    EXPECT_TRUE(named("*", "").empty());
    EXPECT_TRUE(named("Towers_Bob", "Bob.krv").empty());  // prefix and suffix may not overlap
}

TEST_F(DataFolder, NamesThatCannotBeFileNamesGiveNoPathAndAreReportedOnce) {
    struct Case {
        std::string name;
        bool usable;
    };
    // Each name is tried as the variable part of every path builder, while the other argument is a
    // fixed usable name.
    for (const auto& [name, usable] : std::vector<Case>{
             {"Bob", true},
             {"Bob's ?????*", true},
             {"Zo\xC3\xAB", true},
             {"..x", true},
             {"", false},
             {".", false},
             {"..", false},
             {"../../../../escaped", false},
             {"a\\b", false},
             {"tab\there", false},
             {std::string("nul\0", 4), false},
             {"del\x7F", false},
         }) {
        EXPECT_EQ(persist::IsFileNamePart(name), usable) << name;
        const auto statistics = persist::StatisticsFile(name);
        const auto history = persist::HistoryFile("Bob", name);
        const auto saved = persist::SavedGameFile(name, "Bob");
        const auto tourSave = persist::TourSaveFile(name, "Bob");
        const auto tourGame = persist::TourGameFile(name, "Bob");
        const auto tourHistory = persist::TourHistoryFile("Bob", name);
        if (usable) {
            EXPECT_EQ(statistics, dataFolder() + name + ".dat");
            EXPECT_EQ(history, dataFolder() + "Bob_" + name + ".log");
            EXPECT_EQ(saved, dataFolder() + name + "_Bob.krv");
            EXPECT_EQ(tourSave, dataFolder() + name + "_Bob_save.krv");
            EXPECT_EQ(tourGame, dataFolder() + name + "_Bob.krv");
            EXPECT_EQ(tourHistory, dataFolder() + "Bob_" + name + ".lgt");
        } else {
            // Every builder returns an empty string for an unusable name, so their concatenation
            // is empty too.
            EXPECT_EQ(statistics + history + saved + tourSave + tourGame + tourHistory, "") << name;
        }
    }
    // Each unusable name is told once, with its unprintable bytes escaped.
    ASSERT_EQ(messages.shown.size(), 8u);
    // Six builders run for each name, yet only the eight unusable names produce messages, one each
    // in case order, so index 3 belongs to the fourth unusable name.
    EXPECT_EQ(messages.shown[3].first,
              "The name \"../../../../escaped\" cannot be part of a file name, so no file is read or saved under it.");
    // A tab is shown as \x09 inside the quoted name.
    EXPECT_THAT(messages.shown[5].first, ::testing::HasSubstr("\"tab\\x09here\""));
}

}  // namespace
}  // namespace persist_test
