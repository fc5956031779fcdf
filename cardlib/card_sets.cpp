// Card-set files: loading faces, backs and symbols into the library, and checking a file's level.
//
// A load that fails leaves the pictures of its kind that were loaded before in use; the only
// exception is a mask with too many pixels, which keeps the new faces.

#include <algorithm>
#include <array>
#include <utility>

#include "cardlib/card_set_file.h"
#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace dexlin {
namespace {

constexpr std::size_t kMaxMaskPixels = 256;
constexpr std::size_t kMaxBacks = 1024;
constexpr std::size_t kMaxSymbols = 256;
// Every card code gets a save-under bitmap of the card size, so the size is bounded well
// below what a forged file could ask for.
constexpr std::int32_t kMaxCardSide = 512;

constexpr int kMaskPicture = 0;
constexpr int kFirstExtraPicture = 53;  // codes 110 and 112; the next one serves 111 and 113
constexpr int kBackSlotPicture = 55;

// The picture of a code in a CARD chunk; -1 for code 0, which has none.
int pictureOf(std::int32_t code) {
    if (code >= 1 && code <= 52) return code;
    if (code >= 53 && code <= 104) return code - 52;
    if (code >= 105 && code <= 109) return kBackSlotPicture;
    if (code >= 110 && code <= 113) return kFirstExtraPicture + (code - 110) % 2;
    if (code >= 114 && code <= 165) return code - 113;
    if (code >= 166 && code <= kLastCode) return code - 165;
    return -1;
}

// Save-under bitmaps only ever grow, on each side separately. All of them are replaced or none.
bool growSaveUnders(std::int32_t width, std::int32_t height) {
    Library& lib = library();
    if (width <= lib.saveUnderWidth && height <= lib.saveUnderHeight) return true;
    width = std::max(width, lib.saveUnderWidth);
    height = std::max(height, lib.saveUnderHeight);
    std::array<BitmapHandle, kCodeCount> fresh{};
    for (std::int32_t code = 1; code <= kLastCode; ++code) {
        fresh[code] = platform::createCompatibleBitmap(width, height);
        if (fresh[code] == 0) {
            for (const BitmapHandle bitmap : fresh) platform::deleteBitmap(bitmap);
            return false;
        }
    }
    for (std::int32_t code = 1; code <= kLastCode; ++code) {
        platform::deleteBitmap(lib.cards[code].SaveUnder);
        lib.cards[code].SaveUnder = fresh[code];
    }
    lib.saveUnderWidth = width;
    lib.saveUnderHeight = height;
    return true;
}

// A screen-compatible bitmap holding the sheet; 0 when the window has no drawing context.
BitmapHandle makeSheetBitmap(WindowHandle window, platform::Surface sheet) {
    const ContextHandle screen = platform::getWindowContext(window);
    if (screen == 0) return 0;
    const BitmapHandle bitmap = platform::createBitmapFrom(std::move(sheet));
    platform::releaseContext(screen);
    return bitmap;
}

void replaceBitmap(BitmapHandle& held, BitmapHandle fresh) {
    platform::deleteBitmap(held);
    held = fresh;
}

void installFaces(BitmapHandle faces, const ImageChunk& chunk) {
    Library& lib = library();
    replaceBitmap(lib.FaceBitmap, faces);
    lib.cardWidth = chunk.width;
    lib.cardHeight = chunk.height;
    std::copy_n(chunk.corners.begin(), kPicturesPerDeck, lib.pictureCorners.begin());
    for (std::int32_t code = 0; code <= kLastCode; ++code) {
        const int picture = pictureOf(code);
        if (picture < 0) continue;
        lib.cards[code].ImageX = lib.pictureCorners[picture].x;
        lib.cards[code].ImageY = lib.pictureCorners[picture].y;
    }
    lib.BackSlot = lib.pictureCorners[kBackSlotPicture];
}

// Lists the black pixels of the mask picture in row order. False when there are more than the
// mask can hold; the first ones are kept.
bool buildCornerMask() {
    Library& lib = library();
    const platform::Surface& faces = *platform::bitmapSurface(lib.FaceBitmap);
    const Point origin = lib.pictureCorners[kMaskPicture];
    lib.CornerMask.clear();
    for (std::int32_t dy = 0; dy < lib.cardHeight; ++dy) {
        for (std::int32_t dx = 0; dx < lib.cardWidth; ++dx) {
            if (!platform::isBlack(faces.at(origin.x + dx, origin.y + dy))) continue;
            if (lib.CornerMask.size() == kMaxMaskPixels) return false;
            lib.CornerMask.push_back({dx, dy});
        }
    }
    return true;
}

// Reads the BACK or SYMB chunk of the current card size and installs its sheet and at most
// `capacity` of its pictures. Returns 1 on success, else 0.
std::int32_t loadSizedSheet(WindowHandle window, const char* path, std::uint32_t tag, BitmapHandle& sheet,
                            std::vector<Point>& corners, std::int32_t& count, std::size_t capacity) {
    auto file = CardSetFile::open(path);
    if (!file) return 0;
    auto chunk = file->readSized(tag, library().cardWidth, library().cardHeight);
    file.reset();
    if (!chunk) return 0;
    const BitmapHandle bitmap = makeSheetBitmap(window, std::move(chunk->sheet));
    if (bitmap == 0) return 0;
    replaceBitmap(sheet, bitmap);
    chunk->corners.resize(std::min(chunk->corners.size(), capacity));
    corners = std::move(chunk->corners);
    count = static_cast<std::int32_t>(corners.size());
    return 1;
}

}  // namespace
}  // namespace dexlin

using namespace dexlin;

extern "C" {

std::int32_t LoadCardFile(std::int32_t window, const char* path, std::int32_t index) {
    auto file = CardSetFile::open(path);
    if (!file) return 0;
    auto chunk = file->readCards(index);
    file.reset();
    if (!chunk || chunk->width > kMaxCardSide || chunk->height > kMaxCardSide) return 0;
    if (!growSaveUnders(chunk->width, chunk->height)) return 0;
    const BitmapHandle faces = makeSheetBitmap(window, std::move(chunk->sheet));
    if (faces == 0) return 0;
    if (chunk->corners.size() != kPicturesPerDeck) {
        platform::deleteBitmap(faces);
        return 0;
    }
    installFaces(faces, *chunk);
    return buildCornerMask() ? 1 : 0;
}

std::int32_t LoadBacks(std::int32_t window, const char* path) {
    Library& lib = library();
    return loadSizedSheet(window, path, kBackTag, lib.BackBitmap, lib.backCorners, lib.backCount, kMaxBacks);
}

std::int32_t LoadSymbols(std::int32_t window, const char* path) {
    Library& lib = library();
    return loadSizedSheet(window, path, kSymbolTag, lib.SymbolBitmap, lib.symbolCorners, lib.symbolCount,
                          kMaxSymbols);
}

std::int32_t GetBackCount() { return library().backCount; }
std::int32_t GetSymbolCount() { return library().symbolCount; }

std::int32_t VerifyFile(const char* path) {
    auto file = CardSetFile::open(path);
    return file ? file->level() : 0;
}

}  // extern "C"
