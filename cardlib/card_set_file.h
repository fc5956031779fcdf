#pragma once
// Reading card-set files: one outer chunk whose body is a sequence of tagged chunks.
//
// The file is outside input. Every read is checked against the bytes that are there and never
// goes past the end of the body, and nothing is allocated for a length before the bytes it
// names are known to be present.

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include "cardlib/library.h"
#include "platform/surface.h"

namespace dexlin {

// A tag is the 32-bit number whose bytes, most significant first, are the four letters of its
// name. Stored little-endian, the letters appear in the file in reverse order.
constexpr std::uint32_t chunkTag(const char (&name)[5]) {
    std::uint32_t tag = 0;
    for (int i = 0; i < 4; ++i) tag = tag << 8 | static_cast<std::uint8_t>(name[i]);
    return tag;
}

inline constexpr std::uint32_t kOuterTag = chunkTag("KRVD");
inline constexpr std::uint32_t kVersionTag = chunkTag("VERS");
inline constexpr std::uint32_t kLevelTag = chunkTag("LEVL");
inline constexpr std::uint32_t kCardTag = chunkTag("CARD");
inline constexpr std::uint32_t kBackTag = chunkTag("BACK");
inline constexpr std::uint32_t kSymbolTag = chunkTag("SYMB");

// The pictures of one CARD, BACK or SYMB chunk: width x height pictures at the given corners
// of the sheet, every one of them wholly inside it.
struct ImageChunk {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Point> corners;  // as many as the chunk's count, after the clamp
    platform::Surface sheet;
};

class CardSetFile {
public:
    // Fails for a missing or unreadable file, one shorter than the 8-byte outer header, or one
    // whose outer tag is not KRVD.
    static std::optional<CardSetFile> open(const char* path);

    // The (index + 1)-th CARD chunk; an index below 1 means the first.
    std::optional<ImageChunk> readCards(std::int32_t index);
    // The first BACK or SYMB chunk whose pictures are width x height; chunks of other sizes are
    // skipped.
    std::optional<ImageChunk> readSized(std::uint32_t tag, std::int32_t width, std::int32_t height);
    // The level of the LEVL chunk that follows the version numbers directly; 0 if there is none.
    std::int32_t level();

private:
    struct ImageHeader {
        std::uint32_t count = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    explicit CardSetFile(std::ifstream file, std::uint64_t bodyEnd);

    // Reads at the current position; fails past `end` or past the body.
    bool read(std::span<std::uint8_t> bytes, std::uint64_t end);
    std::optional<std::uint32_t> readU32(std::uint64_t end);
    // Searches from the current position to the end of the body, never wrapping. Found: the
    // position is at the chunk's data and the result is its length. Not found: the position
    // goes back to the start of the body.
    std::optional<std::uint32_t> findChunk(std::uint32_t tag);
    std::optional<ImageHeader> readImageHeader(std::uint32_t tag, std::uint64_t chunkEnd);
    std::optional<ImageChunk> readPictures(const ImageHeader& header, std::uint64_t chunkEnd);

    std::ifstream file_;
    std::uint64_t bodyEnd_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace dexlin
