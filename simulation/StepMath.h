// The arithmetic of an experiment's step: the molecular force, the liquid's
// pulls and gravity, the motion steps and accelerations and the
// temperature's sum, each rounded as Extended arithmetic rounds it, and the
// distance test the collisions ask first.
//
// Each has a Quick form from double-double arithmetic that gives the stored
// double only where no tie between two doubles lies within the reach of the
// Extended roundings, and nothing elsewhere; the plain form tries it first
// where Extended is emulated and falls back to Extended.
//
// Defined here, inline: they are called in the inner loops of every step,
// where a call costs about as much as the arithmetic itself.
#pragma once

#include <cstdint>
#include <optional>

#include "base/DoubleDouble.h"
#include "base/Extended.h"
#include "platform/Types.h"

namespace partivo {

// 1 / (6.022e23 * 1.38e-23): kinetic energy per particle to temperature.
inline constexpr Extended kEnergyToTemperature = 0.12033173051468288L;

// The molecular force, 10^7 (0.1 / d^2 - 300000 / d^5), at a distance d of
// no less than 50 design units (nearer, it is the force at 50).
inline constexpr Extended kForceScale = 10000000.0L;
inline constexpr Extended kAttraction = 0.1L;
inline constexpr Extended kRepulsion = 300000.0L;
inline constexpr Extended kNearestForceDistance = 50.0L;

// f + g in Extended, stored: gravity added to a molecule's force.
inline std::optional<Real> QuickAddGravity(Real f, Real g) {
    using namespace double_double;
    const DoubleDouble sum = TwoSum(f, g);  // exact
    // A double: no rounding at all.
    if (sum.lo == 0.0) return sum.hi;
    // The exact sum is a multiple of the smaller term's ulp below 2^(e+1),
    // e the exponent of the rounded sum: with that ulp at most 11 places
    // below e's, the sum has 64 bits at most, its Extended rounding changes
    // nothing, and the double's rounding is the only one. The gravity added
    // to a molecule's force is mostly so near its size.
    const auto exponent = [](double v) {
        return static_cast<int>((__builtin_bit_cast(std::uint64_t, v) >> 52) & 0x7FF);
    };
    const int smaller = exponent(__builtin_fabs(f) < __builtin_fabs(g) ? f : g);
    const int e = exponent(sum.hi);
    if (smaller != 0 && e != 0x7FF && smaller >= e - 11) return sum.hi;
    return Settled(sum, 2.0 * kExtendedUnit * Magnitude(sum));
}

inline Real AddGravity(Real f, Real g) {
    if constexpr (kExtendedInSoftware) {
        if (const auto s = QuickAddGravity(f, g)) return *s;
    }
    return static_cast<Real>(f + Extended{g});
}

// The force between two molecules at distance r, design units; positive attracts.
inline std::optional<Real> QuickMolecularForce(Real r) {
    using namespace double_double;
    constexpr double kAttractionHigh = static_cast<double>(kAttraction);
    constexpr DoubleDouble kAttractionParts{kAttractionHigh,
                                            static_cast<double>(kAttraction - kAttractionHigh)};
    // Whole numbers, exact in a double.
    constexpr double kScale = static_cast<double>(kForceScale);
    constexpr double kRepulsionExact = static_cast<double>(kRepulsion);
    constexpr double kNearest = static_cast<double>(kNearestForceDistance);
    const double d = r < kNearest ? kNearest : r;
    // 0.1 / d^2 - 300000 / d^5 = (0.1 d^3 - 300000) / d^5, one division.
    const DoubleDouble d2 = TwoProduct(d, d);
    const DoubleDouble d3 = d2 * d;
    const DoubleDouble attraction = kAttractionParts * d3;
    const DoubleDouble d5 = d3 * d2;
    const double inverse = 1.0 / d5.hi;
    const DoubleDouble force =
        Divide(attraction - DoubleDouble{kRepulsionExact, 0.0}, d5, inverse) * kScale;
    // The attraction carries 2 Extended roundings (d^2, the quotient), the
    // repulsion 5 (d^2 counts twice in d^4), their difference and the
    // product one each of the force: within 2, 5 and 2 units of the terms'
    // and the force's sizes (half a unit more each, for the products of the
    // errors and this estimate's own). Near the distance where the terms
    // cancel this bound is half as wide as their sum's 8 units.
    const double attractionSize = kScale * Magnitude(attraction) * inverse;
    const double repulsionSize = kScale * kRepulsionExact * inverse;
    return Settled(force, kExtendedUnit * (2.5 * attractionSize + 5.5 * repulsionSize +
                                           2.5 * Magnitude(force)));
}

inline Real MolecularForce(Real r) {
    if constexpr (kExtendedInSoftware) {
        if (const auto f = QuickMolecularForce(r)) return *f;
    }
    Extended d = r;
    if (d < kNearestForceDistance) d = kNearestForceDistance;
    const Extended d2 = d * d;
    return static_cast<Real>(kForceScale * (kAttraction / d2 - kRepulsion / (d2 * d2 * d)));
}

// a / b in Extended, stored: an acceleration.
inline std::optional<Real> QuickRatio(Real a, Real b) {
    using namespace double_double;
    const DoubleDouble q = Quotient(a, b);
    return Settled(q, 2.0 * kExtendedUnit * Magnitude(q));  // one rounding
}

inline Real Ratio(Real a, Real b) {
    if constexpr (kExtendedInSoftware) {
        if (const auto q = QuickRatio(a, b)) return *q;
    }
    return static_cast<Real>(Extended{a} / b);
}

// x + v t in Extended, stored: a step of the motion.
inline std::optional<Real> QuickAddProduct(Real x, Real v, Real t) {
    using namespace double_double;
    const DoubleDouble step = TwoProduct(v, t);  // exact
    const DoubleDouble sum = DoubleDouble{x, 0.0} + step;
    // One rounding in the product, one in the sum.
    return Settled(sum, 2.0 * kExtendedUnit * (Magnitude(step) + Magnitude(sum)));
}

inline Real AddProduct(Real x, Real v, Real t) {
    if constexpr (kExtendedInSoftware) {
        if (const auto sum = QuickAddProduct(x, v, t)) return *sum;
    }
    return static_cast<Real>(x + Extended{v} * t);
}

// sum + m (vx^2 + vy^2) times the kinetic energy's temperature factor, in
// Extended, stored: one particle's share of the temperature.
inline std::optional<Real> QuickAddKineticShare(Real sum, Real m, Real vx, Real vy) {
    using namespace double_double;
    constexpr Extended kFactor = kEnergyToTemperature;
    constexpr double kFactorHigh = static_cast<double>(kFactor);
    constexpr DoubleDouble kFactorParts{kFactorHigh, static_cast<double>(kFactor - kFactorHigh)};
    const DoubleDouble share = (TwoProduct(vx, vx) + TwoProduct(vy, vy)) * m * kFactorParts * 0.75;
    const DoubleDouble total = DoubleDouble{sum, 0.0} + share;
    // Six roundings of positive terms in the share, one in the sum.
    return Settled(total, 8.0 * kExtendedUnit * (Magnitude(share) + Magnitude(total)));
}

inline Real AddKineticShare(Real sum, Real m, Real vx, Real vy) {
    if constexpr (kExtendedInSoftware) {
        if (const auto s = QuickAddKineticShare(sum, m, vx, vy)) return *s;
    }
    const Extended v2 = static_cast<Extended>(vx) * vx + static_cast<Extended>(vy) * vy;
    return static_cast<Real>(sum + m * v2 * kEnergyToTemperature * 0.75L);
}

// The liquid's pull from one molecule on another: the force over the
// distance d, and one component of it added to a sum f, (to - from) k w.
inline std::optional<Real> QuickForceOverDistance(Real d) {
    const auto force = QuickMolecularForce(d);
    if (!force) return std::nullopt;
    return QuickRatio(*force, d);
}

inline Real ForceOverDistance(Real d) {
    if constexpr (kExtendedInSoftware) {
        if (const auto k = QuickForceOverDistance(d)) return *k;
    }
    return static_cast<Real>(MolecularForce(d) / Extended{d});
}

inline std::optional<Real> QuickAddPull(Real f, Real to, Real from, Real k, int w) {
    using namespace double_double;
    DoubleDouble pull = TwoSum(to, -from) * k;
    if (w != 1) pull = pull * static_cast<double>(w);
    const DoubleDouble sum = DoubleDouble{f, 0.0} + pull;
    // The difference and the product round once each, the weight once
    // more unless it is 1, and the sum once: within 2 (or 3) units of the
    // pull's size and one of the sum's, half a unit more for good measure.
    const double pullUnits = w == 1 ? 2.5 : 3.5;
    return Settled(sum, kExtendedUnit * (pullUnits * Magnitude(pull) + 1.5 * Magnitude(sum)));
}

inline Real AddPull(Real f, Real to, Real from, Real k, int w) {
    if constexpr (kExtendedInSoftware) {
        if (const auto sum = QuickAddPull(f, to, from, k, w)) return *sum;
    }
    return static_cast<Real>(f + (Extended{to} - from) * k * w);
}

// True only where Distance(x1, y1, x2, y2) > limit (limit >= 1), found with
// a few double operations; false leaves the question to Distance.
inline bool SurelyFartherThan(Real x1, Real y1, Real x2, Real y2, Real limit) {
    // The square of the distance in doubles is within 5 units of 2^-53 of
    // the exact one, and Distance's root within a few 2^-64 of its root: a
    // square clear of limit^2 by 2^-40 of it leaves no doubt. (NaN: false.)
    const double dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy > limit * limit * (1.0 + 0x1p-40);
}

}  // namespace partivo
