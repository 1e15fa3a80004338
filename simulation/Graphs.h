// The graphs beside the experiments. Each one reads its experiment's state
// after every Step (it never changes it, so the motion is the same with the
// graph shown or not), keeps what it needs of the last seconds, and draws
// itself into an image of its own when it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Chart.h"
#include "platform/Image.h"
#include "platform/Types.h"
#include "simulation/Sistemi.h"

namespace partivo {

// The three 30 ms timers step an experiment about 100 times a second; the
// graphs count their seconds in steps.
inline constexpr int kStepsPerSecond = 100;

class ExperimentGraph {
  public:
    virtual ~ExperimentGraph() = default;
    // After every Step of the experiment.
    virtual void Record() = 0;
    // Grows when the picture has changed enough to be drawn again: every
    // kStepsPerDrawing steps, and at once after a Clear. Five pictures a
    // second follow the graphs' slow change, at a fraction of the cost of
    // redrawing them with every frame of the display.
    static constexpr int kStepsPerDrawing = kStepsPerSecond / 5;
    std::int64_t Revision() const { return revision_; }
    // Draws the graph over the whole image, with the fonts of the screen
    // class. Unless `whole`, the image is taken to hold the graph's last
    // drawing, whose frames (titles, axes, numbers) are kept where they have
    // not changed. Returns the parts of the image drawn anew, which do not
    // overlap.
    virtual std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true) const = 0;
    // One sentence saying what the graph shows now, for a screen reader.
    virtual std::string Describe() const = 0;

  protected:
    // Each Record ends with it.
    void Recorded();
    void Changed() { ++revision_; }
    // The last frame of the graph's chart `i` (0 or 1), forgotten for a whole drawing.
    ChartFrame* LastFrame(int i, bool whole) const;

  private:
    mutable std::array<ChartFrame, 2> frames_{};
    std::int64_t steps_ = 0;
    std::int64_t revision_ = 0;
};

// The graphs' trends and their sentences: the last second of tenths.
inline constexpr int kTrendPoints = 10;

// A value recorded every step, kept as the means of whole tenths of a
// second for the last `seconds`.
class StepSeries {
  public:
    static constexpr int kStepsPerPoint = kStepsPerSecond / 10;
    explicit StepSeries(int seconds);

    void Add(double value);
    void Clear();
    // Means of the finished tenths, oldest first.
    std::vector<double> Points() const;
    // Steps added since the last Clear.
    std::int64_t Steps() const { return steps_; }
    // The finished tenths since the last Clear before the oldest of Points().
    std::int64_t Dropped() const {
        return steps_ / kStepsPerPoint - static_cast<std::int64_t>(count_);
    }
    // The mean of `points` finished tenths, leaving out the newest `skip`
    // (fewer if there are not so many), or NaN with none.
    double RecentMean(int points, int skip = 0) const;

  private:
    std::vector<double> points_;  // a ring
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    double sum_ = 0.0;  // of the tenth being filled
    std::int64_t steps_ = 0;
};

// Each point of a series the mean of it and the `span` - 1 points before it
// (numbers only), to show the trend under the fluctuations of a few
// molecules. Only points already measured: a mean centred on a point would
// move before what it stands for happened. Kept from drawing to drawing: as
// new points come and old ones go, only the means near the ends are worked
// out again.
class SeriesTrend {
  public:
    explicit SeriesTrend(int span) : span_(span) {}
    // For `points`, of which `first` came before points[0] since the series began.
    const std::vector<double>& Of(const std::vector<double>& points, std::int64_t first);
    void Forget() { points_.clear(); }

  private:
    int span_;
    std::int64_t first_ = 0;
    std::vector<double> points_, means_;
};

// Chapters 3 and 4: a histogram of the molecules' speeds over the last five
// seconds (dust grains are left out), and the two-dimensional Maxwell
// distribution for the temperature the thermometer measures now.
//
// The collisions change the temperature in its last digits from step to
// step; the curve is drawn for it rounded to a step that moves no point of
// the curve by as much as half a pixel, so that it stands and is drawn again
// only where the bars change. The bars' heights wander by a few percent as
// molecules collide; the share axis leaves room above them and changes only
// when a bar or the curve outgrows it or all fall to half of it.
class SpeedGraph : public ExperimentGraph {
  public:
    static constexpr int kWindowSteps = 5 * kStepsPerSecond;
    static constexpr int kBins = 30;
    static constexpr double kBinWidth = 5.0;  // design units per unit of time

    // `windowSteps`: how many steps the histogram holds.
    explicit SpeedGraph(const TSistem& experiment, int windowSteps = kWindowSteps);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true) const override;
    std::string Describe() const override;

    // Molecules per bin over the window; the last bin also takes every faster one.
    std::array<int, kBins> Histogram() const;
    int SampleCount() const;
    // The spread of the Maxwell distribution for the temperature the
    // thermometer measures: its most probable speed, the square root of
    // half a molecule's mean square speed at that temperature.
    double MostProbableSpeed() const;
    // The share of molecules per bin the distribution gives, for a speed.
    double ExpectedShare(double speed) const;
    // The most probable speed the curve is drawn for on an image `height`
    // pixels high: `speed` rounded so finely that on such an image no point
    // of the curve lies as much as half a pixel from where `speed` puts it.
    static double CurveSpeed(double speed, int height);
    // The share per bin at `speed` for the most probable speed `mostProbable`.
    static double MaxwellShare(double speed, double mostProbable);
    // The share (percent) the axis holds at least, as the last drawing's
    // step of recording set it.
    double ShareScale() const { return shareScale_; }

  private:
    const TSistem& experiment_;
    std::vector<int> molecules_;  // indices of the particles that are molecules
    int windowSteps_;
    std::vector<std::uint8_t> binOf_;  // windowSteps_ rows of one bin per molecule
    std::array<int, kBins> counts_{};  // of binOf_'s rows filled
    int row_ = 0;
    int rows_ = 0;
    double shareScale_ = 0.0;
    // The curve and the legend change far less often than the bars.
    mutable StrokeMemo curve_;
    mutable LegendMemo legend_;
    // What the last drawing showed, to redraw only the bars' changed rows.
    struct Drawn {
        bool valid = false;
        int screenClass = 0;
        double speed = 0.0;
        std::array<int, kBins> tops{};
        std::string measured, expected;  // the legend's texts
    };
    mutable Drawn drawn_;
    struct Points {
        double speed = 0.0;
        std::vector<double> xs, ys;
    };
    mutable Points points_;  // the curve's, for a speed
};

// The marks of a panel of the pressure graph in the order they are drawn:
// dots, rings, names and one dashed line (`xs`, `ys`; its key the constant
// it is drawn for).
struct PanelMarks {
    enum Kind { kDot, kRing, kLabel, kDashes };
    struct Op {
        Kind kind;
        double x, y;
        int size;  // of a dot or ring; the dashes' width
        Color color;
        std::string_view text = {};
        bool alignRight = false;
    };
    std::vector<Op> ops;
    std::vector<double> xs, ys;

    void Dot(double x, double y, int size, Color color);
    std::vector<PlacedMark> Places(const Chart& chart) const;
    void Draw(Chart& chart) const;
};

// Chapter 5: every state the gas passes through, as volume, pressure and
// temperature. While a state stands its point gathers the measurement
// since it settled; while it changes, the points follow the manometer, with
// the volume and temperature averaged as the manometer averages the knocks.
class PressureGraph : public ExperimentGraph {
  public:
    struct State {
        double volume = 0.0;       // percent of the vessel at the start
        double pressure = 0.0;     // the manometer's full scale is 100
        double temperature = 0.0;  // as the thermometer measures it
        bool settled = false;      // a standing state, measured since it settled
    };
    static constexpr int kMaxTrail = 2000;
    // Narrower graphs show the two panels above each other, or when too low
    // only pressure against volume.
    static constexpr int kSideBySideWidth = 440;
    static constexpr int kStackedHeight = 330;

    explicit PressureGraph(const TTlakSistem& experiment);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true) const override;
    std::string Describe() const override;
    // Forgets the earlier states (the "Clear" button); the current one stays.
    void Clear();

    // Earlier states, oldest first, and the current one.
    const std::vector<State>& Trail() const { return trail_; }
    const State& Current() const { return current_; }

  private:
    void Track();
    void Commit();

    const TTlakSistem& experiment_;
    double fullVolume_;
    std::array<double, TTlakSistem::kPressureWindow> volumes_{};
    std::array<double, TTlakSistem::kPressureWindow> temperatures_{};
    int next_ = 0;
    int filled_ = 0;
    double lastVolume_ = -1.0;
    double lastTemperature_ = -1.0;
    int stepsSinceChange_ = 0;
    double settledSum_ = 0.0;
    int settledSteps_ = 0;
    int stepsSincePoint_ = 0;
    State current_;
    State passed_;  // where the last point of a change was left
    std::vector<State> trail_;
    // What the isotherm and the line at this volume are drawn for: p x V
    // and p / T, kept while the measurement wanders by less than half a
    // percent, so that they stand and are not drawn again.
    double isotherm_ = 0.0;
    double slope_ = 0.0;
    mutable std::array<DrawnMarks, 2> drawn_{};  // of the two panels
};

// Chapter 6: the share of the blue molecules that are in the left half of
// the vessel, over the last minute; a restart starts it afresh.
class MixingGraph : public ExperimentGraph {
  public:
    static constexpr int kSeconds = 60;

    explicit MixingGraph(const TDifuzijaSistem& experiment);

    void Record() override;
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true) const override;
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
    int lastWallCount_;
    std::int64_t removedAt_ = -1;  // in steps of the series
    mutable SeriesTrend trend_{kTrendPoints};
    mutable DrawnLines lines_;
};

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
    std::vector<Rect> Draw(Image& image, int screenClass, bool whole = true) const override;
    std::string Describe() const override;

    // The share bound now, 0..1.
    double BoundShare() const { return bound_; }
    // The share and the kinetic temperature as the graph's lines end: over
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
