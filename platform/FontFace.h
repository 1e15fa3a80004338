// One font file, checked before the rasterizer (stb_truetype) sees it. The
// rasterizer trusts every offset and count in a font; a truncated or hostile
// file would make it read outside the buffer, so every structure it reads is
// checked against the file's bytes first.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace partivo {

// The largest font file read: the shipped faces are some 400 kB.
inline constexpr std::size_t kMaxFontBytes = 16u << 20;

// Why the rasterizer cannot be given `bytes`: empty when they are a TrueType
// font whose tables, character map, glyph outlines, metrics and kerning all
// lie inside them and hold together.
std::string CheckFontData(std::string_view bytes);

// Reads a font file as every file is read (a regular file of at most
// kMaxFontBytes) and checks it: its bytes, or empty and `problem` saying why
// they cannot be used.
std::string ReadFontFile(const std::filesystem::path& file, std::string& problem);

struct GlyphImage {
    int width = 0, height = 0, xoff = 0, yoff = 0;
    int advance = 0;            // pixels
    float exactAdvance = 0.0f;  // pixels, before rounding
    std::vector<unsigned char> alpha;
};

struct VerticalMetrics {
    int ascent = 0, descent = 0, lineGap = 0;  // pixels, descent positive
};

class FontFace {
  public:
    // The face, or nullptr and a short lower-case phrase saying why not.
    static std::unique_ptr<FontFace> FromBytes(std::string bytes, std::string& problem);
    // ReadFontFile's bytes as a face.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& file, std::string& problem);
    ~FontFace();

    // The glyph of `cp` (U+FFFD where the font has none) at `pixelHeight` pixels
    // to the em. A glyph far larger than its em is measured but not drawn.
    GlyphImage Render(char32_t cp, int pixelHeight) const;
    // The kerning between two letters in pixels, as a window toolkit applies it.
    float Kerning(char32_t left, char32_t right, int pixelHeight) const;
    // Each rounded as the window toolkit rounds them.
    VerticalMetrics Metrics(int pixelHeight) const;

  private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace partivo
