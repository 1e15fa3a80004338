// Walls and the thermometer column are vertical and horizontal lines, which the
// canvas draws span by span. They must cover exactly the pixels of the pen's
// nib stamped at every point, clipped at the edges alike.
#include <gtest/gtest.h>

#include "platform/Image.h"

namespace partivo {
namespace {

struct AxisCase {
    const char* name;
    int width;
    Point from, to;
};

class AxisLines : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisLines, EqualTheNibStampedAtEveryPoint) {
    const AxisCase& c = GetParam();
    Image fast(24, 20), stamped(24, 20);
    fast.GetCanvas().pen = stamped.GetCanvas().pen = Pen{kNavy, PenStyle::Solid, c.width};
    fast.GetCanvas().MoveTo(c.from.x, c.from.y);
    fast.GetCanvas().LineTo(c.to.x, c.to.y);
    EXPECT_EQ(fast.GetCanvas().PenPos(), c.to);
    // A one-step diagonal stamps its first point only.
    const int sx = c.to.x > c.from.x ? 1 : c.to.x < c.from.x ? -1 : 0;
    const int sy = c.to.y > c.from.y ? 1 : c.to.y < c.from.y ? -1 : 0;
    for (Point p = c.from; p != c.to; p = {p.x + sx, p.y + sy}) {
        stamped.GetCanvas().MoveTo(p.x, p.y);
        stamped.GetCanvas().LineTo(p.x + 1, p.y + 1);
    }
    EXPECT_EQ(fast.GetBitmap(), stamped.GetBitmap());
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisLines,
                         ::testing::Values(AxisCase{"Down1", 1, {5, 2}, {5, 15}},
                                           AxisCase{"Up2", 2, {5, 15}, {5, 2}},
                                           AxisCase{"Right2", 2, {1, 7}, {20, 7}},
                                           AxisCase{"Left3", 3, {20, 7}, {1, 7}},
                                           AxisCase{"Up4", 4, {10, 18}, {10, 3}},
                                           AxisCase{"Down4", 4, {10, 3}, {10, 18}},
                                           AxisCase{"Right4", 4, {2, 9}, {21, 9}},
                                           AxisCase{"ClippedTopLeft4", 4, {0, 30}, {0, -5}},
                                           AxisCase{"ClippedRightEdge2", 2, {-4, 19}, {40, 19}},
                                           AxisCase{"OneStep4", 4, {8, 8}, {8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace partivo
