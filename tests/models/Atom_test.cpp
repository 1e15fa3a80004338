// TAtom: the polar angle, rotation about the two axes, projection to pixels
// and the depth-dependent size class.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ModelTestSupport.h"
#include "models/Mol3D.h"

namespace partivo {
namespace {

constexpr Real kPi = std::numbers::pi;

struct PolarCase {
    std::string name;
    Real u, v;
    Real expected;
};

class PolarAngleTest : public ::testing::TestWithParam<PolarCase> {};

// Each branch of the quadrant rule: a wrong sign test or a missing 2*pi puts
// the point in the wrong quadrant, which a rotation then carries along.
TEST_P(PolarAngleTest, GivesTheAngleOfTheBranch) {
    const PolarCase& c = GetParam();
    EXPECT_NEAR(PolarAngle(c.u, c.v), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Quadrants, PolarAngleTest,
                         ::testing::Values(PolarCase{"PositiveXAxis", 1, 0, 0},
                                           PolarCase{"FirstQuadrant", 1, 1, kPi / 4},
                                           PolarCase{"PositiveYAxis", 0, 2, kPi / 2},
                                           PolarCase{"SecondQuadrant", -1, 1, 3 * kPi / 4},
                                           PolarCase{"NegativeXAxis", -3, 0, kPi},
                                           PolarCase{"ThirdQuadrant", -1, -1, 5 * kPi / 4},
                                           // u = 0 with v < 0 is the one result outside [0, 2*pi).
                                           PolarCase{"NegativeYAxis", 0, -2, -kPi / 2},
                                           PolarCase{"FourthQuadrantAddsTwoPi", 1, -1, 7 * kPi / 4},
                                           PolarCase{"Origin", 0, 0, 0}),
                         [](const auto& info) { return info.param.name; });

struct RotateCase {
    std::string name;
    Real x, y, z;
    Real aboutZ, aboutX;
    Real ex, ey, ez;
};

class AtomRotateTest : public ::testing::TestWithParam<RotateCase> {
  protected:
};

// The direction conventions (+X left comes to the front under +Z turn, +Y
// front goes up under +X turn) and the axis cases where a polar angle has
// no arctangent.
TEST_P(AtomRotateTest, MovesThePointAsExpected) {
    const RotateCase& c = GetParam();
    TAtom atom(c.x, c.y, c.z, HydrogenStyle);
    atom.Rotate(c.aboutZ, c.aboutX);
    EXPECT_NEAR(atom.X, c.ex, 1e-9);
    EXPECT_NEAR(atom.Y, c.ey, 1e-9);
    EXPECT_NEAR(atom.Z, c.ez, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, AtomRotateTest,
    ::testing::Values(RotateCase{"LeftComesToTheFront", 100, 0, 0, kPi / 2, 0, 0, 100, 0},
                      RotateCase{"LeftGoesToTheBack", 100, 0, 0, -kPi / 2, 0, 0, -100, 0},
                      RotateCase{"TopTipsToTheBack", 0, 0, 100, 0, kPi / 2, 0, -100, 0},
                      RotateCase{"FrontGoesUp", 0, 100, 0, 0, kPi / 2, 0, 0, 100},
                      RotateCase{"OnZAxisIgnoresTurnAboutZ", 0, 0, 100, 2.5, 0, 0, 0, 100},
                      RotateCase{"OnZAxisBelowIgnoresTurnAboutZ", 0, 0, -70, -1.1, 0, 0, 0, -70},
                      // Negative X takes the branch that adds pi.
                      RotateCase{"NoTurnKeepsNegativeX", -50, 30, 0, 0, 0, -50, 30, 0},
                      RotateCase{"NoTurnKeepsFourthQuadrant", 40, -30, 20, 0, 0, 40, -30, 20},
                      RotateCase{"HalfTurnAboutZ", 30, 40, 5, kPi, 0, -30, -40, 5},
                      RotateCase{"BothTurns", 100, 0, 0, kPi / 2, kPi / 2, 0, 0, 100}),
    [](const auto& info) { return info.param.name; });

TEST(AtomRotate, RepeatedTurnsAddUpAndKeepTheDistance) {
    // Rotation works on the current coordinates: ten small turns must equal
    // one large one, and the distance from the centre must hold.
    TAtom stepped(-81.1, 58.3, 110, HydrogenStyle);
    TAtom once(-81.1, 58.3, 110, HydrogenStyle);
    for (int i = 0; i < 10; ++i) stepped.Rotate(0.25, 0);
    once.Rotate(2.5, 0);
    EXPECT_NEAR(stepped.X, once.X, 1e-9);
    EXPECT_NEAR(stepped.Y, once.Y, 1e-9);
    EXPECT_NEAR(stepped.Z, once.Z, 1e-9);
    for (int i = 0; i < 200; ++i) stepped.Rotate(0.37, -0.21);
    EXPECT_NEAR(std::sqrt(stepped.X * stepped.X + stepped.Y * stepped.Y + stepped.Z * stepped.Z),
                stepped.Radius, 1e-9);
}

struct PixelCase {
    std::string name;
    int width, height, originX, originY;
    Real x, y, z;
    Point expected;
};

class AtomPixelTest : public ::testing::TestWithParam<PixelCase> {};

// +X is drawn to the left, +Z upward, Y never moves the ball; the design
// offset is scaled before the pixel origin is added.
TEST_P(AtomPixelTest, ProjectsOntoTheDisplay) {
    const PixelCase& c = GetParam();
    TAtom atom(c.x, c.y, c.z, OxygenStyle);
    EXPECT_EQ(atom.PixelCentre(MetricsFor(1280, c.width, c.height), {c.originX, c.originY}),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Projection, AtomPixelTest,
    ::testing::Values(
        PixelCase{"PlusXIsLeft", 1000, 620, 430, 310, 100, 0, 0, {300, 310}},
        PixelCase{"PlusZIsUp", 1000, 620, 430, 310, 0, 0, 100, {430, 180}},
        PixelCase{"DepthDoesNotMove", 1000, 620, 430, 310, 0, -90, 0, {430, 310}},
        // 1.3 * 100 = 130 design units, 0.86 px each horizontally.
        PixelCase{"ScaledToNarrowDisplay", 860, 620, 403, 310, -100, 0, 0, {403 + 112, 310}},
        PixelCase{"ScaledVertically", 1031, 480, 500, 240, 0, 50, -100, {500, 240 + 101}}),
    [](const auto& info) { return info.param.name; });

struct SizeCase {
    std::string name;
    bool smallScreen;
    BallStyle style;
    Real y;
    int expected;
};

class AtomSizeTest : public ::testing::TestWithParam<SizeCase> {};

// Depth step Round((R - Y) * (2 / R)) with halves to even, on the base of the
// screen and atom size, capped at the smallest sprite row.
TEST_P(AtomSizeTest, SizeClassFollowsDepth) {
    const SizeCase& c = GetParam();
    DisplayMetrics m = MetricsFor(1280, 1000, 620);
    m.smallScreen = c.smallScreen;
    TAtom atom(0, c.y, 0, c.style);
    EXPECT_EQ(atom.SizeClass(m, 100), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Depth, AtomSizeTest,
    ::testing::Values(SizeCase{"LargeFrontWide", false, OxygenStyle, 100, 1},
                      SizeCase{"LargeMiddleWide", false, OxygenStyle, 0, 3},
                      SizeCase{"LargeBackWide", false, OxygenStyle, -100, 5},
                      // 1.5 goes to 2, 0.5 to 0: halves to the even neighbour.
                      SizeCase{"HalfStepRoundsUpToEven", false, OxygenStyle, 25, 3},
                      SizeCase{"HalfStepRoundsDownToEven", false, OxygenStyle, 75, 1},
                      SizeCase{"SmallFrontWide", false, HydrogenStyle, 100, 4},
                      SizeCase{"SmallBackWide", false, HydrogenStyle, -100, 8},
                      SizeCase{"LargeFrontSmallScreen", true, CarbonStyle, 100, 3},
                      SizeCase{"LargeBackSmallScreen", true, CarbonStyle, -100, 7},
                      SizeCase{"SmallNearBackSmallScreen", true, SodiumStyle, -50, 9},
                      // 6 + 4 = 10 is beyond the sheet: capped at 9.
                      SizeCase{"SmallBackSmallScreenCapped", true, LatticeAtomStyle, -100, 9}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace partivo
