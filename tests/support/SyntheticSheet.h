// A small stand-in for the ball-sprite sheet: flat-coloured discs and grains
// with exact masks, so drawing tests know every pixel they expect.
#pragma once

#include "platform/Image.h"
#include "base/Globali.h"

namespace partivo::testing {

// Colour of the synthetic ball of size class s and colour column c.
inline Color SyntheticBallColour(int s, int c) { return Rgb(20 * s, 60 * c, 200); }
inline Color SyntheticGrainColour(int g, int k) { return Rgb(200, 30 * g, 90 * k); }
inline Color SyntheticTileColour(int x, int y) { return Rgb(200 + x, 150 + y, 220); }

// full: each sprite fills its whole copy rectangle instead of a disc.
inline void FillSyntheticSheet(Image& sheet, bool full = false) {
    sheet.SetSize(289, 556);
    Bitmap& b = sheet.GetBitmap();
    b.Fill(Rgb(230, 230, 230));  // the grid lines' colour everywhere else
    for (int s = 1; s <= 9; ++s) {
        const int t0 = BallSpriteY[s - 1], hgt = BallSpriteY[s] - t0 - 2;
        const double r = hgt / 2.0;
        for (int c = 1; c <= 3; ++c) {
            const int left = BallSpriteColumnX[c];
            for (int y = 0; y < hgt; ++y) {
                for (int x = 0; x < 43; ++x) {
                    const double dx = x + 0.5 - r, dy = y + 0.5 - r;
                    const bool in = full || dx * dx + dy * dy <= r * r;
                    b.At(left + x, t0 + y) = in ? SyntheticBallColour(s, c) : kBlack;
                    b.At(left + 145 + x, t0 + y) = in ? kBlack : kWhite;
                }
            }
        }
    }
    for (int g = 1; g <= 3; ++g) {
        const int t0 = GrainSpriteY[g - 1], hgt = GrainSpriteY[g] - t0 - 2;
        for (int k = 1; k <= 2; ++k) {
            const int left = GrainSpriteColumnX[k];
            for (int y = 0; y < hgt; ++y) {
                for (int x = 0; x < 70; ++x) {
                    const bool in = full || (x > 5 && x < 64 && y > 5 && y < hgt - 5);
                    b.At(left + x, t0 + y) = in ? SyntheticGrainColour(g, k) : kBlack;
                    b.At(left + 145 + x, t0 + y) = in ? kBlack : kWhite;
                }
            }
        }
    }
    for (int y = 0; y < 37; ++y) {
        for (int x = 0; x < 37; ++x) b.At(8 + x, 516 + y) = SyntheticTileColour(x, y);
    }
    b.At(8 + 5, 516 + 5) = kBlack;  // a black pixel in the tile must survive a ball drawn over it
}

}  // namespace partivo::testing
