#pragma once
// A card set made in memory and installed straight into the card library, as loading a file
// would leave it. Every picture is one solid colour and the table's colour changes from pixel to
// pixel, so a wrong picture or a pixel put back in the wrong place shows at once.

#include <cstdint>

#include "cardlib/dexlin.h"
#include "cardlib/library.h"
#include "platform/graphics.h"
#include "platform/hooks.h"

namespace cardtest {

using platform::Pixel;

struct CardSetShape {
    int cardWidth = 8;
    int cardHeight = 20;
    int windowWidth = 160;
    int windowHeight = 120;
    int backCount = 3;
    int symbolCount = 2;
    int bufferWidth = 408;
    int bufferHeight = 768;
};

inline Pixel tableColour(int x, int y) { return platform::rgb(x, y, 0x40); }
// Picture 0 is the mask, 1-52 the faces, 53 and 54 the extra pictures, 55 the back slot.
inline Pixel pictureColour(int picture) { return platform::rgb(picture, 100, 200); }
inline Pixel backColour(int back) { return platform::rgb(200, 30 + back, 50); }  // 0-based
inline Pixel symbolColour(int symbol) { return platform::rgb(50, 200, 30 + symbol); }  // 0-based

// The picture a card code shows face up.
inline int pictureOf(int code) {
    if (code >= 105 && code <= 109) return 55;
    if (code >= 110) return code <= 113 ? 53 + (code - 110) % 2 : (code - 114) % 52 + 1;
    return (code - 1) % 52 + 1;
}

class TestCardSet {
public:
    explicit TestCardSet(CardSetShape shape = {}) : shape_(shape) {
        dexlin::releaseAll();
        dexlin::Library& lib = dexlin::library();
        lib = dexlin::Library{};
        window_ = platform::createWindow(shape.windowWidth, shape.windowHeight);
        for (int y = 0; y < shape.windowHeight; ++y)
            for (int x = 0; x < shape.windowWidth; ++x) platform::windowBackground(window_)->set(x, y, tableColour(x, y));
        platform::clearWindow(window_);

        lib.WorkDC = platform::createMemoryContext();
        lib.SourceDC = platform::createMemoryContext();
        lib.cardWidth = lib.saveUnderWidth = shape.cardWidth;
        lib.cardHeight = lib.saveUnderHeight = shape.cardHeight;
        installFaces(lib);
        lib.backCount = shape.backCount;
        lib.BackBitmap = sheetOf(shape.backCount, backColour, lib.backCorners);
        lib.symbolCount = shape.symbolCount;
        lib.SymbolBitmap = sheetOf(shape.symbolCount, symbolColour, lib.symbolCorners);
        for (int code = 1; code <= dexlin::kLastCode; ++code)
            lib.cards[code].SaveUnder = platform::createCompatibleBitmap(shape.cardWidth, shape.cardHeight);
        SetBufferSize(window_, shape.bufferWidth, shape.bufferHeight);
        SetDefaultValues();
    }

    ~TestCardSet() {
        dexlin::releaseAll();
        dexlin::library() = dexlin::Library{};
        platform::destroyWindow(window_);
    }

    TestCardSet(const TestCardSet&) = delete;
    TestCardSet& operator=(const TestCardSet&) = delete;

    std::int32_t window() const { return window_; }
    platform::Surface& screen() const { return *platform::windowScreen(window_); }
    const CardSetShape& shape() const { return shape_; }

    bool isCorner(int dx, int dy) const {
        return (dx == 0 || dx == shape_.cardWidth - 1) && (dy == 0 || dy == shape_.cardHeight - 1);
    }

private:
    // Pictures side by side in rows of eight; picture 0 is white with black corners, the mask.
    void installFaces(dexlin::Library& lib) {
        const int w = shape_.cardWidth;
        const int h = shape_.cardHeight;
        platform::Surface sheet(8 * w, 7 * h);
        for (int picture = 0; picture < dexlin::kPicturesPerDeck; ++picture) {
            const dexlin::Point corner{picture % 8 * w, picture / 8 * h};
            lib.pictureCorners[static_cast<std::size_t>(picture)] = corner;
            sheet.fill({corner.x, corner.y, w, h}, picture == 0 ? platform::rgb(255, 255, 255) : pictureColour(picture));
        }
        for (const dexlin::Point offset : {dexlin::Point{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
            sheet.set(offset.x, offset.y, platform::rgb(0, 0, 0));
            lib.CornerMask.push_back(offset);
        }
        lib.BackSlot = lib.pictureCorners[55];
        for (int code = 1; code <= dexlin::kLastCode; ++code) {
            const dexlin::Point corner = lib.pictureCorners[static_cast<std::size_t>(pictureOf(code))];
            lib.cards[code].ImageX = corner.x;
            lib.cards[code].ImageY = corner.y;
        }
        lib.FaceBitmap = platform::createBitmapFrom(std::move(sheet));
    }

    template <class Colour>
    std::int32_t sheetOf(int count, Colour colour, std::vector<dexlin::Point>& corners) const {
        platform::Surface sheet(count * shape_.cardWidth, shape_.cardHeight);
        for (int i = 0; i < count; ++i) {
            corners.push_back({i * shape_.cardWidth, 0});
            sheet.fill({i * shape_.cardWidth, 0, shape_.cardWidth, shape_.cardHeight}, colour(i));
        }
        return platform::createBitmapFrom(std::move(sheet));
    }

    CardSetShape shape_;
    std::int32_t window_ = 0;
};

}  // namespace cardtest
