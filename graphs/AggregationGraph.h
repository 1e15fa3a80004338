// The graph of chapter 7: the temperature and the molecules bound to a
// neighbour.
#pragma once

#include <cstdint>
#include <memory>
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
// neighbour over the last minute. Two molecules hold each other when their
// energy, the kinetic energy of their motion about their common centre and
// the potential of their attraction, is too low to take them farther apart
// than kBondDistance: a molecule with such a neighbour is bound. How slow
// the molecules are alone says nothing: a slow gas without attraction has
// none bound, and two fast molecules passing close are not.
class AggregationGraph : public ExperimentGraph {
  public:
    static constexpr int kSeconds = 60;
    // Nearer than a second neighbour in a close-packed layer of molecules
    // at rest: sqrt(3) times the distance where the force changes sign,
    // 144.2. Beyond it, a pair has come apart.
    static constexpr double kBondDistance = 250.0;

    // The potential energy of two molecules of MolecularForce at distance
    // `r`, 0 when far apart: its slope is the attraction.
    static double PairPotential(double r);
    // Which particles are bound; with `attraction` false (a gas whose
    // molecules only collide) none is.
    static std::vector<bool> Bound(const std::vector<std::unique_ptr<TDelec>>& particles,
                                   bool attraction);

    explicit AggregationGraph(const TTekocinaSistem& experiment);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true,
                           double scale = 1.0) const override;
    std::string Describe() const override;

    // The share bound now, 0..1.
    double BoundShare() const { return bound_; }
    // The share and the kinetic temperature (K) as the graph's lines end: over
    // the last second, or now before a tenth of a second has been measured.
    double BoundTrend() const;
    double TemperatureTrend() const;
    const StepSeries& Temperatures() const { return temperature_; }
    const StepSeries& BoundShares() const { return boundShare_; }

  private:
    const TTekocinaSistem& experiment_;
    double bound_ = 0.0;
    StepSeries temperature_;
    StepSeries boundShare_;
    mutable SeriesTrend warmth_{kTrendPoints}, bonds_{kTrendPoints};
    mutable DrawnLines lines_;
};

}  // namespace partivo
