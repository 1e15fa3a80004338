/*
 * Steps one shared 32-bit seed and scales each new value to an integer or a real, so equal seeds
 * followed by equal calls give equal results.
 */
#include "platform/Random.h"

#include <chrono>

namespace partivo {
namespace {
std::uint32_t g_seed = 0;

std::uint32_t Advance() {
    g_seed = g_seed * 134775813u + 1u;
    return g_seed;
}
}  // namespace

void SetRandomSeed(std::uint32_t seed) { g_seed = seed; }
std::uint32_t RandomSeed() { return g_seed; }

void RandomizeFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SetRandomSeed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

std::int32_t RandomInt(std::int32_t n) {
    // The product needs 64 bits: a new seed of 0x80000000 with n = 6 gives 3.
    const std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * Advance();
    return static_cast<std::int32_t>(product >> 32);
}

double RandomReal() { return static_cast<double>(Advance()) / 4294967296.0; }

}  // namespace partivo
