#include "platform/Png.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Files.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
// One thread reads pictures; a thread-local failure reason would also keep
// WebAssembly with bulk memory from linking without atomics.
#define STBI_NO_THREAD_LOCALS
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace partivo {
namespace {

// Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would shift
// into the sign bit.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

// The PLTE chunk of a PNG, if any: stb_image expands indexed pixels but does
// not hand out the palette itself.
std::vector<Color> ReadPalette(std::string_view text) {
    const auto* png = reinterpret_cast<const unsigned char*>(text.data());
    std::vector<Color> palette;
    // Skips the 8-byte signature. Each chunk is then 4 bytes of length, 4 of type, the data and a
    // 4-byte checksum, hence the steps of 12 + length.
    std::size_t pos = 8;
    while (pos + 8 <= text.size()) {
        const std::uint32_t length = BigEndian32(&png[pos]);
        const char* type = reinterpret_cast<const char*>(&png[pos + 4]);
        if (pos + 12 + static_cast<std::size_t>(length) > text.size()) break;
        if (std::memcmp(type, "PLTE", 4) == 0) {
            // Takes whole triples only: 7 bytes give two colours and the last byte is dropped.
            for (std::uint32_t i = 0; i + 2 < length; i += 3) {
                const unsigned char* e = &png[pos + 8 + i];
                palette.push_back(Rgb(e[0], e[1], e[2]));
            }
            break;
        }
        // A palette must come before the pixel data, so nothing later is worth scanning.
        if (std::memcmp(type, "IDAT", 4) == 0) break;
        pos += 12 + static_cast<std::size_t>(length);
    }
    return palette;
}

// Why the chunks do not hold together: every chunk up to IEND must lie
// inside the file. stb_image reserves what a chunk's length claims before it
// looks at the file's end, so 69 bytes can make it ask for 2 GB; and it
// decodes a file cut off between chunks as far as it goes, the rest black.
std::string ChunkProblem(std::string_view text) {
    const auto* png = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t pos = 8;
    while (pos + 8 <= text.size()) {
        const std::size_t length = BigEndian32(&png[pos]);
        if (length > text.size() || pos + 12 + length > text.size())
            return "damaged PNG: a chunk runs past the end of the file (is it cut off?)";
        if (std::memcmp(&png[pos + 4], "IEND", 4) == 0) return {};
        pos += 12 + length;
    }
    return "damaged PNG: the file ends before its last chunk (is it cut off?)";
}

}  // namespace

std::optional<Bitmap> LoadPng(const std::filesystem::path& file, std::string* error) {
    FileBytes read = ReadWholeFile(file, kMaxPngBytes);
    if (read.problem != ReadProblem::None) {
        if (error) *error = file.string() + ": " + read.reason;
        return std::nullopt;
    }
    auto bitmap = DecodePng(read.bytes, error);
    if (!bitmap && error) *error = file.string() + ": " + *error;
    return bitmap;
}

std::optional<Bitmap> DecodePng(std::string_view png, std::string* error) {
    const auto fail = [&](std::string why) -> std::optional<Bitmap> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // stb_image does not give a reason for every failure.
    const auto stbFailure = [] {
        const char* why = stbi_failure_reason();
        return std::string(why && *why ? why : "damaged or unsupported PNG data");
    };
    if (png.empty()) return fail("empty file");
    if (png.size() > kMaxPngBytes)
        return fail("larger than " + std::to_string(kMaxPngBytes >> 20) + " MB");
    const auto* data = reinterpret_cast<const unsigned char*>(png.data());
    const int size = static_cast<int>(png.size());
    // Refused before decoding: the header alone can ask for gigabytes.
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) return fail(stbFailure());
    if (std::string problem = ChunkProblem(png); !problem.empty()) return fail(problem);
    if (w <= 0 || h <= 0 || w > kMaxPngSide || h > kMaxPngSide) {
        return fail(std::to_string(w) + " x " + std::to_string(h) + " pixels is more than " +
                    std::to_string(kMaxPngSide) + " each way");
    }
    unsigned char* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) return fail(stbFailure());
    Bitmap bmp(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + (static_cast<std::size_t>(y) * w + x) * 4;
            bmp.At(x, y) = Rgb(p[0], p[1], p[2]);
        }
    }
    stbi_image_free(pixels);
    bmp.SetPalette(ReadPalette(png));
    return bmp;
}

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.Empty()) return {};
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
    std::string png;
    // context is the &png passed below, so the encoded bytes land in that string.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &png, bitmap.Width(), bitmap.Height(), 3, rgb.data(),
                           bitmap.Width() * 3);
    return png;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string* error) {
    const std::string png = EncodePng(bitmap);
    // Tested before the file is touched, so an empty bitmap leaves an existing file alone.
    if (png.empty()) {
        if (error) *error = "empty image";
        return false;
    }
    std::string reason;
    if (!WriteWholeFile(file, png, reason)) {
        if (error) *error = "cannot write " + file.string() + ": " + reason;
        return false;
    }
    return true;
}

}  // namespace partivo
