// The graph of chapters 3 and 4: the molecules' speeds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/Chart.h"
#include "graphs/ExperimentGraph.h"

namespace partivo {

// Chapters 3 and 4: a histogram of the molecules' speeds over the last five
// seconds (dust grains are left out), and the two-dimensional Maxwell
// distribution for the temperature the thermometer measures now.
//
// The collisions change the temperature in its last digits from step to
// step; the curve is drawn for it rounded to a step that moves no point of
// the curve by as much as half a pixel, so that it stands and is drawn again
// only where the bars change. The bars' heights wander by a few percent as
// molecules collide; the share axis leaves room above them and changes only
// when a bar or the curve outgrows it or all fall to half of it.
class SpeedGraph : public ExperimentGraph {
  public:
    static constexpr int kWindowSteps = 5 * kStepsPerSecond;
    static constexpr int kBins = 30;
    static constexpr double kBinWidth = 5.0;  // design units per unit of time

    // `windowSteps`: how many steps the histogram holds.
    explicit SpeedGraph(const TSistem& experiment, int windowSteps = kWindowSteps);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true,
                           double scale = 1.0) const override;
    std::string Describe() const override;

    // Molecules per bin over the window; the last bin also takes every faster one.
    std::array<int, kBins> Histogram() const;
    int SampleCount() const;
    // The spread of the Maxwell distribution for the temperature the
    // thermometer measures: its most probable speed, the square root of
    // half a molecule's mean square speed at that temperature.
    double MostProbableSpeed() const;
    // The share of molecules per bin the distribution gives, for a speed.
    double ExpectedShare(double speed) const;
    // The most probable speed the curve is drawn for on an image `height`
    // pixels high: `speed` rounded so finely that on such an image no point
    // of the curve lies as much as half a pixel from where `speed` puts it.
    static double CurveSpeed(double speed, int height);
    // The share per bin at `speed` for the most probable speed `mostProbable`.
    static double MaxwellShare(double speed, double mostProbable);
    // The share (percent) the axis holds at least, as the last drawing's
    // step of recording set it.
    double ShareScale() const { return shareScale_; }

  private:
    const TSistem& experiment_;
    std::vector<int> molecules_;  // indices of the particles that are molecules
    int windowSteps_;
    std::vector<std::uint8_t> binOf_;  // windowSteps_ rows of one bin per molecule
    std::array<int, kBins> counts_{};  // of binOf_'s rows filled
    int row_ = 0;
    int rows_ = 0;
    double shareScale_ = 0.0;
    // The curve and the legend change far less often than the bars.
    mutable StrokeMemo curve_;
    mutable LegendMemo legend_;
    // What the last drawing showed, to redraw only the bars' changed rows.
    struct Drawn {
        bool valid = false;
        int screenClass = 0;
        double scale = 1.0;
        double speed = 0.0;
        std::array<int, kBins> tops{};
        std::string measured, expected;  // the legend's texts
    };
    mutable Drawn drawn_;
    struct Points {
        double speed = 0.0;
        std::vector<double> xs, ys;
    };
    mutable Points points_;  // the curve's, for a speed
};

}  // namespace partivo
