// Draws the built-in background pictures, each a seamlessly tileable texture, and saves them as
// JPEG files under their names in the program folder's "images" folder.
//
//   background_builder --output <images folder> [--contact-sheet <png>] [--only a.jpg,b.jpg]
//                      [--zoom 0.5]
//
// The contact sheet shows every picture tiled two by two, so that seams show.

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <atomic>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/backgrounds/textures.h"
#include "ui/logic/picture_list.h"

namespace {

// Passed to QImage::save, on its 0 to 100 scale.
constexpr int kJpegQuality = 90;

// An empty `output` or `contactSheet` skips that product, and an empty `only` selects every listed
// picture.
struct Options {
    QString output;
    QString contactSheet;
    QStringList only;
    double zoom = 0.5;
};

// `name` is both the key looked up among the painters and the file name written on disk.
struct Picture {
    QString name;
    QImage image;
};

// Every error is thrown as a std::runtime_error, which main catches and prints.
[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// QCommandLineParser::process exits the program itself on --help or an unknown option. A zoom that
// is not a number converts to 0 and so fails the range check.
Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the background pictures.");
    parser.addHelpOption();
    const QCommandLineOption output("output", "Folder to save the JPEG pictures in.", "folder");
    const QCommandLineOption sheet("contact-sheet", "PNG showing every picture tiled 2 x 2.", "file");
    const QCommandLineOption only("only", "Draw only these pictures, comma-separated.", "names");
    const QCommandLineOption zoom("zoom", "Scale of the contact sheet.", "factor", "0.5");
    parser.addOptions({output, sheet, only, zoom});
    parser.process(app);

    Options options;
    options.output = parser.value(output);
    options.contactSheet = parser.value(sheet);
    // SkipEmptyParts turns "a.jpg,,b.jpg" into two names and an absent option into an empty list.
    options.only = parser.value(only).split(',', Qt::SkipEmptyParts);
    options.zoom = parser.value(zoom).toDouble();
    if (options.output.isEmpty() && options.contactSheet.isEmpty()) fail("--output or --contact-sheet is required");
    if (options.zoom <= 0 || options.zoom > 4) fail("bad zoom: " + parser.value(zoom));
    return options;
}

// Every name in PictureList must have a painter, even one not selected, and the check runs before
// anything is drawn. Pictures keep the list's order, and names in --only that are not listed are
// ignored unless none match.
std::vector<Picture> drawPictures(const Options& options) {
    textures::Painters painters;
    textures::addNatureTextures(painters);
    textures::addFabricTextures(painters);
    textures::addTilingTextures(painters);
    textures::addOrnamentTextures(painters);
    std::vector<Picture> pictures;
    std::vector<std::function<QImage()>> paint;
    for (const std::string_view listed : ui_logic::PictureList) {
        const std::string name(listed);
        const auto painter = painters.find(name);
        if (painter == painters.end()) fail("no painter for " + QString::fromStdString(name));
        if (options.only.isEmpty() || options.only.contains(QString::fromStdString(name))) {
            pictures.push_back({QString::fromStdString(name), {}});
            paint.push_back(painter->second);
        }
    }
    if (pictures.empty()) fail("no picture is called " + options.only.join(','));

    // The pictures are independent: draw them on every core.
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) pictures[i].image = paint[i]();
    };
    // hardware_concurrency may return 0, so at least one worker is started.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& w : workers) w = std::jthread(worker);
    workers.clear();  // joins
    return pictures;
}

// QSaveFile writes to a temporary file that commit() moves into place, so a failed write does not
// leave a half-written JPEG under the picture's name.
void save(const Picture& picture, const QDir& folder) {
    QSaveFile file(folder.filePath(picture.name));
    if (!file.open(QIODevice::WriteOnly) || !picture.image.save(&file, "JPEG", kJpegQuality) || !file.commit())
        fail("cannot write " + file.fileName());
}

// Cells are square and twice the largest side of any picture, scaled by the zoom: 256-pixel
// pictures at zoom 0.5 give 256-pixel cells. Ten pictures give min(6, 10) = 6 columns and ceil(10
// / 6) = 2 rows. Each picture is tiled 2 × 2 at its own zoomed size from the cell's top left, with
// its name in a strip below.
void saveContactSheet(const std::vector<Picture>& pictures, const Options& options) {
    constexpr int kGap = 8, kLabel = 18;
    const int columns = std::min(6, static_cast<int>(pictures.size()));
    int cell = 0;
    for (const Picture& p : pictures) cell = std::max({cell, p.image.width(), p.image.height()});
    cell = static_cast<int>(2 * cell * options.zoom);
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * (cell + kGap) + kGap, rows * (cell + kGap + kLabel) + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(48, 48, 52));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int left = kGap + static_cast<int>(i % columns) * (cell + kGap);
        const int top = kGap + static_cast<int>(i / columns) * (cell + kGap + kLabel);
        const QImage& image = pictures[i].image;
        const QSize tile(static_cast<int>(image.width() * options.zoom),
                         static_cast<int>(image.height() * options.zoom));
        const QImage scaled = image.scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (int ty = 0; ty < 2; ++ty)
            for (int tx = 0; tx < 2; ++tx)
                painter.drawImage(left + tx * tile.width(), top + ty * tile.height(), scaled);
        painter.drawText(QRect(left, top + cell, cell, kLabel), Qt::AlignCenter, pictures[i].name);
    }
    // The painter is ended so the image is no longer being painted on when it is saved.
    painter.end();
    if (!sheet.save(options.contactSheet, "PNG")) fail("cannot write " + options.contactSheet);
}

// Pictures are drawn once and used for both products. mkpath(".") creates the output folder and
// any missing parents.
void build(const Options& options) {
    const std::vector<Picture> pictures = drawPictures(options);
    if (!options.output.isEmpty()) {
        const QDir folder(options.output);
        if (!folder.mkpath(".")) fail("cannot create " + options.output);
        for (const Picture& picture : pictures) save(picture, folder);
    }
    if (!options.contactSheet.isEmpty()) saveContactSheet(pictures, options);
}

}  // namespace

// Any error prints one line to stderr and exits with 1.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // for fonts
    try {
        build(parseOptions(app));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "background_builder: %s\n", error.what());
        return 1;
    }
    return 0;
}
