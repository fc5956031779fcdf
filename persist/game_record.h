#pragma once
// The per-player, per-game record of the statistics file: 971 bytes, little-endian integers,
// booleans as 16-bit -1 or 0, text blank-padded. Record n belongs to catalogue number n.
// Reserved areas have no meaning here; they are zero in new records and otherwise written
// back exactly as they were read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace persist {

inline constexpr std::size_t kGameRecordSize = 971;
inline constexpr std::size_t kLastResultsLength = 100;
inline constexpr std::size_t kBackgroundPictureLength = 512;

using RecordBytes = std::array<std::uint8_t, kGameRecordSize>;

// Where each field lies in the record.
namespace record_offset {
inline constexpr std::size_t CatalogueNumber = 0;
inline constexpr std::size_t SettingsSaved = 4;
inline constexpr std::size_t HasSavedGame = 6;
inline constexpr std::size_t AutoPlay = 8;
inline constexpr std::size_t KingOnly = 10;
inline constexpr std::size_t AutoPlaySet = 12;
inline constexpr std::size_t KingOnlySet = 14;
inline constexpr std::size_t BackgroundValue = 32;
inline constexpr std::size_t RuleVariant = 36;
inline constexpr std::size_t VegasWinnings = 48;
inline constexpr std::size_t Wins = 88;
inline constexpr std::size_t Losses = 92;
inline constexpr std::size_t TotalScore = 96;
inline constexpr std::size_t HighestNonWinningScore = 100;
inline constexpr std::size_t LastResults = 104;
inline constexpr std::size_t BackgroundPicture = 204;
}  // namespace record_offset

struct GameRecord {
    std::int32_t CatalogueNumber = 0;  // 0: the record was never written
    bool SettingsSaved = false;        // AutoPlay, KingOnly and RuleVariant are in force
    bool HasSavedGame = false;
    bool AutoPlay = false;
    bool KingOnly = false;
    bool AutoPlaySet = false;  // AutoPlay set for all games: in force even without SettingsSaved
    bool KingOnlySet = false;
    std::int32_t BackgroundValue = 0;
    std::int32_t RuleVariant = 0;
    std::int32_t VegasWinnings = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    std::int32_t TotalScore = 0;
    std::int32_t HighestNonWinningScore = 0;
    std::string LastResults;        // "W" or "L" per game, newest first; read right-trimmed
    std::string BackgroundPicture;  // the player's own picture; read right-trimmed

    RecordBytes Stored{};  // the bytes this record was read from; the reserved areas come from here
};

// Applies the reading limits: Wins outside 0 to 200,000, Losses outside 0 to 100,000 and
// RuleVariant outside 0 to 10 read as 0; a KingOnly other than -1 reads as false.
GameRecord DecodeGameRecord(const RecordBytes& bytes);
// Text fields are cut or blank-padded to their lengths.
RecordBytes EncodeGameRecord(const GameRecord& record);

// A record for catalogue number n as a new player or a new game gets it.
GameRecord FreshGameRecord(std::int32_t catalogueNumber, std::int32_t backgroundValue);

// Plain green, the background of last resort.
inline constexpr std::int32_t kGreenBackground = 0x008000;

// Backgrounds whose absolute value is 16,777,217 or more are invalid.
bool IsValidBackground(std::int32_t backgroundValue);

// The results with `letter` in front, the oldest dropped beyond kLastResultsLength.
std::string PrependResult(char letter, const std::string& lastResults);

}  // namespace persist
