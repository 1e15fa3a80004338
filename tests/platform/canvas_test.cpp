#include <gtest/gtest.h>

#include "platform/Canvas.h"

using namespace partivo;

namespace {

constexpr Color kPaper = Rgb(10, 20, 30);

struct CanvasTest : ::testing::Test {
    Bitmap bmp{10, 10, kPaper};
    Canvas canvas{bmp};
    int CountColour(Color c) const {
        int n = 0;
        for (int y = 0; y < bmp.Height(); ++y)
            for (int x = 0; x < bmp.Width(); ++x) n += bmp.At(x, y) == c;
        return n;
    }
};

TEST_F(CanvasTest, LineLeavesOutItsEndPixel) {
    canvas.pen.color = kRed;
    canvas.MoveTo(1, 2);
    canvas.LineTo(6, 2);
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(bmp.At(x, 2), kRed) << x;
    EXPECT_EQ(bmp.At(6, 2), kPaper);
    EXPECT_EQ(bmp.At(0, 2), kPaper);
    EXPECT_EQ(canvas.PenPos(), (Point{6, 2}));
    EXPECT_EQ(CountColour(kRed), 5);
}

TEST_F(CanvasTest, VerticalAndDiagonalLinesStopOnePixelShort) {
    canvas.pen.color = kRed;
    canvas.MoveTo(3, 8);
    canvas.LineTo(3, 4);  // upward, as the thermometer column is drawn
    for (int y = 5; y <= 8; ++y) EXPECT_EQ(bmp.At(3, y), kRed) << y;
    EXPECT_EQ(bmp.At(3, 4), kPaper);

    canvas.pen.color = kBlue;
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bmp.At(i, i), kBlue) << i;
    EXPECT_EQ(bmp.At(4, 4), kPaper);
}

TEST_F(CanvasTest, ZeroLengthLineDrawsNothing) {
    canvas.MoveTo(4, 4);
    canvas.LineTo(4, 4);
    EXPECT_EQ(CountColour(kPaper), 100);
}

TEST_F(CanvasTest, WidePenCoversItsWidthAcrossTheLine) {
    canvas.pen = Pen{kNavy, PenStyle::Solid, 2};
    canvas.MoveTo(5, 1);
    canvas.LineTo(5, 8);
    // Two columns wide, rows 1..7.
    EXPECT_EQ(bmp.At(4, 3), kNavy);
    EXPECT_EQ(bmp.At(5, 3), kNavy);
    EXPECT_EQ(bmp.At(3, 3), kPaper);
    EXPECT_EQ(bmp.At(6, 3), kPaper);
    EXPECT_EQ(CountColour(kNavy), 2 * 7 + 2);  // the nib at the first pixel also reaches row 0
}

TEST_F(CanvasTest, RectangleLeavesOutRightAndBottomEdges) {
    canvas.pen.color = kBlack;
    canvas.brush.color = kYellow;
    canvas.Rectangle(2, 3, 7, 8);
    EXPECT_EQ(bmp.At(2, 3), kBlack);  // outline corner
    EXPECT_EQ(bmp.At(6, 7), kBlack);  // last outline pixel inside the box
    EXPECT_EQ(bmp.At(7, 7), kPaper);  // right edge left out
    EXPECT_EQ(bmp.At(6, 8), kPaper);  // bottom edge left out
    EXPECT_EQ(bmp.At(4, 5), kYellow);
    EXPECT_EQ(CountColour(kYellow), 3 * 3);
    EXPECT_EQ(CountColour(kBlack), 5 * 5 - 9);
}

TEST_F(CanvasTest, EllipseTouchesTopAndLeftButNotRightAndBottomEdge) {
    canvas.pen.color = kBlack;
    canvas.brush.color = kYellow;
    canvas.Ellipse(0, 0, 10, 10);
    // Touches rows 0 and 9 and columns 0 and 9 in their middles, never 10.
    EXPECT_NE(bmp.At(4, 0), kPaper);
    EXPECT_NE(bmp.At(5, 9), kPaper);
    EXPECT_NE(bmp.At(0, 5), kPaper);
    EXPECT_NE(bmp.At(9, 4), kPaper);
    EXPECT_EQ(bmp.At(0, 0), kPaper);  // corners stay
    EXPECT_EQ(bmp.At(9, 9), kPaper);
    EXPECT_EQ(bmp.At(5, 5), kYellow);
    EXPECT_EQ(bmp.At(0, 5), kBlack);  // outline on the rim
}

TEST_F(CanvasTest, EllipseIsSymmetric) {
    canvas.pen.color = kBlack;
    canvas.brush.color = kYellow;
    canvas.Ellipse(1, 2, 9, 8);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // Box 1..8 x 2..7: mirror x -> 9 - x, y -> 9 - y.
            EXPECT_EQ(bmp.At(x, y), bmp.At(9 - x, y)) << x << "," << y;
            EXPECT_EQ(bmp.At(x, y), bmp.At(x, 9 - y)) << x << "," << y;
        }
}

TEST_F(CanvasTest, EverythingIsClippedToTheBitmap) {
    canvas.pen = Pen{kRed, PenStyle::Solid, 4};
    canvas.brush.color = kBlue;
    canvas.TextOut(-20, -5, "clipped text");
    canvas.TextOut(8, 8, "more");
    canvas.MoveTo(-50, -50);
    canvas.LineTo(60, 60);
    canvas.Rectangle(-5, -5, 3, 3);
    canvas.Ellipse(6, 6, 30, 30);
    canvas.FillRect({-100, 8, 100, 200});
    canvas.FillWhite({9, -3, 50, 2});
    EXPECT_EQ(bmp.At(9, 0), kWhite);
    EXPECT_EQ(bmp.At(0, 9), kBlue);
}

TEST_F(CanvasTest, FillWhiteCoversExactlyTheRectangle) {
    canvas.FillWhite({2, 3, 5, 4});
    EXPECT_EQ(CountColour(kWhite), 3);
    EXPECT_EQ(bmp.At(2, 3), kWhite);
    EXPECT_EQ(bmp.At(4, 3), kWhite);
    EXPECT_EQ(bmp.At(5, 3), kPaper);
    canvas.FillWhite({0, 0, 10, 10});
    EXPECT_EQ(CountColour(kWhite), 100);
}

// The three copy modes over a background: the masked sprite copy relies on
// AND with the mask and XOR with the sprite leaving the background elsewhere.
struct CopyCase {
    const char* name;
    CopyMode mode;
    Color source;
    Color expected;
};

class CopyModeTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopyModeTest, CombinesSourceWithBackground) {
    const CopyCase& c = GetParam();
    const Color background = Rgb(0xF0, 0x0F, 0x55);
    Bitmap dst(4, 4, background), src(4, 4, c.source);
    Canvas dc(dst), sc(src);
    dc.copyMode = c.mode;
    dc.CopyRect({1, 1, 3, 3}, sc, {0, 0, 2, 2});
    EXPECT_EQ(dst.At(1, 1), c.expected);
    EXPECT_EQ(dst.At(2, 2), c.expected);
    EXPECT_EQ(dst.At(0, 0), background);
    EXPECT_EQ(dst.At(3, 3), background);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CopyModeTest,
    ::testing::Values(CopyCase{"CopyReplaces", CopyMode::SrcCopy, kRed, kRed},
                      CopyCase{"AndWithWhiteKeeps", CopyMode::SrcAnd, kWhite, Rgb(0xF0, 0x0F, 0x55)},
                      CopyCase{"AndWithBlackBlackens", CopyMode::SrcAnd, kBlack, kBlack},
                      CopyCase{"AndMixes", CopyMode::SrcAnd, Rgb(0x0F, 0xFF, 0x05), Rgb(0x00, 0x0F, 0x05)},
                      CopyCase{"XorWithBlackKeeps", CopyMode::SrcInvert, kBlack, Rgb(0xF0, 0x0F, 0x55)},
                      CopyCase{"XorMixes", CopyMode::SrcInvert, Rgb(0xFF, 0xFF, 0x00), Rgb(0x0F, 0xF0, 0x55)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyRectClip, SourceAndDestinationAreClippedTogether) {
    Bitmap src(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.At(x, y) = Rgb(x * 10, y * 10, 0);
    Bitmap dst(3, 3, kBlue);
    Canvas dc(dst), sc(src);
    // Two pixels hang off the destination's top-left: source (2,2) lands at (0,0).
    dc.CopyRect({-2, -2, 2, 2}, sc, {0, 0, 4, 4});
    EXPECT_EQ(dst.At(0, 0), Rgb(20, 20, 0));
    EXPECT_EQ(dst.At(1, 1), Rgb(30, 30, 0));
    EXPECT_EQ(dst.At(2, 2), kBlue);
    // A source rectangle partly outside its bitmap copies only what exists.
    dc.CopyRect({0, 0, 3, 3}, sc, {3, 3, 6, 6});
    EXPECT_EQ(dst.At(0, 0), Rgb(30, 30, 0));
    EXPECT_EQ(dst.At(1, 1), Rgb(30, 30, 0));
}

// The one-pass masked copy gives the pixels of an AND copy of the mask followed
// by an XOR copy of the sprite, wherever the destination lies: also far right of
// the sheet's own width and hanging off every edge of the target.
TEST(CopyMasked, MatchesTheTwoCopiesAtEveryPlace) {
    Bitmap sheet(40, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = (x - 4) * (x - 4) + (y - 5) * (y - 5) < 14;
            sheet.At(x, y) = inside ? Rgb(x * 12, y * 20, 0x80) : kBlack;
            sheet.At(x + 20, y) = inside ? kBlack : kWhite;
        }
    }
    const Canvas sc(sheet);
    for (int x : {-6, -1, 0, 3, 41, 150, 290, 291, 394, 395}) {
        for (int y : {-4, 0, 30, 37}) {
            Bitmap one(400, 40), two(400, 40);
            for (int j = 0; j < 40; ++j)
                for (int i = 0; i < 400; ++i) one.At(i, j) = two.At(i, j) = Rgb(i & 0xFF, j * 6, 0x33);
            Canvas c1(one), c2(two);
            c1.CopyMasked({x, y, x + 9, y + 10}, sc, {1, 1}, {21, 1});
            c2.copyMode = CopyMode::SrcAnd;
            c2.CopyRect({x, y, x + 9, y + 10}, sc, {21, 1, 30, 11});
            c2.copyMode = CopyMode::SrcInvert;
            c2.CopyRect({x, y, x + 9, y + 10}, sc, {1, 1, 10, 11});
            ASSERT_TRUE(one == two) << "at " << x << ", " << y;
            EXPECT_EQ(c1.copyMode, CopyMode::SrcCopy);
        }
    }
}

}  // namespace
