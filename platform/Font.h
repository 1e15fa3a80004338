// Fonts: a description the canvas carries, and the faces behind it
// (Liberation Sans shipped in assets/fonts, see FontFace).
#pragma once

#include <string>
#include <string_view>

#include "platform/Types.h"

namespace partivo {

struct Font {
    // The face asked for. Every face maps to the shipped sans-serif; bold and
    // italic pick its cuts.
    std::string face = "MS Sans Serif";
    int pixelHeight = 13;  // character (em) height in pixels
    bool bold = false;
    bool italic = false;
    Color color = kBlack;
    friend bool operator==(const Font&, const Font&) = default;
};

// Loads the four faces the canvas draws with (regular, bold, italic, bold
// italic) where not done yet, and says how many cannot be used. Each that
// cannot is reported as a data problem (ReportDataProblem), and its text is
// drawn in one that can; without any, text is measured but not drawn.
int MissingFontFaces();
// Forgets the faces, so that the next text loads them from the data folder again (for tests).
void ReloadFonts();

// The faces' files in assets/fonts: regular, bold, italic, bold italic.
// Liberation Sans has the metrics of the narrow sans-serif the program's
// sizes were made for.
inline constexpr const char* kFontFiles[4] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                              "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};

// Points to pixels on the 96-dpi screen the program's sizes were designed for.
int PointsToPixels(int points);

struct TextMetrics {
    int width = 0;
    int height = 0;  // ascent + descent, the height of a text line
    int ascent = 0;
    int lineSpacing = 0;  // from one line to the next: the height and the font's line gap
};

// Measures a UTF-8 string in the given font, as the canvas draws it (each
// glyph's advance rounded to whole pixels). Invalid bytes count as U+FFFD.
TextMetrics MeasureText(const Font& font, std::string_view utf8);

// The width a window toolkit gives the string in this font: the glyphs'
// exact advances and their kerning summed, then rounded.
int ToolkitTextWidth(const Font& font, std::string_view utf8);

class Bitmap;

// The pixels a string drawn at (x, y) may change: its line box (an opaque
// background) and every pixel of its glyphs, which may reach beyond it.
Rect TextBounds(const Font& font, int x, int y, std::string_view utf8);

// Draws a UTF-8 string with its top-left corner at (x, y), blending the
// anti-aliased glyphs into the bitmap inside `clip`.
void DrawText(Bitmap& target, const Rect& clip, int x, int y, const Font& font,
              std::string_view utf8);

// Decodes one code point; invalid sequences give U+FFFD and advance one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace partivo
