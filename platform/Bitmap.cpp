/*
 * Sizes, fills and reads the pixel store, which holds width times height colours row after row.
 */
#include "platform/Bitmap.h"

#include <algorithm>

#include "platform/Fill.h"

namespace partivo {

Bitmap::Bitmap(int width, int height, Color fill) { Resize(width, height, fill); }

Color Bitmap::PixelOr(int x, int y, Color outside) const {
    return Contains(x, y) ? At(x, y) : outside;
}

void Bitmap::Fill(Color c) { FillPixels(pixels_.data(), pixels_.size(), c); }

void Bitmap::Resize(int width, int height, Color fill) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The cast comes before the product, so a large size is not multiplied as int.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
}

}  // namespace partivo
