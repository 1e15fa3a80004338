/*
 * Pins the generator to exact arithmetic: the 32-bit seed steps as seed * 134775813 + 1, and each
 * result is scaled from the stepped seed. Integer and real draws advance that same seed, so
 * replaying a sequence after SetSeed needs the same calls in the same order.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"

using namespace partivo;

namespace {

TEST(Random, FollowsTheLinearCongruentialRule) {
    Random r(0);
    EXPECT_EQ(r.NextInt(100), 0);  // seed 1: 100 * 1 >> 32
    EXPECT_EQ(r.Seed(), 1u);
    EXPECT_EQ(r.NextInt(100), 3);  // seed 134775814
    EXPECT_EQ(r.Seed(), 134775814u);
    // Wraps modulo 2^32.
    r.SetSeed(0xFFFFFFFFu);
    // A range of 1 can only give 0, yet the draw still advances the seed.
    r.NextInt(1);
    EXPECT_EQ(r.Seed(), 0xFFFFFFFFu * 134775813u + 1u);
}

TEST(Random, IntegersAreTheHighWordOfTheProduct) {
    Random r(12345);
    const std::uint32_t next = 12345u * 134775813u + 1u;
    // Widened to 64 bits before multiplying, since a 32-bit product would lose the high word.
    const int expected = static_cast<int>((static_cast<std::uint64_t>(1000) * next) >> 32);
    EXPECT_EQ(r.NextInt(1000), expected);
    EXPECT_EQ(r.NextInt(0), 0);
    EXPECT_EQ(r.NextInt(1), 0);
}

TEST(Random, RealsAreTheSeedOverTwoToTheThirtyTwo) {
    Random r(7);
    const std::uint32_t next = 7u * 134775813u + 1u;
    EXPECT_DOUBLE_EQ(r.NextReal(), next / 4294967296.0);
    for (int i = 0; i < 1000; ++i) {
        const double x = r.NextReal();
        ASSERT_GE(x, 0.0);
        // Even the largest seed, 4294967295, divided by 4294967296 stays below 1 in a double.
        ASSERT_LT(x, 1.0);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random r(99);
    const int a = r.NextInt(1 << 30);
    const double b = r.NextReal();
    r.SetSeed(99);
    EXPECT_EQ(r.NextInt(1 << 30), a);
    EXPECT_EQ(r.NextReal(), b);
}

// Two generators do not share a sequence: what one seed gives does not
// depend on what another generator drew before.
TEST(Random, GeneratorsAreIndependent) {
    Random a(5), b(5);
    for (int i = 0; i < 10; ++i) a.NextInt(1000);
    Random fresh(5);
    EXPECT_EQ(b.NextInt(1000), fresh.NextInt(1000));
    EXPECT_EQ(b.Seed(), fresh.Seed());
}

}  // namespace
