#include <gtest/gtest.h>

#include <algorithm>

#include "base/Globali.h"
#include "drawing/PalFunc.h"
#include "drawing/Pomozno.h"
#include "i18n/Catalogue.h"
#include "platform/Font.h"
#include "support/SyntheticSheet.h"

using namespace partivo;
using namespace partivo::testing;

namespace {

constexpr Color kPaper = Rgb(1, 2, 3);

struct SpriteTest : ::testing::Test {
    Image sheet;
    Image display{200, 160};
    bool look3D = true;
    void SetUp() override {
        FillSyntheticSheet(sheet);
        display.GetBitmap().Fill(kPaper);
    }
    Color At(int x, int y) const { return display.GetBitmap().At(x, y); }
};

TEST_F(SpriteTest, SizeClassOneIsCopiedIntoItsExactRectangle) {
    Image fullSheet;
    FillSyntheticSheet(fullSheet, /*full=*/true);
    DrawBall(display.GetCanvas(), 100, 100, 1, 2, fullSheet, look3D);
    // h = 23: the rectangle starts at 100 - 23 + 1 = 78 and is 43 x 45.
    const Color ball = SyntheticBallColour(1, 2);
    EXPECT_EQ(At(78, 78), ball);
    EXPECT_EQ(At(120, 122), ball);
    EXPECT_EQ(At(77, 100), kPaper);
    EXPECT_EQ(At(121, 100), kPaper);
    EXPECT_EQ(At(100, 77), kPaper);
    EXPECT_EQ(At(100, 123), kPaper);
}

TEST_F(SpriteTest, OnlyTheDiscOfASpriteChangesTheBackground) {
    DrawBall(display.GetCanvas(), 100, 100, 1, 1, sheet, look3D);
    EXPECT_EQ(At(99, 99), SyntheticBallColour(1, 1));
    EXPECT_EQ(At(78, 78), kPaper);  // corner of the copy rectangle, outside the disc
    EXPECT_EQ(display.GetCanvas().copyMode, CopyMode::SrcCopy);
}

TEST_F(SpriteTest, BallOnAnImageCornerShowsOnlyItsInsideQuarter) {
    Image small(30, 30);
    small.GetBitmap().Fill(kPaper);
    DrawBall(small.GetCanvas(), 0, 0, 1, 3, sheet, look3D);
    EXPECT_EQ(small.GetBitmap().At(0, 0), SyntheticBallColour(1, 3));
    EXPECT_EQ(small.GetBitmap().At(25, 25), kPaper);
    DrawBall(small.GetCanvas(), 29, 29, 1, 3, sheet, look3D);  // the other corner clips too
    EXPECT_EQ(small.GetBitmap().At(29, 29), SyntheticBallColour(1, 3));
}

TEST_F(SpriteTest, SecondBallCoversTheFirstOnlyWithinItsDisc) {
    DrawBall(display.GetCanvas(), 100, 100, 5, 1, sheet, look3D);
    DrawBall(display.GetCanvas(), 110, 100, 5, 2, sheet, look3D);
    EXPECT_EQ(At(110, 100), SyntheticBallColour(5, 2));
    EXPECT_EQ(At(103, 100), SyntheticBallColour(5, 2));  // overlap: the later ball wins
    EXPECT_EQ(At(88, 100), SyntheticBallColour(5, 1));   // left of the second's copy rectangle
    // The corner of the second's copy rectangle lies over the first ball's disc
    // but outside the second's: the first shows there.
    const int h = (BallSpriteY[5] - BallSpriteY[4]) / 2;
    EXPECT_EQ(At(110 - h + 2, 100 - h + 4), SyntheticBallColour(5, 1));
}

TEST_F(SpriteTest, BallOnTheTiledBackgroundKeepsTheBackgroundAroundIt) {
    DrawBackground(display, sheet);
    EXPECT_EQ(At(0, 0), SyntheticTileColour(0, 0));
    EXPECT_EQ(At(5, 5), kBlack);  // the tile's black pixel
    DrawBall(display.GetCanvas(), 20, 20, 9, 1, sheet, look3D);
    // The copy rectangle of class 9 at (20, 20) starts at 9: its corner keeps the tile.
    EXPECT_EQ(At(9, 9), SyntheticTileColour(9, 9));
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(20, 20), SyntheticBallColour(9, 1));
}

TEST_F(SpriteTest, FlatBallIsAnOutlinedCircleInItsBoundingBox) {
    look3D = false;
    DrawBall(display.GetCanvas(), 100, 100, 7, 3, sheet, look3D);
    // Class 7: h = 15, box (85, 85)-(115, 115), right and bottom edge left out.
    EXPECT_EQ(At(85, 100), kBlack);
    EXPECT_EQ(At(114, 100), kBlack);
    EXPECT_EQ(At(100, 85), kBlack);
    EXPECT_EQ(At(100, 114), kBlack);
    EXPECT_EQ(At(84, 100), kPaper);
    EXPECT_EQ(At(115, 100), kPaper);
    EXPECT_EQ(At(100, 115), kPaper);
    EXPECT_EQ(At(100, 100), kFuchsia);
    EXPECT_EQ(At(86, 86), kPaper);  // outside the circle, inside the box
    EXPECT_EQ(display.GetCanvas().brush.color, kFuchsia);
}

TEST_F(SpriteTest, FlatColoursAreBlueRedFuchsia) {
    look3D = false;
    DrawBall(display.GetCanvas(), 30, 30, 9, 1, sheet, look3D);
    DrawBall(display.GetCanvas(), 60, 30, 9, 2, sheet, look3D);
    EXPECT_EQ(At(30, 30), kBlue);
    EXPECT_EQ(At(60, 30), kRed);
}

TEST_F(SpriteTest, GrainsAreNotShiftedAndHaveNoFlatLook) {
    Image fullSheet;
    FillSyntheticSheet(fullSheet, /*full=*/true);
    look3D = false;
    DrawGrain(display.GetCanvas(), 100, 80, 1, 2, fullSheet);
    // Class 1: half size 39, rectangle 70 x 76 from (61, 41).
    EXPECT_EQ(At(61, 41), SyntheticGrainColour(1, 2));
    EXPECT_EQ(At(130, 116), SyntheticGrainColour(1, 2));
    EXPECT_EQ(At(60, 41), kPaper);
    EXPECT_EQ(At(131, 116), kPaper);
    EXPECT_EQ(At(61, 117), kPaper);
}

TEST_F(SpriteTest, BackgroundTilesCoverAnImageThatIsNotAMultipleOfTheTile) {
    Image wide(370, 80);
    wide.GetBitmap().Fill(kPaper);
    DrawBackground(wide, sheet);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 370; ++x)
            ASSERT_EQ(wide.GetBitmap().At(x, y),
                      x % 37 == 5 && y % 37 == 5 ? kBlack : SyntheticTileColour(x % 37, y % 37))
                << x << "," << y;
}

TEST_F(SpriteTest, LegendShowsTwoBallsWithTheirNames) {
    Image legend(113, 65);
    Font font;
    font.pixelHeight = 16;
    DrawLegend(legend, 2, sheet, font, true);
    const Bitmap& b = legend.GetBitmap();
    EXPECT_EQ(b.At(18, 18), SyntheticBallColour(7, 3));  // chloride, fuchsia column
    EXPECT_EQ(b.At(18, 48), SyntheticBallColour(9, 2));  // sodium, red column
    EXPECT_EQ(b.At(110, 2), kWhite);
    auto inkIn = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 40; x < 113; ++x) n += b.At(x, y) != kWhite;
        return n;
    };
    EXPECT_GT(inkIn(8, 29), 20);   // "Chloride" centred on the upper ball
    EXPECT_GT(inkIn(38, 59), 20);  // "Sodium" on the lower
    EXPECT_EQ(inkIn(30, 37), 0);   // nothing between the two lines
    EXPECT_EQ(legend.GetCanvas().brush.color, kWhite);
}

// The box of changed pixels of a drawing on plain paper.
Rect ChangedBox(const Image& image, Color paper) {
    Rect box;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.GetBitmap().At(x, y) != paper) box = Bounds(box, {x, y, x + 1, y + 1});
        }
    }
    return box;
}

// A frame is redrawn only inside the boxes of what moved: a box that misses a
// pixel of its sprite leaves a trace behind. With sprites that fill their
// copy rectangles the changed pixels span the box exactly.
TEST_F(SpriteTest, BoxesAreExactlyWhatBallsAndGrainsChange) {
    Image fullSheet;
    FillSyntheticSheet(fullSheet, /*full=*/true);
    for (bool flat : {false, true}) {
        for (int s = 1; s <= 9; ++s) {
            display.GetBitmap().Fill(kPaper);
            DrawBall(display.GetCanvas(), 97, 83, s, 2, fullSheet, !flat);
            const int h = (BallSpriteY[s] - BallSpriteY[s - 1]) / 2;
            // Sprites: 43 wide and as high as their row less 2, one pixel right
            // of and below the centre less h; flat circles: 2h across.
            const Rect expected = flat ? Rect{97 - h, 83 - h, 97 + h, 83 + h}
                                       : Rect{98 - h, 84 - h, 98 - h + 43,
                                              84 - h + BallSpriteY[s] - BallSpriteY[s - 1] - 2};
            EXPECT_EQ(ChangedBox(display, kPaper), expected)
                << "size " << s << (flat ? " flat" : "");
            EXPECT_EQ(BallBox(97, 83, s, !flat), expected) << "size " << s << (flat ? " flat" : "");
        }
    }
    for (int g = 1; g <= 3; ++g) {
        display.GetBitmap().Fill(kPaper);
        DrawGrain(display.GetCanvas(), 101, 79, g, 1, fullSheet);
        const int h = (GrainSpriteY[g] - GrainSpriteY[g - 1]) / 2;
        const Rect expected{101 - h, 79 - h, 101 - h + 70,
                            79 - h + GrainSpriteY[g] - GrainSpriteY[g - 1] - 2};
        EXPECT_EQ(ChangedBox(display, kPaper), expected) << "grain " << g;
        EXPECT_EQ(GrainBox(101, 79, g), expected) << "grain " << g;
        EXPECT_EQ(GrainInk(101, 79, g, 1, fullSheet), expected) << "grain " << g;
    }
}

// The ink of a sprite is the part of its copy rectangle the copy changes:
// with discs and grains that leave the corners black over a white mask,
// exactly the box of the changed pixels, also where the copy is cut by the
// sheet's edge.
TEST_F(SpriteTest, InkIsWhatTheSpriteChanges) {
    for (bool flat : {false, true}) {
        for (int s = 1; s <= 9; ++s) {
            for (int c = 1; c <= 3; ++c) {
                display.GetBitmap().Fill(kPaper);
                DrawBall(display.GetCanvas(), 97, 83, s, c, sheet, !flat);
                EXPECT_EQ(BallInk(97, 83, s, c, sheet, !flat), ChangedBox(display, kPaper))
                    << "size " << s << " colour " << c << (flat ? " flat" : "");
            }
        }
    }
    for (int g = 1; g <= 3; ++g) {
        for (int k = 1; k <= 2; ++k) {
            display.GetBitmap().Fill(kPaper);
            DrawGrain(display.GetCanvas(), 101, 79, g, k, sheet);
            EXPECT_EQ(GrainInk(101, 79, g, k, sheet), ChangedBox(display, kPaper)) << "grain " << g;
        }
    }
    // A sheet too small for its last grain: the missing part changes nothing.
    Image cut;
    cut.Assign(Bitmap(289, 500));
    Canvas(cut.GetBitmap()).CopyRect({0, 0, 289, 500}, sheet.GetCanvas(), {0, 0, 289, 500});
    display.GetBitmap().Fill(kPaper);
    DrawGrain(display.GetCanvas(), 101, 79, 3, 1, cut);
    EXPECT_EQ(GrainInk(101, 79, 3, 1, cut), ChangedBox(display, kPaper));
}

// The names come from the current catalogue; one too wide for the image is
// drawn smaller instead of being cut off at the edge.
// The pixels of a legend `width` pixels wide drawn at 19 px with the given translations.
Bitmap TranslatedLegend(int legend, int width, Catalogue translations, const Image& sheet) {
    SetCatalogue(std::move(translations));
    Image image(width, 65);
    Font font;
    font.pixelHeight = 19;
    DrawLegend(image, legend, sheet, font, true);
    SetCatalogue(Catalogue());
    return image.GetBitmap();
}

TEST_F(SpriteTest, LegendNamesAreTranslatedAndShrunkToFit) {
    Catalogue de;
    de.Add("Oxygen", {"Kisik"});
    de.Add("Hydrogen", {"Wasserstoff"});
    const Bitmap b = TranslatedLegend(0, 128, std::move(de), sheet);
    Font font;
    font.pixelHeight = 19;
    const auto inkRight = [&](int y0, int y1) {
        int right = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 40; x < 128; ++x)
                if (b.At(x, y) != kWhite) right = std::max(right, x);
        return right;
    };
    // "Wasserstoff" is 102 pixels at 19 px: at 16 px it fits the 87 pixels right of x = 40.
    Font smaller = font;
    smaller.pixelHeight = 16;
    ASSERT_GT(MeasureText(font, "Wasserstoff").width, 87);
    ASSERT_LE(MeasureText(smaller, "Wasserstoff").width, 87);
    const int right = inkRight(36, 62);
    EXPECT_LE(right, 126);
    EXPECT_GE(right, 40 + MeasureText(smaller, "Wasserstoff").width - 4);
    // "Kisik" fits at the page's size, as English names do.
    EXPECT_GE(inkRight(4, 33), 40 + MeasureText(font, "Kisik").width - 4);
}

TEST_F(SpriteTest, ANameTooLongForAnySizeIsClippedAtTheSmallest) {
    Catalogue c;
    c.Add("Sodium", {"Hgjpq Hgjpq Hgjpq Hgjpq Hgjpq Hgjpq"});
    const Bitmap b = TranslatedLegend(2, 113, std::move(c), sheet);
    int top = 65, bottom = -1;
    for (int y = 34; y < 65; ++y)
        for (int x = 40; x < 113; ++x)
            if (b.At(x, y) != kWhite) top = std::min(top, y), bottom = std::max(bottom, y);
    // Drawn at 13 px: its ink, descenders included, is no taller than a 13-pixel line.
    ASSERT_GE(bottom, top);
    EXPECT_LE(bottom - top + 1, 15);
}

TEST_F(SpriteTest, ClearImageMakesEveryPixelWhite) {
    DrawBall(display.GetCanvas(), 50, 50, 3, 1, sheet, look3D);
    ClearImage(display);
    for (int y = 0; y < display.Height(); ++y)
        for (int x = 0; x < display.Width(); ++x) ASSERT_EQ(At(x, y), kWhite);
}

TEST(CopyPalette, CopiesUpToFiveHundredEntriesAndKeepsThePaletteWhenThereIsNone) {
    Bitmap source(1, 1), dest(1, 1);
    dest.SetPalette({kRed});
    CopyPalette(dest, source);
    EXPECT_EQ(dest.Palette(), std::vector<Color>{kRed});

    source.SetPalette(std::vector<Color>(256, kBlue));
    CopyPalette(dest, source);
    EXPECT_EQ(dest.Palette().size(), 256u);
    EXPECT_EQ(dest.Palette()[255], kBlue);

    source.SetPalette(std::vector<Color>(600, kWhite));
    CopyPalette(dest, source);
    EXPECT_EQ(dest.Palette().size(), 500u);
}

}  // namespace
