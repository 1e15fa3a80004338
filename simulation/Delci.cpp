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

void TDelec::Draw(const BallTarget& t) const {
    const int px = ScaleX(t.metrics, X) + t.origin.x;
    const int py = ScaleY(t.metrics, Y) + t.origin.y;
    if (IsMolecule(Style)) {
        DrawBall(t.canvas, px, py, MoleculeSpriteByScreen[t.metrics.screenClass], Style.Colour,
                 t.sheet, t.metrics.look3D);
    } else {
        DrawGrain(t.canvas, px, py, GrainSizeClass(Style, t.metrics), Style.Colour - 3, t.sheet);
    }
}

}  // namespace partivo
