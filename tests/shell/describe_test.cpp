// What a screen reader hears of the display: the texts of each chapter's
// states, made from the experiment's and the model's state, and how often
// they are made again.
#include "shell/Describe.h"

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>
#include <string>

#include "base/Globali.h"
#include "platform/Random.h"
#include "shell/Layout.h"
#include "shell/Translation.h"
#include "shell/World.h"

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
}

TEST_F(Describe, AThermometerBeyondItsScale) {
    // Chapter 7's thermometer shows the speed cap / 95; 100 / 95 takes the x2 range.
    TTekocinaSistem& e = *world.AggregationExperiment;
    e.SpeedLimit = 100.0;
    // The thermometer takes its value from SpeedLimit only here; without the call the text would
    // still tell the old reading. 100 / 95 is about 1.05, just beyond the scale, and 47.5 / 95 =
    // 0.5.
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
    const char* state;
    // GoogleTest finds this by the argument's type and prints the case's name in messages, where
    // it would otherwise dump the bytes of the struct.
    friend void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface and not TestWithParam, because Describe already derives from ::testing::Test
// and TestWithParam would bring in that base a second time.
class DiffusionStates : public Describe, public ::testing::WithParamInterface<MixCase> {};

// Mixed through, about half of each colour is on the other side: 4 of 8
// and 4 of 8, 8 of the 16 in all.
TEST_P(DiffusionStates, TellHowFarTheGasesHaveMixed) {
    const MixCase& c = GetParam();
    TDifuzijaSistem& e = *world.DiffusionExperiment;
    e.WallCount = c.barrier ? 5 : 4;
    const int middle = e.Walls[5].X1;
    int blue = 0, red = 0;
    for (auto& p : e.Particles) {
        const bool isBlue = p->Style.Colour == 1;
        const bool across = isBlue ? blue++ < c.blueAcross : red++ < c.redAcross;
        p->X = (isBlue == across) ? middle + 60 : middle - 60;
    }
    e.SetTemperature(1890.0);
    const int left = static_cast<int>(std::lround((8 - c.blueAcross) * 100.0 / 8));
    EXPECT_EQ(Text(6), std::string("Diffusion: 8 blue and 8 red molecules. ") + c.state +
                           " The thermometer stands at 30 % of its scale. The temperature is "
                           "378 K. " +
                           std::to_string(left) + " % of the blue molecules are on the left.");
}

// The wording follows the number across divided by 8, half of all molecules: 1 / 8 and 3 / 8 have
// begun to mix, 4 / 8 = 0.5 and 5 / 8 = 0.625 are about halfway, 6 / 8 = 0.75 is well mixed.
// AllAcross gives 16 / 8 = 2, which still counts as well mixed, though the colours have merely
// changed sides.
INSTANTIATE_TEST_SUITE_P(
    Chapter6, DiffusionStates,
    ::testing::Values(
        MixCase{"BarrierStands", true, 0, 0,
                "The barrier stands in the middle: the blue molecules are on the left, the red "
                "ones on the right."},
        MixCase{"JustRemoved", false, 0, 0,
                "The barrier is removed; the two gases have not mixed yet."},
        MixCase{"OneAcross", false, 1, 0,
                "The barrier is removed; the two gases have begun to mix."},
        MixCase{"ThreeAcross", false, 2, 1,
                "The barrier is removed; the two gases have begun to mix."},  // 3 / 8 < 0.4
        MixCase{"FourAcross", false, 2, 2,
                "The barrier is removed; the two gases have mixed about halfway."},
        MixCase{"FiveAcross", false, 3, 2,
                "The barrier is removed; the two gases have mixed about halfway."},
        MixCase{"SixAcross", false, 3, 3,
                "The barrier is removed; the two gases are well mixed."},  // 6 / 8 = 0.75
        MixCase{"AllAcross", false, 8, 8, "The barrier is removed; the two gases are well mixed."}),
    [](const auto& info) { return info.param.name; });

struct AggregationCase {
    std::string name;
    double top, bottom;  // the molecules' rows spread evenly between these design y
    double speed;        // each molecule's speed, design units per unit of time
    int gravity;
    const char* state;
    const char* kelvin;
    friend void PrintTo(const AggregationCase& c, std::ostream* os) { *os << c.name; }
};

class AggregationStates : public Describe, public ::testing::WithParamInterface<AggregationCase> {};

// The vessel is 580 units high (y 20 to 600): a spread of at most 232 is
// close together, 406 or more fills the vessel; slower than 8 is at rest.
TEST_P(AggregationStates, TellTheStateTheMoleculesAreIn) {
    const AggregationCase& c = GetParam();
    TTekocinaSistem& e = *world.AggregationExperiment;
    const int n = static_cast<int>(e.Particles.size());
    for (int i = 0; i < n; ++i) {
        TDelec& p = *e.Particles[static_cast<std::size_t>(i)];
        p.X = 100 + 40 * i;
        p.Y = c.top + (c.bottom - c.top) * i / (n - 1);
        p.VX = c.speed * 0.6;
        p.VY = c.speed * 0.8;
    }
    e.Gravity = c.gravity;
    e.SpeedLimit = 28.5;  // 0.3 of the scale
    e.UpdateGauges();
    // The kinetic temperature of molecules all at one speed v: 0.361 v^2 K;
    // the bound share as the graph last measured it (no step yet: none).
    EXPECT_EQ(Text(7), std::string("17 molecules attract each other in a closed vessel. ") +
                           c.state + " Gravity: " + std::to_string(c.gravity) +
                           " out of 10. The thermometer stands at 30 % of its scale. The "
                           "temperature is " +
                           c.kelvin + " K. 0 % of the molecules are bound to a neighbour.");
}

INSTANTIATE_TEST_SUITE_P(
    Chapter7, AggregationStates,
    ::testing::Values(
        AggregationCase{"Solid", 480, 590, 2, 10,
                        "They hardly move and keep their places close together, like a solid.", "1"},
        AggregationCase{"LiquidAtTheBottom", 400, 590, 20, 10,
                        "They stay close together at the bottom of the vessel but slide past each "
                        "other, like a liquid.", "144"},
        AggregationCase{"DropWithoutGravity", 200, 420, 20, 0,
                        "They stay close together in one clump but slide past each other, like a "
                        "liquid.", "144"},
        AggregationCase{"Gas", 40, 580, 60, 10, "They fly about the whole vessel, like a gas.", "1300"},
        AggregationCase{"InBetween", 250, 590, 30, 4,
                        "Some of them stay close together, others fly about.", "325"}),
    [](const auto& info) { return info.param.name; });

struct PlaceCase {
    double right, up;
    const char* place;
};

// Each axis is judged by itself: up to a quarter either way counts as the middle. So (-0.9, 0.1)
// is only left, while (-0.26, -0.26) passes the limit on both axes and is at the lower left.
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
    // What Text is asked for; it has to select the same model as the ModelId, or the atom moved
    // would not be in the one described.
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
    // With every atom at the same far depth, whichever is moved forward afterwards is the only
    // candidate for the nearest. The first atom of the wanted style is kept, as chosen stays set
    // once found.
    for (int i = 0; i < m.Count(); ++i) {
        TAtom& a = m.Atom(i);
        a.Y = -m.MaxRadius;
        if (chosen < 0 && a.Style == c.style) chosen = i;
    }
    // Without a match chosen is still -1, which is no atom to index.
    ASSERT_GE(chosen, 0);
    TAtom& a = m.Atom(chosen);
    // The cases give fractions of the largest radius, so one set of numbers suits models of any
    // size, and the description divides by the same radius again.
    a.X = c.x * m.MaxRadius;
    a.Y = c.y * m.MaxRadius;
    a.Z = c.z * m.MaxRadius;
    const std::string text = Text(c.chapter, c.molecule, c.lattice);
    EXPECT_NE(text.find(c.want), std::string::npos) << text;
}

// The sign of x is turned round on the screen: x = 0.5 reads as left and -0.4 as right, while z =
// 0.5 reads as upper. Water's single oxygen is "the" oxygen atom, its hydrogens "a" hydrogen atom.
// The lattices of chapter 8 have one kind of atom, so no element is named.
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
                    "sodium and chlorine ions taking turns. The nearest ion is a chlorine ion, in "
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
    // Switching back has to take the sentence away again, so the text follows the current look and
    // does not remember an earlier one.
    world.SetLook3D(true);
    EXPECT_EQ(Text(9).find("flat circles"), std::string::npos);
}

// The same colour stands for different elements: red is oxygen in the first legend and sodium in
// the third. The legend is therefore needed to read the colours.
TEST_F(Describe, LegendsNameBothBalls) {
    EXPECT_EQ(DescribeLegend(0), "Red ball: Oxygen. Blue ball: Hydrogen.");
    EXPECT_EQ(DescribeLegend(1), "Fuchsia ball: Carbon. Blue ball: Hydrogen.");
    EXPECT_EQ(DescribeLegend(2), "Fuchsia ball: Chlorine. Red ball: Sodium.");
}

TEST(DisplayName, IsTheTitleWithoutItsBlanks) {
    // These tests do without the fixture, so they choose the language themselves; an earlier test
    // may have left another one in use.
    UseLanguage(kEnglish);
    EXPECT_EQ(DisplayName(1, 1, 0), "Substance Classification");
    EXPECT_EQ(DisplayName(2, 3, 0), "About Molecules and Atoms - Ethane Molecule");
    EXPECT_EQ(DisplayName(8, 1, 2), "Body centred Cubic Crystal Structure");
}

TEST(DescriptionTimer, AtOnceAfterThePupilAndOncePerSecondWhileAnimating) {
    DescriptionTimer timer;
    EXPECT_TRUE(timer.Due(100.0, false));  // the first text
    // A refused call does not start the second again: after the tries at 100.3 and 100.99 the text
    // is still due at 101.0, a full second after the first and on the limit itself.
    EXPECT_FALSE(timer.Due(100.3, false));
    EXPECT_FALSE(timer.Due(100.99, false));
    EXPECT_TRUE(timer.Due(101.0, false));
    EXPECT_TRUE(timer.Due(101.2, true));    // a key or a click: at once
    EXPECT_FALSE(timer.Due(101.9, false));  // and the second counts from then
    EXPECT_TRUE(timer.Due(102.2, false));
}

}  // namespace
}  // namespace partivo
