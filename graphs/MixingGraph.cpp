#include "graphs/MixingGraph.h"

#include <algorithm>
#include <cmath>

#include "graphs/GraphSupport.h"
#include "graphs/GraphTexts.h"
#include "i18n/Catalogue.h"

namespace partivo {
namespace {

using namespace graph_text;
using graph_support::Sentence;
using graph_support::Whole;
using graph_support::TimeWindow;
using graph_support::WindowOf;

// The tenths of a second under the trend, a light shade of the blue gas.
constexpr Color kLightBlue = Rgb(150, 170, 255);

}  // namespace

MixingGraph::MixingGraph(const TDifuzijaSistem& experiment)
    : experiment_(experiment), share_(kSeconds), barrierStood_(experiment.BarrierStands()) {}

double MixingGraph::Share() const {
    // The barrier's line divides the vessel in halves, also once it is gone.
    const int middle = experiment_.Walls[kBarrierWall].X1;
    int blue = 0, left = 0;
    for (const auto& p : experiment_.Particles) {
        if (p->Style.Colour != 1) continue;
        ++blue;
        if (p->X < middle) ++left;
    }
    return blue == 0 ? 0.0 : static_cast<double>(left) / blue;
}

double MixingGraph::Trend() const {
    const double trend = share_.RecentMean(kTrendPoints);
    return std::isfinite(trend) ? trend : Share();
}

std::int64_t MixingGraph::StepsSinceRemoval() const {
    return removedAt_ < 0 ? -1 : share_.Steps() - removedAt_;
}

void MixingGraph::Record() {
    const bool barrier = experiment_.BarrierStands();
    if (barrier && !barrierStood_) {
        // Restarted: the barrier is back and the gases apart again.
        share_.Clear();
        removedAt_ = -1;
    } else if (!barrier && barrierStood_) {
        removedAt_ = share_.Steps();
    }
    barrierStood_ = barrier;
    share_.Add(Share());
    Recorded();
}

std::vector<Rect> MixingGraph::Draw(Image& image, int screenClass, bool whole,
                                  double scale) const {
    const std::vector<double> points = share_.Points();
    TimeWindow window = WindowOf(share_, kSeconds, points.size());
    Chart chart(image.GetCanvas(), Whole(image), ChartFontsFor(screenClass, scale), scale);
    // The plot is cleared below, whole or in the parts that changed.
    chart.Limit(Rect{});
    chart.Frame(Translate(kMixingTitle), Axis{window.lo, window.hi, false, Translate(kTimeAxis)},
                Axis{0.0, 100.0, false, Translate(kMixingAxis)}, nullptr, 0, LastFrame(0, whole));
    std::vector<double> percent(points.size());
    std::transform(points.begin(), points.end(), percent.begin(),
                   [](double v) { return v * 100.0; });
    if (whole) trend_.Forget();
    const std::vector<double>& trend = trend_.Of(percent, share_.Dropped());
    const double removed =
        removedAt_ < 0 ? -1.0 : static_cast<double>(removedAt_) / kStepsPerSecond;
    const bool barrierLine = removed >= window.lo;
    // New points change the lines only at their ends: the rest stands.
    // Every tenth of a second thin and light, the trend over the last second bold.
    if (whole) lines_.Forget();
    TimeLines lines{std::move(window.times), share_.Dropped(), {}};
    lines.lines.push_back({std::move(percent), kLightBlue, 1, false});
    lines.lines.push_back({trend, kBlue, 3, false});
    const std::vector<Rect> parts =
        lines_.Parts(chart, std::move(lines), barrierLine ? removedAt_ : -1);
    chart.Limit(parts);
    chart.ClearPlot();
    chart.DashedLine(window.lo, 50.0, window.hi, 50.0, kNavy, 1);
    chart.Label(window.hi, 50.0 + 100.0 * chart.TextHeight() / chart.Plot().Height() * 0.7,
                Translate(kEvenlyMixed), kNavy, true);
    if (barrierLine) {
        chart.DashedLine(removed, 0.0, removed, 100.0, kGrey, 1);
        chart.Label(removed, 8.0, Translate(kBarrierRemoved), kGrey);
    }
    lines_.Draw(chart);
    return parts;
}

std::string MixingGraph::Describe() const {
    if (removedAt_ < 0) return std::string(Translate(kMixingBarrierSentence));
    const double seconds = static_cast<double>(StepsSinceRemoval()) / kStepsPerSecond;
    return Sentence(kMixingSentence, {Whole(seconds), Whole(Trend() * 100.0)});
}

}  // namespace partivo
