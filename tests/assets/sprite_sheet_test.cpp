// The ball-sprite sheet is read by fixed coordinates: these tests hold the
// committed picture to the rules the drawing code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

const Bitmap& Sheet() {
    static const Bitmap sheet = [] {
        std::string error;
        std::optional<Bitmap> b = LoadPng(AssetDir() / "sprites.png", &error);
        if (!b) ADD_FAILURE() << "sprites.png: " << error;
        return b ? *b : Bitmap();
    }();
    return sheet;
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

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(SpriteSheet, IsAn8BitPaletteImageWithBlackFirst) {
    const Bitmap& sheet = Sheet();
    ASSERT_EQ(sheet.Width(), 289);
    ASSERT_EQ(sheet.Height(), 556);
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
};

std::string BallName(const testing::TestParamInfo<BallCell>& info) {
    static const char* const kColour[] = {"", "Blue", "Red", "Fuchsia"};
    return std::string(kColour[info.param.colour]) + "Size" + std::to_string(info.param.size);
}

std::vector<BallCell> AllBallCells() {
    std::vector<BallCell> cells;
    for (int s = 1; s <= 9; ++s)
        for (int c = 1; c <= 3; ++c) cells.push_back({s, c});
    return cells;
}

class BallSprite : public testing::TestWithParam<BallCell> {};

// The masked copy ANDs the mask and XORs the sprite: a mask pixel that is
// neither black nor white, or a sprite pixel that is coloured where the
// mask is white, tints the background around the ball.
TEST_P(BallSprite, MaskIsBlackExactlyWhereTheSpriteIsNotBlack) {
    const Bitmap& sheet = Sheet();
    ASSERT_FALSE(sheet.Empty());
    const Rect r = BallRect(GetParam().size, GetParam().colour);
    int mismatches = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Color m = sheet.At(x + kMaskOffset, y);
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << "mask pixel " << x + kMaskOffset << "," << y;
            if (IsBlack(m) == IsBlack(sheet.At(x, y))) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

// DrawBall puts the rectangle's corner at centre - h + 1, so the disc must
// start at the corner, have its size, and be centred on h - 1 (continuous
// coordinates) to land on the ball's position.
TEST_P(BallSprite, DiscHasItsSizeAndIsCentredForDrawBall) {
    static constexpr int kDiameter[] = {0, 44, 41, 38, 36, 34, 30, 28, 25, 22};
    const Bitmap& sheet = Sheet();
    ASSERT_FALSE(sheet.Empty());
    const int s = GetParam().size;
    const Rect r = BallRect(s, GetParam().colour);
    Extent e;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (IsBlack(sheet.At(x + kMaskOffset, y))) e.Add(x - r.left, y - r.top);
    ASSERT_FALSE(e.Empty());
    EXPECT_LE(e.left, 1);
    EXPECT_LE(e.top, 1);
    EXPECT_NEAR(e.Width(), kDiameter[s], 1);
    // Rows 2, 4 and 5 are lower than their disc; there the disc fills the height.
    EXPECT_GE(e.Height(), std::min(kDiameter[s], r.Height()) - 1);
    const double h = (BallSpriteY[s] - BallSpriteY[s - 1]) / 2;
    EXPECT_NEAR(e.left + e.Width() / 2.0, h - 1, 1.0);
    // Round, not square: the corners of its bounding box are outside it.
    EXPECT_TRUE(IsWhite(sheet.At(r.left + e.left + kMaskOffset, r.top + e.top)));
    EXPECT_TRUE(IsWhite(sheet.At(r.left + e.right + kMaskOffset, r.top + e.top)));
}

// The colour columns are blue, red and fuchsia, lit from the upper left.
// Catches swapped columns and a sphere shaded from the wrong side.
TEST_P(BallSprite, HasItsColourAndIsLitFromTheUpperLeft) {
    const Bitmap& sheet = Sheet();
    ASSERT_FALSE(sheet.Empty());
    const Rect r = BallRect(GetParam().size, GetParam().colour);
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
            if (x < cx - 3 && y < cy - 3) upperLeft += brightness, ++nUpperLeft;
            if (x > cx + 3 && y > cy + 3) lowerRight += brightness, ++nLowerRight;
        }
    switch (GetParam().colour) {
        case 1: EXPECT_GT(sum[2], 2 * std::max(sum[0], sum[1])); break;
        case 2: EXPECT_GT(sum[0], 2 * std::max(sum[1], sum[2])); break;
        case 3:
            EXPECT_GT(sum[0], 2 * sum[1]);
            EXPECT_GT(sum[2], 2 * sum[1]);
            break;
    }
    ASSERT_GT(nUpperLeft, 0);
    ASSERT_GT(nLowerRight, 0);
    EXPECT_GT(upperLeft / nUpperLeft, 2 * (lowerRight / nLowerRight));
}

INSTANTIATE_TEST_SUITE_P(AllCells, BallSprite, testing::ValuesIn(AllBallCells()), BallName);

struct GrainCell {
    int size;  // 1..3
    int kind;  // 1..2
    int across;
};

class GrainSprite : public testing::TestWithParam<GrainCell> {};

// Outside the outline the sprite must be black (it is XORed onto the
// picture) and the mask pure black/white; the mask covers every coloured
// pixel, and the lump is about as wide as its size class says.
TEST_P(GrainSprite, MaskCoversTheGrainAndNothingElse) {
    const Bitmap& sheet = Sheet();
    ASSERT_FALSE(sheet.Empty());
    const Rect r = GrainRect(GetParam().size, GetParam().kind);
    Extent e;
    int colouredOutside = 0;
    int blackInside = 0;
    int inside = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const Color m = sheet.At(x + kMaskOffset, y);
            ASSERT_TRUE(IsBlack(m) || IsWhite(m)) << "mask pixel " << x + kMaskOffset << "," << y;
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
    EXPECT_NEAR(std::max(e.Width(), e.Height()), GetParam().across, 8);
    EXPECT_LT(blackInside, inside / 100 + 1);
    // The outline stays inside the rectangle, so no edge is cut straight.
    EXPECT_GT(e.left, 0);
    EXPECT_GT(e.top, 0);
    EXPECT_LT(e.right, r.Width() - 1);
    EXPECT_LT(e.bottom, r.Height() - 1);
}

std::string GrainName(const testing::TestParamInfo<GrainCell>& info) {
    return std::string(info.param.kind == 1 ? "Brown" : "BlueGrey") + "Size" +
           std::to_string(info.param.size);
}

INSTANTIATE_TEST_SUITE_P(AllCells, GrainSprite,
                         testing::Values(GrainCell{1, 1, 70}, GrainCell{1, 2, 70},
                                         GrainCell{2, 1, 56}, GrainCell{2, 2, 56},
                                         GrainCell{3, 1, 46}, GrainCell{3, 2, 46}),
                         GrainName);

int Step(Color a, Color b) {
    return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
           std::abs(BlueOf(a) - BlueOf(b));
}

// The tile is laid edge to edge over the whole display: it must be light
// (no black, which the masked copies would punch through), and the step
// across its wrap-around edges no larger than steps inside it, or the
// display shows a grid of seams.
TEST(SpriteSheet, BackgroundTileIsLightAndSeamless) {
    const Bitmap& sheet = Sheet();
    ASSERT_FALSE(sheet.Empty());
    const int n = kTile.Width();
    auto at = [&](int x, int y) { return sheet.At(kTile.left + x, kTile.top + y); };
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
    EXPECT_FALSE(IsBlack(sheet.At(kTile.left - 1, kTile.top - 1)));
}

// The thin grid lines between the cells are there (the sheet is readable),
// and they run in the gaps the copy rectangles leave.
TEST(SpriteSheet, GridLinesRunBetweenTheCells) {
    const Bitmap& sheet = Sheet();
    ASSERT_FALSE(sheet.Empty());
    for (int c = 1; c <= 3; ++c) {
        const int x = BallSpriteColumnX[c] - 1;
        EXPECT_FALSE(IsBlack(sheet.At(x, 30))) << "line left of ball column " << c;
        EXPECT_FALSE(IsWhite(sheet.At(x + kMaskOffset, 30))) << "line left of mask column " << c;
    }
    for (int s = 1; s <= 9; ++s)
        EXPECT_FALSE(IsBlack(sheet.At(20, BallSpriteY[s - 1] - 1))) << "line above row " << s;
}

}  // namespace
}  // namespace partivo
