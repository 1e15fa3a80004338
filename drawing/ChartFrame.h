// What a chart's frame (its card, title, axes, numbers and names) is worked
// out from and what it came to, so that a frame drawn again the same is kept.
#pragma once

#include <array>
#include <string>

#include "drawing/ChartScale.h"
#include "platform/Font.h"
#include "platform/Types.h"

namespace partivo {

// All that a chart's frame is worked out from.
struct FrameInputs {
    Rect area;
    Font title, text;
    std::string texts;             // the title and the axes' names
    std::array<double, 6> ends{};  // of the axes x, y and right
    std::array<bool, 4> extend{};  // x, y, right, and whether there is a right axis
    std::array<Color, 3> colors{};
    int reserveTop = 0;
    double scale = 1.0;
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
               texts == o.texts && titleSize == o.titleSize && drawn == o.drawn &&
               inputs.scale == o.inputs.scale;
    }
};

}  // namespace partivo
