#!/usr/bin/python3
"""Prints the table of extended_test.cpp: operations on 80-bit values whose
exact results lie on or next to a rounding boundary, each result rounded to
64 bits (nearest, ties to even) with exact rational arithmetic."""
from fractions import Fraction as F
import math

def parts(x):
    """(negative, e, m) of x = m * 2^(e - 63), x already 64-bit representable."""
    if x == 0:
        return (False, 0, 0)
    neg = x < 0
    a = abs(x)
    e = math.floor(math.log2(a.numerator)) - math.floor(math.log2(a.denominator))
    while F(2) ** e > a:
        e -= 1
    while F(2) ** (e + 1) <= a:
        e += 1
    m = a / F(2) ** (e - 63)
    assert m.denominator == 1 and 2**63 <= m < 2**64, x
    return (neg, e, int(m))

def round64(x, bits=64):
    if x == 0:
        return F(0)
    neg = x < 0
    a = abs(x)
    e = 0
    while F(2) ** e > a:
        e -= 1
    while F(2) ** (e + 1) <= a:
        e += 1
    scale = F(2) ** (bits - 1 - e)
    v = a * scale
    n = v.numerator // v.denominator
    rest = v - n
    if rest > F(1, 2) or (rest == F(1, 2) and n % 2 == 1):
        n += 1
    r = F(n) / scale
    return -r if neg else r

def sqrt_exact_round(x):
    # nearest 64-bit value to sqrt(x): compare squares of candidates.
    approx = F(math.isqrt(int(x * 2**256))) / 2**128
    r = round64(approx)
    # refine: check neighbours by exact comparison of (mid)^2 with x
    ne, e, m = parts(r)
    for cand_m in (m - 1, m, m + 1):
        pass
    best = None
    for dm in range(-2, 3):
        c = F(m + dm) * F(2) ** (e - 63)
        if best is None or abs(c * c - x) < abs(best * best - x):
            best = c
    # nearest by value, not by square: decide with the midpoints
    c = best
    ulp = F(2) ** (parts(c)[1] - 63)
    lo, hi = c - ulp / 2, c + ulp / 2
    while hi * hi < x:
        c += ulp; lo, hi = c - ulp / 2, c + ulp / 2
    while lo * lo > x:
        c -= ulp; lo, hi = c - ulp / 2, c + ulp / 2
    return c

def v(m, e):
    """m * 2^(e - 63)"""
    return F(m) * F(2) ** (e - 63)

ONE = v(2**63, 0)
ALL = 2**64 - 1
cases = [
    # name, op, a, b
    ("HalfUlpTieStaysEven", "+", ONE, v(2**63, -64)),
    ("HalfUlpTieRoundsUpToEven", "+", v(2**63 + 1, 0), v(2**63, -64)),
    ("JustAboveHalfUlpRoundsUp", "+", ONE, v(2**63 + 1, -64)),
    ("CarryIntoNextBinade", "+", v(ALL, 0), v(2**63, -64)),
    ("FarSmallerOperandIsSticky", "+", v(2**63 + 1, 0), v(2**63, -200)),
    ("CancellationIsExact", "-", v(2**63 + 1, 0), ONE),
    ("BorrowBelowOneRoundsBack", "-", ONE, v(2**63, -100)),
    ("BorrowBelowHalfwayRoundsDown", "-", ONE, v(2**63 + 1, -65)),
    ("BorrowAtHalfwayTiesToEven", "-", ONE, v(2**63, -65)),
    ("SubtractNearlyEqual", "-", v(0xC90FDAA22168C235, 1), v(0xC90FDAA22168C234, 1)),
    ("ProductJustAboveOne", "*", v(2**63 + 1, 0), v(2**63 + 1, 0)),
    ("ProductBelowHalfRoundsDown", "*", v(2**63 + 2**31, 0), v(2**63 + 2**31, 0)),
    ("ProductTieStaysEven", "*", v(2**63 + 2**32, 0), v(2**63 + 2**30, 0)),
    ("ProductTieRoundsUpToEven", "*", v(2**63 + 1, 0), v(3 * 2**62, 0)),
    ("ProductOfAllOnes", "*", v(ALL, 0), v(ALL, 0)),
    ("ProductOfTenths", "*", v(0xCCCCCCCCCCCCCCCD, -4), v(0xCCCCCCCCCCCCCCCD, -4)),
    ("ProductNegative", "*", -v(0xB504F333F9DE6484, 0), v(0xB504F333F9DE6484, 0)),
    ("OneThird", "/", ONE, v(3 * 2**62, 1)),
    ("TwoThirds", "/", v(2**63, 1), v(3 * 2**62, 1)),
    ("QuotientJustBelowOne", "/", ONE, v(2**63 + 1, 0)),
    ("QuotientOfAllOnes", "/", v(ALL, 0), v(2**63 + 1, 0)),
    ("TenthOverSeventh", "/", v(0xCCCCCCCCCCCCCCCD, -4), v(7 * 2**61, 2)),
    ("RootOfTwo", "sqrt", v(2**63, 1), None),
    ("RootOfThree", "sqrt", v(3 * 2**62, 1), None),
    ("RootJustAboveOne", "sqrt", v(2**63 + 1, 0), None),
    ("RootJustBelowFour", "sqrt", v(ALL, 1), None),
    ("RootOfTenth", "sqrt", v(0xCCCCCCCCCCCCCCCD, -4), None),
]
print("// name, op, a (neg, e, m), b, exact result rounded")
for name, op, a, b in cases:
    if op == "+":
        r = round64(a + b)
    elif op == "-":
        r = round64(a - b)
    elif op == "*":
        r = round64(a * b)
    elif op == "/":
        r = round64(a / b)
    else:
        r = sqrt_exact_round(a)
    fmt = lambda p: "{%s, %d, 0x%016XULL}" % ("true" if p[0] else "false", p[1], p[2])
    bb = fmt(parts(b)) if b is not None else "{false, 0, 0}"
    print('    {"%s", \'%s\', %s, %s, %s},' % (name, op if op != "sqrt" else "r", fmt(parts(a)), bb, fmt(parts(r))))

print("// to double: name, value, the double's bits")
import struct
def dbl_bits(x):
    r = round64(x, 53)
    return struct.unpack("<Q", struct.pack("<d", float(r)))[0]
for name, x in [
    ("TieStaysEven", v(2**63 + 2**10, 0)),
    ("TieRoundsUpToEven", v(2**63 + 3 * 2**10, 0)),
    ("AboveTieRoundsUp", v(2**63 + 2**10 + 1, 0)),
    ("BelowTieRoundsDown", v(2**63 + 2**10 - 1, 0)),
    ("CarryToNextPower", v(ALL, 0)),
    ("Tenth", v(0xCCCCCCCCCCCCCCCD, -4)),
]:
    print('    {"%s", %s, 0x%016XULL},' % (name, "{false, %d, 0x%016XULL}" % (parts(x)[1], parts(x)[2]), dbl_bits(x)))

# Literals of the program and of the extended functions, rounded once from
# their decimal digits.
from decimal import Decimal
print("// literals: the digits as written, the value rounded once")
literals = ["0.001", "1000.0", "620.0", "1.38e-23", "8.67079572390783e-23", "2.76e-23",
            "12.566370614359172", "1.41", "0.12033173051468288", "0.005", "0.01", "0.1",
            "0.75", "0.95", "1.1", "118.0", "38.0", "300000.0", "10000000.0",
            "3.141592653589793238462643383279502884",
            "3.14159265358979323846264338327950288",
            "0.6366197723675813430755350534900574481378",
            "-1.903488962019326609096320163014604922082e-25",
            "1.570796326794896619231321691639751442099",
            "0.5235987755982988730771072305465838140329",
            "1.732050807568877293527446341505872366943",
            "0.2679491924311227064725536584941276330572",
            "1.442695040888963407359924681001892137427",
            "1.688525005076197806790396056774985255254e-15",
            "1.414213562373095048801688724209698078570"]
for lit in literals:
    x = F(Decimal(lit))
    p = parts(round64(x))
    print('    {"%s", %sL, {%s, %d, 0x%016XULL}},' % (lit, lit, "true" if p[0] else "false", p[1], p[2]))

# The functions at a few points, from 300-bit arithmetic rounded to 64 bits.
from mpmath import mp, mpf
mp.prec = 300
def mp_to_frac(y):
    sign, man, exp, _ = y._mpf_
    f = F(int(man)) * (F(2) ** exp if exp >= 0 else F(1, 2 ** (-exp)))
    return -f if sign else f
print("// functions: name, x (a double), f(x) rounded once")
points = {
    "sin": [0.5, 1.0, 2.0, 3.0, 3.14159265358979, 4.5, 6.0, 6.283185307179586, -0.7853981633974483, 1e-5, 100.0],
    "cos": [0.5, 1.0, 1.5707963267948966, 2.0, 3.0, 4.5, 6.0, -2.5, 1e-5, 100.0],
    "atan": [0.1, 0.25, 0.2679491924311227, 0.5, 0.5773502691896257, 1.0, 2.0, -3.0, 10.0, 1e6, -1e-4],
    "exp": [-3.98, -1.0, -0.5, -1e-3, 0.0, 0.3, 1.0, 2.5, 10.0, -20.0, 100.0],
    "log": [0.5, 0.7, 1.0, 1.5, 2.0, 10.0, 300.0, 932.0, 2.5e-7, 1e20],
}
fns = {"sin": mp.sin, "cos": mp.cos, "atan": mp.atan, "exp": mp.exp, "log": mp.log}
for name, xs in points.items():
    for x in xs:
        y = mp_to_frac(fns[name](mpf(x)))
        p = parts(round64(y))
        print('    {"%s", %r, {%s, %d, 0x%016XULL}},' % (name, x, "true" if p[0] else "false", p[1], p[2]))
