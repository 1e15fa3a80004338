#include "simulation/TDFun.h"

#include <cmath>

#include "drawing/Pomozno.h"

namespace partivo {
namespace {
constexpr long double kBoltzmann = 1.38e-23L;
constexpr long double kTwoPiK = 8.67079572390783e-23L;
constexpr long double kTwoK = 2.76e-23L;
constexpr long double kFourPi = 12.566370614359172L;
// Stands for the square root of 2 in the most probable speed.
constexpr long double kRootTwo = 1.41L;
}  // namespace

Real MostProbableSpeed(Real mass, Real temperature) {
    const long double kt = kBoltzmann * temperature;
    return static_cast<Real>(kRootTwo * std::sqrt(kt / mass));
}

std::int32_t MaxwellCount(std::int32_t n, Real mass, Real temperature, Real speed) {
    const Real a = static_cast<Real>(mass / (temperature * kTwoPiK));
    const Real p = Power(a, 1.5);
    const long double A = n * kFourPi * p;
    const long double B = A * (static_cast<long double>(speed) * speed);
    const long double e =
        std::exp(-(mass * (static_cast<long double>(speed) * speed)) / (temperature * kTwoK));
    return RoundHalfEven(e * B);
}

void MaxwellHistogram(std::int32_t n, SpeedBins& bins, Real mass, Real temperature) {
    const Real vp = MostProbableSpeed(mass, temperature);
    const Real vmax = vp * 2;
    const Real dv = static_cast<Real>(vmax * 0.001L);
    Real v = 0.0;
    std::int32_t total = 0;
    for (int b = 1; b <= 1000; ++b) {
        bins[b] =
            RoundHalfEven(MaxwellCount(n, mass, temperature, v) * static_cast<long double>(dv));
        total += bins[b];
        v = static_cast<Real>(static_cast<long double>(v) + dv);
    }
    bins[500] += n - total;
}

}  // namespace partivo
