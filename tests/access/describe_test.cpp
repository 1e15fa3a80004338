// What a screen reader hears of the display: the texts of each chapter's
// states, made from the experiment's and the model's state, and how often
// they are made again.
#include "access/Describe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "base/Globali.h"
#include "platform/Random.h"
#include "layout/Layout.h"
#include "text/Translation.h"
#include "app/World.h"

namespace partivo {
namespace {

class Describe : public ::testing::Test {
  protected:
    void SetUp() override {
        UseLanguage(kEnglish);
        world.CreateObjects(LayoutForScreen(1024, 768), 1, 7);
    }
    std::string Text(int c, int m = 1, int L = 0) { return DescribeDisplay(world, c, m, L); }
    // The text of chapter c begins with `start` and, where given, holds `then`.
    void ExpectText(int c, const std::string& start, const std::string& then = {}) {
        const std::string text = Text(c);
        EXPECT_EQ(text.substr(0, start.size()), start);
        if (!then.empty()) {
            EXPECT_NE(text.find(then, start.size()), std::string::npos) << text;
        }
    }
    World world;
};

TEST_F(Describe, TheSubstanceTreeNamesItsClasses) {
    EXPECT_EQ(Text(1),
              "A tree of the classes of substances: SUBSTANCES divide into FLUIDS and SOLIDS, and "
              "FLUIDS into LIQUIDS and GASES. Each class is a button that opens its description.");
}

TEST_F(Describe, TheLatticeOverviewNamesItsButtons) {
    EXPECT_EQ(Text(8, 1, 0),
              "Three buttons for the cubic crystal structures: simple, body-centred and "
              "face-centred. Each shows a model to turn.");
}

// The thermometer shows (T - 300) / 5300 of its scale in the gas chapters.
TEST_F(Describe, MotionCountsTheMoleculesAndReadsTheThermometer) {
    // The readings follow: the temperature in kelvin (a fifth of the
    // program's), the mean speed in m/s.
    world.MotionExperiment->SetTemperature(1625.0);  // (1625 - 300) / 5300 = 0.25
    ExpectText(4,
               "15 molecules move freely in a closed vessel. The thermometer stands at 25 % of its "
               "scale. The temperature is 325 K. The molecules' mean speed is ",
               " m/s.");
    world.MotionExperiment->SetTemperature(4275.0);  // 0.75
    ExpectText(4,
               "15 molecules move freely in a closed vessel. The thermometer stands at 75 % of its "
               "scale. The temperature is 855 K. The molecules' mean speed is ",
               " m/s.");
}

TEST_F(Describe, BrownianCountsTheGrains) {
    world.BrownianExperiment->SetTemperature(2950.0);  // 0.5
    ExpectText(3,
               "3 large dust grains float among small molecules in a closed vessel. The fast "
               "molecules knock the heavy grains about, so that the grains wander slowly. The "
               "thermometer stands at 50 % of its scale. The temperature is 590 K. The "
               "molecules' mean speed is ",
               " m/s.");
}

// The vessel of a 1024 x 768 screen: a display 547 pixels wide, so the
// piston's full-volume place is 1000 - Round(70 * 1000 / 547) = 872 and the
// vessel runs from x = 20.
TEST_F(Describe, PressureTellsThePistonAndBothGauges) {
    TTlakSistem& e = *world.PressureExperiment;
    ASSERT_EQ(e.Walls[2].X1, 872);
    e.MoveWall(2, 446);        // (446 - 20) / (872 - 20) = 0.5
    e.SetTemperature(1890.0);  // 0.3
    e.Manometer->SetValue(0.4);
    // The vessel's area: 426 x 580 design units of 10 pm, 24.7 nm².
    ExpectText(5,
               "15 molecules move in a vessel closed by a piston on the right. The piston leaves "
               "50 % of the full volume. The thermometer stands at 30 % of its scale. The "
               "manometer stands at 40 % of its scale. The temperature is 378 K. The pressure is ",
               " kPa; the vessel's area is 25 nm².");
    e.Manometer->SetValue(1.5);  // the needle's x2 range
    EXPECT_NE(Text(5).find("The manometer is beyond its scale and shows x2."), std::string::npos);
    EXPECT_EQ(DescribeManometer(world), "The manometer is beyond its scale and shows x2.");
    e.Manometer->SetValue(2.5);  // past the end of the x2 range
    EXPECT_EQ(DescribeManometer(world),
              "The manometer shows x2 and its needle stands at the end: the pressure is more "
              "than twice its scale.");
    e.Manometer->SetValue(0.9);  // still x2: the range is left only below 0.8
    EXPECT_EQ(DescribeManometer(world), "The manometer is beyond its scale and shows x2.");
}

TEST_F(Describe, AThermometerBeyondItsScale) {
    // Chapter 7's thermometer shows the speed cap / 95; 100 / 95 takes the x2 range.
    TTekocinaSistem& e = *world.AggregationExperiment;
    e.SpeedLimit = 100.0;
    e.UpdateGauges();
    EXPECT_NE(Text(7).find("The thermometer is beyond its scale and shows x2."), std::string::npos)
        << Text(7);
    e.SpeedLimit = 47.5;
    e.UpdateGauges();
    EXPECT_NE(Text(7).find("The thermometer stands at 50 % of its scale."), std::string::npos)
        << Text(7);
}

struct MixCase {
    std::string name;
    bool barrier;
    int blueAcross, redAcross;  // molecules put on the other side of the middle
    int stepsAcross;            // of the last second the graph measured
    const char* state;
    friend void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }
};

class DiffusionStates : public Describe, public ::testing::WithParamInterface<MixCase> {};

// The sentence follows the graph's trend of the blue molecules on the left
// over the last second, as the bold line shows it, not the molecules of the
// moment: mixed through, half of them are on the left.
TEST_P(DiffusionStates, TellHowFarTheGasesHaveMixed) {
    const MixCase& c = GetParam();
    TDifuzijaSistem& e = *world.DiffusionExperiment;
    ExperimentGraph& graph = world.Graph(ExperimentId::Diffusion);
    const auto place = [&](int blueAcross, int redAcross) {
        const int middle = e.Walls[5].X1;
        int blue = 0, red = 0;
        for (auto& p : e.Particles) {
            const bool isBlue = p->Style.Colour == 1;
            const bool across = isBlue ? blue++ < blueAcross : red++ < redAcross;
            p->X = (isBlue == across) ? middle + 60 : middle - 60;
        }
    };
    e.WallCount = c.barrier ? 5 : 4;
    place(0, 0);
    for (int s = 0; s < 100 - c.stepsAcross; ++s) graph.Record();
    place(c.blueAcross, c.redAcross);
    for (int s = 0; s < c.stepsAcross; ++s) graph.Record();
    e.SetTemperature(1890.0);
    ExpectText(6, std::string("Diffusion: 8 blue molecules and 8 red molecules. ") + c.state +
                      " The thermometer stands at 30 % of its scale. The temperature is 378 K. ",
               " % of the blue molecules are on the left.");
}

INSTANTIATE_TEST_SUITE_P(
    Chapter6, DiffusionStates,
    ::testing::Values(
        MixCase{"BarrierStands", true, 0, 0, 100,
                "The barrier stands in the middle: the blue molecules are on the left, the red "
                "ones on the right."},
        MixCase{"JustRemoved", false, 0, 0, 100,
                "The barrier is removed; the two gases have not mixed yet."},
        MixCase{"OneAcross", false, 1, 0, 100,
                "The barrier is removed; the two gases have begun to mix."},  // 7 / 8 left
        MixCase{"TwoAcross", false, 2, 1, 100,
                "The barrier is removed; the two gases have mixed about halfway."},  // 6 / 8
        MixCase{"ThreeAcross", false, 3, 2, 100,
                "The barrier is removed; the two gases are well mixed."},  // 5 / 8
        MixCase{"HalfAcross", false, 4, 4, 100,
                "The barrier is removed; the two gases are well mixed."},
        // Half of them crossed only in the last tenth: the trend is at 95 %.
        MixCase{"HalfAcrossJustNow", false, 4, 4, 10,
                "The barrier is removed; the two gases have begun to mix."},
        MixCase{"HalfAcrossForHalfASecond", false, 4, 4, 50,
                "The barrier is removed; the two gases have mixed about halfway."},  // 75 %
        // Every blue molecule on the right is no mixture either.
        MixCase{"AllAcross", false, 8, 8, 100,
                "The barrier is removed; the two gases have not mixed yet."}),
    [](const auto& info) { return info.param.name; });

// Each kind's count chooses its own plural form (it used to be the red
// count alone: "8 blue and 1 red molecule").
TEST_F(Describe, DiffusionCountsEachGasInItsOwnForm) {
    TDifuzijaSistem& e = *world.DiffusionExperiment;
    struct Case {
        std::size_t keep;  // the first particles kept: 8 blue, then red
        const char* start;
    };
    const Case cases[] = {{16, "Diffusion: 8 blue molecules and 8 red molecules. "},
                          {9, "Diffusion: 8 blue molecules and 1 red molecule. "}};
    for (const Case& c : cases) {
        e.Particles.resize(c.keep);
        EXPECT_EQ(Text(6).rfind(c.start, 0), 0u) << Text(6);
    }
    e.Particles.erase(e.Particles.begin() + 1, e.Particles.begin() + 8);
    EXPECT_EQ(Text(6).rfind("Diffusion: 1 blue molecule and 1 red molecule. ", 0), 0u) << Text(6);
}

struct AggregationCase {
    std::string name;
    double bottom;  // of the molecules' rows, 144.2 apart in a close-packed layer
    int gravity;
    double speed;   // common to the molecules from 0 to `fastFrom`
    int fastFrom;   // these and the ones after them fly at 50, each its own way
    const char* state;
    friend void PrintTo(const AggregationCase& c, std::ostream* os) { *os << c.name; }
};

class AggregationStates : public Describe, public ::testing::WithParamInterface<AggregationCase> {};

// The state as the graph measures it over the last second: the share of
// molecules bound to a neighbour by their pair energy, and their kinetic
// temperature. (Where the molecules lay and how fast they were alone used to
// decide it, which called cold rows a liquid and a floating crystal molecules
// that fly about.)
TEST_P(AggregationStates, TellTheStateTheMoleculesAreIn) {
    const AggregationCase& c = GetParam();
    TTekocinaSistem& e = *world.AggregationExperiment;
    const int n = static_cast<int>(e.Particles.size());
    for (int i = 0; i < n; ++i) {
        TDelec& p = *e.Particles[static_cast<std::size_t>(i)];
        const int row = i / 6, column = i % 6;
        p.X = 150 + 144.2 * column + (row % 2 == 1 ? 72.1 : 0.0);
        p.Y = c.bottom - 124.9 * row;
        // Neighbours in the lattice differ by 1, 5, 6 or 7: 2.4 radians
        // apart a step, none of their relative speeds is below 27.
        const bool fast = i >= c.fastFrom;
        p.VX = fast ? 50.0 * std::cos(2.4 * i) : c.speed * 0.6;
        p.VY = fast ? 50.0 * std::sin(2.4 * i) : c.speed * 0.8;
    }
    e.Gravity = c.gravity;
    e.SpeedLimit = 28.5;  // 0.3 of the scale
    e.UpdateGauges();
    ExperimentGraph& graph = world.Graph(ExperimentId::Aggregation);
    for (int s = 0; s < 100; ++s) graph.Record();
    // The readings follow: the kinetic temperature and the bound share.
    ExpectText(7,
               std::string("17 molecules attract each other in a closed vessel. ") + c.state +
                   " Gravity: " + std::to_string(c.gravity) +
                   " out of 10. The thermometer stands at 30 % of its scale. The temperature is ",
               " % of the molecules are bound to a neighbour.");
}

INSTANTIATE_TEST_SUITE_P(
    Chapter7, AggregationStates,
    ::testing::Values(
        AggregationCase{"Solid", 580, 10, 2, 17,
                        "They hardly move and keep their places close together, like a solid."},
        AggregationCase{"FloatingCrystal", 400, 0, 2, 17,
                        "They hardly move and keep their places close together, like a solid."},
        AggregationCase{"LiquidAtTheBottom", 580, 10, 12, 17,
                        "They stay close together at the bottom of the vessel but slide past each "
                        "other, like a liquid."},
        AggregationCase{"DropWithoutGravity", 400, 0, 12, 17,
                        "They stay close together in one clump but slide past each other, like a "
                        "liquid."},
        AggregationCase{"Gas", 580, 10, 0, 0, "They fly about the whole vessel, like a gas."},
        AggregationCase{"InBetween", 580, 4, 0, 9,
                        "Some of them stay close together, others fly about."}),
    [](const auto& info) { return info.param.name; });

// The guide's own pictures of chapter 7, as the renderer makes them.
TEST(AggregationInTheGuide, EachStateIsCalledWhatThePupilSees) {
    UseLanguage(kEnglish);
    struct Act {
        char what;  // u up, d down, s steps, g gravity
        int n;
    };
    struct Case {
        const char* name;
        std::vector<Act> acts;
        const char* state;
    };
    const Case cases[] = {
        {"gas", {{'u', 10}, {'s', 300}}, "like a gas"},
        {"liquid", {{'u', 10}, {'s', 300}, {'g', 3}, {'d', 18}, {'s', 1500}},
         "at the bottom of the vessel"},
        {"cold rows", {{'u', 10}, {'s', 300}, {'d', 20}, {'s', 1000}, {'d', 20}, {'s', 3000}},
         "like a solid"},
        {"no gravity", {{'g', 0}, {'d', 40}, {'s', 3000}}, "like a solid"},
    };
    for (const Case& c : cases) {
        World world;
        world.CreateObjects(LayoutForScreen(1920, 1080), 1, 11);
        world.SetChapter(7);
        const auto act = [&](Act a) {
            if (a.what == 'g') world.GravityText(std::to_string(a.n));
            for (int i = 0; a.what != 'g' && i < a.n; ++i) {
                if (a.what == 'u') world.TemperatureUp(ExperimentId::Aggregation);
                if (a.what == 'd') world.TemperatureDown(ExperimentId::Aggregation);
                if (a.what == 's') world.Tick();
            }
        };
        for (const Act& a : c.acts) act(a);
        // And so it stays for the next ten seconds.
        for (int second = 0; second < 10; ++second) {
            act({'s', 100});
            EXPECT_NE(DescribeDisplay(world, 7, 1, 0).find(c.state), std::string::npos)
                << c.name << " after " << second << " s: " << DescribeDisplay(world, 7, 1, 0);
        }
    }
}

struct PlaceCase {
    double right, up;
    const char* place;
};

TEST(PlaceOnScreen, NineRegionsAQuarterOfTheRadiusOffTheCentre) {
    UseLanguage(kEnglish);
    const PlaceCase cases[] = {
        {-0.5, 0.5, "at the upper left"},  {0.0, 0.9, "above the middle"},
        {0.3, 0.3, "at the upper right"},  {-0.9, 0.1, "left of the middle"},
        {0.1, -0.1, "in the middle"},      {0.25, 0.25, "in the middle"},  // the edge is inside
        {0.7, 0.0, "right of the middle"}, {-0.26, -0.26, "at the lower left"},
        {0.0, -1.0, "below the middle"},   {0.8, -0.6, "at the lower right"},
    };
    for (const PlaceCase& c : cases)
        EXPECT_EQ(PlaceOnScreen(c.right, c.up), c.place) << c.right << "," << c.up;
}

struct NearestCase {
    std::string name;
    int chapter, molecule, lattice;
    ModelId model;
    BallStyle style;  // of the atom put nearest
    double x, y, z;   // where it is put, model units (+X to the viewer's left, +Z up)
    const char* want;
    friend void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }
};

class NearestAtom : public Describe, public ::testing::WithParamInterface<NearestCase> {};

// The atom with the largest depth coordinate is nearest; its place is its
// offset from the centre in parts of the model's largest radius.
TEST_P(NearestAtom, IsNamedWithItsPlace) {
    const NearestCase& c = GetParam();
    TMolekula& m = world.Model(c.model);
    // Every atom to the back, then one of the style in front.
    int chosen = -1;
    for (int i = 0; i < m.Count(); ++i) {
        TAtom& a = m.Atom(i);
        a.Y = -m.MaxRadius;
        if (chosen < 0 && a.Style == c.style) chosen = i;
    }
    ASSERT_GE(chosen, 0);
    TAtom& a = m.Atom(chosen);
    a.X = c.x * m.MaxRadius;
    a.Y = c.y * m.MaxRadius;
    a.Z = c.z * m.MaxRadius;
    const std::string text = Text(c.chapter, c.molecule, c.lattice);
    EXPECT_NE(text.find(c.want), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Models, NearestAtom,
    ::testing::Values(
        NearestCase{
            "WaterHydrogenUpperLeft", 2, 1, 0, ModelId::Water, HydrogenStyle, 0.5, 0.8, 0.5,
            "Water molecule model: one oxygen atom and two hydrogen atoms. The nearest atom "
            "is a hydrogen atom, at the upper left."},
        NearestCase{"WaterOxygenInTheMiddle", 2, 1, 0, ModelId::Water, OxygenStyle, 0.1, 0.3, 0.0,
                    "The nearest atom is the oxygen atom, in the middle."},
        NearestCase{"MethaneHydrogenBelow", 2, 2, 0, ModelId::Methane, HydrogenStyle, 0.0, 0.5,
                    -0.6,
                    "Methane molecule model: one carbon atom in the middle and four hydrogen atoms "
                    "around it. The nearest atom is a hydrogen atom, below the middle."},
        NearestCase{"EthaneCarbonRight", 2, 3, 0, ModelId::Ethane, CarbonStyle, -0.4, 0.2, 0.1,
                    "The nearest atom is a carbon atom, right of the middle."},
        NearestCase{"BenzeneHydrogenLowerRight", 2, 4, 0, ModelId::Benzene, HydrogenStyle, -0.6,
                    0.7, -0.3, "The nearest atom is a hydrogen atom, at the lower right."},
        NearestCase{"SimpleCubicUpperRight", 8, 1, 1, ModelId::SimpleCubic, LatticeAtomStyle, -0.5,
                    0.6, 0.5,
                    "Simple cubic crystal structure: eight atoms at the corners of a cube. The "
                    "nearest atom is at the upper right."},
        NearestCase{"BodyCentredLeft", 8, 1, 2, ModelId::BodyCentred, LatticeAtomStyle, 0.7, 0.1,
                    0.0, "The nearest atom is left of the middle."},
        NearestCase{"FaceCentredAbove", 8, 1, 3, ModelId::FaceCentred, LatticeAtomStyle, 0.0, 0.1,
                    0.9, "The nearest atom is above the middle."},
        NearestCase{"NaClSodiumLowerLeft", 9, 1, 0, ModelId::NaCl, SodiumStyle, 0.5, 0.5, -0.5,
                    "The nearest ion is a sodium ion, at the lower left."},
        NearestCase{"NaClChlorineInTheMiddle", 9, 1, 0, ModelId::NaCl, ChlorineStyle, 0.0, 0.9, 0.0,
                    "Crystal structure of NaCl: 27 ions in a cube of three by three by three, "
                    "sodium and chloride ions taking turns. The nearest ion is a chloride ion, in "
                    "the middle."}),
    [](const auto& info) { return info.param.name; });

// Turning a model changes what is nearest, and so its description.
TEST_F(Describe, TurningTheModelChangesTheText) {
    world.SetChapter(2);
    world.PickMolecule(2);
    const std::string before = Text(2, 2);
    bool changed = false;
    for (int press = 0; press < 8 && !changed; ++press) {
        world.Turn(20, 0);
        changed = Text(2, 2) != before;
    }
    EXPECT_TRUE(changed) << before;
}

TEST_F(Describe, TheFlatLookIsSaid) {
    world.SetLook3D(false);
    EXPECT_NE(Text(9).find(" The balls are drawn as flat circles."), std::string::npos);
    EXPECT_NE(Text(4).find(" The balls are drawn as flat circles."), std::string::npos);
    // Nothing is drawn with balls in the tree.
    EXPECT_EQ(Text(1).find("flat circles"), std::string::npos);
    world.SetLook3D(true);
    EXPECT_EQ(Text(9).find("flat circles"), std::string::npos);
}

TEST_F(Describe, LegendsNameBothBalls) {
    EXPECT_EQ(DescribeLegend(0), "Red ball: Oxygen. Blue ball: Hydrogen.");
    EXPECT_EQ(DescribeLegend(1), "Fuchsia ball: Carbon. Blue ball: Hydrogen.");
    EXPECT_EQ(DescribeLegend(2), "Fuchsia ball: Chloride. Red ball: Sodium.");
}

TEST(DisplayName, IsTheTitleWithoutItsBlanks) {
    UseLanguage(kEnglish);
    EXPECT_EQ(DisplayName(1, 1, 0), "Substance Classification");
    EXPECT_EQ(DisplayName(2, 3, 0), "About Molecules and Atoms - Ethane Molecule");
    EXPECT_EQ(DisplayName(8, 1, 2), "Body-centred Cubic Crystal Structure");
}

TEST(DescriptionTimer, AtOnceAfterThePupilAndOncePerSecondWhileAnimating) {
    DescriptionTimer timer;
    EXPECT_TRUE(timer.Due(100.0, false));  // the first text
    EXPECT_FALSE(timer.Due(100.3, false));
    EXPECT_FALSE(timer.Due(100.99, false));
    EXPECT_TRUE(timer.Due(101.0, false));
    EXPECT_TRUE(timer.Due(101.2, true));    // a key or a click: at once
    EXPECT_FALSE(timer.Due(101.9, false));  // and the second counts from then
    EXPECT_TRUE(timer.Due(102.2, false));
}

}  // namespace
}  // namespace partivo
