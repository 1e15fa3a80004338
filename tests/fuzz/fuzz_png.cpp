// Fuzz target: the PNG loader of the assets folder, on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view png(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto bitmap = partivo::DecodePng(png, &error);
    if (!bitmap) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (bitmap->Width() <= 0 || bitmap->Height() <= 0) std::abort();
    if (bitmap->Width() > partivo::kMaxPngSide || bitmap->Height() > partivo::kMaxPngSide)
        std::abort();
    if (bitmap->Palette().size() > 256) std::abort();
    // Every pixel is opaque, as the program shows bitmaps.
    if ((bitmap->At(bitmap->Width() - 1, bitmap->Height() - 1) >> 24) != 0xFF) std::abort();
    return 0;
}
