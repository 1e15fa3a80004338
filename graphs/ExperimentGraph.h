// The graphs beside the experiments. Each one reads its experiment's state
// after every Step (it never changes it, so the motion is the same with the
// graph shown or not), keeps what it needs of the last seconds, and draws
// itself into an image of its own when it is shown. The graphs count their
// seconds in steps (kStepsPerSecond).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/ChartFrame.h"
#include "platform/Image.h"
#include "platform/Types.h"
#include "simulation/Sistem.h"

namespace partivo {

class ExperimentGraph {
  public:
    virtual ~ExperimentGraph() = default;
    // After every Step of the experiment.
    virtual void Record() = 0;
    // Grows when the picture has changed enough to be drawn again: every
    // kStepsPerDrawing steps, and at once after a Clear. Five pictures a
    // second follow the graphs' slow change, at a fraction of the cost of
    // redrawing them with every frame of the display.
    static constexpr int kStepsPerDrawing = kStepsPerSecond / 5;
    std::int64_t Revision() const { return revision_; }
    // Draws the graph over the whole image, with the fonts of the screen
    // class, `scale` image pixels to each of the layout's. Unless `whole`,
    // the image is taken to hold the graph's last drawing at that scale,
    // whose frames (titles, axes, numbers) are kept where they have not
    // changed. Returns the parts of the image drawn anew, which do not
    // overlap.
    virtual std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true,
                                   double scale = 1.0) const = 0;
    // One sentence saying what the graph shows now, for a screen reader.
    virtual std::string Describe() const = 0;

  protected:
    // Each Record ends with it.
    void Recorded();
    void Changed() { ++revision_; }
    // The last frame of the graph's chart `i` (0 or 1), forgotten for a whole drawing.
    ChartFrame* LastFrame(int i, bool whole) const;

  private:
    mutable std::array<ChartFrame, 2> frames_{};
    std::int64_t steps_ = 0;
    std::int64_t revision_ = 0;
};

}  // namespace partivo
