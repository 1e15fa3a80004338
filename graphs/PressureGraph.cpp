#include "graphs/PressureGraph.h"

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

// The dots of the states passed through while the gas changed.
constexpr Color kTrailGrey = Rgb(150, 150, 150);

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

double VesselArea(const TTlakSistem& e) {
    return static_cast<double>(e.PistonX() - e.Walls[kLeftWall].X1) *
           (e.Walls[kBottomWall].Y1 - e.Walls[kTopWall].Y1);
}

}  // namespace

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
    const double temperature = units::Kelvin(experiment_.KineticTemperature());
    const double pressure = units::Kilopascals(experiment_.ForcePerLength());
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

std::array<Rect, 2> PressureGraph::Panels(int width, int height, double scale) {
    // Two panels side by side, above each other, or the first alone.
    const auto px = [scale](int n) { return static_cast<int>(std::lround(n * scale)); };
    const int gap = px(4);
    if (width >= px(kSideBySideWidth)) {
        const int middle = width * 11 / 20;
        return {Rect{0, 0, middle, height}, Rect{middle + gap, 0, width, height}};
    }
    if (height >= px(kStackedHeight)) {
        const int middle = height / 2;
        return {Rect{0, 0, width, middle}, Rect{0, middle + gap, width, height}};
    }
    return {Rect{0, 0, width, height}, Rect{}};
}

std::vector<Rect> PressureGraph::Draw(Image& image, int screenClass, bool whole,
                                  double scale) const {
    const ChartFonts fonts = ChartFontsFor(screenClass, scale);
    const std::array<Rect, 2> panels = Panels(image.Width(), image.Height(), scale);
    const Rect& volumePanel = panels[0];
    const Rect& heatPanel = panels[1];
    if (whole) image.GetCanvas().FillWhite(Whole(image));

    // Room for every point and for the isotherm down to the smallest vessel.
    const auto& walls = experiment_.Walls;
    const double smallest = static_cast<double>(kVolumeMinimum - walls[kLeftWall].X1) *
                            (walls[kBottomWall].Y1 - walls[kTopWall].Y1) / fullVolume_ * 100.0;
    // The isotherm's constant stands while the measurement wanders, and so does the axis.
    double highest = std::max(current_.pressure, isotherm_ / smallest);
    for (const State& s : trail_) highest = std::max(highest, s.pressure);
    const Axis pressureAxis{0.0, std::max(10.0, highest * 1.1), true, Translate(kPressureAxis)};
    // A third of a chart's text height in the layout, as Chart::TextHeight measures it.
    const int trailDot = std::max(5, MeasureText(ChartFontsFor(screenClass).text, "0").height / 3);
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

    Chart pv(image.GetCanvas(), volumePanel, fonts, scale);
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
    Chart pt(image.GetCanvas(), heatPanel, fonts, scale);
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
                    {Whole(current_.volume), Whole(current_.pressure) + " kPa",
                     Whole(current_.temperature) + " K",
                     Whole(static_cast<double>(trail_.size()))});
}

}  // namespace partivo
