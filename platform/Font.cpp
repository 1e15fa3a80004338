/*
 * Turns UTF-8 text into widths, bounds and blended pixels. The public text functions share one
 * FontCache, which loads a face on first use and keeps each rendered glyph until ReloadFonts.
 * Measuring, bounding and drawing walk a string alike: NextCodePoint yields a code point, GlyphFor
 * its image, and the pen moves by the rounded advance, so their results agree. The cache takes no
 * lock, so calls must not overlap between threads.
 */
#include "platform/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/FontFace.h"
#include "platform/Types.h"

namespace partivo {
namespace {

class FontCache {
  public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }

    // The face, loaded once. A face that cannot be loaded (it is reported as
    // a data problem) is stood in for by another that can, regular first:
    // text in the wrong weight is still text. nullptr when none can.
    const FontFace* Face(bool bold, bool italic) {
        // Bit 0 is bold and bit 1 italic, in step with the order of kFontFiles: bold italic is 1 +
        // 2 = 3.
        const int index = (bold ? 1 : 0) + (italic ? 2 : 0);
        if (const FontFace* own = Own(index)) return own;
        for (int other = 0; other < 4; ++other) {
            if (const FontFace* face = Own(other)) return face;
        }
        return nullptr;
    }

    // The key leaves out the colour and the face name, as neither changes the image. A returned
    // reference survives later insertions, since map nodes do not move, but not a Reset.
    const GlyphImage& GlyphFor(const Font& font, char32_t cp) {
        const auto key = std::make_tuple(font.bold, font.italic, font.pixelHeight, cp);
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return it->second;
        GlyphImage g;
        if (const FontFace* face = Face(font.bold, font.italic)) {
            g = face->Render(cp, font.pixelHeight);
        } else {
            // At 13 pixels this gives 6; the floor of 1 keeps the pen moving at tiny sizes.
            g.advance = std::max(1, font.pixelHeight / 2);
            g.exactAdvance = static_cast<float>(g.advance);
        }
        return glyphs_.emplace(key, std::move(g)).first->second;
    }

    float Kerning(const Font& font, char32_t left, char32_t right) {
        const FontFace* face = Face(font.bold, font.italic);
        return face ? face->Kerning(left, right, font.pixelHeight) : 0.0f;
    }

    std::tuple<int, int, int> VerticalMetrics(const Font& font) {
        const FontFace* face = Face(font.bold, font.italic);
        if (!face) return {font.pixelHeight, font.pixelHeight / 4, 0};
        const auto m = face->Metrics(font.pixelHeight);
        return {m.ascent, m.descent, m.lineGap};
    }

    // Loads every face not tried yet; the faces that cannot be used.
    int Missing() {
        int missing = 0;
        for (int index = 0; index < 4; ++index) missing += Own(index) ? 0 : 1;
        return missing;
    }

    void Reset() {
        for (int index = 0; index < 4; ++index) {
            faces_[index].reset();
            tried_[index] = false;
        }
        // These images came from the old faces and would otherwise be served after the reload.
        glyphs_.clear();
    }

  private:
    const FontFace* Own(int index) {
        if (!tried_[index]) {
            // Set before loading, so a face that fails is reported once and not read again until
            // Reset.
            tried_[index] = true;
            const auto file = AssetDir() / "fonts" / kFontFiles[index];
            std::string problem;
            faces_[index] = FontFace::Load(file, problem);
            if (!faces_[index]) ReportDataProblem(file.string() + ": " + problem);
        }
        return faces_[index].get();
    }

    std::unique_ptr<FontFace> faces_[4];
    bool tried_[4] = {};
    std::map<std::tuple<bool, bool, int, char32_t>, GlyphImage> glyphs_;
};

// Each channel is a weighted mean, and the 127 rounds it to nearest. Under 200, over 100, alpha
// 64: (200 * 191 + 100 * 64 + 127) / 255 = 175.
Color Blend(Color under, Color over, int alpha) {
    auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
               mix(BlueOf(under), BlueOf(over)));
}

}  // namespace

int MissingFontFaces() { return FontCache::Get().Missing(); }

void ReloadFonts() { FontCache::Get().Reset(); }

// Adding 36, half of 72, rounds to nearest: 10 points give 996 / 72 = 13 pixels.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

// pos must lie inside the text. It moves by at least one byte, so the callers' loops end. The
// bytes E2 82 AC build up 2, then 0x82, then 0x20AC.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // pos + extra is the sequence's last byte. In a sequence cut off by the end of the text, each
    // byte left becomes its own U+FFFD.
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // The smallest value that needs each length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong; surrogates are refused too.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return cp;
}

TextMetrics MeasureText(const Font& font, std::string_view utf8) {
    FontCache& cache = FontCache::Get();
    auto [ascent, descent, gap] = cache.VerticalMetrics(font);
    TextMetrics m;
    m.ascent = ascent;
    m.height = ascent + descent;
    m.lineSpacing = m.height + gap;
    for (std::size_t pos = 0; pos < utf8.size();)
        m.width += cache.GlyphFor(font, NextCodePoint(utf8, pos)).advance;
    return m;
}

Rect TextBounds(const Font& font, int x, int y, std::string_view utf8) {
    FontCache& cache = FontCache::Get();
    const auto [ascent, descent, gap] = cache.VerticalMetrics(font);
    (void)gap;  // the line box is the height of a line, without its gap
    const int baseline = y + ascent;
    Rect ink;
    int penX = x;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const GlyphImage& g = cache.GlyphFor(font, NextCodePoint(utf8, pos));
        const int gx = penX + g.xoff, gy = baseline + g.yoff;
        ink = Bounds(ink, Rect{gx, gy, gx + g.width, gy + g.height});
        penX += g.advance;
    }
    // The ink is joined in because a glyph may start left of the pen or reach past its advance.
    return Bounds(Rect{x, y, penX, y + ascent + descent}, ink);
}

int ToolkitTextWidth(const Font& font, std::string_view utf8) {
    FontCache& cache = FontCache::Get();
    double width = 0.0;
    // 0 stands for "no glyph yet", so the first glyph gets no kerning.
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        width += cache.GlyphFor(font, cp).exactAdvance;
        if (previous != 0) width += cache.Kerning(font, previous, cp);
        previous = cp;
    }
    // Rounded once, at the end: ten advances of 6.4 give 64 here, but 60 in MeasureText.
    return static_cast<int>(std::lround(width));
}

void DrawText(Bitmap& target, const Rect& clip, int x, int y, const Font& font,
              std::string_view utf8) {
    FontCache& cache = FontCache::Get();
    const int baseline = y + std::get<0>(cache.VerticalMetrics(font));
    // Cut to the bitmap as well as the clip, since the pixel loop below indexes rows without
    // further checks.
    const Rect c{std::max(clip.left, 0), std::max(clip.top, 0),
                 std::min(clip.right, target.Width()), std::min(clip.bottom, target.Height())};
    int penX = x;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const GlyphImage& g = cache.GlyphFor(font, NextCodePoint(utf8, pos));
        const int gx = penX + g.xoff, gy = baseline + g.yoff;
        // Only the glyph's rows and columns inside the clip.
        const int firstRow = std::max(0, c.top - gy), endRow = std::min(g.height, c.bottom - gy);
        // A glyph at gx = -3 with the clip's left at 0 starts at its column 3. When it lies wholly
        // outside, the end is not above the start and the loops do nothing.
        const int firstCol = std::max(0, c.left - gx), endCol = std::min(g.width, c.right - gx);
        for (int row = firstRow; row < endRow; ++row) {
            const unsigned char* alpha = g.alpha.data() + static_cast<std::size_t>(row) * g.width;
            Color* pixels = target.Row(gy + row);
            for (int col = firstCol; col < endCol; ++col) {
                const int a = alpha[col];
                if (a == 0) continue;
                Color& d = pixels[gx + col];
                // Full coverage needs no mixing: the colour is stored with its top byte set.
                d = a == 255 ? (font.color | 0xFF000000u) : Blend(d, font.color, a);
            }
        }
        penX += g.advance;
    }
}

}  // namespace partivo
