/*
 * Draws on small bitmaps through a Canvas and reads the pixels back from the bitmap, which the
 * canvas writes to directly. Rectangles are half-open throughout: left and top belong to them,
 * right and bottom do not, and a line likewise leaves out its end. The first tests check single
 * shapes by chosen pixels and by counting a colour, which also reveals stray pixels. The copy
 * tests combine a source canvas with a background under each mode and compare the one-pass masked
 * copy with its two-step equivalent. The clip tests run one drawing function with and without a
 * clip and compare the pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"

using namespace partivo;

namespace {

// Marks untouched pixels in the fixture tests, and is the ground colour under the stripes of the
// ClipTest paper.
constexpr Color kPaper = Rgb(10, 20, 30);

// The bitmap must stay declared before the canvas: members are initialised in that order, and the
// canvas is built on the bitmap. GoogleTest makes a new fixture for each test, so none sees
// another's drawing or pen.
struct CanvasTest : ::testing::Test {
    Bitmap bmp{10, 10, kPaper};
    Canvas canvas{bmp};
    // Counts exact matches over the whole bitmap. Together with a few pixel checks, the total
    // proves that nothing was drawn elsewhere.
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
    // The pen rests on the pixel that was left out. The next LineTo starts by drawing it, so
    // joined lines have neither a gap nor a pixel drawn twice.
    EXPECT_EQ(canvas.PenPos(), (Point{6, 2}));
    EXPECT_EQ(CountColour(kRed), 5);
}

TEST_F(CanvasTest, VerticalAndDiagonalLinesStopOnePixelShort) {
    canvas.pen.color = kRed;
    canvas.MoveTo(3, 8);
    // The pixel left out depends on the direction of drawing: going up from 8 to 4 paints rows 8
    // to 5 and leaves row 4, the top one.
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
    // Start and end are the same pixel, and the end is left out, so all 10 x 10 pixels keep the
    // paper colour.
    canvas.LineTo(4, 4);
    EXPECT_EQ(CountColour(kPaper), 100);
}

TEST_F(CanvasTest, WidePenCoversItsWidthAcrossTheLine) {
    // An even width cannot be centred on the line; the extra pixel goes to the left and upward. At
    // x = 5 the nib covers columns 4 and 5, and at y = 1 it covers rows 0 and 1.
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
    // The box covers columns 2..6 and rows 3..7, 5 x 5 pixels. The one-pixel outline takes 16 of
    // them and leaves 3 x 3 for the brush.
    EXPECT_EQ(CountColour(kYellow), 3 * 3);
    EXPECT_EQ(CountColour(kBlack), 5 * 5 - 9);
}

TEST_F(CanvasTest, EllipseTouchesTopAndLeftButNotRightAndBottomEdge) {
    canvas.pen.color = kBlack;
    canvas.brush.color = kYellow;
    // The box is 10 pixels wide, so its middle lies between pixels 4 and 5; either of them must be
    // reached by the rim.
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
    // 1 + 8 and 2 + 7 both make 9, so one mirror formula serves both axes and maps 0..9 onto
    // itself, which keeps At inside the bitmap.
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
    // The fills come last so that the final colours do not depend on the shapes before them. This
    // one is cut to rows 8 and 9; the white one below is cut to column 9, rows 0 and 1, and
    // ignores the blue brush.
    canvas.FillRect({-100, 8, 100, 200});
    canvas.FillWhite({9, -3, 50, 2});
    EXPECT_EQ(bmp.At(9, 0), kWhite);
    EXPECT_EQ(bmp.At(0, 9), kBlue);
}

TEST_F(CanvasTest, FillWhiteCoversExactlyTheRectangle) {
    canvas.FillWhite({2, 3, 5, 4});
    // Columns 2, 3 and 4 of the single row 3.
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
    // Fills the whole source bitmap, so the result does not depend on which source pixel is read.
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
    // Both rectangles are 2 x 2. The copy changes pixels (1,1) to (2,2) of the 4 x 4 target and
    // must leave the border around them alone.
    dc.CopyRect({1, 1, 3, 3}, sc, {0, 0, 2, 2});
    EXPECT_EQ(dst.At(1, 1), c.expected);
    EXPECT_EQ(dst.At(2, 2), c.expected);
    EXPECT_EQ(dst.At(0, 0), background);
    EXPECT_EQ(dst.At(3, 3), background);
}

// The modes work on each colour channel. AndMixes gives F0 & 0F = 00, 0F & FF = 0F, 55 & 05 = 05;
// XorMixes gives F0 ^ FF = 0F, 0F ^ FF = F0, 55 ^ 00 = 55. White under AND and black under XOR
// leave the background, which is what a masked copy needs outside its sprite.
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
    // The destination rectangle ends before column 2 and row 2, so this pixel is outside the copy.
    EXPECT_EQ(dst.At(2, 2), kBlue);
    // A source rectangle partly outside its bitmap copies only what exists.
    dc.CopyRect({0, 0, 3, 3}, sc, {3, 3, 6, 6});
    EXPECT_EQ(dst.At(0, 0), Rgb(30, 30, 0));
    // Source pixel (4,4) does not exist, so this is still the value left by the first copy. Only
    // (3,3) was copied this time, to (0,0).
    EXPECT_EQ(dst.At(1, 1), Rgb(30, 30, 0));
}

// The one-pass masked copy gives the pixels of an AND copy of the mask followed
// by an XOR copy of the sprite, wherever the destination lies: also far right of
// the sheet's own width and hanging off every edge of the target.
TEST(CopyMasked, MatchesTheTwoCopiesAtEveryPlace) {
    // The left 20 columns hold the sprite and the right 20 its mask, at the same place 20 columns
    // further on.
    Bitmap sheet(40, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            // A disc round (4, 5): 3 * 3 = 9 is below 14 and 4 * 4 = 16 is not, so it spans
            // columns 1..7 and rows 2..8, all within the 9 x 10 cell copied below from (1, 1).
            const bool inside = (x - 4) * (x - 4) + (y - 5) * (y - 5) < 14;
            // Sprite and mask are opposites: outside the disc the sprite is black, which XOR
            // ignores, and the mask white, which AND ignores.
            sheet.At(x, y) = inside ? Rgb(x * 12, y * 20, 0x80) : kBlack;
            sheet.At(x + 20, y) = inside ? kBlack : kWhite;
        }
    }
    const Canvas sc(sheet);
    // The target is 400 x 40 and the cell 9 x 10. At x = -6 three columns remain and at 395 five;
    // y = 30 just fits, while 37 leaves three rows.
    for (int x : {-6, -1, 0, 3, 41, 150, 290, 291, 394, 395}) {
        for (int y : {-4, 0, 30, 37}) {
            Bitmap one(400, 40), two(400, 40);
            for (int j = 0; j < 40; ++j)
                for (int i = 0; i < 400; ++i) one.At(i, j) = two.At(i, j) = Rgb(i & 0xFF, j * 6, 0x33);
            Canvas c1(one), c2(two);
            c1.CopyMasked({x, y, x + 9, y + 10}, sc, {1, 1}, {21, 1});
            // AND has to come first: it blackens the disc so that XOR can put the sprite's own
            // colours there. The other way round, the black mask would wipe out the sprite.
            c2.copyMode = CopyMode::SrcAnd;
            c2.CopyRect({x, y, x + 9, y + 10}, sc, {21, 1, 30, 11});
            c2.copyMode = CopyMode::SrcInvert;
            c2.CopyRect({x, y, x + 9, y + 10}, sc, {1, 1, 10, 11});
            ASSERT_TRUE(one == two) << "at " << x << ", " << y;
            // The masked copy must not leave a changed mode behind for the next CopyRect.
            EXPECT_EQ(c1.copyMode, CopyMode::SrcCopy);
        }
    }
}

}  // namespace

// A clip rectangle limits every operation: drawn under a clip, a picture is
// the unclipped picture inside the clip and the untouched paper outside it.
// A frame redrawn tile by tile relies on it.
struct ClipCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They draw on
    // the first canvas and may copy from the second.
    void (*draw)(Canvas& canvas, const Canvas& source);
};

class ClipTest : public ::testing::TestWithParam<ClipCase> {
  protected:
    static constexpr int kW = 40, kH = 30;
    // A source with a different colour in every pixel, its left half a mask.
    static Bitmap Source() {
        Bitmap s(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) s.At(x, y) = Rgb(x * 6, y * 8, (x * y) & 0xFF);
        // Overwrites the left 20 columns with black and white diagonals, so they can serve as a
        // mask; the right half keeps its varied colours for use as a sprite.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < 20; ++x) s.At(x, y) = (x + y) % 3 == 0 ? kWhite : kBlack;
        return s;
    }
    // Striped, so that a copy mode's result shows.
    static Bitmap Paper() {
        Bitmap paper(kW, kH, kPaper);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; x += 3) paper.At(x, y) = Rgb(x, 200, y);
        return paper;
    }
    // Makes the picture of the current case on new bitmaps each time, so that two results differ
    // only through the clip. Null means that no clip is set.
    static Bitmap Draw(const Rect* clip) {
        Bitmap paper = Paper();
        Bitmap source = Source();
        Canvas canvas(paper);
        const Canvas from(source);
        if (clip) canvas.SetClip(*clip);
        GetParam().draw(canvas, from);
        return paper;
    }
};

TEST_P(ClipTest, DrawsOnlyInsideTheClip) {
    const Bitmap whole = Draw(nullptr);
    // Lies wholly outside the 40 x 30 bitmap, so the picture made with it serves as the untouched
    // paper.
    const Rect nowhere{100, 100, 120, 120};
    const Bitmap paper = Draw(&nowhere);
    // One clip inside the picture, one a single column wide, and one reaching past the top and
    // right edges, of which columns 31..39 and rows 0..8 remain.
    for (const Rect clip : {Rect{7, 5, 23, 17}, Rect{0, 0, 1, 30}, Rect{31, -4, 60, 9}}) {
        const Bitmap part = Draw(&clip);
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const bool in =
                    x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                ASSERT_EQ(part.At(x, y), in ? whole.At(x, y) : paper.At(x, y))
                    << "(" << x << ", " << y << ") clip " << clip.left << "," << clip.top;
            }
        }
    }
    // Something was drawn at all; a clip off the bitmap leaves it untouched.
    EXPECT_NE(whole, paper);
    EXPECT_EQ(paper, Paper());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ClipTest,
    ::testing::Values(ClipCase{"ThinLine",
                               [](Canvas& c, const Canvas&) {
                                   c.pen = Pen{kRed, PenStyle::Solid, 1};
                                   c.MoveTo(-3, 12);
                                   c.LineTo(45, 12);
                               }},
                      ClipCase{"WideVerticalLine",
                               [](Canvas& c, const Canvas&) {
                                   // Drawn once upward and once downward, as the direction decides
                                   // which end is left out.
                                   c.pen = Pen{kRed, PenStyle::Solid, 4};
                                   c.MoveTo(8, 28);
                                   c.LineTo(8, -2);
                                   c.MoveTo(22, 1);
                                   c.LineTo(22, 26);
                               }},
                      // Lines whose nib reaches into a clip by its outermost pixel only.
        ClipCase{"NibsAtTheEdges",
                 [](Canvas& c, const Canvas&) {
                     c.pen = Pen{kRed, PenStyle::Solid, 4};
                     // With a nib from x - 2 to x + 1, the line at 24 reaches column 22, the last
                     // one of the clip 7..23, and the line at 6 reaches column 7, its first. Rows
                     // 18 and 4 below do the same for its rows 16 and 5.
                     for (const int x : {24, 2, 33, 6, 30}) {
                         c.MoveTo(x, 0);
                         c.LineTo(x, 30);
                     }
                     c.MoveTo(0, 18);
                     c.LineTo(40, 18);
                     c.MoveTo(0, 4);
                     c.LineTo(40, 4);
                 }},
        ClipCase{"WideSlantedLine",
                               [](Canvas& c, const Canvas&) {
                                   c.pen = Pen{kNavy, PenStyle::Solid, 3};
                                   c.MoveTo(-2, -1);
                                   c.LineTo(37, 29);
                               }},
                      ClipCase{"Rectangle",
                               [](Canvas& c, const Canvas&) {
                                   c.pen = Pen{kNavy, PenStyle::Solid, 2};
                                   c.brush = Brush{kGrey, BrushStyle::Solid};
                                   c.Rectangle(5, 3, 33, 25);
                               }},
                      ClipCase{"OutlinedEllipse",
                               [](Canvas& c, const Canvas&) {
                                   c.pen = Pen{kBlack, PenStyle::Solid, 1};
                                   c.brush = Brush{kFuchsia, BrushStyle::Solid};
                                   c.Ellipse(2, 1, 36, 29);
                               }},
                      ClipCase{"Fills",
                               [](Canvas& c, const Canvas&) {
                                   c.brush.color = kYellow;
                                   c.FillRect({4, 4, 30, 20});
                                   c.FillWhite({0, 10, 40, 30});
                                   c.FillWhite({12, 0, 26, 8});
                               }},
                      ClipCase{"OpaqueText",
                               [](Canvas& c, const Canvas&) {
                                   c.brush.color = kYellow;
                                   c.font.pixelHeight = 20;
                                   c.TextOut(1, 3, "Wx2");
                               }},
                      ClipCase{"Copies",
                               [](Canvas& c, const Canvas& s) {
                                   // Source and destination have equal sizes in all three copies,
                                   // so nothing is scaled. The second takes the black and white
                                   // half for the AND, and the later copies overlap what the
                                   // earlier ones left.
                                   c.CopyRect({-5, 2, 25, 22}, s, {10, 0, 40, 20});
                                   c.copyMode = CopyMode::SrcAnd;
                                   c.CopyRect({20, 0, 40, 30}, s, {0, 0, 20, 30});
                                   c.copyMode = CopyMode::SrcInvert;
                                   c.CopyRect({3, 15, 38, 30}, s, {2, 2, 37, 17});
                               }},
                      ClipCase{"MaskedCopy",
                               [](Canvas& c, const Canvas& s) {
                                   c.CopyMasked({4, 3, 24, 28}, s, {20, 2}, {0, 1});
                                   // Hangs off the top left of the paper, while its sprite, 20
                                   // wide from column 21, also reaches one column past the 40 of
                                   // the source.
                                   c.CopyMasked({-6, -3, 14, 12}, s, {21, 0}, {0, 0});
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasClip, ClearClipDrawsEverywhereAgain) {
    Bitmap b(6, 6, kPaper);
    Canvas c(b);
    c.SetClip({1, 1, 3, 3});
    EXPECT_EQ(c.ClipRect(), (Rect{1, 1, 3, 3}));
    // Asks for the whole bitmap, but only pixels 1 and 2 in each direction may turn white.
    c.FillWhite({0, 0, 6, 6});
    EXPECT_EQ(b.At(0, 0), kPaper);
    EXPECT_EQ(b.At(2, 2), kWhite);
    c.ClearClip();
    EXPECT_EQ(c.ClipRect(), (Rect{0, 0, 6, 6}));
    c.FillWhite({0, 0, 6, 6});
    EXPECT_EQ(b.At(0, 0), kWhite);
    // A clip beyond the bitmap is cut to it.
    c.SetClip({-4, 2, 99, 99});
    // ClipRect reports the clip after cutting, not the rectangle that was passed in.
    EXPECT_EQ(c.ClipRect(), (Rect{0, 2, 6, 6}));
}
