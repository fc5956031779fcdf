/*
 * Builds card set files in memory with the test writers, saves them to a folder of the test's own
 * and checks how LoadCardFile, LoadBacks, LoadSymbols and VerifyFile read them. Faces come from a
 * card chunk chosen by index, while backs and symbols come from the first chunk whose picture size
 * matches the loaded cards. Tests that feed broken, cut or unmatched files take an Installed
 * snapshot after a good load and compare it afterwards, so a failed load is seen to keep the
 * earlier pictures, sizes and bitmap count. Each test gets a fresh window, and TearDown frees the
 * library's bitmaps and resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "cardlib/dexlin.h"
#include "cardlib/library.h"
#include "tests/support/card_set_writer.h"

namespace {

using namespace test_support;

// Small sizes keep the sheets small; picture n of a row starts at x = n * kWidth, as the checks
// below expect.
constexpr std::int32_t kWidth = 7;
constexpr std::int32_t kHeight = 9;

// A card set with one size: faces, three backs and sixteen symbols.
Bytes goodSet(int maskPixels = 9) {
    // A load of all three parts from this file gives 3, and VerifyFile reads its level, 1000.
    return cardSetFile({versionAndLevel(1000), cardChunk(kWidth, kHeight, maskPixels),
                        picturesChunk("BACK", 3, kWidth, kHeight), picturesChunk("SYMB", 16, kWidth, kHeight)});
}

// What a failed load must leave untouched.
struct Installed {
    // The bitmap count catches a failed load that creates a bitmap and leaves it behind even while
    // every handle stays the same.
    platform::BitmapHandle faces, backs, symbols;
    std::int32_t width, height, backCount, symbolCount, imageX, saveUnderWidth;
    std::size_t maskSize;
    int bitmaps;

    static Installed now() {
        const auto& lib = dexlin::library();
        return {lib.FaceBitmap,     lib.BackBitmap,     lib.SymbolBitmap,       lib.cardWidth,
                lib.cardHeight,     lib.backCount,      lib.symbolCount,        lib.cards[20].ImageX,
                lib.saveUnderWidth, lib.CornerMask.size(), platform::objectCounts().bitmaps};
    }
    bool operator==(const Installed&) const = default;
};

class CardSets : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = platform::createWindow(100, 100);
        // The process id in the name keeps test processes that share the temporary folder apart.
        folder_ = std::filesystem::path(::testing::TempDir()) / ("card_sets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The bitmaps are released before the record is reset, so no handle is dropped while its
        // bitmap still exists.
        dexlin::releaseAll();
        dexlin::library() = dexlin::Library{};
        platform::destroyWindow(window_);
        std::filesystem::remove_all(folder_);
    }

    // Each call with the default name overwrites the same file.
    std::string write(const Bytes& bytes, const std::string& name = "set.dat") {
        const auto path = folder_ / name;
        writeFile(path, bytes);
        return path.string();
    }
    // Each loader returns 1 or 0, so 3 means all three parts loaded and 0 means none did.
    std::int32_t loadAll(const std::string& path, std::int32_t index = 0) {
        return LoadCardFile(window_, path.c_str(), index) + LoadBacks(window_, path.c_str()) +
               LoadSymbols(window_, path.c_str());
    }

    platform::WindowHandle window_ = 0;
    std::filesystem::path folder_;
};

TEST_F(CardSets, LoadsFacesBacksAndSymbols) {
    const std::string path = write(goodSet());
    ASSERT_EQ(LoadCardFile(window_, path.c_str(), 0), 1);
    EXPECT_EQ(GetCardWidth(), kWidth);
    EXPECT_EQ(GetCardHeight(), kHeight);

    const auto& lib = dexlin::library();
    struct Case {
        int code, picture;
    };
    // Codes 53 to 104 and 114 to 217 reuse the pictures of 1 to 52, 105 to 109 share picture 55,
    // and 110 to 113 alternate between 53 and 54; every picture lies in row 0.
    for (const Case c : {Case{1, 1}, {13, 13}, {52, 52}, {53, 1}, {104, 52}, {105, 55}, {109, 55}, {110, 53},
                         {111, 54}, {112, 53}, {113, 54}, {114, 1}, {165, 52}, {166, 1}, {217, 52}}) {
        EXPECT_EQ(lib.cards[c.code].ImageX, c.picture * kWidth) << c.code;
        EXPECT_EQ(lib.cards[c.code].ImageY, 0) << c.code;
    }
    EXPECT_EQ(lib.BackSlot, (dexlin::Point{55 * kWidth, 0}));
    const platform::Surface& faces = *platform::bitmapSurface(lib.FaceBitmap);
    // A pixel inside picture 27 carries that picture's colour, so the sheet's image, not only its
    // layout, was loaded.
    EXPECT_EQ(faces.at(lib.cards[27].ImageX + 3, 4), pictureColour(27));

    // The mask's black pixels in row order: the whole first row, then two of the second.
    std::vector<dexlin::Point> mask;
    for (int x = 0; x < kWidth; ++x) mask.push_back({x, 0});
    // The default of 9 mask pixels at width 7 leaves 2 for the second row.
    mask.push_back({0, 1});
    mask.push_back({1, 1});
    EXPECT_EQ(lib.CornerMask, mask);

    EXPECT_EQ(LoadBacks(window_, path.c_str()), 1);
    EXPECT_EQ(GetBackCount(), 3);
    EXPECT_EQ(lib.backCorners[2], (dexlin::Point{2 * kWidth, 0}));
    EXPECT_EQ(LoadSymbols(window_, path.c_str()), 1);
    EXPECT_EQ(GetSymbolCount(), 16);
    EXPECT_EQ(platform::bitmapSurface(lib.SymbolBitmap)->at(15 * kWidth, 0), pictureColour(15));
    EXPECT_EQ(VerifyFile(path.c_str()), 1000);
    EXPECT_EQ(platform::objectCounts().bitmaps, 217 + 3);  // save-unders and three sheets
}

TEST_F(CardSets, UnreadableFilesAndWindowsChangeNothing) {
    const std::string good = write(goodSet(), "good.dat");
    // The snapshot is taken only after all three parts have loaded from a good file.
    ASSERT_EQ(loadAll(good), 3);
    const Installed before = Installed::now();

    const Bytes goodBytes = goodSet();
    // The letters K, R, V, D in file order: the tag stored big-endian.
    Bytes bigEndian = {'K', 'R', 'V', 'D'};
    // Only the first four bytes, the outer tag, differ from the good file.
    bigEndian.insert(bigEndian.end(), goodBytes.begin() + 4, goodBytes.end());
    Bytes otherTag = {'X', 'V', 'R', 'K'};
    otherTag.insert(otherTag.end(), goodBytes.begin() + 4, goodBytes.end());
    struct Case {
        std::string name;
        Bytes bytes;
    };
    // Seven bytes end inside the outer header, and an outer chunk with no inner chunks holds
    // nothing to load; each case must fail for all three loaders and for VerifyFile.
    for (const Case& c : {Case{"empty", {}}, {"seven bytes", Bytes(goodBytes.begin(), goodBytes.begin() + 7)},
                          {"outer tag stored big-endian", bigEndian}, {"other outer tag", otherTag},
                          {"outer chunk only", cardSetFile({})}}) {
        const std::string path = write(c.bytes);
        EXPECT_EQ(loadAll(path), 0) << c.name;
        EXPECT_EQ(VerifyFile(path.c_str()), 0) << c.name;
        EXPECT_EQ(Installed::now(), before) << c.name;
    }
    const std::string missing = (folder_ / "missing.dat").string();
    EXPECT_EQ(loadAll(missing), 0);
    EXPECT_EQ(VerifyFile(missing.c_str()), 0);
    EXPECT_EQ(VerifyFile(nullptr), 0);
    // With a good file, the loaders still refuse window handles other than the fixture's, here
    // 987654 and 0.
    EXPECT_EQ(LoadCardFile(987654, good.c_str(), 0) + LoadBacks(987654, good.c_str()) + LoadSymbols(0, good.c_str()), 0);
    EXPECT_EQ(Installed::now(), before);
}

TEST_F(CardSets, CardChunksAreChosenByIndex) {
    const std::string path = write(cardSetFile({cardChunk(kWidth, kHeight), chunk("JUNK", {1, 2, 3}), cardChunk(5, 6)}));
    struct Case {
        std::int32_t index, result, width;
    };
    // The cases run in order because a refused index leaves the width of the previous load: -7
    // loads the first chunk, while 2 and 3 find no third or fourth card chunk and keep the 5 from
    // index 1.
    for (const Case c : {Case{1, 1, 5}, {0, 1, kWidth}, {1, 1, 5}, {-7, 1, kWidth}, {1, 1, 5}, {2, 0, 5}, {3, 0, 5}}) {
        EXPECT_EQ(LoadCardFile(window_, path.c_str(), c.index), c.result) << c.index;
        EXPECT_EQ(GetCardWidth(), c.width) << c.index;
    }
}

TEST_F(CardSets, BacksAndSymbolsAreFoundByTheCardSize) {
    // Only pictures of 7 by 9 match the loaded cards, so the 5 by 6 backs and the 7 by 8 symbols
    // ahead of the card chunk are passed over.
    const std::string path = write(cardSetFile({
        picturesChunk("BACK", 2, 5, 6), picturesChunk("SYMB", 20, kWidth, 8), cardChunk(kWidth, kHeight),
        picturesChunk("BACK", 4, kWidth, kHeight), picturesChunk("SYMB", 300, kWidth, kHeight),
        picturesChunk("BACK", 6, kWidth, kHeight)}));
    ASSERT_EQ(LoadCardFile(window_, path.c_str(), 0), 1);
    EXPECT_EQ(LoadBacks(window_, path.c_str()), 1);
    EXPECT_EQ(GetBackCount(), 4);  // the first chunk of the size wins
    EXPECT_EQ(LoadSymbols(window_, path.c_str()), 1);
    EXPECT_EQ(GetSymbolCount(), 256);  // the symbol table holds no more
    EXPECT_EQ(dexlin::library().symbolCorners.size(), 256u);

    // No chunk of the size: the loaded backs and symbols stay.
    const Installed before = Installed::now();
    const std::string other =
        write(cardSetFile({picturesChunk("BACK", 2, 5, 6), picturesChunk("SYMB", 20, kWidth, 8)}), "other.dat");
    EXPECT_EQ(LoadBacks(window_, other.c_str()), 0);
    EXPECT_EQ(LoadSymbols(window_, other.c_str()), 0);
    EXPECT_EQ(Installed::now(), before);
}

TEST_F(CardSets, VerifyFileReadsTheLevelAfterTheVersionNumbers) {
    Bytes versions;
    // VERS's body here is a single version number; nested adds a LEVL chunk inside it after that
    // number.
    appendU32(versions, 0x00000001);
    Bytes nested = versions;
    Bytes level;
    appendI32(level, 999);
    append(nested, chunk("LEVL", level));
    Bytes longLevel = level;
    appendI32(longLevel, 0);
    struct Case {
        std::string name;
        Bytes file;
        std::int32_t level;
    };
    // The level is read only from a 4-byte LEVL chunk that directly follows VERS or sits inside it
    // after its version numbers; every other layout reads as 0.
    const Case cases[] = {
        {"after other chunks", cardSetFile({chunk("JUNK", {}), versionAndLevel(1000), cardChunk(2, 2)}), 1000},
        {"nested in VERS", cardSetFile({chunk("VERS", nested)}), 999},
        {"any value", cardSetFile({versionAndLevel(-12)}), -12},
        {"no VERS", cardSetFile({chunk("LEVL", level)}), 0},
        {"another chunk after VERS", cardSetFile({chunk("VERS", versions), chunk("JUNK", level), chunk("LEVL", level)}),
         0},
        {"LEVL of length 8", cardSetFile({chunk("VERS", versions), chunk("LEVL", longLevel)}), 0},
        {"level cut off", [] {
             Bytes file = cardSetFile({versionAndLevel(1000)});
             // Dropping the last byte leaves the level's four bytes incomplete.
             file.pop_back();
             return file;
         }(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VerifyFile(write(c.file).c_str()), c.level) << c.name;
}

TEST_F(CardSets, TheMaskHoldsAtMost256Pixels) {
    // A 20 by 20 card with 256 black mask pixels fills the mask exactly.
    const std::int32_t side = 20;
    const std::string fits = write(cardSetFile({cardChunk(side, side, 256)}), "fits.dat");
    ASSERT_EQ(LoadCardFile(window_, fits.c_str(), 0), 1);
    EXPECT_EQ(dexlin::library().CornerMask.size(), 256u);

    // One pixel more fails, yet the new faces stay installed with the first 256 pixels.
    const platform::BitmapHandle before = dexlin::library().FaceBitmap;
    const std::string overflows = write(cardSetFile({cardChunk(side + 1, side, 257)}), "overflows.dat");
    EXPECT_EQ(LoadCardFile(window_, overflows.c_str(), 0), 0);
    const auto& lib = dexlin::library();
    EXPECT_NE(lib.FaceBitmap, before);
    EXPECT_EQ(GetCardWidth(), side + 1);
    ASSERT_EQ(lib.CornerMask.size(), 256u);
    // Pixel 255 in row order at width 21 lies at x = 255 % 21 = 3, y = 255 / 21 = 12.
    EXPECT_EQ(lib.CornerMask.back(), (dexlin::Point{255 % (side + 1), 255 / (side + 1)}));
}

TEST_F(CardSets, SaveUnderBitmapsGrowButNeverShrink) {
    // Collects the distinct sizes of the save-under bitmaps of codes 1 to kLastCode, with a
    // missing bitmap counted as 0 by 0.
    auto saveUnderSizes = [] {
        std::set<std::pair<int, int>> sizes;
        for (int code = 1; code <= dexlin::kLastCode; ++code) {
            const platform::Surface* s = platform::bitmapSurface(dexlin::library().cards[code].SaveUnder);
            sizes.insert(s ? std::pair{s->width(), s->height()} : std::pair{0, 0});
        }
        return sizes;
    };
    const std::string large = write(cardSetFile({cardChunk(9, 12)}), "large.dat");
    const std::string small = write(cardSetFile({cardChunk(5, 6)}), "small.dat");
    const std::string wide = write(cardSetFile({cardChunk(12, 4)}), "wide.dat");

    ASSERT_EQ(LoadCardFile(window_, large.c_str(), 0), 1);
    EXPECT_EQ(saveUnderSizes(), (std::set<std::pair<int, int>>{{9, 12}}));
    // Code 0 gets no save-under bitmap.
    EXPECT_EQ(dexlin::library().cards[0].SaveUnder, 0);
    const platform::BitmapHandle first = dexlin::library().cards[1].SaveUnder;

    // A smaller card keeps the existing bitmaps: the handle and the 9 by 12 size stay.
    ASSERT_EQ(LoadCardFile(window_, small.c_str(), 0), 1);
    EXPECT_EQ(GetCardWidth(), 5);
    EXPECT_EQ(dexlin::library().cards[1].SaveUnder, first);
    EXPECT_EQ(saveUnderSizes(), (std::set<std::pair<int, int>>{{9, 12}}));

    // Wider but lower: each side keeps its largest size.
    ASSERT_EQ(LoadCardFile(window_, wide.c_str(), 0), 1);
    // Width 12 beats 9 and height 12 beats 4, giving 12 by 12; the count below is the 217
    // save-unders and the one face sheet.
    EXPECT_EQ(saveUnderSizes(), (std::set<std::pair<int, int>>{{12, 12}}));
    EXPECT_EQ(platform::objectCounts().bitmaps, 217 + 1);  // the old ones are gone
}

// The data of a 56-picture chunk at the test size, with one thing to break.
struct Sheet {
    // Every field starts valid for a full row of 56 pictures; each case below changes one.
    std::uint32_t count = 56;
    std::int32_t width = kWidth;
    std::int32_t height = kHeight;
    std::vector<Corner> corners = pictureRow(56, kWidth, kHeight).corners;
    Bytes image = truecolourBmp(pictureRow(56, kWidth, kHeight).sheet);

    Bytes data() const { return imageData(count, width, height, corners, image); }
};

TEST_F(CardSets, TruncatedAndInconsistentFilesLeaveThePreviousPictures) {
    const Bytes good = goodSet();
    ASSERT_EQ(loadAll(write(good, "good.dat")), 3);
    const Installed before = Installed::now();

    // Cuts of a file before its end: through every header byte, then across the pictures.
    struct Cuts {
        // Every cut length below everyByteUpTo is tried, along with twelve evenly spaced cuts and
        // the file one byte short.
        Bytes whole;
        std::size_t everyByteUpTo;
    };
    for (const Cuts& file : {Cuts{cardSetFile({cardChunk(kWidth, kHeight)}), 40},
                             Cuts{cardSetFile({picturesChunk("BACK", 3, kWidth, kHeight)}), 0},
                             Cuts{cardSetFile({picturesChunk("SYMB", 16, kWidth, kHeight)}), 0}}) {
        std::set<std::size_t> lengths = {file.whole.size() - 1};
        for (std::size_t i = 0; i < file.everyByteUpTo; ++i) lengths.insert(i);
        // With i from 0 to 11, cut i ends at i twelfths of the file, so i = 0 gives an empty file.
        for (std::size_t i = 0; i < 12; ++i) lengths.insert(file.whole.size() * i / 12);
        for (const std::size_t length : lengths) {
            const auto end = file.whole.begin() + static_cast<std::ptrdiff_t>(length);
            // ASSERT stops at the first cut that loads or changes anything, rather than reporting
            // every later cut.
            ASSERT_EQ(loadAll(write(Bytes(file.whole.begin(), end))), 0) << length;
            ASSERT_EQ(Installed::now(), before) << length;
        }
    }

    // Broken image data, used for the faces, the backs and the symbols alike.
    const auto edit = [](auto change) {
        Sheet sheet;
        change(sheet);
        return sheet.data();
    };
    Bytes indexed = indexedBmp(platform::Surface(2, 2, platform::rgb(9, 9, 9)), 8, {platform::rgb(9, 9, 9)});
    indexed[14 + 32] = 0xff;  // 255 colours, most of them past the end
    struct Case {
        std::string name;
        Bytes data;
    };
    // Each case breaks one part of an otherwise valid picture chunk; the last gives only six
    // header bytes.
    const Case cases[] = {
        {"corner outside the sheet", edit([](Sheet& s) { s.corners[30].x = 55 * kWidth + 1; })},
        {"negative corner", edit([](Sheet& s) { s.corners[3].y = -1; })},
        {"pictures taller than the sheet", edit([](Sheet& s) { s.height = kHeight + 1; })},
        {"pictures of width 0", edit([](Sheet& s) { s.width = 0; })},
        {"pictures wider than a card may be", edit([](Sheet& s) {
             s.width = 600;
             s.corners.assign(56, {0, 0});
             s.image = truecolourBmp(platform::Surface(600, kHeight));
         })},
        {"sheet larger than the chunk", edit([](Sheet& s) { s.image.resize(s.image.size() - 3); })},
        {"colour table past the end", edit([&](Sheet& s) { s.image = indexed; })},
        {"more corners claimed than present", edit([](Sheet& s) { s.count = 1024 + 56; })},
        {"header cut short", Bytes{56, 0, 0, 0, kWidth, 0}},
    };
    for (const Case& c : cases) {
        // The same data sits in CARD, BACK and SYMB chunks, so each of the three loaders meets the
        // flaw.
        const std::string path = write(cardSetFile({chunk("CARD", c.data), chunk("BACK", c.data), chunk("SYMB", c.data)}));
        EXPECT_EQ(loadAll(path), 0) << c.name;
        EXPECT_EQ(Installed::now(), before) << c.name;
    }

    // A body one byte shorter than its chunks: nothing past its end is read, so the symbols at
    // the end are cut.
    Bytes shortBody = goodSet();
    Bytes length;
    // The outer length follows the four-byte tag; the body is the file less its 8-byte header, and
    // one byte less makes the declared body end inside the last chunk.
    appendU32(length, static_cast<std::uint32_t>(shortBody.size() - 8 - 1));
    std::copy(length.begin(), length.end(), shortBody.begin() + 4);
    // The card chunk lies wholly inside the shortened body, so the faces still load.
    EXPECT_EQ(LoadCardFile(window_, write(shortBody).c_str(), 0), 1);
    EXPECT_EQ(LoadSymbols(window_, write(shortBody).c_str()), 0);
    EXPECT_EQ(dexlin::library().SymbolBitmap, before.symbols);
}

TEST_F(CardSets, OnlyFiftySixFacesLoad) {
    const std::string good = write(goodSet(), "good.dat");
    ASSERT_EQ(LoadCardFile(window_, good.c_str(), 0), 1);
    const Installed before = Installed::now();
    // Counts 0, 55, 57 and 64 are each refused; only 56 faces load.
    for (const int count : {0, 55, 57, 64}) {
        const PictureRow row = pictureRow(count, kWidth, kHeight);
        const Bytes data = imageData(static_cast<std::uint32_t>(count), kWidth, kHeight, row.corners,
                                     truecolourBmp(row.sheet));
        EXPECT_EQ(LoadCardFile(window_, write(cardSetFile({chunk("CARD", data)})).c_str(), 0), 0) << count;
        EXPECT_EQ(Installed::now(), before) << count;
    }
    // A count above 64 is clamped, so the sheet is looked for among the corners.
    const PictureRow row = pictureRow(65, kWidth, kHeight);
    const Bytes data = imageData(65, kWidth, kHeight, row.corners, truecolourBmp(row.sheet));
    EXPECT_EQ(LoadCardFile(window_, write(cardSetFile({chunk("CARD", data)})).c_str(), 0), 0);
    EXPECT_EQ(Installed::now(), before);
}

}  // namespace
