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
#include <cstring>
#include <iterator>

#include "SimTest.h"

namespace partivo {
namespace {

class StateHash {
  public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h_ ^= (v >> (8 * i)) & 0xFF;
            h_ *= 1099511628211ull;
        }
    }
    void Add(double v) {
        std::uint64_t bits = 0;  // std::bit_cast is missing from the WebAssembly library
        std::memcpy(&bits, &v, sizeof bits);
        Add(bits);
    }
    std::uint64_t Value() const { return h_; }

  private:
    std::uint64_t h_ = 14695981039346656037ull;
};

std::uint64_t Hash(const TSistem& e) {
    StateHash h;
    h.Add(e.Temperature);
    h.Add(e.SpeedLimit);
    h.Add(static_cast<std::uint64_t>(e.WallCount));
    for (const auto& p : e.Particles) {
        for (double v : {p->X, p->Y, p->PrevX, p->PrevY, p->VX, p->VY}) h.Add(v);
    }
    return h.Value();
}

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
    {0, 1, 7, 921, 184.64290580554825},
    {0, 1, 14, 854.785906467941, 417.31393081635247},
    {0, 10, 0, 100.01202889684248, 109.80697470258706},
    {0, 10, 7, 838.30518689458268, 195.34691933181136},
    {0, 10, 14, 912.214093532059, 438.13930816352467},
    {0, 100, 0, 410.95258231295264, 376.19185903284301},
    {0, 100, 7, 171.32162132216081, 93.723847802899684},
    {0, 100, 14, 31, 320.34329226779437},
    {0, 1000, 0, 485.68929341851617, 31},
    {0, 1000, 7, 479.9749135602508, 303.75428219523758},
    {0, 1000, 14, 858.9931307855768, 283.13082679480516},
    {1, 1, 0, 293.41816867343437, 309.70224455353423},
    {1, 1, 7, 387.75609848133558, 99.611220038412398},
    {1, 1, 14, 823.83445968631531, 265.91115203313461},
    {1, 10, 0, 378.18168673434366, 406.02244553534229},
    {1, 10, 7, 340.56098481335584, 177.11220038412398},
    {1, 10, 14, 891.33108062736937, 166.11152033134519},
    {1, 100, 0, 778.47205017996203, 453.08499183330241},
    {1, 100, 7, 466.74696876124005, 443.72766849404201},
    {1, 100, 14, 536.26783019060508, 386.6346965714136},
    {1, 1000, 0, 765.87552864299539, 550.23558741417878},
    {1, 1000, 7, 481.38344728079426, 128.6346804520831},
    {1, 1000, 14, 513.65143134314633, 362.67897934401424},
    {2, 1, 0, 121.8195166298903, 150.76215239086594},
    {2, 1, 8, 530.10674242051027, 131.12247418085826},
    {2, 1, 15, 683.64340395602585, 460.35078411450831},
    {2, 10, 0, 124.99717571371031, 201.2258666435456},
    {2, 10, 8, 500.786515158979, 177.22474180858262},
    {2, 10, 15, 752.4340395602585, 337.50784114508315},
    {2, 100, 0, 233.19270790080577, 413.60621717191884},
    {2, 100, 8, 680.06801861792701, 125.73172080981259},
    {2, 100, 15, 587.55605691209485, 129.27855438633151},
    {2, 1000, 0, 94.338821970846297, 365.00263203638627},
    {2, 1000, 8, 765.93937156347874, 531.01979574912457},
    {2, 1000, 15, 487, 105.05543266957727},
    {3, 1, 0, 514.58402791047456, 500.73390030152177},
    {3, 1, 8, 176.55918269845608, 116.70521195017102},
    {3, 1, 15, 398.17144760907672, 250.43064979847259},
    {3, 10, 0, 546.8402791047456, 390.33900301521771},
    {3, 10, 8, 208.59182698456084, 240.05211950171019},
    {3, 10, 15, 408.71447609076722, 263.30649798472587},
    {3, 100, 0, 37.612868794815228, 202.61293938208905},
    {3, 100, 8, 55.333132747504862, 378.32515515892879},
    {3, 100, 15, 640.21076106231101, 466.52257821719695},
    {3, 1000, 0, 335.72621401671859, 451.80402786694691},
    {3, 1000, 8, 598.31122027153356, 60.343111044480771},
    {3, 1000, 15, 736.0453240525668, 206.24480127318532},
    {4, 1, 0, 304.52223896058086, 81.514514645250102},
    {4, 1, 8, 817.32126953696798, 152.47014840473705},
    {4, 1, 16, 458.51847772225597, 575.49407106593105},
    {4, 10, 0, 339.72462221052916, 42.441616555454061},
    {4, 10, 8, 719.92208006631427, 234.18716928761484},
    {4, 10, 16, 356.1591266026702, 565.56508395528715},
    {4, 100, 0, 159.69517969067019, 447.68485918618347},
    {4, 100, 8, 176.90654925893921, 589},
    {4, 100, 16, 33.102726057745635, 589},
    {4, 1000, 0, 437.42920718405884, 443.54192814864354},
    {4, 1000, 8, 525.42712565794955, 589},
    {4, 1000, 16, 102.00011292529146, 589},
};

constexpr std::uint64_t kHashes[] = {8194725572891348233ull, 15268255616392094782ull,
                                     7142904826770270551ull, 2642610429983183732ull,
                                     2318778835636728435ull};

// The first, a middle and the last particle.
int SampledParticle(const TSistem& e, int k) {
    const int n = static_cast<int>(e.Particles.size());
    return k == 0 ? 0 : k == 1 ? n / 2 : n - 1;
}

TEST(Determinism, FixedSeedRunOfAllFiveExperiments) {
    InitGlobals();
    test::Stage stage;
    // Built in the main window's order from one seed, as the program does.
    SetRandomSeed(20261218);
    const GaugeFaces faces = stage.Faces();
    const DisplayMetrics& m = stage.metrics;
    auto motion = TSistem::Create<TOGibanjuMolekul>(stage.display, stage.sheet, m, faces);
    auto pressure = TSistem::Create<TTlakSistem>(stage.display, stage.sheet, m, faces);
    auto diffusion = TSistem::Create<TDifuzijaSistem>(stage.display, stage.sheet, m, faces);
    auto brownian = TSistem::Create<TBrownSistem>(stage.display, stage.sheet, m, faces);
    auto aggregation = TSistem::Create<TTekocinaSistem>(stage.display, stage.sheet, m, faces);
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
