/*
 * Keeps one byte per tile, set by Add and turned back into pixel rectangles by Rects. Reading
 * changes nothing, so marks gather until Reset clears them and fixes the grid for a new size.
 */
#include "platform/TileRegion.h"

#include <algorithm>

namespace partivo {

TileRegion::TileRegion(int width, int height) { Reset(width, height); }

void TileRegion::Reset(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // Rounds up so that a partial last tile counts: width 100 gives 7 columns.
    columns_ = (width_ + kTileWidth - 1) / kTileWidth;
    rows_ = (height_ + kTileHeight - 1) / kTileHeight;
    marked_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

void TileRegion::Add(const Rect& r) {
    const Rect c = Intersection(r, {0, 0, width_, height_});
    if (c.Empty()) return;
    // right and bottom are exclusive, hence the - 1: a rectangle from x = 10 to 32 marks columns 0
    // and 1, not 2.
    const int c0 = c.left / kTileWidth, c1 = (c.right - 1) / kTileWidth;
    const int r0 = c.top / kTileHeight, r1 = (c.bottom - 1) / kTileHeight;
    for (int row = r0; row <= r1; ++row) {
        std::uint8_t* line = marked_.data() + static_cast<std::size_t>(row) * columns_;
        std::fill(line + c0, line + c1 + 1, std::uint8_t{1});
    }
}

bool TileRegion::Empty() const {
    return std::find(marked_.begin(), marked_.end(), 1) == marked_.end();
}

std::vector<Rect> TileRegion::Rects() const {
    std::vector<Rect> rects;
    rects.reserve(64);
    for (int row = 0; row < rows_; ++row) {
        const std::uint8_t* line = marked_.data() + static_cast<std::size_t>(row) * columns_;
        const int top = row * kTileHeight, bottom = std::min(top + kTileHeight, height_);
        for (int col = 0; col < columns_;) {
            if (!line[col]) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < columns_ && line[col]) ++col;
            // Cut to the image: at width 100, column 6 spans 96 to 100, not 112.
            rects.push_back({first * kTileWidth, top, std::min(col * kTileWidth, width_), bottom});
        }
    }
    return rects;
}

}  // namespace partivo
