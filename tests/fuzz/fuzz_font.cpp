// Fuzz target: font files. What the checks accept, the rasterizer draws:
// every character of the map's reach, at two sizes, with kerning and metrics.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/FontFace.h"

using namespace partivo;

namespace {

// Characters in every format's reach: ASCII, Latin with accents, the
// replacement character, one beyond the Basic Multilingual Plane.
constexpr char32_t kCharacters[] = {0x20, 0x41, 0x42, 0x43, 0x61, 0x56, 0x2E, 0xC9, 0x10D, 0x2192, 0xFFFD, 0xFFFF, 0x1F600};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto face = FontFace::FromBytes(std::string(reinterpret_cast<const char*>(data), size), problem);
    if (!face) {
        if (problem.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (const int pixels : {13, 40}) {
        const VerticalMetrics m = face->Metrics(pixels);
        (void)m;
        for (const char32_t cp : kCharacters) {
            const GlyphImage g = face->Render(cp, pixels);
            // Never more than four ems (and a margin) each way.
            if (g.width > 4 * pixels + 8 || g.height > 4 * pixels + 8) std::abort();
            if (g.alpha.size() != static_cast<std::size_t>(g.width) * g.height) std::abort();
            for (const char32_t next : {char32_t{0x41}, char32_t{0x42}, cp}) (void)face->Kerning(cp, next, pixels);
        }
    }
    return 0;
}
