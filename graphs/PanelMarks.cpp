/*
 * Turns a panel's list of marks into entries that can be compared from one drawing to the next,
 * and then into strokes on the chart. The pressure graph asks for the places first, limits and
 * clears the chart to the parts that changed, and only then draws.
 */
#include "graphs/PanelMarks.h"

#include <functional>

namespace partivo {

void PanelMarks::Dot(double x, double y, int size, Color color) {
    ops.push_back({kDot, x, y, size, color});
}

std::vector<PlacedMark> PanelMarks::Places(const Chart& chart) const {
    std::vector<PlacedMark> places;
    places.reserve(ops.size());
    for (const Op& op : ops) {
        Rect box;
        switch (op.kind) {
            case kDot:
                box = chart.DotBox(op.x, op.y, op.size);
                break;
            case kRing:
                box = chart.RingBox(op.x, op.y, op.size);
                break;
            case kLabel:
                box = chart.LabelBox(op.x, op.y, op.text, op.alignRight);
                break;
            case kDashes:
                // The curve claims the whole plot, and its points stay out of the entry: only the
                // constant in op.x tells one curve from another.
                box = chart.Plot();
                break;
        }
        // A dot, ring or name stands on whole pixels, where its box puts it:
        // it changes only when that moves, not with every fraction of a pixel.
        const bool dashes = op.kind == kDashes;
        // The hash makes changed words count even where the name's box stays the same.
        places.push_back({{static_cast<double>(op.kind), dashes ? op.x : box.left,
                           dashes ? op.y : box.top, static_cast<double>(op.size),
                           static_cast<double>(op.color), op.alignRight ? 1.0 : 0.0},
                          std::hash<std::string_view>{}(op.text),
                          box});
    }
    return places;
}

// Goes through every mark, moved or not, because clearing a changed box also wipes whatever else
// reaches into it. Later marks cover earlier ones.
void PanelMarks::Draw(Chart& chart) const {
    for (const Op& op : ops) {
        switch (op.kind) {
            case kDot:
                chart.Dot(op.x, op.y, op.size, op.color);
                break;
            case kRing:
                chart.Ring(op.x, op.y, op.size, op.color);
                break;
            case kLabel:
                chart.Label(op.x, op.y, op.text, op.color, op.alignRight);
                break;
            case kDashes:
                chart.DashedPolyline(xs, ys, op.color, op.size);
                break;
        }
    }
}

}  // namespace partivo
