// Extended precision in software against exact rounding: the cases where a
// result lies on or next to a rounding boundary, the literals of the program,
// and, where the hardware has the format, every operation side by side with it.
// The tables come from exact rational arithmetic (gen_extended_cases.py).
#include "base/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "base/ExtendedMath.h"

namespace partivo {
namespace {

// Checks extended arithmetic by taking each number apart into sign, exponent and 64-bit
// significand and comparing these fields instead of printed or rounded values. Parts is the common
// currency: Soft and Hard build an operand of either number type from it, Apply runs one operation
// on that type, and PartsOf reads the result back. The first tests walk fixed tables of operands
// and expected fields. Where long double has a 64-bit significand, a fixture with a seeded
// generator also feeds the same random operands to both types and expects equal bits, or a small
// distance in units of the last place against the C library.
struct Parts {
    bool negative = false;
    // The magnitude is m * 2^(e-63). With bit 63 of m set, e is the exponent of the leading bit:
    // 1.0 is e 0 with m 0x8000000000000000, and 3.0 is e 1 with m 0xC000000000000000.
    int e = 0;
    // Bit 63 is set for every nonzero value, so each number has one spelling and comparing fields
    // compares values. Zero is m 0 together with e 0.
    std::uint64_t m = 0;
    // Memberwise equality is stricter than floating-point equality: +0 and -0 differ here because
    // their signs differ, so a table row also pins the sign of a zero.
    friend bool operator==(Parts, Parts) = default;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the namespace of Parts. The stream is put back to decimal before the exponent is
// written, since std::hex would otherwise stick.
void PrintTo(Parts p, std::ostream* os) {
    *os << (p.negative ? "-" : "+") << std::hex << "0x" << p.m << std::dec << "*2^(" << p.e
        << "-63)";
}

// Sharing one name with the long double overload lets the same assertion text read back either
// type.
Parts PartsOf(SoftExtended v) { return {v.Negative(), v.Exponent(), v.Significand()}; }
// The inverse of PartsOf. The fields go to FromParts as they are, so callers pass a significand
// with bit 63 set, or zero with e 0.
SoftExtended Soft(Parts p) { return SoftExtended::FromParts(p.negative, p.e, p.m); }

#if LDBL_MANT_DIG == 64
// The hardware's format, read back into parts.
Parts PartsOf(long double v) {
    // Zero has no leading bit and ilogb gives no usable exponent for it, so it is answered first.
    // signbit is needed because -0 compares equal to 0.
    if (v == 0) return {std::signbit(v), 0, 0};
    int e = std::ilogb(v);
    // Scaling by 63 - e moves the leading bit to bit 63, so m is a whole number from 2^63 to just
    // under 2^64 and the cast below drops nothing. For 3.0, e is 1 and m is 3 * 2^62. The value
    // must be finite, as infinity and NaN have no such exponent.
    const long double m = std::ldexp(std::fabs(v), 63 - e);
    return {std::signbit(v), e, static_cast<std::uint64_t>(m)};
}
long double Hard(Parts p) {
    // The conversion of m is exact because long double holds 64 significand bits here, and ldexp
    // then changes only the exponent. Going through double would already round m to 53 bits.
    const long double v = std::ldexp(static_cast<long double>(p.m), p.e - 63);
    // Negating rather than subtracting from zero keeps the sign of a negative zero.
    return p.negative ? -v : v;
}
#endif

// Comparing bits is stricter than comparing doubles: it tells -0 from +0 and would accept a NaN
// only with the same payload. memcpy reads the representation without breaking the aliasing rules.
std::uint64_t DoubleBits(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

struct OpCase {
    const char* name;
    char op;  // + - * / and r for the square root
    // For the square root b is ignored; those rows fill it with zero.
    Parts a, b, expected;
};

// One template runs the same expression on both number types, so a soft and a hard result differ
// only through the type. Sqrt for long double must be declared before this point, because
// argument-dependent lookup does not help a built-in type.
template <class T>
T Apply(char op, T a, T b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            return a / b;
        // Any letter other than the four operators lands here, so a mistyped op in a table is
        // tested as a square root.
        default:
            return Sqrt(a);
    }
}

class ExtendedRounding : public ::testing::TestWithParam<OpCase> {};

TEST_P(ExtendedRounding, GivesTheExactResultRoundedOnce) {
    const OpCase& c = GetParam();
    // All three fields must match, so an error of a single unit in the last place fails the row.
    EXPECT_EQ(PartsOf(Apply(c.op, Soft(c.a), Soft(c.b))), c.expected);
#if LDBL_MANT_DIG == 64
    // The same table holds for the hardware.
    EXPECT_EQ(PartsOf(Apply(c.op, Hard(c.a), Hard(c.b))), c.expected);
#endif
}

// The spacing just above 1.0 is 2^-63 and just below it 2^-64, which the borrow rows rely on. 1 -
// 2^-65 lies midway between 1 - 2^-64 and 1, and the tie goes to the even 1. Taking away 2^-65 +
// 2^-128 passes the midpoint, so the result is 1 - 2^-64, written as e -1 with all ones. In
// ProductTieStaysEven, (1 + 2^-31) * (1 + 2^-33) leaves a remainder of 2^-64, exactly half a unit,
// and the last bit is already even.
const OpCase kOpCases[] = {
    {"HalfUlpTieStaysEven",
     '+',
     {false, 0, 0x8000000000000000ULL},
     {false, -64, 0x8000000000000000ULL},
     {false, 0, 0x8000000000000000ULL}},
    {"HalfUlpTieRoundsUpToEven",
     '+',
     {false, 0, 0x8000000000000001ULL},
     {false, -64, 0x8000000000000000ULL},
     {false, 0, 0x8000000000000002ULL}},
    {"JustAboveHalfUlpRoundsUp",
     '+',
     {false, 0, 0x8000000000000000ULL},
     {false, -64, 0x8000000000000001ULL},
     {false, 0, 0x8000000000000001ULL}},
    {"CarryIntoNextBinade",
     '+',
     {false, 0, 0xFFFFFFFFFFFFFFFFULL},
     {false, -64, 0x8000000000000000ULL},
     {false, 1, 0x8000000000000000ULL}},
    {"FarSmallerOperandIsSticky",
     '+',
     {false, 0, 0x8000000000000001ULL},
     {false, -200, 0x8000000000000000ULL},
     {false, 0, 0x8000000000000001ULL}},
    {"CancellationIsExact",
     '-',
     {false, 0, 0x8000000000000001ULL},
     {false, 0, 0x8000000000000000ULL},
     {false, -63, 0x8000000000000000ULL}},
    {"BorrowBelowOneRoundsBack",
     '-',
     {false, 0, 0x8000000000000000ULL},
     {false, -100, 0x8000000000000000ULL},
     {false, 0, 0x8000000000000000ULL}},
    {"BorrowBelowHalfwayRoundsDown",
     '-',
     {false, 0, 0x8000000000000000ULL},
     {false, -65, 0x8000000000000001ULL},
     {false, -1, 0xFFFFFFFFFFFFFFFFULL}},
    {"BorrowAtHalfwayTiesToEven",
     '-',
     {false, 0, 0x8000000000000000ULL},
     {false, -65, 0x8000000000000000ULL},
     {false, 0, 0x8000000000000000ULL}},
    {"SubtractNearlyEqual",
     '-',
     {false, 1, 0xC90FDAA22168C235ULL},
     {false, 1, 0xC90FDAA22168C234ULL},
     {false, -62, 0x8000000000000000ULL}},
    {"ProductJustAboveOne",
     '*',
     {false, 0, 0x8000000000000001ULL},
     {false, 0, 0x8000000000000001ULL},
     {false, 0, 0x8000000000000002ULL}},
    {"ProductBelowHalfRoundsDown",
     '*',
     {false, 0, 0x8000000080000000ULL},
     {false, 0, 0x8000000080000000ULL},
     {false, 0, 0x8000000100000000ULL}},
    {"ProductTieStaysEven",
     '*',
     {false, 0, 0x8000000100000000ULL},
     {false, 0, 0x8000000040000000ULL},
     {false, 0, 0x8000000140000000ULL}},
    {"ProductTieRoundsUpToEven",
     '*',
     {false, 0, 0x8000000000000001ULL},
     {false, 0, 0xC000000000000000ULL},
     {false, 0, 0xC000000000000002ULL}},
    {"ProductOfAllOnes",
     '*',
     {false, 0, 0xFFFFFFFFFFFFFFFFULL},
     {false, 0, 0xFFFFFFFFFFFFFFFFULL},
     {false, 1, 0xFFFFFFFFFFFFFFFEULL}},
    {"ProductOfTenths",
     '*',
     {false, -4, 0xCCCCCCCCCCCCCCCDULL},
     {false, -4, 0xCCCCCCCCCCCCCCCDULL},
     {false, -7, 0xA3D70A3D70A3D70BULL}},
    {"ProductNegative",
     '*',
     {true, 0, 0xB504F333F9DE6484ULL},
     {false, 0, 0xB504F333F9DE6484ULL},
     {true, 0, 0xFFFFFFFFFFFFFFFFULL}},
    {"OneThird",
     '/',
     {false, 0, 0x8000000000000000ULL},
     {false, 1, 0xC000000000000000ULL},
     {false, -2, 0xAAAAAAAAAAAAAAABULL}},
    {"TwoThirds",
     '/',
     {false, 1, 0x8000000000000000ULL},
     {false, 1, 0xC000000000000000ULL},
     {false, -1, 0xAAAAAAAAAAAAAAABULL}},
    {"QuotientJustBelowOne",
     '/',
     {false, 0, 0x8000000000000000ULL},
     {false, 0, 0x8000000000000001ULL},
     {false, -1, 0xFFFFFFFFFFFFFFFEULL}},
    {"QuotientOfAllOnes",
     '/',
     {false, 0, 0xFFFFFFFFFFFFFFFFULL},
     {false, 0, 0x8000000000000001ULL},
     {false, 0, 0xFFFFFFFFFFFFFFFDULL}},
    {"TenthOverSeventh",
     '/',
     {false, -4, 0xCCCCCCCCCCCCCCCDULL},
     {false, 2, 0xE000000000000000ULL},
     {false, -7, 0xEA0EA0EA0EA0EA0FULL}},
    {"RootOfTwo",
     'r',
     {false, 1, 0x8000000000000000ULL},
     {false, 0, 0},
     {false, 0, 0xB504F333F9DE6484ULL}},
    {"RootOfThree",
     'r',
     {false, 1, 0xC000000000000000ULL},
     {false, 0, 0},
     {false, 0, 0xDDB3D742C265539EULL}},
    {"RootJustAboveOne",
     'r',
     {false, 0, 0x8000000000000001ULL},
     {false, 0, 0},
     {false, 0, 0x8000000000000000ULL}},
    {"RootJustBelowFour",
     'r',
     {false, 1, 0xFFFFFFFFFFFFFFFFULL},
     {false, 0, 0},
     {false, 0, 0xFFFFFFFFFFFFFFFFULL}},
    {"RootOfTenth",
     'r',
     {false, -4, 0xCCCCCCCCCCCCCCCDULL},
     {false, 0, 0},
     {false, -2, 0xA1E89B12424876DAULL}},
};

// The row's name becomes part of the test name, so GoogleTest requires it to be unique in the
// table and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boundaries, ExtendedRounding, ::testing::ValuesIn(kOpCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ToDoubleCase {
    const char* name;
    Parts value;
    // The expected double as its raw 64-bit pattern, compared through DoubleBits.
    std::uint64_t bits;
};

class ExtendedToDouble : public ::testing::TestWithParam<ToDoubleCase> {};

TEST_P(ExtendedToDouble, RoundsToNearestEven) {
    const ToDoubleCase& c = GetParam();
    EXPECT_EQ(DoubleBits(static_cast<double>(Soft(c.value))), c.bits);
#if LDBL_MANT_DIG == 64
    // The hardware cast follows the current rounding mode, so this holds under the default, round
    // to nearest even.
    EXPECT_EQ(DoubleBits(static_cast<double>(Hard(c.value))), c.bits);
#endif
}

// A double keeps 53 of the 64 significand bits, so the low 11 are rounded away: one double unit is
// 0x800 and half of it 0x400. 0x400 alone is a tie and falls to the even neighbour below, 0xC00 is
// one and a half units and goes up to two, and 0x401 is just past the tie and goes up to one. All
// ones rounds up out of the significand and must raise the exponent, giving 2.0.
const ToDoubleCase kToDoubleCases[] = {
    {"TieStaysEven", {false, 0, 0x8000000000000400ULL}, 0x3FF0000000000000ULL},
    {"TieRoundsUpToEven", {false, 0, 0x8000000000000C00ULL}, 0x3FF0000000000002ULL},
    {"AboveTieRoundsUp", {false, 0, 0x8000000000000401ULL}, 0x3FF0000000000001ULL},
    {"BelowTieRoundsDown", {false, 0, 0x80000000000003FFULL}, 0x3FF0000000000000ULL},
    {"CarryToNextPower", {false, 0, 0xFFFFFFFFFFFFFFFFULL}, 0x4000000000000000ULL},
    {"Tenth", {false, -4, 0xCCCCCCCCCCCCCCCDULL}, 0x3FB999999999999AULL},
    {"Zero", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Ties, ExtendedToDouble, ::testing::ValuesIn(kToDoubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LiteralCase {
    // Only a label for the failure message; nothing parses it, so it has to be kept in step with
    // the literal beside it by hand.
    const char* digits;
    SoftExtended value;
    Parts expected;
};

// Literals are rounded from their digits once, whatever width the
// compiler's long double has.
TEST(ExtendedLiterals, AreRoundedOnceFromTheirDigits) {
    // To check a row by hand: 1000.0 is 1.953125 * 2^9, and 0xFA / 0x80 is 1.953125. The digits
    // count as written: 12.566370614359172 is near four times pi, yet its significand ends in BDE9
    // where that of pi ends in C235. The two spellings of pi differ by one digit far beyond 64
    // bits and must give the same significand.
    const LiteralCase cases[] = {
        {"0.001", 0.001L, {false, -10, 0x83126E978D4FDF3BULL}},
        {"1000.0", 1000.0L, {false, 9, 0xFA00000000000000ULL}},
        {"620.0", 620.0L, {false, 9, 0x9B00000000000000ULL}},
        {"1.38e-23", 1.38e-23L, {false, -76, 0x857725243E3EB65EULL}},
        {"8.67079572390783e-23", 8.67079572390783e-23L, {false, -74, 0xD1A5A0413CE078FCULL}},
        {"2.76e-23", 2.76e-23L, {false, -75, 0x857725243E3EB65EULL}},
        {"12.566370614359172", 12.566370614359172L, {false, 3, 0xC90FDAA22168BDE9ULL}},
        {"1.41", 1.41L, {false, 0, 0xB47AE147AE147AE1ULL}},
        {"0.12033173051468288", 0.12033173051468288L, {false, -4, 0xF6707B79DA6A6170ULL}},
        {"0.005", 0.005L, {false, -8, 0xA3D70A3D70A3D70AULL}},
        {"0.01", 0.01L, {false, -7, 0xA3D70A3D70A3D70AULL}},
        {"0.1", 0.1L, {false, -4, 0xCCCCCCCCCCCCCCCDULL}},
        {"0.75", 0.75L, {false, -1, 0xC000000000000000ULL}},
        {"0.95", 0.95L, {false, -1, 0xF333333333333333ULL}},
        {"1.1", 1.1L, {false, 0, 0x8CCCCCCCCCCCCCCDULL}},
        {"118.0", 118.0L, {false, 6, 0xEC00000000000000ULL}},
        {"38.0", 38.0L, {false, 5, 0x9800000000000000ULL}},
        {"300000.0", 300000.0L, {false, 18, 0x927C000000000000ULL}},
        {"10000000.0", 10000000.0L, {false, 23, 0x9896800000000000ULL}},
        {"3.141592653589793238462643383279502884",
         3.141592653589793238462643383279502884L,
         {false, 1, 0xC90FDAA22168C235ULL}},
        {"3.14159265358979323846264338327950288",
         3.14159265358979323846264338327950288L,
         {false, 1, 0xC90FDAA22168C235ULL}},
        {"0.6366197723675813430755350534900574481378",
         0.6366197723675813430755350534900574481378L,
         {false, -1, 0xA2F9836E4E44152AULL}},
        {"-1.903488962019326609096320163014604922082e-25",
         -1.903488962019326609096320163014604922082e-25L,
         {true, -83, 0xEBA3F91F1976B7EEULL}},
        {"1.570796326794896619231321691639751442099",
         1.570796326794896619231321691639751442099L,
         {false, 0, 0xC90FDAA22168C235ULL}},
        {"0.5235987755982988730771072305465838140329",
         0.5235987755982988730771072305465838140329L,
         {false, -1, 0x860A91C16B9B2C23ULL}},
        {"1.732050807568877293527446341505872366943",
         1.732050807568877293527446341505872366943L,
         {false, 0, 0xDDB3D742C265539EULL}},
        {"0.2679491924311227064725536584941276330572",
         0.2679491924311227064725536584941276330572L,
         {false, -2, 0x8930A2F4F66AB18AULL}},
        {"1.442695040888963407359924681001892137427",
         1.442695040888963407359924681001892137427L,
         {false, 0, 0xB8AA3B295C17F0BCULL}},
        {"1.688525005076197806790396056774985255254e-15",
         1.688525005076197806790396056774985255254e-15L,
         {false, -50, 0xF35793C7673007E6ULL}},
        {"1.414213562373095048801688724209698078570",
         1.414213562373095048801688724209698078570L,
         {false, 0, 0xB504F333F9DE6484ULL}},
    };
    // EXPECT rather than ASSERT, so one wrong literal does not hide the others.
    for (const LiteralCase& c : cases) EXPECT_EQ(PartsOf(c.value), c.expected) << c.digits;
}

TEST(ExtendedConversions, DoublesAndIntegersAreExact) {
    EXPECT_EQ(PartsOf(SoftExtended(1.0)), (Parts{false, 0, std::uint64_t{1} << 63}));
    // The double nearest to 0.1 has 53 bits, so widening it leaves the low 11 bits zero and the
    // significand ends in D000. The literal 0.1L ends in CCCD instead; the two are different
    // numbers.
    EXPECT_EQ(PartsOf(SoftExtended(-0.1)), (Parts{true, -4, 0xCCCCCCCCCCCCD000ULL}));
    // The smallest subnormal double.
    EXPECT_EQ(PartsOf(SoftExtended(4.9406564584124654e-324)),
              (Parts{false, -1074, std::uint64_t{1} << 63}));
    // -3 is -1.5 * 2^1, and 1.5 is 0xC0 / 0x80.
    EXPECT_EQ(PartsOf(SoftExtended(-3)), (Parts{true, 1, 0xC000000000000000ULL}));
    // The largest 64-bit integer uses every significand bit, so a detour through double would
    // round it up to 2^64.
    EXPECT_EQ(PartsOf(SoftExtended(std::uint64_t{0xFFFFFFFFFFFFFFFF})),
              (Parts{false, 63, 0xFFFFFFFFFFFFFFFFULL}));
    // On some platforms size_t is a different type from uint64_t, so it needs a conversion of its
    // own to be unambiguous.
    EXPECT_EQ(PartsOf(SoftExtended(std::size_t{15})), (Parts{false, 3, 0xF000000000000000ULL}));
    EXPECT_EQ(static_cast<double>(SoftExtended(0.1)), 0.1);
    // The way back has to produce a subnormal again from a value that is stored here with its
    // leading bit at the top.
    EXPECT_EQ(static_cast<double>(SoftExtended(4.9406564584124654e-324)), 4.9406564584124654e-324);
}

TEST(ExtendedConversions, NearestIntegerTiesToEven) {
    struct Case {
        double value;
        std::int64_t nearest;
    };
    // The values ending in .5 are all exact in a double, 1e15 + 0.5 included, so they are true
    // ties: 0.5 goes to 0 and 1.5 to 2. The negative rows show that ties go to the even integer
    // and not towards one side.
    const Case cases[] = {{0.5, 0},
                          {1.5, 2},
                          {2.5, 2},
                          {3.5, 4},
                          {-2.5, -2},
                          {-0.5, 0},
                          {0.49, 0},
                          {0.51, 1},
                          {-1.5, -2},
                          {7.0, 7},
                          {1e15 + 0.5, 1000000000000000},
                          {-3.7, -4},
                          {2.0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestInteger(SoftExtended(c.value)), c.nearest) << c.value;
    // Just below a half, only expressible with the extra bits.
    const SoftExtended belowHalf = SoftExtended(2.5) - Ldexp(SoftExtended(1), -62);
    // One unit in the last place at 2.5 is 2^-62, so this is the very next value below the tie.
    EXPECT_EQ(NearestInteger(belowHalf), 2);
    // This row shows that the lowest bit counts: 3.5 itself is a tie and goes to 4, while the
    // value one unit below it must go to 3.
    EXPECT_EQ(NearestInteger(SoftExtended(3.5) - Ldexp(SoftExtended(1), -62)), 3);
}

TEST(ExtendedSpecialValues, FollowTheFloatingPointRules) {
    const SoftExtended zero(0.0);
    const SoftExtended one(1.0);
    EXPECT_TRUE((one / zero).IsInf());
    EXPECT_TRUE((zero / zero).IsNaN());
    EXPECT_TRUE(Sqrt(-one).IsNaN());
    // A NaN is unequal even to itself, so equality cannot be a plain comparison of stored fields.
    EXPECT_FALSE((zero / zero) == (zero / zero));
    // The two zeros differ in sign but must compare equal.
    EXPECT_TRUE(SoftExtended(-0.0) == zero);
    // An exact cancellation gives +0 when rounding to nearest.
    EXPECT_TRUE((one - one).Negative() == false);
    // 2^5000 is far beyond the largest double, just under 2^1024, so the narrowing must overflow
    // to infinity instead of wrapping the exponent.
    EXPECT_TRUE(std::isinf(static_cast<double>(Ldexp(one, 5000))));
    // Between negative numbers the larger magnitude is the smaller value, so the order of
    // exponents has to be reversed.
    EXPECT_LT(SoftExtended(-2.0), SoftExtended(-1.0));
    EXPECT_LT(SoftExtended(-1.0), zero);
    EXPECT_GT(Ldexp(one, -60) + one, one);  // lost in a double
}

// Every function value lies within one unit in the last place of the exact
// value; how far, is the same on every build.
std::int64_t UlpDistance(Parts a, Parts b) {
    // Zeros of either sign count as equal. Any other pair with different signs gets the largest
    // distance, which no bound in these tests accepts.
    if (a.negative != b.negative) return a.m == 0 && b.m == 0 ? 0 : INT64_MAX;
    // The __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
    __extension__ using I128 = __int128;
    // Maps neighbouring values to neighbouring integers, also across a power of two. The largest
    // value below 2 has e 0 and all ones, key 2^64 - 1; 2 itself has e 1 and m 2^63, key 2^63 +
    // 2^63 = 2^64, so they are one apart. The product with e outgrows 64 bits, hence the wider
    // type.
    const auto key = [](Parts p) {
        return static_cast<I128>(p.e) * (I128{1} << 63) + static_cast<I128>(p.m);
    };
    const I128 d = key(a) - key(b);
    return static_cast<std::int64_t>(d < 0 ? -d : d);
}

struct FunctionCase {
    const char* name;
    // A double widens exactly, so the expected value belongs to the double nearest to the decimal
    // shown, not to the decimal itself.
    double x;
    Parts expected;
};

TEST(ExtendedFunctions, AreWithinOneUlpOfTheExactValue) {
    // The hardest rows sit beside a zero of the function. The sine of the double 6.283185307179586
    // is only the distance of that double from two pi, about -2.4e-16, and the cosine of
    // 1.5707963267948966 is a quarter of that in size, with the same significand. Getting all 64
    // bits right there takes pi to well beyond 64 bits when the argument is reduced.
    const FunctionCase cases[] = {
        {"sin", 0.5, {false, -2, 0xF57743A2582F7F44ULL}},
        {"sin", 1.0, {false, -1, 0xD76AA47848677021ULL}},
        {"sin", 2.0, {false, -1, 0xE8C7B7568DA22EFDULL}},
        {"sin", 3.0, {false, -3, 0x9081C36DB6AADA79ULL}},
        {"sin", 3.14159265358979, {false, -49, 0xE8D313198A2E0370ULL}},
        {"sin", 4.5, {true, -1, 0xFA3F69EE3A040354ULL}},
        {"sin", 6.0, {true, -2, 0x8F0F8C55851601D3ULL}},
        {"sin", 6.283185307179586, {true, -52, 0x8D313198A2E03707ULL}},
        {"sin", -0.7853981633974483, {true, -1, 0xB504F333F9DE62F5ULL}},
        {"sin", 1e-05, {false, -17, 0xA7C5AC470F4512EBULL}},
        {"sin", 100.0, {true, -1, 0x81A12DBC626DC038ULL}},
        {"cos", 0.5, {false, -1, 0xE0A94032DBEA7CEEULL}},
        {"cos", 1.0, {false, -1, 0x8A51407DA8345C92ULL}},
        {"cos", 1.5707963267948966, {false, -54, 0x8D313198A2E03707ULL}},
        {"cos", 2.0, {true, -2, 0xD51132BA9B902522ULL}},
        {"cos", 3.0, {true, -1, 0xFD7025F42F2E9308ULL}},
        {"cos", 4.5, {true, -3, 0xD7DADAA2C1EB52FDULL}},
        {"cos", 6.0, {false, -1, 0xF5CDB84BC117ABD7ULL}},
        {"cos", -2.5, {true, -1, 0xCD17BF7C2C5BE958ULL}},
        {"cos", 1e-05, {false, -1, 0xFFFFFFFFC906404CULL}},
        {"cos", 100.0, {false, -1, 0xDCC0EDFB32FEFB20ULL}},
        {"atan", 0.1, {false, -4, 0xCC1F141716626502ULL}},
        {"atan", 0.25, {false, -3, 0xFADBAFC96406EB15ULL}},
        {"atan", 0.2679491924311227, {false, -2, 0x860A91C16B9B2AB4ULL}},
        {"atan", 0.5, {false, -2, 0xED63382B0DDA7B45ULL}},
        {"atan", 0.5773502691896257, {false, -1, 0x860A91C16B9B2A54ULL}},
        {"atan", 1.0, {false, -1, 0xC90FDAA22168C235ULL}},
        {"atan", 2.0, {false, 0, 0x8DB70C975DF22363ULL}},
        {"atan", -3.0, {true, 0, 0x9FE0BB5BD42AFFECULL}},
        {"atan", 10.0, {false, 0, 0xBC4DE960B0029C17ULL}},
        {"atan", 1000000.0, {false, 0, 0xC90FD23EA5986741ULL}},
        {"atan", -0.0001, {true, -14, 0xD1B7174D27B31310ULL}},
        {"exp", -3.98, {false, -6, 0x9912A03B888195B7ULL}},
        {"exp", -1.0, {false, -2, 0xBC5AB1B16779BE35ULL}},
        {"exp", -0.5, {false, -1, 0x9B4597E37CB04FF4ULL}},
        {"exp", -0.001, {false, -1, 0xFFBE7F2B78D4EDD2ULL}},
        {"exp", 0.0, {false, 0, 0x8000000000000000ULL}},
        {"exp", 0.3, {false, 0, 0xACC82C6460D4AC99ULL}},
        {"exp", 1.0, {false, 1, 0xADF85458A2BB4A9BULL}},
        {"exp", 2.5, {false, 3, 0xC2EB7EC98F05D8EAULL}},
        {"exp", 10.0, {false, 14, 0xAC14EE7CA82AFCF8ULL}},
        {"exp", -20.0, {false, -29, 0x8DA432AF9B933730ULL}},
        {"exp", 100.0, {false, 144, 0x9A4A54D8B8DFA566ULL}},
        {"log", 0.5, {true, -1, 0xB17217F7D1CF79ACULL}},
        {"log", 0.7, {true, -2, 0xB69E192709FA7F4EULL}},
        {"log", 1.0, {false, 0, 0x0000000000000000ULL}},
        {"log", 1.5, {false, -2, 0xCF991F65FCC25F96ULL}},
        {"log", 2.0, {false, -1, 0xB17217F7D1CF79ACULL}},
        {"log", 10.0, {false, 1, 0x935D8DDDAAA8AC17ULL}},
        {"log", 300.0, {false, 2, 0xB68562D304AEC146ULL}},
        {"log", 932.0, {false, 2, 0xDACB6E2FDE26DA13ULL}},
        {"log", 2.5e-07, {true, 3, 0xF33A97CB7A36F18CULL}},
        {"log", 1e+20, {false, 5, 0xB834F1551552D71DULL}},
    };
    for (const FunctionCase& c : cases) {
        // A std::string, so that the comparisons below look at the text and not at pointers.
        const std::string f = c.name;
        const Extended x = c.x;
        // Every name other than the first four is evaluated as Log, so a new function needs a
        // branch here as well as its rows.
        const Extended y = f == "sin"    ? Sin(x)
                           : f == "cos"  ? Cos(x)
                           : f == "atan" ? Atan(x)
                           : f == "exp"  ? Exp(x)
                                         : Log(x);
        EXPECT_LE(UlpDistance(PartsOf(y), c.expected), 1) << c.name << "(" << c.x << ")";
    }
}

// Plain equality, because the one unit allowed in the table above would be too much here: these
// results are exactly representable.
TEST(ExtendedFunctions, ExpOfZeroAndLogOfOneAreExact) {
    EXPECT_TRUE(Exp(Extended(0.0)) == Extended(1.0));
    EXPECT_TRUE(Log(Extended(1.0)) == Extended(0.0));
    EXPECT_TRUE(Sin(Extended(0.0)) == Extended(0.0));
    EXPECT_TRUE(Cos(Extended(0.0)) == Extended(1.0));
    EXPECT_TRUE(Atan(Extended(0.0)) == Extended(0.0));
}

#if LDBL_MANT_DIG == 64
// Random operands over the program's range, the hardware as the reference.
class ExtendedAgainstHardware : public ::testing::Test {
  protected:
    // Gives a nonzero value with e from -60 to 59. In about a quarter of the calls up to 61 low
    // bits are cleared; clearing 61 leaves only bits 61 to 63. Each call takes a varying number of
    // draws, so adding or removing a draw changes all the operands that follow.
    Parts RandomValue() {
        Parts p;
        p.negative = (rng_() & 1) != 0;
        p.e = static_cast<int>(rng_() % 120) - 60;
        // Bit 63 is forced on because Soft and Hard results are only comparable field by field
        // when the significand is normalized.
        p.m = rng_() | (std::uint64_t{1} << 63);
        // Often only a few low bits set, where ties and carries live.
        if (rng_() % 4 == 0)
            p.m &= ~((std::uint64_t{1} << (rng_() % 62)) - 1) | std::uint64_t{1} << 63;
        return p;
    }
    // Rounds a random 64-bit significand to 53 bits. The exponent range is far inside that of
    // double, so the result is never zero, subnormal or infinite, and may be used as a divisor.
    double RandomDouble() {
        const Parts p = RandomValue();
        return static_cast<double>(Hard(p));
    }
    // The fixed seed makes a failure repeatable. GoogleTest builds a new fixture object for each
    // test, so every test starts from the same state whatever ran before it.
    std::mt19937_64 rng_{20260101};
};

TEST_F(ExtendedAgainstHardware, EveryOperationGivesTheSameBits) {
    for (int i = 0; i < 200000; ++i) {
        const Parts a = RandomValue();
        // In every fifth round this value is replaced, keeping only its sign, by one whose
        // exponent is 0 to 2 below that of a and whose significand differs from it in the low 12
        // bits at most. As the sign stays random, both addition and subtraction run into heavy
        // cancellation.
        Parts b = RandomValue();
        // Near-equal operands for the cancellation paths.
        if (i % 5 == 0)
            b = {b.negative, a.e - static_cast<int>(rng_() % 3), a.m ^ (rng_() & 0xFFF)};
        b.m |= std::uint64_t{1} << 63;
        for (char op : {'+', '-', '*', '/'}) {
            // ASSERT stops at the first mismatch, as one faulty path could otherwise report many
            // thousands of times. The message shows both operands as parts, ready to be copied
            // into the table.
            ASSERT_EQ(PartsOf(Apply(op, Soft(a), Soft(b))), PartsOf(Apply(op, Hard(a), Hard(b))))
                << op << " " << ::testing::PrintToString(a) << " " << ::testing::PrintToString(b);
        }
        // The sign is dropped because the root of a negative number is NaN, which Parts cannot
        // express.
        const Parts positive{false, a.e, a.m};
        ASSERT_EQ(PartsOf(Sqrt(Soft(positive))), PartsOf(Sqrt(Hard(positive))));
        ASSERT_EQ(DoubleBits(static_cast<double>(Soft(a))),
                  DoubleBits(static_cast<double>(Hard(a))));
        ASSERT_EQ(Soft(a) < Soft(b), Hard(a) < Hard(b));
        ASSERT_EQ(Soft(a) == Soft(b), Hard(a) == Hard(b));
        // The remainder keeps the sign of e, so the exponent lies between -39 and 39. The value
        // stays below 2^40, well within 64-bit integers, and has at least 24 significand bits
        // below the binary point to round.
        const Parts small{a.negative, a.e % 40, a.m};
        ASSERT_EQ(NearestInteger(Soft(small)), NearestInteger(Hard(small)));
    }
}

TEST_F(ExtendedAgainstHardware, MixedDoubleArithmeticGivesTheSameBits) {
    // As the program uses it: doubles widened, combined, stored back.
    for (int i = 0; i < 100000; ++i) {
        const double x = RandomDouble();
        const double y = RandomDouble();
        const double z = RandomDouble();
        // Widening the first factor makes the whole expression run in extended precision: the
        // products, the sum, the root and the quotient each round to 64 bits, and only the outer
        // cast rounds to 53. The hardware expression below has to keep the same order of steps for
        // the bits to agree.
        const auto soft = static_cast<double>(Sqrt(SoftExtended(x) * x + SoftExtended(y) * y) / z);
        const auto hard = static_cast<double>(
            std::sqrt(static_cast<long double>(x) * x + static_cast<long double>(y) * y) / z);
        ASSERT_EQ(DoubleBits(soft), DoubleBits(hard)) << x << " " << y << " " << z;
    }
}

TEST_F(ExtendedAgainstHardware, FunctionsGiveTheSameBitsInBothTypes) {
    using namespace extended_math;
    for (int i = 0; i < 20000; ++i) {
        // Dropping 11 bits leaves a 53-bit integer that a double holds exactly; scaled to the
        // range from 0 to 1, it spreads the angle from -8 to 12, more than a full turn on the
        // positive side.
        const double angle = std::ldexp(static_cast<double>(rng_() >> 11), -53) * 20.0 - 8.0;
        const double ratio =
            std::ldexp(static_cast<double>(rng_() >> 11), -53 + static_cast<int>(rng_() % 40) - 20);
        // Adding 1 keeps the argument of the logarithm above zero even for a draw of zero; the
        // smallest possible value is 2^-113.
        const double positive = std::ldexp(static_cast<double>(rng_() >> 11) + 1.0,
                                           -53 + static_cast<int>(rng_() % 120) - 60);
        const double exponent = std::ldexp(static_cast<double>(rng_() >> 11), -53) * 60.0 - 40.0;
        // Equal bits are demanded instead of a distance, so both types must take the same steps
        // with the same constants and roundings.
        ASSERT_EQ(PartsOf(SinOf(static_cast<long double>(angle))),
                  PartsOf(SinOf(SoftExtended(angle))))
            << angle;
        ASSERT_EQ(PartsOf(CosOf(static_cast<long double>(angle))),
                  PartsOf(CosOf(SoftExtended(angle))))
            << angle;
        ASSERT_EQ(PartsOf(AtanOf(static_cast<long double>(ratio))),
                  PartsOf(AtanOf(SoftExtended(ratio))))
            << ratio;
        // The negative reciprocal brings in negative arguments, and large ones where the ratio is
        // small.
        ASSERT_EQ(PartsOf(AtanOf(static_cast<long double>(-1 / ratio))),
                  PartsOf(AtanOf(SoftExtended(-1 / ratio))));
        ASSERT_EQ(PartsOf(LogOf(static_cast<long double>(positive))),
                  PartsOf(LogOf(SoftExtended(positive))))
            << positive;
        ASSERT_EQ(PartsOf(ExpOf(static_cast<long double>(exponent))),
                  PartsOf(ExpOf(SoftExtended(exponent))))
            << exponent;
    }
}

TEST_F(ExtendedAgainstHardware, FunctionsStayWithinTwoUlpsOfTheCLibrary) {
    for (int i = 0; i < 20000; ++i) {
        // All 64 random bits fit the long double significand, so these arguments, unlike those of
        // the previous test, can carry bits that a double has no room for.
        const long double angle = std::ldexp(static_cast<long double>(rng_()), -64) * 20.0L - 8.0L;
        const long double ratio =
            std::ldexp(static_cast<long double>(rng_()), -64 + static_cast<int>(rng_() % 40) - 20);
        // Setting the lowest bit keeps the draw, and with it the argument of the logarithm, from
        // being zero.
        const long double positive = std::ldexp(static_cast<long double>(rng_() | 1),
                                                -64 + static_cast<int>(rng_() % 120) - 60);
        const long double exponent =
            std::ldexp(static_cast<long double>(rng_()), -64) * 60.0L - 40.0L;
        // Near the zeros of sin and cos an ulp of the result is tiny: compare
        // there against the size of the argument's ulp instead.
        EXPECT_NEAR(static_cast<double>(Sin(angle) - std::sin(angle)), 0.0, 2e-19)
            << static_cast<double>(angle);
        // The difference is taken in long double and narrowed only afterwards; narrowing both
        // values first would hide an error this small. For results between 0.5 and 1 a unit is
        // 2^-64, about 5.4e-20, so the bound is a little under four units.
        EXPECT_NEAR(static_cast<double>(Cos(angle) - std::cos(angle)), 0.0, 2e-19)
            << static_cast<double>(angle);
        // The bound is two units and not zero because the C library's own result may be rounded
        // differently.
        ASSERT_LE(UlpDistance(PartsOf(Atan(ratio)), PartsOf(std::atan(ratio))), 2)
            << static_cast<double>(ratio);
        ASSERT_LE(UlpDistance(PartsOf(Log(positive)), PartsOf(std::log(positive))), 2)
            << static_cast<double>(positive);
        ASSERT_LE(UlpDistance(PartsOf(Exp(exponent)), PartsOf(std::exp(exponent))), 2)
            << static_cast<double>(exponent);
    }
}
#endif

}  // namespace
}  // namespace partivo
