// TDelec: one particle of an experiment, a gas molecule or a dust grain.
// It only draws itself; the experiment that owns it moves it through its
// public fields.
#pragma once

#include <bitset>

#include "base/Globali.h"
#include "base/Metrics.h"
#include "drawing/Pomozno.h"
#include "platform/Types.h"

namespace partivo {

// The collision pass records partners by index in a 256-bit set, so an
// experiment holds at most this many particles.
inline constexpr int kMaxParticles = 256;

// Collision radius in horizontal design units of a particle drawn with
// `style` on the display `m`.
int ParticleRadius(const BallStyle& style, const DisplayMetrics& m);

// How near a particle's centre comes to a wall line, in design units of each
// axis: the ball or grain as drawn crosses a wall's 2-pixel line by at most
// one pixel (the axes scale apart), and never nearer than the collision
// radius, which keeps the spacing wherever that is enough.
struct WallRadii {
    int x;
    int y;
    friend bool operator==(WallRadii, WallRadii) = default;
};
WallRadii WallRadiiOf(const BallStyle& style, const DisplayMetrics& m);

class TDelec {
  public:
    // The radius follows from the style and the display the particle is made for.
    TDelec(const DisplayMetrics& metrics, Real x, Real y, Real vx, Real vy, Real mass,
           const BallStyle& style);
    virtual ~TDelec() = default;
    TDelec(const TDelec&) = delete;
    TDelec& operator=(const TDelec&) = delete;

    // Draws the particle at its position; erases nothing.
    virtual void Draw(const BallTarget& target) const;
    // The same with its PixelCentre for the target already worked out.
    void DrawAt(const BallTarget& target, Point centre) const;
    // Where Draw puts the centre, in pixels of a display with these metrics
    // and origin.
    Point PixelCentre(const DisplayMetrics& metrics, Point origin) const;
    // The pixels Draw can change with this sheet and metrics, relative to
    // the centre. It reads the sprite pixel by pixel: keep it.
    Rect DrawnBox(const Image& sheet, const DisplayMetrics& metrics) const;
    // The radii for being drawn on the display `m` (a new size or screen class).
    void FitTo(const DisplayMetrics& m);

    Real X;  // centre, design units
    Real Y;
    Real PrevX;  // centre before the last motion sub-step
    Real PrevY;
    Real VX;  // design units per unit of time
    Real VY;
    BallStyle Style;  // Colour 1..3 molecule, 4..5 dust grain kind 1..2
    Real Mass;        // atomic mass units
    int Radius;       // collision radius, horizontal design units
    int WallRadiusX;  // nearest approach to a vertical wall line, design units
    int WallRadiusY;  // nearest approach to a horizontal wall line, design units
    std::bitset<kMaxParticles> CollidedWith;  // partners already handled this step
    int ForceWeight;                          // factor on the intermolecular force
};

}  // namespace partivo
