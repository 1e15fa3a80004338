#include "platform/Fill.h"

#include <algorithm>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// WebAssembly without bulk memory fills with a loop of stores; the typed
// array's fill is the browser's own memset, about twice as fast for a
// display image (the bulk-memory instruction cannot be linked with
// Debian's emscripten).
EM_JS(void, partivo_fill_words, (void* first, std::size_t count, unsigned colour),
      { HEAPU32.fill(colour, first >> 2, (first >> 2) + count); });
#endif

namespace partivo {

void FillPixels(Color* first, std::size_t count, Color colour) {
#ifdef __EMSCRIPTEN__
    if (count >= 4096) {
        partivo_fill_words(first, count, colour);
        return;
    }
#endif
    // A colour of four equal bytes (white) is a byte fill: the C library's
    // memset, faster than the word stores a fill loop compiles to.
    if ((colour & 0xFF) * 0x01010101u == colour) {
        std::memset(first, static_cast<int>(colour & 0xFF), count * sizeof(Color));
        return;
    }
    std::fill(first, first + count, colour);
}

}  // namespace partivo
