// Construction and the particular rules of the five experiments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "SimTest.h"
#include "drawing/Pomozno.h"
#include "simulation/Controls.h"
#include "simulation/StepMath.h"

namespace partivo {
namespace {

constexpr long double kTwoPi = 2.0L * std::numbers::pi_v<long double>;

// Every particle of first..last strictly inside the placement rectangle (by
// its wall radius of each axis) and apart from the others of the range by
// the sum of radii plus 10.
void ExpectPlaced(const TSistem& e, int first, int last, int xMin, int yMin, int xMax, int yMax) {
    for (int i = first; i <= last; ++i) {
        const TDelec& p = *e.Particles[static_cast<std::size_t>(i)];
        EXPECT_GT(p.X, xMin + p.WallRadiusX + 1) << "particle " << i;
        EXPECT_LT(p.X, xMax - p.WallRadiusX - 1) << "particle " << i;
        EXPECT_GT(p.Y, yMin + p.WallRadiusY + 1) << "particle " << i;
        EXPECT_LT(p.Y, yMax - p.WallRadiusY - 1) << "particle " << i;
        for (int j = first; j < i; ++j) {
            const TDelec& q = *e.Particles[static_cast<std::size_t>(j)];
            EXPECT_GE(Distance(p.X, p.Y, q.X, q.Y), p.Radius + q.Radius + 10) << i << " and " << j;
        }
    }
}

void ExpectStandardVessel(const TSistem& e, int r) {
    EXPECT_EQ(e.Walls[1], (WallSegment{20, 20, 20, 600}));
    EXPECT_EQ(e.Walls[2], (WallSegment{r, 20, r, 600}));
    EXPECT_EQ(e.Walls[3], (WallSegment{20, 600, r, 600}));
    EXPECT_EQ(e.Walls[4], (WallSegment{20, 20, r, 20}));
}

void ExpectStyles(const TSistem& e, int first, int last, BallStyle style, Real mass) {
    for (int i = first; i <= last; ++i) {
        EXPECT_EQ(e.Particles[static_cast<std::size_t>(i)]->Style, style) << "particle " << i;
        EXPECT_EQ(e.Particles[static_cast<std::size_t>(i)]->Mass, mass) << "particle " << i;
    }
}

// A 590-pixel display: UnscaleX(stage.metrics, 70) = Round(118.64) = 119, so R = 881.
class Narrow : public ::testing::Test {
  protected:
    test::Stage stage{590, 400};
};

TEST_F(Narrow, MotionExperimentIsBuiltComplete) {
    auto e = stage.Make<TOGibanjuMolekul>(11);
    ExpectStandardVessel(*e, 881);
    EXPECT_EQ(ScaleX(stage.metrics, 881), 520);
    EXPECT_EQ(e->WallCount, 4);
    EXPECT_EQ(e->TimeStep, 0.1);
    EXPECT_EQ(e->MinTemperature, 300.0);
    EXPECT_EQ(e->MaxTemperature, 5300.0);
    EXPECT_EQ(e->TemperatureStep, 2.0);
    ASSERT_EQ(e->Particles.size(), 15u);
    ExpectStyles(*e, 0, 14, {9, 3}, 20.0);
    ExpectPlaced(*e, 0, 14, 30, 30, 881, 600);
    // The thermometer was refreshed against the final limits.
    EXPECT_DOUBLE_EQ(e->Thermometer->Value, (e->MeasureTemperature() - 300.0) / 5300.0);
    // Centred in the strip right of the vessel: XT = 881 + 73 div 2, YT = (620 - 253) div 2.
    EXPECT_EQ(e->Thermometer->Left, ScaleX(stage.metrics, 917));
    EXPECT_EQ(e->Thermometer->Top, ScaleY(stage.metrics, 183));
    EXPECT_EQ(e->Thermometer->Target, &stage.display);
}

TEST_F(Narrow, PressureExperimentAddsManometerAndReference) {
    auto e = stage.Make<TTlakSistem>(12);
    ExpectStandardVessel(*e, 881);
    EXPECT_EQ(VolumeMaximum(stage.metrics), 861);
    EXPECT_EQ(e->ReferenceVolume, 881.0);
    ASSERT_EQ(e->Particles.size(), 15u);
    EXPECT_EQ(e->Manometer->Target, &stage.manometer);
    EXPECT_EQ(e->Manometer->Left, 0);
    // Before the first knock: the ideal gas at the run's own temperature, on
    // a scale where 1500 in the starting vessel reads (1500 - 300) / 5300.
    EXPECT_NEAR(e->Manometer->Value, 1200.0 / 5300.0 * e->MeasureTemperature() / 1500.0, 1e-9);
    EXPECT_EQ(e->MaxTemperature, 5300.0);
}

TEST_F(Narrow, DiffusionExperimentSeparatesTwoGases) {
    auto e = stage.Make<TDifuzijaSistem>(13);
    ExpectStandardVessel(*e, 881);
    EXPECT_EQ(e->Walls[5], (WallSegment{450, 20, 450, 600}));
    EXPECT_EQ(e->WallCount, 5);
    ASSERT_EQ(e->Particles.size(), 16u);
    ExpectStyles(*e, 0, 7, {9, 1}, 20.0);
    ExpectStyles(*e, 8, 15, {9, 2}, 20.0);
    ExpectPlaced(*e, 0, 7, 30, 30, 420, 600);
    ExpectPlaced(*e, 8, 15, 460, 30, 861, 600);
    EXPECT_EQ(BarrierCaption(*e), "Remove the barrier");
}

TEST_F(Narrow, BrownianExperimentHasThreeSlowGrains) {
    const std::uint32_t seed = 14;
    auto e = stage.Make<TBrownSistem>(seed);
    ASSERT_EQ(e->Particles.size(), 16u);
    ExpectStyles(*e, 0, 12, {9, 3}, 20.0);
    EXPECT_EQ(e->Particles[13]->Style, (BallStyle{1, 4}));
    EXPECT_EQ(e->Particles[14]->Style, (BallStyle{2, 5}));
    EXPECT_EQ(e->Particles[15]->Style, (BallStyle{2, 4}));
    for (int i = 13; i <= 15; ++i)
        EXPECT_EQ(e->Particles[static_cast<std::size_t>(i)]->Mass, 200.0);
    ExpectPlaced(*e, 0, 15, 30, 30, 861, 600);
    // Replay the speeds (one spread for all sixteen, a speed and a direction
    // each, one factor for all): the grains keep a tenth of theirs, every
    // molecule, the last one too, keeps all of its own.
    Random replay(seed);
    long double factor = 0.0L;
    long double square = 0.0L;
    for (int i = 0; i < 16; ++i) {
        const TDelec& p = *e->Particles[static_cast<std::size_t>(i)];
        const long double speed = std::sqrt(-2.0L * std::log(1.0L - replay.NextReal()));
        const long double angle = kTwoPi * replay.NextReal();
        if (i == 0) factor = std::hypot(p.VX, p.VY) / speed;
        const double f = i >= 13 ? 0.1 : 1.0;
        EXPECT_NEAR(p.VX, f * factor * speed * std::cos(angle), 1e-9) << i;
        EXPECT_NEAR(p.VY, f * factor * speed * std::sin(angle), 1e-9) << i;
        if (i < 13) square += factor * factor * speed * speed;
    }
    // The thirteen molecules have the mean square speed of molecules at 1500.
    EXPECT_NEAR(square / 13.0L * 20.0L * 0.12033173051468288L * 0.75L, 1500.0L, 1e-6);
}

// The molecules' kinetic temperature right after construction.
template <class Experiment>
Real StartingTemperature(test::Stage& stage, std::uint32_t seed) {
    auto e = stage.Make<Experiment>(seed);
    long double sum = 0.0L;
    int n = 0;
    for (const auto& p : e->Particles) {
        if (p->Mass != 20.0) continue;  // the Brownian grains are slowed on purpose
        sum += 20.0L * (static_cast<long double>(p->VX) * p->VX +
                        static_cast<long double>(p->VY) * p->VY);
        ++n;
    }
    return static_cast<Real>(sum / n * 0.12033173051468288L * 0.75L);
}

// Any seed starts the molecules at 1500 (they used to start anywhere from
// 2063 to 3107), the Brownian experiment's too, beside its slowed grains.
TEST_F(Narrow, EverySeedStartsTheGasAtItsTemperature) {
    struct Case {
        const char* name;
        Real (*start)(test::Stage&, std::uint32_t);
        double tolerance;  // relative
    };
    const Case cases[] = {
        {"motion", StartingTemperature<TOGibanjuMolekul>, 1e-9},
        {"pressure", StartingTemperature<TTlakSistem>, 1e-9},
        {"diffusion", StartingTemperature<TDifuzijaSistem>, 1e-9},
        {"aggregation", StartingTemperature<TTekocinaSistem>, 1e-9},
        {"Brownian", StartingTemperature<TBrownSistem>, 1e-9},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 16; ++seed) {
            EXPECT_NEAR(c.start(stage, seed) / 1500.0, 1.0, c.tolerance) << c.name << " seed " << seed;
        }
    }
}

// The starting speeds of many seeds, each over its sample's root mean
// square, follow the two-dimensional Maxwell distribution, whose square
// speeds spread exponentially: F(u) = 1 - exp(-u^2) for u = v / v_rms.
TEST_F(Narrow, StartingSpeedsSpreadAsTheTwoDimensionalMaxwellDistribution) {
    std::vector<double> u;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        auto e = stage.Make<TOGibanjuMolekul>(seed);
        double square = 0.0;
        for (const auto& p : e->Particles) square += p->VX * p->VX + p->VY * p->VY;
        const double rms = std::sqrt(square / static_cast<double>(e->Particles.size()));
        for (const auto& p : e->Particles) u.push_back(std::hypot(p->VX, p->VY) / rms);
    }
    std::sort(u.begin(), u.end());
    double worst = 0.0;
    const double n = static_cast<double>(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        const double f = 1.0 - std::exp(-u[i] * u[i]);
        worst = std::max({worst, std::fabs(f - static_cast<double>(i) / n),
                          std::fabs(f - static_cast<double>(i + 1) / n)});
    }
    // 6000 speeds: a true sample lies within 0.018 nineteen times in twenty.
    EXPECT_LT(worst, 0.025);
}

TEST_F(Narrow, AggregationExperimentStartsWithTheMeanSpeedAsCap) {
    auto e = stage.Make<TTekocinaSistem>(15);
    ExpectStandardVessel(*e, 881);
    EXPECT_EQ(e->TimeStep, 0.3);
    EXPECT_EQ(e->Gravity, 10.0);
    ASSERT_EQ(e->Particles.size(), 17u);
    ExpectStyles(*e, 0, 16, {9, 3}, 20.0);
    ExpectPlaced(*e, 0, 16, 30, 30, 881, 600);
    EXPECT_EQ(e->SpeedLimit, e->ReducedMeanSpeed());
    EXPECT_LT(e->SpeedLimit, 90.0);
    // The base limits stay: nothing here reads them.
    EXPECT_EQ(e->MaxTemperature, 5000.0);
    EXPECT_DOUBLE_EQ(e->Thermometer->Value, e->SpeedLimit / 95.0);
}

class Wide : public ::testing::Test {
  protected:
    test::Stage stage;
};

TEST_F(Wide, TemperatureButtonsStopAtTheLimits) {
    auto e = stage.Make<TOGibanjuMolekul>(21);
    for (int i = 0; i < 2000; ++i) e->RaiseTemperature();
    EXPECT_LE(e->Temperature, 5300.0);
    // The last accepted press lies one step, about 2 / 55 of the mean speed, below.
    EXPECT_GT(e->Temperature, 4800.0);
    EXPECT_LE(e->Thermometer->Value, (5300.0 - 300.0) / 5300.0);
    const Real vx = e->Particles[0]->VX;
    e->RaiseTemperature();
    EXPECT_EQ(e->Particles[0]->VX, vx) << "the press past the limit must change nothing";
    for (int i = 0; i < 4000; ++i) e->LowerTemperature();
    EXPECT_GE(e->Temperature, 300.0);
    EXPECT_LT(e->Temperature, 380.0);
    EXPECT_GE(e->Thermometer->Value, 0.0);
}

// Distance a lone molecule with VX = 10 moves in one Step, far from every wall.
Real OneStepOfALoneMolecule(TDifuzijaSistem& e) {
    e.Particles.resize(1);
    TDelec& p = *e.Particles[0];
    p.X = 200.0;
    p.Y = 300.0;
    p.VX = 10.0;
    p.VY = 0.0;
    e.Step();
    return p.X - 200.0;
}

// Removing the barrier (one wall fewer) must not change the pace of the
// motion: four sub-steps of 0.1 in every state.
TEST_F(Wide, DiffusionKeepsItsPaceWhenTheBarrierGoesAndComesBack) {
    // Barrier presses before the lone molecule is left: 0 standing, 1 removed,
    // 2 back after the restart.
    const char* states[] = {"barrier standing", "barrier removed", "after the restart"};
    for (int presses = 0; presses < 3; ++presses) {
        auto e = stage.Make<TDifuzijaSistem>(22);
        for (int i = 0; i < presses; ++i) ToggleBarrier(*e);
        ASSERT_EQ(e->WallCount, presses == 1 ? 4 : 5);
        EXPECT_NEAR(OneStepOfALoneMolecule(*e), 4.0, 1e-12) << states[presses];
    }
}

// The whole gas as the pupil sees it: distance moved per Step over speed,
// for the molecules that neither bounced nor collided in that Step.
TEST_F(Wide, DiffusionGasMovesAsFarPerStepWithAndWithoutTheBarrier) {
    auto e = stage.Make<TDifuzijaSistem>(28);
    const auto pace = [&] {
        long double sum = 0;
        int n = 0;
        for (int s = 0; s < 300; ++s) {
            std::vector<std::array<Real, 4>> before;
            for (const auto& p : e->Particles) before.push_back({p->X, p->Y, p->VX, p->VY});
            e->Step();
            for (std::size_t i = 0; i < e->Particles.size(); ++i) {
                const TDelec& p = *e->Particles[i];
                const auto& b = before[i];
                if (p.VX != b[2] || p.VY != b[3]) continue;
                const Real speed = std::hypot(b[2], b[3]);
                if (speed < 1.0) continue;
                sum += std::hypot(p.X - b[0], p.Y - b[1]) / speed;
                ++n;
            }
        }
        return static_cast<double>(sum / n);
    };
    const double standing = pace();
    ToggleBarrier(*e);
    const double removed = pace();
    // 4 sub-steps of 0.1; a molecule stopped at a wall line moves a little less.
    EXPECT_NEAR(standing, 0.4, 0.02);
    EXPECT_NEAR(removed, 0.4, 0.02);
    EXPECT_NEAR(removed / standing, 1.0, 0.03);
}

TEST_F(Wide, BarrierStopsMoleculesFromBothSides) {
    auto e = stage.Make<TDifuzijaSistem>(23);
    const int barrier = e->Walls[5].X1;
    for (int s = 0; s < 3000; ++s) {
        e->Step();
        for (int i = 0; i < 16; ++i) {
            const TDelec& p = *e->Particles[static_cast<std::size_t>(i)];
            if (i < 8) {
                ASSERT_LE(p.X, barrier - p.Radius) << "blue molecule " << i << " at step " << s;
            } else {
                ASSERT_GE(p.X, barrier + p.Radius) << "red molecule " << i << " at step " << s;
            }
        }
    }
}

TEST_F(Wide, MolecularForcePullsAndGravityJoinsOncePerOtherMolecule) {
    auto a = stage.Make<TTekocinaSistem>(24);
    auto b = stage.Make<TTekocinaSistem>(24);
    a->SpeedLimit = b->SpeedLimit = 1e9;
    SetGravity(*b, 0);
    a->MoveParticles();
    b->MoveParticles();
    // Particle 0 moves first, so both feel the same positions: 16 x 10 / 20 x 0.3.
    EXPECT_NEAR(a->Particles[0]->VY - b->Particles[0]->VY, 2.4, 1e-9);
    EXPECT_NEAR(a->Particles[0]->VX, b->Particles[0]->VX, 1e-12);
}

// The cap acts after the move, on each component by itself, both ways: the
// molecule moves by the velocity it came out of the forces with (times 0.3)
// and keeps at most SpeedLimit 90 of it.
struct CapCase {
    const char* name;
    Real vx, vy;  // out of the forces
    Real x, y;    // after the move from (300, 300)
    Real cappedX, cappedY;
    friend void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }
};

class AggregationCap : public Wide, public ::testing::WithParamInterface<CapCase> {};

TEST_P(AggregationCap, ActsAfterTheMoveOnEachComponent) {
    const CapCase& c = GetParam();
    auto e = stage.Make<TTekocinaSistem>(25);
    e->Particles.resize(1);  // alone: no force, and no gravity either
    TDelec& p = *e->Particles[0];
    p.X = 300.0;
    p.Y = 300.0;
    p.VX = c.vx;
    p.VY = c.vy;
    e->SpeedLimit = 90.0;
    e->MoveParticles();
    EXPECT_NEAR(p.X, c.x, 1e-12);
    EXPECT_NEAR(p.Y, c.y, 1e-12);
    EXPECT_EQ(p.VX, c.cappedX);
    EXPECT_EQ(p.VY, c.cappedY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AggregationCap,
    ::testing::Values(CapCase{"Right", 120.0, -30.0, 336.0, 291.0, 90.0, -30.0},
                      CapCase{"Left", -150.0, 20.0, 255.0, 306.0, -90.0, 20.0},
                      CapCase{"Down", -30.0, 120.0, 291.0, 336.0, -30.0, 90.0},
                      CapCase{"Up", 20.0, -150.0, 306.0, 255.0, 20.0, -90.0},
                      CapCase{"Both", -95.0, 95.0, 271.5, 328.5, -90.0, 90.0},
                      CapCase{"AtTheCapStays", 90.0, -90.0, 327.0, 273.0, 90.0, -90.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wide, CoincidentMoleculesStayFinite) {
    auto e = stage.Make<TTekocinaSistem>(26);
    e->Particles[1]->X = e->Particles[0]->X;
    e->Particles[1]->Y = e->Particles[0]->Y;
    e->Step();
    for (const auto& p : e->Particles) {
        ASSERT_TRUE(std::isfinite(p->VX) && std::isfinite(p->VY));
    }
}

// The thermometer reads the temperature, which the steps keep; only the
// manometer, which measures the knocks, follows the steps.
TEST_F(Wide, StepKeepsTemperatureAndThermometerReading) {
    auto e = stage.Make<TTlakSistem>(27);
    const Real t = e->Temperature;
    const Real v = e->Thermometer->Value;
    for (int i = 0; i < 200; ++i) e->Step();
    EXPECT_EQ(e->Temperature, t);
    EXPECT_EQ(e->Thermometer->Value, v);
    EXPECT_NE(e->Manometer->Value, 0.0);
}

// A running experiment given a new display (a resize): the thermometer moves
// to its place there, the temperature, the velocities and the piston stay,
// the particles take the new sprites' radii, the top and bottom walls end at
// the new vessel end, and no particle is left nearer a wall than it may come.
TEST_F(Wide, NewMetricsKeepTheStateAndFitTheVessel) {
    auto e = stage.Make<TTlakSistem>(28);
    ChangeVolume(*e, 700);
    for (int i = 0; i < 30; ++i) e->Step();
    std::vector<std::array<Real, 4>> before;
    for (const auto& p : e->Particles) before.push_back({p->X, p->Y, p->VX, p->VY});
    const Real temperature = e->Temperature;

    e->SetMetrics(MetricsFor(1920, 590, 400));
    // As on a 590 x 400 display from the start: XT = 917, YT = 183 design units.
    EXPECT_EQ(e->Thermometer->Left, 541);  // 917 * 0.59 = 541.03
    EXPECT_EQ(e->Thermometer->Top, 118);   // 183 * 400 / 620 = 118.06
    EXPECT_EQ(e->Temperature, temperature);
    EXPECT_EQ(e->Walls[1], (WallSegment{20, 20, 20, 600}));
    EXPECT_EQ(e->Walls[2], (WallSegment{700, 20, 700, 600})) << "the piston stays";
    EXPECT_EQ(e->Walls[3], (WallSegment{20, 600, 881, 600}));
    EXPECT_EQ(e->Walls[4], (WallSegment{20, 20, 881, 20}));
    // The 30-pixel ball on 590 x 400: radius UnscaleX(30) / 2 - 3 = 51 / 2 - 3;
    // 13 pixels from a wall line are 13 * 1000 / 590 = 22.03 units across and
    // 13 * 620 / 400 = 20.15 down, so more than that: 23, and 21, which is
    // less than the radius.
    for (std::size_t i = 0; i < e->Particles.size(); ++i) {
        const TDelec& p = *e->Particles[i];
        EXPECT_EQ(p.Radius, 22);
        EXPECT_EQ(p.WallRadiusX, 23);
        EXPECT_EQ(p.WallRadiusY, 22);
        EXPECT_EQ(p.VX, before[i][2]);
        EXPECT_EQ(p.VY, before[i][3]);
        EXPECT_GE(p.X, 20 + 23) << i;
        EXPECT_LE(p.X, 700 - 23) << i;
        EXPECT_GE(p.Y, 20 + 22) << i;
        EXPECT_LE(p.Y, 600 - 22) << i;
        // Only a particle too near a wall moves, and only onto its limit.
        const bool nearWall =
            before[i][0] < 43 || before[i][0] > 677 || before[i][1] < 42 || before[i][1] > 578;
        if (!nearWall) {
            EXPECT_EQ(p.X, before[i][0]) << i;
            EXPECT_EQ(p.Y, before[i][1]) << i;
        }
    }

    e->Step();
    stage.PictureOf(*e).DrawFrame();
    // The left wall (x = 20) is now drawn at 20 * 0.59 = 11.8, not at 20.6.
    const Bitmap& b = stage.display.GetBitmap();
    EXPECT_TRUE(b.At(11, 300) == kNavy || b.At(12, 300) == kNavy);
    EXPECT_NE(b.At(21, 300), kNavy);
}

// Without a piston the whole right wall follows the display: on a narrower
// one it moves in and brings the molecules beyond it back inside, turned
// round if they were moving out.
TEST_F(Wide, NarrowerDisplayBringsTheRightWallIn) {
    auto e = stage.Make<TOGibanjuMolekul>(29);
    ASSERT_EQ(e->Walls[2].X1, 932);  // 1000 - UnscaleX(70) on 1031 pixels
    TDelec& p = *e->Particles[0];
    p.X = 900.0;
    p.VX = 12.0;
    const long double energy = test::KineticEnergy(*e);
    e->SetMetrics(MetricsFor(1920, 590, 400));
    ExpectStandardVessel(*e, 881);
    EXPECT_EQ(p.X, 881 - p.WallRadiusX);
    EXPECT_EQ(p.VX, -12.0);
    EXPECT_EQ(test::KineticEnergy(*e), energy);
    // Back to the wider display: the wall goes out again, the molecule stays.
    e->SetMetrics(stage.metrics);
    ExpectStandardVessel(*e, 932);
    EXPECT_EQ(p.X, 881 - 23);
}

// The piston at the vessel's end stays at its end on another display; one
// moved by the volume bar keeps its place within the bar's new range (the
// vessel's end less 20). The temperature stays.
TEST_F(Wide, ThePistonFollowsTheEndOnlyFromTheEnd) {
    auto e = stage.Make<TTlakSistem>(31);
    ASSERT_EQ(e->Walls[2].X1, 932);
    const Real temperature = e->Temperature;
    e->SetMetrics(MetricsFor(1920, 590, 400));
    EXPECT_EQ(e->Walls[2].X1, 881);
    EXPECT_EQ(e->Temperature, temperature);
    ChangeVolume(*e, 870);
    e->SetMetrics(stage.metrics);
    EXPECT_EQ(e->Walls[2].X1, 870) << "moved by the bar: it stays";
    ChangeVolume(*e, 900);
    e->SetMetrics(MetricsFor(1920, 590, 400));
    EXPECT_EQ(e->Walls[2].X1, 861) << "within the bar's new range";
    for (const auto& p : e->Particles) EXPECT_LE(p->X, 861 - p->WallRadiusX);
}

// A look of its own changes nothing but the drawing.
TEST_F(Wide, AnotherLookKeepsEveryParticleWhereItIs) {
    auto e = stage.Make<TOGibanjuMolekul>(30);
    TDelec& p = *e->Particles[0];
    p.X = 20.5;  // nearer the left wall than a resize would leave it
    DisplayMetrics flat = stage.metrics;
    flat.look3D = false;
    e->SetMetrics(flat);
    EXPECT_EQ(p.X, 20.5);
    EXPECT_EQ(e->Walls[2].X1, 932);
}

}  // namespace
}  // namespace partivo
