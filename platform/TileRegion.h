// The parts of an image that changed, gathered on a grid of square tiles.
// They are handed out as runs of whole tiles along a row, a run joined with
// the runs below it that span the same columns. Coarse on purpose: a window
// system repaints a few dozen rectangles much faster than hundreds of exact
// ones, and the tiles never overlap, so nothing is drawn twice.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace partivo {

class TileRegion {
  public:
    static constexpr int kTile = 32;  // pixels

    // An empty region of an image width x height pixels.
    TileRegion(int width, int height);

    // Marks every tile the rectangle touches; what lies outside the image is dropped.
    void Add(const Rect& r);
    bool Empty() const;
    // The marked tiles as disjoint rectangles, cut to the image, from the top row down.
    std::vector<Rect> Rects() const;

  private:
    int width_;
    int height_;
    int columns_;
    int rows_;
    std::vector<std::uint8_t> marked_;  // row by row
};

}  // namespace partivo
