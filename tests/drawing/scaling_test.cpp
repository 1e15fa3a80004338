/*
 * Checks the conversions between the 1000 x 620 logical area and the display's pixels, and the
 * rounding they depend on. A table drives the four conversions through one parameterised test, and
 * a sweep over many display sizes checks that the full width and height map onto each other both
 * ways. RoundHalfEven is tested on ties, at the ends of int and on infinities and NaN, because a
 * display of size zero leads to just such values. The last test covers the small numeric helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/Pomozno.h"
#include "base/Globali.h"
#include "simulation/Controls.h"

using namespace partivo;

namespace {

// Selects the conversion as plain data, so that one table serves all four functions.
enum class Fn { ScaleX, ScaleY, UnscaleX, UnscaleY };

// For the Scale functions arg is a logical coordinate, for the Unscale functions a display pixel;
// expected is in the other unit.
struct ScaleCase {
    const char* name;
    int width, height;
    Fn fn;
    Real arg;
    int expected;
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

// The switch calls just the function named in the case, on metrics built from the case alone, so
// no case depends on another.
TEST_P(Scaling, RoundsLikeTheExtendedPrecisionProduct) {
    const ScaleCase& c = GetParam();
    DisplayMetrics m;
    m.width = c.width;
    m.height = c.height;
    int got = 0;
    switch (c.fn) {
        case Fn::ScaleX: got = ScaleX(m, c.arg); break;
        case Fn::ScaleY: got = ScaleY(m, c.arg); break;
        case Fn::UnscaleX: got = UnscaleX(m, c.arg); break;
        case Fn::UnscaleY: got = UnscaleY(m, c.arg); break;
    }
    EXPECT_EQ(got, c.expected);
}

// The two 590 cases round ordinary fractions: 70 * 1000 / 590 = 118.64 gives 119, and 881 * 0.59 =
// 519.79 gives 520. HalfBelow3 tells the rounding rules apart: an exact 1.5 would go to the even
// 2, but the product lies just below it and gives 1. The names become part of the test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scaling,
    ::testing::Values(
        // At 1000 x 620 every conversion is the identity on whole numbers.
        ScaleCase{"IdentityX", 1000, 620, Fn::ScaleX, 437, 437},
        ScaleCase{"IdentityY", 1000, 620, Fn::ScaleY, 301, 301},
        ScaleCase{"IdentityUnX", 1000, 620, Fn::UnscaleX, 999, 999},
        ScaleCase{"IdentityUnY", 1000, 620, Fn::UnscaleY, 619, 619},
        // The extended 0.001 lies below 0.001: products just under a half round down.
        ScaleCase{"HalfBelow1", 500, 310, Fn::ScaleX, 1, 0},
        ScaleCase{"HalfBelow3", 500, 310, Fn::ScaleX, 3, 1},
        ScaleCase{"HalfBelow5", 500, 310, Fn::ScaleX, 5, 2},
        // Exact halves go to the even neighbour: 30 * 1.25 = 37.5 -> 38, 26 * 1.25 = 32.5 -> 32.
        ScaleCase{"HalfEvenUp", 800, 600, Fn::UnscaleX, 30, 38},
        ScaleCase{"HalfEvenDown", 800, 600, Fn::UnscaleX, 26, 32},
        ScaleCase{"FullWidth", 1031, 480, Fn::ScaleX, 1000, 1031},
        ScaleCase{"FullHeight", 1031, 480, Fn::ScaleY, 620, 480},
        ScaleCase{"NegativeFullWidth", 1031, 480, Fn::ScaleX, -1000, -1031},
        ScaleCase{"UnscaleFullWidth", 1031, 480, Fn::UnscaleX, 1031, 1000},
        ScaleCase{"UnscaleFullHeight", 1031, 480, Fn::UnscaleY, 480, 620},
        ScaleCase{"UnscaleWallMargin590", 590, 264, Fn::UnscaleX, 70, 119},
        ScaleCase{"RightWall590", 590, 264, Fn::ScaleX, 881, 520}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries 52 widths with 5 heights each. The factor 0.001 is slightly low in extended precision, so
// the product for the full width falls just short of w and must still round to w, not be cut to w
// - 1.
TEST(Scaling, FullSizeMapsToTheDisplayForManySizes) {
    for (int w = 200; w <= 2100; w += 37) {
        for (int h : {180, 264, 480, 617, 1001}) {
            DisplayMetrics m;
            m.width = w;
            m.height = h;
            ASSERT_EQ(ScaleX(m, 1000), w);
            ASSERT_EQ(ScaleY(m, 620), h);
            ASSERT_EQ(UnscaleX(m, w), 1000);
            ASSERT_EQ(UnscaleY(m, h), 620);
        }
    }
}

// These halves are exact in binary, so they are real ties. -2.6 is no tie and shows that the value
// is rounded to the nearest, not cut towards zero.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5L), 0);
    EXPECT_EQ(RoundHalfEven(1.5L), 2);
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(RoundHalfEven(-2.6L), -3);
}

// Beyond the int range a conversion would be undefined; the ends are held.
struct RoundCase {
    const char* name;
    Extended v;
    int expected;
};

class RoundOutOfRange : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundOutOfRange, SaturatesAndNaNGivesZero) {
    EXPECT_EQ(RoundHalfEven(GetParam().v), GetParam().expected);
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// HalfBelowTheTop is a tie that goes to the even 2147483646. HalfAboveTheTop would go to
// 2147483648, one more than int can hold, and is held at the maximum. HalfBelowTheBottom goes to
// the even -2147483648, which is still the smallest int.
INSTANTIATE_TEST_SUITE_P(
    Ends, RoundOutOfRange,
    ::testing::Values(RoundCase{"PlusInfinity", std::numeric_limits<long double>::infinity(), kIntMax},
                      RoundCase{"MinusInfinity", -std::numeric_limits<long double>::infinity(), kIntMin},
                      RoundCase{"NaN", std::numeric_limits<long double>::quiet_NaN(), 0},
                      RoundCase{"ThreeBillion", 3e9L, kIntMax},
                      RoundCase{"MinusThreeBillion", -3e9L, kIntMin},
                      // The last values inside the range are kept exactly.
                      RoundCase{"LargestInt", 2147483647.0L, kIntMax},
                      RoundCase{"SmallestInt", -2147483648.0L, kIntMin},
                      RoundCase{"HalfBelowTheTop", 2147483646.5L, 2147483646},
                      RoundCase{"HalfAboveTheTop", 2147483647.5L, kIntMax},
                      RoundCase{"HalfBelowTheBottom", -2147483648.5L, kIntMin},
                      RoundCase{"JustInside", -2147483647.4L, -2147483647}),
    [](const auto& info) { return std::string(info.param.name); });

// Before the display size is known the factor 1000 / 0 is infinite.
TEST(Scaling, UnscalingOnADisplayOfWidthZeroIsDefined) {
    const DisplayMetrics m;  // 0 x 0
    // 70 times infinity is infinity, which the rounding holds at the end of int that has the same
    // sign.
    EXPECT_EQ(UnscaleX(m, 70), kIntMax);
    EXPECT_EQ(UnscaleX(m, -70), kIntMin);
    EXPECT_EQ(UnscaleX(m, 0), 0);  // 0 x infinity is NaN
    EXPECT_EQ(UnscaleY(m, 163), kIntMax);
    EXPECT_EQ(ScaleX(m, 1000), 0);
    // 980 - UnscaleX(70) stays inside int: no overflow behind it either.
    EXPECT_EQ(VolumeMaximum(m), 980 - kIntMax);
}

// Sign has no tolerance around zero: even 1e-300 counts as positive. Since -0.0 == 0.0, the check
// on -0.0 does not tell which zero comes back. Power is compared within 1e-12, as its result need
// not be exact.
TEST(Numeric, SignDistancePowerAndTheIntegerHelpers) {
    EXPECT_EQ(Sign(-0.0001), -1.0);
    EXPECT_EQ(Sign(0.0), 0.0);
    EXPECT_EQ(Sign(-0.0), 0.0);
    EXPECT_EQ(Sign(1e-300), 1.0);
    EXPECT_DOUBLE_EQ(Distance(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(Distance(3, 4, 0, 0), 5.0);
    EXPECT_NEAR(Power(4, 0.5), 2.0, 1e-12);
    EXPECT_NEAR(Power(4, 1.5), 8.0, 1e-12);
    EXPECT_EQ(IntMax(3, 7), 7);
    EXPECT_EQ(IntMin(3, 7), 3);
    EXPECT_EQ(IntMax(-1, -1), -1);
    EXPECT_EQ(MakePoint(4, -2), (Point{4, -2}));
}

}  // namespace
