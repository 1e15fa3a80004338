// Long runs of every experiment with the user's actions mixed in. Short by
// default; PARTIVO_SOAK_STEPS=100000 runs the long version.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "SimTest.h"
#include "simulation/Controls.h"

namespace partivo {
namespace {

int SoakSteps() {
    if (const char* env = std::getenv("PARTIVO_SOAK_STEPS")) return std::atoi(env);
    return 4000;
}

// An action the user might take; returns true when it may change the energy.
using Act = std::function<void(std::minstd_rand&)>;

void Soak(TSistem& e, std::uint32_t seed, const Act& act, bool energyKept) {
    std::minstd_rand user(seed);  // the user's choices, apart from the program's generator
    const int steps = SoakSteps();
    const bool diffusion = dynamic_cast<TDifuzijaSistem*>(&e) != nullptr;
    for (int s = 0; s < steps; ++s) {
        bool acted = false;
        if (user() % 97 == 0) {
            act(user);
            acted = true;
        }
        const long double before = test::KineticEnergy(e);
        e.Step();
        const long double after = test::KineticEnergy(e);
        if (energyKept && !acted) {
            ASSERT_NEAR(static_cast<double>(after / before), 1.0, 1e-9) << "step " << s;
        }
        const int right = e.Walls[2].X1;
        for (std::size_t i = 0; i < e.Particles.size(); ++i) {
            const TDelec& p = *e.Particles[i];
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.VX) &&
                        std::isfinite(p.VY))
                << "particle " << i << " at step " << s;
            // The wall correction stops a leading edge exactly on the wall line
            // and a moved piston puts the molecules against it, so no edge ever
            // passes a wall, not even by a rounding (100000 steps of every seed
            // reach 0 exactly, the edges touching).
            const double depth = std::max({20 - (p.X - p.Radius), p.X + p.Radius - right,
                                           20 - (p.Y - p.Radius), p.Y + p.Radius - 600});
            ASSERT_LE(depth, 0.0) << "particle " << i << " sank into a wall at step " << s << ": "
                                  << p.X << ", " << p.Y << ", radius " << p.Radius;
            if (diffusion && e.WallCount == 5) {
                const int barrier = e.Walls[5].X1;
                ASSERT_TRUE(i < 8 ? p.X + p.Radius <= barrier : p.X - p.Radius >= barrier)
                    << "molecule " << i << " reached into the barrier at step " << s;
            }
        }
    }
}

// Presses one temperature button many times: enough to reach either limit.
void Presses(TSistem& e, std::minstd_rand& user) {
    const bool up = user() % 2 == 0;
    const int n = static_cast<int>(user() % 80);
    for (int i = 0; i < n; ++i) up ? e.RaiseTemperature() : e.LowerTemperature();
}

class Soaking : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    void SetUp() override { InitGlobals(); }
    // Drawing is clipped away on a 1 x 1 display; the physics is the same.
    test::Stage stage{1031, 480, 1, 1};
};

TEST_P(Soaking, Motion) {
    auto e = stage.Make<TOGibanjuMolekul>(GetParam());
    Soak(
        *e, GetParam(), [&](std::minstd_rand& u) { Presses(*e, u); }, true);
}

TEST_P(Soaking, Pressure) {
    auto e = stage.Make<TTlakSistem>(GetParam());
    Soak(
        *e, GetParam(),
        [&](std::minstd_rand& u) {
            switch (u() % 3) {
                case 0:
                    Presses(*e, u);
                    break;
                // Slammed from one end to the other, or anywhere in the range.
                case 1:
                    ChangeVolume(*e, e->Walls[2].X1 > 600 ? kVolumeMinimum : VolumeMaximum(stage.metrics));
                    break;
                default:
                    ChangeVolume(*e, kVolumeMinimum + static_cast<int>(u() % (VolumeMaximum(stage.metrics) -
                                                                              kVolumeMinimum + 1)));
            }
        },
        true);
}

TEST_P(Soaking, Diffusion) {
    auto e = stage.Make<TDifuzijaSistem>(GetParam());
    Soak(
        *e, GetParam(),
        [&](std::minstd_rand& u) {
            if (u() % 2 == 0) {
                ToggleBarrier(*e);
            } else {
                Presses(*e, u);
            }
        },
        true);
}

TEST_P(Soaking, Brownian) {
    auto e = stage.Make<TBrownSistem>(GetParam());
    Soak(
        *e, GetParam(), [&](std::minstd_rand& u) { Presses(*e, u); }, true);
}

TEST_P(Soaking, Aggregation) {
    auto e = stage.Make<TTekocinaSistem>(GetParam());
    Soak(
        *e, GetParam(),
        [&](std::minstd_rand& u) {
            switch (u() % 3) {
                case 0:
                    SetGravity(*e, u() % 2 == 0 ? 0 : 10);
                    break;
                case 1:
                    for (int i = static_cast<int>(u() % 60); i > 0; --i) AggregationWarmer(*e);
                    break;
                default:
                    for (int i = static_cast<int>(u() % 120); i > 0; --i) AggregationColder(*e);
            }
        },
        false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soaking, ::testing::Values(1u, 2026u, 4242u, 987654321u));

}  // namespace
}  // namespace partivo
