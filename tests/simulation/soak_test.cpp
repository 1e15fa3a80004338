// Long runs of every experiment with the user's actions mixed in. Short by
// default; PARTIVO_SOAK_STEPS=100000 runs the long version, and tests/soak/
// the million-step one.
#include "support/Soak.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace partivo {
namespace {

long SoakSteps() {
    if (const char* env = std::getenv("PARTIVO_SOAK_STEPS")) return std::atol(env);
    return 4000;
}

class Soaking : public ::testing::TestWithParam<std::tuple<soak::Experiment, std::uint32_t>> {};

// Nothing leaves the vessel or stops being a number, no edge passes a wall
// (the wall correction stops a leading edge exactly on the wall line, and a
// moved piston puts the molecules against it), no molecule reaches into the
// standing barrier, and a step without an action keeps the energy to 1e-9.
TEST_P(Soaking, StaysInsideAndKeepsItsEnergy) {
    const auto [experiment, seed] = GetParam();
    const soak::Report r = soak::Run(experiment, seed, SoakSteps());
    RecordProperty("worst_penetration", std::to_string(r.worstPenetration));
    EXPECT_EQ(r.steps, SoakSteps());
    EXPECT_GT(r.actions, 0);
    EXPECT_EQ(r.escapes, 0) << r.firstFault;
    EXPECT_EQ(r.wallOverlaps, 0) << r.firstFault;
    EXPECT_LE(r.worstPenetration, 0.0);
    EXPECT_EQ(r.notFinite, 0) << r.firstFault;
    EXPECT_EQ(r.barrierCrossings, 0) << r.firstFault;
    if (r.energyKept) {
        EXPECT_LE(r.worstStepDrift, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soaking,
                         ::testing::Combine(::testing::ValuesIn(soak::kExperiments),
                                            ::testing::Values(1u, 2026u, 4242u, 987654321u)),
                         [](const auto& info) {
                             return std::string(soak::Name(std::get<0>(info.param))) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace partivo
