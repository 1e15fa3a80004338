/*
 * Runs one experiment for a given number of steps with random user actions mixed in, and tallies
 * what went wrong. Run builds the experiment on a stage and passes Soak a callback that carries
 * out that experiment's kind of action. Soak then repeats one cycle: perhaps act, measure the
 * energy, step, measure again, and check every particle against the walls. Counts and the first
 * fault gather in one Report, which Run prepares before the loop and returns after it.
 */
#include "support/Soak.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "base/Globali.h"
#include "simulation/Controls.h"
#include "simulation/SimTest.h"

namespace partivo::soak {
namespace {

using User = std::minstd_rand;  // the user's choices, apart from the program's generator

// Presses one temperature button many times: enough to reach either limit.
void Presses(TSistem& e, User& user) {
    // The direction is drawn once for the whole burst, so its presses do not cancel each other.
    // The burst has 0 to 79 presses, and even an empty one counts as an action.
    const bool up = user() % 2 == 0;
    const int n = static_cast<int>(user() % 80);
    for (int i = 0; i < n; ++i) up ? e.RaiseTemperature() : e.LowerTemperature();
}

void PressureAction(TTlakSistem& e, const DisplayMetrics& metrics, User& user) {
    switch (user() % 3) {
        case 0:
            Presses(e, user);
            break;
        // Slammed from one end to the other, or anywhere in the range.
        case 1:
            // The right wall's place decides the end: beyond 600 it goes to the minimum, at 600 or
            // less to the maximum.
            ChangeVolume(e, e.Walls[2].X1 > 600 ? kVolumeMinimum : VolumeMaximum(metrics));
            break;
        default:
            // The + 1 lets the maximum itself be drawn.
            ChangeVolume(e, kVolumeMinimum + static_cast<int>(user() % (VolumeMaximum(metrics) -
                                                                        kVolumeMinimum + 1)));
    }
}

void DiffusionAction(TDifuzijaSistem& e, User& user) {
    if (user() % 2 == 0) {
        ToggleBarrier(e);
    } else {
        Presses(e, user);
    }
}

void AggregationAction(TTekocinaSistem& e, User& user) {
    switch (user() % 3) {
        case 0:
            SetGravity(e, user() % 2 == 0 ? 0 : 10);
            break;
        case 1:
            // Up to 59 presses warmer against up to 119 colder below.
            for (int i = static_cast<int>(user() % 60); i > 0; --i) AggregationWarmer(e);
            break;
        default:
            for (int i = static_cast<int>(user() % 120); i > 0; --i) AggregationColder(e);
    }
}

// Only the first fault is kept as text; later ones show in the counters alone. Steps count from 0.
void Fault(Report& r, long step, const std::string& what) {
    if (r.firstFault.empty()) r.firstFault = what + " at step " + std::to_string(step);
}

void Soak(TSistem& e, std::uint32_t seed, long steps, const std::function<void(User&)>& act,
          Report& r) {
    User user(seed);
    const bool diffusion = dynamic_cast<TDifuzijaSistem*>(&e) != nullptr;
    long double drift = 1;
    for (long s = 0; s < steps; ++s) {
        bool acted = false;
        // About one step in 97 has an action. The action draws from the same generator, so the
        // order of draws is part of what a seed reproduces.
        if (user() % 97 == 0) {
            act(user);
            acted = true;
            ++r.actions;
        }
        // Measured after the action, so the energy it put in is not taken for drift of the step.
        const long double before = test::KineticEnergy(e);
        e.Step();
        ++r.steps;
        const long double after = test::KineticEnergy(e);
        // The test for a positive energy avoids dividing by zero when everything stands still, and
        // it also passes over an energy that is not a number.
        if (r.energyKept && !acted && before > 0) {
            const long double ratio = after / before;
            drift *= ratio;
            r.worstStepDrift =
                std::max(r.worstStepDrift, static_cast<double>(std::fabs(ratio - 1)));
        }
        // Read again on each step, because the volume actions move this wall.
        const int right = e.Walls[2].X1;
        for (std::size_t i = 0; i < e.Particles.size(); ++i) {
            const TDelec& p = *e.Particles[i];
            if (!(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.VX) &&
                  std::isfinite(p.VY))) {
                ++r.notFinite;
                Fault(r, s, "particle " + std::to_string(i) + " not finite");
                // The comparisons below would also fail on such a value and count one fault
                // several times.
                continue;
            }
            if (!(p.X >= 20 && p.X <= right && p.Y >= 20 && p.Y <= 600)) {
                ++r.escapes;
                Fault(r, s, "particle " + std::to_string(i) + " left the vessel");
            }
            // The largest of the four overhangs, negative while the particle is clear of every
            // wall. A centre at X = 24 with radius 5 reaches 19, so its depth at the left wall is
            // 1.
            const double depth = std::max({20 - (p.X - p.Radius), p.X + p.Radius - right,
                                           20 - (p.Y - p.Radius), p.Y + p.Radius - 600});
            r.worstPenetration = std::max(r.worstPenetration, depth);
            if (depth > 0) {
                ++r.wallOverlaps;
                Fault(r, s, "particle " + std::to_string(i) + " sank into a wall");
            }
            if (diffusion && e.WallCount == 5) {
                // Each gas keeps to its side, edges included.
                const int barrier = e.Walls[5].X1;
                // Molecules 0 to 7 belong left of the barrier, the others right of it. Touching is
                // allowed: with the barrier at 100, a left molecule at 95 with radius 5 passes.
                if (!(i < 8 ? p.X + p.Radius <= barrier : p.X - p.Radius >= barrier)) {
                    ++r.barrierCrossings;
                    Fault(r, s, "molecule " + std::to_string(i) + " reached into the barrier");
                }
            }
        }
    }
    // The product starts at 1, so a run with no measured step reports 0.
    r.totalDrift = static_cast<double>(drift - 1);
}

}  // namespace

// The soak program compares its --experiment value with these names, so changing one changes its
// command line.
std::string_view Name(Experiment e) {
    switch (e) {
        case Experiment::Motion:
            return "motion";
        case Experiment::Pressure:
            return "pressure";
        case Experiment::Diffusion:
            return "diffusion";
        case Experiment::Brownian:
            return "brownian";
        case Experiment::Aggregation:
            return "aggregation";
    }
    return "?";
}

Report Run(Experiment experiment, std::uint32_t seed, long steps) {
    // Only the gauges draw, on a 1 x 1 image; the physics is that of the
    // 1031 x 480 display.
    test::Stage stage{1031, 480, 1, 1};
    Report r;
    // Every experiment keeps its energy between the user's actions except the
    // aggregation one, whose gravity and speed cap change it on purpose.
    r.energyKept = experiment != Experiment::Aggregation;
    // Soak reads `energyKept`, so it is set before this point. Each case keeps the experiment's
    // own type, which its action function needs, and the callback's references last until Soak
    // returns.
    switch (experiment) {
        case Experiment::Motion: {
            auto e = stage.Make<TOGibanjuMolekul>(seed);
            Soak(
                *e, seed, steps, [&](User& u) { Presses(*e, u); }, r);
            break;
        }
        case Experiment::Pressure: {
            auto e = stage.Make<TTlakSistem>(seed);
            Soak(
                *e, seed, steps, [&](User& u) { PressureAction(*e, stage.metrics, u); }, r);
            break;
        }
        case Experiment::Diffusion: {
            auto e = stage.Make<TDifuzijaSistem>(seed);
            Soak(
                *e, seed, steps, [&](User& u) { DiffusionAction(*e, u); }, r);
            break;
        }
        case Experiment::Brownian: {
            auto e = stage.Make<TBrownSistem>(seed);
            Soak(
                *e, seed, steps, [&](User& u) { Presses(*e, u); }, r);
            break;
        }
        case Experiment::Aggregation: {
            auto e = stage.Make<TTekocinaSistem>(seed);
            Soak(
                *e, seed, steps, [&](User& u) { AggregationAction(*e, u); }, r);
            break;
        }
    }
    return r;
}

}  // namespace partivo::soak
