#include <gtest/gtest.h>

#include "SimTest.h"
#include "simulation/Delci.h"

namespace partivo {
namespace {

struct RadiusCase {
    const char* name;
    int screenWidth;   // picks the screen class and the small-screen flag
    int displayWidth;  // picks UnscaleX
    BallStyle style;
    int radius;
};

class ParticleRadius : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(ParticleRadius, FollowsSpriteSizeAndDisplayWidth) {
    const RadiusCase& c = GetParam();
    const DisplayMetrics m = MetricsFor(c.screenWidth, c.displayWidth, 480);
    TDelec p(m, 60.0, 200.0, 1.0, 0.0, 20.0, c.style);
    EXPECT_EQ(p.Radius, c.radius);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleRadius,
    ::testing::Values(
        // 30-pixel sprite row, UnscaleX(stage.metrics, 30) = 37.5 rounds to the even 38.
        RadiusCase{"MoleculeWideScreen800", 1920, 800, {9, 3}, 16},
        RadiusCase{"MoleculeMidScreen1000", 800, 1000, {9, 3}, 9},
        RadiusCase{"MoleculeOn1031", 1920, 1031, {9, 1}, 11},
        // Colour 3 is still a molecule, 4 the first grain kind: no halving for grains.
        RadiusCase{"GrainKind2Large", 1920, 1000, {1, 5}, 36},
        RadiusCase{"GrainKind1Large", 1920, 1000, {1, 4}, 33},
        RadiusCase{"GrainKind1SmallScreen", 800, 1000, {2, 4}, 22}),
    [](const auto& info) { return std::string(info.param.name); });

struct WallRadiusCase {
    const char* name;
    int screenWidth;
    int displayWidth, displayHeight;
    BallStyle style;
    WallRadii expected;
};

class WallRadiusOf : public ::testing::TestWithParam<WallRadiusCase> {};

// The centre keeps more than reach - 2 pixels from a wall line on each axis
// (reach: half the ball's 30- or 24-pixel row; the grain sprites' 37, 29,
// 23), in that axis's design units, and never less than the collision radius.
TEST_P(WallRadiusOf, FollowsTheDrawnSizeOnEachAxis) {
    const WallRadiusCase& c = GetParam();
    const DisplayMetrics m = MetricsFor(c.screenWidth, c.displayWidth, c.displayHeight);
    TDelec p(m, 300.0, 300.0, 1.0, 0.0, 20.0, c.style);
    EXPECT_EQ((WallRadii{p.WallRadiusX, p.WallRadiusY}), c.expected);
    EXPECT_EQ(WallRadiiOf(c.style, m), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallRadiusOf,
    ::testing::Values(
        // 13 pixels: 13 * 1000 / 1000 = 13 -> 14 on both axes (radius 12).
        WallRadiusCase{"MoleculeOneToOne", 1920, 1000, 620, {9, 3}, {14, 14}},
        // 1920 x 1080: 13 * 1000 / 1031 = 12.6 -> 13; 13 * 620 / 480 = 16.8 -> 17.
        WallRadiusCase{"MoleculeWide", 1920, 1031, 480, {9, 3}, {13, 17}},
        // 800 x 600: 10 * 1000 / 426 = 23.5 -> 24 and 10 * 620 / 264 = 23.5 -> 24,
        // below the radius UnscaleX(24) / 2 - 3 = 25: the radius holds.
        WallRadiusCase{"MoleculeMedium", 800, 426, 264, {9, 1}, {25, 25}},
        // 640 x 480: radius 71 / 2 - 3 = 32 against 30 and 30.
        WallRadiusCase{"MoleculeSmall", 640, 340, 210, {9, 2}, {32, 32}},
        // A low medium display: 10 * 620 / 200 = 31 -> 32 down.
        WallRadiusCase{"MoleculeLow", 800, 426, 200, {9, 1}, {25, 32}},
        // The large grain of kind 1 (37 pixels): 35 * 1000 / 1031 = 33.9 -> 34
        // (radius UnscaleX(33) = 32); 35 * 620 / 480 = 45.2 -> 46.
        WallRadiusCase{"LargeGrainWide", 1920, 1031, 480, {1, 4}, {34, 46}},
        // On a small screen the same grain takes the 29-pixel sprite: 27 * 1000 /
        // 426 = 63.4 -> 64 against the radius UnscaleX(28) = 66.
        WallRadiusCase{"GrainMedium", 800, 426, 264, {1, 4}, {66, 66}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Particle, StartsWithPreviousPositionAndNoPartners) {
    TDelec p(MetricsFor(1920, 1000, 620), 61.5, 202.5, 1.0, -2.0, 20.0, BallStyle{9, 3});
    EXPECT_EQ(p.PrevX, 61.5);
    EXPECT_EQ(p.PrevY, 202.5);
    EXPECT_TRUE(p.CollidedWith.none());
    EXPECT_EQ(p.ForceWeight, 1);
    EXPECT_EQ(p.VY, -2.0);
}

}  // namespace
}  // namespace partivo
