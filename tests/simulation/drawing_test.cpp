// One frame of an experiment: white ground, particles, walls, piston block,
// thermometer on top. On a 1000 x 620 display design units are pixels.
#include <gtest/gtest.h>

#include <ostream>

#include "SimTest.h"
#include "drawing/Pomozno.h"
#include "simulation/Controls.h"
#include "support/SyntheticSheet.h"

namespace partivo {
namespace {

class Frame : public ::testing::Test {
  protected:
    void SetUp() override {
        // Black sprites over white masks: particles leave no mark.
        stage.sheet.GetCanvas().brush.color = kBlack;
        stage.sheet.GetCanvas().FillRect({0, 0, 145, 556});
        stage.thermometerFace.GetBitmap().Fill(kYellow);
    }
    Color At(int x, int y) { return stage.display.GetCanvas().Pixel(x, y); }
    test::Stage stage{1000, 620};
};

TEST_F(Frame, WallsAreTwoPixelNavyLinesOverAWhiteGround) {
    auto e = stage.Make<TOGibanjuMolekul>(41);
    e->Particles.clear();
    stage.display.GetBitmap().Fill(kRed);
    e->Step();
    // Wall 1 from pixel (20, 20) to (20, 600): the nib covers x 19 and 20.
    EXPECT_EQ(At(20, 300), kNavy);
    EXPECT_EQ(At(19, 300), kNavy);
    EXPECT_EQ(At(21, 300), kWhite);
    EXPECT_EQ(At(500, 20), kNavy);
    EXPECT_EQ(At(500, 300), kWhite) << "the frame starts from white";
}

TEST_F(Frame, NoWallsOnlySetThePen) {
    auto e = stage.Make<TOGibanjuMolekul>(42);
    ClearImage(stage.display);
    e->WallCount = 0;
    e->DrawWalls();
    EXPECT_EQ(stage.display.GetBitmap(), Image(1000, 620).GetBitmap());
    EXPECT_EQ(stage.display.GetCanvas().pen.color, kNavy);
    EXPECT_EQ(stage.display.GetCanvas().pen.width, 2);
}

TEST_F(Frame, ThermometerIsDrawnLastOverEverything) {
    auto e = stage.Make<TOGibanjuMolekul>(43);
    const int left = e->Thermometer->Left;
    const int top = e->Thermometer->Top;
    e->Walls[1] = {left + 5, 0, left + 5, 620};  // a wall through the face
    e->Step();
    EXPECT_EQ(At(left + 5, top + 20), kYellow);
}

TEST_F(Frame, PistonBlockStandsRightOfThePistonFace) {
    auto e = stage.Make<TTlakSistem>(44);
    ChangeVolume(*e, 500);
    e->Step();
    EXPECT_EQ(At(510, 300), kGrey);
    EXPECT_EQ(At(500, 300), kNavy) << "outlined with the wall pen";
    EXPECT_EQ(At(521, 300), kWhite);
    EXPECT_EQ(At(510, 600), kNavy) << "as tall as the vessel, bottom row included";
}

TEST_F(Frame, BarrierVanishesWithTheNextFrame) {
    auto e = stage.Make<TDifuzijaSistem>(45);
    e->Step();
    const int x = e->Walls[5].X1;
    EXPECT_EQ(At(x, 300), kNavy);
    ToggleBarrier(*e);
    e->Step();
    EXPECT_EQ(At(x, 300), kWhite);
}

// Chapter 3's grains in a frame: each is cut from its kind's column and its
// size's row of the sheet, on large screens and on small ones.
struct GrainLook {
    int index;   // in the Brownian experiment's list
    int row;     // grain size class g
    int column;  // grain kind, 1 brown, 2 grey-blue
};

struct GrainScreen {
    const char* name;
    int screenWidth;
    GrainLook grains[3];
    friend void PrintTo(const GrainScreen& c, std::ostream* os) { *os << c.name; }
};

class GrainFrame : public ::testing::TestWithParam<GrainScreen> {};

TEST_P(GrainFrame, EachGrainShowsItsOwnSprite) {
    const GrainScreen& c = GetParam();
    test::Stage stage{1000, 620};
    stage.metrics = MetricsFor(c.screenWidth, 1000, 620);
    testing::FillSyntheticSheet(stage.sheet);
    auto e = stage.Make<TBrownSistem>(46);
    // Apart from each other and from the thermometer; the molecules lie under them.
    const Real places[3][2] = {{200, 300}, {450, 300}, {700, 300}};
    for (int k = 0; k < 3; ++k) {
        TDelec& p = *e->Particles[static_cast<std::size_t>(c.grains[k].index)];
        p.X = places[k][0];
        p.Y = places[k][1];
    }
    e->Step();
    for (const GrainLook& g : c.grains) {
        const TDelec& p = *e->Particles[static_cast<std::size_t>(g.index)];
        const int x = ScaleX(stage.metrics, p.X), y = ScaleY(stage.metrics, p.Y);
        EXPECT_EQ(stage.display.GetCanvas().Pixel(x, y),
                  testing::SyntheticGrainColour(g.row, g.column))
            << "grain " << g.index;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GrainFrame,
                         ::testing::Values(
                             // Styles (1, 4), (2, 5), (2, 4): the large brown grain, the smaller
                             // grey one and the smaller brown one.
                             GrainScreen{"Large", 1920, {{13, 1, 1}, {14, 2, 2}, {15, 2, 1}}},
                             GrainScreen{"Small", 800, {{13, 2, 1}, {14, 3, 2}, {15, 3, 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
