/*
 * Converts a BMP file image, read in place from a span of bytes, into a Surface. readLayout checks
 * the headers and sizes. Then either readPalette (depths 1 to 8) or readPackedFormat (16, 24 and
 * 32) describes how a pixel's bits become a colour, and surfaceFromDib converts the rows one by
 * one with convertIndexedRow or convertPackedRow. Multi-byte fields are little-endian and are read
 * through readU32 and readU16, which give nullopt rather than read past the span. Offsets and
 * sizes are summed in 64 bits, so a forged 32-bit field plus a length cannot wrap.
 */
#include "platform/dib.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <new>

namespace platform {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB
constexpr std::uint32_t kBitFields = 3;     // BI_BITFIELDS

std::optional<std::uint32_t> readU32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    if (offset + 4 > bytes.size()) return std::nullopt;
    const std::uint8_t* p = bytes.data() + offset;
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::optional<std::uint16_t> readU16(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
    if (offset + 2 > bytes.size()) return std::nullopt;
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// One colour channel of a packed pixel, widened to 8 bits.
class Channel {
public:
    // Masks must be one run of set bits; an empty mask reads as 0.
    static std::optional<Channel> fromMask(std::uint32_t mask) {
        if (mask == 0) return Channel{};
        const int shift = std::countr_zero(mask);
        const std::uint32_t run = mask >> shift;
        // run & (run + 1) is zero only when the run is all ones. Example: for 0x03E0 the shift is
        // 5 and the run is 0x1F, which is accepted. For 0x0500 the run is 0b101, and 5 & 6 = 4, so
        // it is refused.
        if ((run & (run + 1)) != 0) return std::nullopt;
        return Channel{mask, shift, run};
    }

    int operator()(std::uint32_t pixel) const {
        if (max_ == 0) return 0;
        const std::uint64_t value = (pixel & mask_) >> shift_;
        if (max_ == 255) return static_cast<int>(value);  // 8 bits already; the division is slow
        // Scales with rounding to 0..255. Example: a 5-bit value of 16 gives (4080 + 15) / 31 =
        // 132, and 31 gives 255.
        return static_cast<int>((value * 255 + max_ / 2) / max_);
    }

private:
    Channel() = default;
    Channel(std::uint32_t mask, int shift, std::uint32_t max) : mask_(mask), shift_(shift), max_(max) {}

    std::uint32_t mask_ = 0;
    int shift_ = 0;
    // Kept in 64 bits so that value * 255 cannot overflow even for a full 32-bit mask.
    std::uint64_t max_ = 0;
};

struct PackedFormat {
    Channel red, green, blue;
};

struct Layout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bitsPerPixel = 0;
    std::uint64_t stride = 0;
    std::uint64_t bitsOffset = 0;
};

std::optional<Layout> readLayout(std::span<const std::uint8_t> image) {
    const auto bitsOffset = readU32(image, 10);
    const auto headerSize = readU32(image, kFileHeaderSize);
    const auto width = readU32(image, kFileHeaderSize + 4);
    const auto height = readU32(image, kFileHeaderSize + 8);
    const auto bits = readU16(image, kFileHeaderSize + 14);
    if (!bitsOffset || !headerSize || !width || !height || !bits) return std::nullopt;
    // Every later header field lies within the first 40 bytes, so this test also covers the reads
    // done by surfaceFromDib.
    if (*headerSize < kInfoHeaderSize || kFileHeaderSize + *headerSize > image.size()) return std::nullopt;

    // Both sides are read as signed 32-bit values and widened to 64 bits, so std::abs of INT32_MIN
    // and w * h cannot overflow. A negative width is refused.
    const std::int64_t w = static_cast<std::int32_t>(*width);
    const std::int64_t signedHeight = static_cast<std::int32_t>(*height);
    const std::int64_t h = std::abs(signedHeight);
    if (w <= 0 || h == 0 || w > kMaxBitmapSide || h > kMaxBitmapSide || w * h > kMaxDibPixels) return std::nullopt;
    switch (*bits) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return std::nullopt;
    }

    Layout layout{static_cast<int>(w), static_cast<int>(h), signedHeight > 0, *bits, 0, *bitsOffset};
    // Rows are padded to whole 32-bit words. Example: 3 pixels at 24 bits take (72 + 31) / 32 * 4
    // = 12 bytes, of which 9 are used.
    layout.stride = (static_cast<std::uint64_t>(w) * layout.bitsPerPixel + 31) / 32 * 4;
    if (layout.bitsOffset + layout.stride * static_cast<std::uint64_t>(h) > image.size()) return std::nullopt;
    return layout;
}

std::optional<PackedFormat> readPackedFormat(std::span<const std::uint8_t> image, const Layout& layout,
                                             std::uint32_t compression) {
    if (compression == kUncompressed) {
        // These fixed masks are single runs, so fromMask always succeeds. Uncompressed 16-bit
        // pixels are 5-5-5 with the top bit unused; 24-bit and 32-bit pixels have blue in the
        // lowest byte.
        if (layout.bitsPerPixel == 16) return PackedFormat{*Channel::fromMask(0x7c00), *Channel::fromMask(0x03e0),
                                                           *Channel::fromMask(0x001f)};
        return PackedFormat{*Channel::fromMask(0xff0000), *Channel::fromMask(0x00ff00), *Channel::fromMask(0x0000ff)};
    }
    if (compression != kBitFields || layout.bitsPerPixel == 24) return std::nullopt;
    // The three masks follow a 40-byte header and are part of the longer ones, at the same place.
    const std::uint64_t masks = kFileHeaderSize + kInfoHeaderSize;
    const auto red = readU32(image, masks), green = readU32(image, masks + 4), blue = readU32(image, masks + 8);
    if (!red || !green || !blue) return std::nullopt;
    auto r = Channel::fromMask(*red), g = Channel::fromMask(*green), b = Channel::fromMask(*blue);
    if (!r || !g || !b) return std::nullopt;
    return PackedFormat{*r, *g, *b};
}

using Palette = std::array<Pixel, 256>;

std::optional<Palette> readPalette(std::span<const std::uint8_t> image, const Layout& layout,
                                   std::uint32_t headerSize) {
    const auto used = readU32(image, kFileHeaderSize + 32);
    if (!used) return std::nullopt;
    const std::uint32_t capacity = 1u << layout.bitsPerPixel;
    // A count of 0, or one above what the depth allows, means the full table. Example: a 4-bit
    // image with a count of 0 reads 16 entries.
    const std::uint32_t entries = *used == 0 || *used > capacity ? capacity : *used;
    const std::uint64_t table = kFileHeaderSize + headerSize;
    if (table + std::uint64_t{entries} * 4 > image.size()) return std::nullopt;
    Palette palette;
    // Entries beyond those read stay black, so every index the depth allows has a colour.
    palette.fill(rgb(0, 0, 0));
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint8_t* quad = image.data() + table + std::uint64_t{i} * 4;  // blue, green, red, reserved
        palette[i] = rgb(quad[2], quad[1], quad[0]);
    }
    return palette;
}

void convertIndexedRow(const std::uint8_t* bits, int bitsPerPixel, const Palette& palette, Pixel* out, int width) {
    const unsigned valueMask = (1u << bitsPerPixel) - 1;
    for (int x = 0; x < width; ++x) {
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitsPerPixel);
        // Pixels are packed from the most significant bit. Example: at 4 bits, x = 0 shifts by 4
        // (high nibble) and x = 1 by 0. At 1 bit, x = 3 shifts by 4.
        const int shift = 8 - bitsPerPixel - static_cast<int>(bit % 8);
        out[x] = palette[(bits[bit / 8] >> shift) & valueMask];
    }
}

void convertPackedRow(const std::uint8_t* bits, int bitsPerPixel, const PackedFormat& format, Pixel* out,
                      int width) {
    const int bytesPerPixel = bitsPerPixel / 8;
    for (int x = 0; x < width; ++x, bits += bytesPerPixel) {
        std::uint32_t value = 0;
        // The bytes are assembled little-endian, so a 16-bit pixel stored as E0 03 gives 0x03E0.
        for (int i = 0; i < bytesPerPixel; ++i) value |= std::uint32_t{bits[i]} << (8 * i);
        out[x] = rgb(format.red(value), format.green(value), format.blue(value));
    }
}

}  // namespace

std::optional<Surface> surfaceFromDib(std::span<const std::uint8_t> image) {
    const auto layout = readLayout(image);
    if (!layout) return std::nullopt;
    const std::uint32_t headerSize = *readU32(image, kFileHeaderSize);
    const std::uint32_t compression = *readU32(image, kFileHeaderSize + 16);

    std::optional<Palette> palette;
    std::optional<PackedFormat> packed;
    if (layout->bitsPerPixel <= 8) {
        // Indexed images must be uncompressed; any other compression value is refused.
        if (compression != kUncompressed) return std::nullopt;
        palette = readPalette(image, *layout, headerSize);
        if (!palette) return std::nullopt;
    } else {
        packed = readPackedFormat(image, *layout, compression);
        if (!packed) return std::nullopt;
    }

    Surface surface;
    try {
        surface = Surface(layout->width, layout->height);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    for (int y = 0; y < layout->height; ++y) {
        // In a bottom-up image, surface row 0 comes from the last stored row.
        const int stored = layout->bottomUp ? layout->height - 1 - y : y;
        const std::uint8_t* bits = image.data() + layout->bitsOffset + layout->stride * static_cast<std::uint64_t>(stored);
        if (palette)
            convertIndexedRow(bits, layout->bitsPerPixel, *palette, surface.row(y), layout->width);
        else
            convertPackedRow(bits, layout->bitsPerPixel, *packed, surface.row(y), layout->width);
    }
    return surface;
}

}  // namespace platform
