// Gauge drawing on plain faces: column tops, needle ends and the "x2" range.
#include <gtest/gtest.h>

#include "simulation/Merila.h"

namespace partivo {
namespace {

constexpr int kLeft = 10;
constexpr int kTop = 20;

bool IsRed(Color c) { return c == kRed; }
bool IsDark(Color c) { return RedOf(c) < 128 && GreenOf(c) < 128 && BlueOf(c) < 128; }

bool AnyIn(const Image& image, int x0, int y0, int x1, int y1, bool (*test)(Color)) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (test(image.GetCanvas().Pixel(x, y))) return true;
        }
    }
    return false;
}

class Thermometer : public ::testing::Test {
  protected:
    // Topmost red pixel on the axis, x = 22 of the face.
    int ColumnTop() {
        for (int y = 0; y < target.Height(); ++y) {
            if (IsRed(target.GetCanvas().Pixel(kLeft + 22, y))) return y;
        }
        return -1;
    }
    // The 4-pixel round nib reaches two pixels above the line's last point,
    // which is one below its end: the top lies at Top + 142 - h - 1.
    int TopFor(int h) { return kTop + 142 - h - 1; }
    bool HasX2() { return AnyIn(target, kLeft + 10, kTop + 163, kLeft + 35, kTop + 185, IsDark); }

    Image target{120, 220};
    Image face{43, 163};
    TTermometer gauge{target, kLeft, kTop, face};
};

TEST_F(Thermometer, DrawsNothingUntilAsked) {
    EXPECT_EQ(gauge.Value, 0.0);
    EXPECT_EQ(ColumnTop(), -1);
}

TEST_F(Thermometer, ColumnRunsFrom15To133Pixels) {
    gauge.SetValue(0.0);
    EXPECT_EQ(ColumnTop(), TopFor(15));
    gauge.SetValue(1.0);
    EXPECT_EQ(ColumnTop(), TopFor(133));
    EXPECT_FALSE(HasX2());
}

TEST_F(Thermometer, AboveFullScaleHalvesFromBase20AndWritesX2) {
    gauge.SetValue(1.01);  // Round(119.18) + 15 = 134 > 133
    EXPECT_EQ(ColumnTop(), TopFor(80));
    EXPECT_TRUE(HasX2());
}

TEST_F(Thermometer, MotionExperimentsTopIs126Pixels) {
    gauge.SetValue((5300.0 - 300.0) / 5300.0);
    EXPECT_EQ(ColumnTop(), TopFor(126));
}

TEST_F(Thermometer, DrawRepaintsTheOldReading) {
    gauge.SetValue(0.5);
    const int top = ColumnTop();
    target.GetCanvas().FillWhite({0, 0, target.Width(), target.Height()});
    gauge.Draw();
    EXPECT_EQ(ColumnTop(), top);
}

// A frame redraws the thermometer only inside its box: whatever the reading,
// even far outside the scale, every pixel Draw changes lies in Box, and the
// box reaches no further than a pixel or so beyond them.
class ThermometerBox : public ::testing::TestWithParam<double> {};

TEST_P(ThermometerBox, HoldsEveryPixelDrawChanges) {
    constexpr Color kPaper = Rgb(3, 4, 5);
    Image target{200, 700};
    target.GetBitmap().Fill(kPaper);
    Image face{43, 163};
    TTermometer gauge{target, 60, 300, face};
    gauge.Value = GetParam();
    gauge.Draw();
    Rect changed;
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            if (target.GetBitmap().At(x, y) != kPaper)
                changed = Bounds(changed, {x, y, x + 1, y + 1});
        }
    }
    const Rect box = gauge.Box();
    EXPECT_EQ(Bounds(box, changed), box) << "changed " << changed.left << "," << changed.top << ","
                                         << changed.right << "," << changed.bottom;
    EXPECT_LE(box.Width(), changed.Width() + 2);
    // The "x2" adds its line box, which reaches below the ink.
    if (!gauge.ColumnFor(gauge.Value).doubled) {
        EXPECT_LE(box.Height(), changed.Height() + 2);
    }
}

// In the scale, at its ends, in the "x2" range, below the scale (a column
// drawn downward) and far above it (a column past the face's top).
INSTANTIATE_TEST_SUITE_P(Readings, ThermometerBox,
                         ::testing::Values(0.0, 0.5, 1.0, 1.01, 2.0, 4.5, -0.1, -0.5, -2.0));

TEST_F(Thermometer, CopiesTheFaceOntoTheTarget) {
    face.GetCanvas().SetPixel(0, 0, kBlue);
    face.GetCanvas().SetPixel(42, 162, kBlue);
    gauge.Draw();
    EXPECT_EQ(target.GetCanvas().Pixel(kLeft, kTop), kBlue);
    EXPECT_EQ(target.GetCanvas().Pixel(kLeft + 42, kTop + 162), kBlue);
}

// At two pixels for each of the face's (a high-DPI display), the face of
// that scale and every length twice as long: the column of a full reading
// is 2 x 133 pixels of an 8-pixel pen, on the axis at x = 2 x 22.
TEST(ThermometerAtTwice, EveryLengthTwiceAsLong) {
    Image target{240, 440};
    Image face{86, 326};
    face.GetCanvas().SetPixel(85, 325, kBlue);  // the face's far corner
    TTermometer gauge{target, 2 * kLeft, 2 * kTop, face};
    gauge.Scale = 2;
    gauge.SetValue(1.0);
    const Canvas& c = target.GetCanvas();
    EXPECT_EQ(c.Pixel(2 * kLeft + 85, 2 * kTop + 325), kBlue);
    // Base at 2 x 142, top 2 x 133 above it; the round 8-pixel nib reaches
    // 4 beyond the line's last point, which is one short of its end.
    const int x = 2 * kLeft + 44;
    int top = -1;
    for (int y = 0; y < target.Height() && top < 0; ++y) {
        if (IsRed(c.Pixel(x, y))) top = y;
    }
    EXPECT_EQ(top, 2 * kTop + 284 - 266 - 3);
    EXPECT_TRUE(IsRed(c.Pixel(x - 4, 2 * kTop + 200)));
    EXPECT_TRUE(IsRed(c.Pixel(x + 3, 2 * kTop + 200)));
    EXPECT_FALSE(IsRed(c.Pixel(x - 5, 2 * kTop + 200)));
    EXPECT_FALSE(IsRed(c.Pixel(x + 4, 2 * kTop + 200)));
}

class Manometer : public ::testing::Test {
  protected:
    void SetUp() override { face.GetBitmap().Fill(kSilver); }
    // Red near a point on the needle, allowing for the 2-pixel nib and the line's steps.
    bool RedNear(int x, int y) {
        return AnyIn(target, kLeft + x - 1, kTop + y - 1, kLeft + x + 1, kTop + y + 1, IsRed);
    }
    bool HasX2() { return AnyIn(target, kLeft + 43, kTop + 20, kLeft + 60, kTop + 34, IsDark); }

    Image target{140, 120};
    Image face{100, 89};
    TTlakomer gauge{target, kLeft, kTop, face};
};

struct NeedleCase {
    const char* name;
    Real value;
    int endX, endY;    // the needle's end, relative to the face
    int nearX, nearY;  // a point just short of the end
    int pastX, pastY;  // a point beyond the end on the same line
    bool x2;
};

class Needle : public Manometer, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(Needle, PointsFromThePivotToItsEnd) {
    const NeedleCase& c = GetParam();
    gauge.SetValue(c.value);
    EXPECT_TRUE(RedNear(48, 50)) << "starts at the pivot";
    EXPECT_TRUE(RedNear(c.nearX, c.nearY));
    EXPECT_FALSE(RedNear(c.pastX, c.pastY)) << "reaches past " << c.endX << "," << c.endY;
    EXPECT_EQ(HasX2(), c.x2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Needle,
    ::testing::Values(NeedleCase{"MinAtZero", 0.0, 12, 38, 14, 39, 8, 36, false},
                      NeedleCase{"UpAtHalf", 0.5, 48, 13, 48, 15, 48, 9, false},
                      NeedleCase{"MaxAtOneWithoutX2", 1.0, 84, 38, 82, 39, 88, 36, false},
                      // a = 1.5 x -2.46 x 0.5 + 1.23: end (48 + 22, 51 - 31).
                      NeedleCase{"HalfRangeWithX2", 1.5, 70, 20, 68, 23, 74, 14, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The range a reading is shown in depends on the range shown before it:
// "x2" is taken above full scale and left only below 0.8 of it, so that a
// pressure that trembles about full scale keeps its range. Past twice full
// scale the needle stays at MAX, and a red arrowhead beyond it says so.
TEST_F(Manometer, SwitchesRangeWithHysteresisAndMarksAReadingPastItsEnd) {
    struct Step {
        Real value;
        bool x2, pinned;
    };
    const Step steps[] = {
        {0.95, false, false}, {1.0, false, false},  {1.01, true, false}, {0.95, true, false},
        {1.02, true, false},  {0.81, true, false},  {0.79, false, false}, {0.95, false, false},
        {2.0, true, false},   {2.5, true, true},    {7.0, true, true},   {1.5, true, false},
        {0.5, false, false},  {3.0, true, true},    {0.2, false, false},
    };
    // Beyond the needle's end at MAX (84, 38), where the dial's edge runs.
    const auto arrow = [&] { return RedNear(90, 36); };
    const TTlakomer::Needle max = gauge.NeedleFor(1.0);
    for (const Step& step : steps) {
        gauge.SetValue(step.value);
        const TTlakomer::Needle needle = gauge.NeedleFor(gauge.Value);
        EXPECT_EQ(needle.doubled, step.x2) << step.value;
        EXPECT_EQ(HasX2(), step.x2) << step.value;
        EXPECT_EQ(needle.pinned, step.pinned) << step.value;
        EXPECT_EQ(arrow(), step.pinned) << step.value;
        if (step.pinned) {
            EXPECT_EQ(needle.tip, max.tip) << step.value;
        }
    }
}

}  // namespace
}  // namespace partivo
