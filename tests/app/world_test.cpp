#include "app/World.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <vector>

#include "base/Assert.h"
#include "drawing/Pomozno.h"
#include "platform/Random.h"
#include "base/Globali.h"
#include "layout/Layout.h"

namespace partivo {
namespace {

bool AllWhite(const Bitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.At(x, y) != kWhite) return false;
    return true;
}

// A world set up as the window does it, for a 1024 x 768 screen.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        layout_ = LayoutForScreen(1024, 768);
        world_.CreateObjects(layout_, 1, 12345);
    }
    WindowLayout layout_;
    World world_;
};

TEST_F(WorldTest, SetUpSizesTheImagesAndLeavesTheDisplayWhite) {
    EXPECT_EQ(world_.Display.Width(), layout_.PrikazImage.width);
    EXPECT_EQ(world_.Display.Height(), layout_.PrikazImage.height);
    EXPECT_EQ(world_.LegendMol.Width(), 128);
    EXPECT_EQ(world_.LegendNaCl.Width(), 113);
    EXPECT_EQ(world_.Manometer.Width(), 100);
    EXPECT_EQ(world_.Manometer.Height(), 89);
    EXPECT_EQ(world_.Sheet.Width(), 289);
    EXPECT_EQ(world_.Sheet.Height(), 556);
    EXPECT_TRUE(AllWhite(world_.Display.GetBitmap()));
    EXPECT_EQ(world_.Display.GetBitmap().Palette(), world_.Sheet.GetBitmap().Palette());
    EXPECT_EQ(world_.LegendNaCl.GetBitmap().Palette(), world_.Sheet.GetBitmap().Palette());
    // Each model of its class, on the layout's display.
    const DisplayMetrics expected = DisplayMetricsOf(layout_);
    EXPECT_EQ(world_.Metrics(), expected);
    EXPECT_EQ(world_.Model(ModelId::Water).FormulaIndex, 2);
    EXPECT_EQ(world_.Model(ModelId::Methane).FormulaIndex, 3);
    EXPECT_EQ(world_.Model(ModelId::Ethane).FormulaIndex, 1);
    EXPECT_EQ(world_.Model(ModelId::Benzene).FormulaIndex, 0);
    EXPECT_EQ(world_.Model(ModelId::SimpleCubic).FormulaIndex, 4);
    EXPECT_EQ(world_.Model(ModelId::BodyCentred).FormulaIndex, 5);
    EXPECT_EQ(world_.Model(ModelId::FaceCentred).FormulaIndex, 6);
    EXPECT_EQ(world_.Model(ModelId::NaCl).FormulaIndex, 7);
    EXPECT_EQ(world_.Model(ModelId::NaCl).Metrics(), expected);
    EXPECT_EQ(world_.Experiment(ExperimentId::Motion).Metrics(), expected);
}

// Where every particle of every experiment is.
std::vector<std::vector<Real>> Positions(const World& w) {
    std::vector<std::vector<Real>> all;
    for (const TSistem* e : {static_cast<const TSistem*>(w.BrownianExperiment.get()),
                             static_cast<const TSistem*>(w.MotionExperiment.get()),
                             static_cast<const TSistem*>(w.PressureExperiment.get()),
                             static_cast<const TSistem*>(w.DiffusionExperiment.get()),
                             static_cast<const TSistem*>(w.AggregationExperiment.get())}) {
        std::vector<Real> xy;
        for (const auto& p : e->Particles) xy.insert(xy.end(), {p->X, p->Y});
        all.push_back(xy);
    }
    return all;
}

// A tick steps the chapter's own experiment and no other: chapter 3 Brownian,
// 4 motion, 5 pressure, 6 diffusion, 7 aggregation; nothing elsewhere.
TEST_F(WorldTest, TickDispatchByChapter) {
    for (int c : {1, 2, 8, 9}) {
        const Bitmap before = world_.Display.GetBitmap();
        const auto positions = Positions(world_);
        ASSERT_TRUE(world_.SetChapter(c));
        EXPECT_FALSE(world_.Tick()) << c;
        EXPECT_EQ(world_.Display.GetBitmap(), before) << c;
        EXPECT_EQ(Positions(world_), positions) << c;
    }
    for (int c = 3; c <= 7; ++c) {
        const std::size_t stepped = static_cast<std::size_t>(c - 3);  // the order of Positions
        ClearImage(world_.Display);
        const auto before = Positions(world_);
        ASSERT_TRUE(world_.SetChapter(c));
        EXPECT_TRUE(world_.Tick()) << c;
        const auto after = Positions(world_);
        for (std::size_t k = 0; k < before.size(); ++k) {
            if (k == stepped) {
                EXPECT_NE(after[k], before[k]) << "chapter " << c << " did not step its experiment";
            } else {
                EXPECT_EQ(after[k], before[k]) << "chapter " << c << " stepped experiment " << k;
            }
        }
        EXPECT_FALSE(AllWhite(world_.Display.GetBitmap())) << c;
    }
}

// The 1024 x 768 screen's display is 547 x 340: SUBSTANCES at (200, 12),
// FLUIDS at (67, 152), SOLIDS at (341, 152), LIQUIDS at (12, 283) and GASES at
// (198, 283); the middles lie 73 and 69 pixels in.
TEST_F(WorldTest, TreeLinesJoinButtonEdgeMiddles) {
    const std::array<TreeLine, 4> expected = {{
        {{273, 55}, {136, 152}},   // SUBSTANCES to FLUIDS
        {{136, 189}, {81, 283}},   // FLUIDS to LIQUIDS
        {{136, 189}, {267, 283}},  // FLUIDS to GASES
        {{273, 55}, {410, 152}},   // SUBSTANCES to SOLIDS
    }};
    EXPECT_EQ(SubstanceTreeLines(layout_), expected);
    world_.DrawSubstanceTree(layout_);
    // The middle of each line is navy on the tiled background.
    for (const TreeLine& line : expected) {
        const int x = (line.from.x + line.to.x) / 2;
        const int y = (line.from.y + line.to.y) / 2;
        bool navy = false;
        for (int dx = -1; dx <= 1; ++dx) navy = navy || world_.Display.GetBitmap().At(x + dx, y) == kNavy;
        EXPECT_TRUE(navy) << x << "," << y;
    }
}

// A drag turns a model only where one is shown.
TEST_F(WorldTest, MouseMoveTurnsOnlyInModelChapters) {
    world_.SetChapter(4);
    world_.MouseDown(10, 10);
    EXPECT_FALSE(world_.MouseMove(40, 10));
    world_.MouseUp();
    world_.SetChapter(2);
    world_.PickMolecule(3);
    world_.DrawModel(ModelId::Ethane);
    const Bitmap before = world_.Display.GetBitmap();
    EXPECT_FALSE(world_.MouseMove(50, 50)) << "no button held";
    world_.MouseDown(50, 50);
    EXPECT_TRUE(world_.MouseMove(90, 30));
    EXPECT_NE(world_.Display.GetBitmap(), before);
    world_.MouseUp();
}

// Each temperature arrow reaches its own experiment and no other; the
// aggregation arrows move the speed cap, not the temperature.
TEST_F(WorldTest, TemperatureArrowsReachOnlyTheirExperiment) {
    struct Case {
        ExperimentId id;
        TSistem* experiment;
    };
    const Case cases[] = {{ExperimentId::Brownian, world_.BrownianExperiment.get()},
                          {ExperimentId::Motion, world_.MotionExperiment.get()},
                          {ExperimentId::Pressure, world_.PressureExperiment.get()},
                          {ExperimentId::Diffusion, world_.DiffusionExperiment.get()}};
    const auto temperatures = [&] {
        std::vector<Real> t;
        for (const Case& c : cases) t.push_back(c.experiment->Temperature);
        t.push_back(world_.AggregationExperiment->Temperature);
        return t;
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<Real> expected = temperatures();
        world_.TemperatureUp(cases[i].id);
        std::vector<Real> after = temperatures();
        EXPECT_GT(after[i], expected[i]) << i;
        after[i] = expected[i];
        EXPECT_EQ(after, expected) << i;
        world_.TemperatureDown(cases[i].id);
    }
    const std::vector<Real> before = temperatures();
    world_.AggregationExperiment->SpeedLimit = 50;
    world_.TemperatureUp(ExperimentId::Aggregation);
    EXPECT_DOUBLE_EQ(world_.AggregationExperiment->SpeedLimit, 55);
    world_.TemperatureDown(ExperimentId::Aggregation);
    EXPECT_DOUBLE_EQ(world_.AggregationExperiment->SpeedLimit, 55 * 0.95);
    EXPECT_EQ(temperatures()[0], before[0]);
}

// The world moves the piston whenever it is asked, in any chapter; keeping
// a layout's moves of the bar away is the window's (its signals blocked).
TEST_F(WorldTest, VolumeChangeMovesThePistonInAnyChapter) {
    const int piston = world_.PressureExperiment->Walls[2].X1;
    ASSERT_NE(piston, 400);
    ASSERT_EQ(world_.Chapter(), 1);
    world_.VolumeChange(400);
    EXPECT_EQ(world_.PressureExperiment->Walls[2].X1, 400);
    world_.SetChapter(5);
    world_.VolumeChange(piston);
    EXPECT_EQ(world_.PressureExperiment->Walls[2].X1, piston);
}

TEST_F(WorldTest, BarrierAndGravity) {
    EXPECT_EQ(world_.BarrierCaption(), "Remove the barrier");
    EXPECT_EQ(world_.ToggleBarrier(), "Repeat the experiment");
    EXPECT_EQ(world_.BarrierCaption(), "Repeat the experiment");
    EXPECT_EQ(world_.ToggleBarrier(), "Remove the barrier");
    for (const char* text : {"", "-", "+"}) {
        world_.GravityText("5");
        world_.GravityText(text);
        EXPECT_EQ(world_.AggregationExperiment->Gravity, 0) << '"' << text << '"';
    }
}

TEST(ToCanvasFont, SystemFaceIsBoldAndPointsBecomePixels) {
    const Font f = ToCanvasFont(FontStyle{"System", 10, true});
    EXPECT_TRUE(f.bold);
    EXPECT_EQ(f.pixelHeight, 13);  // 10 points at 96 dpi: 13.3 pixels
    EXPECT_EQ(ToCanvasFont(FontStyle{"MS Sans Serif", 13}).pixelHeight, 13);
}

// A new display for the whole world (a resize): every experiment and model
// draws for it from now on and keeps its state.
TEST_F(WorldTest, NewMetricsReachEveryExperimentAndModel) {
    DisplayMetrics m = world_.Metrics();
    m.width = 700;
    m.height = 400;
    m.look3D = false;
    const Real temperature = world_.PressureExperiment->Temperature;
    const Real x = world_.PressureExperiment->Particles[3]->X;
    const Real atomX = world_.Model(ModelId::Benzene).Atom(5).X;
    world_.SetMetrics(m);
    EXPECT_EQ(world_.Metrics(), m);
    for (ExperimentId id : {ExperimentId::Brownian, ExperimentId::Motion, ExperimentId::Pressure,
                            ExperimentId::Diffusion, ExperimentId::Aggregation}) {
        EXPECT_EQ(world_.Experiment(id).Metrics(), m) << static_cast<int>(id);
    }
    for (ModelId id : {ModelId::Water, ModelId::Methane, ModelId::Ethane, ModelId::Benzene,
                       ModelId::SimpleCubic, ModelId::BodyCentred, ModelId::FaceCentred,
                       ModelId::NaCl}) {
        EXPECT_EQ(world_.Model(id).Metrics(), m) << static_cast<int>(id);
    }
    EXPECT_EQ(world_.PressureExperiment->Temperature, temperature);
    EXPECT_EQ(world_.PressureExperiment->Particles[3]->X, x);
    EXPECT_EQ(world_.Model(ModelId::Benzene).Atom(5).X, atomX);
    // NaCl has no picture: its centre is the middle of the new display.
    EXPECT_EQ(world_.Model(ModelId::NaCl).OriginX, 350);
    EXPECT_EQ(world_.Model(ModelId::NaCl).OriginY, 200);

    world_.SetLook3D(true);
    EXPECT_TRUE(world_.Experiment(ExperimentId::Aggregation).Metrics().look3D);
    EXPECT_TRUE(world_.Model(ModelId::Water).Metrics().look3D);
    EXPECT_EQ(world_.Model(ModelId::Water).Metrics().width, 700);
}

// A resize draws the view on show at once, for the new size, without a
// step: the display is never left blank until the next tick.
TEST_F(WorldTest, ResizeDrawsTheViewOnShowAtOnce) {
    const WindowLayout smaller = LayoutForScreen(800, 600);
    world_.SetChapter(1);
    world_.Resize(smaller);
    EXPECT_EQ(world_.Display.Width(), smaller.PrikazImage.width);
    EXPECT_EQ(world_.Display.Height(), smaller.PrikazImage.height);
    for (const TreeLine& line : SubstanceTreeLines(smaller)) {
        const int x = (line.from.x + line.to.x) / 2;
        const int y = (line.from.y + line.to.y) / 2;
        bool navy = false;
        for (int dx = -1; dx <= 1; ++dx)
            navy = navy || world_.Display.GetBitmap().At(x + dx, y) == kNavy;
        EXPECT_TRUE(navy) << x << "," << y;
    }

    world_.SetChapter(4);
    const auto positions = Positions(world_);
    world_.Resize(layout_);
    EXPECT_EQ(world_.Display.Width(), layout_.PrikazImage.width);
    // The motion experiment's frame as it stands: walls drawn, nobody moved.
    const DisplayMetrics m = DisplayMetricsOf(layout_);
    EXPECT_EQ(world_.Display.GetBitmap().At(ScaleX(m, 20), world_.Display.Height() / 2), kNavy);
    EXPECT_EQ(Positions(world_)[1], positions[1]);
    // Laying out for the same size again changes nothing.
    const Bitmap frame = world_.Display.GetBitmap();
    world_.Resize(layout_);
    EXPECT_EQ(Positions(world_), positions);
    EXPECT_EQ(world_.Display.GetBitmap(), frame);
}

// At two pixels for each of the layout (a high-DPI screen) the images are
// twice as large and drawn from the artwork of that scale; the physics is
// the very same, and every ball, wall and picture lies where it lies at one
// pixel, twice as far (to the rounding of the finer pixel).
TEST(WorldAtAPixelScale, SamePhysicsPicturesTwiceAsLarge) {
    const WindowLayout layout = LayoutForScreen(1366, 768);
    World worlds[2];
    for (int k : {1, 2}) {
        World& w = worlds[k - 1];
        w.CreateObjects(layout, k, 2468);
        EXPECT_EQ(w.Metrics().pixelScale, k);
        EXPECT_EQ(w.Display.Width(), k * layout.PrikazImage.width);
        EXPECT_EQ(w.Display.Height(), k * layout.PrikazImage.height);
        EXPECT_EQ(w.LegendMol.Width(), k * 128);
        EXPECT_EQ(w.LegendNaCl.Height(), k * 65);
        EXPECT_EQ(w.Manometer.Width(), k * 100);
        EXPECT_EQ(w.Sheet.Width(), k * 289);
        EXPECT_EQ(w.Formulas.Height(), k * 149);
        EXPECT_EQ(w.Thermometer.Height(), k * 163);
        w.SetChapter(4);
        for (int i = 0; i < 50; ++i) w.Tick();
    }
    EXPECT_EQ(Positions(worlds[0]), Positions(worlds[1]));
    const TSistem& one = worlds[0].Experiment(ExperimentId::Motion);
    const TSistem& two = worlds[1].Experiment(ExperimentId::Motion);
    EXPECT_EQ(two.Thermometer->Scale, 2);
    EXPECT_NEAR(two.Thermometer->Left, 2 * one.Thermometer->Left, 1);
    // The left wall's 4-pixel line at twice its place, 20 units in.
    const DisplayMetrics& m = two.Metrics();
    const Bitmap& picture = worlds[1].Display.GetBitmap();
    const int x = ImageX(m, 20);
    EXPECT_NEAR(x, 2 * ScaleX(one.Metrics(), 20), 1);
    for (int dx = -2; dx <= 1; ++dx)
        EXPECT_EQ(picture.At(x + dx, picture.Height() / 2), kNavy) << dx;
    EXPECT_NE(picture.At(x - 3, picture.Height() / 2), kNavy);
    EXPECT_NE(picture.At(x + 2, picture.Height() / 2), kNavy);
    // A model's atoms, at twice their places.
    const TMolekula& a = worlds[0].Model(ModelId::NaCl);
    const TMolekula& b = worlds[1].Model(ModelId::NaCl);
    for (int i = 0; i < a.Count(); ++i) {
        EXPECT_NEAR(b.PixelCentre(b.Atom(i)).x, 2 * a.PixelCentre(a.Atom(i)).x, 2) << i;
        EXPECT_NEAR(b.PixelCentre(b.Atom(i)).y, 2 * a.PixelCentre(a.Atom(i)).y, 2) << i;
        EXPECT_EQ(b.SizeClass(b.Atom(i)), a.SizeClass(a.Atom(i))) << i;
    }
}

// The large display magnified: the same layout pixels (the physics' size),
// shown twice or three times as large. The motion is the very motion of the
// display at its plain size, bit for bit; the picture is the one drawn from
// the artwork of that scale (sharp), not the plain one blown up.
class ZoomedWorld : public ::testing::TestWithParam<int> {};

TEST_P(ZoomedWorld, SameMotionPictureFromTheArtworkOfItsScale) {
    const int zoom = GetParam();
    WindowLayout plain = LayoutForScreen(1366, 768);
    WindowLayout zoomed = plain;
    zoomed.zoomTimes = zoom;
    zoomed.Display().width *= zoom;
    zoomed.Display().height *= zoom;
    ASSERT_EQ(DisplayMetricsOf(zoomed).width, plain.Display().width);
    ASSERT_EQ(DisplayMetricsOf(zoomed).height, plain.Display().height);

    World one, magnified, fine;
    one.CreateObjects(plain, 1, 97531);
    magnified.CreateObjects(zoomed, 1, 97531);
    fine.CreateObjects(plain, zoom, 97531);  // a screen of that many pixels, unmagnified
    EXPECT_EQ(magnified.Metrics().pixelScale, zoom);
    EXPECT_EQ(magnified.Metrics().ViewScale(), 1);
    EXPECT_EQ(magnified.Sheet.Width(), zoom * 289) << "the sprites of its scale";
    EXPECT_EQ(magnified.Display.Width(), zoom * plain.Display().width);
    for (const int chapter : {3, 4, 5, 6, 7}) {
        for (World* w : {&one, &magnified, &fine}) {
            w->SetChapter(chapter);
            if (chapter == 5) w->VolumeChange(400);
            if (chapter == 6) w->ToggleBarrier();
            for (int i = 0; i < 300; ++i) w->Tick();
        }
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        EXPECT_EQ(Positions(magnified), Positions(one));
        const ExperimentId id = ExperimentOfChapter(chapter);
        const auto& a = one.Experiment(id).Particles;
        const auto& b = magnified.Experiment(id).Particles;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(b[i]->VX, a[i]->VX) << i;
            EXPECT_EQ(b[i]->VY, a[i]->VY) << i;
        }
        EXPECT_TRUE(magnified.Display.GetBitmap() == fine.Display.GetBitmap())
            << "the picture of a screen with " << zoom << " pixels for each";
    }
    // Blown up, the plain picture's edges would be `zoom` pixels of one
    // colour or another; drawn from the artwork they are blended finer.
    const Bitmap& small = one.Display.GetBitmap();
    const Bitmap& big = magnified.Display.GetBitmap();
    int differing = 0;
    for (int y = 0; y < big.Height(); ++y)
        for (int x = 0; x < big.Width(); ++x)
            differing += big.At(x, y) != small.At(x / zoom, y / zoom);
    EXPECT_GT(differing, big.Width() * big.Height() / 200);
    // The left wall's line: `zoom` times the plain one's 2 pixels.
    const int x = ImageX(magnified.Metrics(), 20);
    int navy = 0;
    for (int dx = -8; dx <= 8; ++dx) navy += big.At(x + dx, big.Height() / 2) == kNavy;
    EXPECT_EQ(navy, 2 * zoom);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedWorld, ::testing::Values(2, 3));

// A drag on the magnified display turns the model as far as the same drag
// across the plain one: the travel counts in the display's layout pixels.
TEST(ZoomedWorld, DragTurnsAsFarAcrossTheDisplay) {
    WindowLayout plain = LayoutForScreen(1366, 768);
    WindowLayout zoomed = plain;
    zoomed.zoomTimes = 3;
    zoomed.Display().width *= 3;
    zoomed.Display().height *= 3;
    World one, magnified;
    one.CreateObjects(plain, 1, 4321);
    magnified.CreateObjects(zoomed, 1, 4321);
    for (World* w : {&one, &magnified}) w->SetChapter(9);
    one.MouseDown(100, 100);
    magnified.MouseDown(300, 300);
    for (int step = 1; step <= 10; ++step) {
        EXPECT_TRUE(one.MouseMove(100 + 7 * step, 100 - 4 * step));
        EXPECT_TRUE(magnified.MouseMove(300 + 21 * step, 300 - 12 * step));
    }
    const TMolekula& a = one.Model(ModelId::NaCl);
    const TMolekula& b = magnified.Model(ModelId::NaCl);
    for (int i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(b.Atom(i).X, a.Atom(i).X) << i;
        EXPECT_EQ(b.Atom(i).Y, a.Atom(i).Y) << i;
        EXPECT_EQ(b.Atom(i).Z, a.Atom(i).Z) << i;
    }
}

// A screen of another pixel ratio on the way: the world takes the artwork of
// the new scale and draws the legends and gauges anew, keeping its state.
TEST_F(WorldTest, ResizeToAnotherPixelScale) {
    world_.SetChapter(9);
    const auto positions = Positions(world_);
    world_.Resize(layout_, 3);
    EXPECT_EQ(world_.Metrics().pixelScale, 3);
    EXPECT_EQ(world_.Sheet.Width(), 3 * 289);
    EXPECT_EQ(world_.Display.Width(), 3 * layout_.PrikazImage.width);
    EXPECT_EQ(world_.LegendNaCl.Width(), 3 * 113);
    EXPECT_FALSE(AllWhite(world_.LegendNaCl.GetBitmap())) << "the legend of the view on show";
    EXPECT_FALSE(AllWhite(world_.Manometer.GetBitmap())) << "the manometer at its new size";
    EXPECT_EQ(Positions(world_), positions);
    world_.Resize(layout_, 1);
    EXPECT_EQ(world_.Sheet.Width(), 289);
    EXPECT_EQ(world_.Manometer.Width(), 100);
}

// A screen's device pixel ratio to the image's pixels per layout pixel.
TEST(PixelScaleFor, TheWholeRatioAtOrAboveUpToThree) {
    EXPECT_EQ(PixelScaleFor(1.0), 1);
    EXPECT_EQ(PixelScaleFor(1.25), 2);
    EXPECT_EQ(PixelScaleFor(1.5), 2);
    EXPECT_EQ(PixelScaleFor(2.0), 2);
    EXPECT_EQ(PixelScaleFor(2.5), 3);
    EXPECT_EQ(PixelScaleFor(3.0), 3);
    EXPECT_EQ(PixelScaleFor(4.0), 3);
    EXPECT_EQ(PixelScaleFor(0.5), 1);
}

struct AssertFailure {};
[[noreturn]] void ThrowAssert(const char*, const char*, int) { throw AssertFailure{}; }

TEST_F(WorldTest, NoExperimentOrModelForNone) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the hook throws, and the WebAssembly build catches no exceptions";
#endif
    const AssertHandler previous = SetAssertHandler(ThrowAssert);
    EXPECT_THROW(world_.Experiment(ExperimentId::None), AssertFailure);
    EXPECT_THROW(world_.Model(ModelId::None), AssertFailure);
    SetAssertHandler(previous);
}

// The window's input may arrive before its set-up: it changes nothing then.
TEST(WorldBeforeTheSetUp, InputDoesNothing) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the hook throws, and the WebAssembly build catches no exceptions";
#endif
    World world;
    world.SetChapter(4);
    EXPECT_FALSE(world.Tick());
    world.TemperatureUp(ExperimentId::Motion);
    world.TemperatureDown(ExperimentId::Aggregation);
    world.VolumeChange(400);
    world.GravityText("3");
    EXPECT_EQ(world.BarrierCaption(), "Remove the barrier");
    EXPECT_EQ(world.ToggleBarrier(), "Remove the barrier");
    EXPECT_FALSE(world.Created());
    const AssertHandler previous = SetAssertHandler(ThrowAssert);
    EXPECT_THROW(world.Experiment(ExperimentId::Motion), AssertFailure);
    SetAssertHandler(previous);
}

}  // namespace
}  // namespace partivo
