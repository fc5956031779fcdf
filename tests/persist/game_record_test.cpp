/*
 * Tests the fixed 971-byte game record. Encoding puts each field at a set offset, with 32-bit
 * integers, 16-bit booleans stored as -1 or 0, and space-padded text. Decoding applies reading
 * limits and keeps unused and reserved bytes, so an encode after a decode writes them back
 * unchanged. FreshGameRecord supplies the defaults, and IsValidBackground bounds the background
 * value.
 */
#include "persist/game_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace persist {
namespace {

// The value is copied byte by byte in host order, so an unaligned offset is fine.
std::int32_t int32At(const RecordBytes& bytes, std::size_t offset) {
    std::int32_t value;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

std::int16_t int16At(const RecordBytes& bytes, std::size_t offset) {
    std::int16_t value;
    std::memcpy(&value, bytes.data() + offset, 2);
    return value;
}

void putInt32(RecordBytes& bytes, std::size_t offset, std::int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); }

TEST(GameRecord, FreshRecordBytes) {
    // The arguments become the catalogue number at offset 0 and the background value at 32.
    const auto bytes = EncodeGameRecord(FreshGameRecord(7, -23));
    ASSERT_EQ(bytes.size(), 971u);
    EXPECT_EQ(int32At(bytes, 0), 7);
    EXPECT_EQ(int16At(bytes, 4), 0);    // SettingsSaved
    EXPECT_EQ(int16At(bytes, 6), 0);    // HasSavedGame
    // True is stored as the 16-bit value -1.
    EXPECT_EQ(int16At(bytes, 8), -1);   // AutoPlay
    EXPECT_EQ(int16At(bytes, 10), -1);  // KingOnly
    EXPECT_EQ(int16At(bytes, 12), 0);   // AutoPlaySet
    EXPECT_EQ(int16At(bytes, 14), 0);   // KingOnlySet
    EXPECT_EQ(int32At(bytes, 32), -23);  // BackgroundValue
    for (std::size_t offset : {36, 40, 44, 48, 88, 92, 96, 100}) EXPECT_EQ(int32At(bytes, offset), 0) << offset;
    for (std::size_t i = 16; i < 32; ++i) EXPECT_EQ(bytes[i], 0) << i;
    for (std::size_t i = 52; i < 88; ++i) EXPECT_EQ(bytes[i], 0) << i;
    // LastResults fills 104 to 203 (100 bytes) and BackgroundPicture fills 204 to 715 (512 bytes),
    // both padded with spaces.
    for (std::size_t i = 104; i < 716; ++i) EXPECT_EQ(bytes[i], ' ') << i;  // LastResults, BackgroundPicture
    for (std::size_t i = 716; i < 971; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(GameRecord, FieldsLandAtTheirOffsetsAndReservedBytesSurvive) {
    RecordBytes stored{};
    // The reserved tail and bytes 20, 40 and 60, which no field set below touches, get distinct
    // values to show that decoding then encoding carries them through.
    for (std::size_t i = 716; i < 971; ++i) stored[i] = static_cast<std::uint8_t>(i);
    stored[20] = 0xAB;
    putInt32(stored, 40, 1234);
    stored[60] = 0xCD;
    GameRecord r = DecodeGameRecord(stored);
    r.CatalogueNumber = 17;
    r.SettingsSaved = r.HasSavedGame = r.KingOnlySet = true;
    r.BackgroundValue = -8388608;
    r.RuleVariant = 10;
    r.VegasWinnings = -52;
    r.Wins = 3;
    r.Losses = 2;
    r.TotalScore = 200;
    r.HighestNonWinningScore = 30;
    r.LastResults = "WLW";
    r.BackgroundPicture = "/home/bob/p.jpg";
    const auto bytes = EncodeGameRecord(r);
    EXPECT_EQ(int32At(bytes, 0), 17);
    EXPECT_EQ(int16At(bytes, 4), -1);
    EXPECT_EQ(int16At(bytes, 6), -1);
    EXPECT_EQ(int16At(bytes, 14), -1);
    EXPECT_EQ(int32At(bytes, 32), -8388608);
    EXPECT_EQ(int32At(bytes, 36), 10);
    EXPECT_EQ(int32At(bytes, 48), -52);
    EXPECT_EQ(int32At(bytes, 88), 3);
    EXPECT_EQ(int32At(bytes, 92), 2);
    EXPECT_EQ(int32At(bytes, 96), 200);
    EXPECT_EQ(int32At(bytes, 100), 30);
    // The three letters are followed by space padding up to offset 203.
    EXPECT_EQ(std::string(bytes.begin() + 104, bytes.begin() + 108), "WLW ");
    EXPECT_EQ(bytes[203], ' ');
    EXPECT_EQ(std::string(bytes.begin() + 204, bytes.begin() + 219), "/home/bob/p.jpg");
    EXPECT_EQ(bytes[715], ' ');
    EXPECT_EQ(bytes[20], 0xAB);
    EXPECT_EQ(int32At(bytes, 40), 1234);
    EXPECT_EQ(bytes[60], 0xCD);
    for (std::size_t i = 716; i < 971; ++i) EXPECT_EQ(bytes[i], static_cast<std::uint8_t>(i));

    const GameRecord back = DecodeGameRecord(bytes);
    EXPECT_EQ(back.LastResults, "WLW");
    EXPECT_EQ(back.BackgroundPicture, "/home/bob/p.jpg");
    EXPECT_TRUE(back.KingOnlySet);
    EXPECT_FALSE(back.AutoPlaySet);
}

TEST(GameRecord, ValuesOutsideTheReadingLimitsReadAsZero) {
    struct Case {
        std::size_t offset;
        std::int32_t stored;
        std::int32_t GameRecord::*field;
        std::int32_t read;
    };
    // Wins are read up to 200,000 and Losses up to 100,000, and RuleVariant from 0 to 10. Anything
    // outside a limit, including a negative count, reads as 0, while TotalScore may be negative.
    for (const auto& c : std::vector<Case>{
             {88, 250'000, &GameRecord::Wins, 0},
             {88, 200'000, &GameRecord::Wins, 200'000},
             {88, -1, &GameRecord::Wins, 0},
             {92, 100'001, &GameRecord::Losses, 0},
             {92, 100'000, &GameRecord::Losses, 100'000},
             {36, 11, &GameRecord::RuleVariant, 0},
             {36, -1, &GameRecord::RuleVariant, 0},
             {96, -5, &GameRecord::TotalScore, -5},
         }) {
        RecordBytes bytes{};
        putInt32(bytes, c.offset, c.stored);
        EXPECT_EQ(DecodeGameRecord(bytes).*c.field, c.read) << c.offset << ": " << c.stored;
    }
}

TEST(GameRecord, BooleansTakeAnyNonzeroButKingOnlyOnlyMinusOne) {
    RecordBytes bytes{};
    // Only the low byte is set, giving the 16-bit value 1.
    bytes[8] = 1;   // AutoPlay 1
    bytes[10] = 1;  // KingOnly 1
    EXPECT_TRUE(DecodeGameRecord(bytes).AutoPlay);
    EXPECT_FALSE(DecodeGameRecord(bytes).KingOnly);
    // Both bytes 0xFF make the 16-bit value -1, the only value KingOnly accepts.
    bytes[10] = bytes[11] = 0xFF;
    EXPECT_TRUE(DecodeGameRecord(bytes).KingOnly);
}

TEST(GameRecord, TextIsCutToItsFieldWithoutSplittingACharacter) {
    GameRecord r;
    r.LastResults = std::string(150, 'W');
    // 511 ASCII bytes plus a 2-byte character make 513, one more than the 512-byte field, so the
    // whole character is dropped.
    r.BackgroundPicture = std::string(511, 'a') + "\xC3\xA9";  // the last character would not fit whole
    const auto back = DecodeGameRecord(EncodeGameRecord(r));
    // 150 characters are cut to the 100-byte field.
    EXPECT_EQ(back.LastResults, std::string(100, 'W'));
    EXPECT_EQ(back.BackgroundPicture, std::string(511, 'a'));
}

TEST(GameRecord, BackgroundValidity) {
    // Valid values run from −16,777,216 to 16,777,216 inclusive; one past either end, or
    // INT32_MIN, fails.
    EXPECT_TRUE(IsValidBackground(16'777'216));
    EXPECT_TRUE(IsValidBackground(-16'777'216));
    EXPECT_FALSE(IsValidBackground(16'777'217));
    EXPECT_FALSE(IsValidBackground(-16'777'217));
    EXPECT_FALSE(IsValidBackground(INT32_MIN));
}

}  // namespace
}  // namespace persist
