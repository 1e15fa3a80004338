// Changed parts of an image as runs of 16 x 32 tiles: an image 100 x 70 has
// tile columns at x 0, 16, .. 96 (the last 4 wide) and rows at y 0, 32, 64
// (the last 6 high).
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
        TileCase{"OnePixelIsItsTile", {{5, 5, 6, 6}}, {{0, 0, 16, 32}}},
        TileCase{"LastPixelOfATile", {{15, 31, 16, 32}}, {{0, 0, 16, 32}}},
        TileCase{"FirstPixelOfTheNext", {{16, 0, 17, 1}}, {{16, 0, 32, 32}}},
        // Four tiles: one run in each of two rows.
        TileCase{"AcrossACorner", {{14, 30, 18, 34}}, {{0, 0, 32, 32}, {0, 32, 32, 64}}},
        TileCase{
            "TwoRunsInARow", {{5, 5, 6, 6}, {70, 5, 71, 6}}, {{0, 0, 16, 32}, {64, 0, 80, 32}}},
        TileCase{"NeighboursJoin", {{5, 5, 6, 6}, {20, 5, 21, 6}}, {{0, 0, 32, 32}}},
        TileCase{
            "RowsStayApart", {{5, 5, 6, 6}, {5, 40, 40, 41}}, {{0, 0, 16, 32}, {0, 32, 48, 64}}},
        // Rows from the top, runs from the left, whatever the order of adding.
        TileCase{"Banded",
                 {{70, 40, 71, 41}, {40, 5, 41, 6}, {5, 5, 6, 6}},
                 {{0, 0, 16, 32}, {32, 0, 48, 32}, {64, 32, 80, 64}}},
        TileCase{"EdgeTilesAreCutToTheImage",
                 {{90, 60, 200, 200}},
                 {{80, 32, 100, 64}, {80, 64, 100, 70}}},
        TileCase{
            "WholeImage", {{0, 0, 100, 70}}, {{0, 0, 100, 32}, {0, 32, 100, 64}, {0, 64, 100, 70}}},
        TileCase{"PartlyOutsideTopLeft", {{-10, -10, 3, 3}}, {{0, 0, 16, 32}}},
        TileCase{"WhollyOutside", {{-50, -50, -1, -1}, {100, 0, 120, 10}, {0, 70, 10, 80}}, {}},
        TileCase{"EmptyRectangle", {{10, 10, 10, 20}, {10, 10, 20, 10}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileRegion, AnEmptyImageHasNoTiles) {
    TileRegion region(0, 0);
    region.Add({0, 0, 10, 10});
    EXPECT_TRUE(region.Empty());
    EXPECT_TRUE(region.Rects().empty());
}

TEST(TileRegion, ResetEmptiesItForAnotherSize) {
    TileRegion region(100, 70);
    region.Add({0, 0, 100, 70});
    region.Reset(40, 40);
    EXPECT_TRUE(region.Empty());
    region.Add({30, 30, 60, 60});
    EXPECT_EQ(region.Rects(), (std::vector<Rect>{{16, 0, 40, 32}, {16, 32, 40, 40}}));
}

}  // namespace
