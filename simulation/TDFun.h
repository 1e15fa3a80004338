// Kinetic theory of gases in SI form: the most probable speed, the Maxwell
// distribution as a count of molecules, and a 1000-bin speed histogram.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Types.h"

namespace partivo {

// Index 1..1000; index 0 is unused. Bin b covers the speed (b - 1) * dv,
// dv = 2 * MostProbableSpeed / 1000.
using SpeedBins = std::array<std::int32_t, 1001>;

Real MostProbableSpeed(Real mass, Real temperature);
// Molecules per unit of speed at `speed` among n, rounded to a whole number.
std::int32_t MaxwellCount(std::int32_t n, Real mass, Real temperature, Real speed);
// Distributes n molecules over the bins; bin 500 takes the rounding
// difference, so the bins sum to n exactly (bin 500 may end negative).
void MaxwellHistogram(std::int32_t n, SpeedBins& bins, Real mass, Real temperature);

}  // namespace partivo
