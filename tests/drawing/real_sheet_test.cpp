// The drawing functions on the committed sprite sheet: the masked copy must
// give exactly the sprite inside its disc and nothing outside, whatever lies
// underneath.
#include <gtest/gtest.h>

#include "drawing/PalFunc.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "platform/Png.h"
#include "base/Globali.h"

using namespace partivo;

namespace {

// The colour depends on the position, so a pixel that is shifted, skipped or wrongly overwritten
// rarely passes for its neighbour. Each product is cut to a byte: (60, 60) gives 420 & 255 = 164,
// 780 & 255 = 12 and 0.
Color Under(int x, int y) { return Rgb((x * 7) & 0xFF, (y * 13) & 0xFF, ((x ^ y) * 5) & 0xFF); }

struct RealSheet : ::testing::Test {
    Image sheet;
    Image display{120, 120};
    // A fatal failure here keeps the test body from running, so no test reads an empty sheet.
    void SetUp() override {
        auto bmp = LoadPng(AssetDir() / "sprites.png");
        ASSERT_TRUE(bmp);
        sheet.Assign(std::move(*bmp));
    }
    // Needed before each ball: all are drawn at the same centre, and what is left of the last
    // sprite would count as wrong background.
    void Paint() {
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) display.GetBitmap().At(x, y) = Under(x, y);
    }
};

TEST_F(RealSheet, EveryBallShowsItsSpriteInsideTheMaskAndTheBackgroundOutside) {
    for (int s = 1; s <= 9; ++s) {
        for (int c = 1; c <= 3; ++c) {
            Paint();
            DrawBall(display.GetCanvas(), 60, 60, s, c, sheet, true);
            // Row s of the sheet runs from BallSpriteY[s - 1] to BallSpriteY[s]; h is half of it,
            // rounded down.
            const int t0 = BallSpriteY[s - 1], h = (BallSpriteY[s] - t0) / 2;
            const int left = BallSpriteColumnX[c];
            int inside = 0;
            for (int y = 0; y < 120; ++y) {
                for (int x = 0; x < 120; ++x) {
                    // Display to sprite coordinates: with h = 23 the copy starts at 60 - 23 + 1 =
                    // 38, so x = 38 is sprite column 0 and x = 80 is column 42, the last.
                    const int sx = x - (60 - h + 1), sy = y - (60 - h + 1);
                    const bool inRect = sx >= 0 && sy >= 0 && sx < 43 && sy < BallSpriteY[s] - t0 - 2;
                    // The mask lies 145 pixels right of its sprite and is black inside the disc.
                    // Testing inRect first keeps the lookup within the sprite's cell.
                    const bool inDisc = inRect && sheet.GetBitmap().At(left + 145 + sx, t0 + sy) == kBlack;
                    const Color expected = inDisc ? sheet.GetBitmap().At(left + sx, t0 + sy) : Under(x, y);
                    ASSERT_EQ(display.GetBitmap().At(x, y), expected) << "class " << s << " colour " << c
                                                                      << " at " << x << "," << y;
                    inside += inDisc;
                }
            }
            // With an empty mask every pixel would be expected to be background and the loop would
            // pass; this count rules that out.
            EXPECT_GT(inside, 300) << "class " << s;
        }
    }
}

TEST_F(RealSheet, GrainsLeaveTheBackgroundOutsideTheirOutline) {
    Image big(160, 160);
    for (int g = 1; g <= 3; ++g) {
        for (int k = 1; k <= 2; ++k) {
            big.GetBitmap().Fill(kWhite);
            DrawGrain(big.GetCanvas(), 80, 80, g, k, sheet);
            int changed = 0;
            for (int y = 0; y < 160; ++y)
                for (int x = 0; x < 160; ++x) changed += big.GetBitmap().At(x, y) != kWhite;
            EXPECT_GT(changed, 1000) << g << "," << k;
            EXPECT_EQ(big.GetBitmap().At(80 - 40, 80 - 40), kWhite);  // outside the copy rectangle
        }
    }
}

TEST_F(RealSheet, ThePaletteOfTheSheetReachesTheDisplay) {
    Bitmap dest(4, 4);
    CopyPalette(dest, sheet.GetBitmap());
    EXPECT_EQ(dest.Palette().size(), 256u);
    EXPECT_EQ(dest.Palette()[0], kBlack);
}

}  // namespace
