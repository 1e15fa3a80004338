// A chart's legend: its entries, and the memo of the pixels it drew.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Font.h"
#include "platform/Types.h"

namespace partivo {

enum class Mark { Line, Dashes, Bar, Dot };

struct LegendEntry {
    Mark mark;
    Color color;
    std::string_view text;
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

}  // namespace partivo
