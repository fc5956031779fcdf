#pragma once
// Device-independent bitmaps: a BMP file image as stored on disk, converted to screen pixels.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics.h"
#include "platform/surface.h"

namespace platform {

// Larger images are refused, so that a forged header never asks for a huge surface.
constexpr std::int64_t kMaxDibPixels = std::int64_t{1} << 24;

// Converts a BMP file image: the 14-byte file header (the offset of the pixel bits at offset
// 10; the "BM" signature is not required), an information header of at least 40 bytes at
// offset 14 with its colour table, and the bits. Bit depths 1, 4 and 8 with a colour table, and
// 16, 24 and 32 uncompressed or with bit-field masks. Rows are bottom-up for a positive height,
// top-down for a negative one. Palette indices beyond the colour table give black.
//
// Every size and offset is checked against the bytes of `image`; a truncated, inconsistent or
// unsupported image gives nullopt, as does one larger than kMaxBitmapSide on a side or
// kMaxDibPixels in all.
std::optional<Surface> surfaceFromDib(std::span<const std::uint8_t> image);

}  // namespace platform
