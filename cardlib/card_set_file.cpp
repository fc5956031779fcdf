/*
 * Reads card-set files made of an 8-byte header (outer tag, body length) followed by chunks, each
 * a tag, a length and its data. open checks the header and clamps the body end to the real file
 * size. Every later read goes through read, which refuses to cross either the given end or that
 * body end. findChunk moves one shared position from chunk to chunk, so readCards, readSized and
 * level each search from wherever the previous call left it.
 */
#include "cardlib/card_set_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "platform/dib.h"

namespace dexlin {
namespace {

// The body begins right after the 4-byte outer tag and the 4-byte body length.
constexpr std::uint64_t kBodyStart = 8;
// Each picture corner is stored as two 32-bit little-endian numbers, x then y.
constexpr std::uint64_t kCornerSize = 8;

// More pictures than these are never read; a CARD chunk that claims more cannot load.
std::uint32_t maximumCount(std::uint32_t tag) { return tag == kCardTag ? 64 : 1024; }

std::uint32_t littleEndian(std::span<const std::uint8_t, 4> bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// The sums are widened to 64 bits so a corner near the int32 maximum cannot wrap and pass the
// check.
bool insideSheet(const Point& corner, std::int32_t width, std::int32_t height, const platform::Surface& sheet) {
    return corner.x >= 0 && corner.y >= 0 && std::int64_t{corner.x} + width <= sheet.width() &&
           std::int64_t{corner.y} + height <= sheet.height();
}

}  // namespace

CardSetFile::CardSetFile(std::ifstream file, std::uint64_t bodyEnd)
    : file_(std::move(file)), bodyEnd_(bodyEnd), position_(kBodyStart) {}

std::optional<CardSetFile> CardSetFile::open(const char* path) {
    if (path == nullptr) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::array<std::uint8_t, 8> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (littleEndian(std::span(header).first<4>()) != kOuterTag) return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::streamoff fileSize = file.tellg();
    if (fileSize < 0) return std::nullopt;
    // The length counts from kBodyStart; a header claiming 1000 bytes in a 500-byte file gives a
    // body end of min(1008, 500) = 500.
    const std::uint64_t claimedEnd = kBodyStart + littleEndian(std::span(header).last<4>());
    return CardSetFile(std::move(file), std::min(claimedEnd, static_cast<std::uint64_t>(fileSize)));
}

bool CardSetFile::read(std::span<std::uint8_t> bytes, std::uint64_t end) {
    // The smaller of the two limits applies, and a refused read leaves position_ unchanged.
    // clear() drops eof or fail flags from an earlier read, so the seek and read can proceed.
    if (position_ + bytes.size() > std::min(end, bodyEnd_)) return false;
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(position_));
    if (!file_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return false;
    position_ += bytes.size();
    return true;
}

std::optional<std::uint32_t> CardSetFile::readU32(std::uint64_t end) {
    std::array<std::uint8_t, 4> bytes{};
    if (!read(bytes, end)) return std::nullopt;
    return littleEndian(bytes);
}

std::optional<std::uint32_t> CardSetFile::findChunk(std::uint32_t tag) {
    // A chunk is skipped by adding its declared length without reading it, so a huge length moves
    // position_ past bodyEnd_ and ends the loop.
    while (position_ < bodyEnd_) {
        const auto found = readU32(bodyEnd_);
        const auto length = found ? readU32(bodyEnd_) : std::nullopt;
        if (!length) return std::nullopt;
        if (*found == tag) return length;
        position_ += *length;
    }
    position_ = kBodyStart;
    return std::nullopt;
}

std::optional<CardSetFile::ImageHeader> CardSetFile::readImageHeader(std::uint32_t tag, std::uint64_t chunkEnd) {
    const auto count = readU32(chunkEnd);
    const auto width = count ? readU32(chunkEnd) : std::nullopt;
    const auto height = width ? readU32(chunkEnd) : std::nullopt;
    if (!height) return std::nullopt;
    // Width and height are reinterpreted as signed, so values above the int32 maximum become
    // negative and fail readPictures' check for at least 1.
    return ImageHeader{std::min(*count, maximumCount(tag)), static_cast<std::int32_t>(*width),
                       static_cast<std::int32_t>(*height)};
}

std::optional<ImageChunk> CardSetFile::readPictures(const ImageHeader& header, std::uint64_t chunkEnd) {
    // This is bounded by the clamped count, at most 1024 x 8 = 8192 bytes.
    std::vector<std::uint8_t> cornerBytes(header.count * kCornerSize);
    if (!read(cornerBytes, chunkEnd)) return std::nullopt;

    // The rest of the chunk is the sheet; its bytes must all be there before they are allocated.
    if (chunkEnd > bodyEnd_) return std::nullopt;
    std::vector<std::uint8_t> sheetBytes;
    try {
        // read stopped at chunkEnd, and chunkEnd is within bodyEnd_, which is within the file
        // size, so this size is backed by file bytes. An allocation failure still becomes a plain
        // failure.
        sheetBytes.resize(chunkEnd - position_);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!read(sheetBytes, chunkEnd)) return std::nullopt;
    auto sheet = platform::surfaceFromDib(sheetBytes);
    // Each picture must fit in the sheet at all, on top of the per-corner check below.
    if (!sheet || header.width < 1 || header.height < 1 || header.width > sheet->width() ||
        header.height > sheet->height())
        return std::nullopt;

    ImageChunk chunk{header.width, header.height, {}, std::move(*sheet)};
    for (std::size_t i = 0; i < header.count; ++i) {
        // Corner i starts at byte 8i, so the third corner reads x from bytes 16-19 and y from
        // bytes 20-23.
        const auto pair = std::span<const std::uint8_t>(cornerBytes).subspan(i * kCornerSize);
        const Point corner{static_cast<std::int32_t>(littleEndian(pair.first<4>())),
                           static_cast<std::int32_t>(littleEndian(pair.subspan<4, 4>()))};
        // A single corner outside the sheet rejects the whole chunk, so every kept picture lies
        // within the sheet.
        if (!insideSheet(corner, chunk.width, chunk.height, chunk.sheet)) return std::nullopt;
        chunk.corners.push_back(corner);
    }
    return chunk;
}

std::optional<ImageChunk> CardSetFile::readCards(std::int32_t index) {
    auto length = findChunk(kCardTag);
    // Each pass jumps past the current chunk's data before searching again; index 2 skips two CARD
    // chunks.
    for (std::int32_t skipped = 0; length && skipped < index; ++skipped) {
        position_ += *length;
        length = findChunk(kCardTag);
    }
    if (!length) return std::nullopt;
    const std::uint64_t chunkEnd = position_ + *length;
    const auto header = readImageHeader(kCardTag, chunkEnd);
    if (!header) return std::nullopt;
    return readPictures(*header, chunkEnd);
}

std::optional<ImageChunk> CardSetFile::readSized(std::uint32_t tag, std::int32_t width, std::int32_t height) {
    while (const auto length = findChunk(tag)) {
        const std::uint64_t chunkEnd = position_ + *length;
        const auto header = readImageHeader(tag, chunkEnd);
        if (!header) return std::nullopt;
        // An unreadable header stops the search. A size mismatch jumps to that chunk's end and
        // keeps looking, so a 71x96 request passes over an 80x110 chunk.
        if (header->width == width && header->height == height) return readPictures(*header, chunkEnd);
        position_ = chunkEnd;
    }
    return std::nullopt;
}

std::int32_t CardSetFile::level() {
    // The 4 version bytes are read and ignored; after them, a LEVL header with length exactly 4
    // must follow at once.
    if (!findChunk(kVersionTag)) return 0;
    std::array<std::uint8_t, 4> versions{};  // two 16-bit numbers nobody checks
    if (!read(versions, bodyEnd_)) return 0;
    const auto tag = readU32(bodyEnd_);
    const auto length = tag ? readU32(bodyEnd_) : std::nullopt;
    if (!length || *tag != kLevelTag || *length != 4) return 0;
    const auto level = readU32(bodyEnd_);
    return level ? static_cast<std::int32_t>(*level) : 0;
}

}  // namespace dexlin
