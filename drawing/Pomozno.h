// Design units to pixels and back, the small numeric helpers beside them, and
// the drawing of balls, dust grains, the tiled background and the legends.
//
// The design space is 1000 x 620 units and covers the whole display image;
// the conversions take the display's metrics.
#pragma once

#include <optional>

#include "base/Metrics.h"
#include "platform/Canvas.h"
#include "base/Extended.h"
#include "platform/Image.h"
#include "platform/Types.h"

namespace partivo {

// Round to nearest, halves to the even neighbour. Values beyond the int range
// saturate to its ends; NaN gives 0.
int RoundHalfEven(Extended v);

int ScaleX(const DisplayMetrics& m, Real v);
int ScaleY(const DisplayMetrics& m, Real v);
int UnscaleX(const DisplayMetrics& m, Real p);
int UnscaleY(const DisplayMetrics& m, Real p);
// Where something is drawn: design units to pixels of the display image,
// which has pixelScale pixels for each of the layout's (ScaleX and ScaleY
// at a scale of 1). The last at the same scale on both axes.
int ImageX(const DisplayMetrics& m, Real v);
int ImageY(const DisplayMetrics& m, Real v);
int ImageUniform(const DisplayMetrics& m, Real v);

Real Distance(Real x1, Real y1, Real x2, Real y2);
// Distance's result from double-double arithmetic, or nothing where that
// cannot settle its rounding.
std::optional<Real> QuickDistance(Real x1, Real y1, Real x2, Real y2);
// Inline: the physics asks for them for every particle and wall each step.
inline Real Sign(Real x) {
    if (x == 0) return 0.0;
    return x > 0 ? 1.0 : -1.0;
}
// exp(exponent * ln(base)); base > 0.
Real Power(Real base, Real exponent);
inline int IntMax(int a, int b) { return a > b ? a : b; }
inline int IntMin(int a, int b) { return a < b ? a : b; }
Point MakePoint(int x, int y);

// Copies a sprite so that only its non-black pixels replace the destination:
// the mask ANDed in, then the sprite XORed over it. Leaves the canvas in plain copy.
void BlitMasked(Canvas& canvas, int destX, int destY, const Image& sheet, int spriteLeft,
                int spriteTop, int width, int height, int maskLeft, int maskTop);

// The drawing functions take the scale of the sheet and of the image they
// draw on: `scale` pixels for each pixel of the plain sheet (its @2x and @3x
// versions are the same geometry that many times as large), and every
// length that many times as long.

// Where a ball or a grain centred at (x, y) is drawn: the sprite's copy
// rectangle, or the flat circle's bounding box.
Rect BallBox(int x, int y, int sizeClass, bool look3D, int scale = 1);
Rect GrainBox(int x, int y, int sizeClass, int scale = 1);
// Of those, the pixels the drawing can change with this sheet: a sprite
// changes only where its mask is not white or it is not black (a size-7
// ball, 28 pixels across, in a copy rectangle 43 wide). Empty when it
// changes none. Worked out from the sheet's pixels: worth keeping.
Rect BallInk(int x, int y, int sizeClass, int colour, const Image& sheet, bool look3D,
             int scale = 1);
Rect GrainInk(int x, int y, int sizeClass, int grainColour, const Image& sheet, int scale = 1);

// One ball centred at (x, y): a shaded sprite, or a flat circle when look3D is false.
void DrawBall(Canvas& canvas, int x, int y, int sizeClass, int colour, const Image& sheet,
              bool look3D, int scale = 1);
// One dust grain centred at (x, y); grains have no flat look.
void DrawGrain(Canvas& canvas, int x, int y, int sizeClass, int grainColour, const Image& sheet,
               int scale = 1);
// Covers the whole image with the 37 x 37 tile of the sheet.
void DrawBackground(Image& image, const Image& sheet, int scale = 1);
// Legend 0 water, 1 hydrocarbons, 2 NaCl, in the given font (the instruction
// pages' font, at its plain size) on white, the names in the current
// language. A name too wide for the image is drawn smaller, down to
// kMinLegendPixels.
void DrawLegend(Image& image, int legend, const Image& sheet, const Font& font, bool look3D,
                int scale = 1);
inline constexpr int kMinLegendPixels = 13;
// Where the balls of an experiment or a model go: the display's canvas, the
// sprite sheet, the display's metrics and the pixel origin added to every
// scaled position. Made for one frame; the balls themselves keep none of it.
struct BallTarget {
    Canvas& canvas;
    const Image& sheet;
    const DisplayMetrics& metrics;
    Point origin;
};

// Fills the image white.
void ClearImage(Image& image);

}  // namespace partivo
