// Stored files in a damaged or hostile state: special files in a store's place, files too large
// for their kind, read-only files, and what killed writers leave behind.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "persist/file_io.h"
#include "persist/history.h"
#include "persist/ini_file.h"
#include "persist/registry_store.h"
#include "persist_fixture.h"

namespace persist_test {
namespace {

using namespace persist;
using ::testing::ElementsAre;
using ::testing::Pair;

using StoredFiles = PersistTest;

// Three kinds of non-regular file to put where a store's file should be.
enum class Special { Fifo, LinkToDevZero, Folder };

// Parent folders are made first; the ASSERT_EQ returns from this void helper if mkfifo fails.
void makeSpecial(Special kind, const std::string& path) {
    // The FIFO is opened by nothing here, so a reader that opened it would block.
    fs::create_directories(fs::path(path).parent_path());
    switch (kind) {
        case Special::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Special::LinkToDevZero: fs::create_symlink("/dev/zero", path); break;
        case Special::Folder: fs::create_directories(path); break;
    }
}

std::string cannotRead(const std::string& path, const char* reason) {
    return "Pellmara cannot read \"" + path + "\" (" + reason + ").";
}

// Each store is read through its own reader; none waits on a FIFO or reads a device dry.
TEST_F(StoredFiles, ASpecialFileInAStoresPlaceIsRefusedAndToldOnce) {
    // The ini file, one history file and the registry store, each read by its own reader.
    const std::string ini = iniPath(), history = dataFolder() + "Bob_FreeCell.log", store = RegistryFilePath();
    for (const Special kind : {Special::Fifo, Special::LinkToDevZero, Special::Folder}) {
        for (const auto& path : {ini, history, store}) {
            // remove_all clears the special file of the previous kind, including a folder.
            fs::remove_all(path);
            makeSpecial(kind, path);
        }
        messages.shown.clear();
        // Both lists are cleared so that "told once" is checked separately for each kind.
        toldSubjects().clear();
        // Reading twice shows that the second read adds no message.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(ReadIniValue(ini, "Global", "Players", "none"), "none");
            EXPECT_EQ(ReadHistoryFile(history), History{});
            EXPECT_EQ(ReadRegistryValue("Game", "Top", "none"), "none");
        }
        EXPECT_THAT(messages.shown, ElementsAre(Pair(cannotRead(ini, "not a regular file"), "Pellmara"),
                                                Pair(cannotRead(history, "not a regular file"), "Pellmara"),
                                                Pair(cannotRead(store, "not a regular file"), "Pellmara")));
        // Nor is it replaced by a write.
        EXPECT_FALSE(WriteIniValue(ini, "Global", "Players", "1"));
        EXPECT_FALSE(WriteRegistryValue("Game", "Top", "1"));
        EXPECT_FALSE(AppendHistoryLine(history, {1, 52, {2012, 9, 15, 14, 3, 22}, true}));
        // The writes fail without removing what stands at each path.
        EXPECT_EQ(fs::is_fifo(ini), kind == Special::Fifo);
        EXPECT_EQ(fs::is_symlink(store), kind == Special::LinkToDevZero);
    }
}

TEST_F(StoredFiles, AFileLargerThanItsKindIsRefused) {
    writeFile(iniPath(), "[Global]\nPlayers=1\n");
    fs::resize_file(iniPath(), kIniFileLimit + 1);  // sparse: no disk is used
    EXPECT_EQ(ReadIniValue(iniPath(), "Global", "Players", "none"), "none");
    EXPECT_THAT(messages.shown, ElementsAre(Pair(cannotRead(iniPath(), "too large"), "Pellmara")));
    EXPECT_FALSE(WriteIniValue(iniPath(), "Global", "Players", "2"));
    // The refused write leaves the oversized file as it was.
    EXPECT_EQ(fs::file_size(iniPath()), kIniFileLimit + 1);
}

TEST_F(StoredFiles, AReadOnlyFileIsReadButNeverReplaced) {
    writeFile(iniPath(), "[Global]\nPlayers=1\n");
    // Read-only for owner and group, so reading works but replacing the file does not.
    fs::permissions(iniPath(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ReadIniValue(iniPath(), "Global", "Players", "none"), "1");
    EXPECT_FALSE(WriteIniValue(iniPath(), "Global", "Players", "2"));
    EXPECT_THAT(messages.shown, ElementsAre(Pair("Ini File error number 13", "Error")));
    // The failed write leaves the content untouched.
    EXPECT_EQ(readFile(iniPath()), "[Global]\nPlayers=1\n");
}

// A process number that no process has: a child's, after it has ended.
pid_t endedProcess() {
    const pid_t child = fork();
    // The child ends at once; waitpid reaps it, so its process number no longer belongs to a
    // running process.
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(StoredFiles, StartingRemovesOnlyTheTemporaryFilesOfEndedWriters) {
    const auto ended = std::to_string(endedProcess()), running = std::to_string(getpid());
    const auto configFolder = fs::path(RegistryFilePath()).parent_path().string() + "/";
    // Temporary files are named '.', the stored file's name, the writer's process number, a count
    // and ".tmp", in the data folder and in the configuration folder.
    const std::vector<std::string> abandoned{dataFolder() + ".global.ini." + ended + ".3.tmp",
                                             dataFolder() + ".Bob.dat." + ended + ".1.tmp",
                                             configFolder + ".Pellmara.conf." + ended + ".7.tmp"};
    // Kept: a temporary file of this process, a name without the leading '.' and stored name, one
    // whose process field is not a bare number, and a real file.
    const std::vector<std::string> kept{dataFolder() + ".global.ini." + running + ".3.tmp",  // still writing
                                        dataFolder() + "notes." + ended + ".3.tmp",          // not ours
                                        dataFolder() + ".global.ini.x" + ended + ".3.tmp", dataFolder() + "global.ini"};
    for (const auto& file : abandoned) writeFile(file, "half");
    for (const auto& file : kept) writeFile(file, "keep");

    // Loading the players sweeps away the temporary files of ended writers.
    LoadPlayers();
    for (const auto& file : abandoned) EXPECT_FALSE(fs::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
}  // namespace persist_test
