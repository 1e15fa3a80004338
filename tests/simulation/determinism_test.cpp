// A fixed seed gives the same five experiments and the same motion: any change
// in the order of operations, a rounding point or a constant moves these hashes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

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
    for (TSistem* e : all) {
        for (int i = 0; i < 1000; ++i) e->Step();
    }
    EXPECT_EQ(Hash(*motion), 8194725572891348233ull);
    EXPECT_EQ(Hash(*pressure), 15268255616392094782ull);
    EXPECT_EQ(Hash(*diffusion), 7142904826770270551ull);
    EXPECT_EQ(Hash(*brownian), 2642610429983183732ull);
    EXPECT_EQ(Hash(*aggregation), 2318778835636728435ull);
}

}  // namespace
}  // namespace partivo
