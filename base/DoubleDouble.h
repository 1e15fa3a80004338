// Double-double arithmetic: a value as the unevaluated sum of two doubles,
// about 106 bits, from the hardware's double operations alone.
//
// Where Extended is emulated (WebAssembly), a short expression computed in
// Extended and stored as a double costs a hundred times its hardware price.
// Its double-double value, with a bound on how far the Extended rounding of
// each step can have carried it, settles that stored double in all but a
// few cases in a thousand; those take the Extended path. Both give the same
// bits, so the shortcut changes no result.
//
// The error-free steps below need a double's own rounding: no fused
// multiply-add (WebAssembly has none; x86-64 without -mfma neither) and no
// excess precision (SSE2 doubles).
#pragma once

#include <cstdint>
#include <optional>

namespace partivo {

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;  // |lo| <= half an ulp of hi
};

namespace double_double {

// The unit of one Extended rounding: a result within 2^-64 of itself.
inline constexpr double kExtendedUnit = 0x1p-64;

// a + b exactly.
inline DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b|.
inline DoubleDouble QuickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly (Dekker's product; |a|, |b| well below 2^996).
inline DoubleDouble TwoProduct(double a, double b) {
    constexpr double kSplit = 134217729.0;  // 2^27 + 1
    const double ta = kSplit * a, tb = kSplit * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// The operations below err by a few 2^-104 of their operands' size: far
// below the bounds their callers add for the Extended roundings.
inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble s = TwoSum(a.hi, b.hi);
    return QuickTwoSum(s.hi, s.lo + (a.lo + b.lo));
}
inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }
inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }
inline DoubleDouble operator*(DoubleDouble a, double b) {
    const DoubleDouble p = TwoProduct(a.hi, b);
    return QuickTwoSum(p.hi, p.lo + a.lo * b);
}
inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
// a / b, given 1 / b.hi as the caller needs it anyway: two products in
// place of two divisions, which take many times as long. The first
// quotient's error of an ulp or two is in the remainder, which is exact.
inline DoubleDouble Divide(DoubleDouble a, DoubleDouble b, double inverse) {
    const double q1 = a.hi * inverse;
    const DoubleDouble r = a - b * q1;
    return QuickTwoSum(q1, r.hi * inverse);
}
inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) { return Divide(a, b, 1.0 / b.hi); }
// a / b from the remainder of a first quotient, with one division.
inline DoubleDouble Quotient(double a, double b) {
    const double inverse = 1.0 / b;
    const double q = a * inverse;
    const DoubleDouble p = TwoProduct(q, b);
    return QuickTwoSum(q, ((a - p.hi) - p.lo) * inverse);
}
// a > 0.
inline DoubleDouble Sqrt(DoubleDouble a) {
    const double s = __builtin_sqrt(a.hi);
    const DoubleDouble square = TwoProduct(s, s);
    return QuickTwoSum(s, ((a.hi - square.hi) - square.lo + a.lo) / (2.0 * s));
}

inline double Magnitude(DoubleDouble a) { return __builtin_fabs(a.hi); }

// The double nearest to every value within `bound` of `estimate`, or
// nothing when a tie between two doubles (or anything not a normal number)
// lies within reach.
inline std::optional<double> Settled(DoubleDouble estimate, double bound) {
    const double y = estimate.hi + estimate.lo;  // the double nearest the estimate
    const auto bits = __builtin_bit_cast(std::uint64_t, y);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    // Zero, tiny, huge, infinite or NaN: the slow path knows those.
    if (biased < 54 || biased >= 0x7FE) return std::nullopt;
    const double ulp = __builtin_bit_cast(double, static_cast<std::uint64_t>(biased - 52) << 52);
    // From y to the estimate; y - hi is exact (they are neighbours).
    const double offset = (estimate.hi - y) + estimate.lo;
    const double distance = __builtin_fabs(offset);
    // A thousandth of an ulp of slack covers the roundings of this test.
    const double margin = bound + 0x1p-10 * ulp;
    // The ties each side of y are half an ulp away, but only a quarter on
    // the side towards zero when y is a power of two. The test stays free
    // of branches on the signs, which no predictor guesses.
    const bool powerOfTwo = (bits & ((std::uint64_t{1} << 52) - 1)) == 0;
    if (powerOfTwo) [[unlikely]] {
        const bool towardsZero = (offset < 0) != (y < 0);
        const double reach = towardsZero ? 0.25 * ulp : 0.5 * ulp;
        // The other side's tie is at least as far as this one for offset's
        // sign, except when the offset points away from zero.
        const double otherReach = towardsZero ? 0.5 * ulp : 0.25 * ulp;
        if (distance + margin >= reach || margin >= otherReach) return std::nullopt;
        return y;
    }
    if (distance + margin >= 0.5 * ulp) return std::nullopt;
    return y;
}

}  // namespace double_double
}  // namespace partivo
