// The pictures the program loads by name: their sizes, their colour depth,
// and the pixels of the gauge faces that the gauges draw onto.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Png.h"
#include "base/Globali.h"

namespace partivo {
namespace {

bool IsBlack(Color c) { return (c & 0xFFFFFFu) == 0; }
bool IsWhite(Color c) { return (c & 0xFFFFFFu) == 0xFFFFFFu; }
bool IsRed(Color c) { return (c & 0xFFFFFFu) == 0xFF0000u; }

const Bitmap& Picture(const std::string& name) {
    static std::map<std::string, Bitmap> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::string error;
        std::optional<Bitmap> b = LoadPng(AssetDir() / name, &error);
        if (!b) ADD_FAILURE() << name << ": " << error;
        it = cache.emplace(name, b ? *b : Bitmap()).first;
    }
    return it->second;
}

std::size_t DistinctColours(const Bitmap& b) {
    std::set<Color> colours(b.Data(), b.Data() + static_cast<std::size_t>(b.Width()) * b.Height());
    return colours.size();
}

struct PictureSpec {
    const char* file;
    int width;
    int height;
    int maxPalette;  // 0: true colour (no palette required)
};

class PictureFile : public testing::TestWithParam<PictureSpec> {};

// The drawing code copies fixed rectangles out of these pictures and the
// window lays out its buttons around them: a picture of another size shifts
// or cuts what the pupil sees. The palette pictures must stay within 16 or
// 256 colours (they are copied into palette displays).
TEST_P(PictureFile, HasItsSizeAndColourDepth) {
    const PictureSpec& p = GetParam();
    const Bitmap& b = Picture(p.file);
    ASSERT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), p.width);
    EXPECT_EQ(b.Height(), p.height);
    if (p.maxPalette > 0) {
        EXPECT_FALSE(b.Palette().empty()) << "not a palette image";
        EXPECT_LE(b.Palette().size(), static_cast<std::size_t>(p.maxPalette));
        EXPECT_LE(DistinctColours(b), static_cast<std::size_t>(p.maxPalette));
    }
}

std::string PictureName(const testing::TestParamInfo<PictureSpec>& info) {
    std::string name;
    for (const char* c = info.param.file; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, PictureFile,
    testing::Values(PictureSpec{"sprites.png", 289, 556, 256},
                    PictureSpec{"formulas.png", 721, 149, 16},
                    PictureSpec{"thermometer.png", 43, 163, 16},
                    PictureSpec{"manometer.png", 100, 89, 16},
                    PictureSpec{"lattice-simple.png", 87, 117, 16},
                    PictureSpec{"lattice-body.png", 93, 123, 16},
                    PictureSpec{"lattice-face.png", 96, 124, 16},
                    PictureSpec{"arrow-back.png", 20, 16, 0},
                    PictureSpec{"arrow-forward.png", 20, 16, 0},
                    PictureSpec{"about.png", 40, 20, 0},
                    PictureSpec{"splash.png", 448, 171, 0},
                    PictureSpec{"icon-32.png", 32, 32, 0},
                    PictureSpec{"icon-64.png", 64, 64, 0},
                    PictureSpec{"icon-128.png", 128, 128, 0},
                    PictureSpec{"icon-256.png", 256, 256, 0}),
    PictureName);

// The thermometer draws a 4-pixel red column on x = 22 upward from y = 142,
// from 15 pixels (value 0) to 133 pixels (full scale, top at y = 9). The face
// must have the tube and bulb exactly there, or the column runs over glass
// and outline.
TEST(ThermometerFace, TubeAndBulbSitUnderTheColumn) {
    const Bitmap& t = Picture("thermometer.png");
    ASSERT_EQ(t.Width(), 43);
    ASSERT_EQ(t.Height(), 163);
    EXPECT_TRUE(IsWhite(t.At(0, 0)));
    EXPECT_TRUE(IsWhite(t.At(42, 162)));
    EXPECT_TRUE(IsWhite(t.At(22, 1)));
    EXPECT_TRUE(IsBlack(t.At(22, 3))) << "round top of the tube";
    for (int y = 4; y < 9; ++y) EXPECT_FALSE(IsBlack(t.At(22, y))) << "inside the top, y " << y;
    for (int y : {20, 60, 100, 125}) {
        EXPECT_TRUE(IsBlack(t.At(13, y))) << "left wall at y " << y;
        EXPECT_TRUE(IsBlack(t.At(30, y))) << "right wall at y " << y;
        for (int x = 14; x <= 29; ++x)
            EXPECT_FALSE(IsBlack(t.At(x, y)) || IsRed(t.At(x, y))) << x << "," << y;
    }
    for (int y = 133; y <= 151; ++y) EXPECT_TRUE(IsRed(t.At(22, y))) << "bulb at y " << y;
    EXPECT_FALSE(IsRed(t.At(22, 132)));
    EXPECT_FALSE(IsRed(t.At(22, 152)));
    // The bulb's glass is closed below the red.
    bool outlineBelow = false;
    for (int y = 152; y < 163; ++y) outlineBelow |= IsBlack(t.At(22, y));
    EXPECT_TRUE(outlineBelow);
}

// The manometer's needle turns about (48, 51), 38 pixels long, between
// 1.23 rad left and right of vertical: the dial must be centred there and
// reach y = 9 straight above it, with the needle's sweep inside the yellow.
TEST(ManometerFace, DialIsCentredOnThePivot) {
    const Bitmap& m = Picture("manometer.png");
    ASSERT_EQ(m.Width(), 100);
    ASSERT_EQ(m.Height(), 89);
    const Color grey = Rgb(192, 192, 192);
    EXPECT_EQ(m.At(50, 5), grey) << "panel above the dial";
    EXPECT_EQ(m.At(50, 86 - 2), grey) << "panel below the lettering";
    EXPECT_TRUE(IsWhite(m.At(0, 0))) << "raised bevel, light edge";
    EXPECT_FALSE(IsWhite(m.At(99, 88))) << "raised bevel, dark edge";
    EXPECT_TRUE(IsBlack(m.At(48, 9))) << "top of the arc";
    EXPECT_EQ(m.At(48, 8), grey);
    EXPECT_TRUE(IsBlack(m.At(48, 51))) << "pivot";
    auto yellowish = [](Color c) { return RedOf(c) > 200 && GreenOf(c) > 180 && BlueOf(c) < 130; };
    // Points of the sweep at half the needle's length, MIN to MAX.
    for (double a : {1.2, 0.8, 0.3, 0.0, -0.3, -0.8, -1.2}) {
        const int x = 48 - static_cast<int>(std::lround(24 * std::sin(a)));
        const int y = 51 - static_cast<int>(std::lround(24 * std::cos(a)));
        EXPECT_TRUE(yellowish(m.At(x, y))) << "angle " << a;
    }
    int blue = 0;
    for (int y = 63; y < 89; ++y)
        for (int x = 0; x < 100; ++x) blue += (m.At(x, y) & 0xFFFFFFu) == 0x0000FFu;
    EXPECT_GT(blue, 40) << "PRESSURE in blue below the dial";
}

// A model copies its slice of the formula strip (FormulaX, FormulaWidth,
// 147 high) next to the model. Every slice must hold a drawing, the columns
// that two slices share must stay white (or one picture would show a sliver
// of its neighbour), and the NaCl sliver is a plain white column.
TEST(FormulaStrip, EachSliceHoldsOnlyItsOwnPicture) {
    const Bitmap& f = Picture("formulas.png");
    ASSERT_EQ(f.Width(), 721);
    ASSERT_EQ(f.Height(), 149);
    auto columnIsWhite = [&](int x) {
        for (int y = 0; y < FormulaHeight[0]; ++y)
            if (!IsWhite(f.At(x, y))) return false;
        return true;
    };
    for (int i = 0; i < 7; ++i) {
        int ink = 0;
        for (int y = 0; y < FormulaHeight[i]; ++y)
            for (int x = FormulaX[i]; x < FormulaX[i] + FormulaWidth[i]; ++x)
                ink += IsBlack(f.At(x, y));
        EXPECT_GT(ink, 100) << "slice " << i;
        // Each picture keeps a white margin at its slice's sides.
        EXPECT_TRUE(columnIsWhite(FormulaX[i])) << "left edge of slice " << i;
        EXPECT_TRUE(columnIsWhite(FormulaX[i] + FormulaWidth[i] - 1)) << "right edge of slice " << i;
    }
    for (int x = FormulaX[4]; x < FormulaX[3] + FormulaWidth[3]; ++x)
        EXPECT_TRUE(columnIsWhite(x)) << "shared column " << x;
    EXPECT_TRUE(columnIsWhite(FormulaX[7]));
    // The lattice pictures show fuchsia balls.
    for (int i = 4; i < 7; ++i) {
        int fuchsia = 0;
        for (int y = 0; y < FormulaHeight[i]; ++y)
            for (int x = FormulaX[i]; x < FormulaX[i] + FormulaWidth[i]; ++x)
                fuchsia += (f.At(x, y) & 0xFFFFFFu) == 0xFF00FFu;
        EXPECT_GT(fuchsia, 50) << "slice " << i;
    }
}

}  // namespace
}  // namespace partivo
