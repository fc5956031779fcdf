// Renders the program's SVG icon into the PNG sizes of the desktop's icon theme:
// OUTPUT/<n>x<n>/apps/NAME.png for each size n.
//
//   icon_builder ICON.svg OUTPUT NAME SIZE...

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char* argv[]) {
    // Needs the SVG, the output folder, the icon name and at least one size. A missing argument
    // gives status 2, and a failure to read or write gives 1.
    if (argc < 5) {
        std::fprintf(stderr, "usage: icon_builder ICON.svg OUTPUT NAME SIZE...\n");
        return 2;
    }
    // Qt's painting and SVG classes need this application object to exist before they are used.
    QGuiApplication application(argc, argv);
    QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
    if (!icon.isValid()) {
        std::fprintf(stderr, "icon_builder: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        // Each size starts fully transparent, and render with no target rectangle scales the whole
        // SVG onto the square. A size of 48 gives OUTPUT/48x48/apps/NAME.png.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        icon.render(&painter);
        painter.end();
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / sizeName / "apps";
        // Creates the size and apps folders when they are missing, so OUTPUT may start empty.
        std::filesystem::create_directories(folder);
        const std::string file = (folder / (std::string(argv[3]) + ".png")).string();
        if (!image.save(QString::fromStdString(file))) {
            std::fprintf(stderr, "icon_builder: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
