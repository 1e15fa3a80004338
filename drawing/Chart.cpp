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
    const double first = std::ceil(s.lo / s.step - 1e-9) * s.step;
    for (double v = first; v <= s.hi + s.step * 1e-6; v += s.step) each(v);
}

// `over` covering `alpha` (0..256) of a pixel of `under`.
Color Mix(Color under, Color over, int alpha) {
    const auto mix = [alpha](int a, int b) { return a + (((b - a) * alpha + 128) >> 8); };
    return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
               mix(BlueOf(under), BlueOf(over)));
}

// The pixels a segment `width` pixels wide between pixel positions may touch.
Rect StrokeBox(double x1, double y1, double x2, double y2, double width) {
    const double reach = width / 2.0 + 1.0;
    return {static_cast<int>(std::floor(std::min(x1, x2) - reach)),
            static_cast<int>(std::floor(std::min(y1, y2) - reach)),
            static_cast<int>(std::ceil(std::max(x1, x2) + reach)),
            static_cast<int>(std::ceil(std::max(y1, y2) + reach))};
}

// An anti-aliased segment `width` pixels wide between pixel positions, blended
// into the pixels of `clip`: each pixel takes the colour by how much of it the
// stroke covers.
// With `record`, every pixel blended and its cover are added to it.
void BlendSegment(Bitmap& bitmap, const Rect& clip, double x1, double y1, double x2, double y2,
                  Color color, double width, std::vector<BlendCover>* record = nullptr) {
    const double half = width / 2.0;
    const auto [left, top, right, bottom] = Intersection(StrokeBox(x1, y1, x2, y2, width), clip);
    const double dx = x2 - x1, dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    // Pixels nearer than `inner` are covered whole, farther than `outer` not at all.
    const double outer = half + 0.5, inner = std::max(0.0, half - 0.5);
    const double outer2 = outer * outer, inner2 = inner * inner;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Distance from the pixel's centre to the segment.
            const double px = x + 0.5 - x1, py = y + 0.5 - y1;
            const double t =
                length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = px - t * dx, ey = py - t * dy;
            const double d2 = ex * ex + ey * ey;
            if (d2 >= outer2) continue;
            Color& pixel = bitmap.At(x, y);
            const int alpha =
                d2 <= inner2 ? 256 : static_cast<int>((outer - std::sqrt(d2)) * 256.0);
            pixel = alpha >= 256 ? color : Mix(pixel, color, alpha);
            if (record) record->push_back({x, y, alpha});
        }
    }
}

// Where the segment from (x1, y1) to (x2, y2) is inside `box` (left, top,
// right, bottom): from t0 to t1 of its way, narrowing the ones given.
bool Crossing(double x1, double y1, double x2, double y2, const std::array<double, 4>& box,
              double& t0, double& t1) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - box[0], box[2] - x1, y1 - box[1], box[3] - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0.0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
    }
    return t0 <= t1;
}

Font WithColor(Font font, Color color) {
    font.color = color;
    return font;
}

}  // namespace

const std::vector<BlendCover>* StrokeMemo::Find(const std::vector<double>& key) const {
    for (const Entry& e : entries_) {
        if (!e.key.empty() && e.key == key) return &e.covers;
    }
    return nullptr;
}

void StrokeMemo::Keep(std::vector<double> key, std::vector<BlendCover> covers) {
    // By column; a pixel's blends keep their order, and so their result.
    std::stable_sort(covers.begin(), covers.end(),
                     [](const BlendCover& a, const BlendCover& b) { return a.x < b.x; });
    entries_[next_] = {std::move(key), std::move(covers)};
    next_ = (next_ + 1) % entries_.size();
}

TickScale NiceScale(double lo, double hi, int maxTicks, bool extend) {
    if (!(hi > lo)) hi = lo + 1.0;
    maxTicks = std::max(1, maxTicks);
    const double raw = (hi - lo) / maxTicks;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    TickScale s;
    for (;;) {
        bool found = false;
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * magnitude;
            const double first = extend ? std::floor(lo / step + 1e-9) * step : lo;
            const double last = extend ? std::ceil(hi / step - 1e-9) * step : hi;
            if ((last - first) / step <= maxTicks + 1e-9) {
                s = {first, last, step, 0};
                found = true;
                break;
            }
        }
        if (found) break;
        magnitude *= 10.0;
    }
    s.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(s.step) + 1e-9)));
    return s;
}

std::string TickText(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);
    return s;
}

ChartFonts ChartFontsFor(int screenClass) {
    // A little smaller than the window's font of the screen class (19, 16, 13 pixels).
    static constexpr int kTitle[] = {18, 16, 13};
    static constexpr int kText[] = {16, 14, 12};
    const int c = std::clamp(screenClass, 0, 2);
    ChartFonts f;
    f.title.pixelHeight = kTitle[c];
    f.title.bold = true;
    f.title.color = kChartTitle;
    f.text.pixelHeight = kText[c];
    return f;
}

Chart::Chart(Canvas& canvas, const Rect& area, const ChartFonts& fonts)
    : canvas_(canvas), area_(area), fonts_(fonts), plot_(area), limits_{area} {}

int Chart::TextWidth(std::string_view text) const { return MeasureText(fonts_.text, text).width; }
int Chart::TextHeight() const { return MeasureText(fonts_.text, "0").height; }

void Chart::Text(int x, int y, std::string_view text, const Font& font, Color color) {
    DrawText(canvas_.Target(), area_, x, y, WithColor(font, color), text);
}

void Chart::Frame(std::string_view title, const Axis& x, const Axis& y, const Axis* right,
                  int reserveTop, ChartFrame* last) {
    FrameInputs inputs{area_, fonts_.title, fonts_.text, std::string(title)};
    for (const std::string_view name : {x.name, y.name, right ? right->name : std::string_view{}}) {
        inputs.texts += '\n';
        inputs.texts += name;
    }
    const Axis none{};
    const Axis& r = right ? *right : none;
    inputs.ends = {x.lo, x.hi, y.lo, y.hi, r.lo, r.hi};
    inputs.extend = {x.extend, y.extend, r.extend, right != nullptr};
    inputs.colors = {x.color, y.color, r.color};
    inputs.reserveTop = reserveTop;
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
    const int pad = std::max(4, th / 3);
    // A title too wide for a narrow chart is written smaller.
    constexpr int kSmallestTitle = 9;
    while (fonts_.title.pixelHeight > kSmallestTitle &&
           MeasureText(fonts_.title, title).width > area_.Width() - 2 * pad) {
        --fonts_.title.pixelHeight;
    }
    const int titleHeight = MeasureText(fonts_.title, title).height;

    // Rows from the top: title, the vertical axes' names, the plot, the
    // horizontal axis' numbers and name.
    const int namesTop = area_.top + pad + titleHeight;
    const int plotTop = namesTop + th + th / 2;
    const int plotBottom = area_.bottom - pad - th - pad / 2 - th - kTickLength;

    const int rows = std::max(1, (plotBottom - plotTop) / (th * 2));
    double yHi = y.hi;
    const int plotHeight = plotBottom - plotTop;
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
    const int plotLeft = area_.left + pad + widest(y_) + kTickLength + 2;
    // The last number under the horizontal axis is centred on its tick.
    const int xNumberWidth = std::max(TextWidth(TickText(x.hi, 0)), TextWidth(TickText(x.lo, 0)));
    const int plotRight = right ? area_.right - pad - widest(right_) - kTickLength - 2
                                : area_.right - pad - xNumberWidth / 2 - 1;
    plot_ = {plotLeft, plotTop, std::max(plotLeft + 1, plotRight),
             std::max(plotTop + 1, plotBottom)};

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

    ClearPlot();
    if (kept_) return;

    // Everything around the plot: white ground, border, axes, numbers, names.
    canvas_.brush.color = kWhite;
    canvas_.FillRect({area_.left, area_.top, area_.right, plot_.top});
    canvas_.FillRect({area_.left, plot_.bottom, area_.right, area_.bottom});
    canvas_.FillRect({area_.left, plot_.top, plot_.left, plot_.bottom});
    canvas_.FillRect({plot_.right, plot_.top, area_.right, plot_.bottom});
    canvas_.pen = Pen{kChartBorder, PenStyle::Solid, 1};
    canvas_.brush.style = BrushStyle::Clear;
    canvas_.Rectangle(area_.left, area_.top, area_.right, area_.bottom);
    canvas_.brush.style = BrushStyle::Solid;

    canvas_.brush.color = kChartAxis;
    canvas_.FillRect({plot_.left - 1, plot_.top, plot_.left, plot_.bottom + 1});
    canvas_.FillRect({plot_.left - 1, plot_.bottom, plot_.right, plot_.bottom + 1});
    if (right) canvas_.FillRect({plot_.right, plot_.top, plot_.right + 1, plot_.bottom + 1});

    EachTick(y_, [&](double v) {
        const int py = static_cast<int>(std::lround(PixelY(v)));
        canvas_.brush.color = kChartAxis;
        canvas_.FillRect({plot_.left - 1 - kTickLength, py, plot_.left - 1, py + 1});
        const std::string s = TickText(v, y_.decimals);
        Text(plot_.left - 3 - kTickLength - TextWidth(s), py - th / 2, s, fonts_.text, y.color);
    });
    if (right) {
        EachTick(right_, [&](double v) {
            const int py = static_cast<int>(std::lround(PixelYRight(v)));
            canvas_.brush.color = kChartAxis;
            canvas_.FillRect({plot_.right + 1, py, plot_.right + 1 + kTickLength, py + 1});
            const std::string s = TickText(v, right_.decimals);
            Text(plot_.right + 3 + kTickLength, py - th / 2, s, fonts_.text, right->color);
        });
    }
    EachTick(x_, [&](double v) {
        const int px = static_cast<int>(std::lround(PixelX(v)));
        canvas_.brush.color = kChartAxis;
        canvas_.FillRect({px, plot_.bottom + 1, px + 1, plot_.bottom + 1 + kTickLength});
        const std::string s = TickText(v, x_.decimals);
        Text(px - TextWidth(s) / 2, plot_.bottom + 1 + kTickLength, s, fonts_.text, x.color);
    });

    const int titleWidth = MeasureText(fonts_.title, title).width;
    Text(area_.left + (area_.Width() - titleWidth) / 2, area_.top + pad, title, fonts_.title,
         kChartTitle);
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

Rect Chart::Changed() const { return kept_ ? plot_ : area_; }

void Chart::Limit(const Rect& part) { limits_.assign(1, part); }

void Chart::Limit(std::span<const Rect> parts) { limits_.assign(parts.begin(), parts.end()); }

template <class Each>
void Chart::EachClip(Each&& each) const {
    const Rect plot = Intersection(plot_, {0, 0, canvas_.Width(), canvas_.Height()});
    for (const Rect& part : limits_) {
        const Rect clip = Intersection(plot, part);
        if (!clip.Empty()) each(clip);
    }
}

void Chart::ClearPlot() {
    // Under a limit that leaves nothing of the plot, as a kept frame's is, there is nothing to do.
    bool any = false;
    EachClip([&](const Rect&) { any = true; });
    if (!any) return;
    // The grid's rows and columns.
    std::vector<int> rows, columns;
    EachTick(y_, [&](double v) { rows.push_back(static_cast<int>(std::lround(PixelY(v)))); });
    EachTick(x_, [&](double v) { columns.push_back(static_cast<int>(std::lround(PixelX(v)))); });
    EachClip([&](const Rect& clip) {
        canvas_.FillWhite(clip);
        canvas_.brush = Brush{kChartGrid, BrushStyle::Solid};
        for (const int py : rows) {
            if (py >= clip.top && py < clip.bottom) {
                canvas_.FillRect(Intersection({plot_.left, py, plot_.right, py + 1}, clip));
            }
        }
        for (const int px : columns) {
            if (px >= clip.left && px < clip.right) {
                canvas_.FillRect(Intersection({px, plot_.top, px + 1, plot_.bottom}, clip));
            }
        }
    });
}

// The low ends lie on the axis lines (the column left of the plot, the row
// under it); the high ends on the plot's last column and first row.
double Chart::PixelX(double x) const {
    return plot_.left - 1 + (x - x_.lo) / (x_.hi - x_.lo) * plot_.Width();
}

double Chart::PixelY(double y) const {
    return plot_.bottom - (y - y_.lo) / (y_.hi - y_.lo) * plot_.Height();
}

double Chart::PixelYRight(double y) const {
    return plot_.bottom - (y - right_.lo) / (right_.hi - right_.lo) * plot_.Height();
}

void Chart::ClippedLine(double x1, double y1, double x2, double y2, Color color, int width) {
    // Pixel positions are pixel centres; the blending works on corners.
    const Rect box = StrokeBox(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, width);
    EachClip([&](const Rect& clip) {
        // A dash of a long line misses most parts.
        if (!Overlap(box, clip)) return;
        BlendSegment(canvas_.Target(), clip, x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, color, width);
    });
}

void Chart::Polyline(std::span<const double> xs, std::span<const double> ys, Color color, int width,
                     bool right, StrokeMemo* memo) {
    const std::size_t n = std::min(xs.size(), ys.size());
    const Rect clip = Intersection(plot_, {0, 0, canvas_.Width(), canvas_.Height()});
    Bitmap& bitmap = canvas_.Target();
    // All that decides the pixels: the points and how they map to pixels.
    const TickScale& scale = right ? right_ : y_;
    std::vector<double> key;
    if (memo) {
        key = {static_cast<double>(color),
               static_cast<double>(width),
               static_cast<double>(clip.left),
               static_cast<double>(clip.top),
               static_cast<double>(clip.right),
               static_cast<double>(clip.bottom),
               static_cast<double>(bitmap.Width()),
               static_cast<double>(plot_.left),
               static_cast<double>(plot_.top),
               static_cast<double>(plot_.right),
               static_cast<double>(plot_.bottom),
               x_.lo,
               x_.hi,
               scale.lo,
               scale.hi,
               static_cast<double>(n)};
        key.insert(key.end(), xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(n));
        key.insert(key.end(), ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n));
    }
    const bool whole = limits_.size() == 1 && Intersection(clip, limits_.front()) == clip;
    const auto blend = [&](const BlendCover& c) {
        Color& pixel = bitmap.At(c.x, c.y);
        pixel = c.alpha >= 256 ? color : Mix(pixel, color, c.alpha);
    };
    if (memo) {
        if (const std::vector<BlendCover>* covers = memo->Find(key)) {
            if (whole) {
                for (const BlendCover& c : *covers) blend(c);
                return;
            }
            // The covers are by column: those of each part's columns.
            EachClip([&](const Rect& part) {
                auto c = std::lower_bound(covers->begin(), covers->end(), part.left,
                                          [](const BlendCover& c, int x) { return c.x < x; });
                for (; c != covers->end() && c->x < part.right; ++c) {
                    if (c->y >= part.top && c->y < part.bottom) blend(*c);
                }
            });
            return;
        }
    }
    std::vector<Segment> segments;
    Segments(xs, ys, color, width, right, segments);
    // Only a line drawn whole is kept.
    const bool keep = memo && whole;
    std::vector<BlendCover> covers;
    const double reach = width / 2.0 + 1.0;  // as BlendSegment's
    EachClip([&](const Rect& part) {
        for (const Segment& s : segments) {
            // Most of a long line misses a narrow part.
            if (std::max(s.x1, s.x2) + reach < part.left ||
                std::min(s.x1, s.x2) - reach > part.right) {
                continue;
            }
            BlendSegment(bitmap, part, s.x1, s.y1, s.x2, s.y2, color, width,
                         keep ? &covers : nullptr);
        }
    });
    if (keep) memo->Keep(std::move(key), std::move(covers));
}

void Chart::Segments(std::span<const double> xs, std::span<const double> ys, Color color, int width,
                     bool right, std::vector<Segment>& out) const {
    const std::size_t n = std::min(xs.size(), ys.size());
    const auto py = [&](double v) { return right ? PixelYRight(v) : PixelY(v); };
    out.reserve(out.size() + n);
    for (std::size_t i = 1; i < n; ++i) {
        // A value that is not a number leaves a gap.
        if (!std::isfinite(ys[i - 1]) || !std::isfinite(ys[i])) continue;
        // Pixel positions are pixel centres; the blending works on corners.
        out.push_back({PixelX(xs[i - 1]) + 0.5, py(ys[i - 1]) + 0.5, PixelX(xs[i]) + 0.5,
                       py(ys[i]) + 0.5, color, width});
    }
}

std::optional<Segment> Chart::SegmentAt(std::span<const double> xs, std::span<const double> ys,
                                        std::size_t i, Color color, int width, bool right) const {
    // As Segments works it out.
    if (!std::isfinite(ys[i - 1]) || !std::isfinite(ys[i])) return std::nullopt;
    const auto py = [&](double v) { return right ? PixelYRight(v) : PixelY(v); };
    return Segment{PixelX(xs[i - 1]) + 0.5,
                   py(ys[i - 1]) + 0.5,
                   PixelX(xs[i]) + 0.5,
                   py(ys[i]) + 0.5,
                   color,
                   width};
}

void Chart::TimeLine(std::span<const double> xs, std::span<const double> ys, Color color, int width,
                     bool right) {
    const std::size_t n = std::min(xs.size(), ys.size());
    const double reach = width / 2.0 + 1.0;  // as BlendSegment's
    Bitmap& bitmap = canvas_.Target();
    EachClip([&](const Rect& part) {
        // The first segment whose end reaches the part, by halving; from
        // there on until one starts right of it.
        std::size_t i = 1, end = n;
        while (i < end) {
            const std::size_t middle = i + (end - i) / 2;
            if (PixelX(xs[middle]) + 0.5 + reach < part.left) {
                i = middle + 1;
            } else {
                end = middle;
            }
        }
        for (; i < n && PixelX(xs[i - 1]) + 0.5 - reach <= part.right; ++i) {
            const std::optional<Segment> s = SegmentAt(xs, ys, i, color, width, right);
            if (!s || std::max(s->y1, s->y2) + reach < part.top ||
                std::min(s->y1, s->y2) - reach > part.bottom) {
                continue;
            }
            BlendSegment(bitmap, part, s->x1, s->y1, s->x2, s->y2, color, width);
        }
    });
}

namespace {

// Calls `each` with the points i in [lo, hi) whose time or value is not, to
// the bit, that of point i + shift before: a block at a time where a long
// run stayed.
template <class Each>
void EachChanged(const std::vector<double>& times, const std::vector<double>& ys,
                 const std::vector<double>& wasTimes, const std::vector<double>& wasYs,
                 std::int64_t shift, std::int64_t lo, std::int64_t hi, Each&& each) {
    const auto differ = [&](std::int64_t i, std::int64_t count) {
        const auto bytes = static_cast<std::size_t>(count) * sizeof(double);
        const auto now = static_cast<std::size_t>(i), was = static_cast<std::size_t>(i + shift);
        return std::memcmp(&times[now], &wasTimes[was], bytes) != 0 ||
               std::memcmp(&ys[now], &wasYs[was], bytes) != 0;
    };
    constexpr std::int64_t kBlock = 32;
    for (std::int64_t i = lo; i < hi; i += kBlock) {
        const std::int64_t end = std::min(hi, i + kBlock);
        if (!differ(i, end - i)) continue;
        for (std::int64_t k = i; k < end; ++k) {
            if (differ(k, 1)) each(k);
        }
    }
}

// The boxes, those that overlap made one until none do; empty ones left out.
std::vector<Rect> Merged(const std::vector<Rect>& boxes) {
    std::vector<Rect> parts;
    for (Rect box : boxes) {
        if (box.Empty()) continue;
        for (auto p = parts.begin(); p != parts.end();) {
            if (Overlap(*p, box)) {
                box = Bounds(box, *p);
                parts.erase(p);
                p = parts.begin();
            } else {
                ++p;
            }
        }
        parts.push_back(box);
    }
    return parts;
}

}  // namespace

std::vector<Rect> DrawnLines::Parts(const Chart& chart, TimeLines now, std::int64_t others) {
    const Rect plot = chart.Plot();
    const bool same = valid_ && chart.Changed() == plot && others_ == others;
    // The boxes of the changed segments' strokes.
    std::vector<Rect> boxes;
    const auto add = [&](const Segment& s) {
        boxes.push_back(Intersection(StrokeBox(s.x1, s.y1, s.x2, s.y2, s.width), plot));
    };
    // The segments of `line` that end at or after one of `points` (ascending).
    const auto addAround = [&](const std::vector<double>& times, const TimeLines::Line& line,
                               const std::vector<std::int64_t>& points) {
        const auto n = static_cast<std::int64_t>(std::min(times.size(), line.ys.size()));
        std::int64_t last = 0;  // the end of the last segment added
        for (const std::int64_t p : points) {
            for (std::int64_t end = std::max(p, last + 1); end <= p + 1 && end < n; ++end) {
                if (end < 1) continue;
                const std::optional<Segment> s =
                    chart.SegmentAt(times, line.ys, static_cast<std::size_t>(end), line.color,
                                    line.width, line.right);
                if (s) add(*s);
                last = end;
            }
        }
    };
    const TimeLines& was = lines_;
    if (same) {
        const auto n = static_cast<std::int64_t>(now.times.size());
        const auto m = static_cast<std::int64_t>(was.times.size());
        // Point i now was point i + shift, for i in [lo, hi).
        const std::int64_t shift = now.first - was.first;
        const std::int64_t lo = std::clamp<std::int64_t>(-shift, 0, n);
        const std::int64_t hi = std::clamp<std::int64_t>(m - shift, lo, n);
        const std::int64_t wasLo = std::clamp<std::int64_t>(lo + shift, 0, m);
        const std::int64_t wasHi = std::clamp<std::int64_t>(hi + shift, wasLo, m);
        std::vector<std::int64_t> gained, lost;
        for (std::size_t k = 0; k < std::max(now.lines.size(), was.lines.size()); ++k) {
            const TimeLines::Line* a = k < was.lines.size() ? &was.lines[k] : nullptr;
            const TimeLines::Line* b = k < now.lines.size() ? &now.lines[k] : nullptr;
            gained.clear();
            lost.clear();
            const bool alike = a && b && a->color == b->color && a->width == b->width &&
                               a->right == b->right && a->ys.size() == was.times.size() &&
                               b->ys.size() == now.times.size();
            if (alike) {
                for (std::int64_t i = 0; i < lo; ++i) gained.push_back(i);
                for (std::int64_t j = 0; j < wasLo; ++j) lost.push_back(j);
                EachChanged(now.times, b->ys, was.times, a->ys, shift, lo, hi, [&](std::int64_t i) {
                    gained.push_back(i);
                    lost.push_back(i + shift);
                });
                for (std::int64_t i = hi; i < n; ++i) gained.push_back(i);
                for (std::int64_t j = wasHi; j < m; ++j) lost.push_back(j);
            } else {
                for (std::int64_t i = 0; b && i < n; ++i) gained.push_back(i);
                for (std::int64_t j = 0; a && j < m; ++j) lost.push_back(j);
            }
            if (b) addAround(now.times, *b, gained);
            if (a) addAround(was.times, *a, lost);
        }
    }
    valid_ = true;
    others_ = others;
    lines_ = std::move(now);
    if (!same) return {chart.Changed()};
    // Lines that changed all along are drawn anew at once.
    constexpr std::size_t kMany = 64;
    if (boxes.size() > kMany) return plot.Empty() ? std::vector<Rect>{} : std::vector<Rect>{plot};
    // Those of a line's neighbouring segments meet, and make a few small parts.
    return Merged(boxes);
}

void DrawnLines::Draw(Chart& chart) const {
    for (const TimeLines::Line& line : lines_.lines) {
        chart.TimeLine(lines_.times, line.ys, line.color, line.width, line.right);
    }
}

std::vector<Rect> DrawnMarks::Parts(const Chart& chart, std::vector<PlacedMark> now,
                                    std::int64_t others) {
    const Rect plot = chart.Plot();
    const bool same = valid_ && chart.Changed() == plot && others_ == others;
    // Marks mostly come in a few runs in order: merged.
    int runs = 0;
    for (auto run = now.begin(); run != now.end() && runs <= 8; ++runs) {
        const auto next = std::is_sorted_until(run, now.end());
        std::inplace_merge(now.begin(), run, next);
        run = next;
    }
    if (runs > 8) std::sort(now.begin(), now.end());
    std::vector<PlacedMark> changed;
    if (same) {
        std::set_symmetric_difference(marks_.begin(), marks_.end(), now.begin(), now.end(),
                                      std::back_inserter(changed));
    }
    valid_ = true;
    others_ = others;
    marks_ = std::move(now);
    if (!same) return {chart.Changed()};
    std::vector<Rect> boxes;
    boxes.reserve(changed.size());
    for (const PlacedMark& m : changed) boxes.push_back(Intersection(m.box, plot));
    return Merged(boxes);
}

void Chart::DashedLine(double x1, double y1, double x2, double y2, Color color, int width) {
    const double xs[] = {x1, x2};
    const double ys[] = {y1, y2};
    DashedPolyline(xs, ys, color, width);
}

void Chart::DashedPolyline(std::span<const double> xs, std::span<const double> ys, Color color,
                           int width) {
    constexpr double kDash = 6.0, kPeriod = 10.0;
    // A dash whose box meets a clip lies within this of it.
    const double reach = width / 2.0 + 2.0;
    // The stretches of a segment, as lengths along it, near a clip.
    std::vector<std::pair<double, double>> near;
    double phase = 0.0;  // along the line, carried from segment to segment
    const std::size_t n = std::min(xs.size(), ys.size());
    for (std::size_t i = 1; i < n; ++i) {
        const double px1 = PixelX(xs[i - 1]), py1 = PixelY(ys[i - 1]);
        const double px2 = PixelX(xs[i]), py2 = PixelY(ys[i]);
        const double length = std::hypot(px2 - px1, py2 - py1);
        if (!std::isfinite(length) || length == 0.0) continue;
        // Drawn in a few small parts, the line passes most of them by: only
        // the dashes near one are drawn, each as ClippedLine would.
        near.clear();
        EachClip([&](const Rect& clip) {
            double t0 = 0.0, t1 = 1.0;
            if (Crossing(
                    px1 + 0.5, py1 + 0.5, px2 + 0.5, py2 + 0.5,
                    {clip.left - reach, clip.top - reach, clip.right + reach, clip.bottom + reach},
                    t0, t1)) {
                near.emplace_back(t0 * length - 0.5, t1 * length + 0.5);
            }
        });
        std::sort(near.begin(), near.end());
        auto next = near.begin();
        // The dashes' starts are summed as they always were, to the last bit.
        for (double s = -phase; s < length; s += kPeriod) {
            while (next != near.end() && next->second < s) ++next;
            if (next == near.end()) break;
            if (s + kDash < next->first) continue;
            const double a = std::max(s, 0.0) / length;
            const double b = std::min(length, s + kDash) / length;
            if (b > a) {
                ClippedLine(px1 + (px2 - px1) * a, py1 + (py2 - py1) * a, px1 + (px2 - px1) * b,
                            py1 + (py2 - py1) * b, color, width);
            }
        }
        phase = std::fmod(phase + length, kPeriod);
    }
}

Rect Chart::DotBox(double x, double y, int size) const {
    const int px = static_cast<int>(std::lround(PixelX(x))) - size / 2;
    const int py = static_cast<int>(std::lround(PixelY(y))) - size / 2;
    return {px, py, px + size, py + size};
}

void Chart::Dot(double x, double y, int size, Color color) {
    const Rect dot = DotBox(x, y, size);
    canvas_.brush = Brush{color, BrushStyle::Solid};
    EachClip([&](const Rect& clip) { canvas_.FillRect(Intersection(dot, clip)); });
}

Rect Chart::RingBox(double x, double y, int size) const {
    // The chords' corners, and as far as BlendSegment reaches from them.
    const Rect dot = DotBox(x, y, size);
    return {dot.left - 2, dot.top - 2, dot.right + 2, dot.bottom + 2};
}

void Chart::Ring(double x, double y, int size, Color color) {
    // Centred as a dot of its size, on whole pixels: it stands while the
    // point moves by less than a pixel, and rings a dot drawn there.
    const Rect dot = DotBox(x, y, size);
    const double r = size / 2.0;
    const double px = dot.left + r, py = dot.top + r;
    // Sixteen chords make a round ring at these sizes.
    constexpr int kSides = 16;
    std::array<double, 2 * (kSides + 1)> corners;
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
                         corners[2 * i + 2], corners[2 * i + 3], color, 2.0);
        }
    });
}

void Chart::Bar(double x0, double x1, double y, Color fill, Color edge) {
    const int left = static_cast<int>(std::lround(PixelX(x0)));
    const int right = static_cast<int>(std::lround(PixelX(x1)));
    const int top = static_cast<int>(std::lround(PixelY(y)));
    if (top >= plot_.bottom || right <= left) return;
    EachClip([&](const Rect& clip) {
        const Rect bar = Intersection({left, top, right, plot_.bottom}, clip);
        if (bar.Empty()) return;
        canvas_.brush = Brush{fill, BrushStyle::Solid};
        canvas_.FillRect(bar);
        canvas_.brush.color = edge;
        canvas_.FillRect(Intersection({left, top, right, top + 1}, clip));
        canvas_.FillRect(Intersection({left, top, left + 1, plot_.bottom}, clip));
        canvas_.FillRect(Intersection({right - 1, top, right, plot_.bottom}, clip));
    });
}

Rect Chart::LabelBox(double x, double y, std::string_view text, bool alignRight) const {
    const int px = static_cast<int>(std::lround(PixelX(x)));
    const int py = static_cast<int>(std::lround(PixelY(y)));
    const int w = TextWidth(text), th = TextHeight();
    // Kept inside the plot, so that it is never cut off.
    const int left =
        std::clamp(alignRight ? px - w - 3 : px + 3, plot_.left + 2, plot_.right - w - 2);
    const int top = std::clamp(py - th / 2, plot_.top + 1, plot_.bottom - th - 1);
    return {left - kOverhang, top - kOverhang, left + w + kOverhang, top + th + kOverhang};
}

void Chart::Label(double x, double y, std::string_view text, Color color, bool alignRight) {
    const Rect box = LabelBox(x, y, text, alignRight);
    EachClip([&](const Rect& clip) {
        if (!Overlap(box, clip)) return;
        DrawText(canvas_.Target(), clip, box.left + kOverhang, box.top + kOverhang,
                 WithColor(fonts_.text, color), text);
    });
}

void Chart::DrawMark(Mark mark, Color color, int x, int y, int w, int h) {
    const double cy = y + h / 2.0;
    const Rect all{0, 0, canvas_.Width(), canvas_.Height()};
    switch (mark) {
        case Mark::Line:
            BlendSegment(canvas_.Target(), all, x, cy, x + w, cy, color, 2.0);
            break;
        case Mark::Dashes:
            BlendSegment(canvas_.Target(), all, x, cy, x + w * 0.4, cy, color, 1.0);
            BlendSegment(canvas_.Target(), all, x + w * 0.6, cy, x + w, cy, color, 1.0);
            break;
        case Mark::Bar:
            canvas_.brush = Brush{color, BrushStyle::Solid};
            canvas_.FillRect({x + w / 4, y + h / 4, x + w - w / 4, y + h});
            break;
        case Mark::Dot: {
            const int s = std::max(3, h / 3);
            canvas_.brush = Brush{color, BrushStyle::Solid};
            canvas_.FillRect({x + w / 2 - s / 2, y + h / 2 - s / 2, x + w / 2 - s / 2 + s,
                              y + h / 2 - s / 2 + s});
            break;
        }
    }
}

int Chart::LegendHeight(std::size_t entries) const {
    const int th = TextHeight();
    const int pad = std::max(3, th / 4);
    return static_cast<int>(entries) * th + 3 * pad;
}

void Chart::Legend(std::span<const LegendEntry> entries, bool left, LegendMemo* memo) {
    if (entries.empty()) return;
    const int th = TextHeight();
    const int swatch = th + th / 2;
    const int pad = std::max(3, th / 4);
    int width = 0;
    for (const LegendEntry& e : entries) width = std::max(width, TextWidth(e.text));
    width += swatch + 3 * pad;
    const int height = static_cast<int>(entries.size()) * th + 2 * pad;
    const int x = left ? plot_.left + pad + 2 : plot_.right - width - pad - 2;
    const int y = plot_.top + pad;
    Bitmap& bitmap = canvas_.Target();
    const Rect box =
        Intersection({x, y, x + width, y + height}, {0, 0, canvas_.Width(), canvas_.Height()});
    const auto same = [&] {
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
                std::copy_n(memo->pixels.begin() +
                                static_cast<std::ptrdiff_t>(r - box.top) * boxWidth +
                                (part.left - box.left),
                            part.Width(), bitmap.Row(r) + part.left);
            }
        }
        return;
    }
    canvas_.brush = Brush{kWhite, BrushStyle::Solid};
    canvas_.pen = Pen{kChartGrid, PenStyle::Solid, 1};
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
    for (int r = box.top; r < box.bottom; ++r) {
        memo->pixels.insert(memo->pixels.end(), bitmap.Row(r) + box.left,
                            bitmap.Row(r) + box.left + boxWidth);
    }
}

}  // namespace partivo
