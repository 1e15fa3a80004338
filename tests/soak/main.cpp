// The long soak: every experiment for many steps from several seeds, the
// user's actions mixed in, and one line per run of what went wrong.
//   partivo-soak [--steps N] [--seeds A,B,...] [--experiment NAME]
// Exit status 1 when any run had an escape, a value that is not a number, a
// crossing of the standing barrier or a step that did not keep the energy.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/Soak.h"

using namespace partivo;

namespace {

constexpr double kStepDriftLimit = 1e-9;

int Usage() {
    std::fprintf(stderr,
                 "usage: partivo-soak [--steps N] [--seeds A,B,...] [--experiment "
                 "motion|pressure|diffusion|brownian|aggregation]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long steps = 1000000;
    std::vector<std::uint32_t> seeds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<soak::Experiment> experiments(std::begin(soak::kExperiments),
                                              std::end(soak::kExperiments));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--steps") {
            steps = std::strtol(value.c_str(), nullptr, 10);
        } else if (option == "--seeds") {
            seeds.clear();
            for (std::size_t at = 0; at <= value.size();) {
                std::size_t comma = value.find(',', at);
                if (comma == std::string::npos) comma = value.size();
                seeds.push_back(static_cast<std::uint32_t>(
                    std::strtoul(value.substr(at, comma - at).c_str(), nullptr, 10)));
                at = comma + 1;
            }
        } else if (option == "--experiment") {
            experiments.clear();
            for (soak::Experiment e : soak::kExperiments) {
                if (soak::Name(e) == value) experiments.push_back(e);
            }
            if (experiments.empty()) return Usage();
        } else {
            return Usage();
        }
    }
    if (argc % 2 == 0 || steps <= 0 || seeds.empty()) return Usage();

    bool clean = true;
    for (soak::Experiment e : experiments) {
        for (std::uint32_t seed : seeds) {
            const auto start = std::chrono::steady_clock::now();
            const soak::Report r = soak::Run(e, seed, steps);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            clean = clean && r.Clean(kStepDriftLimit);
            std::printf(
                "%-11s seed %-10u steps %ld actions %ld escapes %ld overlaps %ld not-finite %ld "
                "barrier %ld penetration %.3g ",
                std::string(soak::Name(e)).c_str(), seed, r.steps, r.actions, r.escapes,
                r.wallOverlaps, r.notFinite, r.barrierCrossings, r.worstPenetration);
            if (r.energyKept) {
                std::printf("step-drift %.3g total-drift %.3g ", r.worstStepDrift, r.totalDrift);
            } else {
                std::printf("step-drift - total-drift - ");
            }
            std::printf("%.1f s%s%s\n", seconds,
                        r.firstFault.empty() ? "" : " first: ", r.firstFault.c_str());
            std::fflush(stdout);
        }
    }
    return clean ? 0 : 1;
}
