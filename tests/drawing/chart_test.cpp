// The charts the graphs are drawn with: tick steps, numbers, the mapping of
// data to pixels and the marks kept inside the plot.
#include "drawing/Chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/DrawnParts.h"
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

// An anti-aliased stroke inks as much as it covers: its length times its
// width, and a little more for its round ends, at any slope. Pixels left
// out at its edges or ends would show as too little ink.
struct StrokeCase {
    double x1, y1, x2, y2;  // in data units of the chart below
    int width;
};

class StrokeInk : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeInk, IsItsLengthTimesItsWidth) {
    const StrokeCase& c = GetParam();
    Image image(240, 160);
    Chart chart(image.GetCanvas(), {0, 0, 240, 160}, ChartFontsFor(1));
    chart.Frame("Title", Axis{0.0, 100.0, false, "x"}, Axis{0.0, 10.0, false, "y"});
    const Bitmap before = image.GetBitmap();
    const double xs[] = {c.x1, c.x2}, ys[] = {c.y1, c.y2};
    chart.Polyline(xs, ys, kBlack, c.width);
    double ink = 0.0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 240; ++x) {
            // On white the red channel falls by the cover; on the grid a little less.
            const Color under = before.At(x, y);
            if (RedOf(under) == 0) continue;
            ink += static_cast<double>(RedOf(under) - RedOf(image.GetBitmap().At(x, y))) /
                   RedOf(under);
        }
    }
    const double length = std::hypot(chart.PixelX(c.x2) - chart.PixelX(c.x1),
                                     chart.PixelY(c.y2) - chart.PixelY(c.y1));
    const double ends = 3.14159265358979 * c.width * c.width / 4.0;
    EXPECT_NEAR(ink, length * c.width + ends, 0.04 * length * c.width + 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, StrokeInk,
    ::testing::Values(StrokeCase{10.0, 5.03, 90.0, 5.03, 1}, StrokeCase{10.0, 5.3, 90.0, 5.3, 2},
                      StrokeCase{10.0, 2.0, 90.0, 4.5, 2}, StrokeCase{20.0, 1.0, 80.0, 9.0, 3},
                      StrokeCase{50.2, 1.0, 52.0, 9.0, 2}, StrokeCase{40.0, 8.7, 70.0, 1.3, 1},
                      StrokeCase{30.0, 3.0, 31.0, 3.4, 2}));

// The ring of the current state rings its dot, centred on the dot's
// middle, and stands on whole pixels: a point moved by less than the dot's
// rounding draws the same pixels, all inside the box RingBox gives.
TEST(Chart, RingStandsOnTheWholePixelsOfItsDot) {
    struct Drawn {
        Bitmap pixels;
        Rect dot, box;
    };
    const auto draw = [](double shift, bool marks) {
        Image image(240, 160);
        Chart chart(image.GetCanvas(), {0, 0, 240, 160}, ChartFontsFor(1));
        chart.Frame("Title", Axis{0.0, 100.0, false, "x"}, Axis{0.0, 10.0, false, "y"});
        // A point on a pixel's centre, then moved by fractions of a pixel.
        const Rect& plot = chart.Plot();
        const double column = 100.0 / plot.Width(), row = 10.0 / plot.Height();
        const double x = (plot.Width() / 2 + shift) * column;
        const double y = (plot.Height() / 2 - 0.7 * shift) * row;
        if (marks) {
            chart.Ring(x, y, 12, kRed);
            chart.Dot(x, y, 4, kRed);
        }
        return Drawn{image.GetBitmap(), chart.DotBox(x, y, 4), chart.RingBox(x, y, 12)};
    };
    const Drawn still = draw(0.0, true), frame = draw(0.0, false);
    const Rect& box = still.box;
    // The dot's middle is a pixel corner: mirrored about it, the ring is the same.
    const int mirrorX = still.dot.left + still.dot.right - 1;
    const int mirrorY = still.dot.top + still.dot.bottom - 1;
    int inked = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 240; ++x) {
            const Color c = still.pixels.At(x, y);
            if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
                ASSERT_EQ(c, frame.pixels.At(x, y)) << "outside the box at " << x << "," << y;
                continue;
            }
            inked += c != frame.pixels.At(x, y);
            ASSERT_EQ(c == kRed, still.pixels.At(mirrorX - x, mirrorY - y) == kRed)
                << x << "," << y;
        }
    }
    EXPECT_GT(inked, 30);
    for (const double shift : {-0.45, -0.2, 0.3, 0.45}) {
        const Drawn moved = draw(shift, true);
        EXPECT_EQ(moved.dot, still.dot) << shift;
        EXPECT_EQ(moved.box, box) << shift;
        EXPECT_EQ(moved.pixels, still.pixels) << shift;
    }
}

// A dashed line drawn under a limit of small parts gives, in each part, the
// pixels of the whole line and leaves everything else alone: the dashes
// passed by as out of reach must be exactly those that would draw nothing.
struct DashPartsCase {
    const char* name;
    std::vector<Rect> parts;  // in pixels of the 240 x 160 chart
    friend void PrintTo(const DashPartsCase& c, std::ostream* os) { *os << c.name; }
};

class DashesInParts : public ::testing::TestWithParam<DashPartsCase> {};

TEST_P(DashesInParts, MatchTheWholeLine) {
    const auto draw = [](Image& image, const std::vector<Rect>* parts) {
        Chart chart(image.GetCanvas(), {0, 0, 240, 160}, ChartFontsFor(1));
        chart.Frame("Title", Axis{0.0, 100.0, false, "x"}, Axis{0.0, 10.0, false, "y"});
        if (!parts) return;
        if (!parts->empty()) chart.Limit(*parts);
        // A curve of short segments, a long steep one and a long flat one,
        // wide and thin, the dashes' phase carried across them.
        std::vector<double> xs, ys;
        for (int i = 0; i <= 40; ++i) {
            xs.push_back(5.0 + i * 1.1);
            ys.push_back(9.5 - 0.004 * i * i * 1.1);
        }
        xs.push_back(60.0);
        ys.push_back(0.5);
        xs.push_back(97.0);
        ys.push_back(3.3);
        chart.DashedPolyline(xs, ys, kBlue, 2);
        chart.DashedLine(3.0, 0.2, 99.0, 9.7, kRed, 1);
    };
    Image frame(240, 160), whole(240, 160), inParts(240, 160);
    draw(frame, nullptr);
    const std::vector<Rect> all;
    draw(whole, &all);
    draw(inParts, &GetParam().parts);
    int drawn = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 240; ++x) {
            const bool in =
                std::any_of(GetParam().parts.begin(), GetParam().parts.end(), [&](const Rect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                });
            const Color expected = in ? whole.GetBitmap().At(x, y) : frame.GetBitmap().At(x, y);
            ASSERT_EQ(inParts.GetBitmap().At(x, y), expected) << x << "," << y;
            drawn += in && expected != frame.GetBitmap().At(x, y);
        }
    }
    EXPECT_GT(drawn, 0) << "no part met a dash";
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DashesInParts,
    ::testing::Values(
        // Each a few pixels, as a moving mark's box is: on the curve, where
        // the lines cross, on the thin line.
        DashPartsCase{"smallBoxes", {{64, 50, 70, 56}, {107, 85, 114, 92}, {180, 64, 184, 70}}},
        // A column through both lines, a row along the flat one, a part
        // they do not reach.
        DashPartsCase{"columnAndRows", {{150, 0, 152, 160}, {40, 100, 240, 102}, {0, 5, 30, 8}}},
        DashPartsCase{"onePixelWide", {{200, 20, 201, 150}, {30, 90, 220, 91}}},
        // Parts over the plot's corners, where the lines start and end.
        DashPartsCase{"corners", {{20, 40, 45, 60}, {205, 85, 240, 120}, {0, 110, 40, 160}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines drawn again over their last drawing, only in the parts DrawnLines
// finds changed, give the pixels of a fresh drawing, whichever points came,
// went or moved.
struct LineChange {
    int moved = -1;    // a point lifted
    bool gap = false;  // a point in the middle not a number
    int from = 0;      // the points before this one not numbers
    friend bool operator==(const LineChange&, const LineChange&) = default;
};
struct Series {
    int first, count;
    std::vector<LineChange> lines;
    friend bool operator==(const Series&, const Series&) = default;
};
struct LinesCase {
    const char* name;
    Series was, is;
    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class LinesRedrawn : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LinesRedrawn, InTheChangedPartsMatchAFreshDrawing) {
    struct Drawing {
        Image image{240, 160};
        ChartFrame frame;
        DrawnLines lines;
        std::vector<Rect> Draw(const Series& series) {
            Chart chart(image.GetCanvas(), {0, 0, 240, 160}, ChartFontsFor(1));
            chart.Limit(Rect{});
            chart.Frame("Title", Axis{0.0, 100.0, false, "x"}, Axis{0.0, 10.0, false, "y"}, nullptr,
                        0, &frame);
            TimeLines now{{}, series.first, {}};
            for (int i = series.first; i < series.first + series.count; ++i) {
                now.times.push_back(2.0 + i * 1.2);
            }
            for (std::size_t k = 0; k < series.lines.size(); ++k) {
                const LineChange& c = series.lines[k];
                TimeLines::Line line{{}, k == 0 ? kRed : kBlue, static_cast<int>(k) + 1, false};
                for (int i = series.first; i < series.first + series.count; ++i) {
                    const bool none = (c.gap && i == series.first + series.count / 2) ||
                                      i < series.first + c.from;
                    line.ys.push_back(none           ? std::nan("")
                                      : i == c.moved ? 9.5
                                                     : 5.0 + 4.0 * std::sin(i * 0.7 + k));
                }
                now.lines.push_back(std::move(line));
            }
            const std::vector<Rect> parts = lines.Parts(chart, std::move(now));
            chart.Limit(parts);
            chart.ClearPlot();
            lines.Draw(chart);
            return parts;
        }
    };
    Drawing kept, fresh;
    kept.Draw(GetParam().was);
    const std::vector<Rect> parts = kept.Draw(GetParam().is);
    fresh.Draw(GetParam().is);
    EXPECT_EQ(kept.image.GetBitmap(), fresh.image.GetBitmap());
    // The same lines draw nothing; others only small parts, never the whole plot.
    if (GetParam().was == GetParam().is) {
        EXPECT_TRUE(parts.empty());
    } else {
        ASSERT_FALSE(parts.empty());
        for (const Rect& r : parts) EXPECT_LT(r.Width(), 120);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinesRedrawn,
    ::testing::Values(
        LinesCase{"pointsAdded", {0, 20, {{}}}, {0, 22, {{}}}},
        LinesCase{"oldestDropped", {0, 30, {{}}}, {3, 30, {{}}}},
        LinesCase{"newestLost", {0, 30, {{}}}, {0, 26, {{}}}},
        LinesCase{"onePointMoved", {0, 30, {{}}}, {0, 30, {{12}}}},
        // After a long run of points that stayed.
        LinesCase{"farPointMoved", {0, 50, {{}}}, {0, 50, {{41}}}},
        LinesCase{"gapOpens", {0, 30, {{}}}, {0, 30, {{-1, true}}}},
        // Values that are numbers only from some point on, as a share
        // of bonds that can only have lasted after a while.
        LinesCase{"numbersBeginEarlier", {0, 30, {{-1, false, 12}}}, {2, 30, {{-1, false, 8}}}},
        LinesCase{"lineGone", {0, 30, {{}, {}}}, {0, 30, {{}}}},
        LinesCase{"lineCome", {0, 30, {{}}}, {0, 30, {{}, {}}}},
        LinesCase{"bothMoved", {0, 30, {{}, {}}}, {0, 30, {{7}, {20}}}},
        // A series begun afresh, and one moved on past all it had.
        LinesCase{"restarted", {20, 30, {{}}}, {0, 12, {{}}}},
        LinesCase{"movedOnPast", {0, 25, {{}}}, {40, 20, {{}}}},
        LinesCase{"same", {0, 30, {{}, {}}}, {0, 30, {{}, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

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
