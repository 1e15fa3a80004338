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

// Steps five experiments one after another and compares them bit for bit with stored results:
// three particles' places at four sampled steps, then a hash of the state after the last step. The
// experiments share one generator, so each start depends on the draws made while building those
// before it. A single row counter follows the loops through kReference, which ties the table to
// the order of experiments, steps and particles. In print mode the same loops write out the rows
// and hashes instead of checking them.
constexpr int kSteps = 1000;
// Each step listed here needs three rows per experiment in kReference, 5 x 4 x 3 = 60 in all. The
// last entry is kSteps, so the final sample shows the same state that is hashed.
constexpr int kSampledSteps[] = {1, 10, 100, kSteps};
// Indexed by the experiment's number, so the order must match that of the array of experiments in
// the test and of kHashes.
constexpr const char* kNames[] = {"motion", "pressure", "diffusion", "Brownian", "aggregation"};

// The first three fields only confirm that a row belongs to the place the loops have reached; x
// and y are the values compared.
struct Sample {
    int experiment;  // index into kNames
    int step;
    int particle;
    double x, y;
};

// Steps 1, 10, 100 and 1000 of each experiment, in the order the test meets them.
constexpr Sample kReference[] = {
    {0, 1, 0, 73.569652146574526, 161.32536006015391},
    {0, 1, 7, 912.15673340752028, 187.27511556710954},
    {0, 1, 14, 842.02033221246347, 415.62134929954436},
    {0, 10, 0, 177.69652146574526, 119.25360060153901},
    {0, 10, 7, 896.37306636991889, 180.75115567109538},
    {0, 10, 14, 806.20332212463472, 421.21349299544363},
    {0, 100, 0, 394.37180426835954, 196.94256340447222},
    {0, 100, 7, 653.16289878140697, 565.64286989932407},
    {0, 100, 14, 664.42941994838748, 261.72537350892799},
    {0, 1000, 0, 86.333002370212213, 82.127342727755092},
    {0, 1000, 7, 910.49399173787026, 561.28043939375948},
    {0, 1000, 14, 227.95176474335369, 40.452855471542136},
    {1, 1, 0, 274.0655365489697, 309.11609528930535},
    {1, 1, 7, 471.03011853417456, 104.52675041703401},
    {1, 1, 14, 896.77775385411815, 141.48517289993333},
    {1, 10, 0, 184.65536548969621, 400.16095289305349},
    {1, 10, 7, 488.12519983664879, 177.36299163463866},
    {1, 10, 14, 777.77753854118146, 51.51482710006664},
    {1, 100, 0, 875.22538221722448, 556.73283293924123},
    {1, 100, 7, 255.51013950992871, 540.29905036755247},
    {1, 100, 14, 488.61379117570482, 475.31290171435376},
    {1, 1000, 0, 847.37638623259772, 119.82920086109306},
    {1, 1000, 7, 710.18308454580574, 320.85323928288608},
    {1, 1000, 14, 715.59782199618121, 393.47555367859331},
    {2, 1, 0, 244.5708720646121, 281.04231547023505},
    {2, 1, 8, 778.72226142903082, 115.61055367096839},
    {2, 1, 15, 823.79736446093284, 517.23548484964522},
    {2, 10, 0, 294.70872064612104, 200.42315470235053},
    {2, 10, 8, 803.22261429030823, 77.168338987094842},
    {2, 10, 15, 839.9736446093284, 555.35484849645218},
    {2, 100, 0, 447.92639609837352, 541.01984638852036},
    {2, 100, 8, 492.83886961713148, 544.47768224186018},
    {2, 100, 15, 681.14278862112451, 147.68985023147877},
    {2, 1000, 0, 433.04910795998802, 479.76250497670048},
    {2, 1000, 8, 758.70294097789474, 266.14951253006984},
    {2, 1000, 15, 708.51650598320839, 275.02804043921969},
    {3, 1, 0, 325.93262351636872, 536.91819229236671},
    {3, 1, 8, 751.8026007040844, 327.67932171582424},
    {3, 1, 15, 397.57171169747744, 248.17367910288965},
    {3, 10, 0, 433.32623516368722, 559.24542312289987},
    {3, 10, 8, 795.02600704084398, 378.79321715824244},
    {3, 10, 15, 402.7171169747744, 240.7367910288965},
    {3, 100, 0, 421.32857107547244, 448.2130883287885},
    {3, 100, 8, 611.63355493859854, 276.31662734549082},
    {3, 100, 15, 460.36348400078259, 119.13274280643657},
    {3, 1000, 0, 530.85172171100567, 37},
    {3, 1000, 8, 823.69075492444608, 123.9893580934945},
    {3, 1000, 15, 758.60782918178506, 415.25165207774558},
    {4, 1, 0, 299.37148602929727, 87.453363546335652},
    {4, 1, 8, 825.20109513997591, 155.48977575577123},
    {4, 1, 16, 459.74014659451461, 575.20643032183079},
    {4, 10, 0, 305.06435179630944, 58.741477419411417},
    {4, 10, 8, 789.10018952308587, 232.20873879114671},
    {4, 10, 16, 380.92420529713246, 577.39680251000607},
    {4, 100, 0, 266.0179955631221, 438.07866658551961},
    {4, 100, 8, 770.07277951143521, 442.91914562049845},
    {4, 100, 16, 121.51579825431664, 583},
    {4, 1000, 0, 460.84031192875818, 480.44789830937953},
    {4, 1000, 8, 860.91294026658477, 458.42551349541998},
    {4, 1000, 16, 80.496429503029745, 583},
};

// One hash per experiment, taken after step 1000. Reordering the experiments would change their
// starting draws as well as the index.
constexpr std::uint64_t kHashes[] = {17230735925832908092ull, 2869068499573783204ull,
                                     1500151340222161694ull, 1382041363855456575ull,
                                     15643051830391278007ull};

// The first, a middle and the last particle.
int SampledParticle(const TSistem& e, int k) {
    // For 15 particles this picks 0, 7 and 14, for 16 it picks 0, 8 and 15, and for 17 it picks 0,
    // 8 and 16, as in the reference rows.
    const int n = static_cast<int>(e.Particles.size());
    return k == 0 ? 0 : k == 1 ? n / 2 : n - 1;
}

TEST(Determinism, FixedSeedRunOfAllFiveExperiments) {
    test::Stage stage;
    // Built in the main window's order from one seed, as the program does.
    Random random(20261218);
    const GaugeFaces faces = stage.Faces();
    const DisplayMetrics& m = stage.metrics;
    // The five Create calls must keep this order: each takes its numbers from where the previous
    // one left the generator.
    auto motion = TSistem::Create<TOGibanjuMolekul>(stage.display, m, faces, random);
    auto pressure = TSistem::Create<TTlakSistem>(stage.display, m, faces, random);
    auto diffusion = TSistem::Create<TDifuzijaSistem>(stage.display, m, faces, random);
    auto brownian = TSistem::Create<TBrownSistem>(stage.display, m, faces, random);
    auto aggregation = TSistem::Create<TTekocinaSistem>(stage.display, m, faces, random);
    TSistem* all[] = {motion.get(), pressure.get(), diffusion.get(), brownian.get(),
                      aggregation.get()};
    // Only the variable's presence counts, so setting it to 0 also prints.
    const bool print = std::getenv("PARTIVO_PRINT_REFERENCE") != nullptr;

    // Never reset between experiments, because kReference is one continuous list.
    std::size_t row = 0;
    for (int x = 0; x < 5; ++x) {
        TSistem& e = *all[x];
        bool parted = false;  // report only where this experiment first parts
        int agreed = 0;       // the last sampled step that matched
        for (int s = 1; s <= kSteps; ++s) {
            e.Step();
            // The other steps only move the experiment on and leave the row counter alone.
            if (std::find(std::begin(kSampledSteps), std::end(kSampledSteps), s) ==
                std::end(kSampledSteps)) {
                continue;
            }
            // The row advances in the loop header, so the continue of print mode moves it too.
            for (int k = 0; k < 3; ++k, ++row) {
                const int i = SampledParticle(e, k);
                const TDelec& p = *e.Particles[static_cast<std::size_t>(i)];
                if (print) {
                    // Seventeen significant digits bring a double back exactly, which the exact
                    // comparison below relies on. The braces and comma let the line be pasted into
                    // kReference.
                    std::printf("    {%d, %d, %d, %.17g, %.17g},\n", x, s, i, p.X, p.Y);
                    continue;
                }
                // Checked before the row is read; an assertion ends the whole test, since a table
                // that is too short makes every later comparison meaningless.
                ASSERT_LT(row, std::size(kReference));
                const Sample& r = kReference[row];
                // Catches rows out of order, or a changed particle count, before their coordinates
                // are mistaken for a change in the motion.
                ASSERT_TRUE(r.experiment == x && r.step == s && r.particle == i)
                    << "reference row " << row;
                // Equality is exact on purpose. Once one place differs, later ones usually follow,
                // so only the first is reported for each experiment.
                if (!parted && (p.X != r.x || p.Y != r.y)) {
                    parted = true;
                    ADD_FAILURE() << kNames[x] << " parts from the reference after step " << agreed
                                  << ": at step " << s << " particle " << i << " is at (" << p.X
                                  << ", " << p.Y << "), expected (" << r.x << ", " << r.y << ")";
                }
            }
            // If steps 1 and 10 match and step 100 does not, this stays at 10, and the parting
            // lies somewhere in steps 11 to 100.
            if (!parted) agreed = s;
        }
        if (print) {
            std::printf("hash of %s: %lluull\n", kNames[x],
                        static_cast<unsigned long long>(Hash(e)));
        } else {
            // Covers what the samples leave out. The expectation does not stop the test, so the
            // remaining experiments are still checked.
            EXPECT_EQ(Hash(e), kHashes[x])
                << kNames[x]
                << (parted ? ""
                           : ": the sampled places agree; the difference is "
                             "in other particles, velocities or the temperature");
        }
    }
    // Marks the run as skipped, so that printing is not taken for a passed check.
    if (print) GTEST_SKIP() << "printed the reference instead of checking it";
}

}  // namespace
}  // namespace partivo
