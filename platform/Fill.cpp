#include "platform/Fill.h"

#include <algorithm>
#include <cstring>

namespace partivo {

void FillPixels(Color* first, std::size_t count, Color colour) {
    // A colour of four equal bytes (white, the display's clear) is a byte
    // fill: the C library's memset, with bulk memory one memory.fill, which
    // writes the display a sixth faster than copies of its first row.
    const bool bytes = (colour & 0xFF) * 0x01010101u == colour;
#ifdef __EMSCRIPTEN__
    // WebAssembly without SIMD stores one word at a time; other colours go
    // faster as a row of words copied onto the rest, twice as much each
    // time: with bulk memory each copy is one memory.copy.
    if (count >= 4096 && !bytes) {
        constexpr std::size_t kRow = 64;
        std::fill(first, first + kRow, colour);
        for (std::size_t done = kRow; done < count;) {
            const std::size_t n = std::min(done, count - done);
            std::memcpy(first + done, first, n * sizeof(Color));
            done += n;
        }
        return;
    }
#endif
    // memset is also faster than the word stores a fill loop compiles to.
    if (bytes) {
        std::memset(first, static_cast<int>(colour & 0xFF), count * sizeof(Color));
        return;
    }
    std::fill(first, first + count, colour);
}

}  // namespace partivo
