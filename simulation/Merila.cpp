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
    canvas.CopyRect(Rect{Left, Top, Left + width, Top + height}, Face->GetCanvas(),
                    Rect{0, 0, width, height});
}

void TTermometer::Draw() {
    DrawFace(43, 163);
    Canvas& canvas = Target->GetCanvas();
    int h = RoundHalfEven(Extended{Value} * 118.0L) + 15;
    if (Doubled()) {
        // Half sensitivity; the base of this range is 20, not 15.
        h = RoundHalfEven(Extended{Value} * 118.0L * 0.5L) + 20;
        canvas.TextOut(Left + 10, Top + 163, Translate("x2"));
    }
    canvas.pen = Pen{kRed, PenStyle::Solid, 4};
    canvas.MoveTo(Left + 22, Top + 142);
    canvas.LineTo(Left + 22, Top + 142 - h);
}

bool TTermometer::Doubled() const { return RoundHalfEven(Extended{Value} * 118.0L) + 15 > 133; }

TTlakomer::Needle TTlakomer::NeedleFor(Real reading) const {
    // Worked in doubles so that a reading of exactly 1.0 lands on -1.23 and
    // stays in the normal range.
    Real a = reading * -2.46 + 1.23;
    const bool doubled = a < -1.23;
    if (doubled) a = reading * -2.46 * 0.5 + 1.23;
    const Extended la = a;
    return {{Left + 48 - RoundHalfEven(38.0L * Sin(la)),
             Top + 51 - RoundHalfEven(38.0L * Cos(la))},
            doubled};
}

void TTlakomer::Draw() {
    DrawFace(100, 89);
    Canvas& canvas = Target->GetCanvas();
    const Needle needle = NeedleFor(Value);
    if (needle.doubled) canvas.TextOut(Left + 43, Top + 20, Translate("x2"));
    canvas.pen = Pen{kRed, PenStyle::Solid, 2};
    canvas.MoveTo(Left + 48, Top + 51);
    canvas.LineTo(needle.tip.x, needle.tip.y);
}

}  // namespace partivo
