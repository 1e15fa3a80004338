#include "simulation/Delci.h"

#include <algorithm>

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

WallRadii WallRadiiOf(const BallStyle& style, const DisplayMetrics& m) {
    const int reach = IsMolecule(style) ? BallReachPx(MoleculeSpriteByScreen[m.screenClass])
                                        : GrainReachPx[GrainSizeClass(style, m)];
    // A wall's line covers the pixel its end is scaled to and the one before
    // it; a ball one pixel past it is allowed. So the centre's pixel must lie
    // reach - 2 pixels from the line's: more than that many design units
    // times the units per pixel (1000 / width across, 620 / height down), as
    // the centre and the wall are each rounded to their pixel.
    const int pixels = reach - 2;
    const int x = pixels * 1000 / m.width + 1;
    const int y = pixels * 620 / m.height + 1;
    const int radius = ParticleRadius(style, m);
    return {std::max(x, radius), std::max(y, radius)};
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
      ForceWeight(1) {
    FitTo(metrics);
}

void TDelec::FitTo(const DisplayMetrics& m) {
    Radius = ParticleRadius(Style, m);
    const WallRadii wall = WallRadiiOf(Style, m);
    WallRadiusX = wall.x;
    WallRadiusY = wall.y;
}

Point TDelec::PixelCentre(const DisplayMetrics& m, Point origin) const {
    return {ImageX(m, X) + origin.x, ImageY(m, Y) + origin.y};
}

Rect TDelec::DrawnBox(const Image& sheet, const DisplayMetrics& m) const {
    const int k = m.pixelScale;
    if (IsMolecule(Style)) {
        return BallInk(0, 0, MoleculeSpriteByScreen[m.screenClass], Style.Colour, sheet, m.look3D,
                       k);
    }
    return GrainInk(0, 0, GrainSizeClass(Style, m), Style.Colour - 3, sheet, k);
}

void TDelec::Draw(const BallTarget& t) const { DrawAt(t, PixelCentre(t.metrics, t.origin)); }

void TDelec::DrawAt(const BallTarget& t, Point c) const {
    const int k = t.metrics.pixelScale;
    if (IsMolecule(Style)) {
        DrawBall(t.canvas, c.x, c.y, MoleculeSpriteByScreen[t.metrics.screenClass], Style.Colour,
                 t.sheet, t.metrics.look3D, k);
    } else {
        DrawGrain(t.canvas, c.x, c.y, GrainSizeClass(Style, t.metrics), Style.Colour - 3, t.sheet,
                  k);
    }
}

}  // namespace partivo
