// The parts of an image that changed, gathered in horizontal bands: each
// change covers the whole height of every band it touches and its own width.
// They are handed out banded, bands from the top and in each band its
// spans from the left, the form in which window systems keep regions: the
// bands line up, so the rectangles stay few however the changes overlap;
// the exact widths keep the area near the changes'. The spans never
// overlap, so nothing is drawn twice.
#pragma once

#include <vector>

#include "platform/Types.h"

namespace partivo {

class BandRegion {
  public:
    // Pixels; about as tall as a ball.
    static constexpr int kBandHeight = 32;

    // An empty region of an image width x height pixels.
    BandRegion(int width = 0, int height = 0);
    // Empty again, for an image of this size; the storage is kept.
    void Reset(int width, int height);

    // Adds the rectangle, widened to whole bands; what lies outside the image is dropped.
    void Add(const Rect& r);
    bool Empty() const { return spans_.empty(); }
    // The region as disjoint rectangles cut to the image: in each band its
    // spans from the left, merged where they overlap or touch; the bands
    // from the top. (It sorts the spans in place.)
    std::vector<Rect> Rects();

  private:
    struct Span {
        int band, left, right;
    };
    int width_ = 0;
    int height_ = 0;
    std::vector<Span> spans_;
};

}  // namespace partivo
