// The experiment controls: piston, barrier, aggregation temperature, gravity.
#include "simulation/Controls.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SimTest.h"

namespace partivo {
namespace {

// Drives the experiment controls as free functions on a running experiment and checks what they
// leave in its walls, velocities, temperature and gauges. Expected temperatures and velocities
// come mostly from the state read before the call, so they hold for whatever start the fixed seed
// gives. The barrier test also replays the random generator to prove the order in which a restart
// draws its numbers. Gravity is tested in two parts: the reading of the text, then the storing of
// the value.
class Piston : public ::testing::Test {
  protected:
    void SetUp() override {
        e = stage.Make<TTlakSistem>(31);
    }
    // The display is smaller than in other tests, yet the positions below, such as 881 for the
    // piston, stay in design units.
    test::Stage stage{590, 400};
    std::unique_ptr<TTlakSistem> e;
};

// The physics knows nothing of a layout: every call moves the piston (a
// window keeps its own moves of the bar from calling it). The bar's maximum
// lies 20 short of the vessel's end, where the piston starts.
TEST_F(Piston, EveryCallMovesThePiston) {
    ASSERT_EQ(e->Walls[2].X1, 881);
    const Real t = e->Temperature;
    ChangeVolume(*e, VolumeMaximum(stage.metrics));
    EXPECT_EQ(e->Walls[2].X1, 861);
    EXPECT_GT(e->Temperature, t);
}

// Temperature must grow with the root of the compression: 881 to 851 gives sqrt(1.0353), about
// 1.0175.
TEST_F(Piston, FirstMoveAlreadyPushesInAndWarms) {
    const Real t0 = e->MeasureTemperature();
    ChangeVolume(*e, 851);
    EXPECT_EQ(e->Walls[2], (WallSegment{851, 20, 851, 600}));
    EXPECT_NEAR(e->MeasureTemperature() / t0, std::sqrt(881.0 / 851.0), 1e-12);
}

TEST_F(Piston, TemperatureTimesRootOfVolumeStaysAndReturns) {
    ChangeVolume(*e, 861);
    const Real t861 = e->MeasureTemperature();
    ChangeVolume(*e, kVolumeMinimum);
    EXPECT_NEAR(e->MeasureTemperature() / t861, std::sqrt(861.0 / 300.0), 1e-12);
    // Moving the wall alone would strand molecules on its far side, so each centre must end at
    // least one radius left of 300.
    for (const auto& p : e->Particles) {
        EXPECT_LE(p->X, 300 - p->Radius) << "a molecule was left behind the piston";
    }
    // Expanding again must undo the heating; the tolerance is relative because the velocities were
    // rescaled and rounded twice.
    ChangeVolume(*e, 861);
    EXPECT_NEAR(e->MeasureTemperature(), t861, 1e-9 * t861);
}

// The squeeze multiplies 5300 by sqrt(2.87), about 1.694, which gives roughly 8979, well past a
// gauge value of 1.
TEST_F(Piston, CompressingAHotGasSwitchesBothGaugesToX2) {
    ChangeVolume(*e, 861);
    e->SetTemperature(5300.0);
    ChangeVolume(*e, 300);
    EXPECT_NEAR(e->Temperature, 5300.0 * std::sqrt(861.0 / 300.0), 1e-6);
    EXPECT_GT(e->Thermometer->Value, 1.0);
    // The manometer follows once the knocks of the hot, squeezed gas are in.
    for (int i = 0; i < TTlakSistem::kPressureWindow; ++i) e->Step();
    EXPECT_GT(e->Manometer->Value, 1.0);
    // Above the upper limit only "down" works.
    const Real vx = e->Particles[0]->VX;
    // A refused raise touches no velocity, so the comparison can be exact.
    e->RaiseTemperature();
    EXPECT_EQ(e->Particles[0]->VX, vx);
    e->LowerTemperature();
    EXPECT_NE(e->Particles[0]->VX, vx);
}

TEST(Barrier, TogglesBetweenMixingAndARestart) {
    test::Stage stage;
    auto e = stage.Make<TDifuzijaSistem>(32);
    const Real x0 = e->Particles[3]->X;
    EXPECT_EQ(ToggleBarrier(*e), "Repeat the experiment");
    EXPECT_EQ(e->WallCount, 4);
    EXPECT_EQ(e->Particles[3]->X, x0) << "removal must move nothing";
    for (int i = 0; i < 300; ++i) e->Step();
    for (int i = 0; i < 100; ++i) e->RaiseTemperature();
    // Taken just before the restart, so that the replay below begins with the first number the
    // restart draws.
    const std::uint32_t seed = stage.random.Seed();
    EXPECT_EQ(ToggleBarrier(*e), "Remove the barrier");
    EXPECT_EQ(e->WallCount, 5);
    EXPECT_EQ(BarrierCaption(*e), "Remove the barrier");
    // Fresh speeds for 1500, drawn first (a speed and a direction each),
    // then each gas on its side.
    EXPECT_NEAR(e->KineticTemperature(), 1500.0, 1e-9);
    Random replay(seed);
    const int barrier = e->Walls[5].X1;
    for (int i = 0; i < 16; ++i) {
        const TDelec& p = *e->Particles[static_cast<std::size_t>(i)];
        // The speed's number is dropped, since the speed is read back from the velocity itself,
        // but it must be drawn to keep the replay in step.
        replay.NextReal();
        const long double angle = 2.0L * 3.14159265358979323846L * replay.NextReal();
        EXPECT_NEAR(p.VX, std::hypot(p.VX, p.VY) * std::cos(angle), 1e-9);
        EXPECT_NEAR(p.VY, std::hypot(p.VX, p.VY) * std::sin(angle), 1e-9);
        // The first eight particles belong left of the barrier, the other eight right of it.
        if (i < 8) {
            EXPECT_LT(p.X, barrier - 30);
        } else {
            EXPECT_GT(p.X, barrier + 10);
        }
    }
    EXPECT_DOUBLE_EQ(e->Thermometer->Value, (e->Temperature - 300.0) / 5300.0);
}

class Aggregation : public ::testing::Test {
  protected:
    void SetUp() override {
        e = stage.Make<TTekocinaSistem>(33);
        vx = e->Particles[0]->VX;
    }
    test::Stage stage;
    std::unique_ptr<TTekocinaSistem> e;
    Real vx = 0;
};

TEST_F(Aggregation, WarmerClipsTheCapAt90AndAlwaysScales) {
    e->SpeedLimit = 85.0;
    AggregationWarmer(*e);
    EXPECT_EQ(e->SpeedLimit, 90.0);  // 93.5 clipped
    AggregationWarmer(*e);
    EXPECT_EQ(e->SpeedLimit, 90.0);
    // The second call finds the cap already at 90 and still scales, so the factor is 1.21.
    EXPECT_NEAR(e->Particles[0]->VX, vx * 1.1 * 1.1, 1e-12);
    EXPECT_DOUBLE_EQ(e->Thermometer->Value, 90.0 / 95.0);
}

// Cap and velocities shrink by different amounts: 20 becomes 19 while the velocities take a factor
// of 0.9.
TEST_F(Aggregation, ColderStopsTheCapAtOneButAlwaysScales) {
    e->SpeedLimit = 20.0;
    AggregationColder(*e);
    EXPECT_DOUBLE_EQ(e->SpeedLimit, 19.0);
    EXPECT_NEAR(e->Particles[0]->VX, vx * 0.9, 1e-12);
    e->SpeedLimit = 1.0;
    AggregationColder(*e);
    EXPECT_EQ(e->SpeedLimit, 1.0);
    EXPECT_NEAR(e->Particles[0]->VX, vx * 0.81, 1e-12);
}

TEST_F(Aggregation, ThermometerFollowsOnlyTheCap) {
    const Real value = e->Thermometer->Value;
    for (int i = 0; i < 50; ++i) e->Step();
    EXPECT_EQ(e->Thermometer->Value, value);
}

struct GravityCase {
    const char* name;
    const char* text;
    int value;
};

class GravityText : public ::testing::TestWithParam<GravityCase> {};

TEST_P(GravityText, CountsAsTheSpinEditsValue) {
    EXPECT_EQ(GravityFromText(GetParam().text), GetParam().value);
}

// Text that is not wholly a number counts as 0, so "3x" does not give 3. The twenty-digit case
// exceeds 64 bits and must still clamp to 10 instead of counting as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, GravityText,
    ::testing::Values(GravityCase{"Empty", "", 0}, GravityCase{"LonePlus", "+", 0},
                      GravityCase{"LoneMinus", "-", 0}, GravityCase{"Digit", "7", 7},
                      GravityCase{"Signed", "+4", 4}, GravityCase{"Ten", "10", 10},
                      GravityCase{"Zero", "0", 0}, GravityCase{"Spaces", " 3 ", 3},
                      GravityCase{"NegativeClamps", "-3", 0}, GravityCase{"LargeClamps", "12", 10},
                      GravityCase{"HugeClamps", "99999999999999999999", 10},
                      GravityCase{"Letters", "abc", 0}, GravityCase{"Trailing", "3x", 0},
                      GravityCase{"Fraction", "2.5", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Aggregation, SetGravityStoresTheValue) {
    SetGravity(*e, GravityFromText("-"));
    EXPECT_EQ(e->Gravity, 0.0);
    SetGravity(*e, 7);
    EXPECT_EQ(e->Gravity, 7.0);
}

}  // namespace
}  // namespace partivo
