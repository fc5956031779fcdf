#pragma once
// Builds card-set files and BMP file images in memory, byte by byte, for tests.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

#include "platform/surface.h"

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

struct Corner {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

inline void appendU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendU32(Bytes& out, std::uint32_t value) {
    appendU16(out, static_cast<std::uint16_t>(value));
    appendU16(out, static_cast<std::uint16_t>(value >> 16));
}

inline void appendI32(Bytes& out, std::int32_t value) { appendU32(out, static_cast<std::uint32_t>(value)); }

inline void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// A tag is stored little-endian, so its letters appear in the file in reverse order.
inline void appendTag(Bytes& out, const char (&name)[5]) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(name[i]));
}

inline Bytes chunk(const char (&tag)[5], const Bytes& data) {
    Bytes out;
    appendTag(out, tag);
    appendU32(out, static_cast<std::uint32_t>(data.size()));
    append(out, data);
    return out;
}

// The outer KRVD chunk around the given chunks.
inline Bytes cardSetFile(std::initializer_list<Bytes> chunks) {
    Bytes body;
    for (const Bytes& c : chunks) append(body, c);
    return chunk("KRVD", body);
}

// A VERS chunk of 4 bytes followed directly by a LEVL chunk, as writers place them.
inline Bytes versionAndLevel(std::int32_t level) {
    Bytes versions;
    appendU16(versions, 1);
    appendU16(versions, 0);
    Bytes levelData;
    appendI32(levelData, level);
    Bytes out = chunk("VERS", versions);
    append(out, chunk("LEVL", levelData));
    return out;
}

// ---- BMP file images ----------------------------------------------------------------------

struct BmpHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: rows top-down
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;  // 0 uncompressed, 3 bit fields
    std::vector<std::uint32_t> masks;  // bit fields: red, green, blue
    std::vector<platform::Pixel> palette;
};

inline std::size_t bmpStride(std::int32_t width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// File header, 40-byte information header, masks, colour table, then `rows` (already padded,
// in stored order).
inline Bytes bmpImage(const BmpHeader& header, const Bytes& rows) {
    const std::uint32_t bitsOffset =
        static_cast<std::uint32_t>(14 + 40 + 4 * header.masks.size() + 4 * header.palette.size());
    Bytes out{'B', 'M'};
    appendU32(out, bitsOffset + static_cast<std::uint32_t>(rows.size()));
    appendU32(out, 0);
    appendU32(out, bitsOffset);
    appendU32(out, 40);
    appendI32(out, header.width);
    appendI32(out, header.height);
    appendU16(out, 1);
    appendU16(out, header.bitsPerPixel);
    appendU32(out, header.compression);
    appendU32(out, static_cast<std::uint32_t>(rows.size()));
    appendU32(out, 2835);
    appendU32(out, 2835);
    appendU32(out, static_cast<std::uint32_t>(header.palette.size()));
    appendU32(out, 0);
    for (const std::uint32_t mask : header.masks) appendU32(out, mask);
    for (const platform::Pixel colour : header.palette) appendU32(out, colour & 0x00ffffffu);  // blue, green, red, 0
    append(out, rows);
    return out;
}

// The pixels in stored order: bottom row first unless topDown. `encode` appends one row.
template <typename EncodeRow>
Bytes bmpRows(const platform::Surface& pixels, int bitsPerPixel, bool topDown, EncodeRow encode) {
    Bytes rows;
    const std::size_t stride = bmpStride(pixels.width(), bitsPerPixel);
    for (int i = 0; i < pixels.height(); ++i) {
        const int y = topDown ? i : pixels.height() - 1 - i;
        Bytes row;
        encode(pixels.row(y), row);
        row.resize(stride, 0);
        append(rows, row);
    }
    return rows;
}

// A 24-bit or 32-bit image of the surface.
inline Bytes truecolourBmp(const platform::Surface& pixels, int bitsPerPixel = 24, bool topDown = false) {
    const Bytes rows = bmpRows(pixels, bitsPerPixel, topDown, [&](const platform::Pixel* row, Bytes& out) {
        for (int x = 0; x < pixels.width(); ++x) {
            for (int shift : {0, 8, 16}) out.push_back(static_cast<std::uint8_t>(row[x] >> shift));
            if (bitsPerPixel == 32) out.push_back(0);
        }
    });
    const std::int32_t height = topDown ? -pixels.height() : pixels.height();
    return bmpImage({pixels.width(), height, static_cast<std::uint16_t>(bitsPerPixel), 0, {}, {}}, rows);
}

// A 16-bit image: 5-5-5 uncompressed, or 5-6-5 with bit fields.
inline Bytes rgb16Bmp(const platform::Surface& pixels, bool fiveSixFive) {
    const Bytes rows = bmpRows(pixels, 16, false, [&](const platform::Pixel* row, Bytes& out) {
        for (int x = 0; x < pixels.width(); ++x) {
            const unsigned r = (row[x] >> 16) & 0xff, g = (row[x] >> 8) & 0xff, b = row[x] & 0xff;
            const unsigned value = fiveSixFive ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                               : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
            appendU16(out, static_cast<std::uint16_t>(value));
        }
    });
    BmpHeader header{pixels.width(), pixels.height(), 16, 0, {}, {}};
    if (fiveSixFive) {
        header.compression = 3;
        header.masks = {0xf800, 0x07e0, 0x001f};
    }
    return bmpImage(header, rows);
}

// A 1, 4 or 8-bit image; every pixel of the surface must be a colour of the palette.
inline Bytes indexedBmp(const platform::Surface& pixels, int bitsPerPixel, const std::vector<platform::Pixel>& palette) {
    const Bytes rows = bmpRows(pixels, bitsPerPixel, false, [&](const platform::Pixel* row, Bytes& out) {
        out.assign(bmpStride(pixels.width(), bitsPerPixel), 0);
        for (int x = 0; x < pixels.width(); ++x) {
            std::size_t index = 0;
            while (index < palette.size() && (palette[index] | platform::kOpaque) != row[x]) ++index;
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitsPerPixel);
            out[bit / 8] = static_cast<std::uint8_t>(out[bit / 8] | index << (8 - bitsPerPixel - bit % 8));
        }
    });
    return bmpImage({pixels.width(), pixels.height(), static_cast<std::uint16_t>(bitsPerPixel), 0, {}, palette}, rows);
}

// ---- Image chunks ---------------------------------------------------------------------------

// The data of a CARD, BACK or SYMB chunk. `count` is written as given, so that it may disagree
// with the corners.
inline Bytes imageData(std::uint32_t count, std::int32_t width, std::int32_t height,
                       const std::vector<Corner>& corners, const Bytes& sheet) {
    Bytes out;
    appendU32(out, count);
    appendI32(out, width);
    appendI32(out, height);
    for (const Corner& c : corners) {
        appendI32(out, c.x);
        appendI32(out, c.y);
    }
    append(out, sheet);
    return out;
}

// The colour of picture i of a test sheet: never black, different for every i below 256.
inline platform::Pixel pictureColour(int i) { return platform::rgb(200 - i / 2, 16 + i, 255 - i); }

// `count` pictures of width x height in one row, picture i filled with pictureColour(i).
struct PictureRow {
    platform::Surface sheet;
    std::vector<Corner> corners;
};

inline PictureRow pictureRow(int count, std::int32_t width, std::int32_t height) {
    PictureRow row{platform::Surface(std::max(count, 1) * width, height), {}};
    for (int i = 0; i < count; ++i) {
        row.corners.push_back({i * width, 0});
        row.sheet.fill({i * width, 0, width, height}, pictureColour(i));
    }
    return row;
}

// A CARD chunk of 56 pictures whose mask picture 0 is white except for the first `maskPixels`
// pixels in row order, which are black.
inline Bytes cardChunk(std::int32_t width, std::int32_t height, int maskPixels = 4) {
    PictureRow row = pictureRow(56, width, height);
    row.sheet.fill({0, 0, width, height}, platform::rgb(255, 255, 255));
    for (int i = 0; i < maskPixels; ++i) row.sheet.set(i % width, i / width, platform::rgb(0, 0, 0));
    return chunk("CARD", imageData(56, width, height, row.corners, truecolourBmp(row.sheet)));
}

// A BACK or SYMB chunk of `count` pictures.
inline Bytes picturesChunk(const char (&tag)[5], int count, std::int32_t width, std::int32_t height) {
    const PictureRow row = pictureRow(count, width, height);
    return chunk(tag, imageData(static_cast<std::uint32_t>(count), width, height, row.corners,
                                truecolourBmp(row.sheet)));
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_support
