/*
 * Copies the leading part of one bitmap's palette into another bitmap.
 */
#include "drawing/PalFunc.h"

#include <algorithm>

namespace partivo {

void CopyPalette(Bitmap& dest, const Bitmap& source) {
    constexpr std::size_t kMaxEntries = 500;
    const auto& from = source.Palette();
    if (from.empty()) return;  // nothing to create a palette from
    // n stays within from.size(), so the range below never overruns.
    const std::size_t n = std::min(from.size(), kMaxEntries);
    dest.SetPalette(std::vector<Color>(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n)));
}

}  // namespace partivo
