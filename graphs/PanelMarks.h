// The marks of a panel of the pressure graph, kept so that a drawing can tell
// which of them moved.
#pragma once

#include <string_view>
#include <vector>

#include "drawing/Chart.h"
#include "drawing/DrawnParts.h"

namespace partivo {

// The marks of a panel of the pressure graph in the order they are drawn:
// dots, rings, names and one dashed line (`xs`, `ys`; its key the constant
// it is drawn for).
struct PanelMarks {
    enum Kind { kDot, kRing, kLabel, kDashes };
    struct Op {
        Kind kind;
        double x, y;
        int size;  // of a dot or ring; the dashes' width
        Color color;
        std::string_view text = {};
        bool alignRight = false;
    };
    std::vector<Op> ops;
    std::vector<double> xs, ys;

    void Dot(double x, double y, int size, Color color);
    std::vector<PlacedMark> Places(const Chart& chart) const;
    void Draw(Chart& chart) const;
};

}  // namespace partivo
