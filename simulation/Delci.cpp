#include "simulation/Delci.h"

#include "drawing/Pomozno.h"

namespace partivo {

TDelec::TDelec(partivo::Canvas& canvas, const Image& sheet, int originX, int originY, Real x,
               Real y, Real vx, Real vy, Real mass, const BallStyle& style)
    : OriginX(originX),
      OriginY(originY),
      X(x),
      Y(y),
      PrevX(x),
      PrevY(y),
      VX(vx),
      VY(vy),
      Style(style),
      Mass(mass),
      Radius(0),
      Canvas(&canvas),
      Sheet(&sheet),
      ForceWeight(1) {
    if (Style.Colour <= 3) {
        // A molecule collides 3 units inside half its drawn ball.
        const int s = MoleculeSpriteByScreen[ScreenClass];
        const int d = BallSpriteY[s] - BallSpriteY[s - 1];
        Radius = UnscaleX(d) / 2 - 3;
    } else {
        Radius = UnscaleX(GrainRadiusPx[SmallScreen ? 1 : 0][Style.Colour - 4][Style.Size - 1]);
    }
}

void TDelec::Draw() {
    const int px = ScaleX(X) + OriginX;
    const int py = ScaleY(Y) + OriginY;
    if (Style.Colour <= 3) {
        DrawBall(*Canvas, px, py, MoleculeSpriteByScreen[ScreenClass], Style.Colour, *Sheet);
    } else {
        DrawGrain(*Canvas, px, py, GrainSpriteBySize[SmallScreen ? 1 : 0][Style.Size - 1],
                  Style.Colour - 3, *Sheet);
    }
}

}  // namespace partivo
