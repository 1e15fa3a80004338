// The 3D ball models of chapters 2, 8 and 9: atoms that turn about two axes
// and draw themselves by a parallel projection (depth shown only by the size
// of the ball), the model that keeps them sorted back to front and draws a
// whole frame with its formula picture, and the eight molecules and lattices.
//
// Model coordinates: +X to the viewer's left, +Y toward the viewer (depth),
// +Z up; the model centre is the origin. One model unit is 1.3 design units.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Types.h"
#include "shell/Globali.h"

namespace partivo {

// Design units per model unit on the screen; negative because +X points left
// and design y grows downward while +Z points up.
inline constexpr Real ProjectionScaleX = -1.3;
inline constexpr Real ProjectionScaleZ = -1.3;

// Polar angle of (u, v) in radians, in [0, 2*pi), except that u = 0 with v < 0
// gives -pi/2. Only its cosine and sine are used.
Real PolarAngle(Real u, Real v);

// One ball of a model. Owned by its model; draws on the display's canvas.
class TAtom {
  public:
    TAtom(Canvas& canvas, const Image& sheet, int originX, int originY, Real x, Real y, Real z,
          const BallStyle& style);

    // About the model's Z axis, then about its X axis. Positive angleAboutZ
    // brings a point on the left (+X) toward the viewer; positive angleAboutX
    // lifts a point in front (+Y).
    void Rotate(Real angleAboutZ, Real angleAboutX);
    // Paints the ball; maxRadius (> 0) is the model's largest atom distance.
    void Draw(Real maxRadius) const;

    // Where Draw puts the ball's centre, in pixels of the display image.
    Point PixelCentre() const;
    // The sprite row Draw uses: 1 (largest, at the front) to 9.
    int SizeClass(Real maxRadius) const;

    BallStyle Style;
    Real X;            // model units
    Real Y;            // model units, depth: larger is nearer
    Real Z;            // model units
    Real AngleXY = 0;  // working values of Rotate, radians
    Real AngleYZ = 0;
    Real Radius;  // distance from the centre at creation, model units

  private:
    Canvas& canvas_;
    const Image& sheet_;
    int originX_;  // pixels
    int originY_;
};

// A rotatable model: an ordered list of atoms it owns, kept sorted from the
// farthest to the nearest whenever it draws.
class TMolekula {
  public:
    virtual ~TMolekula() = default;
    TMolekula(const TMolekula&) = delete;
    TMolekula& operator=(const TMolekula&) = delete;

    // Turns every atom (radians), then draws a whole frame.
    void Rotate(Real angleAboutZ, Real angleAboutX);
    // Clears the display and paints the atoms back to front, then the formula.
    virtual void Draw();
    // Copies the model's picture from the formula strip to the display's right edge.
    virtual void DrawFormula();
    // Reorders the atoms by ascending Y (farthest first).
    void SortByDepth();

    int Count() const { return static_cast<int>(atoms_.size()); }
    TAtom& Atom(int i) { return *atoms_[static_cast<std::size_t>(i)]; }
    const TAtom& Atom(int i) const { return *atoms_[static_cast<std::size_t>(i)]; }

    int OriginX = 0;  // pixels: the model centre on the display
    int OriginY = 0;
    Real MaxRadius = 0;    // model units: largest atom distance from the centre
    int FormulaIndex = 0;  // 0..7, the picture of the formula strip

  protected:
    struct BuildTag {};
    // Only stores the images and places the centre; the most-derived class's
    // constructor then calls Construct, where the virtual Build is its own.
    TMolekula(BuildTag, Image& display, const Image& sheet, const Image& formulas,
              int formulaIndex);
    // Build, then the initial orientation (which also draws).
    void Construct();
    virtual void Build() = 0;
    void AddAtom(const BallStyle& style, Real x, Real y, Real z);

  private:
    void QuickSort(int left, int right);

    std::vector<std::unique_ptr<TAtom>> atoms_;
    Image& display_;
    const Image& sheet_;
    const Image& formulas_;
};

class TMolekulaVoda : public TMolekula {
  public:
    TMolekulaVoda(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

class TMolekulaMetan : public TMolekula {
  public:
    TMolekulaMetan(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

class TMolekulaEtan : public TMolekula {
  public:
    TMolekulaEtan(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

class TMolekulaBenzen : public TMolekula {
  public:
    TMolekulaBenzen(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

// Simple cubic: the eight corners of a cube of edge 200.
class TStrukturaEKM : public TMolekula {
  public:
    TStrukturaEKM(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    TStrukturaEKM(BuildTag tag, Image& display, const Image& sheet, const Image& formulas,
                  int formulaIndex)
        : TMolekula(tag, display, sheet, formulas, formulaIndex) {}
    void Build() override;
};

// Body-centred cubic: the corners and the centre.
class TStrukturaPrCKM : public TStrukturaEKM {
  public:
    TStrukturaPrCKM(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

// Face-centred cubic: the corners and the six face centres.
class TStrukturaPlCKM : public TStrukturaEKM {
  public:
    TStrukturaPlCKM(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

// The NaCl crystal: 27 ions on a 3 x 3 x 3 grid of spacing 100.
class TMolekulaNaCl : public TMolekula {
  public:
    TMolekulaNaCl(Image& display, const Image& sheet, const Image& formulas, int formulaIndex);

  protected:
    void Build() override;
};

}  // namespace partivo
