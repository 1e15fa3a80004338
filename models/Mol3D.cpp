#include "models/Mol3D.h"

#include <cstddef>
#include <utility>

#include "drawing/Pomozno.h"
#include "platform/ExtendedMath.h"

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

TAtom::TAtom(Canvas& canvas, const Image& sheet, int originX, int originY, Real x, Real y, Real z,
             const BallStyle& style)
    : Style(style),
      X(x),
      Y(y),
      Z(z),
      Radius(static_cast<Real>(Sqrt(static_cast<Extended>(x) * x + static_cast<Extended>(y) * y +
                                    static_cast<Extended>(z) * z))),
      canvas_(canvas),
      sheet_(sheet),
      originX_(originX),
      originY_(originY) {}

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

Point TAtom::PixelCentre() const {
    const Real dx = static_cast<Real>(static_cast<Extended>(ProjectionScaleX) * X);
    const Real dy = static_cast<Real>(static_cast<Extended>(ProjectionScaleZ) * Z);
    return {ScaleX(dx) + originX_, ScaleY(dy) + originY_};
}

int TAtom::SizeClass(Real maxRadius) const {
    const bool small = Style.Size == 1;
    const int base = SmallScreen ? (small ? 6 : 3) : (small ? 4 : 1);
    // 0 at the very front, 4 at the very back.
    const Extended step = 2.0L / static_cast<Extended>(maxRadius);
    const int depth = RoundHalfEven((static_cast<Extended>(maxRadius) - Y) * step);
    const int sizeClass = base + depth;
    return sizeClass > 9 ? 9 : sizeClass;
}

void TAtom::Draw(Real maxRadius) const {
    const Point centre = PixelCentre();
    DrawBall(canvas_, centre.x, centre.y, SizeClass(maxRadius), Style.Colour, sheet_);
}

// --- TMolekula -------------------------------------------------------------

TMolekula::TMolekula(BuildTag, Image& display, const Image& sheet, const Image& formulas,
                     int formulaIndex)
    : FormulaIndex(formulaIndex), display_(display), sheet_(sheet), formulas_(formulas) {
    // Room for the largest model, so that no drawing ever allocates.
    atoms_.reserve(30);
    // Left of the middle by half the picture's width, so the picture fits beside it.
    OriginX = ScaleX(1000) / 2 - FormulaWidth[static_cast<std::size_t>(formulaIndex)] / 2;
    OriginY = ScaleY(620) / 2;
    MaxRadius = 0;
}

void TMolekula::Construct() {
    Build();
    Rotate(1.0, -0.3);
}

void TMolekula::AddAtom(const BallStyle& style, Real x, Real y, Real z) {
    const Real r =
        static_cast<Real>(Sqrt(static_cast<Extended>(x) * x + static_cast<Extended>(y) * y +
                               static_cast<Extended>(z) * z));
    if (r > MaxRadius) MaxRadius = r;
    atoms_.push_back(
        std::make_unique<TAtom>(display_.GetCanvas(), sheet_, OriginX, OriginY, x, y, z, style));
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
    for (const auto& atom : atoms_) atom->Draw(MaxRadius);
    DrawFormula();
}

void TMolekula::DrawFormula() {
    const auto i = static_cast<std::size_t>(FormulaIndex);
    const int w = FormulaWidth[i];
    const int h = FormulaHeight[i];
    // A molecule's formula stands in from the edge; a lattice picture touches it.
    const int margin = FormulaIndex <= 3 ? 40 : 0;
    const Rect source{FormulaX[i], 0, FormulaX[i] + w, h};
    const int left = ScaleX(1000) - w - margin;
    const int top = ScaleY(620) / 2 - h / 2;
    Canvas& canvas = display_.GetCanvas();
    canvas.copyMode = CopyMode::SrcCopy;
    canvas.CopyRect({left, top, left + w, top + h}, formulas_.GetCanvas(), source);
}

// --- the eight models --------------------------------------------------------

TMolekulaVoda::TMolekulaVoda(Image& display, const Image& sheet, const Image& formulas,
                             int formulaIndex)
    : TMolekula(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TMolekulaVoda::Build() {
    FormulaIndex = 2;
    AddAtom(HydrogenStyle, -50, 30, 0);
    AddAtom(HydrogenStyle, 50, 30, 0);
    AddAtom(OxygenStyle, 0, -20, 0);
}

TMolekulaMetan::TMolekulaMetan(Image& display, const Image& sheet, const Image& formulas,
                               int formulaIndex)
    : TMolekula(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TMolekulaMetan::Build() {
    FormulaIndex = 3;
    AddAtom(CarbonStyle, 0, 0, 0);
    AddAtom(HydrogenStyle, -100, -57.7, -75);
    AddAtom(HydrogenStyle, 100, -57.7, -75);
    AddAtom(HydrogenStyle, 0, 115, -75);
    AddAtom(HydrogenStyle, 0, 0, 116.5);
}

TMolekulaEtan::TMolekulaEtan(Image& display, const Image& sheet, const Image& formulas,
                             int formulaIndex)
    : TMolekula(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TMolekulaEtan::Build() {
    FormulaIndex = 1;
    AddAtom(HydrogenStyle, 9.983, 99.5, -110);
    AddAtom(HydrogenStyle, 91.1, 41.1, 110);
    AddAtom(HydrogenStyle, 81.1, -58.3, -110);
    AddAtom(HydrogenStyle, -9.983, -99.5, 110);
    AddAtom(HydrogenStyle, -91.1, -41.1, -110);
    AddAtom(HydrogenStyle, -81.1, 58.3, 110);
    AddAtom(CarbonStyle, 0, 0, -50);
    AddAtom(CarbonStyle, 0, 0, 50);
}

TMolekulaBenzen::TMolekulaBenzen(Image& display, const Image& sheet, const Image& formulas,
                                 int formulaIndex)
    : TMolekula(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TMolekulaBenzen::Build() {
    FormulaIndex = 0;
    // Each carbon followed by its hydrogen, round the ring.
    AddAtom(CarbonStyle, 9.998, 99.5, 0);
    AddAtom(HydrogenStyle, 17.56, 175.12, 0);
    AddAtom(CarbonStyle, 91.1, 41.1, 0);
    AddAtom(HydrogenStyle, 162.5, 72.8, 0);
    AddAtom(CarbonStyle, 81.17, -59.39, 0);
    AddAtom(HydrogenStyle, 142.88, -102.74, 0);
    AddAtom(CarbonStyle, -9.998, -99.5, 0);
    AddAtom(HydrogenStyle, -17.56, -175.12, 0);
    AddAtom(CarbonStyle, -91.1, -41.1, 0);
    AddAtom(HydrogenStyle, -162.5, -72.8, 0);
    AddAtom(CarbonStyle, -81.17, 59.39, 0);
    AddAtom(HydrogenStyle, -142.88, 102.74, 0);
}

TStrukturaEKM::TStrukturaEKM(Image& display, const Image& sheet, const Image& formulas,
                             int formulaIndex)
    : TMolekula(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TStrukturaEKM::Build() {
    FormulaIndex = 4;
    AddAtom(LatticeAtomStyle, -100, -100, -100);
    AddAtom(LatticeAtomStyle, 100, -100, -100);
    AddAtom(LatticeAtomStyle, -100, 100, -100);
    AddAtom(LatticeAtomStyle, 100, 100, -100);
    AddAtom(LatticeAtomStyle, -100, -100, 100);
    AddAtom(LatticeAtomStyle, 100, -100, 100);
    AddAtom(LatticeAtomStyle, -100, 100, 100);
    AddAtom(LatticeAtomStyle, 100, 100, 100);
}

TStrukturaPrCKM::TStrukturaPrCKM(Image& display, const Image& sheet, const Image& formulas,
                                 int formulaIndex)
    : TStrukturaEKM(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TStrukturaPrCKM::Build() {
    TStrukturaEKM::Build();
    AddAtom(LatticeAtomStyle, 0, 0, 0);
    FormulaIndex = 5;
}

TStrukturaPlCKM::TStrukturaPlCKM(Image& display, const Image& sheet, const Image& formulas,
                                 int formulaIndex)
    : TStrukturaEKM(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TStrukturaPlCKM::Build() {
    TStrukturaEKM::Build();
    AddAtom(LatticeAtomStyle, 0, -100, 0);
    AddAtom(LatticeAtomStyle, 0, 100, 0);
    AddAtom(LatticeAtomStyle, 100, 0, 0);
    AddAtom(LatticeAtomStyle, -100, 0, 0);
    AddAtom(LatticeAtomStyle, 0, 0, 100);
    AddAtom(LatticeAtomStyle, 0, 0, -100);
    FormulaIndex = 6;
}

TMolekulaNaCl::TMolekulaNaCl(Image& display, const Image& sheet, const Image& formulas,
                             int formulaIndex)
    : TMolekula(BuildTag{}, display, sheet, formulas, formulaIndex) {
    Construct();
}

void TMolekulaNaCl::Build() {
    FormulaIndex = 7;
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
