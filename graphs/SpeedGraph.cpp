#include "graphs/SpeedGraph.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "graphs/GraphSupport.h"
#include "graphs/GraphTexts.h"
#include "i18n/Catalogue.h"
#include "simulation/Units.h"

namespace partivo {
namespace {

using namespace graph_text;
using graph_support::Sentence;
using graph_support::Whole;

// The bars' fill, a light shade of the molecules' fuchsia.
constexpr Color kBarFill = Rgb(255, 176, 255);

bool IsMolecule(const TDelec& p) { return p.Style.Colour >= 1 && p.Style.Colour <= 3; }

}  // namespace

SpeedGraph::SpeedGraph(const TSistem& experiment, int windowSteps)
    : experiment_(experiment), windowSteps_(std::max(1, windowSteps)) {
    for (std::size_t i = 0; i < experiment.Particles.size(); ++i) {
        if (IsMolecule(*experiment.Particles[i])) molecules_.push_back(static_cast<int>(i));
    }
    binOf_.resize(static_cast<std::size_t>(windowSteps_) * molecules_.size());
}

void SpeedGraph::Record() {
    // The oldest row, once the window is full, gives way to this step's.
    const bool full = rows_ == windowSteps_;
    std::uint8_t* row = binOf_.data() + static_cast<std::size_t>(row_) * molecules_.size();
    for (std::size_t k = 0; k < molecules_.size(); ++k) {
        const TDelec& p = *experiment_.Particles[static_cast<std::size_t>(molecules_[k])];
        // Speeds are far from overflowing a square: no need for hypot's care.
        const double bin = std::sqrt(p.VX * p.VX + p.VY * p.VY) / kBinWidth;
        const auto b = static_cast<std::uint8_t>(std::clamp(bin, 0.0, kBins - 1.0));
        if (full) --counts_[row[k]];
        row[k] = b;
        ++counts_[b];
    }
    row_ = (row_ + 1) % windowSteps_;
    rows_ = std::min(rows_ + 1, windowSteps_);
    const std::int64_t revision = Revision();
    Recorded();
    if (Revision() == revision || molecules_.empty()) return;
    // Room for a tenth more than the highest bar or the curve's peak,
    // until they outgrow it or fall to half of it.
    const double total = SampleCount();
    double highest = MaxwellShare(MostProbableSpeed(), MostProbableSpeed()) * 100.0;
    for (const int b : counts_) highest = std::max(highest, b / total * 100.0);
    if (highest > shareScale_ || highest < 0.5 * shareScale_) shareScale_ = 1.1 * highest;
}

std::array<int, SpeedGraph::kBins> SpeedGraph::Histogram() const { return counts_; }

int SpeedGraph::SampleCount() const { return rows_ * static_cast<int>(molecules_.size()); }

double SpeedGraph::MostProbableSpeed() const {
    // Every particle, dust grain or molecule, carries the same kinetic
    // energy on average: a molecule's mean square speed is the particles'
    // mean m v^2 over its mass. The molecules alone trade energy with the
    // grains, so theirs wanders by a fifth about it.
    if (molecules_.empty()) return 0.0;
    double sum = 0.0;
    for (const auto& p : experiment_.Particles) sum += p->Mass * (p->VX * p->VX + p->VY * p->VY);
    const double mass = experiment_.Particles[static_cast<std::size_t>(molecules_.front())]->Mass;
    return std::sqrt(sum / (2.0 * mass * static_cast<double>(experiment_.Particles.size())));
}

double SpeedGraph::MaxwellShare(double speed, double s) {
    // The Maxwell distribution in two dimensions: v / s^2 * exp(-v^2 / (2 s^2)).
    if (s <= 0.0) return 0.0;
    return speed / (s * s) * std::exp(-speed * speed / (2.0 * s * s)) * kBinWidth;
}

double SpeedGraph::ExpectedShare(double speed) const {
    return MaxwellShare(speed, MostProbableSpeed());
}

double SpeedGraph::CurveSpeed(double speed, int height) {
    // With u = v / s the curve stands u exp(-u^2 / 2) / s high; per change
    // of ln s it moves by at most 0.83 / s (the largest u |u^2 - 2|
    // exp(-u^2 / 2)), 1.37 times its peak, and the peak lies in the plot,
    // less high than the image. Rounding ln s to steps of 1 / (4 height)
    // moves a point by at most 1.37 / 8 of a pixel.
    if (!(speed > 0.0) || !std::isfinite(speed)) return speed;
    const double step = 1.0 / (4.0 * std::max(1, height));
    return std::exp(std::round(std::log(speed) / step) * step);
}

std::vector<Rect> SpeedGraph::Draw(Image& image, int screenClass, bool whole,
                                  double scale) const {
    if (whole) {
        curve_ = {};
        legend_ = {};
        drawn_ = {};
    }
    const std::array<int, kBins> bins = Histogram();
    const double total = std::max(1, SampleCount());
    // The speed axis in m/s; the bins and the curve are in the program's units.
    const double u = units::MetresPerSecond(1.0);
    const double top = kBins * kBinWidth;
    const double s = CurveSpeed(MostProbableSpeed(), image.Height());
    double highest = std::max(shareScale_, MaxwellShare(s, s) * 100.0);
    for (const int b : bins) highest = std::max(highest, b / total * 100.0);

    const LegendEntry legend[] = {{Mark::Bar, kFuchsia, Translate(kSpeedMeasured)},
                                  {Mark::Line, kNavy, Translate(kSpeedExpected)}};
    Chart chart(image.GetCanvas(), Whole(image), ChartFontsFor(screenClass, scale), scale);
    // The plot is cleared below, whole or in part.
    chart.Limit(Rect{});
    chart.Frame(Translate(kSpeedTitle), Axis{0.0, top * u, false, Translate(kSpeedAxis)},
                Axis{0.0, std::max(5.0, highest), true, Translate(kSpeedShareAxis)}, nullptr,
                chart.LegendHeight(std::size(legend)), LastFrame(0, whole));
    const Rect plot = chart.Plot();

    // Every bar's top row as Bar draws it, the plot's bottom for none.
    Drawn now{true,  screenClass, scale, s, {}, std::string(legend[0].text),
              std::string(legend[1].text)};
    for (int b = 0; b < kBins; ++b) {
        const double share = bins[static_cast<std::size_t>(b)] / total * 100.0;
        const int row = static_cast<int>(std::lround(chart.PixelY(share)));
        now.tops[static_cast<std::size_t>(b)] =
            SampleCount() > 0 ? std::min(row, plot.bottom) : plot.bottom;
    }
    // With the frame, the curve and the legend as they were, only the rows
    // between a bar's old and new top change.
    // A part lies in its bar's columns, where no other bar reaches.
    std::vector<Rect> parts;
    std::array<bool, kBins> redrawn{};
    if (chart.Changed() == plot && drawn_.valid && drawn_.screenClass == screenClass && drawn_.scale == scale &&
        drawn_.speed == s && drawn_.measured == now.measured && drawn_.expected == now.expected) {
        for (int b = 0; b < kBins; ++b) {
            const int was = drawn_.tops[static_cast<std::size_t>(b)];
            const int is = now.tops[static_cast<std::size_t>(b)];
            if (was == is) continue;
            const int left = static_cast<int>(std::lround(chart.PixelX(b * kBinWidth * u)));
            const int right = static_cast<int>(std::lround(chart.PixelX((b + 1) * kBinWidth * u)));
            // Down to the old or new top's edge line.
            const Rect part = Intersection(
                {left, std::min(was, is), right, std::max(was, is) + chart.Px(1)}, plot);
            if (part.Empty()) continue;
            parts.push_back(part);
            redrawn[static_cast<std::size_t>(b)] = true;
        }
    } else {
        parts.push_back(chart.Changed());
        redrawn.fill(true);
    }
    drawn_ = now;

    // The curve, one point every three pixels.
    const int points = std::max(2, plot.Width() / 3);
    if (points_.speed != s || points_.xs.size() != static_cast<std::size_t>(points) + 1) {
        points_ = {s, {}, {}};
        for (int i = 0; i <= points; ++i) {
            const double v = top * i / points;
            points_.xs.push_back(v * u);
            points_.ys.push_back(MaxwellShare(v, s) * 100.0);
        }
    }
    chart.Limit(parts);
    chart.ClearPlot();
    if (SampleCount() > 0) {
        for (int b = 0; b < kBins; ++b) {
            if (!redrawn[static_cast<std::size_t>(b)]) continue;
            chart.Bar(b * kBinWidth * u, (b + 1) * kBinWidth * u,
                      bins[static_cast<std::size_t>(b)] / total * 100.0, kBarFill, kFuchsia);
        }
    }
    chart.Polyline(points_.xs, points_.ys, kNavy, 2, false, &curve_);
    chart.Legend(legend, false, &legend_);
    return parts;
}

std::string SpeedGraph::Describe() const {
    if (SampleCount() == 0) return std::string(Translate(kSpeedEmptySentence));
    const std::array<int, kBins> bins = Histogram();
    const auto most = std::max_element(bins.begin(), bins.end()) - bins.begin();
    const auto speed = [](double v) { return Whole(units::MetresPerSecond(v)) + " m/s"; };
    return Sentence(kSpeedSentence, {speed((static_cast<double>(most) + 0.5) * kBinWidth),
                                     speed(MostProbableSpeed())});
}

}  // namespace partivo
