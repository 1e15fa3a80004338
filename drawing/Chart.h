// Charts on a canvas: a white card with a title, axes with ticks, numbers
// and names, and the marks drawn inside (lines, dots, bars, dashed lines).
// Data coordinates go in; the chart maps them to pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Types.h"

namespace partivo {

// Ticks at the whole multiples of `step` from `lo` to `hi`.
struct TickScale {
    double lo = 0.0;
    double hi = 1.0;
    double step = 0.5;
    int decimals = 1;  // for the tick numbers
    friend bool operator==(const TickScale&, const TickScale&) = default;
};

// The smallest step of 1, 2 or 5 times a power of ten that gives at most
// `maxTicks` intervals over [lo, hi]; with `extend` the ends move out to whole
// steps, otherwise they stay.
TickScale NiceScale(double lo, double hi, int maxTicks, bool extend);
// A tick number as it is written: `decimals` places, no "-0".
std::string TickText(double value, int decimals);

struct Axis {
    double lo = 0.0;
    double hi = 1.0;
    bool extend = true;     // round the ends out to whole ticks
    std::string_view name;  // written beside the axis
    Color color = kBlack;   // of the name and the numbers
};

// The fonts of a chart for a screen class (0 large .. 2 small).
struct ChartFonts {
    Font title;
    Font text;  // axis names, numbers, legend
};
ChartFonts ChartFontsFor(int screenClass);

// All that a chart's frame is worked out from.
struct FrameInputs {
    Rect area;
    Font title, text;
    std::string texts;             // the title and the axes' names
    std::array<double, 6> ends{};  // of the axes x, y and right
    std::array<bool, 4> extend{};  // x, y, right, and whether there is a right axis
    std::array<Color, 3> colors{};
    int reserveTop = 0;
    friend bool operator==(const FrameInputs&, const FrameInputs&) = default;
};

// What a chart's frame was when it was last drawn: while it stays the same,
// the next drawing renews only the plot.
struct ChartFrame {
    Rect area, plot;
    TickScale x, y, right;
    std::string texts;  // the title and the axes' names, as in another language they differ
    int titleSize = 0;
    bool drawn = false;
    FrameInputs inputs;  // the same again give this frame without working it out
    bool SameAs(const ChartFrame& o) const {
        return area == o.area && plot == o.plot && x == o.x && y == o.y && right == o.right &&
               texts == o.texts && titleSize == o.titleSize && drawn == o.drawn;
    }
};

enum class Mark { Line, Dashes, Bar, Dot };

struct LegendEntry {
    Mark mark;
    Color color;
    std::string_view text;
};

// What a line drew: the pixels it touched, each with how much of it the
// stroke covered (256: all of it), column by column and in the order they
// were drawn within a pixel. The same line drawn again plays these back over
// whatever lies under it, with the same pixels as working out every pixel's
// cover anew, at a fraction of the cost; a few columns of it, by looking up
// only those.
struct BlendCover {
    int x, y;
    int alpha;
};
class StrokeMemo {
  public:
    // The covers of the line drawn last with `key` (all that decides its
    // pixels; one with a value that is not a number is never found), if any.
    const std::vector<BlendCover>* Find(const std::vector<double>& key) const;
    // Keeps `covers` for `key` instead of the one used longest ago: a curve
    // whose values wander in their last digit keeps both of its drawings.
    void Keep(std::vector<double> key, std::vector<BlendCover> covers);

  private:
    struct Entry {
        std::vector<double> key;
        std::vector<BlendCover> covers;
    };
    std::array<Entry, 2> entries_{};
    std::size_t next_ = 0;
};

// A straight piece of a line in pixel corners, as Polyline blends it.
struct Segment {
    double x1, y1, x2, y2;
    Color color;
    int width;
    friend auto operator<=>(const Segment&, const Segment&) = default;
};

// A mark as a chart draws it: all that decides its pixels (with a text's
// hash), and the pixels it may change.
struct PlacedMark {
    std::array<double, 6> key{};
    std::size_t text = 0;
    Rect box;
    friend bool operator<(const PlacedMark& a, const PlacedMark& b) {
        for (std::size_t i = 0; i < a.key.size(); ++i) {
            if (a.key[i] != b.key[i]) return a.key[i] < b.key[i];
        }
        return a.text < b.text;
    }
};

// The marks of a plot as they were last drawn: drawn again, only the pixels
// of the marks gained or lost change, while the frame and the rest stay.
class DrawnMarks {
  public:
    // The parts of the image to draw anew for `now` (all the plot's marks):
    // the boxes of the changed marks, merged where they meet, while the frame
    // was kept and `others` (all else the plot shows) are the same; otherwise
    // what the chart changed. Then holds `now`.
    std::vector<Rect> Parts(const class Chart& chart, std::vector<PlacedMark> now,
                            std::int64_t others = 0);
    void Forget() { valid_ = false; }

  private:
    bool valid_ = false;
    std::int64_t others_ = 0;
    std::vector<PlacedMark> marks_;  // sorted
};

// Lines against one time axis: the times of the points, of which `first`
// came before times[0] since the series began (a point keeps its number as
// newer ones come and older ones go), and each line's values at them.
struct TimeLines {
    struct Line {
        std::vector<double> ys;
        Color color;
        int width;
        bool right;  // on the right axis
    };
    std::vector<double> times;
    std::int64_t first = 0;
    std::vector<Line> lines;
};

// Lines against time as they were last drawn: drawn again, only the pixels
// near the segments gained or lost change, while the frame and the rest stay.
class DrawnLines {
  public:
    // The parts of the image to draw anew for `now`: the boxes the strokes
    // of the segments gained or lost reach, merged where they meet, while
    // the frame was kept and `others` (all else the plot shows) are the
    // same; otherwise what the chart changed. Then holds `now`.
    std::vector<Rect> Parts(const class Chart& chart, TimeLines now, std::int64_t others = 0);
    // Draws the lines Parts was given last, in order.
    void Draw(class Chart& chart) const;
    void Forget() { valid_ = false; }

  private:
    bool valid_ = false;
    std::int64_t others_ = 0;
    TimeLines lines_;
};

// A legend's box as it was drawn: it covers what lies under it, so the same
// entries in the same place give the same pixels, copied from here.
struct LegendMemo {
    Rect box;
    Font font;
    std::vector<Mark> marks;
    std::vector<Color> colors;
    std::vector<std::string> texts;
    std::vector<Color> pixels;  // of the box, row by row
};

// The colours every chart uses, taken from the rest of the program.
inline constexpr Color kChartGrid = Rgb(222, 222, 222);
inline constexpr Color kChartBorder = kGrey;
inline constexpr Color kChartTitle = kBlue;  // as the title bar's
inline constexpr Color kChartAxis = kNavy;   // as the vessel walls

class Chart {
  public:
    // A chart covering `area` of the canvas.
    Chart(Canvas& canvas, const Rect& area, const ChartFonts& fonts);

    // White ground and border, the title, the axes with their ticks, numbers
    // and names, and light grid lines; `right`, if given, is a second
    // vertical axis on the right. Call once, before the marks.
    // `reserveTop` pixels at the top of the plot stay above the data of the
    // left axis (room for a legend). With `last`, a frame the same as the
    // one it holds is left as it is and only the plot is cleared; `last`
    // then holds this one.
    void Frame(std::string_view title, const Axis& x, const Axis& y, const Axis* right = nullptr,
               int reserveTop = 0, ChartFrame* last = nullptr);
    // What the drawing changed: the plot, or all of the chart with its frame.
    Rect Changed() const;
    // The plot's marks and its clearing from now on stay inside `parts`
    // (at first the whole chart), which must not overlap: each pixel in
    // them is drawn as the whole chart would draw it. A legend under a
    // limit must be the one its memo holds. ClearPlot clears the plot's
    // inside to its ground and grid, as Frame does.
    void Limit(const Rect& part);
    void Limit(std::span<const Rect> parts);
    void ClearPlot();

    // Where the plot's inside is, and the scales Frame chose.
    const Rect& Plot() const { return plot_; }
    const TickScale& XScale() const { return x_; }
    const TickScale& YScale() const { return y_; }
    const TickScale& RightScale() const { return right_; }

    // Data to pixels (not clipped; the marks clip to the plot).
    double PixelX(double x) const;
    double PixelY(double y) const;
    double PixelYRight(double y) const;

    // A line through the points in data coordinates (right: on the right axis).
    // With `memo`, a line the same as one it holds is played back from it.
    void Polyline(std::span<const double> xs, std::span<const double> ys, Color color,
                  int width = 2, bool right = false, StrokeMemo* memo = nullptr);
    // A line through points whose x only grows, as a line against time's,
    // drawn as Polyline draws it; under a limit only the segments near its
    // parts are worked out.
    void TimeLine(std::span<const double> xs, std::span<const double> ys, Color color, int width,
                  bool right = false);
    // The segment Polyline draws from point i - 1 to point i, unless one of
    // them is not a number.
    std::optional<Segment> SegmentAt(std::span<const double> xs, std::span<const double> ys,
                                     std::size_t i, Color color, int width, bool right) const;
    // The pixels Dot, Ring and Label draw.
    Rect DotBox(double x, double y, int size) const;
    Rect RingBox(double x, double y, int size) const;
    Rect LabelBox(double x, double y, std::string_view text, bool alignRight = false) const;
    // A dashed straight line between two data points, and a dashed line
    // through points.
    void DashedLine(double x1, double y1, double x2, double y2, Color color, int width = 1);
    void DashedPolyline(std::span<const double> xs, std::span<const double> ys, Color color,
                        int width = 1);
    // A filled square dot of `size` pixels centred on a data point.
    void Dot(double x, double y, int size, Color color);
    // A ring of `size` pixels around a data point, for the current state,
    // centred where a dot of its size would be.
    void Ring(double x, double y, int size, Color color);
    // A bar from x0 to x1 up from the x axis to height y.
    void Bar(double x0, double x1, double y, Color fill, Color edge);
    // Text in the plot at a data point: left of it when `alignRight`.
    void Label(double x, double y, std::string_view text, Color color, bool alignRight = false);
    // A small box of entries in a top corner of the plot, and the pixels of
    // the plot's height it takes. With `memo`, a legend the same as the one
    // it holds is copied from it.
    void Legend(std::span<const LegendEntry> entries, bool left = false,
                LegendMemo* memo = nullptr);
    int LegendHeight(std::size_t entries) const;

    // Text in the chart's text font.
    int TextWidth(std::string_view text) const;
    int TextHeight() const;

  private:
    void Text(int x, int y, std::string_view text, const Font& font, Color color);
    void Segments(std::span<const double> xs, std::span<const double> ys, Color color, int width,
                  bool right, std::vector<Segment>& out) const;
    void ClippedLine(double x1, double y1, double x2, double y2, Color color, int width);
    void DrawMark(Mark mark, Color color, int x, int y, int w, int h);
    // Calls `each` with the plot within each part of the limit that has any
    // of it, and within the canvas.
    template <class Each>
    void EachClip(Each&& each) const;

    Canvas& canvas_;
    Rect area_;
    ChartFonts fonts_;
    Rect plot_;
    TickScale x_, y_, right_;
    std::vector<Rect> limits_;
    bool kept_ = false;
};

}  // namespace partivo
