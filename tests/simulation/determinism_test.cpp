// A fixed seed gives the same five experiments and the same motion: any change
// in the order of operations, a rounding point or a constant moves these hashes.
// A few particles' places at a few steps are kept too, so that a moved hash says
// where the motion first parted. After a change that is meant to move them, run
// with PARTIVO_PRINT_REFERENCE=1 to print the new rows and hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "SimTest.h"
#include "support/StateHash.h"

namespace partivo {
namespace {

using test::Hash;

constexpr int kSteps = 1000;
constexpr int kSampledSteps[] = {1, 10, 100, kSteps};
constexpr const char* kNames[] = {"motion", "pressure", "diffusion", "Brownian", "aggregation"};

struct Sample {
    int experiment;  // index into kNames
    int step;
    int particle;
    double x, y;
};

// Steps 1, 10, 100 and 1000 of each experiment, in the order the test meets them.
constexpr Sample kReference[] = {
    {0, 1, 0, 65.801202889684248, 160.38069747025872},
    {0, 1, 7, 919, 184.64290580554825},
    {0, 1, 14, 854.785906467941, 417.31393081635247},
    {0, 10, 0, 100.01202889684248, 109.80697470258706},
    {0, 10, 7, 829.78249103578355, 192.99161272523065},
    {0, 10, 14, 910.214093532059, 438.13930816352467},
    {0, 100, 0, 380.324911574265, 386.70304754426729},
    {0, 100, 7, 502.70737278997672, 55.069473557846038},
    {0, 100, 14, 430.62843762996823, 484.77487345382315},
    {0, 1000, 0, 856.57117635259146, 358.33301698213432},
    {0, 1000, 7, 741.00985082868988, 150.42045984193885},
    {0, 1000, 14, 400.55002374959395, 437.24050076701866},
    {1, 1, 0, 293.41816867343437, 309.70224455353423},
    {1, 1, 7, 460.75609848133558, 109.6112200384124},
    {1, 1, 14, 919, 144.9111520331345},
    {1, 10, 0, 378.18168673434366, 406.02244553534229},
    {1, 10, 7, 382.64079136702503, 208.15379861250068},
    {1, 10, 14, 785.48986282316218, 45.111520331344991},
    {1, 100, 0, 82.73443886665342, 523.82462855139374},
    {1, 100, 7, 283.72675512881648, 59.755751136579661},
    {1, 100, 14, 611.54392776629129, 150.53492929224737},
    {1, 1000, 0, 543.64782729386388, 523.43189574978942},
    {1, 1000, 7, 777.73016305453268, 574.28881105234825},
    {1, 1000, 14, 242.04462489524053, 336.41294301708734},
    {2, 1, 0, 231.01013896850657, 277.26236639255512},
    {2, 1, 8, 783.7826000464529, 114.30073230260354},
    {2, 1, 15, 827.88604948450939, 526.80814986153928},
    {2, 10, 0, 159.10138968506567, 162.62366392555123},
    {2, 10, 8, 853.82600046452899, 81.097803092189395},
    {2, 10, 15, 880.86049484509385, 513},
    {2, 100, 0, 137.70918225781102, 500.78373800634222},
    {2, 100, 8, 636.25509235447043, 108.72778325269147},
    {2, 100, 15, 560.90996284918208, 304.55505126739769},
    {2, 1000, 0, 33, 95.552460088457281},
    {2, 1000, 8, 516.67403871652959, 81.871910030034883},
    {2, 1000, 15, 530.1202430825083, 374.78364119552339},
    {3, 1, 0, 318.4796012076647, 537.29373329821237},
    {3, 1, 8, 738.13283439127008, 333.45375646466709},
    {3, 1, 15, 395.56032716050026, 247.76646262120698},
    {3, 10, 0, 358.796012076647, 558.11880010536288},
    {3, 10, 8, 658.3283439127008, 436.53756464667094},
    {3, 10, 15, 382.60327160500265, 236.66462621206983},
    {3, 100, 0, 660.81568037684792, 187.63690721347518},
    {3, 100, 8, 66.656393894730456, 506.26546084654547},
    {3, 100, 15, 412.33432132899702, 134.27290487643032},
    {3, 1000, 0, 664.81039791363082, 184.99865372934488},
    {3, 1000, 8, 613.91402511170782, 579.09830697407381},
    {3, 1000, 15, 674.14007225312389, 230.01856321089008},
    {4, 1, 0, 304.52223896058086, 81.514514645250102},
    {4, 1, 8, 817.32126953696798, 152.47014840473705},
    {4, 1, 16, 458.51847772225597, 575.49407106593105},
    {4, 10, 0, 338.57824505153332, 56.335067722365601},
    {4, 10, 8, 719.91457408782628, 234.19997395077311},
    {4, 10, 16, 355.91448191113244, 583},
    {4, 100, 0, 518.69203367271098, 582.03009567188178},
    {4, 100, 8, 432.79493165574661, 563.44365145802067},
    {4, 100, 16, 158.87287427589999, 583},
    {4, 1000, 0, 662.84307568119334, 583},
    {4, 1000, 8, 583.47532006590677, 583},
    {4, 1000, 16, 58.073541868363073, 583},
};

constexpr std::uint64_t kHashes[] = {16520401182826420856ull, 3441574997214959935ull,
                                     18154644302139100469ull, 934473554866635567ull,
                                     3855162635123559196ull};

// The first, a middle and the last particle.
int SampledParticle(const TSistem& e, int k) {
    const int n = static_cast<int>(e.Particles.size());
    return k == 0 ? 0 : k == 1 ? n / 2 : n - 1;
}

TEST(Determinism, FixedSeedRunOfAllFiveExperiments) {
    test::Stage stage;
    // Built in the main window's order from one seed, as the program does.
    Random random(20261218);
    const GaugeFaces faces = stage.Faces();
    const DisplayMetrics& m = stage.metrics;
    auto motion = TSistem::Create<TOGibanjuMolekul>(stage.display, m, faces, random);
    auto pressure = TSistem::Create<TTlakSistem>(stage.display, m, faces, random);
    auto diffusion = TSistem::Create<TDifuzijaSistem>(stage.display, m, faces, random);
    auto brownian = TSistem::Create<TBrownSistem>(stage.display, m, faces, random);
    auto aggregation = TSistem::Create<TTekocinaSistem>(stage.display, m, faces, random);
    TSistem* all[] = {motion.get(), pressure.get(), diffusion.get(), brownian.get(),
                      aggregation.get()};
    const bool print = std::getenv("PARTIVO_PRINT_REFERENCE") != nullptr;

    std::size_t row = 0;
    for (int x = 0; x < 5; ++x) {
        TSistem& e = *all[x];
        bool parted = false;  // report only where this experiment first parts
        int agreed = 0;       // the last sampled step that matched
        for (int s = 1; s <= kSteps; ++s) {
            e.Step();
            if (std::find(std::begin(kSampledSteps), std::end(kSampledSteps), s) ==
                std::end(kSampledSteps)) {
                continue;
            }
            for (int k = 0; k < 3; ++k, ++row) {
                const int i = SampledParticle(e, k);
                const TDelec& p = *e.Particles[static_cast<std::size_t>(i)];
                if (print) {
                    std::printf("    {%d, %d, %d, %.17g, %.17g},\n", x, s, i, p.X, p.Y);
                    continue;
                }
                ASSERT_LT(row, std::size(kReference));
                const Sample& r = kReference[row];
                ASSERT_TRUE(r.experiment == x && r.step == s && r.particle == i)
                    << "reference row " << row;
                if (!parted && (p.X != r.x || p.Y != r.y)) {
                    parted = true;
                    ADD_FAILURE() << kNames[x] << " parts from the reference after step " << agreed
                                  << ": at step " << s << " particle " << i << " is at (" << p.X
                                  << ", " << p.Y << "), expected (" << r.x << ", " << r.y << ")";
                }
            }
            if (!parted) agreed = s;
        }
        if (print) {
            std::printf("hash of %s: %lluull\n", kNames[x],
                        static_cast<unsigned long long>(Hash(e)));
        } else {
            EXPECT_EQ(Hash(e), kHashes[x])
                << kNames[x]
                << (parted ? ""
                           : ": the sampled places agree; the difference is "
                             "in other particles, velocities or the temperature");
        }
    }
    if (print) GTEST_SKIP() << "printed the reference instead of checking it";
}

}  // namespace
}  // namespace partivo
