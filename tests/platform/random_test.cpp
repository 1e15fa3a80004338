/*
 * Checks the generator against its recurrence, seed * 134775813 + 1 modulo 2^32; the seed is
 * shared state, so each test sets it first.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

using namespace partivo;

namespace {

TEST(Random, FollowsTheLinearCongruentialRule) {
    SetRandomSeed(0);
    EXPECT_EQ(RandomInt(100), 0);  // seed 1: 100 * 1 >> 32
    EXPECT_EQ(RandomSeed(), 1u);
    EXPECT_EQ(RandomInt(100), 3);  // seed 134775814
    EXPECT_EQ(RandomSeed(), 134775814u);
    // Wraps modulo 2^32.
    SetRandomSeed(0xFFFFFFFFu);
    // Called only to step the seed, here to 4160191484.
    RandomInt(1);
    EXPECT_EQ(RandomSeed(), 0xFFFFFFFFu * 134775813u + 1u);
}

TEST(Random, IntegersAreTheHighWordOfTheProduct) {
    SetRandomSeed(12345);
    const std::uint32_t next = 12345u * 134775813u + 1u;
    // Widened first, as 1000 * next overflows 32 bits: next is 1655067934, giving 385.
    const int expected = static_cast<int>((static_cast<std::uint64_t>(1000) * next) >> 32);
    EXPECT_EQ(RandomInt(1000), expected);
    EXPECT_EQ(RandomInt(0), 0);
    EXPECT_EQ(RandomInt(1), 0);
}

TEST(Random, RealsAreTheSeedOverTwoToTheThirtyTwo) {
    SetRandomSeed(7);
    const std::uint32_t next = 7u * 134775813u + 1u;
    EXPECT_DOUBLE_EQ(RandomReal(), next / 4294967296.0);
    for (int i = 0; i < 1000; ++i) {
        const double r = RandomReal();
        ASSERT_GE(r, 0.0);
        // Even the largest seed, 2^32 - 1, divides to just under 1.
        ASSERT_LT(r, 1.0);
    }
}

TEST(Random, SameSeedSameSequence) {
    SetRandomSeed(99);
    const int a = RandomInt(1 << 30);
    const double b = RandomReal();
    // Both kinds of draw step the one seed, so the replay keeps their order.
    SetRandomSeed(99);
    EXPECT_EQ(RandomInt(1 << 30), a);
    EXPECT_EQ(RandomReal(), b);
}

}  // namespace
