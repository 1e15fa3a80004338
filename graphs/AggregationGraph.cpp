/*
 * Measures how many molecules are held by a neighbour and plots that share beside the kinetic
 * temperature. At each step Record passes the particles through Bound, which weighs each close
 * pair's kinetic energy against PairPotential, and adds one value to each of the two series. Draw,
 * Describe and the trend getters read those series later, so they depend on Record having run.
 * Draw also updates mutable caches that let a partial drawing repaint just the parts that changed.
 */
#include "graphs/AggregationGraph.h"

#include <algorithm>
#include <cmath>

#include "graphs/GraphSupport.h"
#include "graphs/GraphTexts.h"
#include "i18n/Catalogue.h"
#include "simulation/Units.h"

namespace partivo {
namespace {

using namespace graph_text;
using graph_support::Sentence;
using graph_support::Whole;
using graph_support::TimeWindow;
using graph_support::WindowOf;

// Whether a share or a temperature went up or down over the last second.
std::string_view Trend(const StepSeries& s, double tolerance) {
    const double now = s.RecentMean(kTrendPoints);
    const double before = s.RecentMean(kTrendPoints, kTrendPoints);  // the second before it
    // A mean that is not finite leaves nothing to compare, so the trend reads as steady.
    if (!std::isfinite(now) || !std::isfinite(before)) return kSteady;
    if (now > before + tolerance) return kRising;
    if (now < before - tolerance) return kFalling;
    return kSteady;
}

}  // namespace

AggregationGraph::AggregationGraph(const TTekocinaSistem& experiment)
    : experiment_(experiment), temperature_(kSeconds), boundShare_(kSeconds) {}

double AggregationGraph::PairPotential(double r) {
    // MolecularForce is 10^7 (0.1 / r^2 - 300000 / r^5), attraction
    // positive, held at its value at 50 below 50.
    constexpr double kClamp = 50.0;
    // The force integrated from `d` to infinity, with the sign turned: 0.1 / r^2 gives 0.1 / d and
    // 300000 / r^5 gives 75000 / d^4.
    const auto beyond = [](double d) { return -1e7 * (0.1 / d - 75000.0 / (d * d * d * d)); };
    if (r >= kClamp) return beyond(r);
    constexpr double kClamp5 = kClamp * kClamp * kClamp * kClamp * kClamp;
    const double force = 1e7 * (0.1 / (kClamp * kClamp) - 300000.0 / kClamp5);
    // Under a constant force the potential is a straight line that meets the outer curve at 50.
    // The force there is -9200, so the energy rises from 100000 at 50 to 560000 at 0 and stays
    // finite for coinciding particles.
    return beyond(kClamp) - force * (kClamp - r);
}

std::vector<bool> AggregationGraph::Bound(const std::vector<std::unique_ptr<TDelec>>& particles,
                                          bool attraction) {
    const std::size_t n = particles.size();
    std::vector<bool> bound(n, false);
    if (!attraction) return bound;
    // Squares compared: this runs for every pair at every step, shown or not.
    constexpr double kBond2 = kBondDistance * kBondDistance;
    // The potential at the bond distance, about -3808, is the level a pair must reach to come
    // apart. At the force's zero near 144.2 it is about -5200, so with weights of 1 a pair there
    // is bound while its kinetic energy is below about 1392.
    const double edge = PairPotential(kBondDistance);
    for (std::size_t i = 0; i < n; ++i) {
        const TDelec& a = *particles[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const TDelec& b = *particles[j];
            const double dx = a.X - b.X, dy = a.Y - b.Y;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= kBond2) continue;
            // Reduced mass: two equal masses m count as m / 2, and a velocity the pair shares adds
            // nothing.
            const double mass = a.Mass * b.Mass / (a.Mass + b.Mass);  // of the relative motion
            const double vx = a.VX - b.VX, vy = a.VY - b.VY;
            const double kinetic = 0.5 * mass * (vx * vx + vy * vy);
            const double weight = a.ForceWeight * b.ForceWeight;
            if (kinetic + weight * (PairPotential(std::sqrt(d2)) - edge) < 0.0) {
                bound[i] = bound[j] = true;
            }
        }
    }
    return bound;
}

void AggregationGraph::Record() {
    const std::vector<bool> bound = Bound(experiment_.Particles, true);
    const std::size_t n = bound.size();
    // The share of an empty experiment is 0, which avoids dividing by zero.
    bound_ = n == 0 ? 0.0 : static_cast<double>(std::count(bound.begin(), bound.end(), true)) / n;
    temperature_.Add(units::Kelvin(experiment_.KineticTemperature()));
    boundShare_.Add(bound_);
    Recorded();
}

std::vector<Rect> AggregationGraph::Draw(Image& image, int screenClass, bool whole,
                                  double scale) const {
    const std::vector<double> temperatures = temperature_.Points();
    std::vector<double> bound = boundShare_.Points();
    for (double& b : bound) b *= 100.0;
    // The times come from the temperature series but serve both lines; this holds because Record
    // adds to both series at every step.
    TimeWindow window = WindowOf(temperature_, kSeconds, temperatures.size());
    double hottest = 100.0;
    for (const double t : temperatures) hottest = std::max(hottest, t);

    Chart chart(image.GetCanvas(), Whole(image), ChartFontsFor(screenClass, scale), scale);
    const Axis right{0.0, 100.0, false, Translate(kBoundAxis), kBlue};
    // The plot is cleared below, whole or in the parts that changed.
    chart.Limit(Rect{});
    // The temperature axis reaches at least 110 K, and a hottest point of 300 K raises it to 330
    // K.
    chart.Frame(Translate(kAggregationTitle),
                Axis{window.lo, window.hi, false, Translate(kTimeAxis)},
                Axis{0.0, hottest * 1.1, true, Translate(kTemperatureAxis), kRed}, &right, 0,
                LastFrame(0, whole));
    // The trend over the last second: a few molecules make the values flicker.
    if (whole) {
        warmth_.Forget();
        bonds_.Forget();
        lines_.Forget();
    }
    TimeLines lines{std::move(window.times), temperature_.Dropped(), {}};
    lines.lines.push_back({warmth_.Of(temperatures, temperature_.Dropped()), kRed, 2, false});
    lines.lines.push_back({bonds_.Of(bound, boundShare_.Dropped()), kBlue, 2, true});
    // The parts are worked out before anything is erased; the limit must then be set before
    // ClearPlot, so that clearing and drawing touch the same areas.
    const std::vector<Rect> parts = lines_.Parts(chart, std::move(lines), 0);
    chart.Limit(parts);
    chart.ClearPlot();
    lines_.Draw(chart);
    return parts;
}

double AggregationGraph::BoundTrend() const {
    const double b = boundShare_.RecentMean(kTrendPoints);
    return std::isfinite(b) ? b : bound_;
}

double AggregationGraph::TemperatureTrend() const {
    const double t = temperature_.RecentMean(kTrendPoints);
    return std::isfinite(t) ? t : units::Kelvin(experiment_.KineticTemperature());
}

std::string AggregationGraph::Describe() const {
    const double temperature = TemperatureTrend();
    const double share = BoundTrend();
    // The temperature must move by 5 percent to count as a trend, 15 K at 300 K, and by at least
    // 0.05 K near zero; the share must move by 5 percentage points.
    const double relative = std::max(1.0, std::fabs(temperature)) * 0.05;
    return Sentence(kAggregationSentence,
                    {Whole(temperature) + " K", std::string(Translate(Trend(temperature_, relative))),
                     Whole(share * 100.0), std::string(Translate(Trend(boundShare_, 0.05)))});
}

}  // namespace partivo
