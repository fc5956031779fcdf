// Shows one card size of a card set as the card library loads it: every card, back and
// symbol picture on a checkered table, with the mask's pixels left transparent.
//
//   card_set_contact_sheet <card set> <size index 0-2> <output.png>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace {

// Pictures are laid out 14 to a row, with a 6-pixel margin around each.
constexpr int kColumns = 14;
constexpr int kGap = 6;

// Squares of 4x4 pixels in two greens; pixel (5,2) gives 1 + 0 = 1, which is odd, so it gets the
// lighter green.
QRgb tableColour(int x, int y) { return (x / 4 + y / 4) % 2 == 0 ? qRgb(0, 110, 40) : qRgb(0, 140, 60); }

// Pictures in rows of kColumns, one group below the other.
class ContactSheet {
public:
    // The width is 14 cells plus a closing gap. The height covers the rows the caller counts with
    // rowsFor, and addGroup relies on that count being enough.
    ContactSheet(int cardWidth, int cardHeight, int rows)
        : width_(cardWidth), height_(cardHeight),
          image_(kColumns * (cardWidth + kGap) + kGap, rows * (cardHeight + kGap) + kGap, QImage::Format_RGB32) {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x) image_.setPixel(x, y, tableColour(x, y));
        // Mask points are offsets from a picture's top-left corner; the set lets addGroup look
        // each one up.
        for (const dexlin::Point& p : dexlin::library().CornerMask) mask_.insert({p.x, p.y});
    }

    // row_ is the first free row, so each group starts below the one before.
    void addGroup(dexlin::BitmapHandle bitmap, const std::vector<dexlin::Point>& corners) {
        const platform::Surface& sheet = *platform::bitmapSurface(bitmap);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // With card width 71, i = 15 lands in column 1 at left = 6 + 77 = 83, one row below
            // row_.
            const int left = kGap + static_cast<int>(i % kColumns) * (width_ + kGap);
            const int top = kGap + (row_ + static_cast<int>(i / kColumns)) * (height_ + kGap);
            for (int dy = 0; dy < height_; ++dy)
                for (int dx = 0; dx < width_; ++dx)
                    if (!mask_.contains({dx, dy}))
                        image_.setPixel(left + dx, top + dy, sheet.at(corners[i].x + dx, corners[i].y + dy));
        }
        // Rounds up, so 15 pictures take 2 rows.
        row_ += static_cast<int>((corners.size() + kColumns - 1) / kColumns);
    }

    bool save(const char* path) const { return image_.save(path, "PNG"); }

private:
    int width_, height_;
    QImage image_;
    std::set<std::pair<int, int>> mask_;
    int row_ = 0;
};

// Uses the same rounding as addGroup, so the constructor's height matches the rows the groups
// take.
int rowsFor(std::size_t count) { return static_cast<int>((count + kColumns - 1) / kColumns); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: card_set_contact_sheet <card set> <size index 0-2> <output.png>\n");
        return 2;
    }
    const platform::WindowHandle window = platform::createWindow(1, 1);
    const char* path = argv[1];
    // atoi turns a non-numeric index into 0. The loads run in order, and the first one that fails
    // stops the rest.
    if (!LoadCardFile(window, path, std::atoi(argv[2])) || !LoadBacks(window, path) || !LoadSymbols(window, path)) {
        std::fprintf(stderr, "card_set_contact_sheet: %s does not load\n", path);
        return 1;
    }
    const dexlin::Library& lib = dexlin::library();
    // Copied into a vector to match addGroup's parameter.
    const std::vector<dexlin::Point> pictures(lib.pictureCorners.begin(), lib.pictureCorners.end());
    ContactSheet sheet(lib.cardWidth, lib.cardHeight,
                       rowsFor(pictures.size()) + rowsFor(lib.backCorners.size()) + rowsFor(lib.symbolCorners.size()));
    sheet.addGroup(lib.FaceBitmap, pictures);
    sheet.addGroup(lib.BackBitmap, lib.backCorners);
    sheet.addGroup(lib.SymbolBitmap, lib.symbolCorners);
    // Exit code 1 when the PNG cannot be written.
    return sheet.save(argv[3]) ? 0 : 1;
}
