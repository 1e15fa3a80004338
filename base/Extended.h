// Extended precision: the 80-bit format of the x86 floating-point unit, with
// a 64-bit significand and round to nearest even after every operation.
//
// The physics and the scaling compute in it between stores (see Types.h).
// Where the compiler's `long double` is that format (x86), `Extended` is
// `long double`; elsewhere (WebAssembly, where `long double` has 113 bits)
// it is `SoftExtended`, which rounds every +, -, *, / and square root to
// exactly the bits the hardware gives, so both builds compute the same
// particles and pixels.
#pragma once

#include <cfloat>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace partivo {

class SoftExtended {
  public:
    constexpr SoftExtended() = default;
    // Exact: every double and every integer up to 64 bits fits.
    constexpr SoftExtended(double v);  // NOLINT(google-explicit-constructor)
    template <std::integral I>
    requires(!std::same_as<I, bool>) constexpr SoftExtended(
        I v) {  // NOLINT(google-explicit-constructor)
        if (v == 0) return;
        auto m = static_cast<std::uint64_t>(v);
        if constexpr (std::is_signed_v<I>) {
            neg_ = v < 0;
            if (neg_) m = 0 - m;
        }
        const int lz = __builtin_clzll(m);
        m_ = m << lz;
        e_ = 63 - lz;
    }
    // A literal written with the L suffix, rounded to 64 bits at compile time.
    consteval SoftExtended(long double v);  // NOLINT(google-explicit-constructor)

    // Round to nearest even.
    constexpr explicit operator double() const;

    constexpr SoftExtended operator-() const {
        SoftExtended r = *this;
        r.neg_ = !r.neg_;
        return r;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
        return Add(a, b, false);
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return Add(a, b, true);
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == 0; }
    friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == -1; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b) == 1; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const int c = Compare(a, b);
        return c == -1 || c == 0;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        const int c = Compare(a, b);
        return c == 1 || c == 0;
    }

    friend constexpr SoftExtended Sqrt(SoftExtended a);
    // a * 2^n, exact.
    friend constexpr SoftExtended Ldexp(SoftExtended a, int n);
    // The exponent e of a = f * 2^e with f in [1, 2); a finite and not 0.
    friend constexpr int Ilogb(SoftExtended a) { return a.e_; }
    // The nearest integer, halves to the even one; |a| below 2^63.
    friend constexpr std::int64_t NearestInteger(SoftExtended a);

    // The parts: sign, exponent e and significand m (leading bit explicit)
    // of the value m * 2^(e - 63); m is 0 for zero.
    static constexpr SoftExtended FromParts(bool negative, int e, std::uint64_t m) {
        return Make(negative, e, m);
    }
    constexpr bool Negative() const { return neg_; }
    constexpr int Exponent() const { return e_; }
    constexpr std::uint64_t Significand() const { return m_; }
    constexpr bool IsNaN() const { return e_ == kSpecial && m_ != 0; }
    constexpr bool IsInf() const { return e_ == kSpecial && m_ == 0; }

  private:
    // 128 bits as two words: WebAssembly has no 128-bit arithmetic, and the
    // library calls that stand in for it cost more than these few operations.
    struct Wide {
        std::uint64_t hi = 0;
        std::uint64_t lo = 0;
    };
    static constexpr Wide Multiply(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xFFFFFFFFu)};
    }
    static constexpr Wide ShiftLeft(Wide v, int n) {  // 0 <= n < 128
        if (n == 0) return v;
        if (n >= 64) return {v.lo << (n - 64), 0};
        return {(v.hi << n) | (v.lo >> (64 - n)), v.lo << n};
    }
    static constexpr Wide ShiftRight(Wide v, int n) {  // 0 <= n < 128
        if (n == 0) return v;
        if (n >= 64) return {0, v.hi >> (n - 64)};
        return {v.hi >> n, (v.lo >> n) | (v.hi << (64 - n))};
    }
    static constexpr Wide Plus(Wide a, Wide b) {
        const std::uint64_t lo = a.lo + b.lo;
        return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
    }
    static constexpr Wide Minus(Wide a, Wide b) {
        return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
    }
    static constexpr bool Below(Wide a, Wide b) {
        return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
    }
    static constexpr bool IsZero(Wide v) { return v.hi == 0 && v.lo == 0; }
    static constexpr double ToDouble(Wide v) {
        return static_cast<double>(v.hi) * 18446744073709551616.0 + static_cast<double>(v.lo);
    }
    // (high * 2^64) / d for high < d with d's top bit set: the 64-bit quotient
    // and the remainder, in 32-bit digits (Knuth's algorithm D).
    static constexpr std::uint64_t DivideWide(std::uint64_t high, std::uint64_t d,
                                              std::uint64_t& rest);

    static constexpr int kSpecial = 1 << 30;  // exponent of infinity and NaN
    static constexpr int kMaxExponent = 16383;
    static constexpr int kMinExponent = -16382;

    static constexpr SoftExtended Make(bool neg, int e, std::uint64_t m) {
        SoftExtended r;
        r.neg_ = neg;
        r.e_ = e;
        r.m_ = m;
        return r;
    }
    static constexpr SoftExtended Inf(bool neg) { return Make(neg, kSpecial, 0); }
    static constexpr SoftExtended NaN() { return Make(false, kSpecial, 1); }
    constexpr bool IsZero() const { return m_ == 0 && e_ != kSpecial; }
    // The value sig * 2^scale (sig > 0; its lowest bit may carry the sticky
    // bit of what was cut off) rounded to 64 bits.
    static constexpr SoftExtended Round(bool neg, int scale, Wide sig);
    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);
    // -1, 0, 1, or 2 when unordered (a NaN).
    static constexpr int Compare(SoftExtended a, SoftExtended b);

    std::uint64_t m_ = 0;
    std::int32_t e_ = 0;
    bool neg_ = false;
};

// --- implementation ------------------------------------------------------------

constexpr SoftExtended::SoftExtended(double v) {
    const auto bits = __builtin_bit_cast(std::uint64_t, v);
    neg_ = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        e_ = kSpecial;
        m_ = frac == 0 ? 0 : 1;
        return;
    }
    if (biased == 0) {
        if (frac == 0) return;
        const int lz = __builtin_clzll(frac);
        m_ = frac << lz;
        e_ = -1022 - (lz - 11);
        return;
    }
    m_ = (frac | (std::uint64_t{1} << 52)) << 11;
    e_ = biased - 1023;
}

consteval SoftExtended::SoftExtended(long double v) {
    static_assert(LDBL_MANT_DIG >= 64, "literals need at least 64 bits");
    if (v != v) {
        *this = NaN();
        return;
    }
    if (v == 0) return;
    neg_ = v < 0;
    if (neg_) v = -v;
    if (v > LDBL_MAX) {
        *this = Inf(neg_);
        return;
    }
    // Scale into [2^63, 2^64) by powers of two (exact), then round what is
    // left below the integer part.
    int e = 63;
    while (v >= 18446744073709551616.0L) {
        v *= 0.5L;
        ++e;
    }
    while (v < 9223372036854775808.0L) {
        v *= 2.0L;
        --e;
    }
    auto m = static_cast<std::uint64_t>(v);
    const long double rest = v - static_cast<long double>(m);
    if (rest > 0.5L || (rest == 0.5L && (m & 1) != 0)) {
        ++m;
        if (m == 0) {
            m = std::uint64_t{1} << 63;
            ++e;
        }
    }
    m_ = m;
    e_ = e;
}

constexpr SoftExtended::operator double() const {
    if (e_ == kSpecial) {
        if (m_ != 0) return __builtin_nan("");
        return neg_ ? -__builtin_inf() : __builtin_inf();
    }
    if (m_ == 0) return neg_ ? -0.0 : 0.0;
    // Bits to drop: 11 for a normal double, more below its smallest exponent.
    int drop = 11;
    int e = e_;
    if (e < -1022) drop += -1022 - e;
    std::uint64_t kept = 0;
    bool up = false;
    if (drop >= 64) {
        // Below half the smallest subnormal, or just above it.
        kept = 0;
        up = drop == 64 && m_ > (std::uint64_t{1} << 63);
    } else {
        kept = m_ >> drop;
        const std::uint64_t rest = m_ & ((std::uint64_t{1} << drop) - 1);
        const std::uint64_t half = std::uint64_t{1} << (drop - 1);
        up = rest > half || (rest == half && (kept & 1) != 0);
    }
    if (up) ++kept;
    std::uint64_t bits = 0;
    if (e < -1022) {
        // Subnormal (or rounded up into the smallest normal, which the
        // carry into bit 52 encodes by itself).
        bits = kept;
    } else {
        if (kept == (std::uint64_t{1} << 53)) {
            kept >>= 1;
            ++e;
        }
        if (e > 1023) return neg_ ? -__builtin_inf() : __builtin_inf();
        bits =
            (static_cast<std::uint64_t>(e + 1023) << 52) | (kept & ((std::uint64_t{1} << 52) - 1));
    }
    if (neg_) bits |= std::uint64_t{1} << 63;
    return __builtin_bit_cast(double, bits);
}

constexpr SoftExtended SoftExtended::Round(bool neg, int scale, Wide sig) {
    const int lz = sig.hi != 0 ? __builtin_clzll(sig.hi) : 64 + __builtin_clzll(sig.lo);
    sig = ShiftLeft(sig, lz);
    std::uint64_t m = sig.hi;
    const std::uint64_t rest = sig.lo;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    int e = 127 + scale - lz;
    if (rest > kHalf || (rest == kHalf && (m & 1) != 0)) {
        ++m;
        if (m == 0) {
            m = kHalf;
            ++e;
        }
    }
    if (e > kMaxExponent) return Inf(neg);
    // Far below anything the program computes: flushed to zero.
    if (e < kMinExponent) return Make(neg, 0, 0);
    return Make(neg, e, m);
}

constexpr std::uint64_t SoftExtended::DivideWide(std::uint64_t high, std::uint64_t d,
                                                 std::uint64_t& rest) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = d >> 32, d0 = d & 0xFFFFFFFFu;
    // Each digit estimated from the divisor's top digit, corrected at most twice.
    std::uint64_t q1 = high / d1;
    std::uint64_t r = high - q1 * d1;
    while (q1 >= kBase || q1 * d0 > (r << 32)) {
        --q1;
        r += d1;
        if (r >= kBase) break;
    }
    const std::uint64_t mid = (high << 32) - q1 * d;  // below d
    std::uint64_t q0 = mid / d1;
    r = mid - q0 * d1;
    while (q0 >= kBase || q0 * d0 > (r << 32)) {
        --q0;
        r += d1;
        if (r >= kBase) break;
    }
    rest = (mid << 32) - q0 * d;
    return (q1 << 32) | q0;
}

constexpr SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract) {
    if (subtract) b.neg_ = !b.neg_;
    if (a.IsNaN() || b.IsNaN()) return NaN();
    if (a.IsInf() || b.IsInf()) {
        if (a.IsInf() && b.IsInf() && a.neg_ != b.neg_) return NaN();
        return a.IsInf() ? a : b;
    }
    if (b.IsZero()) {
        if (a.IsZero()) return Make(a.neg_ && b.neg_, 0, 0);
        return a;
    }
    if (a.IsZero()) return b;
    // a takes the larger magnitude.
    if (a.e_ < b.e_ || (a.e_ == b.e_ && a.m_ < b.m_)) {
        const SoftExtended t = a;
        a = b;
        b = t;
    }
    // 63 guard bits below the significands and one bit of room above.
    const Wide big{a.m_ >> 1, a.m_ << 63};
    Wide small{b.m_ >> 1, b.m_ << 63};
    const int d = a.e_ - b.e_;
    if (d >= 127) {
        small = {0, 1};  // only the sticky bit is left
    } else if (d > 0) {
        const bool lost = !IsZero(ShiftLeft(small, 128 - d));
        small = ShiftRight(small, d);
        if (lost) small.lo |= 1;
    }
    const int scale = a.e_ - 126;
    if (a.neg_ == b.neg_) return Round(a.neg_, scale, Plus(big, small));
    const Wide diff = Minus(big, small);
    if (IsZero(diff)) return Make(false, 0, 0);
    return Round(a.neg_, scale, diff);
}

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
    const bool neg = a.neg_ != b.neg_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInf() || b.IsInf()) {
        if (a.IsZero() || b.IsZero()) return SoftExtended::NaN();
        return SoftExtended::Inf(neg);
    }
    if (a.IsZero() || b.IsZero()) return SoftExtended::Make(neg, 0, 0);
    return SoftExtended::Round(neg, a.e_ + b.e_ - 126, SoftExtended::Multiply(a.m_, b.m_));
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    const bool neg = a.neg_ != b.neg_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInf()) return b.IsInf() ? SoftExtended::NaN() : SoftExtended::Inf(neg);
    if (b.IsInf()) return SoftExtended::Make(neg, 0, 0);
    if (b.IsZero()) return a.IsZero() ? SoftExtended::NaN() : SoftExtended::Inf(neg);
    if (a.IsZero()) return SoftExtended::Make(neg, 0, 0);
    // a.m * 2^64 / b.m: its integer bit, 64 fraction bits, two more and the
    // sticky bit.
    const std::uint64_t whole = a.m_ >= b.m_ ? 1 : 0;
    std::uint64_t rest = 0;
    const std::uint64_t fraction =
        SoftExtended::DivideWide(whole != 0 ? a.m_ - b.m_ : a.m_, b.m_, rest);
    std::uint64_t extra = 0;
    for (int i = 0; i < 2; ++i) {
        const bool carry = (rest >> 63) != 0;
        rest <<= 1;
        const bool bit = carry || rest >= b.m_;
        if (bit) rest -= b.m_;
        extra = (extra << 1) | (bit ? 1 : 0);
    }
    const SoftExtended::Wide q{(whole << 2) | (fraction >> 62),
                               (fraction << 2) | extra | (rest != 0 ? 1 : 0)};
    return SoftExtended::Round(neg, a.e_ - b.e_ - 66, q);
}

constexpr SoftExtended Sqrt(SoftExtended a) {
    using Wide = SoftExtended::Wide;
    if (a.IsNaN()) return a;
    if (a.IsZero()) return a;
    if (a.neg_) return SoftExtended::NaN();
    if (a.IsInf()) return a;
    // a = big * 2^(2k) with big in [2^126, 2^128): its root has 64 bits.
    const int e = a.e_ - 127;
    const bool odd = (e & 1) != 0;
    const Wide big = odd ? Wide{a.m_ >> 1, a.m_ << 63} : Wide{a.m_, 0};
    const int k = (odd ? e + 1 : e) / 2;
    // A double's root is within 2^12 of the integer root; one correction from
    // the remainder, then the last steps by comparison.
    constexpr std::uint64_t kLow = std::uint64_t{1} << 63;
    constexpr std::uint64_t kHigh = ~std::uint64_t{0};
    const double estimate = __builtin_sqrt(SoftExtended::ToDouble(big));
    std::uint64_t r = estimate >= 18446744073709551615.0  ? kHigh
                      : estimate <= 9223372036854775808.0 ? kLow
                                                          : static_cast<std::uint64_t>(estimate);
    const Wide square = SoftExtended::Multiply(r, r);
    const bool over = SoftExtended::Below(big, square);
    const Wide gap = over ? SoftExtended::Minus(square, big) : SoftExtended::Minus(big, square);
    const auto move =
        static_cast<std::uint64_t>(SoftExtended::ToDouble(gap) / (2.0 * static_cast<double>(r)));
    if (over) {
        r = r - kLow >= move ? r - move : kLow;
    } else {
        r = kHigh - r >= move ? r + move : kHigh;
    }
    while (SoftExtended::Below(big, SoftExtended::Multiply(r, r))) --r;
    while (r != kHigh && !SoftExtended::Below(big, SoftExtended::Multiply(r + 1, r + 1))) ++r;
    // Round up when big > (r + 1/2)^2 = r^2 + r + 1/4; a tie cannot happen.
    const Wide rem = SoftExtended::Minus(big, SoftExtended::Multiply(r, r));
    int exponent = 63 + k;
    if (rem.hi != 0 || rem.lo > r) {
        ++r;
        if (r == 0) {
            r = kLow;
            ++exponent;
        }
    }
    return SoftExtended::Make(false, exponent, r);
}

constexpr SoftExtended Ldexp(SoftExtended a, int n) {
    if (a.IsZero() || a.e_ == SoftExtended::kSpecial) return a;
    const std::int64_t e = std::int64_t{a.e_} + n;
    if (e > SoftExtended::kMaxExponent) return SoftExtended::Inf(a.neg_);
    if (e < SoftExtended::kMinExponent) return SoftExtended::Make(a.neg_, 0, 0);
    return SoftExtended::Make(a.neg_, static_cast<int>(e), a.m_);
}

constexpr std::int64_t NearestInteger(SoftExtended a) {
    if (a.m_ == 0 || a.e_ < -1) return 0;  // |a| < 1/2
    std::uint64_t n = 0;
    if (a.e_ >= 63) {
        n = a.m_;  // outside the stated range; no rounding to do
    } else {
        const int drop = 63 - a.e_;  // 1..64
        const std::uint64_t kept = drop == 64 ? 0 : a.m_ >> drop;
        const std::uint64_t rest = drop == 64 ? a.m_ : a.m_ & ((std::uint64_t{1} << drop) - 1);
        const std::uint64_t half = std::uint64_t{1} << (drop - 1);
        n = kept + ((rest > half || (rest == half && (kept & 1) != 0)) ? 1 : 0);
    }
    return a.neg_ ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
}

constexpr int SoftExtended::Compare(SoftExtended a, SoftExtended b) {
    if (a.IsNaN() || b.IsNaN()) return 2;
    const bool az = a.IsZero();
    const bool bz = b.IsZero();
    if (az && bz) return 0;
    if (az) return b.neg_ ? 1 : -1;
    if (bz) return a.neg_ ? -1 : 1;
    if (a.neg_ != b.neg_) return a.neg_ ? -1 : 1;
    // Same sign: compare magnitudes (infinity has the largest exponent).
    int c = 0;
    if (a.e_ != b.e_) {
        c = a.e_ < b.e_ ? -1 : 1;
    } else if (a.m_ != b.m_) {
        c = a.m_ < b.m_ ? -1 : 1;
    }
    return a.neg_ ? -c : c;
}

#if LDBL_MANT_DIG == 64
// The hardware's own operations, under the same names.
inline long double Sqrt(long double a) { return __builtin_sqrtl(a); }
inline long double Ldexp(long double a, int n) { return __builtin_ldexpl(a, n); }
inline int Ilogb(long double a) { return __builtin_ilogbl(a); }
// Round to nearest even under the default rounding mode. llrintl rounds as
// nearbyintl does, but nearbyintl saves and restores the floating-point
// environment around it: twenty times slower, and every scaled position of
// every frame comes through here.
inline std::int64_t NearestInteger(long double a) { return __builtin_llrintl(a); }
#endif

#if LDBL_MANT_DIG == 64 && !defined(PARTIVO_SOFT_EXTENDED)
using Extended = long double;
#else
using Extended = SoftExtended;
#endif
// Where Extended is emulated, the hot expressions first try their
// double-double shortcuts (DoubleDouble.h).
inline constexpr bool kExtendedInSoftware = std::is_same_v<Extended, SoftExtended>;

}  // namespace partivo
