// A plot's marks and lines as they were last drawn, so that a chart drawn
// again draws anew only the parts that changed: the boxes of the marks
// gained or lost (DrawnMarks), or those near the segments of a line against
// time gained, lost or moved (DrawnLines).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Types.h"

namespace partivo {

class Chart;

// A mark as a chart draws it: all that decides its pixels (with a text's
// hash), and the pixels it may change.
struct PlacedMark {
    std::array<double, 6> key{};
    std::size_t text = 0;
    Rect box;
    friend bool operator<(const PlacedMark& a, const PlacedMark& b) {
        for (std::size_t i = 0; i < a.key.size(); ++i) {
            if (a.key[i] != b.key[i]) return a.key[i] < b.key[i];
        }
        return a.text < b.text;
    }
};

// The marks of a plot as they were last drawn: drawn again, only the pixels
// of the marks gained or lost change, while the frame and the rest stay.
class DrawnMarks {
  public:
    // The parts of the image to draw anew for `now` (all the plot's marks):
    // the boxes of the changed marks, merged where they meet, while the frame
    // was kept and `others` (all else the plot shows) are the same; otherwise
    // what the chart changed. Then holds `now`.
    std::vector<Rect> Parts(const class Chart& chart, std::vector<PlacedMark> now,
                            std::int64_t others = 0);
    void Forget() { valid_ = false; }

  private:
    bool valid_ = false;
    std::int64_t others_ = 0;
    std::vector<PlacedMark> marks_;  // sorted
};

// Lines against one time axis: the times of the points, of which `first`
// came before times[0] since the series began (a point keeps its number as
// newer ones come and older ones go), and each line's values at them.
struct TimeLines {
    struct Line {
        std::vector<double> ys;
        Color color;
        int width;
        bool right;  // on the right axis
    };
    std::vector<double> times;
    std::int64_t first = 0;
    std::vector<Line> lines;
};

// Lines against time as they were last drawn: drawn again, only the pixels
// near the segments gained or lost change, while the frame and the rest stay.
class DrawnLines {
  public:
    // The parts of the image to draw anew for `now`: the boxes the strokes
    // of the segments gained or lost reach, merged where they meet, while
    // the frame was kept and `others` (all else the plot shows) are the
    // same; otherwise what the chart changed. Then holds `now`.
    std::vector<Rect> Parts(const class Chart& chart, TimeLines now, std::int64_t others = 0);
    // Draws the lines Parts was given last, in order.
    void Draw(class Chart& chart) const;
    void Forget() { valid_ = false; }

  private:
    bool valid_ = false;
    std::int64_t others_ = 0;
    TimeLines lines_;
};

}  // namespace partivo
