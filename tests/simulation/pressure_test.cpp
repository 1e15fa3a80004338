// The manometer of chapter 5 measures the knocks of the molecules on the
// walls: Boyle's law at constant temperature, proportional to the
// temperature at constant volume, steady from step to step, and redrawn
// only when its needle moves.
#include <gtest/gtest.h>

#include <cmath>

#include "SimTest.h"
#include "simulation/Controls.h"

namespace partivo {
namespace {

constexpr int kWindow = TTlakSistem::kPressureWindow;
// The thermometer's reading of the starting temperature 1500: (1500 - 300) / 5300.
constexpr double kStartReading = 1200.0 / 5300.0;

class Pressure : public ::testing::Test {
  protected:
    std::unique_ptr<TTlakSistem> Make(std::uint32_t seed) { return stage.Make<TTlakSistem>(seed); }

    // Piston to `x` with the gas then set to `temperature`, one window of
    // steps to forget the state before, and the mean reading over `steps`.
    static double MeanReading(TTlakSistem& e, int x, Real temperature, int steps) {
        if (e.Walls[2].X1 != x) ChangeVolume(e, x);
        e.SetTemperature(temperature);
        for (int s = 0; s < kWindow; ++s) e.Step();
        long double sum = 0;
        for (int s = 0; s < steps; ++s) {
            e.Step();
            sum += e.Pressure();
        }
        return static_cast<double>(sum / steps);
    }

    // A 1031 x 480 display of a 1920 screen: the vessel runs from x = 20 to
    // 932. Drawing is clipped away on a 1 x 1 image; the manometer has its own.
    test::Stage stage{1031, 480, 1, 1};
};

TEST_F(Pressure, HalvingTheAreaAtConstantTemperatureDoublesTheReading) {
    for (std::uint32_t seed : {3u, 17u}) {
        auto e = Make(seed);
        ASSERT_EQ(e->Walls[2].X1, 932);
        const double full = MeanReading(*e, 932, 2500.0, 8000);
        // Width 912 -> 456: the piston at 476.
        const double half = MeanReading(*e, 476, 2500.0, 8000);
        EXPECT_NEAR(half / full, 2.0, 0.2) << "seed " << seed;
    }
}

TEST_F(Pressure, AtConstantVolumeTheReadingIsProportionalToTheTemperature) {
    auto e = Make(5);
    const double at1600 = MeanReading(*e, 932, 1600.0, 8000);
    for (Real t : {800.0, 3200.0}) {
        const double reading = MeanReading(*e, 932, t, 8000);
        EXPECT_NEAR((reading / t) / (at1600 / 1600.0), 1.0, 0.1) << "at " << t;
    }
}

TEST_F(Pressure, TheStartingStateReadsWhatTheThermometerReadsForIt) {
    // Several runs, since each starts at its own measured temperature.
    long double sum = 0;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        auto e = Make(seed);
        sum += MeanReading(*e, 932, 1500.0, 4000);
    }
    EXPECT_NEAR(static_cast<double>(sum / 4), kStartReading, 0.1 * kStartReading);
}

TEST_F(Pressure, ReadingIsSteadyFromStepToStepInAPlainRun) {
    for (std::uint32_t seed : {7u, 8u}) {
        auto e = Make(seed);
        Real previous = e->Pressure();
        for (int s = 0; s < 10 * kWindow; ++s) {
            e->Step();
            const Real now = e->Pressure();
            ASSERT_NEAR(now / previous, 1.0, 0.05) << "seed " << seed << ", step " << s;
            previous = now;
        }
    }
}

TEST_F(Pressure, ReadsTheIdealGasOfItsOwnStartUntilTheKnocksComeIn) {
    auto e = Make(9);
    // Before any step: the ideal gas at the run's own temperature.
    EXPECT_NEAR(e->Pressure(), kStartReading * e->Temperature / 1500.0, 1e-9);
    EXPECT_NEAR(e->Manometer->Value, e->Pressure(), 1e-12);
}

TEST_F(Pressure, ManometerIsRedrawnOnlyWhenItsNeedleMoves) {
    stage.manometerFace.GetBitmap().Fill(kSilver);
    auto e = Make(10);
    Bitmap& gauge = stage.manometer.GetBitmap();
    int redrawn = 0;
    int kept = 0;
    for (int s = 0; s < 20 * kWindow; ++s) {
        // Every redraw copies the face over the marker first.
        gauge.At(99, 0) = kBlue;
        const TTlakomer::Needle before = e->Manometer->NeedleFor(e->Manometer->Value);
        e->Step();
        const TTlakomer::Needle after = e->Manometer->NeedleFor(e->Manometer->Value);
        const bool moved = after != before;
        EXPECT_EQ(gauge.At(99, 0) != kBlue, moved) << "step " << s;
        // What it shows is the measurement of this step, to the pixel.
        ASSERT_TRUE(after == e->Manometer->NeedleFor(e->Pressure())) << "step " << s;
        (moved ? redrawn : kept)++;
    }
    EXPECT_GT(redrawn, 0) << "the needle never followed the knocks";
    EXPECT_GT(kept, redrawn) << "a needle that moves every step is redrawn too often";
}

// A pressure that trembles about full scale keeps the needle in one range:
// without hysteresis it jumped between the dial's end and its middle, "x2"
// blinking, hundreds of times in a hundred seconds.
TEST_F(Pressure, AReadingAboutFullScaleKeepsItsRange) {
    struct Case {
        std::uint32_t seed;
        Real temperature;  // at half the volume: a mean reading near 1.0
    };
    for (const Case c : {Case{3, 2950.0}, Case{3, 3100.0}, Case{4, 3100.0}, Case{5, 3250.0}}) {
        auto e = Make(c.seed);
        ChangeVolume(*e, 476);
        e->SetTemperature(c.temperature);
        for (int s = 0; s < kWindow; ++s) e->Step();
        int switches = 0;
        long double sum = 0;
        bool doubled = e->Manometer->NeedleFor(e->Manometer->Value).doubled;
        for (int s = 0; s < 100 * 100; ++s) {
            e->Step();
            sum += e->Pressure();
            const bool now = e->Manometer->NeedleFor(e->Manometer->Value).doubled;
            switches += now != doubled;
            doubled = now;
        }
        const double mean = static_cast<double>(sum / 10000);
        EXPECT_NEAR(mean, 1.0, 0.1) << "seed " << c.seed << " at " << c.temperature;
        EXPECT_LE(switches, 2) << "seed " << c.seed << " at " << c.temperature << ", mean " << mean;
    }
}

TEST_F(Pressure, BeyondTheX2RangeTheNeedleRestsAtItsEnd) {
    auto e = Make(11);
    // A hot gas squeezed into a third: far beyond twice full scale.
    ChangeVolume(*e, VolumeMaximum(stage.metrics));
    e->SetTemperature(5300.0);
    ChangeVolume(*e, kVolumeMinimum);
    for (int s = 0; s < 2 * kWindow; ++s) e->Step();
    // About 4.2: 5300 x sqrt(912 / 300) / 1500 x (912 / 280) x 0.226.
    EXPECT_GT(e->Pressure(), 3.0);
    // It reads what was measured, and shows that its needle cannot follow.
    EXPECT_EQ(e->Manometer->Value, e->Pressure());
    const TTlakomer::Needle needle = e->Manometer->NeedleFor(e->Manometer->Value);
    EXPECT_TRUE(needle.doubled);
    EXPECT_TRUE(needle.pinned);
    EXPECT_EQ(needle.tip, e->Manometer->NeedleFor(2.0).tip) << "the end of the x2 range";
    // A gauge in its normal range shows full scale there: MAX.
    TTlakomer single{stage.manometer, e->Manometer->Left, e->Manometer->Top, stage.manometerFace};
    single.Scale = e->Manometer->Scale;
    EXPECT_EQ(needle.tip, single.NeedleFor(1.0).tip) << "the end of the x2 range is MAX";
}

}  // namespace
}  // namespace partivo
