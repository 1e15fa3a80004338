#include "models/Mol3D.h"

#include <cstddef>
#include <utility>

#include "base/Assert.h"
#include "base/ExtendedMath.h"

namespace partivo {

namespace {

// Coordinates are stored as Reals after every step and computed wider in between.
Real Hypot(Real a, Real b) {
    const Extended la = a;
    const Extended lb = b;
    return static_cast<Real>(Sqrt(la * la + lb * lb));
}

}  // namespace

Real PolarAngle(Real u, Real v) {
    Extended a;
    if (u == 0) {
        a = static_cast<Extended>(Sign(v)) * kPi * 0.5L;
    } else {
        a = Atan(static_cast<Extended>(v) / static_cast<Extended>(u));
    }
    const Real su = Sign(u);
    if (su == -1) a += kPi;
    if (su == 1 && Sign(v) == -1) a += 2 * kPi;
    return static_cast<Real>(a);
}

// --- TAtom -----------------------------------------------------------------

TAtom::TAtom(Real x, Real y, Real z, const BallStyle& style)
    : Style(style),
      X(x),
      Y(y),
      Z(z),
      Radius(static_cast<Real>(Sqrt(static_cast<Extended>(x) * x +
                                         static_cast<Extended>(y) * y +
                                         static_cast<Extended>(z) * z))) {}

void TAtom::Rotate(Real angleAboutZ, Real angleAboutX) {
    // Each turn works on the polar form of one coordinate pair, so the
    // distance from the axis is kept up to the rounding of the store.
    AngleXY = PolarAngle(X, Y);
    Real r = Hypot(X, Y);
    AngleXY = static_cast<Real>(static_cast<Extended>(AngleXY) + angleAboutZ);
    X = static_cast<Real>(r * Cos(static_cast<Extended>(AngleXY)));
    Y = static_cast<Real>(r * Sin(static_cast<Extended>(AngleXY)));

    AngleYZ = PolarAngle(Y, Z);
    r = Hypot(Y, Z);
    AngleYZ = static_cast<Real>(static_cast<Extended>(AngleYZ) + angleAboutX);
    Y = static_cast<Real>(r * Cos(static_cast<Extended>(AngleYZ)));
    Z = static_cast<Real>(r * Sin(static_cast<Extended>(AngleYZ)));
}

Point TAtom::PixelCentre(const DisplayMetrics& m, Point origin) const {
    const Real dx = static_cast<Real>(static_cast<Extended>(ProjectionScaleX) * X);
    const Real dy = static_cast<Real>(static_cast<Extended>(ProjectionScaleZ) * Z);
    // One scale for both axes: a cube stays square on any display.
    return {ImageUniform(m, dx) + origin.x, ImageUniform(m, dy) + origin.y};
}

int TAtom::SizeClass(const DisplayMetrics& m, Real maxRadius) const {
    const bool small = Style.Size == 1;
    const int base = m.smallScreen ? (small ? 6 : 3) : (small ? 4 : 1);
    // 0 at the very front, 4 at the very back.
    const Extended step = 2.0L / static_cast<Extended>(maxRadius);
    const int depth = RoundHalfEven((static_cast<Extended>(maxRadius) - Y) * step);
    const int sizeClass = base + depth;
    return sizeClass > 9 ? 9 : sizeClass;
}

void TAtom::Draw(const BallTarget& t, Real maxRadius) const {
    const Point centre = PixelCentre(t.metrics, t.origin);
    DrawBall(t.canvas, centre.x, centre.y, SizeClass(t.metrics, maxRadius), Style.Colour, t.sheet,
             t.metrics.look3D, t.metrics.pixelScale);
}

// --- TMolekula -------------------------------------------------------------

TMolekula::TMolekula(Key, Image& display, const Image& sheet, const Image& formulas,
                     const DisplayMetrics& metrics)
    : display_(display), sheet_(sheet), formulas_(formulas), metrics_(metrics) {
    // Room for the largest model, so that no drawing ever allocates.
    atoms_.reserve(30);
}

void TMolekula::Construct(int formulaIndex) {
    FormulaIndex = formulaIndex;
    PlaceOrigin();
    Build();
    Rotate(1.0, -0.3);
}

void TMolekula::PlaceOrigin() {
    PARTIVO_ASSERT(FormulaIndex >= 0 && FormulaIndex < static_cast<int>(FormulaWidth.size()));
    const int k = metrics_.pixelScale;
    OriginX =
        ImageX(metrics_, 1000) / 2 - k * FormulaWidth[static_cast<std::size_t>(FormulaIndex)] / 2;
    OriginY = ImageY(metrics_, 620) / 2;
}

void TMolekula::SetMetrics(const DisplayMetrics& metrics) {
    metrics_ = metrics;
    PlaceOrigin();
}

Point TMolekula::PixelCentre(const TAtom& atom) const {
    return atom.PixelCentre(metrics_, {OriginX, OriginY});
}

int TMolekula::SizeClass(const TAtom& atom) const { return atom.SizeClass(metrics_, MaxRadius); }

void TMolekula::AddAtom(const BallStyle& style, Real x, Real y, Real z) {
    const Real r = static_cast<Real>(Sqrt(static_cast<Extended>(x) * x +
                                               static_cast<Extended>(y) * y +
                                               static_cast<Extended>(z) * z));
    if (r > MaxRadius) MaxRadius = r;
    atoms_.push_back(std::make_unique<TAtom>(x, y, z, style));
}

void TMolekula::Rotate(Real angleAboutZ, Real angleAboutX) {
    for (auto& atom : atoms_) atom->Rotate(angleAboutZ, angleAboutX);
    Draw();
}

void TMolekula::SortByDepth() {
    if (!atoms_.empty()) QuickSort(0, Count() - 1);
}

// Equal depths are exchanged too; which of two equally deep balls ends up
// later (and covers the other) is decided by exactly this procedure.
void TMolekula::QuickSort(int left, int right) {
    int i = left;
    int j = right;
    const Real pivot = atoms_[static_cast<std::size_t>((left + right) / 2)]->Y;
    do {
        while (atoms_[static_cast<std::size_t>(i)]->Y < pivot) ++i;
        while (atoms_[static_cast<std::size_t>(j)]->Y > pivot) --j;
        if (i <= j) {
            std::swap(atoms_[static_cast<std::size_t>(i)], atoms_[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (left < j) QuickSort(left, j);
    if (i < right) QuickSort(i, right);
}

void TMolekula::Draw() {
    SortByDepth();
    ClearImage(display_);
    const BallTarget balls{display_.GetCanvas(), sheet_, metrics_, {OriginX, OriginY}};
    for (const auto& atom : atoms_) atom->Draw(balls, MaxRadius);
    DrawFormula();
}

void TMolekula::DrawFormula() {
    const auto i = static_cast<std::size_t>(FormulaIndex);
    // The strip of the display's pixel scale: every place in it k times as far.
    const int k = metrics_.pixelScale;
    const int w = k * FormulaWidth[i];
    const int h = k * FormulaHeight[i];
    // A molecule's formula stands in from the edge; a lattice picture touches it.
    const int margin = FormulaIndex <= 3 ? 40 * k : 0;
    const Rect source{k * FormulaX[i], 0, k * FormulaX[i] + w, h};
    const int left = ImageX(metrics_, 1000) - w - margin;
    const int top = ImageY(metrics_, 620) / 2 - h / 2;
    Canvas& canvas = display_.GetCanvas();
    canvas.copyMode = CopyMode::SrcCopy;
    canvas.CopyRect({left, top, left + w, top + h}, formulas_.GetCanvas(), source);
}

// --- the eight models --------------------------------------------------------

void TMolekulaVoda::Build() {
    // H-O-H 104.5 degrees, both bonds 70.71 (50 x sqrt 2) long; the centre
    // on the axis, 58.31 from each hydrogen.
    AddAtom(HydrogenStyle, -55.91, 16.56, 0);
    AddAtom(HydrogenStyle, 55.91, 16.56, 0);
    AddAtom(OxygenStyle, 0, -26.73, 0);
}

void TMolekulaMetan::Build() {
    // A regular tetrahedron round the carbon, every C-H bond b = 104.82 long
    // (1.087 of ethane's 1.535 for its C-C of 148.02: the two drawn to one
    // scale): one hydrogen straight up, three at height -b / 3 and
    // b x 2 sqrt(2) / 3 from the axis, 120 degrees apart.
    AddAtom(CarbonStyle, 0, 0, 0);
    AddAtom(HydrogenStyle, -85.58, -49.41, -34.94);
    AddAtom(HydrogenStyle, 85.58, -49.41, -34.94);
    AddAtom(HydrogenStyle, 0, 98.82, -34.94);
    AddAtom(HydrogenStyle, 0, 0, 104.82);
}

void TMolekulaEtan::Build() {
    // C-C 148.02 along Z, C-H 0.71 of it (105.1), H-C-C 111 degrees; each
    // carbon's hydrogens 120 degrees apart round the axis, the two sets
    // turned 60 degrees against each other (staggered).
    AddAtom(HydrogenStyle, 9.8, 97.63, -111.68);
    AddAtom(HydrogenStyle, 89.44, 40.35, 111.68);
    AddAtom(HydrogenStyle, 79.67, -57.27, -111.68);
    AddAtom(HydrogenStyle, -9.8, -97.63, 111.68);
    AddAtom(HydrogenStyle, -89.44, -40.35, -111.68);
    AddAtom(HydrogenStyle, -79.67, 57.27, 111.68);
    AddAtom(CarbonStyle, 0, 0, -74.01);
    AddAtom(CarbonStyle, 0, 0, 74.01);
}

void TMolekulaBenzen::Build() {
    // Each carbon followed by its hydrogen, round the ring: C-C 99.94, C-H
    // 77.55 outward from the centre (1.084 of the ring's 1.397).
    AddAtom(CarbonStyle, 9.998, 99.5, 0);
    AddAtom(HydrogenStyle, 17.75, 176.66, 0);
    AddAtom(CarbonStyle, 91.1, 41.1, 0);
    AddAtom(HydrogenStyle, 161.79, 72.99, 0);
    AddAtom(CarbonStyle, 81.17, -59.39, 0);
    AddAtom(HydrogenStyle, 143.76, -105.18, 0);
    AddAtom(CarbonStyle, -9.998, -99.5, 0);
    AddAtom(HydrogenStyle, -17.75, -176.66, 0);
    AddAtom(CarbonStyle, -91.1, -41.1, 0);
    AddAtom(HydrogenStyle, -161.79, -72.99, 0);
    AddAtom(CarbonStyle, -81.17, 59.39, 0);
    AddAtom(HydrogenStyle, -143.76, 105.18, 0);
}

void TStrukturaEKM::Build() {
    AddAtom(LatticeAtomStyle, -100, -100, -100);
    AddAtom(LatticeAtomStyle, 100, -100, -100);
    AddAtom(LatticeAtomStyle, -100, 100, -100);
    AddAtom(LatticeAtomStyle, 100, 100, -100);
    AddAtom(LatticeAtomStyle, -100, -100, 100);
    AddAtom(LatticeAtomStyle, 100, -100, 100);
    AddAtom(LatticeAtomStyle, -100, 100, 100);
    AddAtom(LatticeAtomStyle, 100, 100, 100);
}

void TStrukturaPrCKM::Build() {
    TStrukturaEKM::Build();
    AddAtom(LatticeAtomStyle, 0, 0, 0);
}

void TStrukturaPlCKM::Build() {
    TStrukturaEKM::Build();
    AddAtom(LatticeAtomStyle, 0, -100, 0);
    AddAtom(LatticeAtomStyle, 0, 100, 0);
    AddAtom(LatticeAtomStyle, 100, 0, 0);
    AddAtom(LatticeAtomStyle, -100, 0, 0);
    AddAtom(LatticeAtomStyle, 0, 0, 100);
    AddAtom(LatticeAtomStyle, 0, 0, -100);
}

void TMolekulaNaCl::Build() {
    // Layer by layer (Z = 0, 100, -100), row by row (Y likewise), X likewise;
    // sodium where i + j + k is even, so the centre is sodium, the corners chlorine.
    for (int k : {0, 1, -1}) {
        for (int j : {0, 1, -1}) {
            for (int i : {0, -1, 1}) {
                const bool sodium = (i + j + k) % 2 == 0;
                AddAtom(sodium ? SodiumStyle : ChlorineStyle, 100.0 * i, 100.0 * j, 100.0 * k);
            }
        }
    }
}

}  // namespace partivo
