// The charts the graphs are drawn with: tick steps, numbers, the mapping of
// data to pixels and the marks kept inside the plot.
#include "drawing/Chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "platform/Image.h"

namespace partivo {
namespace {

struct ScaleCase {
    const char* name;
    double lo, hi;
    int maxTicks;
    bool extend;
    TickScale expected;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class NiceScales : public ::testing::TestWithParam<ScaleCase> {};

// Expected steps worked out by hand: the smallest of 1, 2, 5 x 10^k that
// keeps the number of intervals (after rounding the ends out) at most maxTicks.
TEST_P(NiceScales, SmallestRoundStepThatFits) {
    const ScaleCase& c = GetParam();
    const TickScale s = NiceScale(c.lo, c.hi, c.maxTicks, c.extend);
    EXPECT_DOUBLE_EQ(s.lo, c.expected.lo);
    EXPECT_DOUBLE_EQ(s.hi, c.expected.hi);
    EXPECT_DOUBLE_EQ(s.step, c.expected.step);
    EXPECT_EQ(s.decimals, c.expected.decimals);
}

INSTANTIATE_TEST_SUITE_P(Cases, NiceScales,
                         ::testing::Values(
                             // 0..150 in steps of 20 would be 7.5 intervals: 50 it is, ends kept.
                             ScaleCase{"fixedSpeedAxis", 0, 150, 5, false, {0, 150, 50, 0}},
                             // 2 would need 16 / 2 = 8 intervals after rounding 14.3 up to 16.
                             ScaleCase{"roundedUpToFive", 0, 14.3, 7, true, {0, 15, 5, 0}},
                             ScaleCase{"tenthsGetADecimal", 0, 0.37, 4, true, {0, 0.4, 0.1, 1}},
                             // Both ends move out: -3 to -5 and 7 to 10.
                             ScaleCase{"negativeLowEnd", -3, 7, 5, true, {-5, 10, 5, 0}},
                             // An empty range becomes one unit wide rather than dividing by zero.
                             ScaleCase{"emptyRange", 5, 5, 4, true, {5, 6, 0.5, 1}},
                             ScaleCase{"minuteOfTime", 0, 60, 6, false, {0, 60, 10, 0}},
                             // 500 would give five intervals for four: the next power of ten.
                             ScaleCase{"nextPowerOfTen", 0, 2500, 4, true, {0, 3000, 1000, 0}},
                             ScaleCase{"oneTick", 0, 9, 1, true, {0, 10, 10, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TickText, DecimalsAndNoNegativeZero) {
    EXPECT_EQ(TickText(0.30000000004, 1), "0.3");
    EXPECT_EQ(TickText(2500, 0), "2500");
    EXPECT_EQ(TickText(-5, 0), "-5");
    // Rounding a small negative number to zero must not write "-0".
    EXPECT_EQ(TickText(-0.01, 1), "0.0");
    EXPECT_EQ(TickText(-0.4, 0), "0");
}

class ChartOnImage : public ::testing::Test {
  protected:
    ChartOnImage() : image(240, 160), chart(image.GetCanvas(), {0, 0, 240, 160}, ChartFontsFor(1)) {
        chart.Frame("Title", Axis{0.0, 100.0, false, "x"}, Axis{0.0, 10.0, false, "y"});
    }
    Color At(int x, int y) const { return image.GetBitmap().At(x, y); }

    Image image;
    Chart chart;
};

// The low ends sit on the axis lines, the high ends on the plot's last column
// and first row; an off-by-one would put marks on the frame or a pixel short.
TEST_F(ChartOnImage, EndsOfTheScalesMapToTheAxesAndTheLastPixels) {
    const Rect& plot = chart.Plot();
    EXPECT_DOUBLE_EQ(chart.PixelX(0.0), plot.left - 1);
    EXPECT_DOUBLE_EQ(chart.PixelX(100.0), plot.right - 1);
    EXPECT_DOUBLE_EQ(chart.PixelY(0.0), plot.bottom);
    EXPECT_DOUBLE_EQ(chart.PixelY(10.0), plot.top);
    EXPECT_EQ(At(plot.left - 1, plot.top + 3), kChartAxis);
    EXPECT_EQ(At(plot.left + 3, plot.bottom), kChartAxis);
    // Inside, away from the grid, the ground is white; the border is grey.
    EXPECT_EQ(At(plot.left + 3, plot.bottom - 3), kWhite);
    EXPECT_EQ(At(0, 0), kChartBorder);
    EXPECT_EQ(At(239, 159), kChartBorder);
}

// A bar covers its range from the axis up to its height, with its edge on top.
TEST_F(ChartOnImage, BarFillsFromTheAxisToItsHeight) {
    const Color fill = Rgb(255, 176, 255);
    chart.Bar(50.0, 60.0, 5.0, fill, kFuchsia);
    const int left = static_cast<int>(std::lround(chart.PixelX(50.0)));
    const int right = static_cast<int>(std::lround(chart.PixelX(60.0)));
    const int top = static_cast<int>(std::lround(chart.PixelY(5.0)));
    const int middle = (left + right) / 2;
    EXPECT_EQ(At(middle, top), kFuchsia);
    EXPECT_EQ(At(middle, top + 2), fill);
    EXPECT_EQ(At(middle, chart.Plot().bottom - 1), fill);
    EXPECT_EQ(At(middle, top - 2), kWhite);
    EXPECT_EQ(At(right + 1, top + 2), kWhite);
    // The axis line stays.
    EXPECT_EQ(At(middle, chart.Plot().bottom), kChartAxis);
}

// Marks are clipped to the plot: a line aimed far outside leaves the frame,
// the numbers and the border as they were.
TEST_F(ChartOnImage, MarksStayInsideThePlot) {
    const Bitmap before = image.GetBitmap();
    const double xs[] = {-500.0, 50.0, 900.0};
    const double ys[] = {-40.0, 5.0, 80.0};
    chart.Polyline(xs, ys, kRed, 3);
    chart.Dot(100.0, 10.0, 9, kRed);
    chart.Label(100.0, 0.0, "a long label at the corner", kRed);
    const Rect& plot = chart.Plot();
    bool inside = false;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const bool in = x >= plot.left && x < plot.right && y >= plot.top && y < plot.bottom;
            if (in) {
                inside = inside || At(x, y) != before.At(x, y);
            } else {
                ASSERT_EQ(At(x, y), before.At(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(inside);
}

// The dashes: 6 pixels on, 4 off. Anti-aliased, a dash inks the pixels whose
// centres lie within a pixel of it: 7 of every 10.
TEST_F(ChartOnImage, DashedLineIsSixOnFourOff) {
    const int row = static_cast<int>(std::lround(chart.PixelY(4.5)));
    chart.DashedLine(0.0, 4.5, 100.0, 4.5, kBlue, 1);
    const Rect& plot = chart.Plot();
    int covered = 0, runs = 0;
    bool previous = false;
    for (int x = plot.left; x < plot.right; ++x) {
        // Anti-aliased: the line may share itself between two rows.
        const bool on =
            At(x, row - 1) != kWhite || At(x, row) != kWhite || At(x, row + 1) != kWhite;
        covered += on;
        runs += on && !previous;
        previous = on;
    }
    const double length = plot.right - plot.left;
    EXPECT_NEAR(covered / length, 0.7, 0.05);
    EXPECT_NEAR(runs, length / 10.0, 1.5);
}

// A title wider than a narrow chart is written smaller, not cut at the border.
TEST(Chart, LongTitleShrinksToFit) {
    Image image(150, 120);
    Chart chart(image.GetCanvas(), {0, 0, 150, 120}, ChartFontsFor(0));
    chart.Frame("Pressure and temperature", Axis{0, 1, false, "x"}, Axis{0, 1, false, "y"});
    const int titleRows = chart.Plot().top - 2 * chart.TextHeight();
    int leftmost = 150, rightmost = -1;
    for (int y = 1; y < titleRows; ++y) {
        for (int x = 1; x < 149; ++x) {
            const Color c = image.GetBitmap().At(x, y);
            if (c != kWhite && BlueOf(c) > RedOf(c)) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    ASSERT_GE(rightmost, 0) << "no title drawn";
    EXPECT_GE(leftmost, 3);
    EXPECT_LE(rightmost, 146);
}

}  // namespace
}  // namespace partivo
