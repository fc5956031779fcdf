/*
 * Builds the chunks of a card-set file, each a four-letter tag, a little-endian 32-bit length and
 * the data. versionAndLevel writes the header chunks. imageChunk lays all pictures of one size on
 * a white sheet in a grid and records their count, size and each corner before the sheet's BMP
 * file image. cardSetFile wraps a finished body in the outer chunk.
 */
#include "card_art/card_set_encoder.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>
#include <algorithm>

namespace {

void appendU32(QByteArray& out, quint32 value) {
    const quint32 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

void appendU16(QByteArray& out, quint16 value) {
    const quint16 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

QByteArray bmpFileImage(const QImage& sheet, SheetDepth depth) {
    QImage stored = sheet;
    // ThresholdDither maps each pixel to the colour table without dithering, so flat areas stay
    // flat.
    if (depth == SheetDepth::Indexed) stored = sheet.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (depth == SheetDepth::Monochrome) stored = sheet.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "BMP");
    return bytes;
}

}  // namespace

QByteArray chunk(const char (&tag)[5], const QByteArray& data) {
    // A tag is stored little-endian, so its letters appear in reverse order.
    QByteArray out;
    for (int i = 3; i >= 0; --i) out.append(tag[i]);
    // The length counts only the data, not the eight bytes of tag and length.
    appendU32(out, static_cast<quint32>(data.size()));
    out.append(data);
    return out;
}

QByteArray cardSetFile(const QByteArray& body) { return chunk("KRVD", body); }

QByteArray versionAndLevel(int level) {
    QByteArray versions;
    appendU16(versions, 1);
    appendU16(versions, 0);
    QByteArray levelData;
    appendU32(levelData, static_cast<quint32>(level));
    return chunk("VERS", versions) + chunk("LEVL", levelData);
}

QByteArray imageChunk(const char (&tag)[5], const std::vector<QImage>& pictures, int columns, SheetDepth depth) {
    const QSize size = pictures.front().size();
    const int count = static_cast<int>(pictures.size());
    // Fewer pictures than columns give one row just wide enough, and rows round up: 56 pictures in
    // 14 columns give 4 rows, and 12 backs in 8 columns give 2 rows with the last four cells left
    // white.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    QImage sheet(size.width() * columns, size.height() * rows, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QByteArray data;
    appendU32(data, static_cast<quint32>(count));
    appendU32(data, static_cast<quint32>(size.width()));
    appendU32(data, static_cast<quint32>(size.height()));
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const QPoint corner((i % columns) * size.width(), (i / columns) * size.height());
        painter.drawImage(corner, pictures[static_cast<std::size_t>(i)]);
        appendU32(data, static_cast<quint32>(corner.x()));
        appendU32(data, static_cast<quint32>(corner.y()));
    }
    painter.end();
    data.append(bmpFileImage(sheet, depth));
    return chunk(tag, data);
}
