// The parts of an image that changed, gathered on a grid of tiles and handed
// out as the runs of whole tiles along each row: rows from the top, runs
// from the left, the banded form in which window systems keep regions.
// Coarse on purpose: a window system repaints a few dozen rectangles much
// faster than hundreds of exact ones, and the runs never overlap, so
// nothing is drawn twice.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace partivo {

class TileRegion {
  public:
    // Pixels. Rows about as tall as a ball keep the bands few; narrower
    // columns keep the area near the balls'.
    static constexpr int kTileWidth = 16;
    static constexpr int kTileHeight = 32;

    // An empty region of an image width x height pixels.
    TileRegion(int width = 0, int height = 0);
    // Empty again, for an image of this size; the storage is kept.
    void Reset(int width, int height);

    // Marks every tile the rectangle touches; what lies outside the image is dropped.
    void Add(const Rect& r);
    bool Empty() const;
    // The marked tiles as disjoint rectangles, cut to the image, banded:
    // in each row of tiles its runs from left to right, the rows from the top.
    std::vector<Rect> Rects() const;

  private:
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> marked_;  // row by row
};

}  // namespace partivo
