#include "platform/Png.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace partivo {
namespace {

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The PLTE chunk of a PNG, if any: stb_image expands indexed pixels but does
// not hand out the palette itself.
std::vector<Color> ReadPalette(const std::vector<unsigned char>& png) {
    std::vector<Color> palette;
    std::size_t pos = 8;
    while (pos + 8 <= png.size()) {
        const std::uint32_t length = BigEndian32(&png[pos]);
        const char* type = reinterpret_cast<const char*>(&png[pos + 4]);
        if (pos + 12 + static_cast<std::size_t>(length) > png.size()) break;
        if (std::memcmp(type, "PLTE", 4) == 0) {
            for (std::uint32_t i = 0; i + 2 < length; i += 3) {
                const unsigned char* e = &png[pos + 8 + i];
                palette.push_back(Rgb(e[0], e[1], e[2]));
            }
            break;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) break;
        pos += 12 + static_cast<std::size_t>(length);
    }
    return palette;
}

}  // namespace

std::optional<Bitmap> LoadPng(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.empty()) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h,
                                                  &channels, 4);
    if (!pixels) {
        if (error) *error = file.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    Bitmap bmp(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (static_cast<std::size_t>(y) * w + x) * 4;
            bmp.At(x, y) = Rgb(p[0], p[1], p[2]);
        }
    }
    stbi_image_free(pixels);
    bmp.SetPalette(ReadPalette(bytes));
    return bmp;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string* error) {
    if (bitmap.Empty()) {
        if (error) *error = "empty image";
        return false;
    }
    std::vector<unsigned char> rgb(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 3);
    std::size_t i = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color c = bitmap.At(x, y);
            rgb[i++] = static_cast<unsigned char>(RedOf(c));
            rgb[i++] = static_cast<unsigned char>(GreenOf(c));
            rgb[i++] = static_cast<unsigned char>(BlueOf(c));
        }
    }
    const std::string name = file.string();
    if (!stbi_write_png(name.c_str(), bitmap.Width(), bitmap.Height(), 3, rgb.data(), bitmap.Width() * 3)) {
        if (error) *error = "cannot write " + name;
        return false;
    }
    return true;
}

}  // namespace partivo
