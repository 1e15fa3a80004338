#include "simulation/Merila.h"

#include <algorithm>
#include <cmath>

#include "base/ExtendedMath.h"
#include "drawing/Pomozno.h"
#include "i18n/Catalogue.h"

namespace partivo {

TMerilnik::TMerilnik(Image& target, int left, int top, const Image& face)
    : Value(0.0), Left(left), Top(top), Target(&target), Face(&face) {}

void TMerilnik::SetValue(Real newValue) {
    Value = newValue;
    Draw();
}

void TMerilnik::DrawFace(int width, int height) {
    ++draws_;
    Canvas& canvas = Target->GetCanvas();
    canvas.backgroundMode = BackgroundMode::Transparent;
    const int w = width * Scale;
    // Source and target rectangles have equal size, so the face must already be a picture of this
    // Scale.
    const int h = height * Scale;
    canvas.CopyRect(Rect{Left, Top, Left + w, Top + h}, Face->GetCanvas(), Rect{0, 0, w, h});
}

namespace {

constexpr int kColumnPen = 4;

}  // namespace

TTermometer::Column TTermometer::ColumnFor(Real reading) const {
    // Rounding comes before the range test: 1.004 gives 118 + 15 = 133 and stays single, while 1.2
    // gives 157 and becomes 71 + 20 = 91, doubled.
    const int h = RoundHalfEven(Extended{reading} * 118.0L) + 15;
    // Half sensitivity; the base of this range is 20, not 15.
    if (h > 133) return {RoundHalfEven(Extended{reading} * 118.0L * 0.5L) + 20, true};
    return {h, false};
}

bool TTermometer::Doubled() const { return ColumnFor(Value).doubled; }

Font TTermometer::TextFont() const {
    Font font = Target->GetCanvas().font;
    // Starts from the default height because Draw stores this font in the canvas; scaling the
    // canvas's own height would compound with each drawing.
    font.pixelHeight = Font{}.pixelHeight * Scale;
    return font;
}

Point TTermometer::NumberPlace(const Font& font, bool doubled) const {
    const int k = Scale;
    const int width = MeasureText(font, Number).width;
    const int below = doubled ? font.pixelHeight * 5 / 4 : 0;
    return {Left + (kThermometerWidth * k - width) / 2, Top + kThermometerHeight * k + below};
}

void TTermometer::Draw() {
    const int k = Scale;
    DrawFace(kThermometerWidth, kThermometerHeight);
    Canvas& canvas = Target->GetCanvas();
    const Column column = ColumnFor(Value);
    if (column.doubled) {
        canvas.font = TextFont();
        canvas.TextOut(Left + 10 * k, Top + kThermometerHeight * k, Translate("x2"));
    }
    if (!Number.empty()) {
        canvas.font = TextFont();
        const Point at = NumberPlace(canvas.font, column.doubled);
        canvas.TextOut(at.x, at.y, Number);
    }
    canvas.pen = Pen{kRed, PenStyle::Solid, kColumnPen * k};
    canvas.MoveTo(Left + 22 * k, Top + 142 * k);
    canvas.LineTo(Left + 22 * k, Top + 142 * k - column.height * k);
}

Rect TTermometer::Box() const {
    const int k = Scale;
    Rect box{Left, Top, Left + kThermometerWidth * k, Top + kThermometerHeight * k};
    const Column column = ColumnFor(Value);
    // The pen's nib reaches up to half its width beyond the line's points.
    const int x = Left + 22 * k, base = Top + 142 * k, end = base - column.height * k;
    const int half = kColumnPen * k / 2;
    box = Bounds(box, {x - half, std::min(base, end) - half, x + half, std::max(base, end) + half});
    if (column.doubled) {
        box = Bounds(box, TextBounds(TextFont(), Left + 10 * k, Top + kThermometerHeight * k,
                                     Translate("x2")));
    }
    if (!Number.empty()) {
        const Font font = TextFont();
        const Point at = NumberPlace(font, column.doubled);
        box = Bounds(box, TextBounds(font, at.x, at.y, Number));
    }
    return box;
}

TTlakomer::Needle TTlakomer::NeedleFor(Real reading) const {
    // Worked in doubles so that a reading of exactly 1.0 lands on -1.23 and
    // stays in the normal range.
    Real a = reading * -2.46 + 1.23;
    const bool doubled = doubled_ ? reading >= kSingleRangeBelow : a < -1.23;
    // Twice full scale is the end of the "x2" range.
    const bool pinned = doubled && reading > 2.0;
    if (doubled) a = std::min(reading, 2.0) * -2.46 * 0.5 + 1.23;
    const Extended la = a;
    // The needle is 38 plain pixels long, at the face's scale.
    const Extended length = static_cast<Extended>(38 * Scale);
    return {{Left + 48 * Scale - RoundHalfEven(length * Sin(la)),
             Top + 51 * Scale - RoundHalfEven(length * Cos(la))},
            doubled,
            pinned};
}

void TTlakomer::SetValue(Real newValue) {
    doubled_ = NeedleFor(newValue).doubled;
    TMerilnik::SetValue(newValue);
}

Font TTlakomer::NumberFont() const {
    Font font = Target->GetCanvas().font;
    font.pixelHeight = Font{}.pixelHeight * Scale;
    return font;
}

Point TTlakomer::NumberPlace(const Font& font) const {
    return {Left + 48 * Scale - MeasureText(font, Number).width / 2, Top + 32 * Scale};
}

void TTlakomer::Draw() {
    const int k = Scale;
    DrawFace(kManometerWidth, kManometerHeight);
    Canvas& canvas = Target->GetCanvas();
    const Needle needle = NeedleFor(Value);
    if (needle.doubled) {
        canvas.font.pixelHeight = Font{}.pixelHeight * k;
        canvas.TextOut(Left + 43 * k, Top + 20 * k, Translate("x2"));
    }
    canvas.pen = Pen{kRed, PenStyle::Solid, 2 * k};
    canvas.MoveTo(Left + 48 * k, Top + 51 * k);
    canvas.LineTo(needle.tip.x, needle.tip.y);
    if (!Number.empty()) {
        // Over the needle, on a patch of the dial's own colour, so that the
        // needle never crosses the digits; its tip stays in sight.
        canvas.font = NumberFont();
        const Point at = NumberPlace(canvas.font);
        const TextMetrics size = MeasureText(canvas.font, Number);
        canvas.brush.style = BrushStyle::Solid;
        canvas.brush.color = Face->GetBitmap().At(48 * k, 40 * k);
        canvas.FillRect(Rect{at.x - k, at.y, at.x + size.width + k, at.y + size.height});
        canvas.TextOut(at.x, at.y, Number);
    }
    if (needle.pinned) {
        // Past the end of the scale: a red arrowhead beyond MAX, across the
        // dial's edge, pointing on where the needle cannot go.
        // Along the needle at MAX, 1.23 radians right of upright: sin and cos.
        constexpr double ux = 0.9424888019316975, uy = -0.3342377271245026;
        const double px = Left + 48 * k + 0.5, py = Top + 51 * k + 0.5;
        const double base = 40.0 * k, apex = 49.0 * k, half = 5.0 * k;
        const int x0 = static_cast<int>(px + ux * base - half) - 1;
        const int x1 = static_cast<int>(px + ux * apex + half) + 1;
        const int y0 = static_cast<int>(py + uy * apex - half) - 1;
        const int y1 = static_cast<int>(py + uy * base + half) + 1;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Along the needle and across it, from the pivot.
                const double dx = x + 0.5 - px, dy = y + 0.5 - py;
                const double along = dx * ux + dy * uy, across = dx * uy - dy * ux;
                if (along >= base && along <= apex &&
                    std::fabs(across) <= half * (apex - along) / (apex - base)) {
                    canvas.SetPixel(x, y, kRed);
                }
            }
        }
    }
}

}  // namespace partivo
