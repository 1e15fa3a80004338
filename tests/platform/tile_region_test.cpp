// Changed parts of an image as runs of 32-pixel tiles: an image 100 x 70
// has tile columns at x 0, 32, 64, 96 (the last 4 wide) and rows at y 0, 32,
// 64 (the last 6 high).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/TileRegion.h"

namespace partivo {
// Failures name the rectangles.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace partivo

using namespace partivo;

namespace {

struct TileCase {
    const char* name;
    std::vector<Rect> added;
    std::vector<Rect> expected;
};

class TileRegionTest : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileRegionTest, GivesTheTouchedTilesAsMergedRuns) {
    TileRegion region(100, 70);
    for (const Rect& r : GetParam().added) region.Add(r);
    EXPECT_EQ(region.Rects(), GetParam().expected);
    EXPECT_EQ(region.Empty(), GetParam().expected.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TileRegionTest,
    ::testing::Values(
        TileCase{"Nothing", {}, {}},
        TileCase{"OnePixelIsItsTile", {{5, 5, 6, 6}}, {{0, 0, 32, 32}}},
        TileCase{"LastPixelOfATile", {{31, 31, 32, 32}}, {{0, 0, 32, 32}}},
        TileCase{"FirstPixelOfTheNext", {{32, 0, 33, 1}}, {{32, 0, 64, 32}}},
        // Four tiles: one run in each row, the same columns, so one rectangle.
        TileCase{"AcrossACorner", {{30, 30, 34, 34}}, {{0, 0, 64, 64}}},
        TileCase{
            "TwoRunsInARow", {{5, 5, 6, 6}, {70, 5, 71, 6}}, {{0, 0, 32, 32}, {64, 0, 96, 32}}},
        TileCase{"NeighboursJoin", {{5, 5, 6, 6}, {40, 5, 41, 6}}, {{0, 0, 64, 32}}},
        // Runs of other columns in the next row stay apart.
        TileCase{"OtherColumnsBelow",
                 {{5, 5, 6, 6}, {5, 40, 40, 41}},
                 {{0, 0, 32, 32}, {0, 32, 64, 64}}},
        TileCase{
            "TallThenNarrow", {{0, 0, 64, 64}, {0, 64, 1, 65}}, {{0, 0, 64, 64}, {0, 64, 32, 70}}},
        // A run below two runs of the row above joins neither.
        TileCase{"WideBelowTwo",
                 {{0, 0, 1, 1}, {64, 0, 65, 1}, {0, 40, 99, 41}},
                 {{0, 0, 32, 32}, {64, 0, 96, 32}, {0, 32, 100, 64}}},
        TileCase{"EdgeTilesAreCutToTheImage", {{90, 60, 200, 200}}, {{64, 32, 100, 70}}},
        TileCase{"WholeImage", {{0, 0, 100, 70}}, {{0, 0, 100, 70}}},
        TileCase{"PartlyOutsideTopLeft", {{-10, -10, 3, 3}}, {{0, 0, 32, 32}}},
        TileCase{"WhollyOutside", {{-50, -50, -1, -1}, {100, 0, 120, 10}, {0, 70, 10, 80}}, {}},
        TileCase{"EmptyRectangle", {{10, 10, 10, 20}, {10, 10, 20, 10}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileRegion, AnEmptyImageHasNoTiles) {
    TileRegion region(0, 0);
    region.Add({0, 0, 10, 10});
    EXPECT_TRUE(region.Empty());
    EXPECT_TRUE(region.Rects().empty());
}

}  // namespace
