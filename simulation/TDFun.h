// Kinetic theory of gases in SI form: the most probable speed, the Maxwell
// distribution as a count of molecules, and a 1000-bin speed histogram.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Types.h"

namespace partivo {

// Index 1..kSpeedBins, counting the bins as the speeds are assigned from
// them; index 0 is unused. Bin b covers the speed (b - 1) * dv,
// dv = 2 * MostProbableSpeed / kSpeedBins.
inline constexpr int kSpeedBins = 1000;
using SpeedBins = std::array<std::int32_t, kSpeedBins + 1>;

Real MostProbableSpeed(Real mass, Real temperature);
// Molecules per unit of speed at `speed` among n, rounded to a whole number.
std::int32_t MaxwellCount(std::int32_t n, Real mass, Real temperature, Real speed);
// Distributes n molecules over the bins; the middle bin (500) takes the
// rounding difference, so the bins sum to n exactly (it may end negative).
void MaxwellHistogram(std::int32_t n, SpeedBins& bins, Real mass, Real temperature);

}  // namespace partivo
