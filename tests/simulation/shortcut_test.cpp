// The double-double shortcuts of the liquid's hot loop: they settle a result
// only when every value within their bound rounds to it, and then it is
// the bits of the Extended expression they stand for (on x86 the hardware's).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "base/DoubleDouble.h"
#include "base/Extended.h"
#include "drawing/Pomozno.h"
#include "simulation/StepMath.h"

namespace partivo {
namespace {

using double_double::Settled;

std::uint64_t Bits(double d) {
    std::uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The expressions as the program writes them, in Extended throughout.
Real ExtendedDistance(Real x1, Real y1, Real x2, Real y2) {
    const Extended dx = Extended{x1} - x2;
    const Extended dy = Extended{y1} - y2;
    return static_cast<Real>(Sqrt(dx * dx + dy * dy));
}
Real ExtendedForce(Real r) {
    Extended d = r;
    if (d < 50.0L) d = 50.0L;
    const Extended d2 = d * d;
    return static_cast<Real>(10000000.0L * (0.1L / d2 - 300000.0L / (d2 * d2 * d)));
}
Real ExtendedForceOverDistance(Real d) {
    return static_cast<Real>(Extended{ExtendedForce(d)} / Extended{d});
}
Real ExtendedPull(Real f, Real to, Real from, Real k, int w) {
    return static_cast<Real>(f + (Extended{to} - from) * k * w);
}
Real ExtendedGravity(Real f, Real g) { return static_cast<Real>(f + Extended{g}); }
Real ExtendedAddProduct(Real x, Real v, Real t) { return static_cast<Real>(x + Extended{v} * t); }
Real ExtendedRatio(Real a, Real b) { return static_cast<Real>(Extended{a} / b); }
Real ExtendedKineticShare(Real sum, Real m, Real vx, Real vy) {
    const Extended v2 = Extended{vx} * vx + Extended{vy} * vy;
    return static_cast<Real>(sum + m * v2 * 0.12033173051468288L * 0.75L);
}

constexpr double kUlpOfOne = 0x1p-52;

struct SettleCase {
    const char* name;
    DoubleDouble estimate;
    double bound;
    std::optional<double> expected;
};

class Settling : public ::testing::TestWithParam<SettleCase> {};

TEST_P(Settling, GivesTheDoubleOnlyWhenNoTieIsWithinReach) {
    const SettleCase& c = GetParam();
    const std::optional<double> got = Settled(c.estimate, c.bound);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(Bits(*got), Bits(*c.expected));
    }
}

const double kNaN = std::nan("");
const double kInf = INFINITY;

const SettleCase kSettleCases[] = {
    {"ExactDouble", {1.5, 0.0}, 0x1p-60, 1.5},
    {"QuarterUlpAbove", {1.5, 0.25 * kUlpOfOne}, 0.2 * kUlpOfOne, 1.5},
    {"QuarterUlpBelowNegative", {-1.5, 0.25 * kUlpOfOne}, 0.2 * kUlpOfOne, -1.5},
    {"TieBetweenTwoDoubles", {1.5, 0.5 * kUlpOfOne}, 0x1p-70, std::nullopt},
    {"TieWithinTheBound", {1.5, 0.45 * kUlpOfOne}, 0.06 * kUlpOfOne, std::nullopt},
    {"TieJustOutsideTheBound", {1.5, 0.45 * kUlpOfOne}, 0.04 * kUlpOfOne, 1.5},
    // Below a power of two the doubles are twice as dense: the tie is a
    // quarter of its ulp away on that side, half an ulp on the other.
    {"BelowPowerOfTwoNearItsTie", {1.0, -0.2 * kUlpOfOne}, 0.06 * kUlpOfOne, std::nullopt},
    {"BelowPowerOfTwoClearOfItsTie", {1.0, -0.2 * kUlpOfOne}, 0.01 * kUlpOfOne, 1.0},
    {"AbovePowerOfTwo", {1.0, 0.2 * kUlpOfOne}, 0.06 * kUlpOfOne, 1.0},
    {"AbovePowerOfTwoBoundReachingBelow", {1.0, 0.01 * kUlpOfOne}, 0.26 * kUlpOfOne,
     std::nullopt},
    {"NegativePowerOfTwoTowardsZero", {-4.0, 0.2 * 4 * kUlpOfOne}, 0.06 * 4 * kUlpOfOne,
     std::nullopt},
    {"RoundsUpToTheNextDouble", {1.5, 0.75 * kUlpOfOne}, 0.1 * kUlpOfOne, 1.5 + kUlpOfOne},
    {"Zero", {0.0, 0.0}, 0.0, std::nullopt},
    {"Subnormal", {0x1p-1070, 0.0}, 0.0, std::nullopt},
    {"Infinite", {kInf, 0.0}, 0.0, std::nullopt},
    {"NaN", {kNaN, 0.0}, 0.0, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, Settling, ::testing::ValuesIn(kSettleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Results that the Extended rounding puts exactly on, or a hair from, a tie
// between two doubles: the shortcut must leave them to the slow path or
// give the same bits.
TEST(Shortcuts, NearTiesGiveTheExtendedBitsOrNothing) {
    const double half = 0.5 * kUlpOfOne;
    for (const double f : {1.0, 1.0 + kUlpOfOne, 1.5, -1.5 - kUlpOfOne}) {
        for (const double nudge : {0.0, 0x1p-64, -0x1p-64, 0x1p-66, -0x1p-66, 0x1p-62}) {
            for (const double sign : {1.0, -1.0}) {
                const double to = sign * (half + nudge);
                if (const auto v = QuickAddPull(f, to, 0.0, 1.0, 1)) {
                    EXPECT_EQ(Bits(*v), Bits(ExtendedPull(f, to, 0.0, 1.0, 1))) << f << " " << to;
                }
            }
        }
    }
    // A step of the motion that ends half an ulp from where it starts.
    for (const double x : {1.0, 1.5, -1.5, 1000.0 - 0x1p-43}) {
        const double ulp = std::nextafter(x, INFINITY) - x;
        for (const double t : {0.1, 0.3}) {
            for (const double nudge : {0.0, 0x1p-12, -0x1p-12, 0x1p-11, 0x1p-14}) {
                for (const double sign : {1.0, -1.0}) {
                    const double v = sign * ulp * (0.5 + nudge) / t;
                    if (const auto y = QuickAddProduct(x, v, t)) {
                        EXPECT_EQ(Bits(*y), Bits(ExtendedAddProduct(x, v, t))) << x << " " << v;
                    }
                }
            }
        }
    }
    // Lengths whose squares sum to a square.
    for (const double s : {1.0, 0.1, 7.0, 1e-3}) {
        if (const auto d = QuickDistance(0.0, 0.0, 3.0 * s, 4.0 * s)) {
            EXPECT_EQ(Bits(*d), Bits(ExtendedDistance(0.0, 0.0, 3.0 * s, 4.0 * s)));
        }
    }
}

// Sums of two doubles: exact in Extended up to 64 bits, where the stored
// double is the sum's own rounding; with 65 bits an Extended tie can turn
// the double's rounding the other way.
struct SumCase {
    const char* name;
    double f, g;
};

class Sums : public ::testing::TestWithParam<SumCase> {};

TEST_P(Sums, GiveTheExtendedBitsOrNothing) {
    const SumCase& c = GetParam();
    for (const double sign : {1.0, -1.0}) {
        const double f = sign * c.f, g = sign * c.g;
        for (const auto& [a, b] : {std::pair{f, g}, std::pair{g, f}}) {
            if (const auto s = QuickAddGravity(a, b)) {
                EXPECT_EQ(Bits(*s), Bits(ExtendedGravity(a, b))) << a << " + " << b;
            }
            EXPECT_EQ(Bits(AddGravity(a, b)), Bits(ExtendedGravity(a, b))) << a << " + " << b;
        }
    }
}

const SumCase kSumCases[] = {
    {"ExactDouble", 10.0, 0.25},
    {"SixtyFourBits", 1.0, 0x1p-11 + 0x1p-63},
    {"SixtyFourBitsOnATie", 1.0, 0x1p-11 + 0x1p-53},
    // 1 + 2^-12 + 2^-53 + 2^-64: Extended rounds the last bit to even onto
    // the doubles' tie, which rounds down; the sum itself lies above it.
    {"SixtyFiveBitsOverATie", 1.0, 0x1p-12 + 0x1p-53 + 0x1p-64},
    {"SixtyFiveBitsUnderATie", 1.0, 0x1p-12 + 0x1p-53 - 0x1p-64},
    {"FarBelowOverATie", 1.0, 0x1p-53 + 0x1p-64},
    {"CarryIntoThePowerOfTwo", 2.0 - 0x1p-52, 0x1p-12 + 0x1p-53 + 0x1p-64},
    {"Cancelling", 10.0, -10.0},
    {"Zero", 0.0, 0.0},
    {"Subnormal", 1.0, 0x1p-1070},
    {"Overflowing", 0x1.fffffffffffffp1023, 0x1p970},
};

INSTANTIATE_TEST_SUITE_P(Cases, Sums, ::testing::ValuesIn(kSumCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random operands over the liquid's range, with many near the distance where
// the attraction and the repulsion cancel (about 144) and at the clamp at 50.
class ShortcutsAgainstExtended : public ::testing::Test {
  protected:
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    double Distance() {
        switch (rng_() % 4) {
            case 0:
                return Uniform(143.0, 146.0);
            case 1:
                return std::nextafter(50.0, rng_() % 2 != 0 ? 0.0 : 100.0);
            default:
                return Uniform(0.1, 1500.0);
        }
    }
    std::mt19937_64 rng_{20261218};
};

TEST_F(ShortcutsAgainstExtended, EverySettledResultHasTheExtendedBits) {
    constexpr int kRounds = 200000;
    int settled = 0;
    for (int i = 0; i < kRounds; ++i) {
        const double x1 = Uniform(0.0, 1000.0), y1 = Uniform(0.0, 620.0);
        // Near neighbours too, where the differences keep few bits.
        const double x2 = i % 3 == 0 ? x1 + Uniform(-2.0, 2.0) : Uniform(0.0, 1000.0);
        const double y2 = Uniform(0.0, 620.0);
        if (const auto d = QuickDistance(x1, y1, x2, y2)) {
            ASSERT_EQ(Bits(*d), Bits(ExtendedDistance(x1, y1, x2, y2)))
                << x1 << " " << y1 << " " << x2 << " " << y2;
            ++settled;
        }
        const double r = Distance();
        if (const auto f = QuickMolecularForce(r)) {
            ASSERT_EQ(Bits(*f), Bits(ExtendedForce(r))) << r;
            ++settled;
        }
        const double k = ExtendedForceOverDistance(r);
        if (const auto q = QuickForceOverDistance(r)) {
            ASSERT_EQ(Bits(*q), Bits(k)) << r;
            ++settled;
        }
        // Sums of pulls from both sides, so that they partly cancel.
        const double f = Uniform(-1.0, 1.0) * std::abs(k) * 300.0;
        const int w = i % 5 == 0 ? 3 : 1;
        if (const auto s = QuickAddPull(f, x2, x1, k, w)) {
            ASSERT_EQ(Bits(*s), Bits(ExtendedPull(f, x2, x1, k, w)))
                << f << " " << x2 << " " << x1 << " " << k << " " << w;
            ++settled;
        }
        // Gravity on a force of about its size, and on any.
        const double g = static_cast<double>(i % 11);
        const double force = i % 2 == 0 ? Uniform(-20.0, 20.0) : f;
        if (const auto s = QuickAddGravity(force, g)) {
            ASSERT_EQ(Bits(*s), Bits(ExtendedGravity(force, g))) << force << " + " << g;
            ++settled;
        }
        // A particle's acceleration and its step over the liquid's time.
        const double mass = i % 7 == 0 ? 200.0 : 20.0;
        if (const auto a = QuickRatio(f, mass)) {
            ASSERT_EQ(Bits(*a), Bits(ExtendedRatio(f, mass))) << f << " " << mass;
            ++settled;
        }
        const double v = Uniform(-40.0, 40.0);
        if (const auto y = QuickAddProduct(x1, v, 0.3)) {
            ASSERT_EQ(Bits(*y), Bits(ExtendedAddProduct(x1, v, 0.3))) << x1 << " " << v;
            ++settled;
        }
        const double sum = Uniform(0.0, 40000.0);
        if (const auto t = QuickAddKineticShare(sum, mass, v, x2 - x1)) {
            ASSERT_EQ(Bits(*t), Bits(ExtendedKineticShare(sum, mass, v, x2 - x1)))
                << sum << " " << mass << " " << v << " " << x2 - x1;
            ++settled;
        }
    }
    // The slow path stays the exception, or the shortcut buys nothing.
    EXPECT_GT(settled, 8 * kRounds * 9 / 10);
}

// The collision test's early answer: only "farther" where Distance says so,
// also for pairs a hair either side of the reach, where the roundings of
// the squares and of Distance fall either way.
TEST(Shortcuts, SurelyFartherOnlyWhereTheDistanceIsFarther) {
    // At exactly the reach (3-4-5 triangles) and beyond doubt.
    EXPECT_FALSE(SurelyFartherThan(0.0, 0.0, 30.0, 40.0, 50.0));
    EXPECT_FALSE(SurelyFartherThan(100.0, 200.0, 70.0, 160.0, 50.0));
    EXPECT_FALSE(SurelyFartherThan(std::nan(""), 0.0, 1.0, 1.0, 1.0));
    EXPECT_TRUE(SurelyFartherThan(0.0, 0.0, 30.0, 40.0, 49.0));
    std::mt19937_64 rng{13};
    const auto uniform = [&rng](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };
    constexpr int kRounds = 200000;
    int sure = 0;
    for (int i = 0; i < kRounds; ++i) {
        const double reach = 10.0 + static_cast<double>(rng() % 60);
        const double angle = uniform(0.0, 6.283185307179586);
        // Half within a few units of 2^-53 of the reach, half a little wider.
        const double spread = i % 2 == 0 ? 8e-16 : 4e-12;
        const double r = reach * (1.0 + uniform(-spread, spread));
        const double x1 = uniform(0.0, 1000.0), y1 = uniform(0.0, 620.0);
        const double x2 = x1 + r * std::cos(angle), y2 = y1 + r * std::sin(angle);
        if (SurelyFartherThan(x1, y1, x2, y2, reach)) {
            ASSERT_GT(Distance(x1, y1, x2, y2), reach) << x1 << " " << y1 << " " << x2 << " " << y2;
            ++sure;
        }
    }
    // Those clearly beyond the reach are answered early.
    EXPECT_GT(sure, kRounds / 5);
}

TEST(Shortcuts, TheProgramsFunctionsGiveTheExtendedBits) {
    // Whichever path they take on this build.
    std::mt19937_64 rng{7};
    std::uniform_real_distribution<double> u(0.1, 900.0);
    for (int i = 0; i < 20000; ++i) {
        const double a = u(rng), b = u(rng), c = u(rng), d = u(rng);
        ASSERT_EQ(Bits(Distance(a, b, c, d)), Bits(ExtendedDistance(a, b, c, d)));
        ASSERT_EQ(Bits(MolecularForce(a)), Bits(ExtendedForce(a)));
        ASSERT_EQ(Bits(ForceOverDistance(a)), Bits(ExtendedForceOverDistance(a)));
        const double k = ExtendedForceOverDistance(b);
        ASSERT_EQ(Bits(AddPull(k * a, c, d, k, 1)), Bits(ExtendedPull(k * a, c, d, k, 1)));
        ASSERT_EQ(Bits(AddProduct(a, c - d, 0.3)), Bits(ExtendedAddProduct(a, c - d, 0.3)));
        ASSERT_EQ(Bits(Ratio(k * a, b)), Bits(ExtendedRatio(k * a, b)));
        ASSERT_EQ(Bits(AddKineticShare(a * b, 20.0, c - d, a - b)),
                  Bits(ExtendedKineticShare(a * b, 20.0, c - d, a - b)));
    }
}

}  // namespace
}  // namespace partivo
