// Charts on a canvas: a white card with a title, axes with ticks, numbers
// and names, and the marks drawn inside (lines, dots, bars, dashed lines).
// Data coordinates go in; the chart maps them to pixels. Its parts have
// headers of their own: ChartScale (the ticks), ChartFrame (a frame kept from
// one drawing to the next), ChartLegend, Stroke (the anti-aliased segments)
// and DrawnParts (a plot's marks and lines, to draw again only what changed).
// Chart.cpp draws the frame, the plot and the marks; ChartLines.cpp the lines.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "drawing/ChartFrame.h"
#include "drawing/ChartLegend.h"
#include "drawing/ChartScale.h"
#include "drawing/Stroke.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Types.h"

namespace partivo {

// The fonts of a chart for a screen class (0 large .. 2 small), `scale`
// image pixels to the layout's.
struct ChartFonts {
    Font title;
    Font text;  // axis names, numbers, legend
};
ChartFonts ChartFontsFor(int screenClass, double scale = 1.0);

// The colours every chart uses, taken from the rest of the program.
inline constexpr Color kChartGrid = Rgb(222, 222, 222);
inline constexpr Color kChartBorder = kGrey;
inline constexpr Color kChartTitle = kBlue;  // as the title bar's
inline constexpr Color kChartAxis = kNavy;   // as the vessel walls

class Chart {
  public:
    // A chart covering `area` of the canvas, whose pixels are `scale` to
    // each of the layout's (on a high-DPI screen its own): every pen, tick,
    // gap and mark that many times as large, the fonts given at that scale.
    // The sizes and widths the marks are given are in layout pixels.
    Chart(Canvas& canvas, const Rect& area, const ChartFonts& fonts, double scale = 1.0);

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
    // Image pixels for `n` of the layout's.
    int Px(int n) const;

  private:
    // The top row (left column) of a line a pixel of the layout thick
    // centred on a pixel position.
    int LineAt(double position) const;
    void Text(int x, int y, std::string_view text, const Font& font, Color color);
    void Segments(std::span<const double> xs, std::span<const double> ys, Color color, double width,
                  bool right, std::vector<Segment>& out) const;
    void ClippedLine(double x1, double y1, double x2, double y2, Color color, double width);
    void DrawMark(Mark mark, Color color, int x, int y, int w, int h);
    // Calls `each` with the plot within each part of the limit that has any
    // of it, and within the canvas.
    template <class Each>
    void EachClip(Each&& each) const;

    Canvas& canvas_;
    Rect area_;
    ChartFonts fonts_;
    double scale_;
    int line_;  // the axes', ticks' and grid's thickness
    Rect plot_;
    TickScale x_, y_, right_;
    std::vector<Rect> limits_;
    bool kept_ = false;
};

template <class Each>
void Chart::EachClip(Each&& each) const {
    const Rect plot = Intersection(plot_, {0, 0, canvas_.Width(), canvas_.Height()});
    for (const Rect& part : limits_) {
        const Rect clip = Intersection(plot, part);
        if (!clip.Empty()) each(clip);
    }
}

}  // namespace partivo
