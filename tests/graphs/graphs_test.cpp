// The graphs' data: what they take from the experiments and whether it shows
// the physics the pupils are meant to read off them.
#include "graphs/Graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <tuple>

#include "base/Globali.h"
#include "graphs/GraphTexts.h"
#include "simulation/Units.h"
#include "i18n/Catalogue.h"
#include "simulation/Controls.h"
#include "simulation/SimTest.h"
#include "simulation/StepMath.h"

namespace partivo {
namespace {

// The temperature measurement's constant: 0.75 x mass x v^2 x c per molecule.
constexpr double kC = 0.12033173051468288;

// The experiments' physics does not depend on the display image's size:
// a tiny one saves the drawing.
test::Stage TinyStage() { return test::Stage(1031, 480, 4, 4); }

// --- chapters 3 and 4 ----------------------------------------------------------

// Over a long run the speeds gathered window by window follow the
// two-dimensional Maxwell distribution for the measured temperature,
// F(v) = 1 - exp(-v^2 / (2 s^2)) with 2 s^2 a molecule's mean square speed
// at T = 0.75 m <v^2> c. The Kolmogorov-Smirnov distance is taken at the bin
// edges. In the Brownian experiment the thermometer measures the dust
// grains too: every particle carries the same mean energy, so the
// molecules' speeds follow the curve for it, while their own temperature
// wanders as they trade energy with the grains.
//
// The bound has two parts. (1) N particles share a fixed energy, so one
// molecule's speed follows 1 - (1 - u/N)^(N-1) with u = v^2 / <v^2>, not
// exactly 1 - exp(-u); the largest difference of the two is worked out here.
// (2) Sampling: a molecule's speed changes only when it collides, about
// every 50 to 100 steps in this vessel; counting one fresh speed per
// molecule every 200 steps is on the safe side, and 1.95 / sqrt(n) is the
// distance a true distribution exceeds once in a thousand.
template <class Experiment>
void ExpectMaxwellOverALongRun(std::uint32_t seed, std::size_t molecules) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<Experiment>(seed);
    SpeedGraph graph(*gas);
    // The closed vessel keeps the energy: the temperature stays as measured.
    const double temperature = gas->MeasureTemperature();
    const double meanSquare = temperature / (0.75 * 20.0 * kC);
    const double s2 = meanSquare / 2.0;
    EXPECT_NEAR(graph.MostProbableSpeed(), std::sqrt(s2), 1e-9 * std::sqrt(s2));

    constexpr int kWindows = 200;
    std::array<long long, SpeedGraph::kBins> total{};
    for (int w = 0; w < kWindows; ++w) {
        for (int i = 0; i < SpeedGraph::kWindowSteps; ++i) {
            gas->Step();
            graph.Record();
        }
        // Each window holds exactly the steps since the last look.
        const auto bins = graph.Histogram();
        for (int b = 0; b < SpeedGraph::kBins; ++b)
            total[static_cast<std::size_t>(b)] += bins[static_cast<std::size_t>(b)];
        EXPECT_NEAR(graph.MostProbableSpeed(), std::sqrt(s2), 1e-9 * std::sqrt(s2)) << w;
    }
    const double n = static_cast<double>(std::accumulate(total.begin(), total.end(), 0LL));
    ASSERT_EQ(n, static_cast<double>(molecules) * kWindows * SpeedGraph::kWindowSteps);

    double distance = 0.0, below = 0.0;
    for (int b = 0; b + 1 < SpeedGraph::kBins; ++b) {  // the last bin holds every faster one
        below += static_cast<double>(total[static_cast<std::size_t>(b)]);
        const double v = (b + 1) * SpeedGraph::kBinWidth;
        distance = std::max(distance, std::fabs(below / n - (1.0 - std::exp(-v * v / (2.0 * s2)))));
    }
    const double particles = static_cast<double>(gas->Particles.size());
    double fewParticles = 0.0;
    for (double u = 0.0; u < particles; u += 0.001) {
        fewParticles = std::max(
            fewParticles, std::fabs(std::exp(-u) - std::pow(1.0 - u / particles, particles - 1.0)));
    }
    const double independent =
        static_cast<double>(molecules) * kWindows * SpeedGraph::kWindowSteps / 200.0;
    const double bound = fewParticles + 1.95 / std::sqrt(independent);
    EXPECT_LT(distance, bound) << "bound " << bound << " of which " << fewParticles << " for "
                               << particles << " particles";
}

TEST(SpeedGraph, LongRunFollowsTheTwoDimensionalMaxwellDistribution) {
    ExpectMaxwellOverALongRun<TOGibanjuMolekul>(2024, 15);
}

TEST(SpeedGraph, AmongDustGrainsTheMoleculesFollowTheMeasuredTemperature) {
    ExpectMaxwellOverALongRun<TBrownSistem>(2024, 13);
}

// Each molecule's speed lands in its bin, the dust grains are left out, the
// fastest go to the last bin, and the window forgets its oldest steps.
TEST(SpeedGraph, HistogramOfTheWindowsMolecules) {
    test::Stage stage = TinyStage();
    auto brownian = stage.Make<TBrownSistem>(7);
    ASSERT_EQ(brownian->Particles.size(), 16u);
    SpeedGraph graph(*brownian, 3);
    const auto setSpeeds = [&](double first) {
        for (std::size_t i = 0; i < brownian->Particles.size(); ++i) {
            TDelec& p = *brownian->Particles[i];
            // 3-4-5 triangles: speed first + 5 i.
            const double speed = first + 5.0 * static_cast<double>(i);
            p.VX = 0.6 * speed;
            p.VY = -0.8 * speed;
        }
    };
    setSpeeds(2.0);  // bins 0..12 for the molecules 0..12; the grains would be 13..15
    graph.Record();
    auto bins = graph.Histogram();
    EXPECT_EQ(graph.SampleCount(), 13);
    for (int b = 0; b < SpeedGraph::kBins; ++b) {
        EXPECT_EQ(bins[static_cast<std::size_t>(b)], b < 13 ? 1 : 0) << b;
    }
    setSpeeds(142.0);  // 142, 147, then past the axis's end at 150
    for (int i = 0; i < 3; ++i) graph.Record();
    bins = graph.Histogram();
    EXPECT_EQ(graph.SampleCount(), 39);  // three steps of 13: the first has left
    EXPECT_EQ(bins[28], 3);
    EXPECT_EQ(bins[29], 36);
}

// What the drawing shows against the data it stands for, read off the
// picture alone: the bars' columns give the speed axis, their heights the
// share axis (zero at their foot); then every bar is as tall as its count
// and the curve runs where the Maxwell share for the most probable speed
// puts it, highest at that speed.
TEST(SpeedGraph, DrawnBarsAndCurveShowTheCountsAndTheMaxwellShare) {
    test::Stage stage = TinyStage();
    auto brownian = stage.Make<TBrownSistem>(7);
    ASSERT_EQ(brownian->Particles.size(), 16u);  // 13 molecules, then 3 grains
    SpeedGraph graph(*brownian, 2);
    const auto record = [&](const std::vector<int>& binOf) {
        for (std::size_t i = 0; i < binOf.size(); ++i) {
            const double speed = (binOf[i] + 0.5) * SpeedGraph::kBinWidth;
            brownian->Particles[i]->VX = 0.6 * speed;
            brownian->Particles[i]->VY = -0.8 * speed;
        }
        graph.Record();
    };
    record(std::vector<int>(13, 6));
    record({2, 2, 2, 2, 9, 9, 9, 12, 12, 0, 4, 5, 11});
    const auto counts = graph.Histogram();
    ASSERT_EQ(counts[6], 13);
    ASSERT_EQ(counts[2], 4);

    Image image(420, 820);  // tall: the legend keeps to the top of the plot
    graph.Draw(image, 3);
    const Bitmap& b = image.GetBitmap();
    const auto isBar = [](Color c) { return c == kFuchsia || c == Rgb(255, 176, 255); };  // outline, fill
    const auto isCurve = [](Color c) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
        return bl > r + 40 && bl > g + 40;
    };
    // The bars' feet: the lowest row holding a bar's colour.
    int foot = -1;
    for (int y = b.Height() - 1; y >= 0 && foot < 0; --y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (isBar(b.At(x, y))) foot = y;
        }
    }
    ASSERT_GE(foot, 0) << "no bars drawn";
    int first = -1, last = -1;
    for (int x = 0; x < b.Width(); ++x) {
        if (!isBar(b.At(x, foot))) continue;
        if (first < 0) first = x;
        last = x;
    }
    // Bins 0 to 12 are filled: their bars span speeds 0 to 65.
    const double perSpeed = (last - first) / (13 * SpeedGraph::kBinWidth);
    const auto column = [&](double speed) { return static_cast<int>(std::lround(first + speed * perSpeed)); };
    // Each bar's height: up its middle through fill, outline and the curve
    // over it, to the first white pixel.
    std::array<int, SpeedGraph::kBins> height{};
    for (int bin = 0; bin < 13; ++bin) {
        const int x = column((bin + 0.5) * SpeedGraph::kBinWidth);
        int y = foot;
        while (y > 0 && b.At(x, y - 1) != kWhite) --y;
        height[static_cast<std::size_t>(bin)] = isBar(b.At(x, foot)) ? foot - y + 1 : 0;
    }
    const double perCount = static_cast<double>(height[6]) / counts[6];
    for (int bin = 0; bin < 13; ++bin) {
        EXPECT_NEAR(height[static_cast<std::size_t>(bin)], counts[static_cast<std::size_t>(bin)] * perCount, 2.0)
            << "bar " << bin << " for " << counts[static_cast<std::size_t>(bin)] << " of " << graph.SampleCount();
    }
    // The curve: where it crosses each column in the lower half of the tallest
    // bar, far below the legend. Each crossing lies within two pixels of the
    // Maxwell share's curve (within two columns where the curve is steep).
    const double perShare = perCount * graph.SampleCount() / 100.0;  // pixels per percent
    const double mostProbable = graph.MostProbableSpeed();
    const auto expectedRow = [&](double x) {
        return foot + 0.5 - SpeedGraph::MaxwellShare((x - first) / perSpeed, mostProbable) * 100.0 * perShare;
    };
    int peakX = -1;
    double peakY = foot;
    for (double speed = 2.0; speed < 140.0; speed += 1.0) {
        const int x = column(speed);
        if (x >= b.Width()) break;
        double sum = 0;
        int n = 0;
        for (int y = foot; y > foot - height[6] / 2; --y) {
            if (isCurve(b.At(x, y))) {
                sum += y;
                ++n;
            }
        }
        ASSERT_GT(n, 0) << "no curve at speed " << speed;
        const double row = sum / n;
        double off = 1e9;
        for (double dx = -2.0; dx <= 2.0; dx += 0.25) off = std::min(off, std::fabs(row - expectedRow(x + dx)));
        EXPECT_LE(off, 2.0) << "curve at speed " << speed << ": row " << row << ", expected "
                            << expectedRow(x);
        if (row < peakY) {
            peakY = row;
            peakX = x;
        }
    }
    EXPECT_NEAR((peakX - first) / perSpeed, mostProbable, 1.2 * SpeedGraph::kBinWidth)
        << "the curve peaks away from the most probable speed";
}

// --- chapter 5 ----------------------------------------------------------------

// Runs the gas for `steps`, recording every one.
template <class Experiment, class Graph>
void StepAndRecord(Experiment& e, Graph& graph, int steps) {
    for (int i = 0; i < steps; ++i) {
        e.Step();
        graph.Record();
    }
}

// The settled states, earlier and current.
std::vector<PressureGraph::State> Settled(const PressureGraph& graph) {
    std::vector<PressureGraph::State> out;
    for (const auto& s : graph.Trail()) {
        if (s.settled) out.push_back(s);
    }
    if (graph.Current().settled) out.push_back(graph.Current());
    return out;
}

// Boyle's law: the piston moved in steps from the full vessel to half of
// it, the temperature brought back each time, and every state measured
// while it stands. The points lie within 10 % of the isotherm through the
// first. The molecules take some room themselves, which makes the gas a few
// per cent stiffer at half the volume; the rest is the knocks' scatter over
// 15 s at each volume.
TEST(PressureGraph, StatesAtOneTemperatureLieOnTheIsotherm) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TTlakSistem>(11);
    PressureGraph graph(*gas);
    const Real held = gas->MeasureTemperature();
    // The graph's temperatures are in kelvin, its pressures in kPa.
    const double t0 = units::Kelvin(held);
    const int full = gas->Walls[2].X1;
    const int positions[] = {full, 850, 750, 650, 550, 480};
    for (const int p : positions) {
        if (p != gas->Walls[2].X1) {
            ChangeVolume(*gas, p);
            gas->SetTemperature(held);
        }
        StepAndRecord(*gas, graph, 1500);
    }
    const auto states = Settled(graph);
    ASSERT_EQ(states.size(), std::size(positions));
    const double constant = states.front().pressure * states.front().volume;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const PressureGraph::State& s = states[i];
        // The volume in percent of the starting vessel; the temperature held.
        EXPECT_NEAR(s.volume, 100.0 * (positions[i] - 20) / (full - 20), 1e-9) << i;
        EXPECT_NEAR(s.temperature, t0, 1e-6 * t0) << i;
        EXPECT_NEAR(s.pressure * s.volume / constant, 1.0, 0.10) << "at " << positions[i];
    }
    // Halving the volume at one temperature about doubles the pressure.
    EXPECT_GT(states.back().pressure / states.front().pressure, 1.7);
}

// The graph's numbers are the readings in SI units: kPa and K, on axes that say so.
TEST(PressureGraph, ItsStatesAreInKilopascalsAndKelvin) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TTlakSistem>(4);
    PressureGraph graph(*gas);
    ChangeVolume(*gas, 600);
    StepAndRecord(*gas, graph, 10);
    ASSERT_FALSE(graph.Current().settled);
    EXPECT_DOUBLE_EQ(graph.Current().pressure, units::Kilopascals(gas->ForcePerLength()));
    EXPECT_NEAR(graph.Current().temperature, units::Kelvin(gas->KineticTemperature()),
                1e-6 * graph.Current().temperature);
    EXPECT_NE(graph_text::kPressureAxis.find("(kPa)"), std::string_view::npos);
    EXPECT_NE(graph_text::kTemperatureAxis.find("(K)"), std::string_view::npos);
    EXPECT_NE(graph_text::kSpeedAxis.find("(m/s)"), std::string_view::npos);
}

// The clusters of pixels of one colour (touching sideways or diagonally),
// as their boxes.
std::vector<Rect> Clusters(const Bitmap& b, Color colour) {
    std::vector<Rect> boxes;
    std::vector<char> seen(static_cast<std::size_t>(b.Width()) * b.Height(), 0);
    for (int y0 = 0; y0 < b.Height(); ++y0) {
        for (int x0 = 0; x0 < b.Width(); ++x0) {
            const auto at = [&](int x, int y) -> char& { return seen[static_cast<std::size_t>(y) * b.Width() + x]; };
            if (at(x0, y0) || b.At(x0, y0) != colour) continue;
            Rect box{x0, y0, x0 + 1, y0 + 1};
            std::vector<std::pair<int, int>> todo{{x0, y0}};
            at(x0, y0) = 1;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= b.Width() || ny >= b.Height()) continue;
                        if (at(nx, ny) || b.At(nx, ny) != colour) continue;
                        at(nx, ny) = 1;
                        todo.emplace_back(nx, ny);
                    }
                }
            }
            boxes.push_back(box);
        }
    }
    return boxes;
}

// Chapter 5's marks as read off its picture: the axes' lines, the dots of
// the two standing states inside the plot (largest volume first) and the
// ring of the current state, at `scale` image pixels to the layout's.
struct PressureMarks {
    double axisX = 0, axisY = 0;  // the middles of the axes' lines
    std::vector<std::pair<double, double>> dots;
    std::vector<std::pair<double, double>> rings;
};
PressureMarks ReadPressureMarks(const Bitmap& b, double scale) {
    // The axes: the longest unbroken navy lines down and across the picture.
    const auto dark = [](Color c) { return c == kNavy; };
    const auto longestRun = [&](int lines, int length, auto at) {
        int best = -1, longest = 0, thick = 0;
        for (int i = 0; i < lines; ++i) {
            int most = 0;
            for (int j = 0, run = 0; j < length; ++j) {
                run = dark(at(i, j)) ? run + 1 : 0;
                most = std::max(most, run);
            }
            if (most > longest) longest = most, best = i, thick = 1;
            else if (most == longest && i == best + thick) ++thick;
        }
        return best + (thick - 1) / 2.0;
    };
    PressureMarks m;
    m.axisX = longestRun(b.Width(), b.Height(), [&](int x, int y) { return b.At(x, y); });
    m.axisY = longestRun(b.Height(), b.Width(), [&](int y, int x) { return b.At(x, y); });
    const auto centre = [](const Rect& r) {
        return std::pair<double, double>{(r.left + r.right - 1) / 2.0, (r.top + r.bottom - 1) / 2.0};
    };
    // The first dot, at the full vessel, lies on the plot's edge, half cut off.
    std::vector<Rect> dots = Clusters(b, kNavy);
    std::erase_if(dots, [&](const Rect& r) {
        return r.Width() < 4 * scale || r.Height() < 4 * scale || r.Width() > 12 * scale;
    });
    std::sort(dots.begin(), dots.end(), [](const Rect& a, const Rect& c) { return a.left > c.left; });
    for (const Rect& r : dots) m.dots.push_back(centre(r));
    // The ring: the red cluster about 12 layout pixels square.
    std::vector<Rect> rings = Clusters(b, kRed);
    std::erase_if(rings, [&](const Rect& r) {
        return r.Width() < 10 * scale || r.Height() < 10 * scale || r.Width() > 16 * scale;
    });
    for (const Rect& r : rings) m.rings.push_back(centre(r));
    return m;
}

class PressureGraphAtScale : public ::testing::TestWithParam<double> {};

// Where chapter 5's marks land, read off the picture: the axes' lines are
// volume 0 and pressure 0, the first standing state's dot gives each axis
// its pixels per unit, and then the other standing state's dot and the ring
// of the current one lie where their measured volume and pressure put them.
// At a high-DPI scale the picture is the same one, `scale` times as large.
TEST_P(PressureGraphAtScale, DrawnStatesLandAtTheirMeasuredVolumeAndPressure) {
    const double scale = GetParam();
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TTlakSistem>(11);
    PressureGraph graph(*gas);
    for (const int position : {0, 800, 700, 550}) {
        if (position) ChangeVolume(*gas, position);
        StepAndRecord(*gas, graph, 1500);
    }
    const auto states = Settled(graph);
    ASSERT_EQ(states.size(), 4u);
    const auto pixels = [&](int n) { return static_cast<int>(std::lround(n * scale)); };
    Image image(pixels(430), pixels(290));  // pressure against volume alone
    graph.Draw(image, 3, true, scale);
    const PressureMarks m = ReadPressureMarks(image.GetBitmap(), scale);
    ASSERT_EQ(m.dots.size(), 2u) << "dots of the two standing states inside the plot";
    ASSERT_EQ(m.rings.size(), 1u) << "one ring, for the current state";

    const auto [x0, y0] = m.dots[0];
    const PressureGraph::State& reference = states[1];
    const double perVolume = (x0 - m.axisX) / reference.volume;
    const double perPressure = (m.axisY - y0) / reference.pressure;
    const auto expectAt = [&](std::pair<double, double> mark, const PressureGraph::State& s,
                              const char* what) {
        const auto [x, y] = mark;
        EXPECT_NEAR(x, m.axisX + s.volume * perVolume, 1.5 * scale) << what << " at volume " << s.volume;
        EXPECT_NEAR(y, m.axisY - s.pressure * perPressure, 1.5 * scale) << what << " at pressure " << s.pressure;
    };
    expectAt(m.dots[1], states[2], "the third standing state's dot");
    expectAt(m.rings[0], states[3], "the current state's ring");
    EXPECT_EQ(states[3].volume, graph.Current().volume);

    // Every mark where the layout's picture has it, times the scale.
    Image layout(430, 290);
    graph.Draw(layout, 3, true, 1.0);
    const PressureMarks one = ReadPressureMarks(layout.GetBitmap(), 1.0);
    ASSERT_EQ(one.dots.size(), m.dots.size());
    const double slack = 2.0 * scale;  // a pixel of the layout's, rounded both ways
    EXPECT_NEAR(m.axisX, (one.axisX + 0.5) * scale - 0.5, slack);
    EXPECT_NEAR(m.axisY, (one.axisY + 0.5) * scale - 0.5, slack);
    for (std::size_t i = 0; i < m.dots.size(); ++i) {
        EXPECT_NEAR(m.dots[i].first, (one.dots[i].first + 0.5) * scale - 0.5, slack) << i;
        EXPECT_NEAR(m.dots[i].second, (one.dots[i].second + 0.5) * scale - 0.5, slack) << i;
    }
    EXPECT_NEAR(m.rings[0].first, (one.rings[0].first + 0.5) * scale - 0.5, slack);
    EXPECT_NEAR(m.rings[0].second, (one.rings[0].second + 0.5) * scale - 0.5, slack);
}

INSTANTIATE_TEST_SUITE_P(Scales, PressureGraphAtScale, ::testing::Values(1.0, 1.5, 2.0, 3.0),
                         [](const auto& info) {
                             return "x" + std::to_string(static_cast<int>(info.param * 10));
                         });

// At a fixed volume the pressure grows in proportion to the temperature:
// the points of the second panel lie on a line through zero.
TEST(PressureGraph, AtOneVolumePressureFollowsTemperature) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TTlakSistem>(5);
    PressureGraph graph(*gas);
    const double t0 = gas->MeasureTemperature();
    for (const double factor : {1.0, 1.6, 0.6}) {
        gas->SetTemperature(t0 * factor);
        StepAndRecord(*gas, graph, 1500);
    }
    const auto states = Settled(graph);
    ASSERT_EQ(states.size(), 3u);
    const double ratio = states[0].pressure / states[0].temperature;
    for (const auto& s : states) EXPECT_NEAR(s.pressure / s.temperature / ratio, 1.0, 0.10);
    EXPECT_GT(states[1].pressure, states[0].pressure);
    EXPECT_LT(states[2].pressure, states[0].pressure);
}

// While the piston moves, the points follow the gas from the old state to
// the new one; once it stands, one point gathers the new state, and "Clear"
// forgets the trail but not the state now.
TEST(PressureGraph, TrailFollowsAMoveAndClearKeepsTheCurrentState) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TTlakSistem>(3);
    PressureGraph graph(*gas);
    StepAndRecord(*gas, graph, 300);
    EXPECT_TRUE(graph.Current().settled);
    EXPECT_TRUE(graph.Trail().empty()) << "a standing gas leaves no trail";
    const double before = graph.Current().volume;
    const double after = 100.0 * (500 - 20) / (gas->Walls[2].X1 - 20);
    ChangeVolume(*gas, 500);
    StepAndRecord(*gas, graph, TTlakSistem::kPressureWindow - 1);
    EXPECT_FALSE(graph.Current().settled);
    // The first point is the settled state before the move; then points in between.
    ASSERT_GE(graph.Trail().size(), 5u);
    EXPECT_TRUE(graph.Trail().front().settled);
    EXPECT_DOUBLE_EQ(graph.Trail().front().volume, before);
    for (std::size_t i = 1; i < graph.Trail().size(); ++i) {
        const auto& s = graph.Trail()[i];
        EXPECT_LT(s.volume, graph.Trail()[i - 1].volume + 1e-9);
        EXPECT_GT(s.volume, after - 1e-9);
    }
    StepAndRecord(*gas, graph, 2);
    EXPECT_TRUE(graph.Current().settled);
    EXPECT_NEAR(graph.Current().volume, after, 1e-9);
    const PressureGraph::State now = graph.Current();
    graph.Clear();
    EXPECT_TRUE(graph.Trail().empty());
    EXPECT_DOUBLE_EQ(graph.Current().pressure, now.pressure);
}

// --- chapter 6 ----------------------------------------------------------------

// All blue molecules start on the left; after the barrier goes and the gases
// have long mixed, the share over the last minute is one half within 0.1. A
// single look at 8 molecules scatters by 0.18; a minute holds dozens of
// crossings of the vessel, which brings the mean's scatter to about 0.02.
TEST(MixingGraph, ShareFallsFromAllToHalf) {
    test::Stage stage = TinyStage();
    auto gases = stage.Make<TDifuzijaSistem>(2026);
    MixingGraph graph(*gases);
    StepAndRecord(*gases, graph, 200);
    EXPECT_DOUBLE_EQ(graph.Share(), 1.0);
    EXPECT_EQ(graph.StepsSinceRemoval(), -1);
    ToggleBarrier(*gases);
    StepAndRecord(*gases, graph, 30000);
    EXPECT_EQ(graph.StepsSinceRemoval(), 30000);
    const std::vector<double> minute = graph.Series().Points();
    ASSERT_EQ(minute.size(), static_cast<std::size_t>(MixingGraph::kSeconds * 10));
    const double mean =
        std::accumulate(minute.begin(), minute.end(), 0.0) / static_cast<double>(minute.size());
    EXPECT_NEAR(mean, 0.5, 0.1);
    // "Repeat the experiment" starts the graph afresh with the barrier standing.
    ToggleBarrier(*gases);
    StepAndRecord(*gases, graph, 1);
    EXPECT_EQ(graph.Series().Steps(), 1);
    EXPECT_EQ(graph.StepsSinceRemoval(), -1);
    EXPECT_DOUBLE_EQ(graph.Share(), 1.0);
}

// The share counts the blue molecules left of the barrier's line.
TEST(MixingGraph, ShareCountsBlueMoleculesLeftOfTheMiddle) {
    test::Stage stage = TinyStage();
    auto gases = stage.Make<TDifuzijaSistem>(1);
    const int middle = gases->Walls[5].X1;
    // Blue are 0..7: three of them just right of the line, red ones left of it.
    for (int i = 0; i < 16; ++i) {
        TDelec& p = *gases->Particles[static_cast<std::size_t>(i)];
        p.X = i < 3 ? middle : (i < 8 ? middle - 0.5 : middle - 100.0);
    }
    MixingGraph graph(*gases);
    EXPECT_DOUBLE_EQ(graph.Share(), 5.0 / 8.0);
}

// --- chapter 7 ----------------------------------------------------------------

// Two molecules are bound by their energy, kinetic about their centre and
// potential, not by how long they have been near: at the bottom of the
// well at rest they are bound at once, and however long they stay close,
// a pair flying apart is not. (A pair within 200 units for half a second
// used to count, which made a slow gas without attraction half bound.)
TEST(AggregationGraph, BoundByThePairsEnergyInTheAttraction) {
    struct Case {
        const char* name;
        double distance;        // apart, along x
        double vx, vy;          // molecule 1's velocity; molecule 0 is at rest
        double commonVx;        // added to both
        bool bound;
    };
    // At rest the well is 1393 deep below its edge at 250 (the relative
    // motion has half a molecule's mass, 10): it holds relative speeds
    // below 16.7.
    const Case cases[] = {
        {"at rest at the bottom of the well", 144.2, 0, 0, 0, true},
        {"flying apart", 144.2, 30, 0, 0, false},
        {"trembling sideways", 144.2, 0, 12, 0, true},
        {"too fast sideways", 144.2, 0, 20, 0, false},
        {"fast together, slow apart", 144.2, 2, 0, 60, true},
        {"at rest, stretched", 220.0, 0, 0, 0, true},
        {"at rest beyond the edge", 260.0, 0, 0, 0, false},
    };
    test::Stage stage = TinyStage();
    for (const Case& c : cases) {
        auto fluid = stage.Make<TTekocinaSistem>(4);
        ASSERT_EQ(fluid->Particles.size(), 17u);
        // Far apart on a grid wider than the bond, two more outside it.
        for (std::size_t i = 0; i < 17; ++i) {
            TDelec& p = *fluid->Particles[i];
            p.X = 60.0 + 300.0 * static_cast<double>(i % 5) +
                  (i >= 15 ? 2000.0 * static_cast<double>(i - 14) : 0.0);
            p.Y = 60.0 + 300.0 * static_cast<double>((i % 15) / 5);
            p.VX = p.VY = 0.0;
        }
        TDelec& a = *fluid->Particles[15];
        TDelec& b = *fluid->Particles[16];
        b.X = a.X + c.distance;
        b.Y = a.Y;
        a.VX = c.commonVx;
        b.VX = c.commonVx + c.vx;
        b.VY = c.vy;
        AggregationGraph graph(*fluid);
        graph.Record();
        EXPECT_DOUBLE_EQ(graph.BoundShare(), c.bound ? 2.0 / 17.0 : 0.0) << c.name << ", at once";
        for (int i = 0; i < kStepsPerSecond; ++i) graph.Record();
        EXPECT_DOUBLE_EQ(graph.BoundShare(), c.bound ? 2.0 / 17.0 : 0.0) << c.name << ", a second on";
    }
}

// The potential is the force's: its slope is MolecularForce, the
// attraction, also where the force is held below 50, and it fades far away.
TEST(AggregationGraph, PairPotentialIsTheForcesIntegral) {
    for (const double r : {30.0, 49.0, 51.0, 80.0, 144.2, 195.7, 250.0, 400.0, 900.0}) {
        const double h = 1e-4;
        const double slope =
            (AggregationGraph::PairPotential(r + h) - AggregationGraph::PairPotential(r - h)) /
            (2.0 * h);
        EXPECT_NEAR(slope, MolecularForce(r), 1e-4 * std::max(1.0, std::fabs(slope))) << r;
    }
    EXPECT_NEAR(AggregationGraph::PairPotential(1e12), 0.0, 1e-5);
    // The bottom of the well, where the force changes sign.
    EXPECT_LT(AggregationGraph::PairPotential(144.2), AggregationGraph::PairPotential(140.0));
    EXPECT_LT(AggregationGraph::PairPotential(144.2), AggregationGraph::PairPotential(150.0));
}

// Chapter 4's molecules only collide: however slow, none of them is bound.
// Chapter 7's are, cooled; heated, nearly none.
TEST(AggregationGraph, ASlowGasWithoutAttractionHasNoneBound) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TOGibanjuMolekul>(6);
    for (int i = 0; i < 4000 && gas->KineticTemperature() > 335.0; ++i) gas->LowerTemperature();
    for (int s = 0; s < 500; ++s) {
        gas->Step();
        const std::vector<bool> bound = AggregationGraph::Bound(gas->Particles, false);
        ASSERT_EQ(std::count(bound.begin(), bound.end(), true), 0) << "step " << s;
    }
}

// Cooled, the molecules gather and stay bound; heated, they fly apart and
// bonds no longer last: the two curves cross.
TEST(AggregationGraph, CoolingBindsAndHeatingFrees) {
    test::Stage stage = TinyStage();
    auto fluid = stage.Make<TTekocinaSistem>(8);
    AggregationGraph graph(*fluid);
    for (int i = 0; i < 40; ++i) AggregationColder(*fluid);
    StepAndRecord(*fluid, graph, 2000);
    const double coldBound = graph.BoundShares().RecentMean(50);
    const double coldTemperature = graph.Temperatures().RecentMean(50);
    for (int i = 0; i < 40; ++i) AggregationWarmer(*fluid);
    StepAndRecord(*fluid, graph, 2000);
    const double hotBound = graph.BoundShares().RecentMean(50);
    const double hotTemperature = graph.Temperatures().RecentMean(50);
    EXPECT_GT(coldBound, 0.9);
    EXPECT_LT(hotBound, 0.3);
    EXPECT_GT(hotTemperature, 10.0 * coldTemperature);
}

// --- drawing ------------------------------------------------------------------

// Drawn again after some steps, keeping the frame where it stands, a graph
// shows exactly what a whole new drawing shows: nothing of the old picture
// is left behind, and nothing outside what Draw reports has changed. `act`
// is called before each round with its number. Returns how many drawings
// renewed less than half of the image. The image has `scale` pixels to each
// of the layout's.
template <class Experiment, class Graph>
int RedrawMatchesWholeDrawing(std::uint32_t seed, int width, int height, int screenClass,
                              void (*act)(Experiment&, Graph&, int round), int rounds = 6,
                              int stepsPerRound = 150, double scale = 1.0) {
    test::Stage stage = TinyStage();
    auto e = stage.Make<Experiment>(seed);
    Graph graph(*e);
    StepAndRecord(*e, graph, 400);
    Image kept(width, height), whole(width, height);
    graph.Draw(kept, screenClass, true, scale);
    int plotsOnly = 0, small = 0;
    for (int round = 0; round < rounds; ++round) {
        act(*e, graph, round);
        StepAndRecord(*e, graph, stepsPerRound);
        const Bitmap before = kept.GetBitmap();
        const std::vector<Rect> changed = graph.Draw(kept, screenClass, false, scale);
        plotsOnly += changed != std::vector<Rect>{{0, 0, width, height}};
        long area = 0;
        for (const Rect& r : changed) area += static_cast<long>(r.Width()) * r.Height();
        small += 2 * area < static_cast<long>(width) * height;
        graph.Draw(whole, screenClass, true, scale);
        EXPECT_EQ(kept.GetBitmap(), whole.GetBitmap()) << "round " << round;
        if (kept.GetBitmap() != whole.GetBitmap()) return small;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(changed[i], changed[j])) << "round " << round;
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool in = std::any_of(changed.begin(), changed.end(), [&](const Rect& r) {
                    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                });
                if (!in && before.At(x, y) != kept.GetBitmap().At(x, y)) {
                    ADD_FAILURE() << "changed outside the parts at " << x << "," << y << " round "
                                  << round;
                    return small;
                }
            }
        }
    }
    EXPECT_GT(plotsOnly, 0) << "the frame never stayed";
    return small;
}

TEST(GraphDrawing, RedrawOfThePlotMatchesAWholeDrawing) {
    RedrawMatchesWholeDrawing<TOGibanjuMolekul, SpeedGraph>(
        1, 620, 398, 0, [](TOGibanjuMolekul& e, SpeedGraph&, int) {
            for (int i = 0; i < 30; ++i) e.RaiseTemperature();
        });
    RedrawMatchesWholeDrawing<TTlakSistem, PressureGraph>(
        2, 362, 495, 1,
        [](TTlakSistem& e, PressureGraph&, int) { ChangeVolume(e, e.Walls[2].X1 - 60); });
    RedrawMatchesWholeDrawing<TDifuzijaSistem, MixingGraph>(
        3, 288, 192, 2, [](TDifuzijaSistem& e, MixingGraph&, int) {
            if (e.WallCount == 5) ToggleBarrier(e);
        });
    RedrawMatchesWholeDrawing<TTekocinaSistem, AggregationGraph>(
        4, 573, 380, 0, [](TTekocinaSistem& e, AggregationGraph&, int) {
            for (int i = 0; i < 5; ++i) AggregationColder(e);
        });
}

// On a high-DPI screen, at a whole scale and a fractional one, every graph
// drawn in parts still shows what a whole drawing shows.
TEST(GraphDrawing, RedrawAtAHighDpiScaleMatchesAWholeDrawing) {
    for (const double scale : {1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const auto px = [scale](int n) { return static_cast<int>(std::lround(n * scale)); };
        RedrawMatchesWholeDrawing<TOGibanjuMolekul, SpeedGraph>(
            1, px(620), px(398), 0,
            [](TOGibanjuMolekul& e, SpeedGraph&, int) {
                for (int i = 0; i < 30; ++i) e.RaiseTemperature();
            },
            6, 150, scale);
        RedrawMatchesWholeDrawing<TTlakSistem, PressureGraph>(
            2, px(362), px(495), 1,
            [](TTlakSistem& e, PressureGraph&, int) { ChangeVolume(e, e.Walls[2].X1 - 60); }, 6,
            150, scale);
        RedrawMatchesWholeDrawing<TDifuzijaSistem, MixingGraph>(
            3, px(288), px(192), 2,
            [](TDifuzijaSistem& e, MixingGraph&, int) {
                if (e.WallCount == 5) ToggleBarrier(e);
            },
            6, 150, scale);
        RedrawMatchesWholeDrawing<TTekocinaSistem, AggregationGraph>(
            4, px(573), px(380), 0,
            [](TTekocinaSistem& e, AggregationGraph&, int) {
                for (int i = 0; i < 5; ++i) AggregationColder(e);
            },
            6, 150, scale);
    }
}

// The lines against time, drawn five times a second through a long session:
// the barrier goes, the time axis moves on past the first minute while the
// oldest points drop off, the experiment restarts (the series is cleared),
// the gas is cooled and warmed so that the temperature axis changes. Each
// drawing matches a whole one, and most renew only a few columns.
TEST(GraphDrawing, LinesDrawnInColumnsMatchAWholeDrawing) {
    constexpr int kRounds = 90 * 5;
    const int mixing = RedrawMatchesWholeDrawing<TDifuzijaSistem, MixingGraph>(
        6, 430, 300, 1,
        [](TDifuzijaSistem& e, MixingGraph&, int round) {
            // Gone at once, back (a restart) after 70 seconds, and gone again.
            if (round == 0 || round == 70 * 5 || round == 72 * 5) ToggleBarrier(e);
        },
        kRounds, ExperimentGraph::kStepsPerDrawing);
    EXPECT_GT(mixing, kRounds * 3 / 4);
    const int aggregation = RedrawMatchesWholeDrawing<TTekocinaSistem, AggregationGraph>(
        7, 573, 380, 0,
        [](TTekocinaSistem& e, AggregationGraph&, int round) {
            if (round >= 20 * 5 && round < 22 * 5) AggregationColder(e);
            if (round >= 50 * 5 && round < 52 * 5) AggregationWarmer(e);
        },
        kRounds, ExperimentGraph::kStepsPerDrawing);
    EXPECT_GT(aggregation, kRounds * 3 / 4);
}

// In the Brownian experiment the molecules trade energy with the dust
// grains, but the curve is for the temperature of all the particles, which
// stands. Through a minute, heated once, each drawing matches a whole one
// and most renew only the bars.
TEST(GraphDrawing, BrownianSpeedsDrawnInPartsMatchAWholeDrawing) {
    constexpr int kRounds = 60 * 5;
    for (const auto& [width, height, screenClass] :
         {std::tuple{620, 398, 0}, std::tuple{288, 192, 2}}) {
        const int small = RedrawMatchesWholeDrawing<TBrownSistem, SpeedGraph>(
            9, width, height, screenClass,
            [](TBrownSistem& e, SpeedGraph&, int round) {
                if (round == 30 * 5) {
                    for (int i = 0; i < 10; ++i) e.RaiseTemperature();
                }
            },
            kRounds, ExperimentGraph::kStepsPerDrawing);
        EXPECT_GT(small, kRounds * 3 / 4) << width;
    }
}

// The pressure graph drawn five times a second while a pupil works the
// piston and the heater: standing states whose points gather their
// measurement, moves that leave trails, a warmer gas, "Clear". Each drawing
// matches a whole one, and while a state stands most renew only its marks.
struct PressureSession {
    int width, height, screenClass;
    double scale = 1.0;  // image pixels to the layout's
};
class PressureRedraw : public testing::TestWithParam<PressureSession> {};

TEST_P(PressureRedraw, MarksDrawnInPartsMatchAWholeDrawing) {
    constexpr int kRounds = 60 * 5;
    const int small = RedrawMatchesWholeDrawing<TTlakSistem, PressureGraph>(
        8, GetParam().width, GetParam().height, GetParam().screenClass,
        [](TTlakSistem& e, PressureGraph& graph, int round) {
            if (round >= 10 * 5 && round < 12 * 5) ChangeVolume(e, e.Walls[2].X1 - 8);
            if (round == 25 * 5) e.SetTemperature(e.MeasureTemperature() * 1.5);
            if (round >= 40 * 5 && round < 41 * 5) ChangeVolume(e, e.Walls[2].X1 + 12);
            if (round == 50 * 5) graph.Clear();
        },
        kRounds, ExperimentGraph::kStepsPerDrawing, GetParam().scale);
    EXPECT_GT(small, kRounds / 2);
}

// While the state stands, its measurement gathers and moves its point by
// ever smaller fractions of a pixel: the point, its ring and its name stand
// on whole pixels, so that most drawings renew nothing at all.
TEST_P(PressureRedraw, AStandingStateIsRarelyDrawnAgain) {
    test::Stage stage = TinyStage();
    auto gas = stage.Make<TTlakSistem>(9);
    PressureGraph graph(*gas);
    StepAndRecord(*gas, graph, 600);
    Image image(GetParam().width, GetParam().height);
    graph.Draw(image, GetParam().screenClass, true, GetParam().scale);
    constexpr int kDrawings = 30 * 5;
    int still = 0;
    for (int i = 0; i < kDrawings; ++i) {
        StepAndRecord(*gas, graph, ExperimentGraph::kStepsPerDrawing);
        still += graph.Draw(image, GetParam().screenClass, false, GetParam().scale).empty();
    }
    EXPECT_GT(still, kDrawings * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PressureRedraw,
                         testing::Values(PressureSession{620, 398, 0}, PressureSession{362, 495, 1},
                                         PressureSession{288, 192, 2},
                                         PressureSession{543, 743, 1, 1.5},
                                         PressureSession{1240, 796, 0, 2.0}));

// The speeds' curve and legend, kept from drawing to drawing, give the
// pixels of a fresh drawing through a pupil's session: the curve standing
// (the temperature only wanders in its last digits), warmer, colder, the
// graph resized, the language switched and back.
TEST(GraphDrawing, KeptCurveAndLegendMatchAFreshDrawing) {
    test::Stage stage = TinyStage();
    auto e = stage.Make<TOGibanjuMolekul>(5);
    SpeedGraph graph(*e);
    StepAndRecord(*e, graph, 300);
    Catalogue german;
    german.Add(graph_text::kSpeedMeasured, {"gemessen"});
    german.Add(graph_text::kSpeedExpected, {"erwartet nach Maxwell"});
    german.Add(graph_text::kSpeedTitle, {"Geschwindigkeiten"});
    const std::function<void()> acts[] = {
        [] {},
        [] {},
        [&] {
            for (int i = 0; i < 10; ++i) e->RaiseTemperature();
        },
        [] {},
        [&] {
            for (int i = 0; i < 10; ++i) e->LowerTemperature();
        },
        [&] { SetCatalogue(german); },
        [] {},
        [] { SetCatalogue(Catalogue{}); },
        [] {},
    };
    for (const auto& [width, height, screenClass] :
         {std::tuple{620, 398, 0}, std::tuple{430, 300, 1}, std::tuple{288, 192, 2}}) {
        Image kept(width, height);
        graph.Draw(kept, screenClass, true);
        int round = 0;
        for (const auto& act : acts) {
            act();
            StepAndRecord(*e, graph, ExperimentGraph::kStepsPerDrawing);
            graph.Draw(kept, screenClass, false);
            // A copy that has never drawn: everything worked out anew.
            SpeedGraph fresh = graph;
            Image whole(width, height);
            fresh.Draw(whole, screenClass, true);
            ASSERT_EQ(kept.GetBitmap(), whole.GetBitmap()) << width << " round " << round;
            ++round;
        }
    }
    SetCatalogue(Catalogue{});
}

// The curve's most probable speed is rounded so that it stands while the
// temperature wanders; no point of the curve moves a fifth of a pixel for
// it even where the peak fills the image's whole height, and a wander of a
// millionth keeps the curve.
struct CurveCase {
    double speed;
    int height;
};
class CurveRounding : public testing::TestWithParam<CurveCase> {};

TEST_P(CurveRounding, WithinAFifthOfAPixelAndSteady) {
    const double speed = GetParam().speed;
    const int height = GetParam().height;
    const double rounded = SpeedGraph::CurveSpeed(speed, height);
    // The curve's heights in pixels, of the distribution v / s^2 exp(-v^2 /
    // (2 s^2)) whose peak at v = s is scaled to the full height.
    const auto pixels = [&](double v, double s) {
        const double peak = std::exp(-0.5) / speed;
        return v / (s * s) * std::exp(-v * v / (2.0 * s * s)) / peak * height;
    };
    double worst = 0.0;
    for (double v = 0.0; v <= 6.0 * speed; v += speed / 200.0) {
        worst = std::max(worst, std::fabs(pixels(v, rounded) - pixels(v, speed)));
    }
    EXPECT_LT(worst, 0.2);
    // Rising through a millionth, it crosses a step's boundary at most once.
    std::vector<double> curves;
    for (int i = 0; i <= 100; ++i)
        curves.push_back(SpeedGraph::CurveSpeed(speed * (1.0 + i * 1e-8), height));
    EXPECT_LE(std::unique(curves.begin(), curves.end()) - curves.begin(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveRounding,
                         testing::Values(CurveCase{27.06875013914777, 398}, CurveCase{8.3, 120},
                                         CurveCase{61.9, 1200}, CurveCase{27.06875013914777, 64}));

// Over a plain run the bars wander but the share axis stands, so that the
// frame is kept and only the bars are drawn again; heating the gas flattens
// the distribution, and the axis follows it down.
TEST(GraphDrawing, ShareAxisStandsWhileTheBarsWander) {
    test::Stage stage = TinyStage();
    auto e = stage.Make<TOGibanjuMolekul>(11);
    SpeedGraph graph(*e);
    StepAndRecord(*e, graph, 10 * kStepsPerSecond);
    const int width = 430, height = 300;
    Image image(width, height);
    graph.Draw(image, 1, true);
    int frames = 0;
    for (int drawing = 0; drawing < 250; ++drawing) {
        StepAndRecord(*e, graph, ExperimentGraph::kStepsPerDrawing);
        frames += graph.Draw(image, 1, false) == std::vector<Rect>{{0, 0, width, height}};
    }
    // Most seeds never redraw it; none of the first thirty more than 4 times.
    EXPECT_LE(frames, 4) << "of 250 drawings drew the frame again";
    // From near the coldest to four times as warm: the peak halves.
    for (int i = 0; i < 1000 && e->KineticTemperature() > 400.0; ++i) e->LowerTemperature();
    StepAndRecord(*e, graph, 10 * kStepsPerSecond);
    const double before = graph.ShareScale();
    const double cold = e->KineticTemperature();
    for (int i = 0; i < 1000 && e->KineticTemperature() < 4.0 * cold; ++i) e->RaiseTemperature();
    ASSERT_GE(e->KineticTemperature(), 4.0 * cold);
    StepAndRecord(*e, graph, 10 * kStepsPerSecond);
    EXPECT_LT(graph.ShareScale(), 0.8 * before);
}

// --- the series --------------------------------------------------------------

// Tenths of a second: every tenth the mean of its steps, the oldest dropped
// once the series is full.
TEST(StepSeries, MeansOfTenthsOverItsSpan) {
    StepSeries series(1);  // ten tenths
    for (int i = 0; i < 125; ++i) series.Add(i);
    EXPECT_EQ(series.Steps(), 125);
    const std::vector<double> points = series.Points();
    ASSERT_EQ(points.size(), 10u);
    // The 12 finished tenths were 4.5, 14.5, ... 114.5; the last ten remain.
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i], 24.5 + 10.0 * static_cast<double>(i)) << i;
    }
    EXPECT_DOUBLE_EQ(series.RecentMean(2), 109.5);
    EXPECT_DOUBLE_EQ(series.RecentMean(2, 1), 99.5);
    EXPECT_TRUE(std::isnan(series.RecentMean(1, 10)));
    EXPECT_EQ(series.Dropped(), 2);
    series.Clear();
    EXPECT_TRUE(series.Points().empty());
    EXPECT_EQ(series.Dropped(), 0);
    EXPECT_TRUE(std::isnan(series.RecentMean(5)));
}

// The trend at a point is made of that point and the ones before it only:
// a change shows on the bold line when it has happened, not before (a
// centred mean brought the mixing graph's line down before the barrier went,
// while every blue molecule was still behind it).
TEST(SeriesTrend, LooksOnlyAtPointsAlreadyMeasured) {
    struct Case {
        const char* name;
        std::vector<double> points;
        std::vector<double> means;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"a step down", {1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0.75, 0.5, 0.25, 0}},
        {"a single knock", {0, 0, 0, 8, 0, 0, 0, 0}, {0, 0, 0, 2, 2, 2, 2, 0}},
        {"not yet measured", {nan, nan, 4, 8, 0, 4}, {nan, nan, 4, 6, 4, 4}},
        {"fewer points than the span", {2, 4}, {2, 3}},
    };
    for (const Case& c : cases) {
        SeriesTrend trend(4);
        const std::vector<double>& means = trend.Of(c.points, 0);
        ASSERT_EQ(means.size(), c.means.size()) << c.name;
        for (std::size_t i = 0; i < means.size(); ++i) {
            if (std::isnan(c.means[i])) {
                EXPECT_TRUE(std::isnan(means[i])) << c.name << " at " << i;
            } else {
                EXPECT_DOUBLE_EQ(means[i], c.means[i]) << c.name << " at " << i;
            }
        }
    }
}

// The trend kept from drawing to drawing is, to the last bit, the one
// worked out afresh, as the points grow, slide on, shrink, restart with
// other values under the same count, and jump.
TEST(SeriesTrend, KeptMeansAreTheFreshOnes) {
    struct Call {
        int era;  // which values the series holds
        int first, count;
    };
    const Call calls[] = {{0, 0, 6},  {0, 0, 30}, {0, 0, 32}, {0, 3, 32},  {0, 9, 20},
                          {0, 9, 20}, {1, 9, 20}, {1, 0, 25}, {1, 40, 25}, {1, 42, 25}};
    // Some values are not numbers, as the bound share before bonds can have formed.
    const auto value = [](int era, int i) {
        return i % 17 == 5 ? std::nan("") : std::sin(i * 1.3 + era) * 10.0 + i * 0.01;
    };
    constexpr int kSpan = 4;
    SeriesTrend trend(kSpan);
    for (const Call& c : calls) {
        std::vector<double> points;
        for (int i = c.first; i < c.first + c.count; ++i) points.push_back(value(c.era, i));
        const std::vector<double> means = trend.Of(points, c.first);
        ASSERT_EQ(means.size(), points.size());
        for (int i = 0; i < c.count; ++i) {
            double expected = std::nan("");
            if (std::isfinite(points[static_cast<std::size_t>(i)])) {
                double sum = 0.0;
                int n = 0;
                for (int j = std::max(0, i - kSpan + 1); j <= i; ++j) {
                    if (!std::isfinite(points[static_cast<std::size_t>(j)])) continue;
                    sum += points[static_cast<std::size_t>(j)];
                    ++n;
                }
                expected = sum / n;
            }
            const double got = means[static_cast<std::size_t>(i)];
            EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected)))
                << "era " << c.era << " first " << c.first << " point " << i << ": " << got
                << " for " << expected;
        }
    }
}

}  // namespace
}  // namespace partivo
