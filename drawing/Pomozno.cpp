#include "drawing/Pomozno.h"

#include <cmath>

#include "base/Globali.h"

namespace partivo {

// The current rounding mode, which is the default, to nearest with halves to
// even. llrintl rounds as nearbyintl does but is a single x87 store, twenty
// times faster: every scaled position of every frame comes through here.
int RoundHalfEven(long double v) { return static_cast<int>(std::llrintl(v)); }

// The factor is formed first in extended precision, then multiplied: the
// extended 0.001 and 1/620 lie a hair below the exact fractions, and that
// decides products that would end in exactly one half.
int ScaleX(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<long double>(v) * m.XScale());
}

int ScaleY(const DisplayMetrics& m, Real v) {
    return RoundHalfEven(static_cast<long double>(v) * m.YScale());
}

int UnscaleX(const DisplayMetrics& m, Real p) {
    const long double factor = 1000.0L / static_cast<long double>(m.width);
    return RoundHalfEven(static_cast<long double>(p) * factor);
}

int UnscaleY(const DisplayMetrics& m, Real p) {
    const long double factor = 620.0L / static_cast<long double>(m.height);
    return RoundHalfEven(static_cast<long double>(p) * factor);
}

Real Distance(Real x1, Real y1, Real x2, Real y2) {
    const long double dx = static_cast<long double>(x1) - x2;
    const long double dy = static_cast<long double>(y1) - y2;
    return static_cast<Real>(std::sqrt(dx * dx + dy * dy));
}

Real Sign(Real x) {
    if (x == 0) return 0.0;
    return x > 0 ? 1.0 : -1.0;
}

Real Power(Real base, Real exponent) {
    return static_cast<Real>(std::exp(static_cast<long double>(exponent) * std::log(static_cast<long double>(base))));
}

int IntMax(int a, int b) { return a > b ? a : b; }
int IntMin(int a, int b) { return a < b ? a : b; }
Point MakePoint(int x, int y) { return {x, y}; }

void BlitMasked(Canvas& canvas, int destX, int destY, const Image& sheet, int spriteLeft, int spriteTop,
                int width, int height, int maskLeft, int maskTop) {
    // One pass of AND-with-mask then XOR-with-sprite per pixel: the same result
    // as the two raster copies, at half the memory traffic.
    canvas.CopyMasked({destX, destY, destX + width, destY + height}, sheet.GetCanvas(),
                      {spriteLeft, spriteTop}, {maskLeft, maskTop});
}

Rect BallBox(int x, int y, int sizeClass, bool look3D) {
    const int rowHeight = BallRowHeight(sizeClass);
    const int h = rowHeight / 2;
    if (look3D) return {x - h + 1, y - h + 1, x - h + 1 + 43, y - h + 1 + rowHeight - 2};
    return {x - h, y - h, x + h, y + h};
}

Rect GrainBox(int x, int y, int sizeClass) {
    const int t0 = GrainSpriteY[sizeClass - 1];
    const int t1 = GrainSpriteY[sizeClass];
    const int h = (t1 - t0) / 2;
    return {x - h, y - h, x - h + 70, y - h + t1 - t0 - 2};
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
            if (m != kWhite || s != 0)
                ink = Bounds(ink, {box.left + x, box.top + y, box.left + x + 1, box.top + y + 1});
        }
    }
    return ink;
}

}  // namespace

Rect BallInk(int x, int y, int sizeClass, int colour, const Image& sheet, bool look3D) {
    const Rect box = BallBox(x, y, sizeClass, look3D);
    if (!look3D) return box;
    const int left = BallSpriteColumnX[colour];
    const int t0 = BallSpriteY[sizeClass - 1];
    return MaskedCopyInk(box, sheet, {left, t0}, {left + 145, t0});
}

Rect GrainInk(int x, int y, int sizeClass, int grainColour, const Image& sheet) {
    const int left = GrainSpriteColumnX[grainColour];
    const int t0 = GrainSpriteY[sizeClass - 1];
    return MaskedCopyInk(GrainBox(x, y, sizeClass), sheet, {left, t0}, {left + 145, t0});
}

void DrawBall(Canvas& canvas, int x, int y, int sizeClass, int colour, const Image& sheet,
              bool look3D) {
    const Rect box = BallBox(x, y, sizeClass, look3D);
    if (look3D) {
        const int left = BallSpriteColumnX[colour];
        const int t0 = BallSpriteY[sizeClass - 1];
        BlitMasked(canvas, box.left, box.top, sheet, left, t0, box.Width(), box.Height(),
                   left + 145, t0);
        return;
    }
    canvas.pen = Pen{kBlack, PenStyle::Solid, 1};
    canvas.brush = Brush{0xFF000000u | FlatBallColours[colour], BrushStyle::Solid};
    canvas.Ellipse(box.left, box.top, box.right, box.bottom);
}

void DrawGrain(Canvas& canvas, int x, int y, int sizeClass, int grainColour, const Image& sheet) {
    const Rect box = GrainBox(x, y, sizeClass);
    const int t0 = GrainSpriteY[sizeClass - 1];
    const int left = GrainSpriteColumnX[grainColour];
    BlitMasked(canvas, box.left, box.top, sheet, left, t0, box.Width(), box.Height(), left + 145,
               t0);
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

void DrawLegend(Image& image, int legend, const Image& sheet, const Font& font, bool look3D) {
    ClearImage(image);
    Canvas& canvas = image.GetCanvas();
    canvas.font = font;
    DrawBall(canvas, 18, 18, 7, LegendColourA[legend], sheet, look3D);
    DrawBall(canvas, 18, 48, 9, LegendColourB[legend], sheet, look3D);
    canvas.brush.color = kWhite;
    const int th = canvas.TextHeight("V");
    canvas.TextOut(40, 18 - th / 2, LegendNameA[legend]);
    canvas.TextOut(40, 48 - th / 2, LegendNameB[legend]);
}

void ClearImage(Image& image) { image.GetCanvas().FillWhite({0, 0, image.Width(), image.Height()}); }

}  // namespace partivo
