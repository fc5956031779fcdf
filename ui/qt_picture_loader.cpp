/*
 * Decodes a picture file with the toolkit's image readers into a platform::Surface. It gives no
 * picture for an empty path or for a file that does not decode.
 */
#include "ui/qt_picture_loader.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace ui {

std::optional<platform::Surface> QtPictureLoader::load(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    QImageReader reader(QFile::decodeName(file.c_str()));
    reader.setAutoTransform(true);  // photos taken sideways show upright
    // A failed read gives a null image, and converting it stays null, so the single check below
    // covers unreadable files.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    // Format_RGB32 pixels are 0xffRRGGBB, the surface's own layout.
    platform::Surface pixels(image.width(), image.height());
    // Copies one row at a time, each row taken from its own scanline; an image 800 pixels wide
    // copies 800 pixels per row.
    const auto rowBytes = sizeof(platform::Pixel) * static_cast<std::size_t>(image.width());
    for (int y = 0; y < image.height(); ++y) std::memcpy(pixels.row(y), image.constScanLine(y), rowBytes);
    return pixels;
}

}  // namespace ui
