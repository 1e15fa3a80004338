// The graph of chapter 5: the states of the gas behind the piston.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawing/Chart.h"
#include "drawing/DrawnParts.h"
#include "graphs/ExperimentGraph.h"
#include "graphs/PanelMarks.h"
#include "simulation/TlakSistem.h"

namespace partivo {

// Chapter 5: every state the gas passes through, as volume, pressure and
// temperature. While a state stands its point gathers the measurement
// since it settled; while it changes, the points follow the manometer, with
// the volume and temperature averaged as the manometer averages the knocks.
class PressureGraph : public ExperimentGraph {
  public:
    struct State {
        double volume = 0.0;       // percent of the vessel at the start
        double pressure = 0.0;     // kPa, as the manometer measures it
        double temperature = 0.0;  // K, the kinetic temperature
        bool settled = false;      // a standing state, measured since it settled
    };
    static constexpr int kMaxTrail = 2000;
    // Narrower graphs show the two panels above each other, or when too low
    // only pressure against volume.
    static constexpr int kSideBySideWidth = 440;
    static constexpr int kStackedHeight = 300;
    // Where the two panels lie in an image of `width` x `height` pixels,
    // `scale` to each of the layout's: pressure against volume, then
    // against temperature (empty where the image is too small for both).
    static std::array<Rect, 2> Panels(int width, int height, double scale = 1.0);

    explicit PressureGraph(const TTlakSistem& experiment);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true,
                           double scale = 1.0) const override;
    std::string Describe() const override;
    // Forgets the earlier states (the "Clear" button); the current one stays.
    void Clear();

    // Earlier states, oldest first, and the current one.
    const std::vector<State>& Trail() const { return trail_; }
    const State& Current() const { return current_; }

  private:
    void Track();
    void Commit();

    const TTlakSistem& experiment_;
    double fullVolume_;
    std::array<double, TTlakSistem::kPressureWindow> volumes_{};
    std::array<double, TTlakSistem::kPressureWindow> temperatures_{};
    int next_ = 0;
    int filled_ = 0;
    double lastVolume_ = -1.0;
    double lastTemperature_ = -1.0;
    int stepsSinceChange_ = 0;
    double settledSum_ = 0.0;
    int settledSteps_ = 0;
    int stepsSincePoint_ = 0;
    State current_;
    State passed_;  // where the last point of a change was left
    std::vector<State> trail_;
    // What the isotherm and the line at this volume are drawn for: p x V
    // and p / T, kept while the measurement wanders by less than half a
    // percent, so that they stand and are not drawn again.
    double isotherm_ = 0.0;
    double slope_ = 0.0;
    mutable std::array<DrawnMarks, 2> drawn_{};  // of the two panels
};

}  // namespace partivo
