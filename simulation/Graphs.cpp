#include "simulation/Graphs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>

#include "drawing/Chart.h"
#include "drawing/Pomozno.h"
#include "i18n/Catalogue.h"
#include "simulation/Controls.h"
#include "simulation/GraphTexts.h"

namespace partivo {
namespace {

using namespace graph_text;

// Colours of the program: the molecules' fuchsia, the walls' navy, the
// gauges' red, the blue gas of chapter 6.
constexpr Color kBarFill = Rgb(255, 176, 255);
constexpr Color kTrailGrey = Rgb(150, 150, 150);
constexpr Color kLightBlue = Rgb(150, 170, 255);

// A sentence of the current language with its numbers and words filled in.
std::string Sentence(std::string_view pattern, std::initializer_list<std::string> args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    return FormatMessage(Translate(pattern), views);
}

std::string Whole(double v) { return TickText(std::round(v), 0); }

Rect Whole(const Image& image) { return {0, 0, image.Width(), image.Height()}; }

bool IsMolecule(const TDelec& p) { return p.Style.Colour >= 1 && p.Style.Colour <= 3; }

// The last StepSeries::kSeconds of a series: the seconds the axis spans and
// the time of every point.
struct TimeWindow {
    double lo = 0.0;
    double hi = 0.0;
    std::vector<double> times;
};

TimeWindow WindowOf(const StepSeries& series, int seconds, std::size_t points) {
    TimeWindow w;
    const double now = static_cast<double>(series.Steps()) / kStepsPerSecond;
    w.hi = std::max(static_cast<double>(seconds), std::ceil(now / 10.0) * 10.0);
    w.lo = w.hi - seconds;
    const std::int64_t finished = series.Steps() / StepSeries::kStepsPerPoint;
    const std::int64_t first = finished - static_cast<std::int64_t>(points);
    constexpr double kPointSeconds =
        static_cast<double>(StepSeries::kStepsPerPoint) / kStepsPerSecond;
    w.times.reserve(points);
    for (std::size_t i = 0; i < points; ++i) {
        w.times.push_back((static_cast<double>(first) + static_cast<double>(i) + 0.5) *
                          kPointSeconds);
    }
    return w;
}

// Whether a share or a temperature went up or down over the last second.
std::string_view Trend(const StepSeries& s, double tolerance) {
    const double now = s.RecentMean(kTrendPoints);
    const double before = s.RecentMean(kTrendPoints, kTrendPoints);  // the second before it
    if (!std::isfinite(now) || !std::isfinite(before)) return kSteady;
    if (now > before + tolerance) return kRising;
    if (now < before - tolerance) return kFalling;
    return kSteady;
}

}  // namespace

ChartFrame* ExperimentGraph::LastFrame(int i, bool whole) const {
    ChartFrame& frame = frames_[static_cast<std::size_t>(i)];
    if (whole) frame = {};
    return &frame;
}

void ExperimentGraph::Recorded() {
    if (++steps_ % kStepsPerDrawing == 0) Changed();
}

// --- SeriesTrend -----------------------------------------------------------------

const std::vector<double>& SeriesTrend::Of(const std::vector<double>& points, std::int64_t first) {
    const auto n = static_cast<std::int64_t>(points.size());
    const auto held = static_cast<std::int64_t>(points_.size());
    // points[i] was points_[i + shift], for i in [lo, hi), if they are the same.
    const std::int64_t shift = first - first_;
    std::int64_t lo = std::max<std::int64_t>(0, -shift), hi = std::min(n, held - shift);
    if (hi <= lo || std::memcmp(points.data() + lo, points_.data() + lo + shift,
                                static_cast<std::size_t>(hi - lo) * sizeof(double)) != 0) {
        lo = hi = 0;
    }
    // The means over the same points as before, added in the same order,
    // are the same: those of [from, to) are taken over.
    std::int64_t from = lo + span_ - 1, to = hi;
    std::vector<double> means(points.size(), std::numeric_limits<double>::quiet_NaN());
    if (from < to) {
        std::copy(means_.begin() + (from + shift), means_.begin() + (to + shift),
                  means.begin() + from);
    } else {
        from = to = n;
    }
    const auto work = [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            if (!std::isfinite(points[static_cast<std::size_t>(i)])) continue;
            double sum = 0.0;
            int count = 0;
            for (std::int64_t j = std::max<std::int64_t>(0, i - span_ + 1); j <= i; ++j) {
                const double x = points[static_cast<std::size_t>(j)];
                if (!std::isfinite(x)) continue;
                sum += x;
                ++count;
            }
            means[static_cast<std::size_t>(i)] = sum / count;
        }
    };
    work(0, from);
    work(to, n);
    first_ = first;
    points_ = points;
    means_ = std::move(means);
    return means_;
}

// --- StepSeries ------------------------------------------------------------------

StepSeries::StepSeries(int seconds)
    : points_(static_cast<std::size_t>(seconds) * kStepsPerSecond / kStepsPerPoint) {}

void StepSeries::Add(double value) {
    sum_ += value;
    ++steps_;
    if (steps_ % kStepsPerPoint != 0) return;
    points_[next_] = sum_ / kStepsPerPoint;
    next_ = (next_ + 1) % points_.size();
    count_ = std::min(count_ + 1, points_.size());
    sum_ = 0.0;
}

void StepSeries::Clear() {
    next_ = 0;
    count_ = 0;
    sum_ = 0.0;
    steps_ = 0;
}

std::vector<double> StepSeries::Points() const {
    // The ring's oldest points up to its end, then those from its start.
    const std::size_t oldest = (next_ + points_.size() - count_) % points_.size();
    const std::size_t first = std::min(count_, points_.size() - oldest);
    std::vector<double> out(points_.begin() + static_cast<std::ptrdiff_t>(oldest),
                            points_.begin() + static_cast<std::ptrdiff_t>(oldest + first));
    out.insert(out.end(), points_.begin(),
               points_.begin() + static_cast<std::ptrdiff_t>(count_ - first));
    return out;
}

double StepSeries::RecentMean(int points, int skip) const {
    const std::size_t from = static_cast<std::size_t>(std::max(skip, 0));
    if (from >= count_) return std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = std::min(count_ - from, static_cast<std::size_t>(std::max(points, 0)));
    if (n == 0) return std::numeric_limits<double>::quiet_NaN();
    double sum = 0.0;
    for (std::size_t i = from + 1; i <= from + n; ++i) {
        sum += points_[(next_ + points_.size() - i) % points_.size()];
    }
    return sum / static_cast<double>(n);
}

// --- SpeedGraph ------------------------------------------------------------------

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

std::vector<Rect> SpeedGraph::Draw(Image& image, int screenClass, bool whole) const {
    if (whole) {
        curve_ = {};
        legend_ = {};
        drawn_ = {};
    }
    const std::array<int, kBins> bins = Histogram();
    const double total = std::max(1, SampleCount());
    const double top = kBins * kBinWidth;
    const double s = CurveSpeed(MostProbableSpeed(), image.Height());
    double highest = std::max(shareScale_, MaxwellShare(s, s) * 100.0);
    for (const int b : bins) highest = std::max(highest, b / total * 100.0);

    const LegendEntry legend[] = {{Mark::Bar, kFuchsia, Translate(kSpeedMeasured)},
                                  {Mark::Line, kNavy, Translate(kSpeedExpected)}};
    Chart chart(image.GetCanvas(), Whole(image), ChartFontsFor(screenClass));
    // The plot is cleared below, whole or in part.
    chart.Limit(Rect{});
    chart.Frame(Translate(kSpeedTitle), Axis{0.0, top, false, Translate(kSpeedAxis)},
                Axis{0.0, std::max(5.0, highest), true, Translate(kSpeedShareAxis)}, nullptr,
                chart.LegendHeight(std::size(legend)), LastFrame(0, whole));
    const Rect plot = chart.Plot();

    // Every bar's top row as Bar draws it, the plot's bottom for none.
    Drawn now{true, screenClass, s, {}, std::string(legend[0].text), std::string(legend[1].text)};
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
    if (chart.Changed() == plot && drawn_.valid && drawn_.screenClass == screenClass &&
        drawn_.speed == s && drawn_.measured == now.measured && drawn_.expected == now.expected) {
        for (int b = 0; b < kBins; ++b) {
            const int was = drawn_.tops[static_cast<std::size_t>(b)];
            const int is = now.tops[static_cast<std::size_t>(b)];
            if (was == is) continue;
            const int left = static_cast<int>(std::lround(chart.PixelX(b * kBinWidth)));
            const int right = static_cast<int>(std::lround(chart.PixelX((b + 1) * kBinWidth)));
            const Rect part =
                Intersection({left, std::min(was, is), right, std::max(was, is) + 1}, plot);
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
            points_.xs.push_back(v);
            points_.ys.push_back(MaxwellShare(v, s) * 100.0);
        }
    }
    chart.Limit(parts);
    chart.ClearPlot();
    if (SampleCount() > 0) {
        for (int b = 0; b < kBins; ++b) {
            if (!redrawn[static_cast<std::size_t>(b)]) continue;
            chart.Bar(b * kBinWidth, (b + 1) * kBinWidth,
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
    return Sentence(kSpeedSentence, {Whole((static_cast<double>(most) + 0.5) * kBinWidth),
                                     Whole(MostProbableSpeed())});
}

// --- PressureGraph ---------------------------------------------------------------

namespace {

struct DataPoint {
    double x, y;
};

// Whether `a` lies farther from `from` than `b` does, in pixels of the chart.
bool Farther(const Chart& chart, DataPoint from, DataPoint a, DataPoint b) {
    const auto distance = [&](DataPoint p) {
        return std::hypot(chart.PixelX(p.x) - chart.PixelX(from.x),
                          chart.PixelY(p.y) - chart.PixelY(from.y));
    };
    return distance(a) > distance(b);
}

// `drawn`, or `now` once it differs from it by more than half a percent: a
// line drawn for the pressure measured stands while the measurement
// wanders, at most a pixel from where `now` would put it.
double Standing(double drawn, double now) {
    constexpr double kTolerance = 0.005;
    if (!(now > 0.0) || !std::isfinite(now)) return now;
    return drawn > 0.0 && std::fabs(now / drawn - 1.0) <= kTolerance ? drawn : now;
}

double VesselArea(const TSistem& e) {
    return static_cast<double>(e.Walls[2].X1 - e.Walls[1].X1) * (e.Walls[3].Y1 - e.Walls[4].Y1);
}

}  // namespace

void PanelMarks::Dot(double x, double y, int size, Color color) {
    ops.push_back({kDot, x, y, size, color});
}

std::vector<PlacedMark> PanelMarks::Places(const Chart& chart) const {
    std::vector<PlacedMark> places;
    places.reserve(ops.size());
    for (const Op& op : ops) {
        Rect box;
        switch (op.kind) {
            case kDot:
                box = chart.DotBox(op.x, op.y, op.size);
                break;
            case kRing:
                box = chart.RingBox(op.x, op.y, op.size);
                break;
            case kLabel:
                box = chart.LabelBox(op.x, op.y, op.text, op.alignRight);
                break;
            case kDashes:
                box = chart.Plot();
                break;
        }
        // A dot, ring or name stands on whole pixels, where its box puts it:
        // it changes only when that moves, not with every fraction of a pixel.
        const bool dashes = op.kind == kDashes;
        places.push_back({{static_cast<double>(op.kind), dashes ? op.x : box.left,
                           dashes ? op.y : box.top, static_cast<double>(op.size),
                           static_cast<double>(op.color), op.alignRight ? 1.0 : 0.0},
                          std::hash<std::string_view>{}(op.text),
                          box});
    }
    return places;
}

void PanelMarks::Draw(Chart& chart) const {
    for (const Op& op : ops) {
        switch (op.kind) {
            case kDot:
                chart.Dot(op.x, op.y, op.size, op.color);
                break;
            case kRing:
                chart.Ring(op.x, op.y, op.size, op.color);
                break;
            case kLabel:
                chart.Label(op.x, op.y, op.text, op.color, op.alignRight);
                break;
            case kDashes:
                chart.DashedPolyline(xs, ys, op.color, op.size);
                break;
        }
    }
}

PressureGraph::PressureGraph(const TTlakSistem& experiment)
    : experiment_(experiment), fullVolume_(VesselArea(experiment)) {}

void PressureGraph::Commit() {
    trail_.push_back(current_);
    if (trail_.size() > kMaxTrail) trail_.erase(trail_.begin());
}

void PressureGraph::Record() {
    Track();
    isotherm_ = Standing(isotherm_, current_.pressure * current_.volume);
    slope_ = current_.temperature > 0.0 ? Standing(slope_, current_.pressure / current_.temperature)
                                        : 0.0;
    Recorded();
}

void PressureGraph::Track() {
    constexpr int kWindow = TTlakSistem::kPressureWindow;
    const double volume = VesselArea(experiment_) / fullVolume_ * 100.0;
    const double temperature = experiment_.KineticTemperature();
    const double pressure = experiment_.Pressure() * 100.0;
    volumes_[static_cast<std::size_t>(next_)] = volume;
    temperatures_[static_cast<std::size_t>(next_)] = temperature;
    next_ = (next_ + 1) % kWindow;
    filled_ = std::min(filled_ + 1, kWindow);

    // Collisions change the kinetic energy only in its last digits.
    if (lastVolume_ < 0.0) current_ = {volume, pressure, temperature, false};
    const bool changed = lastVolume_ < 0.0 || volume != lastVolume_ ||
                         std::fabs(temperature - lastTemperature_) > 1e-6 * lastTemperature_;
    if (changed) {
        if (current_.settled) Commit();
        passed_ = current_;
        stepsSinceChange_ = 0;
        settledSum_ = 0.0;
        settledSteps_ = 0;
    } else {
        ++stepsSinceChange_;
    }
    lastVolume_ = volume;
    lastTemperature_ = temperature;

    if (stepsSinceChange_ >= kWindow) {
        // The manometer's window holds only this state: measure it for as long as it stands.
        settledSum_ += pressure;
        ++settledSteps_;
        current_ = {volume, settledSum_ / settledSteps_, temperature, true};
        return;
    }
    // A changing state: the volume and temperature over the manometer's window.
    double v = 0.0, t = 0.0, weights = 0.0;
    for (int age = 0; age < filled_; ++age) {
        const auto i = static_cast<std::size_t>((next_ - 1 - age + 2 * kWindow) % kWindow);
        const double w = TTlakSistem::PressureWeight(age);
        v += w * volumes_[i];
        t += w * temperatures_[i];
        weights += w;
    }
    current_ = {v / weights, pressure, t / weights, false};
    if (++stepsSincePoint_ < 5) return;
    stepsSincePoint_ = 0;
    // A point where the gas went, not where the needle trembled.
    const bool moved =
        std::fabs(current_.volume - passed_.volume) > 0.3 ||
        std::fabs(current_.temperature - passed_.temperature) > 0.005 * passed_.temperature;
    if (!moved) return;
    Commit();
    passed_ = current_;
}

void PressureGraph::Clear() {
    trail_.clear();
    Changed();
}

std::vector<Rect> PressureGraph::Draw(Image& image, int screenClass, bool whole) const {
    const ChartFonts fonts = ChartFontsFor(screenClass);
    const int w = image.Width(), h = image.Height();
    // Two panels side by side, above each other, or the first alone.
    Rect volumePanel = Whole(image);
    Rect heatPanel{};
    constexpr int kGap = 4;
    if (w >= kSideBySideWidth) {
        volumePanel.right = w * 11 / 20;
        heatPanel = {volumePanel.right + kGap, 0, w, h};
    } else if (h >= kStackedHeight) {
        volumePanel.bottom = h / 2;
        heatPanel = {0, volumePanel.bottom + kGap, w, h};
    }
    if (whole) image.GetCanvas().FillWhite(Whole(image));

    // Room for every point and for the isotherm down to the smallest vessel.
    const double smallest = static_cast<double>(kVolumeMinimum - experiment_.Walls[1].X1) *
                            (experiment_.Walls[3].Y1 - experiment_.Walls[4].Y1) / fullVolume_ *
                            100.0;
    // The isotherm's constant stands while the measurement wanders, and so does the axis.
    double highest = std::max(current_.pressure, isotherm_ / smallest);
    for (const State& s : trail_) highest = std::max(highest, s.pressure);
    const Axis pressureAxis{0.0, std::max(10.0, highest * 1.1), true, Translate(kPressureAxis)};
    // A chart's text height, as Chart::TextHeight measures it.
    const int trailDot = std::max(5, MeasureText(fonts.text, "0").height / 3);
    const auto trail = [&](PanelMarks& marks, const State& s, double x) {
        if (s.settled) {
            marks.Dot(x, s.pressure, trailDot, kNavy);
        } else {
            marks.Dot(x, s.pressure, 3, kTrailGrey);
        }
    };
    const auto now = [](const Chart& chart, PanelMarks& marks, double x, double y, bool nearRight) {
        marks.ops.push_back({PanelMarks::kRing, x, y, 12, kRed});
        marks.Dot(x, y, 4, kRed);
        const double above = (chart.YScale().hi - chart.YScale().lo) * chart.TextHeight() /
                             std::max(1, chart.Plot().Height());
        marks.ops.push_back({PanelMarks::kLabel,
                             nearRight ? x - (chart.XScale().hi - chart.XScale().lo) * 0.02 : x,
                             y + above, 0, kRed, Translate(kNowState), nearRight});
    };
    std::vector<Rect> parts;
    // The marks of a panel; a frame kept, only the boxes of those that moved are drawn again.
    const auto draw = [&](Chart& chart, PanelMarks& marks, int panel) {
        if (whole) drawn_[static_cast<std::size_t>(panel)].Forget();
        const std::vector<Rect> changed =
            drawn_[static_cast<std::size_t>(panel)].Parts(chart, marks.Places(chart));
        if (changed.empty()) return;
        chart.Limit(changed);
        chart.ClearPlot();
        marks.Draw(chart);
        parts.insert(parts.end(), changed.begin(), changed.end());
    };

    Chart pv(image.GetCanvas(), volumePanel, fonts);
    pv.Limit(Rect{});
    pv.Frame(Translate(kVolumeTitle), Axis{0.0, 100.0, false, Translate(kVolumeAxis)}, pressureAxis,
             nullptr, 0, LastFrame(0, whole));
    PanelMarks volumeMarks;
    if (isotherm_ > 0.0) {
        // The isotherm through the current state: p x V stays the same.
        const double k = isotherm_;
        const double from = std::max(1.0, k / pv.YScale().hi);
        for (int i = 0; i <= 80; ++i) {
            const double v = from + (100.0 - from) * i / 80.0;
            volumeMarks.xs.push_back(v);
            volumeMarks.ys.push_back(k / v);
        }
        volumeMarks.ops.push_back({PanelMarks::kDashes, k, 0.0, 2, kBlue});
        // Named where it is steep, right of a point and half a line up (the
        // curve falls away below the name), or near its end, left of a point
        // and half a line down (the curve rises away above it): whichever is
        // farther from the current state.
        const double steep = k / (0.75 * pv.YScale().hi);
        const double end = 88.0;
        const bool atEnd =
            !Farther(pv, {current_.volume, current_.pressure}, {steep, k / steep}, {end, k / end});
        const double halfLine = (pv.YScale().hi - pv.YScale().lo) * pv.TextHeight() /
                                (2.0 * std::max(1, pv.Plot().Height()));
        const double at = atEnd ? end : steep;
        volumeMarks.ops.push_back({PanelMarks::kLabel, at, k / at + (atEnd ? -halfLine : halfLine),
                                   0, kBlue, Translate(kSameTemperature), atEnd});
    }
    for (const State& s : trail_) trail(volumeMarks, s, s.volume);
    now(pv, volumeMarks, current_.volume, current_.pressure, current_.volume > 80.0);
    draw(pv, volumeMarks, 0);

    if (heatPanel.right <= heatPanel.left) return whole ? std::vector<Rect>{Whole(image)} : parts;
    // Pressure and temperature at this volume: a straight line through zero.
    double hottest = current_.temperature;
    for (const State& s : trail_) {
        if (std::fabs(s.volume - current_.volume) < 1.0) hottest = std::max(hottest, s.temperature);
    }
    Chart pt(image.GetCanvas(), heatPanel, fonts);
    pt.Limit(Rect{});
    // The temperature wanders in its last digits; the axis ends on a whole
    // tick all the same, and with its end whole the frame is not laid out anew.
    pt.Frame(
        Translate(kHeatTitle),
        Axis{0.0, std::ceil(std::max(100.0, hottest * 1.15)), true, Translate(kTemperatureAxis)},
        pressureAxis, nullptr, 0, LastFrame(1, whole));
    PanelMarks heatMarks;
    if (slope_ > 0.0) {
        const double top = pt.XScale().hi;
        const double slope = slope_;
        heatMarks.xs = {0.0, top};
        heatMarks.ys = {0.0, slope * top};
        heatMarks.ops.push_back({PanelMarks::kDashes, slope, 0.0, 2, kBlue});
        // Written left of a point of the rising line and a little more than
        // half a line up: the line is highest at the name's right end, where
        // the name's foot stands clear of it.
        const double low = 0.35 * top, high = 0.65 * top;
        const double at = Farther(pt, {current_.temperature, current_.pressure}, {low, slope * low},
                                  {high, slope * high})
                              ? low
                              : high;
        const double halfLine = (pt.YScale().hi - pt.YScale().lo) * pt.TextHeight() /
                                (2.0 * std::max(1, pt.Plot().Height()));
        heatMarks.ops.push_back({PanelMarks::kLabel, at, slope * at + 1.3 * halfLine, 0, kBlue,
                                 Translate(kSameVolume), true});
    }
    for (const State& s : trail_) {
        if (std::fabs(s.volume - current_.volume) < 1.0) trail(heatMarks, s, s.temperature);
    }
    now(pt, heatMarks, current_.temperature, current_.pressure,
        current_.temperature > 0.8 * pt.XScale().hi);
    draw(pt, heatMarks, 1);
    if (whole) return {Whole(image)};
    return parts;
}

std::string PressureGraph::Describe() const {
    return Sentence(kPressureSentence,
                    {Whole(current_.volume), Whole(current_.pressure), Whole(current_.temperature),
                     Whole(static_cast<double>(trail_.size()))});
}

// --- MixingGraph -----------------------------------------------------------------

MixingGraph::MixingGraph(const TDifuzijaSistem& experiment)
    : experiment_(experiment), share_(kSeconds), lastWallCount_(experiment.WallCount) {}

double MixingGraph::Share() const {
    // The barrier's line divides the vessel in halves, also once it is gone.
    const int middle = experiment_.Walls[5].X1;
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
    const int walls = experiment_.WallCount;
    if (walls == 5 && lastWallCount_ != 5) {
        // Restarted: the barrier is back and the gases apart again.
        share_.Clear();
        removedAt_ = -1;
    } else if (walls != 5 && lastWallCount_ == 5) {
        removedAt_ = share_.Steps();
    }
    lastWallCount_ = walls;
    share_.Add(Share());
    Recorded();
}

std::vector<Rect> MixingGraph::Draw(Image& image, int screenClass, bool whole) const {
    const std::vector<double> points = share_.Points();
    TimeWindow window = WindowOf(share_, kSeconds, points.size());
    Chart chart(image.GetCanvas(), Whole(image), ChartFontsFor(screenClass));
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

// --- AggregationGraph ------------------------------------------------------------

AggregationGraph::AggregationGraph(const TTekocinaSistem& experiment)
    : experiment_(experiment), temperature_(kSeconds), boundShare_(kSeconds) {}

double AggregationGraph::PairPotential(double r) {
    // MolecularForce is 10^7 (0.1 / r^2 - 300000 / r^5), attraction
    // positive, held at its value at 50 below 50.
    constexpr double kClamp = 50.0;
    const auto beyond = [](double d) { return -1e7 * (0.1 / d - 75000.0 / (d * d * d * d)); };
    if (r >= kClamp) return beyond(r);
    constexpr double kClamp5 = kClamp * kClamp * kClamp * kClamp * kClamp;
    const double force = 1e7 * (0.1 / (kClamp * kClamp) - 300000.0 / kClamp5);
    return beyond(kClamp) - force * (kClamp - r);
}

std::vector<bool> AggregationGraph::Bound(const std::vector<std::unique_ptr<TDelec>>& particles,
                                          bool attraction) {
    const std::size_t n = particles.size();
    std::vector<bool> bound(n, false);
    if (!attraction) return bound;
    // Squares compared: this runs for every pair at every step, shown or not.
    constexpr double kBond2 = kBondDistance * kBondDistance;
    const double edge = PairPotential(kBondDistance);
    for (std::size_t i = 0; i < n; ++i) {
        const TDelec& a = *particles[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const TDelec& b = *particles[j];
            const double dx = a.X - b.X, dy = a.Y - b.Y;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= kBond2) continue;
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
    bound_ = n == 0 ? 0.0 : static_cast<double>(std::count(bound.begin(), bound.end(), true)) / n;
    temperature_.Add(experiment_.KineticTemperature());
    boundShare_.Add(bound_);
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
    // The trend over the last second: a few molecules make the values flicker.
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

double AggregationGraph::BoundTrend() const {
    const double b = boundShare_.RecentMean(kTrendPoints);
    return std::isfinite(b) ? b : bound_;
}

double AggregationGraph::TemperatureTrend() const {
    const double t = temperature_.RecentMean(kTrendPoints);
    return std::isfinite(t) ? t : experiment_.KineticTemperature();
}

std::string AggregationGraph::Describe() const {
    const double temperature = TemperatureTrend();
    const double share = BoundTrend();
    const double relative = std::max(1.0, std::fabs(temperature)) * 0.05;
    return Sentence(kAggregationSentence,
                    {Whole(temperature), std::string(Translate(Trend(temperature_, relative))),
                     Whole(share * 100.0), std::string(Translate(Trend(boundShare_, 0.05)))});
}

}  // namespace partivo
