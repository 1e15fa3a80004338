// Changed parts of an image in bands of 32 rows: an image 100 x 70 has bands
// at y 0, 32 and 64 (the last 6 high). Each band's span also comes cut to the
// rows its changes cover, which is all that is drawn and copied.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/BandRegion.h"

namespace partivo {
// Failures name the rectangles.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace partivo

using namespace partivo;

namespace {

struct BandCase {
    const char* name;
    std::vector<Rect> added;
    std::vector<Rect> expected;
    std::vector<Rect> rows;  // expected, cut to the rows of the changes
};

class BandRegionTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandRegionTest, GivesTheChangesWidenedToBandsAndMerged) {
    BandRegion region(100, 70);
    for (const Rect& r : GetParam().added) region.Add(r);
    EXPECT_EQ(region.Empty(), GetParam().expected.empty());
    const BandedRects banded = region.Banded();
    EXPECT_EQ(banded.bands, GetParam().expected);
    EXPECT_EQ(banded.rows, GetParam().rows);
    EXPECT_EQ(region.Rects(), GetParam().expected) << "the bands again, from the sorted spans";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BandRegionTest,
    ::testing::Values(
        BandCase{"Nothing", {}, {}, {}},
        BandCase{"OnePixelTakesItsBand", {{5, 5, 6, 6}}, {{5, 0, 6, 32}}, {{5, 5, 6, 6}}},
        BandCase{"LastRowOfABand", {{10, 31, 20, 32}}, {{10, 0, 20, 32}}, {{10, 31, 20, 32}}},
        BandCase{"AcrossTwoBands",
                 {{10, 30, 20, 34}},
                 {{10, 0, 20, 32}, {10, 32, 20, 64}},
                 {{10, 30, 20, 32}, {10, 32, 20, 34}}},
        // Merged spans cover the rows of all their changes.
        BandCase{"OverlappingSpansMerge",
                 {{10, 5, 30, 6}, {20, 10, 40, 11}},
                 {{10, 0, 40, 32}},
                 {{10, 5, 40, 11}}},
        BandCase{"TouchingSpansMerge",
                 {{10, 5, 20, 6}, {20, 5, 30, 6}},
                 {{10, 0, 30, 32}},
                 {{10, 5, 30, 6}}},
        BandCase{"SpanInsideASpan",
                 {{10, 5, 50, 6}, {20, 20, 30, 25}},
                 {{10, 0, 50, 32}},
                 {{10, 5, 50, 25}}},
        BandCase{"ApartStayApart",
                 {{10, 5, 20, 6}, {21, 7, 30, 8}},
                 {{10, 0, 20, 32}, {21, 0, 30, 32}},
                 {{10, 5, 20, 6}, {21, 7, 30, 8}}},
        // Bands from the top, spans from the left, whatever the order of adding.
        BandCase{"Banded",
                 {{70, 40, 80, 41}, {40, 5, 50, 6}, {5, 5, 15, 6}},
                 {{5, 0, 15, 32}, {40, 0, 50, 32}, {70, 32, 80, 64}},
                 {{5, 5, 15, 6}, {40, 5, 50, 6}, {70, 40, 80, 41}}},
        BandCase{"CutToTheImage",
                 {{90, 60, 200, 200}},
                 {{90, 32, 100, 64}, {90, 64, 100, 70}},
                 {{90, 60, 100, 64}, {90, 64, 100, 70}}},
        BandCase{"WholeImage",
                 {{0, 0, 100, 70}},
                 {{0, 0, 100, 32}, {0, 32, 100, 64}, {0, 64, 100, 70}},
                 {{0, 0, 100, 32}, {0, 32, 100, 64}, {0, 64, 100, 70}}},
        BandCase{"PartlyOutsideTopLeft", {{-10, -10, 3, 3}}, {{0, 0, 3, 32}}, {{0, 0, 3, 3}}},
        BandCase{"WhollyOutside",
                 {{-50, -50, -1, -1}, {100, 0, 120, 10}, {0, 70, 10, 80}},
                 {},
                 {}},
        BandCase{"EmptyRectangle", {{10, 10, 10, 20}, {10, 10, 20, 10}}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BandRegion, AnEmptyImageHasNoBands) {
    BandRegion region(0, 0);
    region.Add({0, 0, 10, 10});
    EXPECT_TRUE(region.Empty());
    EXPECT_TRUE(region.Rects().empty());
}

TEST(BandRegion, ResetEmptiesItForAnotherSize) {
    BandRegion region(100, 70);
    region.Add({0, 0, 100, 70});
    region.Reset(40, 40);
    EXPECT_TRUE(region.Empty());
    region.Add({30, 30, 60, 60});
    EXPECT_EQ(region.Rects(), (std::vector<Rect>{{30, 0, 40, 32}, {30, 32, 40, 40}}));
}

}  // namespace
