// The parts of an image that changed, gathered in horizontal bands: each
// change covers the whole height of every band it touches and its own width.
// They are handed out banded, bands from the top and in each band its
// spans from the left, the form in which window systems keep regions: the
// bands line up, so the rectangles stay few however the changes overlap;
// the exact widths keep the area near the changes'. The spans never
// overlap, so nothing is drawn twice. Each span also comes cut to the rows
// of its band that its changes cover: all that needs drawing and copying.
#pragma once

#include <vector>

#include "platform/Types.h"

namespace partivo {

// A region in both forms, rectangle for rectangle: rows[i] lies in bands[i].
struct BandedRects {
    std::vector<Rect> bands;  // whole bands: what a window system is asked to repaint
    std::vector<Rect> rows;   // each band cut to the rows its changes cover
    bool Empty() const { return bands.empty(); }
    friend bool operator==(const BandedRects&, const BandedRects&) = default;
};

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
    // The same, with each rectangle also cut to the rows its changes cover.
    BandedRects Banded();

  private:
    struct Span {
        int band, left, right;
        int top, bottom;  // the rows of the band the change covers
    };
    int width_ = 0;
    int height_ = 0;
    std::vector<Span> spans_;
};

}  // namespace partivo
