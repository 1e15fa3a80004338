// The program's units in SI: a gas of neon in two dimensions, whose start
// reads room temperature and "about 500 m/s", and whose shown pressure,
// volume and temperature obey p V = N k T.
#include "simulation/Units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SimTest.h"
#include "simulation/Controls.h"

namespace partivo {
namespace {

using namespace units;

TEST(Units, TheStartingTemperatureReadsRoomTemperature) {
    EXPECT_DOUBLE_EQ(Kelvin(1500.0), 300.0);
    // The thermometer's range in chapter 4.
    EXPECT_DOUBLE_EQ(Kelvin(300.0), 60.0);
    EXPECT_DOUBLE_EQ(Kelvin(5300.0), 1060.0);
}

// In two dimensions (1/2) m <v^2> = k T: the root-mean-square speed of the
// program's molecules (mass 20) at its temperature, in SI, is that of neon
// atoms at the shown temperature.
TEST(Units, SpeedsAreThoseOfNeonAtTheShownTemperature) {
    for (double t : {300.0, 1500.0, 5300.0}) {
        const double programRms = std::sqrt(2.0 * ProgramBoltzmann() * t / kProgramMoleculeMass);
        const double siRms = std::sqrt(2.0 * kBoltzmann * Kelvin(t) / kNeonMass);
        EXPECT_NEAR(MetresPerSecond(programRms) / siRms, 1.0, 1e-12) << t;
    }
    // At the start: about 500 m/s.
    const double startRms = std::sqrt(2.0 * ProgramBoltzmann() * 1500.0 / kProgramMoleculeMass);
    EXPECT_NEAR(MetresPerSecond(startRms), 497.2, 0.5);
}

TEST(Units, TheProgramsBoltzmannConstantIsTheTemperaturesOwn) {
    // A molecule of mass 20 moving at (30, 40) alone: its temperature is its energy over k'.
    test::Stage stage{1031, 480, 1, 1};
    auto e = stage.Make<TOGibanjuMolekul>(1);
    for (auto& p : e->Particles) {
        p->VX = 30.0;
        p->VY = 40.0;
    }
    const double energy = 0.5 * 20.0 * (30.0 * 30.0 + 40.0 * 40.0);
    EXPECT_NEAR(e->KineticTemperature() * ProgramBoltzmann() / energy, 1.0, 1e-12);
}

// p V / (N k T) in the shown units (kPa, m^3, K) for the gas as it stands.
double Ratio(double kilopascals, const TTlakSistem& e) {
    const double n = static_cast<double>(e.Particles.size());
    return kilopascals * 1000.0 * CubicMetres(e.VesselArea()) /
           (n * kBoltzmann * Kelvin(e.KineticTemperature()));
}

class IdealGas : public ::testing::TestWithParam<int> {};

// The ideal pressure of the program's gas, N k' T / A, shown in kPa.
TEST_P(IdealGas, PressureVolumeAndTemperatureAgreeInTheShownUnits) {
    test::Stage stage{1031, 480, 1, 1};
    auto e = stage.Make<TTlakSistem>(7);
    ChangeVolume(*e, GetParam());
    const double n = static_cast<double>(e->Particles.size());
    const double ideal = n * ProgramBoltzmann() * e->KineticTemperature() / e->VesselArea();
    EXPECT_NEAR(Ratio(Kilopascals(ideal), *e), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Pistons, IdealGas, ::testing::Values(932, 700, 476, 300));

// The manometer's measurement, the knocks on the walls, shown in kPa: the
// discs' own size crowds them a little (a few per cent above the ideal gas).
TEST(Units, TheMeasuredPressureKeepsToTheGasLawInTheShownUnits) {
    test::Stage stage{1031, 480, 1, 1};
    for (int piston : {932, 476}) {
        auto e = stage.Make<TTlakSistem>(3);
        ChangeVolume(*e, piston);
        for (int s = 0; s < TTlakSistem::kPressureWindow; ++s) e->Step();
        double sum = 0.0;
        constexpr int kSteps = 6000;
        for (int s = 0; s < kSteps; ++s) {
            e->Step();
            sum += Ratio(Kilopascals(e->ForcePerLength()), *e);
        }
        const double mean = sum / kSteps;
        EXPECT_GT(mean, 0.97) << "piston at " << piston;
        EXPECT_LT(mean, 1.15) << "piston at " << piston;
    }
}

// At the start (1500, the full vessel of a wide screen) the gas reads about
// one atmosphere.
TEST(Units, TheStartingGasReadsAboutOneAtmosphere) {
    test::Stage stage{1031, 480, 1, 1};
    auto e = stage.Make<TTlakSistem>(1);
    e->SetTemperature(1500.0);
    const double n = static_cast<double>(e->Particles.size());
    const double ideal = n * ProgramBoltzmann() * 1500.0 / e->VesselArea();
    EXPECT_NEAR(Kilopascals(ideal), 100.0, 10.0);
    EXPECT_NEAR(SquareNanometres(e->VesselArea()), 52.9, 0.1);
}

}  // namespace
}  // namespace partivo
