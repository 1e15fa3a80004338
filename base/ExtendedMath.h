// Sine, cosine, arc tangent, exponential and logarithm in extended precision,
// built from its +, -, *, / alone. The C libraries' own functions differ in
// their last bit from one system to the next; these give the same bits on
// every build (the hardware type and SoftExtended round each step alike),
// within about one unit in the last of the 64 places.
//
// The templates take either type, so tests can run both side by side.
#pragma once

#include <cstdint>

#include "base/Extended.h"

namespace partivo {

Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Atan(Extended x);
Extended Exp(Extended x);
// x > 0.
Extended Log(Extended x);

inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;

namespace extended_math {

// 1 / n!, rounded once.
template <class T>
constexpr T InverseFactorial(int n) {
    std::int64_t f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return T(1) / T(f);
}

// pi/2 in three parts: the first two of 40 bits each, so that n times them
// is exact for |n| below 2^24; the third the rest, rounded.
template <class T>
struct HalfPi {
    static constexpr T kPart1 = 1.570796326794152264483273029327392578125L;
    static constexpr T kPart2 =
        0.00000000000074435474804885266125506590624560931956921194796450436115264892578125L;
    static constexpr T kPart3 = -1.903488962019326609096320163014604922082e-25L;
    static constexpr T kTwoOverPi = 0.6366197723675813430755350534900574481378L;
};

// Reduces x to r in [-pi/4, pi/4] with x = r + q * pi/2; returns q mod 4.
template <class T>
int ReduceHalfPi(T x, T& r) {
    const std::int64_t n = NearestInteger(x * HalfPi<T>::kTwoOverPi);
    const T q = T(n);
    r = ((x - q * HalfPi<T>::kPart1) - q * HalfPi<T>::kPart2) - q * HalfPi<T>::kPart3;
    return static_cast<int>(n & 3);
}

// (-1)^j c, exact.
template <class T>
constexpr T Alternating(int j, T c) {
    return j % 2 == 0 ? c : -c;
}

// sin r for |r| <= pi/4 (the next term is below 2^-70 of it):
// r - r z P(z), z = r^2, P = 1/3! - z/5! + ... + z^8/19!.
template <class T>
T SinKernel(T r) {
    const T z = r * r;
    T p = InverseFactorial<T>(19);
    for (int j = 8; j >= 1; --j) p = Alternating(j - 1, InverseFactorial<T>(2 * j + 1)) + z * p;
    return r - r * z * p;
}

// cos r for |r| <= pi/4: 1 - (z/2 - z^2 Q(z)), Q = 1/4! - z/6! + ... + z^8/20!.
template <class T>
T CosKernel(T r) {
    const T z = r * r;
    T p = InverseFactorial<T>(20);
    for (int j = 9; j >= 2; --j) p = Alternating(j, InverseFactorial<T>(2 * j)) + z * p;
    return T(1) - (z * T(0.5) - z * z * p);
}

// sin(r + q pi/2).
template <class T>
T InQuadrant(int q, T r) {
    switch (q & 3) {
        case 0:
            return SinKernel(r);
        case 1:
            return CosKernel(r);
        case 2:
            return -SinKernel(r);
        default:
            return -CosKernel(r);
    }
}

template <class T>
T SinOf(T x) {
    T r;
    const int q = ReduceHalfPi(x, r);
    return InQuadrant(q, r);
}

// cos x = sin(x + pi/2).
template <class T>
T CosOf(T x) {
    T r;
    const int q = ReduceHalfPi(x, r);
    return InQuadrant(q + 1, r);
}

// atan u for |u| <= tan(pi/12): u - u z P(z), P = 1/3 - z/5 + ... - z^17/37.
template <class T>
T AtanKernel(T u) {
    const T z = u * u;
    T p = -(T(1) / T(37));
    for (int j = 17; j >= 1; --j) p = Alternating(j - 1, T(1) / T(2 * j + 1)) + z * p;
    return u - u * z * p;
}

template <class T>
T AtanOf(T x) {
    constexpr T kHalfPi = 1.570796326794896619231321691639751442099L;
    constexpr T kSixthPi = 0.5235987755982988730771072305465838140329L;
    constexpr T kRoot3 = 1.732050807568877293527446341505872366943L;
    constexpr T kTanTwelfth = 0.2679491924311227064725536584941276330572L;  // 2 - sqrt(3)
    if (x != x) return x;
    const bool negative = x < T(0);
    T t = negative ? -x : x;
    const bool inverted = t > T(1);
    if (inverted) t = T(1) / t;
    // atan t = pi/6 + atan((t sqrt(3) - 1) / (t + sqrt(3))).
    const bool shifted = t > kTanTwelfth;
    T a = shifted ? kSixthPi + AtanKernel((t * kRoot3 - T(1)) / (t + kRoot3)) : AtanKernel(t);
    if (inverted) a = kHalfPi - a;
    return negative ? -a : a;
}

// ln 2 in two parts: the first of 48 bits, so that k times it is exact
// for |k| below 2^16.
template <class T>
struct LogParts {
    static constexpr T kLn2Part1 = 0.693147180559943620892227045260369777679443359375L;
    static constexpr T kLn2Part2 = 1.688525005076197806790396056774985255254e-15L;
};

template <class T>
T ExpOf(T x) {
    constexpr T kLn2Part1 = LogParts<T>::kLn2Part1;
    constexpr T kLn2Part2 = LogParts<T>::kLn2Part2;
    constexpr T kInvLn2 = 1.442695040888963407359924681001892137427L;
    if (x != x) return x;
    if (x > T(11357)) return Ldexp(T(1), 20000);  // overflows to infinity
    if (x < T(-11400)) return T(0);
    const std::int64_t k = NearestInteger(x * kInvLn2);
    const T kk = T(k);
    const T r = (x - kk * kLn2Part1) - kk * kLn2Part2;  // |r| <= ln(2)/2
    // exp r = 1 + r + r^2/2! + ... + r^17/17!.
    T p = InverseFactorial<T>(17);
    for (int n = 16; n >= 1; --n) p = p * r + InverseFactorial<T>(n);
    return Ldexp(p * r + T(1), static_cast<int>(k));
}

template <class T>
T LogOf(T x) {
    constexpr T kLn2Part1 = LogParts<T>::kLn2Part1;
    constexpr T kLn2Part2 = LogParts<T>::kLn2Part2;
    constexpr T kRootTwo = 1.414213562373095048801688724209698078570L;
    if (x != x || x < T(0)) return T(0) / T(0);
    if (x == T(0)) return -(T(1) / T(0));
    // x = f * 2^e with f in [sqrt(1/2), sqrt(2)).
    int e = Ilogb(x);
    T f = Ldexp(x, -e);
    if (f >= kRootTwo) {
        f = Ldexp(f, -1);
        ++e;
    }
    // log f = 2 atanh s, s = (f - 1) / (f + 1), |s| <= 0.1716:
    // 2 (s + s^3/3 + ... + s^27/27).
    const T s = (f - T(1)) / (f + T(1));
    const T z = s * s;
    T p = T(1) / T(27);
    for (int k = 25; k >= 3; k -= 2) p = p * z + T(1) / T(k);
    const T logF = Ldexp(s + s * z * p, 1);
    const T te = T(e);
    return (te * kLn2Part1 + logF) + te * kLn2Part2;
}

}  // namespace extended_math
}  // namespace partivo
