/*
 * Evaluates the Maxwell speed distribution of a gas: the histogram takes its bin width from the
 * most probable speed and fills its bins from the count per unit of speed, computing in Extended
 * and storing Real between steps.
 */
#include "simulation/TDFun.h"

#include "drawing/Pomozno.h"
#include "base/ExtendedMath.h"

namespace partivo {
namespace {
constexpr Extended kBoltzmann = 1.38e-23L;
// 2 pi k, and below it 2 k, both from the 1.38e-23 of kBoltzmann: the three change together.
constexpr Extended kTwoPiK = 8.67079572390783e-23L;
constexpr Extended kTwoK = 2.76e-23L;
constexpr Extended kFourPi = 12.566370614359172L;
// Stands for the square root of 2 in the most probable speed.
constexpr Extended kRootTwo = 1.41L;
}  // namespace

Real MostProbableSpeed(Real mass, Real temperature) {
    const Extended kt = kBoltzmann * temperature;
    return static_cast<Real>(kRootTwo * Sqrt(kt / mass));
}

std::int32_t MaxwellCount(std::int32_t n, Real mass, Real temperature, Real speed) {
    const Real a = static_cast<Real>(mass / (temperature * kTwoPiK));
    const Real p = Power(a, 1.5);
    // The factor ahead of v^2 e^(-m v^2 / (2 k T)); a speed of 0 gives a count of 0.
    const Extended A = n * kFourPi * p;
    const Extended B = A * (static_cast<Extended>(speed) * speed);
    const Extended e =
        Exp(-(mass * (static_cast<Extended>(speed) * speed)) / (temperature * kTwoK));
    return RoundHalfEven(e * B);
}

void MaxwellHistogram(std::int32_t n, SpeedBins& bins, Real mass, Real temperature) {
    const Real vp = MostProbableSpeed(mass, temperature);
    const Real vmax = vp * 2;
    const Real dv = static_cast<Real>(Extended{vmax} * 0.001L);  // 1 / kSpeedBins
    Real v = 0.0;
    std::int32_t total = 0;
    for (int b = 1; b <= kSpeedBins; ++b) {
        bins[b] = RoundHalfEven(MaxwellCount(n, mass, temperature, v) * static_cast<Extended>(dv));
        total += bins[b];
        v = static_cast<Real>(static_cast<Extended>(v) + dv);
    }
    // Bin 500 lies at 499 dv, 0.998 of the most probable speed, near the curve's peak.
    bins[kSpeedBins / 2] += n - total;
}

}  // namespace partivo
