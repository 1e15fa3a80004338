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
