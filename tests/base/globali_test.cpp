/*
 * Pins down the width thresholds that decide the screen class and the layout of several constant
 * tables. The parameterised suite sends one width through both classifying functions and through
 * MetricsFor, so the three have to agree. The table tests read constants only and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Globali.h"
#include "base/Metrics.h"

using namespace partivo;

namespace {

struct ScreenCase {
    int width;
    int screenClass;
    bool small;
};

class ScreenClassification : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenClassification, BoundariesBelongToTheSmallerClass) {
    const ScreenCase& c = GetParam();
    EXPECT_EQ(ScreenClassFor(c.width), c.screenClass);
    EXPECT_EQ(SmallScreenFor(c.width), c.small);
    // 500 and 300 differ from each width in the list, so a MetricsFor that put its first argument
    // into the result's width would fail.
    const DisplayMetrics m = MetricsFor(c.width, 500, 300);
    EXPECT_EQ(m.screenClass, c.screenClass);
    EXPECT_EQ(m.smallScreen, c.small);
    EXPECT_EQ(m.width, 500);
    EXPECT_EQ(m.height, 300);
}

// Both sides of each threshold are covered: 640 is still class 2 and 641 is class 1, 800 is still
// class 1 and 801 is class 0. Small means class 1 or 2.
INSTANTIATE_TEST_SUITE_P(Widths, ScreenClassification,
                         ::testing::Values(ScreenCase{320, 2, true}, ScreenCase{640, 2, true},
                                           ScreenCase{641, 1, true}, ScreenCase{800, 1, true},
                                           ScreenCase{801, 0, false}, ScreenCase{1920, 0, false}),
                         [](const auto& info) {
                             std::string name = "W";
                             name += std::to_string(info.param.width);
                             return name;
                         });

// Where the pupil starts is the world's (handlers_test.cpp); the shaded
// look is the metrics' start value.
TEST(Globals, StartValues) { EXPECT_TRUE(DisplayMetrics{}.look3D); }

TEST(Tables, SpriteRowsHaveTheirPixelHeights) {
    const int ballRows[] = {47, 41, 40, 37, 35, 33, 30, 27, 24};
    // The table holds running edges, so row s is entry s minus entry s - 1, and nine rows need ten
    // entries.
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(BallSpriteY[s] - BallSpriteY[s - 1], ballRows[s - 1]) << s;
    const int grainRows[] = {78, 64, 51};
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(GrainSpriteY[g] - GrainSpriteY[g - 1], grainRows[g - 1]) << g;
    // Molecules use the 30-pixel row on large screens and the 24-pixel one otherwise.
    EXPECT_EQ(BallSpriteY[MoleculeSpriteByScreen[0]] - BallSpriteY[MoleculeSpriteByScreen[0] - 1], 30);
    // By the heights above, index 0 must choose row 7 and index 2 row 9.
    EXPECT_EQ(BallSpriteY[MoleculeSpriteByScreen[2]] - BallSpriteY[MoleculeSpriteByScreen[2] - 1], 24);
}

TEST(Tables, FormulaSlicesLieInsideTheStrip) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_LE(FormulaX[i] + FormulaWidth[i], 721) << i;
        EXPECT_LE(FormulaHeight[i], 149) << i;
    }
}

TEST(Tables, ChapterTwoTitleAndSubtitleJoinWithOneBlank) {
    const std::string title = std::string(ChapterTitles[2]) + std::string(MoleculeSubtitles[2]);
    EXPECT_EQ(title, " About Molecules and Atoms - Methane Molecule");
}

TEST(Tables, SubstanceFilesCrossForSolidsAndFluids) {
    EXPECT_EQ(SubstanceCaptions[1], " SOLIDS");
    EXPECT_EQ(SubstanceFiles[1], "DES13");
    EXPECT_EQ(SubstanceCaptions[2], " FLUIDS");
    EXPECT_EQ(SubstanceFiles[2], "DES12");
}

}  // namespace
