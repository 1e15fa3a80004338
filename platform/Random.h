// The program's pseudo-random generator: seed := seed * 134775813 + 1 (mod 2^32).
// An object, not a hidden global: its owner seeds it once (the window from
// the clock at its set-up, the renderer and the tests from a number) and
// hands it to everything that draws from it, so that what a seed gives does
// not depend on what else was made before.
#pragma once

#include <cstdint>

namespace partivo {

class Random {
  public:
    explicit Random(std::uint32_t seed = 0) : seed_(seed) {}

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    // Uniform integer in [0, n): the high 32 bits of n times the new seed. n >= 0.
    std::int32_t NextInt(std::int32_t n);
    // Uniform real in [0, 1): the new seed divided by 2^32.
    double NextReal();

  private:
    std::uint32_t Advance() {
        seed_ = seed_ * 134775813u + 1u;
        return seed_;
    }

    std::uint32_t seed_;
};

// A seed from the clock, as the program takes at its set-up.
std::uint32_t ClockSeed();

}  // namespace partivo
