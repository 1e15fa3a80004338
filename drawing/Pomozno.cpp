#include "drawing/Pomozno.h"

#include <limits>

#include "base/DoubleDouble.h"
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

int ImageX(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<Extended>(v) * m.ImageXScale());
}

int ImageY(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<Extended>(v) * m.ImageYScale());
}

int ImageUniform(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<Extended>(v) * m.ImageUniformScale());
}

int UnscaleX(const DisplayMetrics& m, Real p) {
    const Extended factor = 1000.0L / static_cast<Extended>(m.width);
    return RoundHalfEven(static_cast<Extended>(p) * factor);
}

int UnscaleY(const DisplayMetrics& m, Real p) {
    const Extended factor = 620.0L / static_cast<Extended>(m.height);
    return RoundHalfEven(static_cast<Extended>(p) * factor);
}

std::optional<Real> QuickDistance(Real x1, Real y1, Real x2, Real y2) {
    using namespace double_double;
    const DoubleDouble dx = TwoSum(x1, -x2), dy = TwoSum(y1, -y2);
    const DoubleDouble d = Sqrt(dx * dx + dy * dy);
    // Six Extended roundings, no cancellation: within 3 units of the root.
    return Settled(d, 4.0 * kExtendedUnit * Magnitude(d));
}

Real Distance(Real x1, Real y1, Real x2, Real y2) {
    if constexpr (kExtendedInSoftware) {
        if (const auto d = QuickDistance(x1, y1, x2, y2)) return *d;
    }
    const Extended dx = static_cast<Extended>(x1) - x2;
    const Extended dy = static_cast<Extended>(y1) - y2;
    return static_cast<Real>(Sqrt(dx * dx + dy * dy));
}

Real Power(Real base, Real exponent) {
    return static_cast<Real>(
        Exp(static_cast<Extended>(exponent) * Log(static_cast<Extended>(base))));
}

Point MakePoint(int x, int y) { return {x, y}; }

void BlitMasked(Canvas& canvas, int destX, int destY, const Image& sheet, int spriteLeft,
                int spriteTop, int width, int height, int maskLeft, int maskTop) {
    // One pass of AND-with-mask then XOR-with-sprite per pixel: the same result
    // as the two raster copies, at half the memory traffic.
    canvas.CopyMasked({destX, destY, destX + width, destY + height}, sheet.GetCanvas(),
                      {spriteLeft, spriteTop}, {maskLeft, maskTop});
}

Rect BallBox(int x, int y, int sizeClass, bool look3D, int scale) {
    const int k = scale;
    const int h = BallRowHeight(sizeClass) / 2;
    // The sprite's corner lies h - 1 plain pixels up and left of the centre.
    if (look3D) {
        const Point corner{x - k * (h - 1), y - k * (h - 1)};
        return {corner.x, corner.y, corner.x + k * 43,
                corner.y + k * (BallRowHeight(sizeClass) - 2)};
    }
    return {x - k * h, y - k * h, x + k * h, y + k * h};
}

Rect GrainBox(int x, int y, int sizeClass, int scale) {
    const int k = scale;
    const int t0 = GrainSpriteY[sizeClass - 1];
    const int t1 = GrainSpriteY[sizeClass];
    const int h = (t1 - t0) / 2;
    return {x - k * h, y - k * h, x - k * h + k * 70, y - k * h + k * (t1 - t0 - 2)};
}

namespace {

// The part of the masked copy of `box` from the sheet's sprite and mask
// corners that can change its destination.
Rect MaskedCopyInk(const Rect& box, const Image& sheet, Point sprite, Point mask) {
    const Bitmap& b = sheet.GetBitmap();
    Rect ink;
    for (int y = 0; y < box.Height(); ++y) {
        for (int x = 0; x < box.Width(); ++x) {
            // The copy: d := ((d AND m) XOR s) with the top byte set.
            const Color m = b.PixelOr(mask.x + x, mask.y + y, kWhite) | 0xFF000000u;
            const Color s = b.PixelOr(sprite.x + x, sprite.y + y, kBlack) & 0x00FFFFFFu;
            if (m != kWhite || s != 0) {
                ink = Bounds(ink, {box.left + x, box.top + y, box.left + x + 1, box.top + y + 1});
            }
        }
    }
    return ink;
}

}  // namespace

Rect BallInk(int x, int y, int sizeClass, int colour, const Image& sheet, bool look3D, int scale) {
    const Rect box = BallBox(x, y, sizeClass, look3D, scale);
    if (!look3D) return box;
    const int left = scale * BallSpriteColumnX[colour];
    const int top = scale * BallSpriteY[sizeClass - 1];
    return MaskedCopyInk(box, sheet, {left, top}, {left + scale * 145, top});
}

Rect GrainInk(int x, int y, int sizeClass, int grainColour, const Image& sheet, int scale) {
    const int left = scale * GrainSpriteColumnX[grainColour];
    const int top = scale * GrainSpriteY[sizeClass - 1];
    return MaskedCopyInk(GrainBox(x, y, sizeClass, scale), sheet, {left, top},
                         {left + scale * 145, top});
}

void DrawBall(Canvas& canvas, int x, int y, int sizeClass, int colour, const Image& sheet,
              bool look3D, int scale) {
    const int k = scale;
    const Rect box = BallBox(x, y, sizeClass, look3D, scale);
    if (look3D) {
        const int left = BallSpriteColumnX[colour];
        const int t0 = BallSpriteY[sizeClass - 1];
        BlitMasked(canvas, box.left, box.top, sheet, k * left, k * t0, box.Width(), box.Height(),
                   k * (left + 145), k * t0);
        return;
    }
    canvas.pen = Pen{kBlack, PenStyle::Solid, k};
    canvas.brush = Brush{0xFF000000u | FlatBallColours[colour], BrushStyle::Solid};
    canvas.Ellipse(box.left, box.top, box.right, box.bottom);
}

void DrawGrain(Canvas& canvas, int x, int y, int sizeClass, int grainColour, const Image& sheet,
               int scale) {
    const int k = scale;
    const Rect box = GrainBox(x, y, sizeClass, scale);
    const int t0 = GrainSpriteY[sizeClass - 1];
    const int left = GrainSpriteColumnX[grainColour];
    BlitMasked(canvas, box.left, box.top, sheet, k * left, k * t0, box.Width(), box.Height(),
               k * (left + 145), k * t0);
}

void DrawBackground(Image& image, const Image& sheet, int scale) {
    const int tile = 37 * scale;
    const Rect source{8 * scale, 516 * scale, 8 * scale + tile, 516 * scale + tile};
    Canvas& canvas = image.GetCanvas();
    for (int y = 0; y <= image.Height(); y += tile) {
        for (int x = 0; x <= image.Width(); x += tile) {
            canvas.CopyRect({x, y, x + tile, y + tile}, sheet.GetCanvas(), source);
        }
    }
}

namespace {

// A name vertically centred on its ball at x = 40. One that is wider than the
// image (many a translation is) takes the largest smaller size that fits,
// down to kMinLegendPixels. The size is chosen in plain pixels, then drawn
// `scale` times as large, so every scale chooses alike.
void WriteLegendName(Canvas& canvas, int plainWidth, int centreY, std::string_view name,
                     const Font& font, int scale) {
    Font plain = font;
    while (plain.pixelHeight > kMinLegendPixels &&
           40 + MeasureText(plain, name).width > plainWidth - 1) {
        --plain.pixelHeight;
    }
    canvas.font = plain;
    canvas.font.pixelHeight = plain.pixelHeight * scale;
    canvas.TextOut(40 * scale, centreY * scale - canvas.TextHeight("V") / 2, name);
    canvas.font = font;
}

}  // namespace

void DrawLegend(Image& image, int legend, const Image& sheet, const Font& font, bool look3D,
                int scale) {
    ClearImage(image);
    Canvas& canvas = image.GetCanvas();
    canvas.font = font;
    DrawBall(canvas, 18 * scale, 18 * scale, 7, LegendColourA[legend], sheet, look3D, scale);
    DrawBall(canvas, 18 * scale, 48 * scale, 9, LegendColourB[legend], sheet, look3D, scale);
    canvas.brush.color = kWhite;
    const int plainWidth = image.Width() / scale;
    WriteLegendName(canvas, plainWidth, 18, Translate(LegendNameA[legend]), font, scale);
    WriteLegendName(canvas, plainWidth, 48, Translate(LegendNameB[legend]), font, scale);
}

void ClearImage(Image& image) {
    image.GetCanvas().FillWhite({0, 0, image.Width(), image.Height()});
}

}  // namespace partivo
