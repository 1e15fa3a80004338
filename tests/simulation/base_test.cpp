// The experiment base: temperature, walls, collisions, speeds and placement,
// on a motion experiment whose particles a test replaces as it needs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SimTest.h"
#include "drawing/Pomozno.h"
#include "simulation/StepMath.h"

namespace partivo {
namespace {

constexpr long double kC = 0.12033173051468288L;

class Base : public ::testing::Test {
  protected:
    void SetUp() override {
        // 1000 x 620: design units are pixels; molecule radius 12, and its
        // 30-pixel ball keeps 14 from a wall line on both axes.
        e = stage.Make<TOGibanjuMolekul>(7);
    }
    // Keeps only `n` particles, at rest and far apart.
    void Keep(int n) {
        e->Particles.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) Set(i, 100.0 + 100 * i, 300.0, 0.0, 0.0);
    }
    TDelec& Set(int i, Real x, Real y, Real vx, Real vy) {
        TDelec& p = *e->Particles[static_cast<std::size_t>(i)];
        p.X = p.PrevX = x;
        p.Y = p.PrevY = y;
        p.VX = vx;
        p.VY = vy;
        return p;
    }
    // One molecule at speed 50, (30, 40): the mean speed less one is 49, and a
    // step scales the velocity by sqrt((49 +- 2) / 49), quotient and root each
    // rounded to a Real. The predicted temperature is that of the scaled speed.
    static constexpr Real kVX = 30.0, kVY = 40.0;
    void KeepOneAtFifty() {
        Keep(1);
        Set(0, 100, 100, kVX, kVY);
    }
    static Real Prediction(int direction) {
        const Real q = static_cast<Real>((49.0L + 2.0L * direction) / 49.0L);
        const long double f = static_cast<Real>(std::sqrt(static_cast<long double>(q)));
        const long double vx = kVX * f, vy = kVY * f;
        return static_cast<Real>(20.0L * (vx * vx + vy * vy) * kC * 0.75L);
    }

    test::Stage stage{1000, 620};
    std::unique_ptr<TOGibanjuMolekul> e;
};

TEST_F(Base, MeasureTemperatureAveragesKineticEnergyAndStoresIt) {
    Keep(1);
    Set(0, 100, 100, 37.5, 0.0);
    const Real expected = static_cast<Real>(0.75L * 20 * 37.5L * 37.5L * kC);
    EXPECT_DOUBLE_EQ(e->MeasureTemperature(), expected);
    EXPECT_DOUBLE_EQ(e->Temperature, expected);
}

TEST_F(Base, RaiseTemperatureAddsOneStepToTheMeanSpeed) {
    Keep(1);
    Set(0, 100, 100, 37.5, 0.0);
    const Real before = e->MeasureTemperature();
    e->RaiseTemperature();
    // s = 36.5: energy grows by (s + 2) / s.
    EXPECT_NEAR(e->Particles[0]->VX, 37.5 * std::sqrt(38.5 / 36.5), 1e-12);
    EXPECT_NEAR(e->Temperature / before, 38.5 / 36.5, 1e-12);
}

TEST_F(Base, RaiseIsAcceptedAtTheLimitAndRefusedJustAbove) {
    KeepOneAtFifty();
    const Real predicted = Prediction(+1);
    // 0.75 x 20 x 2500 x 51 / 49 x c, about 4697.
    EXPECT_NEAR(predicted, 0.75 * 20 * 2500 * 51 / 49 * static_cast<double>(kC), 1e-9);
    e->MaxTemperature = std::nextafter(predicted, 0.0);
    e->Temperature = -1.0;
    e->RaiseTemperature();
    EXPECT_EQ(e->Particles[0]->VX, kVX) << "refused step changed a velocity";
    EXPECT_EQ(e->Temperature, static_cast<Real>(20.0L * 2500 * kC * 0.75L))
        << "refusal must still measure";
    e->MaxTemperature = predicted;
    e->RaiseTemperature();
    EXPECT_NEAR(e->Particles[0]->VX, kVX * std::sqrt(51.0 / 49.0), 1e-12);
}

TEST_F(Base, LowerIsAcceptedAtTheLimitAndRefusedJustBelow) {
    KeepOneAtFifty();
    const Real predicted = Prediction(-1);
    EXPECT_NEAR(predicted, 0.75 * 20 * 2500 * 47 / 49 * static_cast<double>(kC), 1e-9);
    e->MinTemperature = std::nextafter(predicted, 1e9);
    e->LowerTemperature();
    EXPECT_EQ(e->Particles[0]->VX, kVX);
    e->MinTemperature = predicted;
    e->LowerTemperature();
    EXPECT_NEAR(e->Particles[0]->VY, kVY * std::sqrt(47.0 / 49.0), 1e-12);
}

// A gas far slower than the limits allow, every molecule at the same speed
// (mean speed = speed, s = speed - 1), with limits that refuse nothing.
struct SlowGasCase {
    const char* name;
    Real speed;
    bool up;
    bool applied;
};

class SlowGas : public Base, public ::testing::WithParamInterface<SlowGasCase> {};

TEST_P(SlowGas, StepIsTakenOnlyWhenItMakesSense) {
    const SlowGasCase& c = GetParam();
    Keep(3);
    Set(0, 100, 300, c.speed, 0.0);
    Set(1, 300, 300, 0.0, -c.speed);
    Set(2, 500, 300, -0.6 * c.speed, 0.8 * c.speed);
    e->MinTemperature = 0.0;
    e->MaxTemperature = 1e9;
    const long double before = test::KineticEnergy(*e);
    c.up ? e->RaiseTemperature() : e->LowerTemperature();
    for (const auto& p : e->Particles) {
        ASSERT_TRUE(std::isfinite(p->VX) && std::isfinite(p->VY)) << "a velocity became " << p->VX;
    }
    ASSERT_TRUE(std::isfinite(e->Temperature));
    const long double after = test::KineticEnergy(*e);
    if (c.applied) {
        // The energy changes by (s +- 2) / s.
        const double s = c.speed - 1.0;
        EXPECT_NEAR(static_cast<double>(after / before), (s + (c.up ? 2.0 : -2.0)) / s, 1e-9);
    } else {
        EXPECT_EQ(after, before) << "the step should have been refused";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlowGas,
    ::testing::Values(
        // s = -1 and s = -0.5: the lowering factor would be above 1 and warm the gas.
        SlowGasCase{"AtRestIsNotCooled", 0.0, false, false},
        SlowGasCase{"CrawlingIsNotCooledByWarming", 0.5, false, false},
        // s = 1: the root of a negative number.
        SlowGasCase{"BelowTheStepIsNotCooledToNaN", 2.0, false, false},
        // s = 2 exactly: factor 0 would stop every molecule.
        SlowGasCase{"AtTheStepIsNotStopped", 3.0, false, false},
        SlowGasCase{"JustAboveTheStepIsCooled", 3.5, false, true},
        // s <= 0: the raising factor is NaN (or infinite) and must not be applied.
        SlowGasCase{"AtRestIsNotWarmedToNaN", 0.0, true, false},
        SlowGasCase{"CrawlingIsNotWarmedToNaN", 0.5, true, false},
        SlowGasCase{"SlowButMovingIsWarmed", 2.0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Base, ScaleVelocitiesByOneStillRefreshesTheGauges) {
    const Real vx = e->Particles[0]->VX;
    e->Thermometer->Value = -5.0;
    e->ScaleVelocities(1.0);
    EXPECT_EQ(e->Particles[0]->VX, vx);
    EXPECT_NEAR(e->Thermometer->Value, (e->Temperature - 300.0) / 5300.0, 1e-12);
}

TEST_F(Base, SetTemperatureReachesTheTargetWithoutLimits) {
    e->SetTemperature(9000.0);
    EXPECT_NEAR(e->MeasureTemperature(), 9000.0, 1e-6);
    e->SetTemperature(100.0);
    EXPECT_NEAR(e->MeasureTemperature(), 100.0, 1e-8);
}

struct MoveWallCase {
    const char* name;
    Real x;
    Real vx;
    Real expectedX;
    Real expectedVX;
};

class MoveWallRule : public Base, public ::testing::WithParamInterface<MoveWallCase> {};

TEST_P(MoveWallRule, PutsParticlesRightOfTheWallAgainstIt) {
    const MoveWallCase& c = GetParam();
    Keep(1);
    TDelec& p = Set(0, c.x, 300.0, c.vx, 3.0);
    p.PrevX = 11.0;
    e->MoveWall(2, 500);  // wall radius 14: the threshold is 485
    EXPECT_EQ(p.X, c.expectedX);
    EXPECT_EQ(p.VX, c.expectedVX);
    EXPECT_EQ(p.VY, 3.0);
    EXPECT_EQ(p.PrevX, 11.0);
    EXPECT_EQ(e->Walls[2], (WallSegment{500, 20, 500, 600}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveWallRule,
    ::testing::Values(MoveWallCase{"AtThresholdStays", 485.0, 5.0, 485.0, 5.0},
                      MoveWallCase{"JustRightMovesAndTurns", 485.25, 5.0, 486.0, -5.0},
                      MoveWallCase{"BehindMovingLeftKeepsVX", 700.0, -5.0, 486.0, -5.0},
                      MoveWallCase{"BehindAtRestStaysAtRest", 700.0, 0.0, 486.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Base, ConstrainStopsTheLeadingEdgeOnTheWallThenBounceTurnsIt) {
    Keep(1);
    const int w = e->Walls[2].X1;
    TDelec& p = Set(0, w - 16.0, 300.0, 30.0, 0.0);
    p.X = w - 12.0;  // edge moved from w - 2 to w + 2
    e->ConstrainToWalls(0);
    EXPECT_EQ(p.X, w - 14.0);
    EXPECT_EQ(p.VX, 30.0);
    e->BounceOffWalls();
    EXPECT_EQ(p.VX, -30.0);
}

TEST_F(Base, ConstrainWorksOnBothAxesAndIgnoresWallExtent) {
    Keep(1);
    // One short vertical wall; the correction treats it as the whole line.
    e->Walls[1] = {300, 100, 300, 120};
    e->Walls[2] = {20, 600, 980, 600};
    e->WallCount = 2;
    TDelec& p = Set(0, 322.0, 588.0, -20.0, 20.0);
    p.X = 307.0;  // left edge 308 -> 293 crosses x = 300
    p.Y = 593.0;  // bottom edge 602 -> 607 was already past: no correction
    e->ConstrainToWalls(0);
    EXPECT_EQ(p.X, 314.0);
    EXPECT_EQ(p.Y, 593.0);
    p.PrevY = 578.0;  // bottom edge 592 -> 607 crosses y = 600
    e->ConstrainToWalls(0);
    EXPECT_EQ(p.Y, 586.0);
}

TEST_F(Base, BounceRespectsVerticalExtentOnlyForVerticalWalls) {
    Keep(2);
    e->Walls[1] = {300, 100, 300, 200};
    e->Walls[2] = {0, 400, 10, 400};  // horizontal, far to the left
    e->WallCount = 2;
    TDelec& beyond = Set(0, 290.0, 215.0, 5.0, 0.0);  // 15 below the wall's end, wall radius 14
    TDelec& beside = Set(1, 290.0, 214.0, 5.0, 0.0);
    e->BounceOffWalls();
    EXPECT_EQ(beyond.VX, 5.0);
    EXPECT_EQ(beside.VX, -5.0);
    Set(0, 700.0, 390.0, 0.0, 4.0);
    e->BounceOffWalls();
    EXPECT_EQ(e->Particles[0]->VY, -4.0) << "a horizontal wall acts at any x";
}

TEST_F(Base, BounceTurnsApproachingAndLeavesDepartingParticles) {
    Keep(2);
    const int w = e->Walls[1].X1;  // left wall, x = 20
    // Centre 14.5 from the line: approaching (13.5 < 14) bounces, departing (15.5) does not.
    TDelec& approaching = Set(0, w + 14.5, 300.0, -4.0, 0.0);
    TDelec& departing = Set(1, w + 14.5, 400.0, 4.0, 0.0);
    e->BounceOffWalls();
    EXPECT_EQ(approaching.VX, 4.0);
    EXPECT_EQ(departing.VX, 4.0);
}

// The momentum a bounce hands to the wall, 2 m v toward the wall: what the
// manometer adds up. Mass 20, wall radius 14; walls at x = 20 and 930, y = 20 and 600.
struct KnockCase {
    const char* name;
    Real x, y, vx, vy;
    Real impulse;
};

class Knock : public Base, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(Knock, BounceHandsTwiceTheMomentumAcrossTheWall) {
    const KnockCase& c = GetParam();
    Keep(1);
    Set(0, c.x, c.y, c.vx, c.vy);
    e->WallImpulse = 1.0;
    e->BounceOffWalls();
    EXPECT_DOUBLE_EQ(e->WallImpulse, 1.0 + c.impulse);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Knock,
    ::testing::Values(KnockCase{"LeftWall", 32.5, 300, -4.0, 0.0, 160.0},
                      KnockCase{"Piston", 917.5, 300, 6.0, 0.0, 240.0},
                      KnockCase{"Floor", 300, 587.5, 0.0, 5.0, 200.0},
                      KnockCase{"Ceiling", 300, 32.5, 0.0, -3.0, 120.0},
                      // Into a corner: both walls take their share.
                      KnockCase{"Corner", 32.5, 587.5, -4.0, 5.0, 360.0},
                      // Reversed while already leaving: turned back toward the wall.
                      KnockCase{"TurnedBackCountsAgainst", 30.5, 300, 4.0, 0.0, -160.0},
                      KnockCase{"FarFromTheWalls", 300, 300, 50.0, 50.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Base, HeadOnEqualMassesExchangeVX) {
    Keep(2);
    Set(0, 300.0, 300.0, 10.0, 3.0);
    Set(1, 320.0, 300.0, -6.0, -1.0);
    e->CollideParticles();
    EXPECT_DOUBLE_EQ(e->Particles[0]->VX, -6.0);
    EXPECT_DOUBLE_EQ(e->Particles[1]->VX, 10.0);
    EXPECT_DOUBLE_EQ(e->Particles[0]->VY, 3.0);
    EXPECT_DOUBLE_EQ(e->Particles[1]->VY, -1.0);
    EXPECT_TRUE(e->Particles[1]->CollidedWith.test(0)) << "the later visit must be skipped";
}

TEST_F(Base, SeparatingPairKeepsItsVelocities) {
    Keep(2);
    Set(0, 300.0, 300.0, -10.0, 0.0);
    Set(1, 320.0, 300.0, 6.0, 0.0);
    e->CollideParticles();
    EXPECT_EQ(e->Particles[0]->VX, -10.0);
    EXPECT_EQ(e->Particles[1]->VX, 6.0);
}

TEST_F(Base, PairsBeyondRadiiPlusFiveAreLeftAlone) {
    Keep(2);
    Set(0, 300.0, 300.0, 10.0, 0.0);
    Set(1, 329.5, 300.0, -10.0, 0.0);  // 29.5 > 12 + 12 + 5
    e->CollideParticles();
    EXPECT_EQ(e->Particles[0]->VX, 10.0);
}

TEST_F(Base, EqualXCollidesAlongANearlyVerticalLine) {
    Keep(2);
    Set(0, 300.0, 300.0, 0.0, 10.0);
    Set(1, 300.0, 320.0, 0.0, -10.0);
    const long double energy = test::KineticEnergy(*e);
    e->CollideParticles();
    EXPECT_NEAR(e->Particles[0]->VY, -10.0, 1e-5);
    EXPECT_NEAR(e->Particles[1]->VY, 10.0, 1e-5);
    EXPECT_EQ(e->Particles[1]->X, 300.0) << "the tilt is in a copy only";
    EXPECT_NEAR(static_cast<double>(test::KineticEnergy(*e) / energy), 1.0, 1e-12);
}

TEST_F(Base, CollisionKeepsMomentumAndEnergyForUnequalMasses) {
    Keep(2);
    Set(0, 300.0, 300.0, 7.0, 2.0);
    TDelec& grain = Set(1, 330.0, 310.0, -1.0, 0.5);
    grain.Mass = 200.0;
    grain.Radius = 33;
    const long double energy = test::KineticEnergy(*e);
    const Real px = 20.0 * 7.0 + 200.0 * -1.0;
    e->CollideParticles();
    EXPECT_NEAR(20.0 * e->Particles[0]->VX + 200.0 * e->Particles[1]->VX, px, 1e-9);
    EXPECT_NEAR(static_cast<double>(test::KineticEnergy(*e) / energy), 1.0, 1e-12);
    EXPECT_NE(e->Particles[0]->VX, 7.0);
}

// Every particle takes two numbers of the generator, a Rayleigh speed and a
// direction; one factor then brings the sample to the temperature. (They
// used to take one speed for all, from a histogram whose bins round to 0
// for 15 molecules, and an angle for each component: 2063 to 3107 where
// 1500 was meant.)
TEST_F(Base, AssignSpeedsDrawsASpeedAndADirectionEachAndHitsTheTemperature) {
    struct Case {
        Real temperature;
        std::uint32_t seed;
    };
    for (const Case c : {Case{1500.0, 99}, Case{1500.0, 3}, Case{400.0, 99}, Case{5000.0, 12}}) {
        for (auto& p : e->Particles) {
            p->VX = 1.0;
            p->VY = 0.0;
        }
        e->Temperature = c.temperature;
        stage.random.SetSeed(c.seed);
        e->AssignSpeeds(0, 14, kMaxwellMass);
        const std::uint32_t after = stage.random.Seed();
        EXPECT_NEAR(e->MeasureTemperature() / c.temperature, 1.0, 1e-12) << c.seed;
        // Replay the generator: the speed's number, then the direction's.
        Random replay(c.seed);
        const long double twoPi = 2.0L * std::numbers::pi_v<long double>;
        long double factor = 0.0L;
        for (const auto& p : e->Particles) {
            const long double speed = std::sqrt(-2.0L * std::log(1.0L - replay.NextReal()));
            const long double angle = twoPi * replay.NextReal();
            if (factor == 0.0L) factor = std::hypot(p->VX, p->VY) / speed;
            EXPECT_NEAR(p->VX, factor * speed * std::cos(angle), 1e-9);
            EXPECT_NEAR(p->VY, factor * speed * std::sin(angle), 1e-9);
        }
        EXPECT_EQ(replay.Seed(), after) << "two numbers a particle, no more";
    }
}

TEST_F(Base, PlacementKeepsStrictlyInsideAndApart) {
    e->PlaceParticles(30, 30, 400, 600, 0, 14);
    for (int i = 0; i < 15; ++i) {
        const TDelec& p = *e->Particles[static_cast<std::size_t>(i)];
        EXPECT_GT(p.X, 30 + 12 + 1);
        EXPECT_LT(p.X, 400 - 12 - 1);
        EXPECT_EQ(p.X, std::floor(p.X));
        for (int j = 0; j < i; ++j) {
            const TDelec& q = *e->Particles[static_cast<std::size_t>(j)];
            EXPECT_GE(Distance(p.X, p.Y, q.X, q.Y), 12 + 12 + 10);
        }
    }
}

TEST_F(Base, PlacementBoundsAreStrict) {
    Keep(1);
    // Width 2r + 4 leaves exactly one x: xMin + r + 1 is refused, xMin + r + 2 taken.
    e->PlaceParticles(100, 100, 128, 400, 0, 0);
    EXPECT_EQ(e->Particles[0]->X, 114.0);
}

TEST_F(Base, PlacementWithoutRoomEndsAtTheRegionCentre) {
    Keep(2);
    // Width 2r + 3 has no valid x at all; the unbounded rule would never end.
    e->PlaceParticles(100, 100, 127, 401, 0, 1);
    EXPECT_EQ(e->Particles[0]->X, 113.0);
    EXPECT_EQ(e->Particles[0]->Y, 250.0);
    EXPECT_EQ(e->Particles[1]->X, 113.0);
}

TEST_F(Base, StepMovesFourSubStepsWithFourWalls) {
    Keep(1);
    Set(0, 300.0, 300.0, 10.0, 0.0);
    e->Step();
    EXPECT_NEAR(e->Particles[0]->X, 304.0, 1e-12);
    EXPECT_NEAR(e->Particles[0]->PrevX, 303.0, 1e-12);
}

TEST(MolecularForce, ClampsRepelsAndAttracts) {
    EXPECT_EQ(MolecularForce(40.0), MolecularForce(50.0));
    EXPECT_EQ(MolecularForce(0.1), MolecularForce(50.0));
    EXPECT_NEAR(MolecularForce(50.0), 1e7 * (0.1 / 2500.0 - 300000.0 / 312500000.0), 1e-9);
    EXPECT_NEAR(MolecularForce(144.2), 0.0, 0.05);
    EXPECT_NEAR(MolecularForce(200.0), 15.625, 1e-9);
    EXPECT_LT(MolecularForce(140.0), 0.0);
    EXPECT_GT(MolecularForce(150.0), 0.0);
}

}  // namespace
}  // namespace partivo
