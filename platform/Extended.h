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
    __extension__ using U128 = unsigned __int128;
    __extension__ using I128 = __int128;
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
    static constexpr int Clz128(U128 v) {
        const auto hi = static_cast<std::uint64_t>(v >> 64);
        return hi != 0 ? __builtin_clzll(hi) : 64 + __builtin_clzll(static_cast<std::uint64_t>(v));
    }
    // The value sig * 2^scale (sig > 0; its lowest bit may carry the sticky
    // bit of what was cut off) rounded to 64 bits.
    static constexpr SoftExtended Round(bool neg, int scale, U128 sig);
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

constexpr SoftExtended SoftExtended::Round(bool neg, int scale, U128 sig) {
    const int lz = Clz128(sig);
    sig <<= lz;
    auto m = static_cast<std::uint64_t>(sig >> 64);
    const auto rest = static_cast<std::uint64_t>(sig);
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
    const U128 big = static_cast<U128>(a.m_) << 63;
    U128 small = static_cast<U128>(b.m_) << 63;
    const int d = a.e_ - b.e_;
    if (d >= 127) {
        small = 1;  // only the sticky bit is left
    } else if (d > 0) {
        const bool lost = (small & ((static_cast<U128>(1) << d) - 1)) != 0;
        small = (small >> d) | (lost ? 1 : 0);
    }
    const int scale = a.e_ - 126;
    if (a.neg_ == b.neg_) return Round(a.neg_, scale, big + small);
    const U128 diff = big - small;
    if (diff == 0) return Make(false, 0, 0);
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
    const SoftExtended::U128 product = static_cast<SoftExtended::U128>(a.m_) * b.m_;
    return SoftExtended::Round(neg, a.e_ + b.e_ - 126, product);
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
    using U128 = SoftExtended::U128;
    const bool neg = a.neg_ != b.neg_;
    if (a.IsNaN() || b.IsNaN()) return SoftExtended::NaN();
    if (a.IsInf()) return b.IsInf() ? SoftExtended::NaN() : SoftExtended::Inf(neg);
    if (b.IsInf()) return SoftExtended::Make(neg, 0, 0);
    if (b.IsZero()) return a.IsZero() ? SoftExtended::NaN() : SoftExtended::Inf(neg);
    if (a.IsZero()) return SoftExtended::Make(neg, 0, 0);
    // 64 or 65 quotient bits, then two more and the sticky bit.
    const U128 num = static_cast<U128>(a.m_) << 64;
    const U128 q1 = num / b.m_;
    const U128 r1 = num % b.m_;
    const U128 num2 = r1 << 2;
    const U128 q2 = num2 / b.m_;
    const bool sticky = num2 % b.m_ != 0;
    const U128 q = (q1 << 2) | q2 | (sticky ? 1 : 0);
    return SoftExtended::Round(neg, a.e_ - b.e_ - 66, q);
}

constexpr SoftExtended Sqrt(SoftExtended a) {
    using U128 = SoftExtended::U128;
    using I128 = SoftExtended::I128;
    if (a.IsNaN()) return a;
    if (a.IsZero()) return a;
    if (a.neg_) return SoftExtended::NaN();
    if (a.IsInf()) return a;
    // a = big * 2^(2k) with big in [2^126, 2^128): its root has 64 bits.
    const int e = a.e_ - 127;
    const bool odd = (e & 1) != 0;
    const U128 big = static_cast<U128>(a.m_) << (odd ? 63 : 64);
    const int k = (odd ? e + 1 : e) / 2;
    // A double's root is within 2^12 of the integer root; one correction
    // from the remainder, then the last step by comparison.
    const double estimate = __builtin_sqrt(static_cast<double>(big));
    constexpr std::uint64_t kLow = std::uint64_t{1} << 63;
    constexpr std::uint64_t kHigh = ~std::uint64_t{0};
    const auto clamp = [](I128 v) {
        return v < static_cast<I128>(kLow)    ? kLow
               : v > static_cast<I128>(kHigh) ? kHigh
                                              : static_cast<std::uint64_t>(v);
    };
    std::uint64_t r =
        estimate >= 18446744073709551615.0 ? kHigh : clamp(static_cast<I128>(estimate));
    const I128 rem0 = static_cast<I128>(big) - static_cast<I128>(static_cast<U128>(r) * r);
    const double step = static_cast<double>(rem0) / (2.0 * static_cast<double>(r));
    r = clamp(static_cast<I128>(r) + static_cast<I128>(step));
    while (static_cast<U128>(r) * r > big) --r;
    while (r != kHigh && static_cast<U128>(r + 1) * (r + 1) <= big) ++r;
    // Round up when big > (r + 1/2)^2 = r^2 + r + 1/4; a tie cannot happen.
    const U128 rem = big - static_cast<U128>(r) * r;
    int exponent = 63 + k;
    if (rem > r) {
        ++r;
        if (r == 0) {
            r = std::uint64_t{1} << 63;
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
// Round to nearest even under the default rounding mode.
inline std::int64_t NearestInteger(long double a) {
    return static_cast<std::int64_t>(__builtin_nearbyintl(a));
}
#endif

#if LDBL_MANT_DIG == 64 && !defined(PARTIVO_SOFT_EXTENDED)
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

}  // namespace partivo
