#include "graphs/AggregationGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    const double now = s.RecentMean(10);
    const double before = s.RecentMean(10, 10);  // the second before it
    if (!std::isfinite(now) || !std::isfinite(before)) return kSteady;
    if (now > before + tolerance) return kRising;
    if (now < before - tolerance) return kFalling;
    return kSteady;
}

}  // namespace

AggregationGraph::AggregationGraph(const TTekocinaSistem& experiment)
    : experiment_(experiment),
      together_(experiment.Particles.size() * experiment.Particles.size()),
      temperature_(kSeconds),
      boundShare_(kSeconds) {}

void AggregationGraph::Record() {
    const std::size_t n = experiment_.Particles.size();
    std::vector<bool> bound(n, false);
    // Squares compared: this runs for every pair at every step, shown or not.
    constexpr double kBond2 = kBondDistance * kBondDistance;
    for (std::size_t i = 0; i < n; ++i) {
        const TDelec& a = *experiment_.Particles[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const TDelec& b = *experiment_.Particles[j];
            const double dx = a.X - b.X, dy = a.Y - b.Y;
            int& steps = together_[i * n + j];
            steps = dx * dx + dy * dy < kBond2 ? steps + 1 : 0;
            if (steps >= kBondSteps) bound[i] = bound[j] = true;
        }
    }
    bound_ = n == 0 ? 0.0 : static_cast<double>(std::count(bound.begin(), bound.end(), true)) / n;
    temperature_.Add(units::Kelvin(experiment_.KineticTemperature()));
    // Until a bond can have lasted long enough, nobody is known to be bound.
    ++recorded_;
    boundShare_.Add(recorded_ > kBondSteps ? bound_ : std::numeric_limits<double>::quiet_NaN());
    Recorded();
}

std::vector<Rect> AggregationGraph::Draw(Image& image, int screenClass, bool whole) const {
    const std::vector<double> temperatures = temperature_.Points();
    std::vector<double> bound = boundShare_.Points();
    for (double& b : bound) b *= 100.0;
    TimeWindow window = WindowOf(temperature_, kSeconds, temperatures.size());
    double hottest = 100.0;
    for (const double t : temperatures) hottest = std::max(hottest, t);

    Chart chart(image.GetCanvas(), Whole(image), ChartFontsFor(screenClass));
    const Axis right{0.0, 100.0, false, Translate(kBoundAxis), kBlue};
    // The plot is cleared below, whole or in the parts that changed.
    chart.Limit(Rect{});
    chart.Frame(Translate(kAggregationTitle),
                Axis{window.lo, window.hi, false, Translate(kTimeAxis)},
                Axis{0.0, hottest * 1.1, true, Translate(kTemperatureAxis), kRed}, &right, 0,
                LastFrame(0, whole));
    // The trend over a second: a few molecules make the values flicker.
    if (whole) {
        warmth_.Forget();
        bonds_.Forget();
        lines_.Forget();
    }
    TimeLines lines{std::move(window.times), temperature_.Dropped(), {}};
    lines.lines.push_back({warmth_.Of(temperatures, temperature_.Dropped()), kRed, 2, false});
    lines.lines.push_back({bonds_.Of(bound, boundShare_.Dropped()), kBlue, 2, true});
    const std::vector<Rect> parts = lines_.Parts(chart, std::move(lines), 0);
    chart.Limit(parts);
    chart.ClearPlot();
    lines_.Draw(chart);
    return parts;
}

std::string AggregationGraph::Describe() const {
    const double t = temperature_.RecentMean(10);
    const double temperature = std::isfinite(t) ? t : units::Kelvin(experiment_.KineticTemperature());
    const double b = boundShare_.RecentMean(10);
    const double share = std::isfinite(b) ? b : bound_;
    const double relative = std::max(1.0, std::fabs(temperature)) * 0.05;
    return Sentence(kAggregationSentence,
                    {Whole(temperature) + " K", std::string(Translate(Trend(temperature_, relative))),
                     Whole(share * 100.0), std::string(Translate(Trend(boundShare_, 0.05)))});
}

}  // namespace partivo
