// The ball-sprite sheet is read by fixed coordinates: these tests hold the
// committed picture to the rules the drawing code relies on. The sheets for
// high-DPI screens (sprites@2x.png, sprites@3x.png) follow the same rules at
// k times every coordinate and size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Png.h"
#include "base/Globali.h"

namespace partivo {
namespace {

constexpr int kMaskOffset = 145;
constexpr int kBallWidth = 43;
constexpr int kGrainWidth = 70;
constexpr Rect kTile{8, 516, 45, 553};

constexpr int kScales[] = {1, 2, 3};

std::string SheetFile(int k) {
    return k == 1 ? "sprites.png" : "sprites@" + std::to_string(k) + "x.png";
}

// The sheet drawn k times as large.
const Bitmap& Sheet(int k = 1) {
    static std::map<int, Bitmap> sheets;
    auto it = sheets.find(k);
    if (it == sheets.end()) {
        std::string error;
        std::optional<Bitmap> b = LoadPng(AssetDir() / SheetFile(k), &error);
        if (!b) ADD_FAILURE() << SheetFile(k) << ": " << error;
        it = sheets.emplace(k, b ? *b : Bitmap()).first;
    }
    return it->second;
}

bool IsBlack(Color c) { return (c & 0xFFFFFFu) == 0; }
bool IsWhite(Color c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }

struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
    void Add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Rect BallRect(int s, int c) {
    const int top = BallSpriteY[s - 1];
    return {BallSpriteColumnX[c], top, BallSpriteColumnX[c] + kBallWidth, BallSpriteY[s] - 2};
}

Rect GrainRect(int g, int k) {
    const int top = GrainSpriteY[g - 1];
    return {GrainSpriteColumnX[k], top, GrainSpriteColumnX[k] + kGrainWidth, GrainSpriteY[g] - 2};
}

Rect Shift(Rect r, int dx) { return {r.left + dx, r.top, r.right + dx, r.bottom}; }

Rect Scale(Rect r, int k) { return {r.left * k, r.top * k, r.right * k, r.bottom * k}; }

std::string ScaleName(int k) { return k == 1 ? "" : "At" + std::to_string(k) + "x"; }

class SheetAtScale : public testing::TestWithParam<int> {};

TEST_P(SheetAtScale, IsAn8BitPaletteImageWithBlackFirst) {
    const int k = GetParam();
    const Bitmap& sheet = Sheet(k);
    ASSERT_EQ(sheet.Width(), 289 * k);
    ASSERT_EQ(sheet.Height(), 556 * k);
    ASSERT_EQ(sheet.Palette().size(), 256u);
    EXPECT_TRUE(IsBlack(sheet.Palette()[0]));
}

// Every rectangle the drawing code copies lies on the sheet and no two of them
// share a pixel (a grid line or a neighbour would otherwise show up as part
// of a sprite). Catches a wrong table entry or a region laid over another.
TEST(SpriteSheet, CopyRectanglesAreDisjointAndOnTheSheet) {
    std::vector<Rect> rects;
    for (int s = 1; s <= 9; ++s)
        for (int c = 1; c <= 3; ++c) {
            rects.push_back(BallRect(s, c));
            rects.push_back(Shift(BallRect(s, c), kMaskOffset));
        }
    for (int g = 1; g <= 3; ++g)
        for (int k = 1; k <= 2; ++k) {
            rects.push_back(GrainRect(g, k));
            rects.push_back(Shift(GrainRect(g, k), kMaskOffset));
        }
    rects.push_back(kTile);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 289 && r.bottom <= 556) << i;
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(r, rects[j])) << "rectangles " << i << " and " << j;
    }
}

struct BallCell {
    int size;    // 1..9
    int colour;  // 1..3
    int k = 1;   // the sheet's scale
};

std::string BallName(const testing::TestParamInfo<BallCell>& info) {
    static const char* const kColour[] = {"", "Blue", "Red", "Fuchsia"};
    return std::string(kColour[info.param.colour]) + "Size" + std::to_string(info.param.size) +
           ScaleName(info.param.k);
}

std::vector<BallCell> AllBallCells(std::initializer_list<int> scales) {
    std::vector<BallCell> cells;
    for (int k : scales)
        for (int s = 1; s <= 9; ++s)
            for (int c = 1; c <= 3; ++c) cells.push_back({s, c, k});
    return cells;
}

// Where the mask is black in a copy rectangle, relative to its corner.
Extent MaskExtent(const Bitmap& sheet, const Rect& r, int maskOffset) {
    Extent e;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (IsBlack(sheet.At(x + maskOffset, y))) e.Add(x - r.left, y - r.top);
    return e;
}

class BallSprite : public testing::TestWithParam<BallCell> {};

// The masked copy ANDs the mask and XORs the sprite: a mask pixel that is
// neither black nor white, or a sprite pixel that is coloured where the
// mask is white, tints the background around the ball.
TEST_P(BallSprite, MaskIsBlackExactlyWhereTheSpriteIsNotBlack) {
    const int k = GetParam().k;
    const Bitmap& sheet = Sheet(k);
    ASSERT_FALSE(sheet.Empty());
    const Rect r = Scale(BallRect(GetParam().size, GetParam().colour), k);
    const int maskOffset = kMaskOffset * k;
    int mismatches = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Color m = sheet.At(x + maskOffset, y);
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << "mask pixel " << x + maskOffset << "," << y;
            if (IsBlack(m) == IsBlack(sheet.At(x, y))) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

// DrawBall puts the rectangle's corner at centre - h + 1, so the disc must
// start at the corner, have its size, and be centred on h - 1 (continuous
// coordinates) to land on the ball's position; on a sheet k times as large,
// all of it k times as far, within k pixels.
TEST_P(BallSprite, DiscHasItsSizeAndIsCentredForDrawBall) {
    static constexpr int kDiameter[] = {0, 44, 41, 38, 36, 34, 30, 28, 25, 22};
    const int k = GetParam().k;
    const Bitmap& sheet = Sheet(k);
    ASSERT_FALSE(sheet.Empty());
    const int s = GetParam().size;
    const Rect r = Scale(BallRect(s, GetParam().colour), k);
    const Extent e = MaskExtent(sheet, r, kMaskOffset * k);
    ASSERT_FALSE(e.Empty());
    EXPECT_LE(e.left, k);
    EXPECT_LE(e.top, k);
    EXPECT_NEAR(e.Width(), kDiameter[s] * k, k);
    // Rows 2, 4 and 5 are lower than their disc; there the disc fills the height.
    EXPECT_GE(e.Height(), std::min(kDiameter[s] * k, r.Height()) - k);
    const double h = (BallSpriteY[s] - BallSpriteY[s - 1]) / 2;
    EXPECT_NEAR(e.left + e.Width() / 2.0, (h - 1) * k, k);
    // Round, not square: the corners of its bounding box are outside it.
    EXPECT_TRUE(IsWhite(sheet.At(r.left + e.left + kMaskOffset * k, r.top + e.top)));
    EXPECT_TRUE(IsWhite(sheet.At(r.left + e.right + kMaskOffset * k, r.top + e.top)));
}

// The colour columns are blue, red and fuchsia, lit from the upper left.
// Catches swapped columns and a sphere shaded from the wrong side.
TEST_P(BallSprite, HasItsColourAndIsLitFromTheUpperLeft) {
    const int k = GetParam().k;
    const Bitmap& sheet = Sheet(k);
    ASSERT_FALSE(sheet.Empty());
    const Rect r = Scale(BallRect(GetParam().size, GetParam().colour), k);
    long sum[3] = {0, 0, 0};
    long upperLeft = 0, lowerRight = 0;
    int nUpperLeft = 0, nLowerRight = 0;
    Extent e;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (!IsBlack(sheet.At(x, y))) e.Add(x, y);
    ASSERT_FALSE(e.Empty());
    const int cx = (e.left + e.right) / 2, cy = (e.top + e.bottom) / 2;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Color c = sheet.At(x, y);
            if (IsBlack(c)) continue;
            sum[0] += RedOf(c);
            sum[1] += GreenOf(c);
            sum[2] += BlueOf(c);
            const int brightness = RedOf(c) + GreenOf(c) + BlueOf(c);
            if (x < cx - 3 * k && y < cy - 3 * k) upperLeft += brightness, ++nUpperLeft;
            if (x > cx + 3 * k && y > cy + 3 * k) lowerRight += brightness, ++nLowerRight;
        }
    switch (GetParam().colour) {
        case 1:
            EXPECT_GT(sum[2], 2 * std::max(sum[0], sum[1]));
            break;
        case 2:
            EXPECT_GT(sum[0], 2 * std::max(sum[1], sum[2]));
            break;
        case 3:
            EXPECT_GT(sum[0], 2 * sum[1]);
            EXPECT_GT(sum[2], 2 * sum[1]);
            break;
    }
    ASSERT_GT(nUpperLeft, 0);
    ASSERT_GT(nLowerRight, 0);
    EXPECT_GT(upperLeft / nUpperLeft, 2 * (lowerRight / nLowerRight));
}

INSTANTIATE_TEST_SUITE_P(AllCells, BallSprite, testing::ValuesIn(AllBallCells({1, 2, 3})),
                         BallName);

// The mask's extent in a copy rectangle of the plain sheet and the one of
// the sheet k times as large agree, k times over, within `tolerance` pixels.
void ExpectScaledExtent(const Rect& plain, int k, int tolerance) {
    ASSERT_FALSE(Sheet(1).Empty());
    ASSERT_FALSE(Sheet(k).Empty());
    const Extent e1 = MaskExtent(Sheet(1), plain, kMaskOffset);
    const Extent ek = MaskExtent(Sheet(k), Scale(plain, k), kMaskOffset * k);
    ASSERT_FALSE(e1.Empty());
    ASSERT_FALSE(ek.Empty());
    EXPECT_NEAR(ek.left, e1.left * k, tolerance);
    EXPECT_NEAR(ek.top, e1.top * k, tolerance);
    EXPECT_NEAR(ek.right + 1, (e1.right + 1) * k, tolerance);
    EXPECT_NEAR(ek.bottom + 1, (e1.bottom + 1) * k, tolerance);
}

class ScaledBall : public testing::TestWithParam<BallCell> {};

// The high-DPI sheets draw the same discs, only finer: each disc's extent is
// k times the plain sheet's, within k pixels. A disc drawn at another place
// or size would jump when the program changes sheets with the screen.
TEST_P(ScaledBall, DiscIsThePlainDiscScaled) {
    const int k = GetParam().k;
    const Rect plain = BallRect(GetParam().size, GetParam().colour);
    ExpectScaledExtent(plain, k, k);
    // Drawn at its size, not enlarged: an enlarged sprite is made of k x k
    // blocks of one colour.
    const Rect r = Scale(plain, k);
    int mixed = 0;
    for (int y = r.top; y + k <= r.bottom; y += k)
        for (int x = r.left; x + k <= r.right; x += k)
            for (int i = 0; i < k * k; ++i) {
                if (Sheet(k).At(x + i % k, y + i / k) != Sheet(k).At(x, y)) {
                    ++mixed;
                    break;
                }
            }
    EXPECT_GT(mixed, plain.Width()) << "the disc's edge at least";
}

INSTANTIATE_TEST_SUITE_P(AllCells, ScaledBall, testing::ValuesIn(AllBallCells({2, 3})), BallName);

struct GrainCell {
    int size;  // 1..3
    int kind;  // 1..2
    int across;
    int k = 1;  // the sheet's scale
};

class GrainSprite : public testing::TestWithParam<GrainCell> {};

// Outside the outline the sprite must be black (it is XORed onto the
// picture) and the mask pure black/white; the mask covers every coloured
// pixel, and the lump is about as wide as its size class says.
TEST_P(GrainSprite, MaskCoversTheGrainAndNothingElse) {
    const int k = GetParam().k;
    const Bitmap& sheet = Sheet(k);
    ASSERT_FALSE(sheet.Empty());
    const Rect r = Scale(GrainRect(GetParam().size, GetParam().kind), k);
    const int maskOffset = kMaskOffset * k;
    Extent e;
    int colouredOutside = 0;
    int blackInside = 0;
    int inside = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Color m = sheet.At(x + maskOffset, y);
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << "mask pixel " << x + maskOffset << "," << y;
            if (IsWhite(m)) {
                if (!IsBlack(sheet.At(x, y))) ++colouredOutside;
            } else {
                e.Add(x - r.left, y - r.top);
                ++inside;
                if (IsBlack(sheet.At(x, y))) ++blackInside;
            }
        }
    EXPECT_EQ(colouredOutside, 0);
    ASSERT_FALSE(e.Empty());
    EXPECT_NEAR(std::max(e.Width(), e.Height()), GetParam().across * k, 8 * k);
    EXPECT_LT(blackInside, inside / 100 + 1);
    // The outline stays inside the rectangle, so no edge is cut straight.
    EXPECT_GT(e.left, 0);
    EXPECT_GT(e.top, 0);
    EXPECT_LT(e.right, r.Width() - 1);
    EXPECT_LT(e.bottom, r.Height() - 1);
}

std::string GrainName(const testing::TestParamInfo<GrainCell>& info) {
    return std::string(info.param.kind == 1 ? "Brown" : "BlueGrey") + "Size" +
           std::to_string(info.param.size) + ScaleName(info.param.k);
}

std::vector<GrainCell> AllGrainCells(std::initializer_list<int> scales) {
    std::vector<GrainCell> cells;
    for (int k : scales)
        for (GrainCell c : {GrainCell{1, 1, 70}, GrainCell{1, 2, 70}, GrainCell{2, 1, 56},
                            GrainCell{2, 2, 56}, GrainCell{3, 1, 46}, GrainCell{3, 2, 46}}) {
            c.k = k;
            cells.push_back(c);
        }
    return cells;
}

INSTANTIATE_TEST_SUITE_P(AllCells, GrainSprite, testing::ValuesIn(AllGrainCells({1, 2, 3})),
                         GrainName);

class ScaledGrain : public testing::TestWithParam<GrainCell> {};

// A grain's outline on a high-DPI sheet is the plain one's, k times as
// large (within 2k pixels: the ragged edge is sampled more finely).
TEST_P(ScaledGrain, OutlineIsThePlainOutlineScaled) {
    const int k = GetParam().k;
    ExpectScaledExtent(GrainRect(GetParam().size, GetParam().kind), k, 2 * k);
}

INSTANTIATE_TEST_SUITE_P(AllCells, ScaledGrain, testing::ValuesIn(AllGrainCells({2, 3})),
                         GrainName);

int Step(Color a, Color b) {
    return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
           std::abs(BlueOf(a) - BlueOf(b));
}

// The tile is laid edge to edge over the whole display: it must be light
// (no black, which the masked copies would punch through), and the step
// across its wrap-around edges no larger than steps inside it, or the
// display shows a grid of seams.
TEST_P(SheetAtScale, BackgroundTileIsLightAndSeamless) {
    const int k = GetParam();
    const Bitmap& sheet = Sheet(k);
    ASSERT_FALSE(sheet.Empty());
    const Rect tile = Scale(kTile, k);
    const int n = tile.Width();
    auto at = [&](int x, int y) { return sheet.At(tile.left + x, tile.top + y); };
    int inner = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Color c = at(x, y);
            EXPECT_GT(RedOf(c) + GreenOf(c) + BlueOf(c), 3 * 190) << x << "," << y;
            if (x + 1 < n) inner = std::max(inner, Step(c, at(x + 1, y)));
            if (y + 1 < n) inner = std::max(inner, Step(c, at(x, y + 1)));
        }
    int seam = 0;
    for (int i = 0; i < n; ++i) {
        seam = std::max(seam, Step(at(n - 1, i), at(0, i)));
        seam = std::max(seam, Step(at(i, n - 1), at(i, 0)));
    }
    EXPECT_LE(seam, inner);
    // A frame is drawn around the tile, outside the copied rectangle.
    EXPECT_FALSE(IsBlack(sheet.At(tile.left - 1, tile.top - 1)));
}

// The thin grid lines between the cells are there (the sheet is readable),
// and they run in the gaps the copy rectangles leave.
// (On a sheet k times as large the lines are k pixels thick.)
TEST_P(SheetAtScale, GridLinesRunBetweenTheCells) {
    const int k = GetParam();
    const Bitmap& sheet = Sheet(k);
    ASSERT_FALSE(sheet.Empty());
    for (int i = 0; i < k; ++i) {
        for (int c = 1; c <= 3; ++c) {
            const int x = (BallSpriteColumnX[c] - 1) * k + i;
            EXPECT_FALSE(IsBlack(sheet.At(x, 30 * k))) << "line left of ball column " << c;
            EXPECT_FALSE(IsWhite(sheet.At(x + kMaskOffset * k, 30 * k)))
                << "line left of mask column " << c;
        }
        for (int s = 1; s <= 9; ++s)
            EXPECT_FALSE(IsBlack(sheet.At(20 * k, (BallSpriteY[s - 1] - 1) * k + i)))
                << "line above row " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SheetAtScale, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Scale" + std::to_string(info.param) + "x";
                         });

}  // namespace
}  // namespace partivo
