#include "platform/TileRegion.h"

#include <algorithm>

namespace partivo {

TileRegion::TileRegion(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      marked_(static_cast<std::size_t>(columns_) * rows_, 0) {}

void TileRegion::Add(const Rect& r) {
    const Rect c = Intersection(r, {0, 0, width_, height_});
    if (c.Empty()) return;
    const int c0 = c.left / kTile, c1 = (c.right - 1) / kTile;
    const int r0 = c.top / kTile, r1 = (c.bottom - 1) / kTile;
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
    // Rectangles that end on the row above, with their index in `rects`:
    // a run of this row with the same columns makes one of them taller.
    std::vector<std::size_t> open, next;
    for (int row = 0; row < rows_; ++row) {
        const std::uint8_t* line = marked_.data() + static_cast<std::size_t>(row) * columns_;
        const int top = row * kTile, bottom = std::min(top + kTile, height_);
        next.clear();
        for (int col = 0; col < columns_;) {
            if (!line[col]) {
                ++col;
                continue;
            }
            const int first = col;
            while (col < columns_ && line[col]) ++col;
            const int left = first * kTile, right = std::min(col * kTile, width_);
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return rects[i].left == left && rects[i].right == right;
            });
            if (above != open.end()) {
                rects[*above].bottom = bottom;
                next.push_back(*above);
            } else {
                next.push_back(rects.size());
                rects.push_back({left, top, right, bottom});
            }
        }
        open.swap(next);
    }
    return rects;
}

}  // namespace partivo
