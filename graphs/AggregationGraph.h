// The graph of chapter 7: the temperature and the molecules bound to a
// neighbour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/Chart.h"
#include "drawing/DrawnParts.h"
#include "graphs/ExperimentGraph.h"
#include "graphs/SeriesTrend.h"
#include "graphs/StepSeries.h"
#include "simulation/TekocinaSistem.h"

namespace partivo {

// Chapter 7: the kinetic temperature and the share of molecules bound to a
// neighbour over the last minute. A molecule is bound while some other one
// has stayed within kBondDistance of it for the last kBondSteps steps:
// passing molecules of a gas come that close too, but only for a moment.
class AggregationGraph : public ExperimentGraph {
  public:
    static constexpr int kSeconds = 60;
    // Where the attraction is strongest; beyond it, it fades.
    static constexpr double kBondDistance = 200.0;
    static constexpr int kBondSteps = kStepsPerSecond / 2;

    explicit AggregationGraph(const TTekocinaSistem& experiment);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true) const override;
    std::string Describe() const override;

    // The share bound now, 0..1.
    double BoundShare() const { return bound_; }
    const StepSeries& Temperatures() const { return temperature_; }
    const StepSeries& BoundShares() const { return boundShare_; }

  private:
    const TTekocinaSistem& experiment_;
    std::vector<int> together_;  // steps each pair has been close, n x n
    double bound_ = 0.0;
    std::int64_t recorded_ = 0;
    StepSeries temperature_;
    StepSeries boundShare_;
    mutable SeriesTrend warmth_{5}, bonds_{5};
    mutable DrawnLines lines_;
};

}  // namespace partivo
