// The program-wide pseudo-random generator: seed := seed * 134775813 + 1 (mod 2^32).
#pragma once

#include <cstdint>

namespace partivo {

void SetRandomSeed(std::uint32_t seed);
std::uint32_t RandomSeed();
// Seeds from the clock, as the program does at its set-up.
void RandomizeFromClock();
// Uniform integer in [0, n): the high 32 bits of n times the new seed. n >= 0.
std::int32_t RandomInt(std::int32_t n);
// Uniform real in [0, 1): the new seed divided by 2^32.
double RandomReal();

}  // namespace partivo
