// Card-set files through the card library's own exports: VerifyFile, then faces, backs and
// symbols at two card sizes. Whatever the file, what loading leaves must be consistent, and
// nothing may be left behind once the library is released.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The loaders take a path: the input goes into an in-memory file reached through /proc.
struct Harness {
    int file = memfd_create("card_set", 0);
    std::string path = "/proc/self/fd/" + std::to_string(file);
    platform::WindowHandle window = platform::createWindow(16, 16);
};

bool insideSheet(dexlin::BitmapHandle sheet, const dexlin::Point& corner, int width, int height) {
    const platform::Surface* pixels = platform::bitmapSurface(sheet);
    return pixels && corner.x >= 0 && corner.y >= 0 && corner.x + width <= pixels->width() &&
           corner.y + height <= pixels->height();
}

void checkLoaded() {
    const dexlin::Library& lib = dexlin::library();
    if (lib.FaceBitmap != 0) {
        for (const dexlin::Point& corner : lib.pictureCorners)
            check(insideSheet(lib.FaceBitmap, corner, lib.cardWidth, lib.cardHeight));
        check(lib.saveUnderWidth >= lib.cardWidth && lib.saveUnderHeight >= lib.cardHeight);
    }
    check(lib.CornerMask.size() <= 256);
    for (const dexlin::Point& pixel : lib.CornerMask)
        check(pixel.x >= 0 && pixel.x < lib.cardWidth && pixel.y >= 0 && pixel.y < lib.cardHeight);
    check(static_cast<std::size_t>(lib.backCount) == lib.backCorners.size() && lib.backCount <= 1024);
    check(static_cast<std::size_t>(lib.symbolCount) == lib.symbolCorners.size() && lib.symbolCount <= 256);
    for (const dexlin::Point& corner : lib.backCorners) check(insideSheet(lib.BackBitmap, corner, 1, 1));
    for (const dexlin::Point& corner : lib.symbolCorners) check(insideSheet(lib.SymbolBitmap, corner, 1, 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Harness harness;
    check(harness.file >= 0 && ftruncate(harness.file, 0) == 0);
    check(pwrite(harness.file, data, size, 0) == static_cast<ssize_t>(size));
    const char* path = harness.path.c_str();

    VerifyFile(path);
    for (const std::int32_t index : {0, 1}) {
        LoadCardFile(harness.window, path, index);
        LoadBacks(harness.window, path);
        LoadSymbols(harness.window, path);
        checkLoaded();
    }

    // Every input starts from an empty library, and releasing it leaves no bitmap behind.
    dexlin::releaseAll();
    dexlin::library() = dexlin::Library{};
    check(platform::objectCounts().bitmaps == 0);
    return 0;
}
