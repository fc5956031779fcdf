/*
 * Checks the per-thread random generator. After seeding with 1, the first three values are fixed.
 * Each thread keeps its own state, and a new thread starts from state 1. Every result lies between
 * 0 and 32767.
 */
#include <gtest/gtest.h>

#include <thread>

#include "cardlib/dexlin.h"

namespace {

TEST(Generator, FirstValuesAfterSeedingOne) {
    SeedRandomGenerator(1);
    EXPECT_EQ(GetRandomNumber(), 41);
    EXPECT_EQ(GetRandomNumber(), 18467);
    EXPECT_EQ(GetRandomNumber(), 6334);
}

TEST(Generator, EachThreadHasItsOwnState) {
    SeedRandomGenerator(12345);
    const int mainFirst = GetRandomNumber();

    int unseededFirst = -1;
    int seededSecond = -1;
    // This thread never seeds, so its first value is compared with the seed-1 value. The main
    // thread's seed 12345 must not carry over.
    std::thread([&] { unseededFirst = GetRandomNumber(); }).join();
    std::thread([&] {
        SeedRandomGenerator(12345);
        GetRandomNumber();
        seededSecond = GetRandomNumber();
    }).join();

    EXPECT_EQ(unseededFirst, 41);  // a new thread starts from state 1
    SeedRandomGenerator(12345);
    EXPECT_EQ(GetRandomNumber(), mainFirst);
    EXPECT_EQ(GetRandomNumber(), seededSecond);
}

TEST(Generator, StaysWithinFifteenBits) {
    // A negative seed is accepted, and the 15-bit range must still hold for 10000 draws.
    SeedRandomGenerator(-7);
    for (int i = 0; i < 10000; ++i) {
        const int r = GetRandomNumber();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

}  // namespace
