/*
 * Converts between the 971-byte statistics record and GameRecord. Decoding reads little-endian
 * fields at the record_offset positions, sets some out-of-range counts to zero, and keeps every
 * raw byte in Stored. Encoding starts from Stored, so reserved areas go back unchanged, and then
 * overwrites each known field. Fresh records, the background check and the results history are
 * also built here.
 */
#include "persist/game_record.h"

#include <cstdlib>

#include "persist/text.h"

namespace persist {
namespace {

namespace at = record_offset;

// Limits for DecodeGameRecord: values outside zero to these read as 0, through withinOrZero.
constexpr std::int32_t kMaxWins = 200'000;
constexpr std::int32_t kMaxLosses = 100'000;
constexpr std::int32_t kMaxRuleVariant = 10;
// IsValidBackground accepts absolute values below this, so 16,777,216 still passes.
constexpr std::int64_t kBackgroundLimit = 16'777'217;

std::int32_t readInt32(const RecordBytes& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // The lowest byte comes first: bytes 10 27 00 00 (hex) give 10000.
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    // The cast makes FF FF FF FF read as -1.
    return static_cast<std::int32_t>(value);
}

std::int16_t readInt16(const RecordBytes& bytes, std::size_t offset) {
    // Bytes FF FF give 0xFFFF, which the cast turns into -1.
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::string readText(const RecordBytes& bytes, std::size_t offset, std::size_t length) {
    const std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                           bytes.begin() + static_cast<std::ptrdiff_t>(offset + length));
    // Zero bytes trim like blanks: a record that was never written reads as empty text.
    return std::string(TrimRight(text, std::string_view(" \0", 2)));
}

void writeInt32(RecordBytes& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void writeBoolean(RecordBytes& bytes, std::size_t offset, bool value) {
    // True writes FF FF, which is -1 in 16 bits, to both bytes.
    bytes[offset] = bytes[offset + 1] = value ? 0xFF : 0x00;
}

void writeText(RecordBytes& bytes, std::size_t offset, std::size_t length, const std::string& text) {
    // Only the first `length` bytes are copied, and the rest is blanks: "WL" in the 100-byte field
    // gives 'W', 'L' and 98 blanks.
    const auto kept = FirstBytes(text, length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[offset + i] = i < kept.size() ? static_cast<std::uint8_t>(kept[i]) : static_cast<std::uint8_t>(' ');
}

// Negative values read as 0 as well.
std::int32_t withinOrZero(std::int32_t value, std::int32_t highest) { return value >= 0 && value <= highest ? value : 0; }

}  // namespace

GameRecord DecodeGameRecord(const RecordBytes& bytes) {
    GameRecord r;
    r.CatalogueNumber = readInt32(bytes, at::CatalogueNumber);
    r.SettingsSaved = readInt16(bytes, at::SettingsSaved) != 0;
    r.HasSavedGame = readInt16(bytes, at::HasSavedGame) != 0;
    r.AutoPlay = readInt16(bytes, at::AutoPlay) != 0;
    // The other flags are true on any nonzero value, but KingOnly needs exactly -1: a stored 1
    // makes AutoPlay true but KingOnly false.
    r.KingOnly = readInt16(bytes, at::KingOnly) == -1;
    r.AutoPlaySet = readInt16(bytes, at::AutoPlaySet) != 0;
    r.KingOnlySet = readInt16(bytes, at::KingOnlySet) != 0;
    r.BackgroundValue = readInt32(bytes, at::BackgroundValue);
    r.RuleVariant = withinOrZero(readInt32(bytes, at::RuleVariant), kMaxRuleVariant);
    r.VegasWinnings = readInt32(bytes, at::VegasWinnings);
    r.Wins = withinOrZero(readInt32(bytes, at::Wins), kMaxWins);
    r.Losses = withinOrZero(readInt32(bytes, at::Losses), kMaxLosses);
    r.TotalScore = readInt32(bytes, at::TotalScore);
    r.HighestNonWinningScore = readInt32(bytes, at::HighestNonWinningScore);
    r.LastResults = readText(bytes, at::LastResults, kLastResultsLength);
    r.BackgroundPicture = readText(bytes, at::BackgroundPicture, kBackgroundPictureLength);
    // All bytes are kept, so EncodeGameRecord can write the reserved areas back.
    r.Stored = bytes;
    return r;
}

RecordBytes EncodeGameRecord(const GameRecord& r) {
    // A record not read from bytes has an all-zero Stored, so its reserved areas are written as
    // zero.
    RecordBytes bytes = r.Stored;
    writeInt32(bytes, at::CatalogueNumber, r.CatalogueNumber);
    writeBoolean(bytes, at::SettingsSaved, r.SettingsSaved);
    writeBoolean(bytes, at::HasSavedGame, r.HasSavedGame);
    writeBoolean(bytes, at::AutoPlay, r.AutoPlay);
    writeBoolean(bytes, at::KingOnly, r.KingOnly);
    writeBoolean(bytes, at::AutoPlaySet, r.AutoPlaySet);
    writeBoolean(bytes, at::KingOnlySet, r.KingOnlySet);
    writeInt32(bytes, at::BackgroundValue, r.BackgroundValue);
    // Values are written as held; the reading limits are not applied here.
    writeInt32(bytes, at::RuleVariant, r.RuleVariant);
    writeInt32(bytes, at::VegasWinnings, r.VegasWinnings);
    writeInt32(bytes, at::Wins, r.Wins);
    writeInt32(bytes, at::Losses, r.Losses);
    writeInt32(bytes, at::TotalScore, r.TotalScore);
    writeInt32(bytes, at::HighestNonWinningScore, r.HighestNonWinningScore);
    writeText(bytes, at::LastResults, kLastResultsLength, r.LastResults);
    writeText(bytes, at::BackgroundPicture, kBackgroundPictureLength, r.BackgroundPicture);
    return bytes;
}

// All other fields keep their defaults: counts at 0, texts empty, SettingsSaved false.
GameRecord FreshGameRecord(std::int32_t catalogueNumber, std::int32_t backgroundValue) {
    GameRecord r;
    r.CatalogueNumber = catalogueNumber;
    r.AutoPlay = true;
    r.KingOnly = true;
    r.BackgroundValue = backgroundValue;
    return r;
}

bool IsValidBackground(std::int32_t backgroundValue) {
    // The value is widened first, because the absolute value of the lowest 32-bit integer does not
    // fit in 32 bits. For example, -16,777,216 is valid and 16,777,217 is not.
    return std::llabs(static_cast<std::int64_t>(backgroundValue)) < kBackgroundLimit;
}

std::string PrependResult(char letter, const std::string& lastResults) {
    // Prepending 'W' to 100 results keeps 'W' and the first 99, so the length stays 100. Shorter
    // results are kept whole.
    return letter + lastResults.substr(0, kLastResultsLength - 1);
}

}  // namespace persist
