/*
 * Converts an experiment's state into readings in SI units, and those into gauge text or recorded
 * rows. ReadingsOf fills only the optional fields its experiment has, and DataRow picks from them
 * by the same id. DataColumns and DataRow must stay in step: the columns begin with the time,
 * which DataRow leaves out for its caller to put in front.
 */
#include "app/Readings.h"

#include <cmath>

#include "base/Assert.h"
#include "base/ExtendedMath.h"
#include "app/World.h"
#include "simulation/Units.h"

namespace partivo {
namespace {

// Dust grains (colours 4 and 5) are not molecules.
bool IsMolecule(const TDelec& p) { return p.Style.Colour < 4; }

// Averages the lengths of the velocities and converts the mean once: (3, 4) and (0, 1) give (5 +
// 1) / 2 = 3 before conversion. With no molecules the result is 0, not a division by zero.
double MeanSpeed(const TSistem& e) {
    double sum = 0.0;
    int n = 0;
    for (const auto& p : e.Particles) {
        if (!IsMolecule(*p)) continue;
        // The core's square root, not the C library's hypot: the same last
        // bit on every build.
        sum += static_cast<double>(Sqrt(Extended{p->VX} * p->VX + Extended{p->VY} * p->VY));
        ++n;
    }
    return n == 0 ? 0.0 : units::MetresPerSecond(sum / n);
}

}  // namespace

Readings ReadingsOf(const World& world, ExperimentId experiment) {
    PARTIVO_ASSERT(experiment != ExperimentId::None);
    const TSistem& e = world.Experiment(experiment);
    Readings r;
    r.kelvin = units::Kelvin(e.KineticTemperature());
    switch (experiment) {
        case ExperimentId::Brownian:
        case ExperimentId::Motion:
            r.meanSpeed = MeanSpeed(e);
            break;
        case ExperimentId::Pressure: {
            // The same object as e, reached by its own type for the vessel's measures.
            const TTlakSistem& p = *world.PressureExperiment;
            r.kilopascals = units::Kilopascals(p.ForcePerLength());
            r.volumePercent = p.VesselArea() / p.FullArea() * 100.0;
            r.squareNanometres = units::SquareNanometres(p.VesselArea());
            break;
        }
        case ExperimentId::Diffusion:
            // The cast is unchecked: it holds because World::BuildExperiment makes a MixingGraph
            // for Diffusion, and likewise an AggregationGraph for Aggregation.
            r.blueLeftPercent =
                static_cast<const MixingGraph&>(world.Graph(experiment)).Share() * 100.0;
            break;
        case ExperimentId::Aggregation:
            r.boundPercent =
                static_cast<const AggregationGraph&>(world.Graph(experiment)).BoundShare() * 100.0;
            break;
        case ExperimentId::None:
            break;
    }
    return r;
}

// Halves round away from zero, so 299.5 reads "300 K"; an infinite value or NaN gives an empty
// text.
std::string ReadingText(double value, std::string_view unit) {
    if (!std::isfinite(value)) return {};
    return std::to_string(std::llround(value)) + " " + std::string(unit);
}

const std::vector<DataColumn>& DataColumns(ExperimentId experiment) {
    using namespace data_text;
    static const std::vector<DataColumn> speeds = {
        {kTime, "s", 2}, {kTemperature, "K", 1}, {kMeanSpeed, "m/s", 1}};
    static const std::vector<DataColumn> pressure = {
        {kTime, "s", 2}, {kTemperature, "K", 1}, {kPressure, "kPa", 2}, {kVolume, "%", 1}};
    static const std::vector<DataColumn> mixing = {
        {kTime, "s", 2}, {kTemperature, "K", 1}, {kBlueLeft, "%", 1}};
    static const std::vector<DataColumn> bonds = {
        {kTime, "s", 2}, {kTemperature, "K", 1}, {kBound, "%", 1}};
    switch (experiment) {
        case ExperimentId::Pressure:
            return pressure;
        case ExperimentId::Diffusion:
            return mixing;
        case ExperimentId::Aggregation:
            return bonds;
        default:
            // None ends here too, so a Recorder that was never started still writes a header.
            return speeds;
    }
}

// The order must be that of DataColumns. A reading that is absent becomes 0, which keeps the row's
// width.
std::vector<double> DataRow(ExperimentId experiment, const Readings& r) {
    switch (experiment) {
        case ExperimentId::Pressure:
            return {r.kelvin, r.kilopascals.value_or(0.0), r.volumePercent.value_or(0.0)};
        case ExperimentId::Diffusion:
            return {r.kelvin, r.blueLeftPercent.value_or(0.0)};
        case ExperimentId::Aggregation:
            return {r.kelvin, r.boundPercent.value_or(0.0)};
        default:
            return {r.kelvin, r.meanSpeed.value_or(0.0)};
    }
}

}  // namespace partivo
