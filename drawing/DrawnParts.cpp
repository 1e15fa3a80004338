/*
 * Compares what a plot shows now with what it showed at the last call and turns the difference
 * into rectangles to redraw. Both Parts methods work out the boxes of what came and what went,
 * clip them to the plot, merge them, and keep the new state for the next call. That comparison
 * counts only if a state is held, the chart's frame was kept and `others` is unchanged; otherwise
 * the answer is all that the chart changed. Draw uses the lines that Parts stored, so Parts has to
 * come first.
 */
#include "drawing/DrawnParts.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "drawing/Chart.h"
#include "drawing/Stroke.h"

namespace partivo {
namespace {

// Calls `each` with the points i in [lo, hi) whose time or value is not, to
// the bit, that of point i + shift before: a block at a time where a long
// run stayed.
template <class Each>
void EachChanged(const std::vector<double>& times, const std::vector<double>& ys,
                 const std::vector<double>& wasTimes, const std::vector<double>& wasYs,
                 std::int64_t shift, std::int64_t lo, std::int64_t hi, Each&& each) {
    // Comparing bytes lets a NaN, which marks a gap in a line, equal itself; with == it would
    // count as changed at every drawing.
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
        // A box that has grown may now overlap parts it had already passed, so the search starts
        // again from the first. The result never overlaps, as Chart::Limit requires.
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
    // Old segments are mapped to pixels with the chart's present scales, which is right only while
    // the frame, and so its scales, stayed.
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
            // Point p is shared by the segments ending at p and at p + 1. `last` keeps neighbours
            // from adding one twice: points 4 and 5 give the ends 4, 5 and 6. This relies on the
            // points ascending.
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
        // With 100 points before and now, and `first` gone from 10 to 12, shift is 2: points 0 to
        // 97 now were 2 to 99. So 98 and 99 are gained, and the old 0 and 1 lost. Without any
        // common points the range is empty, and all count as gained or lost.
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
            // The sizes must match too, as EachChanged reads times and values by the same index.
            const bool alike = a && b && a->color == b->color && a->width == b->width &&
                               a->right == b->right && a->ys.size() == was.times.size() &&
                               b->ys.size() == now.times.size();
            if (alike) {
                // Before, within and after the common range, in this order, so that both lists
                // ascend as addAround needs.
                for (std::int64_t i = 0; i < lo; ++i) gained.push_back(i);
                for (std::int64_t j = 0; j < wasLo; ++j) lost.push_back(j);
                EachChanged(now.times, b->ys, was.times, a->ys, shift, lo, hi, [&](std::int64_t i) {
                    gained.push_back(i);
                    lost.push_back(i + shift);
                });
                for (std::int64_t i = hi; i < n; ++i) gained.push_back(i);
                for (std::int64_t j = wasHi; j < m; ++j) lost.push_back(j);
            } else {
                // A line that was added, removed or restyled counts with all its points, old and
                // new.
                for (std::int64_t i = 0; b && i < n; ++i) gained.push_back(i);
                for (std::int64_t j = 0; a && j < m; ++j) lost.push_back(j);
            }
            if (b) addAround(now.times, *b, gained);
            if (a) addAround(was.times, *a, lost);
        }
    }
    valid_ = true;
    others_ = others;
    // Only now may the old lines go: `was` refers to lines_, and the boxes above were worked out
    // from it.
    lines_ = std::move(now);
    if (!same) return {chart.Changed()};
    // Lines that changed all along are drawn anew at once.
    constexpr std::size_t kMany = 64;
    if (boxes.size() > kMany) return plot.Empty() ? std::vector<Rect>{} : std::vector<Rect>{plot};
    // Those of a line's neighbouring segments meet, and make a few small parts.
    return Merged(boxes);
}

// Under a limit set from the result of Parts, TimeLine draws only the segments near those parts.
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
    // Each pass merges the next ascending run into the sorted front: 1 4 2 3 has the runs 1 4 and
    // 2 3. After nine runs a plain sort takes over.
    for (auto run = now.begin(); run != now.end() && runs <= 8; ++runs) {
        const auto next = std::is_sorted_until(run, now.end());
        std::inplace_merge(now.begin(), run, next);
        run = next;
    }
    if (runs > 8) std::sort(now.begin(), now.end());
    std::vector<PlacedMark> changed;
    if (same) {
        // Needs both lists sorted. A mark that moved appears twice, with its old box to be cleared
        // and its new one to be drawn. Boxes are not compared, so the key and text must tell two
        // marks apart.
        std::set_symmetric_difference(marks_.begin(), marks_.end(), now.begin(), now.end(),
                                      std::back_inserter(changed));
    }
    valid_ = true;
    others_ = others;
    marks_ = std::move(now);
    if (!same) return {chart.Changed()};
    std::vector<Rect> boxes;
    boxes.reserve(changed.size());
    // A mark outside the plot leaves an empty box, which Merged drops.
    for (const PlacedMark& m : changed) boxes.push_back(Intersection(m.box, plot));
    return Merged(boxes);
}

}  // namespace partivo
