#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Canvas.h"
#include "platform/Font.h"

using namespace partivo;

namespace {

int InkPixels(const Bitmap& b, Color paper) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += b.At(x, y) != paper;
    return n;
}

TEST(Text, HeightFollowsThePixelSizeOfTheFont) {
    Bitmap b(10, 10);
    Canvas c(b);
    c.font.pixelHeight = 13;
    const int h13 = c.TextHeight("V");
    c.font.pixelHeight = 26;
    const int h26 = c.TextHeight("V");
    // A line is a little taller than the em height, and scales with it.
    EXPECT_GE(h13, 13);
    EXPECT_LE(h13, 17);
    EXPECT_NEAR(h26, 2 * h13, 1);
    EXPECT_EQ(c.TextHeight(""), h26);  // height does not depend on the string
}

TEST(Text, WidthGrowsWithTheString) {
    Bitmap b(10, 10);
    Canvas c(b);
    EXPECT_EQ(c.TextWidth(""), 0);
    EXPECT_GT(c.TextWidth("Hydrogen"), c.TextWidth("Hy"));
    c.font.bold = true;
    EXPECT_GT(c.TextWidth("Hydrogen"), 0);
}

TEST(Text, OpaqueTextSitsOnABoxOfTheBrushColour) {
    Bitmap b(60, 30, kBlue);
    Canvas c(b);
    c.brush.color = kWhite;
    c.TextOut(5, 5, "x2");
    EXPECT_EQ(b.At(5, 5), kWhite);  // box corner
    EXPECT_EQ(b.At(4, 5), kBlue);
    EXPECT_GT(InkPixels(b, kBlue), c.TextWidth("x2") * c.TextHeight("x2") / 2);
}

TEST(Text, TransparentTextLeavesThePictureBehindIt) {
    Bitmap b(60, 30, kBlue);
    Canvas c(b);
    c.backgroundMode = BackgroundMode::Transparent;
    c.font.color = kBlack;
    c.TextOut(5, 5, "x2");
    EXPECT_EQ(b.At(5, 5), kBlue);
    const int ink = InkPixels(b, kBlue);
    EXPECT_GT(ink, 10);
    EXPECT_LT(ink, c.TextWidth("x2") * c.TextHeight("x2"));
}

TEST(Text, InvalidUtf8IsDrawnAsReplacementCharacters) {
    const std::string bad = "a\xff\xc3";  // a stray byte and a cut-off sequence
    std::size_t pos = 0;
    std::u32string decoded;
    while (pos < bad.size()) decoded += NextCodePoint(bad, pos);
    EXPECT_EQ(decoded, (std::u32string{U'a', 0xFFFD, 0xFFFD}));

    const std::string ok = "\xc3\xa9\xe2\x82\x82";  // é and subscript two
    pos = 0;
    decoded.clear();
    while (pos < ok.size()) decoded += NextCodePoint(ok, pos);
    EXPECT_EQ(decoded, (std::u32string{0xE9, 0x2082}));

    Bitmap b(40, 20);
    Canvas c(b);
    c.TextOut(0, 0, bad);  // must not crash
    EXPECT_GT(c.TextWidth(bad), c.TextWidth("a"));
}

// Sequences of the decoder's edges. A refused sequence becomes U+FFFD for
// each maximal part that could have begun a valid one; in these cases that is
// every byte (the recommended practice of the Unicode standard).
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string decoded;
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, KeepsShortestFormsOnly) {
    const Utf8Case& c = GetParam();
    std::size_t pos = 0;
    std::u32string decoded;
    while (pos < c.bytes.size()) decoded += NextCodePoint(c.bytes, pos);
    EXPECT_EQ(decoded, c.decoded);
}

constexpr char32_t kBad = 0xFFFD;

INSTANTIATE_TEST_SUITE_P(
    Edges, Utf8Decoding,
    ::testing::Values(
        // The first and last code point of every length.
        Utf8Case{"LastOneByte", "\x7F", {0x7F}}, Utf8Case{"FirstTwoBytes", "\xC2\x80", {0x80}},
        Utf8Case{"LastTwoBytes", "\xDF\xBF", {0x7FF}},
        Utf8Case{"FirstThreeBytes", "\xE0\xA0\x80", {0x800}},
        Utf8Case{"LastThreeBytes", "\xEF\xBF\xBF", {0xFFFF}},
        Utf8Case{"FirstFourBytes", "\xF0\x90\x80\x80", {0x10000}},
        Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        Utf8Case{"AroundTheSurrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
        // Overlong forms: a slash and NUL in two bytes, the largest two- and
        // three-byte values spelt one byte longer.
        Utf8Case{"OverlongSlashInTwo", "\xC0\xAF", {kBad, kBad}},
        Utf8Case{"OverlongNulInTwo", "\xC0\x80", {kBad, kBad}},
        Utf8Case{"OverlongInTwoC1", "\xC1\xBF", {kBad, kBad}},
        Utf8Case{"OverlongSlashInThree", "\xE0\x80\xAF", {kBad, kBad, kBad}},
        Utf8Case{"Overlong7FFInThree", "\xE0\x9F\xBF", {kBad, kBad, kBad}},
        Utf8Case{"OverlongSlashInFour", "\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}},
        Utf8Case{"OverlongFFFFInFour", "\xF0\x8F\xBF\xBF", {kBad, kBad, kBad, kBad}},
        // Surrogates and values past U+10FFFF are no characters.
        Utf8Case{"Surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
        Utf8Case{"PastTheLast", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
        // A refused sequence does not swallow the text after it.
        Utf8Case{"TextGoesOn",
                 "a\xC0\xAF"
                 "b",
                 {U'a', kBad, kBad, U'b'}}),
    [](const auto& info) { return std::string(info.param.name); });

// Text drawn under a clip gives, inside it, the pixels of the whole text and
// leaves all else alone, also where the text or the clip runs off the bitmap.
struct ClipCase {
    const char* name;
    int x, y;  // where the text starts
    Rect clip;
    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class ClippedText : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClippedText, IsTheWholeTextInsideTheClip) {
    const ClipCase& c = GetParam();
    Font font;
    font.pixelHeight = 16;
    font.color = kNavy;
    // A paper of many colours, to show any blend outside the clip.
    Bitmap paper(120, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) paper.At(x, y) = Rgb(255, 240 - x, 200 + y);
    }
    Bitmap whole = paper, clipped = paper;
    DrawText(whole, {0, 0, 120, 40}, c.x, c.y, font, "Wasserstoff g");
    DrawText(clipped, c.clip, c.x, c.y, font, "Wasserstoff g");
    const Rect in = Intersection(c.clip, {0, 0, 120, 40});
    int inked = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool inside = x >= in.left && x < in.right && y >= in.top && y < in.bottom;
            ASSERT_EQ(clipped.At(x, y), inside ? whole.At(x, y) : paper.At(x, y)) << x << "," << y;
            inked += inside && clipped.At(x, y) != paper.At(x, y);
        }
    }
    EXPECT_GT(inked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, ClippedText,
    ::testing::Values(ClipCase{"throughTheGlyphs", 4, 8, {13, 11, 47, 19}},
                      ClipCase{"oneColumn", 4, 8, {20, 0, 21, 40}},
                      ClipCase{"oneRow", 4, 8, {0, 16, 120, 17}},
                      ClipCase{"textOffTheLeftAndTop", -9, -5, {0, 0, 60, 30}},
                      ClipCase{"clipOffTheRightAndBottom", 30, 20, {50, 25, 200, 90}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Text, PointsConvertAtNinetySixDpi) {
    EXPECT_EQ(PointsToPixels(12), 16);
    EXPECT_EQ(PointsToPixels(10), 13);
    EXPECT_EQ(PointsToPixels(14), 19);
}

}  // namespace
