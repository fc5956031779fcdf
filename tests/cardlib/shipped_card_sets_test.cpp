// The card sets the build puts into the program folder, beside this test program.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace {

namespace fs = std::filesystem;

// Resolves the running executable through the /proc/self/exe link, so the folder is the one
// holding the test binary whatever the current directory is; this needs a /proc file system such
// as Linux has.
fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

class ShippedCardSets : public ::testing::Test {
protected:
    void SetUp() override { window_ = platform::createWindow(100, 100); }
    // Releasing the library's objects and resetting it to a default-constructed Library keeps one
    // test's loaded set from carrying into the next; the window is destroyed only after that.
    void TearDown() override {
        dexlin::releaseAll();
        dexlin::library() = dexlin::Library{};
        platform::destroyWindow(window_);
    }

    // Loads one size of a card set and checks what every size must hold.
    void expectLoads(const fs::path& path, std::int32_t index, int width, int height, int minimumBacks) {
        // Tags every failure below with the file and size, e.g. "dexlin.dat size 2", because each
        // set is checked three times.
        SCOPED_TRACE(path.filename().string() + " size " + std::to_string(index));
        // ASSERT returns from this helper only, so the remaining checks for this size are skipped
        // when the faces fail to load, while the caller's loop still tries the next size.
        ASSERT_EQ(LoadCardFile(window_, path.c_str(), index), 1);
        EXPECT_EQ(GetCardWidth(), width);
        EXPECT_EQ(GetCardHeight(), height);
        // A loaded set must have found at least one corner-mask point.
        EXPECT_FALSE(dexlin::library().CornerMask.empty());
        EXPECT_EQ(LoadBacks(window_, path.c_str()), 1);
        EXPECT_GE(GetBackCount(), minimumBacks);
        EXPECT_EQ(LoadSymbols(window_, path.c_str()), 1);
        EXPECT_GE(GetSymbolCount(), 16);
        // Fewer than 52 would mean two card codes point at the same picture on the face sheet.
        EXPECT_EQ(distinctFaces(), 52u);
    }

    // Copies each code's cardWidth by cardHeight block from the face sheet, starting at that
    // card's ImageX and ImageY, and counts the distinct pixel vectors through a set.
    static std::size_t distinctFaces() {
        const auto& lib = dexlin::library();
        const platform::Surface& sheet = *platform::bitmapSurface(lib.FaceBitmap);
        std::set<std::vector<platform::Pixel>> faces;
        for (int code = 1; code <= 52; ++code) {
            std::vector<platform::Pixel> pixels;
            for (int y = 0; y < lib.cardHeight; ++y)
                for (int x = 0; x < lib.cardWidth; ++x)
                    pixels.push_back(sheet.at(lib.cards[code].ImageX + x, lib.cards[code].ImageY + y));
            faces.insert(pixels);
        }
        return faces.size();
    }

    platform::WindowHandle window_ = 0;
};

struct Size {
    int width, height;
};
// Indexed by the size index handed to LoadCardFile, so index 1 must give 53 by 72.
constexpr Size kSizes[] = {{71, 96}, {53, 72}, {89, 120}};  // normal, small, large

TEST_F(ShippedCardSets, TheDefaultSetHoldsEverySize) {
    const fs::path path = programFolder() / "dexlin.dat";
    // VerifyFile gives 1000 for a file it accepts.
    EXPECT_EQ(VerifyFile(path.c_str()), 1000);
    for (std::int32_t index = 0; index < 3; ++index)
        expectLoads(path, index, kSizes[index].width, kSizes[index].height, 6);
}

TEST_F(ShippedCardSets, EverySetInTheProgramFolderLoadsAtEverySize) {
    int sets = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(programFolder())) {
        // Files that are not .dat, or that VerifyFile rejects with 0, are skipped and not counted.
        if (entry.path().extension() != ".dat" || VerifyFile(entry.path().c_str()) == 0) continue;
        ++sets;
        EXPECT_EQ(VerifyFile(entry.path().c_str()), 1000) << entry.path();
        for (std::int32_t index = 0; index < 3; ++index)
            expectLoads(entry.path(), index, kSizes[index].width, kSizes[index].height, 1);
    }
    // At least three usable sets must ship.
    EXPECT_GE(sets, 3);
}

TEST_F(ShippedCardSets, InitializeDeckLoadsTheDefaultSetByItsBareName) {
    const fs::path before = fs::current_path();
    // InitializeDeck opens the default set by bare name, which resolves against the current
    // directory, so the directory is moved to the program folder and restored right after the
    // call.
    fs::current_path(programFolder());
    EXPECT_EQ(InitializeDeck(window_), 1);
    fs::current_path(before);
    EXPECT_EQ(GetCardWidth(), 71);
    EXPECT_GE(GetBackCount(), 6);
    // Card 1 is expected at x = -72, which is minus one more than the 71-pixel card width.
    EXPECT_EQ(GetCardX(1), -72);
}

}  // namespace
