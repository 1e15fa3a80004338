#include "platform/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/Types.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace partivo {
namespace {

struct Glyph {
    int width = 0, height = 0, xoff = 0, yoff = 0;
    int advance = 0;            // pixels
    float exactAdvance = 0.0f;  // pixels, before rounding
    std::vector<unsigned char> alpha;
};

struct FaceFile {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool ok = false;
};

class FontCache {
  public:
    static FontCache& Get() {
        static FontCache cache;
        return cache;
    }

    // Liberation Sans has the metrics of the narrow sans-serif the program's
    // sizes were made for.
    const FaceFile* Face(bool bold, bool italic) {
        static constexpr const char* kFiles[4] = {
            "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
            "LiberationSans-BoldItalic.ttf"};
        const int index = (bold ? 1 : 0) + (italic ? 2 : 0);
        auto& slot = faces_[index];
        if (!slot) {
            slot = std::make_unique<FaceFile>();
            const auto file = AssetDir() / "fonts" / kFiles[index];
            std::ifstream in(file, std::ios::binary);
            slot->data.assign(std::istreambuf_iterator<char>(in), {});
            slot->ok = !slot->data.empty() &&
                       stbtt_InitFont(&slot->info, slot->data.data(),
                                      stbtt_GetFontOffsetForIndex(slot->data.data(), 0)) != 0;
        }
        return slot->ok ? slot.get() : nullptr;
    }

    const Glyph& GlyphFor(const Font& font, char32_t cp) {
        const auto key = std::make_tuple(font.bold, font.italic, font.pixelHeight, cp);
        auto it = glyphs_.find(key);
        if (it != glyphs_.end()) return it->second;
        Glyph g;
        if (const FaceFile* face = Face(font.bold, font.italic)) {
            const float scale =
                stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(font.pixelHeight));
            int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(cp));
            if (index == 0) index = stbtt_FindGlyphIndex(&face->info, 0xFFFD);
            int adv = 0, lsb = 0;
            stbtt_GetGlyphHMetrics(&face->info, index, &adv, &lsb);
            g.exactAdvance = static_cast<float>(adv) * scale;
            g.advance = static_cast<int>(std::lround(g.exactAdvance));
            int x0, y0, x1, y1;
            stbtt_GetGlyphBitmapBox(&face->info, index, scale, scale, &x0, &y0, &x1, &y1);
            g.width = std::max(0, x1 - x0);
            g.height = std::max(0, y1 - y0);
            g.xoff = x0;
            g.yoff = y0;
            g.alpha.resize(static_cast<std::size_t>(g.width) * g.height);
            if (!g.alpha.empty()) {
                stbtt_MakeGlyphBitmap(&face->info, g.alpha.data(), g.width, g.height, g.width,
                                      scale, scale, index);
            }
        } else {
            g.advance = std::max(1, font.pixelHeight / 2);
            g.exactAdvance = static_cast<float>(g.advance);
        }
        return glyphs_.emplace(key, std::move(g)).first->second;
    }

    // The kerning between two letters in pixels, as the toolkit applies it.
    float Kerning(const Font& font, char32_t left, char32_t right) {
        const FaceFile* face = Face(font.bold, font.italic);
        if (!face) return 0.0f;
        const float scale =
            stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(font.pixelHeight));
        return static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(left),
                                                                static_cast<int>(right))) *
               scale;
    }

    // Ascent, descent and line gap in pixels, each rounded as the window toolkit rounds them.
    std::tuple<int, int, int> VerticalMetrics(const Font& font) {
        const FaceFile* face = Face(font.bold, font.italic);
        if (!face) return {font.pixelHeight, font.pixelHeight / 4, 0};
        const float scale =
            stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(font.pixelHeight));
        int ascent, descent, gap;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
        return {static_cast<int>(std::lround(ascent * scale)),
                static_cast<int>(std::lround(-descent * scale)),
                static_cast<int>(std::lround(gap * scale))};
    }

  private:
    std::unique_ptr<FaceFile> faces_[4];
    std::map<std::tuple<bool, bool, int, char32_t>, Glyph> glyphs_;
};

Color Blend(Color under, Color over, int alpha) {
    auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha + 127) / 255; };
    return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)),
               mix(BlueOf(under), BlueOf(over)));
}

}  // namespace

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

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
        const Glyph& g = cache.GlyphFor(font, NextCodePoint(utf8, pos));
        const int gx = penX + g.xoff, gy = baseline + g.yoff;
        ink = Bounds(ink, Rect{gx, gy, gx + g.width, gy + g.height});
        penX += g.advance;
    }
    return Bounds(Rect{x, y, penX, y + ascent + descent}, ink);
}

int ToolkitTextWidth(const Font& font, std::string_view utf8) {
    FontCache& cache = FontCache::Get();
    double width = 0.0;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        width += cache.GlyphFor(font, cp).exactAdvance;
        if (previous != 0) width += cache.Kerning(font, previous, cp);
        previous = cp;
    }
    return static_cast<int>(std::lround(width));
}

void DrawText(Bitmap& target, const Rect& clip, int x, int y, const Font& font,
              std::string_view utf8) {
    FontCache& cache = FontCache::Get();
    const int baseline = y + std::get<0>(cache.VerticalMetrics(font));
    const Rect c{std::max(clip.left, 0), std::max(clip.top, 0),
                 std::min(clip.right, target.Width()), std::min(clip.bottom, target.Height())};
    int penX = x;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const Glyph& g = cache.GlyphFor(font, NextCodePoint(utf8, pos));
        const int gx = penX + g.xoff, gy = baseline + g.yoff;
        // Only the glyph's rows and columns inside the clip.
        const int firstRow = std::max(0, c.top - gy), endRow = std::min(g.height, c.bottom - gy);
        const int firstCol = std::max(0, c.left - gx), endCol = std::min(g.width, c.right - gx);
        for (int row = firstRow; row < endRow; ++row) {
            const unsigned char* alpha = g.alpha.data() + static_cast<std::size_t>(row) * g.width;
            Color* pixels = target.Row(gy + row);
            for (int col = firstCol; col < endCol; ++col) {
                const int a = alpha[col];
                if (a == 0) continue;
                Color& d = pixels[gx + col];
                d = a == 255 ? (font.color | 0xFF000000u) : Blend(d, font.color, a);
            }
        }
        penX += g.advance;
    }
}

}  // namespace partivo
