// The pictures the program loads by name: their sizes, their colour depth,
// and the pixels of the gauge faces that the gauges draw onto. The faces and
// the formula strip for high-DPI screens (name@2x.png, name@3x.png) hold to
// the same pixels at k times every coordinate: each pixel named below is a
// k x k block there.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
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

std::string AtScale(const std::string& file, int k) {
    if (k == 1) return file;
    return file.substr(0, file.size() - 4) + "@" + std::to_string(k) + "x.png";
}

// Every pixel of the k x k block that stands for the plain picture's (x, y).
template <typename Pred>
bool Block(const Bitmap& b, int x, int y, int k, Pred pred) {
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k; ++i)
            if (!pred(b.At(x * k + i, y * k + j))) return false;
    return true;
}

std::string ScaleName(const testing::TestParamInfo<int>& info) {
    return "Scale" + std::to_string(info.param) + "x";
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
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (*c == '@')
            name += "At";
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, PictureFile,
    testing::Values(
        PictureSpec{"sprites.png", 289, 556, 256}, PictureSpec{"sprites@2x.png", 578, 1112, 256},
        PictureSpec{"sprites@3x.png", 867, 1668, 256}, PictureSpec{"formulas.png", 721, 149, 16},
        PictureSpec{"formulas@2x.png", 1442, 298, 16},
        PictureSpec{"formulas@3x.png", 2163, 447, 16}, PictureSpec{"thermometer.png", 43, 163, 16},
        PictureSpec{"thermometer@2x.png", 86, 326, 16},
        PictureSpec{"thermometer@3x.png", 129, 489, 16}, PictureSpec{"manometer.png", 100, 89, 16},
        PictureSpec{"manometer@2x.png", 200, 178, 16},
        PictureSpec{"manometer@3x.png", 300, 267, 16},
        PictureSpec{"lattice-simple.png", 87, 117, 16},
        PictureSpec{"lattice-body.png", 93, 123, 16}, PictureSpec{"lattice-face.png", 96, 124, 16},
        PictureSpec{"lattice-simple@2x.png", 174, 234, 16},
        PictureSpec{"lattice-body@2x.png", 186, 246, 16},
        PictureSpec{"lattice-face@2x.png", 192, 248, 16},
        PictureSpec{"lattice-simple@3x.png", 261, 351, 16},
        PictureSpec{"lattice-body@3x.png", 279, 369, 16},
        PictureSpec{"lattice-face@3x.png", 288, 372, 16},
        PictureSpec{"arrow-back.png", 20, 16, 0}, PictureSpec{"arrow-forward.png", 20, 16, 0},
        PictureSpec{"about.png", 40, 20, 0}, PictureSpec{"splash.png", 448, 171, 0},
        PictureSpec{"icon-16.png", 16, 16, 0}, PictureSpec{"icon-22.png", 22, 22, 0},
        PictureSpec{"icon-24.png", 24, 24, 0}, PictureSpec{"icon-32.png", 32, 32, 0},
        PictureSpec{"icon-48.png", 48, 48, 0}, PictureSpec{"icon-64.png", 64, 64, 0},
        PictureSpec{"icon-128.png", 128, 128, 0}, PictureSpec{"icon-256.png", 256, 256, 0}),
    PictureName);

// The thermometer draws a 4-pixel red column on x = 22 upward from y = 142,
// from 15 pixels (value 0) to 133 pixels (full scale, top at y = 9). The face
// must have the tube and bulb exactly there, or the column runs over glass
// and outline.
class ThermometerFace : public testing::TestWithParam<int> {};

TEST_P(ThermometerFace, TubeAndBulbSitUnderTheColumn) {
    const int k = GetParam();
    const Bitmap& t = Picture(AtScale("thermometer.png", k));
    ASSERT_EQ(t.Width(), 43 * k);
    ASSERT_EQ(t.Height(), 163 * k);
    const auto black = [](Color c) { return IsBlack(c); };
    const auto white = [](Color c) { return IsWhite(c); };
    const auto red = [](Color c) { return IsRed(c); };
    const auto glass = [](Color c) { return !IsBlack(c) && !IsRed(c); };
    EXPECT_TRUE(Block(t, 0, 0, k, white));
    EXPECT_TRUE(Block(t, 42, 162, k, white));
    EXPECT_TRUE(Block(t, 22, 1, k, white));
    EXPECT_TRUE(Block(t, 22, 3, k, black)) << "round top of the tube";
    for (int y = 4; y < 9; ++y)
        EXPECT_TRUE(Block(t, 22, y, k, [](Color c) { return !IsBlack(c); }))
            << "inside the top, y " << y;
    for (int y : {20, 60, 100, 125}) {
        EXPECT_TRUE(Block(t, 13, y, k, black)) << "left wall at y " << y;
        EXPECT_TRUE(Block(t, 30, y, k, black)) << "right wall at y " << y;
        for (int x = 14; x <= 29; ++x) EXPECT_TRUE(Block(t, x, y, k, glass)) << x << "," << y;
    }
    for (int y = 133; y <= 151; ++y) EXPECT_TRUE(Block(t, 22, y, k, red)) << "bulb at y " << y;
    EXPECT_FALSE(IsRed(t.At(22 * k, 132 * k)));
    EXPECT_FALSE(IsRed(t.At(22 * k, 152 * k + k - 1)));
    // The bulb's glass is closed below the red.
    bool outlineBelow = false;
    for (int y = 152 * k; y < 163 * k; ++y) outlineBelow |= IsBlack(t.At(22 * k, y));
    EXPECT_TRUE(outlineBelow);
}

INSTANTIATE_TEST_SUITE_P(Scales, ThermometerFace, testing::Values(1, 2, 3), ScaleName);

// The manometer's needle turns about (48, 51), 38 pixels long, between
// 1.23 rad left and right of vertical: the dial must be centred there and
// reach y = 9 straight above it, with the needle's sweep inside the yellow.
class ManometerFace : public testing::TestWithParam<int> {};

TEST_P(ManometerFace, DialIsCentredOnThePivot) {
    const int k = GetParam();
    const Bitmap& m = Picture(AtScale("manometer.png", k));
    ASSERT_EQ(m.Width(), 100 * k);
    ASSERT_EQ(m.Height(), 89 * k);
    const Color grey = Rgb(192, 192, 192);
    const auto isGrey = [&](Color c) { return c == grey; };
    const auto black = [](Color c) { return IsBlack(c); };
    EXPECT_TRUE(Block(m, 50, 5, k, isGrey)) << "panel above the dial";
    EXPECT_TRUE(Block(m, 50, 86 - 2, k, isGrey)) << "panel below the lettering";
    EXPECT_TRUE(IsWhite(m.At(0, 0))) << "raised bevel, light edge";
    EXPECT_FALSE(IsWhite(m.At(100 * k - 1, 89 * k - 1))) << "raised bevel, dark edge";
    EXPECT_TRUE(Block(m, 48, 9, k, black)) << "top of the arc";
    EXPECT_TRUE(Block(m, 48, 8, k, isGrey));
    EXPECT_TRUE(Block(m, 48, 51, k, black)) << "pivot";
    auto yellowish = [](Color c) { return RedOf(c) > 200 && GreenOf(c) > 180 && BlueOf(c) < 130; };
    // Points of the sweep at half the needle's length, MIN to MAX.
    for (double a : {1.2, 0.8, 0.3, 0.0, -0.3, -0.8, -1.2}) {
        const int x = 48 - static_cast<int>(std::lround(24 * std::sin(a)));
        const int y = 51 - static_cast<int>(std::lround(24 * std::cos(a)));
        EXPECT_TRUE(yellowish(m.At(x * k + k / 2, y * k + k / 2))) << "angle " << a;
    }
    int blue = 0;
    for (int y = 63 * k; y < 89 * k; ++y)
        for (int x = 0; x < 100 * k; ++x) blue += (m.At(x, y) & 0xFFFFFFu) == 0x0000FFu;
    EXPECT_GT(blue, 40 * k * k) << "PRESSURE in blue below the dial";
}

INSTANTIATE_TEST_SUITE_P(Scales, ManometerFace, testing::Values(1, 2, 3), ScaleName);

// A model copies its slice of the formula strip (FormulaX, FormulaWidth,
// 147 high) next to the model. Every slice must hold a drawing, the columns
// that two slices share must stay white (or one picture would show a sliver
// of its neighbour), and the NaCl sliver is a plain white column.
class FormulaStrip : public testing::TestWithParam<int> {};

TEST_P(FormulaStrip, EachSliceHoldsOnlyItsOwnPicture) {
    const int k = GetParam();
    const Bitmap& f = Picture(AtScale("formulas.png", k));
    ASSERT_EQ(f.Width(), 721 * k);
    ASSERT_EQ(f.Height(), 149 * k);
    // The k columns that stand for the plain strip's column x.
    auto columnIsWhite = [&](int x) {
        for (int y = 0; y < FormulaHeight[0] * k; ++y)
            for (int i = 0; i < k; ++i)
                if (!IsWhite(f.At(x * k + i, y))) return false;
        return true;
    };
    for (int i = 0; i < 7; ++i) {
        int ink = 0;
        for (int y = 0; y < FormulaHeight[i] * k; ++y)
            for (int x = FormulaX[i] * k; x < (FormulaX[i] + FormulaWidth[i]) * k; ++x)
                ink += IsBlack(f.At(x, y));
        EXPECT_GT(ink, 100 * k) << "slice " << i;
        // Each picture keeps a white margin at its slice's sides.
        EXPECT_TRUE(columnIsWhite(FormulaX[i])) << "left edge of slice " << i;
        EXPECT_TRUE(columnIsWhite(FormulaX[i] + FormulaWidth[i] - 1))
            << "right edge of slice " << i;
    }
    for (int x = FormulaX[4]; x < FormulaX[3] + FormulaWidth[3]; ++x)
        EXPECT_TRUE(columnIsWhite(x)) << "shared column " << x;
    EXPECT_TRUE(columnIsWhite(FormulaX[7]));
    // The lattice pictures show fuchsia balls.
    for (int i = 4; i < 7; ++i) {
        int fuchsia = 0;
        for (int y = 0; y < FormulaHeight[i] * k; ++y)
            for (int x = FormulaX[i] * k; x < (FormulaX[i] + FormulaWidth[i]) * k; ++x)
                fuchsia += (f.At(x, y) & 0xFFFFFFu) == 0xFF00FFu;
        EXPECT_GT(fuchsia, 50 * k * k) << "slice " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FormulaStrip, testing::Values(1, 2, 3), ScaleName);

struct HighDpiCase {
    const char* file;
    int k;
    friend void PrintTo(const HighDpiCase& c, std::ostream* os) {
        *os << c.file << " at " << c.k << "x";
    }
};

class HighDpiPicture : public testing::TestWithParam<HighDpiCase> {};

// The high-DPI pictures are drawn at their size: an enlarged plain picture is
// made of k x k blocks of one colour everywhere, and shows stair-steps on
// every curve and slanted line.
TEST_P(HighDpiPicture, IsDrawnAtItsSizeNotEnlarged) {
    const HighDpiCase& c = GetParam();
    const Bitmap& b = Picture(AtScale(c.file, c.k));
    ASSERT_FALSE(b.Empty());
    int mixed = 0;
    for (int y = 0; y + c.k <= b.Height(); y += c.k)
        for (int x = 0; x + c.k <= b.Width(); x += c.k)
            for (int i = 1; i < c.k * c.k; ++i)
                if (b.At(x + i % c.k, y + i / c.k) != b.At(x, y)) {
                    ++mixed;
                    break;
                }
    EXPECT_GT(mixed, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, HighDpiPicture,
    testing::Values(HighDpiCase{"sprites.png", 2}, HighDpiCase{"sprites.png", 3},
                    HighDpiCase{"formulas.png", 2}, HighDpiCase{"formulas.png", 3},
                    HighDpiCase{"thermometer.png", 2}, HighDpiCase{"thermometer.png", 3},
                    HighDpiCase{"manometer.png", 2}, HighDpiCase{"manometer.png", 3}),
    [](const testing::TestParamInfo<HighDpiCase>& info) {
        std::string name(info.param.file);
        return name.substr(0, name.find('.')) + "At" + std::to_string(info.param.k) + "x";
    });

}  // namespace
}  // namespace partivo
