// One frame of an experiment's picture: white ground, particles, walls,
// piston block, thermometer on top. On a 1000 x 620 display design units are
// pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <type_traits>

#include "SimTest.h"
#include "drawing/Pomozno.h"
#include "simulation/Controls.h"
#include "support/StateHash.h"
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
    // A step, and its picture drawn whole.
    void Step(TSistem& e) {
        e.Step();
        stage.PictureOf(e).DrawFrame();
    }
    test::Stage stage{1000, 620};
};

TEST_F(Frame, WallsAreTwoPixelNavyLinesOverAWhiteGround) {
    auto e = stage.Make<TOGibanjuMolekul>(41);
    e->Particles.clear();
    stage.display.GetBitmap().Fill(kRed);
    Step(*e);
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
    stage.PictureOf(*e).DrawWalls();
    EXPECT_EQ(stage.display.GetBitmap(), Image(1000, 620).GetBitmap());
    EXPECT_EQ(stage.display.GetCanvas().pen.color, kNavy);
    EXPECT_EQ(stage.display.GetCanvas().pen.width, 2);
}

TEST_F(Frame, ThermometerIsDrawnLastOverEverything) {
    auto e = stage.Make<TOGibanjuMolekul>(43);
    const int left = e->Thermometer->Left;
    const int top = e->Thermometer->Top;
    e->Walls[1] = {left + 5, 0, left + 5, 620};  // a wall through the face
    Step(*e);
    EXPECT_EQ(At(left + 5, top + 20), kYellow);
}

TEST_F(Frame, PistonBlockStandsRightOfThePistonFace) {
    auto e = stage.Make<TTlakSistem>(44);
    ChangeVolume(*e, 500);
    Step(*e);
    EXPECT_EQ(At(510, 300), kGrey);
    EXPECT_EQ(At(500, 300), kNavy) << "outlined with the wall pen";
    EXPECT_EQ(At(521, 300), kWhite);
    EXPECT_EQ(At(510, 600), kNavy) << "as tall as the vessel, bottom row included";
}

TEST_F(Frame, BarrierVanishesWithTheNextFrame) {
    auto e = stage.Make<TDifuzijaSistem>(45);
    ExperimentPicture picture = stage.PictureOf(*e);
    e->Step();
    picture.DrawChanges();
    const int x = e->Walls[5].X1;
    EXPECT_EQ(At(x, 300), kNavy);
    ToggleBarrier(*e);
    e->Step();
    picture.DrawChanges();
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
    stage.PictureOf(*e).DrawFrame();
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

// The picture only reads its experiment: drawn after every step, whole or
// where it changed, also across a resize and the pupil's actions (a restart
// among them, with fresh random speeds), the experiment moves bit for bit as
// one that is never drawn.
struct Undrawn {
    const char* name;
    std::uint64_t (*run)(test::Stage& stage, bool drawn);
    friend void PrintTo(const Undrawn& c, std::ostream* os) { *os << c.name; }
};

template <class T>
std::uint64_t RunOf(test::Stage& stage, bool drawn) {
    auto e = stage.Make<T>(47);
    ExperimentPicture picture = stage.PictureOf(*e);
    for (int s = 1; s <= 300; ++s) {
        if (s == 100) e->RaiseTemperature();
        if (s == 150) e->SetMetrics(MetricsFor(800, 590, 400));
        // The barrier removed, then the experiment restarted: fresh random speeds.
        if constexpr (std::is_same_v<T, TDifuzijaSistem>) {
            if (s == 120 || s == 200) ToggleBarrier(*e);
        }
        e->Step();
        if (!drawn) continue;
        if (s % 7 == 0) {
            picture.DrawFrame();
        } else {
            picture.Changes();
            picture.DrawChanges();
        }
    }
    test::StateHash h;
    h.Add(test::Hash(*e));
    h.Add(e->Thermometer->Value);
    return h.Value();
}

class PictureOnlyReads : public ::testing::TestWithParam<Undrawn> {};

TEST_P(PictureOnlyReads, DrawnOrNotTheExperimentMovesAlike) {
    test::Stage stage{1000, 620};
    testing::FillSyntheticSheet(stage.sheet);
    const std::uint64_t undrawn = GetParam().run(stage, false);
    EXPECT_EQ(GetParam().run(stage, true), undrawn);
}

INSTANTIATE_TEST_SUITE_P(Experiments, PictureOnlyReads,
                         ::testing::Values(Undrawn{"Motion", RunOf<TOGibanjuMolekul>},
                                           Undrawn{"Pressure", RunOf<TTlakSistem>},
                                           Undrawn{"Diffusion", RunOf<TDifuzijaSistem>},
                                           Undrawn{"Brownian", RunOf<TBrownSistem>},
                                           Undrawn{"Aggregation", RunOf<TTekocinaSistem>}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
