#include "drawing/Pomozno.h"

#include <limits>

#include "base/ExtendedMath.h"
#include "base/Globali.h"
#include "i18n/Catalogue.h"

namespace partivo {

int RoundHalfEven(Extended v) {
    // A display of size 0 makes the unscaling factor infinite; converting an
    // infinity or NaN to int is undefined, so such values saturate instead.
    using Limits = std::numeric_limits<int>;
    if (v != v) return 0;
    if (v >= static_cast<Extended>(Limits::max())) return Limits::max();
    if (v <= static_cast<Extended>(Limits::min())) return Limits::min();
    return static_cast<int>(NearestInteger(v));
}

// The factor is formed first in extended precision, then multiplied: the
// extended 0.001 and 1/620 lie a hair below the exact fractions, and that
// decides products that would end in exactly one half.
int ScaleX(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<Extended>(v) * m.XScale());
}

int ScaleY(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<Extended>(v) * m.YScale());
}

int ScaleUniform(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<Extended>(v) * m.UniformScale());
}

int UnscaleX(const DisplayMetrics& m, Real p) {
    const Extended factor = 1000.0L / static_cast<Extended>(m.width);
    return RoundHalfEven(static_cast<Extended>(p) * factor);
}

int UnscaleY(const DisplayMetrics& m, Real p) {
    const Extended factor = 620.0L / static_cast<Extended>(m.height);
    return RoundHalfEven(static_cast<Extended>(p) * factor);
}

Real Distance(Real x1, Real y1, Real x2, Real y2) {
    const Extended dx = static_cast<Extended>(x1) - x2;
    const Extended dy = static_cast<Extended>(y1) - y2;
    return static_cast<Real>(Sqrt(dx * dx + dy * dy));
}

Real Sign(Real x) {
    if (x == 0) return 0.0;
    return x > 0 ? 1.0 : -1.0;
}

Real Power(Real base, Real exponent) {
    return static_cast<Real>(
        Exp(static_cast<Extended>(exponent) * Log(static_cast<Extended>(base))));
}

int IntMax(int a, int b) { return a > b ? a : b; }
int IntMin(int a, int b) { return a < b ? a : b; }
Point MakePoint(int x, int y) { return {x, y}; }

void BlitMasked(Canvas& canvas, int destX, int destY, const Image& sheet, int spriteLeft,
                int spriteTop, int width, int height, int maskLeft, int maskTop) {
    // One pass of AND-with-mask then XOR-with-sprite per pixel: the same result
    // as the two raster copies, at half the memory traffic.
    canvas.CopyMasked({destX, destY, destX + width, destY + height}, sheet.GetCanvas(),
                      {spriteLeft, spriteTop}, {maskLeft, maskTop});
}

void DrawBall(Canvas& canvas, int x, int y, int sizeClass, int colour, const Image& sheet,
              bool look3D) {
    const int t0 = BallSpriteY[sizeClass - 1];
    const int h = BallRowHeight(sizeClass) / 2;
    if (look3D) {
        const int left = BallSpriteColumnX[colour];
        BlitMasked(canvas, x - h + 1, y - h + 1, sheet, left, t0, 43, BallRowHeight(sizeClass) - 2,
                   left + 145, t0);
        return;
    }
    canvas.pen = Pen{kBlack, PenStyle::Solid, 1};
    canvas.brush = Brush{0xFF000000u | FlatBallColours[colour], BrushStyle::Solid};
    canvas.Ellipse(x - h, y - h, x + h, y + h);
}

void DrawGrain(Canvas& canvas, int x, int y, int sizeClass, int grainColour, const Image& sheet) {
    const int t0 = GrainSpriteY[sizeClass - 1];
    const int t1 = GrainSpriteY[sizeClass];
    const int h = (t1 - t0) / 2;
    const int left = GrainSpriteColumnX[grainColour];
    BlitMasked(canvas, x - h, y - h, sheet, left, t0, 70, t1 - t0 - 2, left + 145, t0);
}

void DrawBackground(Image& image, const Image& sheet) {
    constexpr int kTile = 37;
    constexpr Rect kSource{8, 516, 8 + kTile, 516 + kTile};
    Canvas& canvas = image.GetCanvas();
    for (int y = 0; y <= image.Height(); y += kTile) {
        for (int x = 0; x <= image.Width(); x += kTile) {
            canvas.CopyRect({x, y, x + kTile, y + kTile}, sheet.GetCanvas(), kSource);
        }
    }
}

namespace {

// A name vertically centred on its ball at x = 40. One that is wider than the
// image (many a translation is) takes the largest smaller size that fits,
// down to kMinLegendPixels.
void WriteLegendName(Canvas& canvas, int imageWidth, int centreY, std::string_view name,
                     const Font& font) {
    canvas.font = font;
    while (canvas.font.pixelHeight > kMinLegendPixels &&
           40 + MeasureText(canvas.font, name).width > imageWidth - 1) {
        --canvas.font.pixelHeight;
    }
    canvas.TextOut(40, centreY - canvas.TextHeight("V") / 2, name);
    canvas.font = font;
}

}  // namespace

void DrawLegend(Image& image, int legend, const Image& sheet, const Font& font, bool look3D) {
    ClearImage(image);
    Canvas& canvas = image.GetCanvas();
    canvas.font = font;
    DrawBall(canvas, 18, 18, 7, LegendColourA[legend], sheet, look3D);
    DrawBall(canvas, 18, 48, 9, LegendColourB[legend], sheet, look3D);
    canvas.brush.color = kWhite;
    WriteLegendName(canvas, image.Width(), 18, Translate(LegendNameA[legend]), font);
    WriteLegendName(canvas, image.Width(), 48, Translate(LegendNameB[legend]), font);
}

void ClearImage(Image& image) {
    image.GetCanvas().FillWhite({0, 0, image.Width(), image.Height()});
}

}  // namespace partivo
