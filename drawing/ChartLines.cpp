// The lines of a chart: plain and anti-aliased through its points, against
// time, and dashed.
#include "drawing/Chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Bitmap.h"

namespace partivo {
namespace {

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

}  // namespace

void Chart::ClippedLine(double x1, double y1, double x2, double y2, Color color, double width) {
    // Pixel positions are pixel centres; the blending works on corners.
    const Rect box = StrokeBox(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, width);
    EachClip([&](const Rect& clip) {
        // A dash of a long line misses most parts.
        if (!Overlap(box, clip)) return;
        BlendSegment(canvas_.Target(), clip, x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, color, width);
    });
}

void Chart::Polyline(std::span<const double> xs, std::span<const double> ys, Color color,
                     int layoutWidth, bool right, StrokeMemo* memo) {
    const double width = layoutWidth * scale_;
    const std::size_t n = std::min(xs.size(), ys.size());
    const Rect clip = Intersection(plot_, {0, 0, canvas_.Width(), canvas_.Height()});
    Bitmap& bitmap = canvas_.Target();
    // All that decides the pixels: the points and how they map to pixels.
    const TickScale& scale = right ? right_ : y_;
    std::vector<double> key;
    if (memo) {
        key = {static_cast<double>(color),
               width,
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

void Chart::Segments(std::span<const double> xs, std::span<const double> ys, Color color,
                     double width, bool right, std::vector<Segment>& out) const {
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
                                        std::size_t i, Color color, int layoutWidth,
                                        bool right) const {
    const double width = layoutWidth * scale_;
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

void Chart::TimeLine(std::span<const double> xs, std::span<const double> ys, Color color,
                     int layoutWidth, bool right) {
    const std::size_t n = std::min(xs.size(), ys.size());
    const double reach = layoutWidth * scale_ / 2.0 + 1.0;  // as BlendSegment's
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
            const std::optional<Segment> s = SegmentAt(xs, ys, i, color, layoutWidth, right);
            if (!s || std::max(s->y1, s->y2) + reach < part.top ||
                std::min(s->y1, s->y2) - reach > part.bottom) {
                continue;
            }
            BlendSegment(bitmap, part, s->x1, s->y1, s->x2, s->y2, color, s->width);
        }
    });
}

void Chart::DashedLine(double x1, double y1, double x2, double y2, Color color, int width) {
    const double xs[] = {x1, x2};
    const double ys[] = {y1, y2};
    DashedPolyline(xs, ys, color, width);
}

void Chart::DashedPolyline(std::span<const double> xs, std::span<const double> ys, Color color,
                           int layoutWidth) {
    const double width = layoutWidth * scale_;
    const double dash = 6.0 * scale_, period = 10.0 * scale_;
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
        for (double s = -phase; s < length; s += period) {
            while (next != near.end() && next->second < s) ++next;
            if (next == near.end()) break;
            if (s + dash < next->first) continue;
            const double a = std::max(s, 0.0) / length;
            const double b = std::min(length, s + dash) / length;
            if (b > a) {
                ClippedLine(px1 + (px2 - px1) * a, py1 + (py2 - py1) * a, px1 + (px2 - px1) * b,
                            py1 + (py2 - py1) * b, color, width);
            }
        }
        phase = std::fmod(phase + length, period);
    }
}

}  // namespace partivo
