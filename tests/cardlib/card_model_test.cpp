/*
 * Checks the card library's per-code tables and per-card records: suit, colour and value by code,
 * setters that store flags as 0 or 1 and ignore codes outside 0 to 217, default placement, offset
 * and animation limits, and a fresh library's defaults. Tests that change the card size use a
 * fixture that saves the whole library first and restores it afterwards.
 */
#include <gtest/gtest.h>

#include "cardlib/dexlin.h"
#include "cardlib/library.h"

namespace {

TEST(CardModel, SuitColourAndValueTables) {
    struct Case {
        int code, suit, colour, value;
    };
    // Codes 53 to 104, and from 114 on, repeat the pattern of codes 1 to 52 (53 and 114 read as 1;
    // 104 and 217 as 52's 4, 1, 13). Codes 105 to 113 have suit and colour 0, and -1 and 218 read
    // as all zero.
    const Case cases[] = {
        {0, 0, 0, 0},     {1, 1, 1, 1},     {13, 1, 1, 13},   {14, 2, 2, 1},    {27, 3, 2, 1},
        {40, 4, 1, 1},    {52, 4, 1, 13},   {53, 1, 1, 1},    {104, 4, 1, 13},  {105, 0, 0, 0},
        {109, 0, 0, 0},   {110, 0, 0, 99},  {113, 0, 0, 99},  {114, 1, 1, 1},   {166, 1, 1, 1},
        {217, 4, 1, 13},  {218, 0, 0, 0},   {-1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCardSuit(c.code), c.suit) << c.code;
        EXPECT_EQ(GetCardColor(c.code), c.colour) << c.code;
        EXPECT_EQ(GetCardValue(c.code), c.value) << c.code;
    }
}

TEST(CardModel, AttributesAreRangeChecked) {
    // Any non-zero status, blocked or disabled value is kept as 1, as -1 and 3 show here.
    SetCardStatus(5, -1);
    EXPECT_EQ(GetCardStatus(5), 1);
    SetCardStatus(5, 0);
    EXPECT_EQ(GetCardStatus(5), 0);

    AdjustCardBlocked(7, -1);
    EXPECT_EQ(GetCardBlocked(7), 1);
    AdjustCardBlocked(7, 0);
    EXPECT_EQ(GetCardBlocked(7), 0);
    SetCardDisabled(7, 3);
    EXPECT_EQ(IsCardDisabled(7), 1);

    SetCardX(9, 120);
    SetCardY(9, -40);
    SetUser2(9, 4);
    SetUser3(9, 11);
    EXPECT_EQ(GetCardX(9), 120);
    EXPECT_EQ(GetCardY(9), -40);
    EXPECT_EQ(GetUser2(9), 4);
    EXPECT_EQ(GetUser3(9), 11);

    // Out of range: covered and disabled, at 0, and setters change nothing.
    for (int code : {-1, 218, 100000}) {
        // Codes -1, 218 and 100000 read as blocked and disabled, with status 0, at 0, with user
        // fields 0.
        EXPECT_EQ(GetCardBlocked(code), 1);
        EXPECT_EQ(IsCardDisabled(code), 1);
        EXPECT_EQ(GetCardStatus(code), 0);
        EXPECT_EQ(GetCardX(code), 0);
        EXPECT_EQ(GetUser1(code), 0);
    }
    // A copy of every record shows that setters given -1 or 218 write nowhere, not even into the
    // neighbouring records 0 and 217.
    const auto before = dexlin::library().cards;
    SetCardStatus(218, 0);
    SetCardX(-1, 5);
    SetUser4(218, 5);
    EXPECT_EQ(dexlin::library().cards[217].Status, before[217].Status);
    EXPECT_EQ(dexlin::library().cards[0].X, before[0].X);
}

class WithCardSize : public ::testing::Test {
protected:
    // A known card size gives the default placement below known numbers.
    void SetUp() override {
        auto& lib = dexlin::library();
        saved_ = lib;
        lib.cardWidth = 71;
        lib.cardHeight = 96;
    }
    void TearDown() override { dexlin::library() = saved_; }

private:
    dexlin::Library saved_;
};

TEST_F(WithCardSize, DefaultValuesPlaceEveryCardJustOffTheWindow) {
    SetCardStatus(3, 0);
    AdjustCardBlocked(4, -1);
    SetCardDisabled(5, -1);
    SetUser1(6, 77);
    SetDefaultValues();
    for (int code = 0; code <= 217; ++code) {
        // Each card lies its own size plus one pixel above and left of the origin: -(71 + 1) and
        // -(96 + 1).
        EXPECT_EQ(GetCardX(code), -72);
        EXPECT_EQ(GetCardY(code), -97);
        EXPECT_EQ(GetCardStatus(code), 1);
        EXPECT_EQ(GetCardBlocked(code), 0);
        EXPECT_EQ(IsCardDisabled(code), 0);
    }
    EXPECT_EQ(GetUser1(6), 77);  // the caller's fields are left alone
}

TEST_F(WithCardSize, OffsetAndAnimationIgnoreValuesOutOfRange) {
    auto& lib = dexlin::library();
    SetOffSet(20);
    EXPECT_EQ(lib.TopOffset, 20);
    // Offsets from 0 to the card height of 96 are taken; -1 and 97 keep the earlier 20.
    SetOffSet(-1);
    SetOffSet(97);
    EXPECT_EQ(lib.TopOffset, 20);
    SetOffSet(96);
    EXPECT_EQ(lib.TopOffset, 96);
    SetOffSet(0);
    EXPECT_EQ(lib.TopOffset, 0);

    SetAnimation(4, 7);
    // A step count below 1 is refused together with its delay, so the 4 and 7 set first remain.
    SetAnimation(0, 50);
    SetAnimation(-3, 1);
    EXPECT_EQ(lib.AnimationSteps, 4);
    EXPECT_EQ(lib.AnimationDelay, 7);
    SetAnimation(1, 0);
    EXPECT_EQ(lib.AnimationSteps, 1);
    EXPECT_EQ(lib.AnimationDelay, 0);
}

TEST(CardModel, VersionAndDefaults) {
    EXPECT_EQ(GetLibraryVersion(), 257);
    const dexlin::Library fresh;
    EXPECT_EQ(fresh.TopOffset, 16);
    EXPECT_EQ(fresh.AnimationSteps, 10);
    EXPECT_EQ(fresh.AnimationDelay, 1);
}

TEST(CardModel, InitializeDeckFailsWithoutAWindowAndHoldsNothing) {
    EXPECT_EQ(InitializeDeck(123456), 0);
    const auto& lib = dexlin::library();
    EXPECT_EQ(lib.WorkDC, 0);
    EXPECT_EQ(lib.SourceDC, 0);
    EXPECT_EQ(lib.MoveBuffer, 0);
    dexlin::releaseAll();  // releasing twice does no harm
}

}  // namespace
