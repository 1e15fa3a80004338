// The 3D ball models of chapters 2, 8 and 9: atoms that turn about two axes
// and draw themselves by a parallel projection (depth shown only by the size
// of the ball), the model that keeps them sorted back to front and draws a
// whole frame with its formula picture, and the eight molecules and lattices.
//
// Model coordinates: +X to the viewer's left, +Y toward the viewer (depth),
// +Z up; the model centre is the origin. One model unit is 1.3 design units,
// on both axes at the display's smaller scale, so models keep their shapes.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/Globali.h"
#include "base/Metrics.h"
#include "drawing/Pomozno.h"
#include "platform/Image.h"
#include "platform/Types.h"

namespace partivo {

// Design units per model unit on the screen; negative because +X points left
// and design y grows downward while +Z points up.
inline constexpr Real ProjectionScaleX = -1.3;
inline constexpr Real ProjectionScaleZ = -1.3;

// Polar angle of (u, v) in radians, in [0, 2*pi), except that u = 0 with v < 0
// gives -pi/2. Only its cosine and sine are used.
Real PolarAngle(Real u, Real v);

// One ball of a model, owned by its model, which says where it is drawn.
class TAtom {
  public:
    TAtom(Real x, Real y, Real z, const BallStyle& style);

    // About the model's Z axis, then about its X axis. Positive angleAboutZ
    // brings a point on the left (+X) toward the viewer; positive angleAboutX
    // lifts a point in front (+Y).
    void Rotate(Real angleAboutZ, Real angleAboutX);
    // Paints the ball; maxRadius (> 0) is the model's largest atom distance.
    void Draw(const BallTarget& target, Real maxRadius) const;

    // Where Draw puts the ball's centre, in pixels of the display image, for
    // the model centre at `origin`.
    Point PixelCentre(const DisplayMetrics& m, Point origin) const;
    // The sprite row Draw uses: 1 (largest, at the front) to 9.
    int SizeClass(const DisplayMetrics& m, Real maxRadius) const;

    BallStyle Style;
    Real X;            // model units
    Real Y;            // model units, depth: larger is nearer
    Real Z;            // model units
    Real AngleXY = 0;  // working values of Rotate, radians
    Real AngleYZ = 0;
    Real Radius;  // distance from the centre at creation, model units
};

// A rotatable model: an ordered list of atoms it owns, kept sorted from the
// farthest to the nearest whenever it draws. Each model class names its
// picture in the formula strip as kFormulaIndex.
class TMolekula {
  protected:
    // Only Create (and a subclass) can make one, so no model is left unbuilt.
    struct Key {
        explicit Key() = default;
    };

  public:
    // Constructs a model of class T, builds its atoms and turns it to its
    // starting orientation, which draws it once.
    template <class T>
    static std::unique_ptr<T> Create(Image& display, const Image& sheet, const Image& formulas,
                                     const DisplayMetrics& metrics) {
        auto model = std::make_unique<T>(Key{}, display, sheet, formulas, metrics);
        model->Construct(T::kFormulaIndex);
        return model;
    }

    TMolekula(Key, Image& display, const Image& sheet, const Image& formulas,
              const DisplayMetrics& metrics);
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
    // Where and how large an atom of this model is drawn.
    Point PixelCentre(const TAtom& atom) const;
    int SizeClass(const TAtom& atom) const;

    const DisplayMetrics& Metrics() const { return metrics_; }
    // Draws from now on for another display size or look: the centre moves
    // to its place on the new display; the orientation stays. Draws nothing.
    void SetMetrics(const DisplayMetrics& metrics);

    int OriginX = 0;  // pixels of the display image: the model centre on it
    int OriginY = 0;
    Real MaxRadius = 0;    // model units: largest atom distance from the centre
    int FormulaIndex = 0;  // 0..7, the picture of the formula strip

  protected:
    // The formula index, the centre, Build, then the initial orientation.
    void Construct(int formulaIndex);
    virtual void Build() = 0;
    void AddAtom(const BallStyle& style, Real x, Real y, Real z);

  private:
    // Left of the middle by half the picture's width, so the picture fits beside it.
    void PlaceOrigin();
    void QuickSort(int left, int right);

    std::vector<std::unique_ptr<TAtom>> atoms_;
    Image& display_;
    const Image& sheet_;
    const Image& formulas_;
    DisplayMetrics metrics_;
};

class TMolekulaVoda : public TMolekula {
  public:
    using TMolekula::TMolekula;
    static constexpr int kFormulaIndex = 2;

  protected:
    void Build() override;
};

class TMolekulaMetan : public TMolekula {
  public:
    using TMolekula::TMolekula;
    static constexpr int kFormulaIndex = 3;

  protected:
    void Build() override;
};

class TMolekulaEtan : public TMolekula {
  public:
    using TMolekula::TMolekula;
    static constexpr int kFormulaIndex = 1;

  protected:
    void Build() override;
};

class TMolekulaBenzen : public TMolekula {
  public:
    using TMolekula::TMolekula;
    static constexpr int kFormulaIndex = 0;

  protected:
    void Build() override;
};

// Simple cubic: the eight corners of a cube of edge 200.
class TStrukturaEKM : public TMolekula {
  public:
    using TMolekula::TMolekula;
    static constexpr int kFormulaIndex = 4;

  protected:
    void Build() override;
};

// Body-centred cubic: the corners and the centre.
class TStrukturaPrCKM : public TStrukturaEKM {
  public:
    using TStrukturaEKM::TStrukturaEKM;
    static constexpr int kFormulaIndex = 5;  // its own picture, not the simple cube's

  protected:
    void Build() override;
};

// Face-centred cubic: the corners and the six face centres.
class TStrukturaPlCKM : public TStrukturaEKM {
  public:
    using TStrukturaEKM::TStrukturaEKM;
    static constexpr int kFormulaIndex = 6;

  protected:
    void Build() override;
};

// The NaCl crystal: 27 ions on a 3 x 3 x 3 grid of spacing 100.
class TMolekulaNaCl : public TMolekula {
  public:
    using TMolekula::TMolekula;
    static constexpr int kFormulaIndex = 7;

  protected:
    void Build() override;
};

}  // namespace partivo
