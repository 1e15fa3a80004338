#include "simulation/Delci.h"

namespace partivo {
namespace {

bool IsMolecule(const BallStyle& style) { return style.Colour <= 3; }

int GrainSizeClass(const BallStyle& style, const DisplayMetrics& m) {
    return GrainSpriteBySize[m.smallScreen ? 1 : 0][style.Size - 1];
}

}  // namespace

int ParticleRadius(const BallStyle& style, const DisplayMetrics& m) {
    if (IsMolecule(style)) {
        // A molecule collides 3 units inside half its drawn ball.
        const int d = BallRowHeight(MoleculeSpriteByScreen[m.screenClass]);
        return UnscaleX(m, d) / 2 - 3;
    }
    return UnscaleX(m, GrainRadiusPx[m.smallScreen ? 1 : 0][style.Colour - 4][style.Size - 1]);
}

TDelec::TDelec(const DisplayMetrics& metrics, Real x, Real y, Real vx, Real vy, Real mass,
               const BallStyle& style)
    : X(x),
      Y(y),
      PrevX(x),
      PrevY(y),
      VX(vx),
      VY(vy),
      Style(style),
      Mass(mass),
      Radius(ParticleRadius(style, metrics)),
      ForceWeight(1) {}

Point TDelec::PixelCentre(const DisplayMetrics& m, Point origin) const {
    return {ScaleX(m, X) + origin.x, ScaleY(m, Y) + origin.y};
}

Rect TDelec::DrawnBox(const Image& sheet, const DisplayMetrics& m) const {
    if (IsMolecule(Style)) {
        return BallInk(0, 0, MoleculeSpriteByScreen[m.screenClass], Style.Colour, sheet, m.look3D);
    }
    return GrainInk(0, 0, GrainSizeClass(Style, m), Style.Colour - 3, sheet);
}

void TDelec::Draw(const BallTarget& t) const {
    const Point c = PixelCentre(t.metrics, t.origin);
    if (IsMolecule(Style)) {
        DrawBall(t.canvas, c.x, c.y, MoleculeSpriteByScreen[t.metrics.screenClass], Style.Colour,
                 t.sheet, t.metrics.look3D);
    } else {
        DrawGrain(t.canvas, c.x, c.y, GrainSizeClass(Style, t.metrics), Style.Colour - 3, t.sheet);
    }
}

}  // namespace partivo
