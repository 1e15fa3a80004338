/*
 * Draws a chart on a canvas: a titled frame with one or two vertical axes, then dots, rings, bars,
 * labels and a legend over the plot. Frame comes first, because it fixes the plot rectangle and
 * the scales from which the other calls turn data values into pixels. Limits set beforehand
 * confine the clearing of the plot and the drawing inside it to some rectangles. A ChartFrame and
 * a LegendMemo held by the caller carry the last layout and the legend's pixels from one drawing
 * to the next, so that unchanged parts need not be drawn again. Sizes are given in layout pixels
 * and multiplied by the scale.
 */
#include "drawing/Chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/Bitmap.h"

namespace partivo {
namespace {

constexpr int kTickLength = 4;
// How far a glyph may stand out of its advance and line: a label's box has it on every side.
constexpr int kOverhang = 2;

// Calls `each` with every tick of a scale.
template <class Each>
void EachTick(const TickScale& s, Each&& each) {
    // The small allowances absorb rounding: a quotient of 3.0000000001 still starts at tick 3 and
    // not 4, and a last tick a hair above s.hi is still given. With lo 2.5 and step 2 the first
    // tick is 4. The step must be above zero, as only it moves v on.
    const double first = std::ceil(s.lo / s.step - 1e-9) * s.step;
    for (double v = first; v <= s.hi + s.step * 1e-6; v += s.step) each(v);
}

Font WithColor(Font font, Color color) {
    font.color = color;
    return font;
}

}  // namespace

// Classes outside the table take its nearest end, so 5 is read as 2. Class 1 at scale 1.5 gives a
// title of 24 pixels and a text of 21.
ChartFonts ChartFontsFor(int screenClass, double scale) {
    // A little smaller than the window's font of the screen class (19, 16, 13 pixels).
    static constexpr int kTitle[] = {18, 16, 13};
    static constexpr int kText[] = {16, 14, 12};
    const int c = std::clamp(screenClass, 0, 2);
    ChartFonts f;
    f.title.pixelHeight = static_cast<int>(std::lround(kTitle[c] * scale));
    f.title.bold = true;
    f.title.color = kChartTitle;
    f.text.pixelHeight = static_cast<int>(std::lround(kText[c] * scale));
    return f;
}

// Until Frame is called the plot is the whole area, and so is the single limit. Px reads scale_,
// so scale_ has to be set before line_ is. A line is at least one pixel thick, also at scales
// where Px(1) rounds to 0.
Chart::Chart(Canvas& canvas, const Rect& area, const ChartFonts& fonts, double scale)
    : canvas_(canvas),
      area_(area),
      fonts_(fonts),
      scale_(scale),
      line_(std::max(1, Px(1))),
      plot_(area),
      limits_{area} {}

int Chart::TextWidth(std::string_view text) const { return MeasureText(fonts_.text, text).width; }
// Measured on a digit, so that every row has the same height whatever is written in it.
int Chart::TextHeight() const { return MeasureText(fonts_.text, "0").height; }
int Chart::Px(int n) const { return static_cast<int>(std::lround(n * scale_)); }

// The first pixel of a line of thickness line_ centred on the position: for 3 pixels at 10.0 it is
// 9, and the line covers 9 to 11.
int Chart::LineAt(double position) const {
    return static_cast<int>(std::lround(position - (line_ - 1) / 2.0));
}

// Takes the whole area and not the limits, since the title, names and numbers stand outside the
// plot.
void Chart::Text(int x, int y, std::string_view text, const Font& font, Color color) {
    DrawText(canvas_.Target(), area_, x, y, WithColor(font, color), text);
}

// Lays the chart out in a fixed order: the heights give the vertical scales, the width of their
// numbers gives the plot's sides, and the plot's width gives the horizontal scale. With `last` it
// stops early where the frame on the canvas still holds, so `last` must describe what this canvas
// shows now.
void Chart::Frame(std::string_view title, const Axis& x, const Axis& y, const Axis* right,
                  int reserveTop, ChartFrame* last) {
    // Everything the layout depends on goes in here; an input left out would let an outdated frame
    // pass as current. The line breaks keep the texts apart, so that "ab" and "c" differ from "a"
    // and "bc".
    FrameInputs inputs{area_, fonts_.title, fonts_.text, std::string(title)};
    for (const std::string_view name : {x.name, y.name, right ? right->name : std::string_view{}}) {
        inputs.texts += '\n';
        inputs.texts += name;
    }
    const Axis none{};
    const Axis& r = right ? *right : none;
    inputs.ends = {x.lo, x.hi, y.lo, y.hi, r.lo, r.hi};
    // The last flag tells a missing right axis from one that happens to equal the default Axis.
    inputs.extend = {x.extend, y.extend, r.extend, right != nullptr};
    inputs.colors = {x.color, y.color, r.color};
    inputs.reserveTop = reserveTop;
    inputs.scale = scale_;
    // The plot, the scales and the shrunken title size have to be restored as well, because this
    // Chart has not laid anything out itself and the PixelX family reads them.
    if (last && last->drawn && last->inputs == inputs) {
        // The frame drawn last: only the plot is cleared.
        plot_ = last->plot;
        x_ = last->x;
        y_ = last->y;
        right_ = last->right;
        fonts_.title.pixelHeight = last->titleSize;
        kept_ = true;
        ClearPlot();
        return;
    }
    const int th = TextHeight();
    const int pad = std::max(Px(4), th / 3);
    const int tick = Px(kTickLength);
    // A title too wide for a narrow chart is written smaller.
    const int smallestTitle = Px(9);
    // One pixel at a time, down to Px(9) at the least; a title still too wide then keeps that
    // size.
    while (fonts_.title.pixelHeight > smallestTitle &&
           MeasureText(fonts_.title, title).width > area_.Width() - 2 * pad) {
        --fonts_.title.pixelHeight;
    }
    const int titleHeight = MeasureText(fonts_.title, title).height;

    // Rows from the top: title, the vertical axes' names, the plot, the
    // horizontal axis' numbers and name.
    const int namesTop = area_.top + pad + titleHeight;
    const int plotTop = namesTop + th + th / 2;
    // Upwards from the bottom: margin, name, half a margin, numbers, ticks. At scale 1 with th 12,
    // pad 4 and a bottom of 200 this is 166; the numbers then fill 171 to 183 and the name starts
    // at 184.
    const int plotBottom = area_.bottom - pad - th - pad / 2 - th - tick;

    // One step for every two text heights, so that the numbers do not crowd: 120 pixels at th 12
    // ask for 5.
    const int rows = std::max(1, (plotBottom - plotTop) / (th * 2));
    double yHi = y.hi;
    const int plotHeight = plotBottom - plotTop;
    // Stretches the range so that y.hi comes reserveTop pixels below the top. With 200 pixels, 50
    // reserved and data from 0 to 30, yHi is 30 * 200 / 150 = 40, and 30 lies 150 pixels up. The
    // condition keeps the divisor positive and the range from more than doubling.
    if (reserveTop > 0 && plotHeight > 2 * reserveTop) {
        yHi = y.lo + (y.hi - y.lo) * plotHeight / (plotHeight - reserveTop);
    }
    y_ = NiceScale(y.lo, yHi, rows, y.extend);
    if (right) right_ = NiceScale(right->lo, right->hi, rows, right->extend);

    const auto widest = [&](const TickScale& s) {
        int w = 0;
        for (double v = s.lo; v <= s.hi + s.step * 1e-6; v += s.step) {
            w = std::max(w, TextWidth(TickText(v, s.decimals)));
        }
        return w;
    };
    const int plotLeft = area_.left + pad + widest(y_) + tick + Px(2);
    // The last number under the horizontal axis is centred on its tick.
    const int xNumberWidth = std::max(TextWidth(TickText(x.hi, 0)), TextWidth(TickText(x.lo, 0)));
    // Without a right axis there must still be room for the half of the last number that stands
    // out past the plot.
    const int plotRight = right ? area_.right - pad - widest(right_) - tick - Px(2)
                                : area_.right - pad - xNumberWidth / 2 - Px(1);
    // At least one pixel each way, however small the area, so that the plot is never empty.
    plot_ = {plotLeft, plotTop, std::max(plotLeft + 1, plotRight),
             std::max(plotTop + 1, plotBottom)};

    // Each number gets its width and a gap of one text height: 300 pixels with numbers of 18 and
    // th 12 make 10 columns.
    const int columns = std::max(1, plot_.Width() / (xNumberWidth + th));
    x_ = NiceScale(x.lo, x.hi, columns, x.extend);
    if (x_.decimals > 0) {
        // Numbers with decimals are wider: check they still fit.
        const int w = TextWidth(TickText(x_.hi, x_.decimals));
        x_ = NiceScale(x.lo, x.hi, std::max(1, plot_.Width() / (w + th)), x.extend);
    }

    std::string texts{title};
    for (const std::string_view name : {x.name, y.name, right ? right->name : std::string_view{}}) {
        texts += '\n';
        texts += name;
    }
    // Different inputs can still lead to the same layout, as when the data's high end moves a
    // little and the scale stays. This second comparison, of results, catches that and spares the
    // surroundings again.
    const ChartFrame now{area_,
                         plot_,
                         x_,
                         y_,
                         right ? right_ : TickScale{},
                         std::move(texts),
                         fonts_.title.pixelHeight,
                         true,
                         std::move(inputs)};
    kept_ = last != nullptr && last->SameAs(now);
    if (last) *last = now;

    // The plot is cleared in either case, since the data in it is drawn anew. It needs plot_ and
    // both scales in place.
    ClearPlot();
    if (kept_) return;

    // Everything around the plot: white ground, border, axes, numbers, names.
    canvas_.brush.color = kWhite;
    // Four strips around the plot, which ClearPlot has already painted.
    canvas_.FillRect({area_.left, area_.top, area_.right, plot_.top});
    canvas_.FillRect({area_.left, plot_.bottom, area_.right, area_.bottom});
    canvas_.FillRect({area_.left, plot_.top, plot_.left, plot_.bottom});
    canvas_.FillRect({plot_.right, plot_.top, area_.right, plot_.bottom});
    const int a = line_;
    canvas_.pen = Pen{kChartBorder, PenStyle::Solid, a};
    // An empty brush makes Rectangle draw the outline alone; a solid one would paint over the plot
    // just cleared. It is set back for the FillRect calls below.
    canvas_.brush.style = BrushStyle::Clear;
    canvas_.Rectangle(area_.left, area_.top, area_.right, area_.bottom);
    canvas_.brush.style = BrushStyle::Solid;

    canvas_.brush.color = kChartAxis;
    // The axis lines lie just outside plot_, so clearing the plot for a kept frame does not wipe
    // them.
    canvas_.FillRect({plot_.left - a, plot_.top, plot_.left, plot_.bottom + a});
    canvas_.FillRect({plot_.left - a, plot_.bottom, plot_.right, plot_.bottom + a});
    if (right) canvas_.FillRect({plot_.right, plot_.top, plot_.right + a, plot_.bottom + a});

    // Numbers a gap beyond the ticks, centred on them.
    const int gap = a + Px(2);
    EachTick(y_, [&](double v) {
        const int py = LineAt(PixelY(v));
        canvas_.brush.color = kChartAxis;
        canvas_.FillRect({plot_.left - a - tick, py, plot_.left - a, py + a});
        const std::string s = TickText(v, y_.decimals);
        // Right-aligned, so that the numbers end at the same distance from the ticks whatever
        // their length.
        Text(plot_.left - gap - tick - TextWidth(s), py + a / 2 - th / 2, s, fonts_.text, y.color);
    });
    if (right) {
        EachTick(right_, [&](double v) {
            const int py = LineAt(PixelYRight(v));
            canvas_.brush.color = kChartAxis;
            canvas_.FillRect({plot_.right + a, py, plot_.right + a + tick, py + a});
            const std::string s = TickText(v, right_.decimals);
            Text(plot_.right + gap + tick, py + a / 2 - th / 2, s, fonts_.text, right->color);
        });
    }
    EachTick(x_, [&](double v) {
        const int px = LineAt(PixelX(v));
        canvas_.brush.color = kChartAxis;
        canvas_.FillRect({px, plot_.bottom + a, px + a, plot_.bottom + a + tick});
        const std::string s = TickText(v, x_.decimals);
        Text(px + a / 2 - TextWidth(s) / 2, plot_.bottom + a + tick, s, fonts_.text, x.color);
    });

    const int titleWidth = MeasureText(fonts_.title, title).width;
    Text(area_.left + (area_.Width() - titleWidth) / 2, area_.top + pad, title, fonts_.title,
         kChartTitle);
    // Centred over its axis, but moved right where a long name would run past the area's margin;
    // the right axis' name is held in the same way from the other side.
    Text(std::max(area_.left + pad, plot_.left - TextWidth(y.name) / 2), namesTop, y.name,
         fonts_.text, y.color);
    if (right) {
        Text(std::min(area_.right - pad, plot_.right + TextWidth(right->name) / 2) -
                 TextWidth(right->name),
             namesTop, right->name, fonts_.text, right->color);
    }
    Text(plot_.left + (plot_.Width() - TextWidth(x.name)) / 2, area_.bottom - pad - th, x.name,
         fonts_.text, x.color);
}

// What the last Frame call painted anew, not narrowed by the limits.
Rect Chart::Changed() const { return kept_ ? plot_ : area_; }

// Replaces the earlier limits and does not add to them. To confine the clearing as well, it has to
// be called before Frame.
void Chart::Limit(const Rect& part) { limits_.assign(1, part); }

void Chart::Limit(std::span<const Rect> parts) { limits_.assign(parts.begin(), parts.end()); }

void Chart::ClearPlot() {
    // Under a limit that leaves nothing of the plot, as a kept frame's is, there is nothing to do.
    bool any = false;
    EachClip([&](const Rect&) { any = true; });
    if (!any) return;
    // The grid's rows and columns.
    std::vector<int> rows, columns;
    // Worked out once, before the clips, as the lines are the same for each of them.
    EachTick(y_, [&](double v) { rows.push_back(LineAt(PixelY(v))); });
    EachTick(x_, [&](double v) { columns.push_back(LineAt(PixelX(v))); });
    const int a = line_;
    EachClip([&](const Rect& clip) {
        canvas_.FillWhite(clip);
        canvas_.brush = Brush{kChartGrid, BrushStyle::Solid};
        for (const int py : rows) {
            // A line is a pixels thick, so one starting above the clip can still reach into it;
            // only the part inside is painted.
            if (py + a > clip.top && py < clip.bottom) {
                canvas_.FillRect(Intersection({plot_.left, py, plot_.right, py + a}, clip));
            }
        }
        for (const int px : columns) {
            if (px + a > clip.left && px < clip.right) {
                canvas_.FillRect(Intersection({px, plot_.top, px + a, plot_.bottom}, clip));
            }
        }
    });
}

// The low ends lie on the middle of the axis lines (the columns left of the
// plot, the rows under it); the high ends as far on.
double Chart::PixelX(double x) const {
    // With the plot from 40 to 340, line_ 1 and a scale from 0 to 10, 0 gives 39, the axis column,
    // 5 gives 189 and 10 gives 339, the last column of the plot. Values beyond the scale are not
    // held back and land outside.
    return plot_.left - (line_ + 1) / 2.0 + (x - x_.lo) / (x_.hi - x_.lo) * plot_.Width();
}

double Chart::PixelY(double y) const {
    // Subtracted, because rows count downwards: in a plot from 20 to 220 with line_ 1 and a scale
    // from 0 to 50, 0 gives 220, 25 gives 120 and 50 gives 20.
    return plot_.bottom + (line_ - 1) / 2.0 - (y - y_.lo) / (y_.hi - y_.lo) * plot_.Height();
}

// Has a meaning only after a Frame call that was given a right axis.
double Chart::PixelYRight(double y) const {
    return plot_.bottom + (line_ - 1) / 2.0 -
           (y - right_.lo) / (right_.hi - right_.lo) * plot_.Height();
}

Rect Chart::DotBox(double x, double y, int layoutSize) const {
    const int size = Px(layoutSize);
    // An odd size is centred on the pixel, 5 covering two on each side; an even one reaches a
    // pixel further left and up, 4 covering -2 to +1.
    const int px = static_cast<int>(std::lround(PixelX(x))) - size / 2;
    const int py = static_cast<int>(std::lround(PixelY(y))) - size / 2;
    return {px, py, px + size, py + size};
}

void Chart::Dot(double x, double y, int size, Color color) {
    const Rect dot = DotBox(x, y, size);
    canvas_.brush = Brush{color, BrushStyle::Solid};
    EachClip([&](const Rect& clip) { canvas_.FillRect(Intersection(dot, clip)); });
}

// Has to hold all that Ring paints, since Ring skips every clip this box does not touch.
Rect Chart::RingBox(double x, double y, int size) const {
    // The chords' corners, and as far as BlendSegment reaches from them.
    const Rect dot = DotBox(x, y, size);
    const int reach = Px(2);
    return {dot.left - reach, dot.top - reach, dot.right + reach, dot.bottom + reach};
}

void Chart::Ring(double x, double y, int size, Color color) {
    // Centred as a dot of its size, on whole pixels: it stands while the
    // point moves by less than a pixel, and rings a dot drawn there.
    const Rect dot = DotBox(x, y, size);
    const double r = dot.Width() / 2.0;
    const double px = dot.left + r, py = dot.top + r;
    // Sixteen chords make a round ring at these sizes.
    constexpr int kSides = 16;
    std::array<double, 2 * (kSides + 1)> corners;
    // Runs one past the last side, so that the final corner falls on the first again and the
    // sixteenth chord closes the ring.
    for (int i = 0; i <= kSides; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / kSides;
        corners[2 * i] = px + r * std::cos(a);
        corners[2 * i + 1] = py + r * std::sin(a);
    }
    const Rect box = RingBox(x, y, size);
    EachClip([&](const Rect& clip) {
        if (!Overlap(box, clip)) return;
        for (int i = 0; i < kSides; ++i) {
            BlendSegment(canvas_.Target(), clip, corners[2 * i], corners[2 * i + 1],
                         corners[2 * i + 2], corners[2 * i + 3], color, 2.0 * scale_);
        }
    });
}

void Chart::Bar(double x0, double x1, double y, Color fill, Color edge) {
    // Both sides are rounded the same way and the right one is exclusive, so bars that share a
    // limit meet without a gap or an overlap.
    const int left = static_cast<int>(std::lround(PixelX(x0)));
    const int right = static_cast<int>(std::lround(PixelX(x1)));
    const int top = static_cast<int>(std::lround(PixelY(y)));
    // Nothing is drawn for a value at or under the scale's low end, or for a bar narrower than a
    // pixel can show.
    if (top >= plot_.bottom || right <= left) return;
    EachClip([&](const Rect& clip) {
        const Rect bar = Intersection({left, top, right, plot_.bottom}, clip);
        if (bar.Empty()) return;
        canvas_.brush = Brush{fill, BrushStyle::Solid};
        canvas_.FillRect(bar);
        canvas_.brush.color = edge;
        const int a = line_;
        // The edges are cut from the full bar and not from its visible part; otherwise each clip
        // would leave an edge line across the middle of the bar. The foot has none, as it stands
        // on the axis.
        canvas_.FillRect(Intersection({left, top, right, top + a}, clip));
        canvas_.FillRect(Intersection({left, top, left + a, plot_.bottom}, clip));
        canvas_.FillRect(Intersection({right - a, top, right, plot_.bottom}, clip));
    });
}

Rect Chart::LabelBox(double x, double y, std::string_view text, bool alignRight) const {
    const int px = static_cast<int>(std::lround(PixelX(x)));
    const int py = static_cast<int>(std::lround(PixelY(y)));
    const int w = TextWidth(text), th = TextHeight();
    // Kept inside the plot, so that it is never cut off.
    const int left = std::clamp(alignRight ? px - w - Px(3) : px + Px(3), plot_.left + Px(2),
                                plot_.right - w - Px(2));
    const int top = std::clamp(py - th / 2, plot_.top + Px(1), plot_.bottom - th - Px(1));
    const int o = Px(kOverhang);
    // Wider than the text by the overhang on every side; Label adds it back to find where the text
    // starts.
    return {left - o, top - o, left + w + o, top + th + o};
}

void Chart::Label(double x, double y, std::string_view text, Color color, bool alignRight) {
    const Rect box = LabelBox(x, y, text, alignRight);
    EachClip([&](const Rect& clip) {
        if (!Overlap(box, clip)) return;
        DrawText(canvas_.Target(), clip, box.left + Px(kOverhang), box.top + Px(kOverhang),
                 WithColor(fonts_.text, color), text);
    });
}

void Chart::DrawMark(Mark mark, Color color, int x, int y, int w, int h) {
    const double cy = y + h / 2.0;
    const Rect all{0, 0, canvas_.Width(), canvas_.Height()};
    switch (mark) {
        case Mark::Line:
            BlendSegment(canvas_.Target(), all, x, cy, x + w, cy, color, 2.0 * scale_);
            break;
        case Mark::Dashes:
            // Two dashes of 40 percent of the width with a gap of 20 between them, at half the
            // thickness of a full line.
            BlendSegment(canvas_.Target(), all, x, cy, x + w * 0.4, cy, color, scale_);
            BlendSegment(canvas_.Target(), all, x + w * 0.6, cy, x + w, cy, color, scale_);
            break;
        case Mark::Bar:
            canvas_.brush = Brush{color, BrushStyle::Solid};
            // In a swatch of 18 by 12 the bar covers 4 to 14 across and 3 to 12 down, so it stands
            // on the row's foot.
            canvas_.FillRect({x + w / 4, y + h / 4, x + w - w / 4, y + h});
            break;
        case Mark::Dot: {
            const int s = std::max(Px(3), h / 3);
            canvas_.brush = Brush{color, BrushStyle::Solid};
            canvas_.FillRect({x + w / 2 - s / 2, y + h / 2 - s / 2, x + w / 2 - s / 2 + s,
                              y + h / 2 - s / 2 + s});
            break;
        }
    }
}

// From the plot's top to the legend's lower edge: the box has two pads, and the third is the gap
// above it. Three entries at scale 1 with th 12 give 36 + 9 = 45.
int Chart::LegendHeight(std::size_t entries) const {
    const int th = TextHeight();
    const int pad = std::max(Px(3), th / 4);
    return static_cast<int>(entries) * th + 3 * pad;
}

// Draws the box and stores its pixels in the memo; while entries, font and place stay the same,
// later calls copy them back without drawing text.
void Chart::Legend(std::span<const LegendEntry> entries, bool left, LegendMemo* memo) {
    if (entries.empty()) return;
    const int th = TextHeight();
    const int swatch = th + th / 2;
    const int pad = std::max(Px(3), th / 4);
    int width = 0;
    for (const LegendEntry& e : entries) width = std::max(width, TextWidth(e.text));
    width += swatch + 3 * pad;
    const int height = static_cast<int>(entries.size()) * th + 2 * pad;
    const int x = left ? plot_.left + pad + Px(2) : plot_.right - width - pad - Px(2);
    const int y = plot_.top + pad;
    Bitmap& bitmap = canvas_.Target();
    // Cut to the canvas, because its rows are read from and written to the bitmap directly.
    const Rect box =
        Intersection({x, y, x + width, y + height}, {0, 0, canvas_.Width(), canvas_.Height()});
    const auto same = [&] {
        // The sizes are compared first, as the loop below indexes the memo's lists by the new
        // entries. Only called when there is a memo.
        if (memo->box != box || !(memo->font == fonts_.text) ||
            memo->texts.size() != entries.size())
            return false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (memo->marks[i] != entries[i].mark || memo->colors[i] != entries[i].color ||
                memo->texts[i] != entries[i].text)
                return false;
        }
        return true;
    };
    const int boxWidth = std::max(0, box.Width());
    if (memo && same()) {
        // Under a limit, only the parts inside it.
        for (const Rect& limit : limits_) {
            const Rect part = Intersection(box, limit);
            if (part.Empty()) continue;
            for (int r = part.top; r < part.bottom; ++r) {
                // The stored pixels lie row after row, boxWidth to a row. With a box at left 50,
                // top 20 and 100 wide, pixel 60 of row 22 is at 2 * 100 + 10 = 210.
                std::copy_n(memo->pixels.begin() +
                                static_cast<std::ptrdiff_t>(r - box.top) * boxWidth +
                                (part.left - box.left),
                            part.Width(), bitmap.Row(r) + part.left);
            }
        }
        return;
    }
    // Drawn in full whatever the limits are, since the stored copy must be complete for later
    // calls with other limits.
    canvas_.brush = Brush{kWhite, BrushStyle::Solid};
    canvas_.pen = Pen{kChartGrid, PenStyle::Solid, line_};
    canvas_.Rectangle(x, y, x + width, y + height);
    int row = y + pad;
    for (const LegendEntry& e : entries) {
        DrawMark(e.mark, e.color, x + pad, row, swatch, th);
        DrawText(bitmap, area_, x + 2 * pad + swatch, row, fonts_.text, e.text);
        row += th;
    }
    if (!memo) return;
    memo->box = box;
    memo->font = fonts_.text;
    memo->marks.clear();
    memo->colors.clear();
    memo->texts.clear();
    for (const LegendEntry& e : entries) {
        memo->marks.push_back(e.mark);
        memo->colors.push_back(e.color);
        memo->texts.emplace_back(e.text);
    }
    memo->pixels.clear();
    // Taken only after the last entry is drawn, and over the cut box, to match the offsets used
    // when copying back.
    for (int r = box.top; r < box.bottom; ++r) {
        memo->pixels.insert(memo->pixels.end(), bitmap.Row(r) + box.left,
                            bitmap.Row(r) + box.left + boxWidth);
    }
}

}  // namespace partivo
