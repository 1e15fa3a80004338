#include "simulation/Merila.h"

#include "drawing/Pomozno.h"
#include "base/ExtendedMath.h"
#include "i18n/Catalogue.h"

namespace partivo {

TMerilnik::TMerilnik(Image& target, int left, int top, const Image& face)
    : Value(0.0), Left(left), Top(top), Target(&target), Face(&face) {}

void TMerilnik::SetValue(Real newValue) {
    Value = newValue;
    Draw();
}

void TMerilnik::DrawFace(int width, int height) {
    Canvas& canvas = Target->GetCanvas();
    canvas.backgroundMode = BackgroundMode::Transparent;
    const int w = width * Scale;
    const int h = height * Scale;
    canvas.CopyRect(Rect{Left, Top, Left + w, Top + h}, Face->GetCanvas(), Rect{0, 0, w, h});
}

void TTermometer::Draw() {
    const int k = Scale;
    DrawFace(43, 163);
    Canvas& canvas = Target->GetCanvas();
    int h = RoundHalfEven(Extended{Value} * 118.0L) + 15;
    if (Doubled()) {
        // Half sensitivity; the base of this range is 20, not 15.
        h = RoundHalfEven(Extended{Value} * 118.0L * 0.5L) + 20;
        canvas.font.pixelHeight = Font{}.pixelHeight * k;
        canvas.TextOut(Left + 10 * k, Top + 163 * k, Translate("x2"));
    }
    canvas.pen = Pen{kRed, PenStyle::Solid, 4 * k};
    canvas.MoveTo(Left + 22 * k, Top + 142 * k);
    canvas.LineTo(Left + 22 * k, Top + 142 * k - h * k);
}

bool TTermometer::Doubled() const { return RoundHalfEven(Extended{Value} * 118.0L) + 15 > 133; }

TTlakomer::Needle TTlakomer::NeedleFor(Real reading) const {
    // Worked in doubles so that a reading of exactly 1.0 lands on -1.23 and
    // stays in the normal range.
    Real a = reading * -2.46 + 1.23;
    const bool doubled = a < -1.23;
    if (doubled) a = reading * -2.46 * 0.5 + 1.23;
    const Extended la = a;
    // The needle is 38 plain pixels long, at the face's scale.
    const Extended length = static_cast<Extended>(38 * Scale);
    return {{Left + 48 * Scale - RoundHalfEven(length * Sin(la)),
             Top + 51 * Scale - RoundHalfEven(length * Cos(la))},
            doubled};
}

void TTlakomer::Draw() {
    const int k = Scale;
    DrawFace(100, 89);
    Canvas& canvas = Target->GetCanvas();
    const Needle needle = NeedleFor(Value);
    if (needle.doubled) {
        canvas.font.pixelHeight = Font{}.pixelHeight * k;
        canvas.TextOut(Left + 43 * k, Top + 20 * k, Translate("x2"));
    }
    canvas.pen = Pen{kRed, PenStyle::Solid, 2 * k};
    canvas.MoveTo(Left + 48 * k, Top + 51 * k);
    canvas.LineTo(needle.tip.x, needle.tip.y);
}

}  // namespace partivo
