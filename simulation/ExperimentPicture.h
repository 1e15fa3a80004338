// The picture of a particle experiment on the display: the ground, the
// particles, the walls (and the piston block) and the thermometer, drawn
// whole or only where it differs from the picture drawn last. It reads its
// experiment (const) and keeps what the display shows; the experiment knows
// nothing of it.
#pragma once

#include <string>

#include <array>
#include <vector>

#include "base/Metrics.h"
#include "platform/BandRegion.h"
#include "platform/Image.h"
#include "platform/Types.h"
#include "simulation/Sistem.h"

namespace partivo {

class ExperimentPicture {
  public:
    // Draws on `display`, the image the experiment's gauges draw on, with
    // the balls of `sheet`; both outlive the picture, as the experiment does.
    ExperimentPicture(const TSistem& experiment, Image& display, const Image& sheet);
    ExperimentPicture(const ExperimentPicture&) = delete;
    ExperimentPicture& operator=(const ExperimentPicture&) = delete;

    // The picture of the experiment as it stands, drawn whole: the display
    // cleared, the particles in list order, the walls, the thermometer.
    void DrawFrame();
    // The same picture, drawn only where it differs from the last one this
    // picture drew (whole when the display's size or the experiment's
    // metrics or walls changed since, or after ForgetFrame). Returns the
    // bands of the display that changed and, in each, the rows it drew
    // (every pixel that changed is in them); empty when nothing changed.
    BandedRects DrawChanges();
    // The bands DrawChanges would return now. (It works in the storage
    // DrawChanges uses, so it is not const.)
    std::vector<Rect> Changes();
    // Something else was drawn on the display: the next DrawChanges draws whole.
    void ForgetFrame() { showing_ = false; }
    // The walls that act as 2-pixel navy lines, and a piston's block.
    void DrawWalls();

  private:
    // What a frame shows, enough to tell where two frames differ.
    struct Mark {
        Point centre;  // pixels
        Rect box;      // the pixels its drawing may change
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    struct GaugeMark {
        Point place;
        TTermometer::Column column;
        std::string number;
        Rect box;
        unsigned long draws;  // its DrawCount once the picture was drawn
        friend bool operator==(const GaugeMark&, const GaugeMark&) = default;
    };
    using Walls = std::array<WallSegment, kMaxWalls + 1>;
    struct Frame {
        // What changes the whole picture.
        DisplayMetrics metrics;
        int width;
        int height;
        Walls walls;
        int wallCount;
        // What changes in places.
        std::vector<Mark> particles;
        GaugeMark thermometer;
    };

    // The frame of the experiment as it stands, into `f` (whose storage is
    // reused, so that a step allocates nothing).
    void Take(Frame& f);
    // Where the frame `now` differs from the one on the display: the band
    // spans around the changed parts, or the whole display.
    BandedRects ChangesTo(const Frame& now);
    bool RedrawsWhole(const Frame& now) const;
    // The layers of `frame`, the experiment as it stands, drawn within the
    // display canvas's clip rectangle `area`: what lies wholly outside it
    // is skipped.
    void DrawLayers(const Rect& area, const Frame& frame);
    // Remembers next_, just drawn, as the frame on the display.
    void ShowNext();
    // Of each particle, the pixels its drawing can change, relative to its
    // centre, for the sheet and the experiment's metrics: worked out again
    // only when those metrics or the particles' number change (it reads
    // the sprites pixel by pixel).
    const std::vector<Rect>& DrawnBoxes();
    // The walls' lines in display pixels.
    const Walls& WallLines();

    const TSistem& experiment_;
    Image& display_;
    const Image& sheet_;
    std::vector<Rect> drawnBoxes_;
    DisplayMetrics boxesFor_{};  // the metrics drawnBoxes_ were worked out for
    bool boxesMeasured_ = false;
    Frame shown_{};         // the frame last drawn on the display
    Frame next_{};          // the one being drawn
    bool showing_ = false;  // the display still shows shown_
    BandRegion changed_;    // where next_ differs from shown_
    struct WallPixels {
        Walls walls;  // design units, and the metrics the lines are for
        DisplayMetrics metrics;
        Walls lines;  // pixels
    };
    WallPixels wallPixels_{};
};

}  // namespace partivo
