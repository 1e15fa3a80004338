// Long runs of an experiment with the user's actions mixed in, and what
// went wrong in them: particles that left the vessel, values that stopped
// being numbers, molecules through the standing barrier, energy that was not
// kept. The soak test runs it briefly, tests/soak/ for a million steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace partivo::soak {

enum class Experiment { Motion, Pressure, Diffusion, Brownian, Aggregation };
inline constexpr Experiment kExperiments[] = {Experiment::Motion, Experiment::Pressure,
                                              Experiment::Diffusion, Experiment::Brownian,
                                              Experiment::Aggregation};
std::string_view Name(Experiment e);

struct Report {
    long steps = 0;
    long actions = 0;             // steps before which the user did something
    long escapes = 0;             // particle-steps with the centre outside the vessel
    long wallOverlaps = 0;        // particle-steps with an edge past a wall (the
                                  // wall correction stops an edge exactly on it)
    long notFinite = 0;           // particle-steps with a position or velocity not finite
    long barrierCrossings = 0;    // molecule-steps reaching past the standing barrier
    double worstPenetration = 0;  // design units a particle's edge went past a wall
    bool energyKept = false;      // whether the experiment keeps its energy between actions
    double worstStepDrift = 0;    // largest |E after / E before - 1| of a step without an action
    double totalDrift = 0;        // the product of those ratios, less 1
    std::string firstFault;       // what went wrong first, and at which step
    bool Clean(double stepDriftLimit) const {
        return escapes == 0 && wallOverlaps == 0 && notFinite == 0 && barrierCrossings == 0 &&
               (!energyKept || worstStepDrift <= stepDriftLimit);
    }
};

// `steps` steps of the experiment built from `seed`; the user's choices come
// from a generator of their own seeded with it too.
Report Run(Experiment experiment, std::uint32_t seed, long steps);

}  // namespace partivo::soak
