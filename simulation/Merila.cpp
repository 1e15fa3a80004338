#include "simulation/Merila.h"

#include <algorithm>
#include <cmath>

#include "drawing/Pomozno.h"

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
    canvas.CopyRect(Rect{Left, Top, Left + width, Top + height}, Face->GetCanvas(),
                    Rect{0, 0, width, height});
}

namespace {

constexpr int kThermometerWidth = 43, kThermometerHeight = 163;
constexpr int kColumnPen = 4;

}  // namespace

TTermometer::Column TTermometer::ColumnFor(Real reading) const {
    const int h = RoundHalfEven(reading * 118.0L) + 15;
    // Half sensitivity; the base of this range is 20, not 15.
    if (h > 133) return {RoundHalfEven(reading * 118.0L * 0.5L) + 20, true};
    return {h, false};
}

void TTermometer::Draw() {
    DrawFace(kThermometerWidth, kThermometerHeight);
    Canvas& canvas = Target->GetCanvas();
    const Column column = ColumnFor(Value);
    if (column.doubled) canvas.TextOut(Left + 10, Top + kThermometerHeight, "x2");
    canvas.pen = Pen{kRed, PenStyle::Solid, kColumnPen};
    canvas.MoveTo(Left + 22, Top + 142);
    canvas.LineTo(Left + 22, Top + 142 - column.height);
}

Rect TTermometer::Box() const {
    Rect box{Left, Top, Left + kThermometerWidth, Top + kThermometerHeight};
    const Column column = ColumnFor(Value);
    // The pen's nib reaches up to half its width beyond the line's points.
    const int base = Top + 142, end = base - column.height;
    box = Bounds(box, {Left + 22 - kColumnPen / 2, std::min(base, end) - kColumnPen / 2,
                       Left + 22 + kColumnPen / 2, std::max(base, end) + kColumnPen / 2});
    if (column.doubled) {
        box = Bounds(
            box, TextBounds(Target->GetCanvas().font, Left + 10, Top + kThermometerHeight, "x2"));
    }
    return box;
}

TTlakomer::Needle TTlakomer::NeedleFor(Real reading) const {
    // Worked in doubles so that a reading of exactly 1.0 lands on -1.23 and
    // stays in the normal range.
    Real a = reading * -2.46 + 1.23;
    const bool doubled = a < -1.23;
    if (doubled) a = reading * -2.46 * 0.5 + 1.23;
    const long double la = a;
    return {{Left + 48 - RoundHalfEven(38.0L * std::sin(la)),
             Top + 51 - RoundHalfEven(38.0L * std::cos(la))},
            doubled};
}

void TTlakomer::Draw() {
    DrawFace(100, 89);
    Canvas& canvas = Target->GetCanvas();
    const Needle needle = NeedleFor(Value);
    if (needle.doubled) canvas.TextOut(Left + 43, Top + 20, "x2");
    canvas.pen = Pen{kRed, PenStyle::Solid, 2};
    canvas.MoveTo(Left + 48, Top + 51);
    canvas.LineTo(needle.tip.x, needle.tip.y);
}

}  // namespace partivo
