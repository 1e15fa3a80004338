// Anti-aliased strokes: a segment blended into a bitmap by how much of each
// pixel it covers, the box it may touch, and the memo of a line's covers to
// play it back.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Types.h"

namespace partivo {

// What a line drew: the pixels it touched, each with how much of it the
// stroke covered (256: all of it), column by column and in the order they
// were drawn within a pixel. The same line drawn again plays these back over
// whatever lies under it, with the same pixels as working out every pixel's
// cover anew, at a fraction of the cost; a few columns of it, by looking up
// only those.
struct BlendCover {
    int x, y;
    int alpha;
};
class StrokeMemo {
  public:
    // The covers of the line drawn last with `key` (all that decides its
    // pixels; one with a value that is not a number is never found), if any.
    const std::vector<BlendCover>* Find(const std::vector<double>& key) const;
    // Keeps `covers` for `key` instead of the one used longest ago: a curve
    // whose values wander in their last digit keeps both of its drawings.
    void Keep(std::vector<double> key, std::vector<BlendCover> covers);

  private:
    struct Entry {
        std::vector<double> key;
        std::vector<BlendCover> covers;
    };
    std::array<Entry, 2> entries_{};
    std::size_t next_ = 0;
};

// A straight piece of a line in pixel corners, as Polyline blends it.
struct Segment {
    double x1, y1, x2, y2;
    Color color;
    double width;  // in the image's pixels
    friend auto operator<=>(const Segment&, const Segment&) = default;
};

// `over` covering `alpha` (0..256) of a pixel of `under`.
Color Mix(Color under, Color over, int alpha);
// The pixels a segment `width` pixels wide between pixel positions may touch.
Rect StrokeBox(double x1, double y1, double x2, double y2, double width);
// An anti-aliased segment `width` pixels wide between pixel positions, blended
// into the pixels of `clip`: each pixel takes the colour by how much of it the
// stroke covers.
// With `record`, every pixel blended and its cover are added to it.
void BlendSegment(Bitmap& bitmap, const Rect& clip, double x1, double y1, double x2, double y2,
                  Color color, double width, std::vector<BlendCover>* record = nullptr);

}  // namespace partivo
