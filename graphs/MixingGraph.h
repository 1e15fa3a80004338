// The graph of chapter 6: how far the two gases have mixed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/Chart.h"
#include "drawing/DrawnParts.h"
#include "graphs/ExperimentGraph.h"
#include "graphs/SeriesTrend.h"
#include "graphs/StepSeries.h"
#include "simulation/DifuzijaSistem.h"

namespace partivo {

// Chapter 6: the share of the blue molecules that are in the left half of
// the vessel, over the last minute; a restart starts it afresh.
class MixingGraph : public ExperimentGraph {
  public:
    static constexpr int kSeconds = 60;

    explicit MixingGraph(const TDifuzijaSistem& experiment);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true,
                           double scale = 1.0) const override;
    std::string Describe() const override;

    // The share now, 0..1.
    double Share() const;
    // The share as the bold line ends: over the last second, or now
    // before a tenth of a second has been measured.
    double Trend() const;
    const StepSeries& Series() const { return share_; }
    // Steps since the barrier went, or -1 while it stands.
    std::int64_t StepsSinceRemoval() const;

  private:
    const TDifuzijaSistem& experiment_;
    StepSeries share_;
    bool barrierStood_;  // at the last Record
    std::int64_t removedAt_ = -1;  // in steps of the series
    mutable SeriesTrend trend_{kTrendPoints};
    mutable DrawnLines lines_;
};

}  // namespace partivo
