/*
 * Steps the generator once per draw and scales the new seed; the clock supplies starting seeds.
 */
#include "platform/Random.h"

#include <chrono>

namespace partivo {

std::uint32_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::int32_t Random::NextInt(std::int32_t n) {
    // Needs 64 bits: n = 6 with new seed 0x80000000 gives 3.
    const std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * Advance();
    return static_cast<std::int32_t>(product >> 32);
}

double Random::NextReal() { return static_cast<double>(Advance()) / 4294967296.0; }

}  // namespace partivo
