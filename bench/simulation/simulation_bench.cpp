// One Step of each experiment, its whole picture included, on the 1031 x 480 display
// of a 1920 x 1080 screen (and the motion experiment's at a pixel scale of 2),
// beside a bare ClearImage of the same image, and the window's work for one
// shown frame. The allocs_per_step counter must stay 0: Step allocates
// nothing after construction. Then the graphs' recording and drawing.
#include <benchmark/benchmark.h>

#include "CountingNew.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"
#include "platform/Random.h"
#include "base/Globali.h"
#include "graphs/Graphs.h"
#include "simulation/ExperimentPicture.h"
#include "simulation/Sistemi.h"

namespace partivo {
namespace {

struct World {
    World()
        : display(1031, 480),
          sheet(LoadAsset("sprites.png", 289, 556)),
          thermometer(LoadAsset("thermometer.png", 43, 163)),
          manometerFace(LoadAsset("manometer.png", 100, 89)),
          manometer(100, 89) {}
    static World& Get() {
        static World world;
        return world;
    }
    GaugeFaces Faces() { return GaugeFaces{&thermometer, &manometerFace, &manometer}; }

    DisplayMetrics metrics = MetricsFor(1920, 1031, 480);
    Image display;
    Image sheet;
    Image thermometer;
    Image manometerFace;
    Image manometer;
    Random random{1};
};

void BM_ClearImage(benchmark::State& state) {
    World& w = World::Get();
    for (auto _ : state) {
        ClearImage(w.display);
        benchmark::DoNotOptimize(w.display.GetBitmap().Data());
    }
}
BENCHMARK(BM_ClearImage);

// A step and its picture drawn whole, as a tick of the window draws it.
void StepAndDraw(TSistem& e, ExperimentPicture& picture) {
    e.Step();
    picture.DrawFrame();
}

// Settles the experiment, then times its steps and counts their allocations.
void MeasureSteps(benchmark::State& state, TSistem& e) {
    World& w = World::Get();
    ExperimentPicture picture(e, w.display, w.sheet);
    for (int i = 0; i < 100; ++i) StepAndDraw(e, picture);
    const long before = AllocationCount();
    for (auto _ : state) {
        StepAndDraw(e, picture);
        benchmark::DoNotOptimize(w.display.GetBitmap().Data());
    }
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

template <class Experiment>
void BM_Step(benchmark::State& state) {
    World& w = World::Get();
    auto e = TSistem::Create<Experiment>(w.display, w.metrics, w.Faces(), w.random);
    MeasureSteps(state, *e);
}
// A compressed hot gas: the thermometer writes "x2" in every frame.
void BM_StepHotPressure(benchmark::State& state) {
    World& w = World::Get();
    auto e = TSistem::Create<TTlakSistem>(w.display, w.metrics, w.Faces(), w.random);
    e->MoveWall(TTlakSistem::kPiston, 300);
    e->SetTemperature(9000.0);
    MeasureSteps(state, *e);
}

// What the window does for one shown frame: three timer ticks of physics,
// then the picture drawn only where it changed.
template <class Experiment>
void BM_WindowFrame(benchmark::State& state) {
    World& w = World::Get();
    auto e = TSistem::Create<Experiment>(w.display, w.metrics, w.Faces(), w.random);
    ExperimentPicture picture(*e, w.display, w.sheet);
    for (int i = 0; i < 100; ++i) StepAndDraw(*e, picture);
    long rects = 0, pixels = 0, rows = 0, drawn = 0, drawnRows = 0;
    for (auto _ : state) {
        for (int tick = 0; tick < 3; ++tick) e->Step();
        const BandedRects changes = picture.DrawChanges();
        for (const Rect& r : changes.bands) {
            ++rects;
            pixels += static_cast<long>(r.Width()) * r.Height();
            rows += r.Height();
        }
        for (const Rect& r : changes.rows) {
            drawn += static_cast<long>(r.Width()) * r.Height();
            drawnRows += r.Height();
        }
        benchmark::DoNotOptimize(w.display.GetBitmap().Data());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["rects_per_frame"] = static_cast<double>(rects) / n;
    state.counters["pixels_per_frame"] = static_cast<double>(pixels) / n;
    state.counters["rows_per_frame"] = static_cast<double>(rows) / n;
    state.counters["drawn_per_frame"] = static_cast<double>(drawn) / n;
    state.counters["drawn_rows_per_frame"] = static_cast<double>(drawnRows) / n;
}

// The same frame at two pixels for each (a screen of device pixel ratio 2):
// four times the pixels, from the artwork of that scale.
void BM_StepAtTwice(benchmark::State& state) {
    World& w = World::Get();
    DisplayMetrics m = w.metrics;
    m.pixelScale = 2;
    Image display(2 * 1031, 2 * 480);
    const Image sheet(LoadAsset("sprites@2x.png", 578, 1112));
    const Image thermometer(LoadAsset("thermometer@2x.png", 86, 326));
    const GaugeFaces faces{&thermometer, &w.manometerFace, &w.manometer};
    auto e = TSistem::Create<TOGibanjuMolekul>(display, m, faces, w.random);
    ExperimentPicture picture(*e, display, sheet);
    for (int i = 0; i < 100; ++i) StepAndDraw(*e, picture);
    for (auto _ : state) {
        StepAndDraw(*e, picture);
        benchmark::DoNotOptimize(display.GetBitmap().Data());
    }
}

BENCHMARK(BM_Step<TOGibanjuMolekul>)->Name("BM_Step/Motion");
BENCHMARK(BM_StepAtTwice)->Name("BM_StepAtTwice/Motion");
BENCHMARK(BM_Step<TTlakSistem>)->Name("BM_Step/Pressure");
BENCHMARK(BM_Step<TDifuzijaSistem>)->Name("BM_Step/Diffusion");
BENCHMARK(BM_Step<TBrownSistem>)->Name("BM_Step/Brownian");
BENCHMARK(BM_Step<TTekocinaSistem>)->Name("BM_Step/Aggregation");
BENCHMARK(BM_StepHotPressure)->Name("BM_Step/PressureHotX2");
BENCHMARK(BM_WindowFrame<TOGibanjuMolekul>)->Name("BM_WindowFrame/Motion");
BENCHMARK(BM_WindowFrame<TTlakSistem>)->Name("BM_WindowFrame/Pressure");
BENCHMARK(BM_WindowFrame<TDifuzijaSistem>)->Name("BM_WindowFrame/Diffusion");
BENCHMARK(BM_WindowFrame<TBrownSistem>)->Name("BM_WindowFrame/Brownian");
BENCHMARK(BM_WindowFrame<TTekocinaSistem>)->Name("BM_WindowFrame/Aggregation");

// The graphs: what each adds to a step while it records (always), and one
// drawing of it as the window draws it once per shown frame, on the largest
// graph of a 1920 x 1080 screen (620 x 398). Compare with BM_Step above.
template <class Experiment, class Graph>
struct Graphed {
    Graphed()
        : experiment(TSistem::Create<Experiment>(World::Get().display, World::Get().metrics,
                                                 World::Get().Faces(), World::Get().random)),
          graph(*experiment) {
        // A few seconds of history, as a pupil sees it.
        for (int i = 0; i < 1000; ++i) {
            experiment->Step();
            graph.Record();
        }
    }
    std::unique_ptr<Experiment> experiment;
    Graph graph;
};

template <class Experiment, class Graph>
void BM_GraphRecord(benchmark::State& state) {
    Graphed<Experiment, Graph> g;
    for (auto _ : state) g.graph.Record();
}

// Whole: the first drawing, with titles, axes and numbers. Plot: the usual
// one five times a second, while the frame stays.
template <class Experiment, class Graph>
void BM_GraphDraw(benchmark::State& state) {
    Graphed<Experiment, Graph> g;
    Image image(620, 398);
    const bool whole = state.range(0) != 0;
    g.graph.Draw(image, 0, true);
    for (auto _ : state) {
        g.graph.Draw(image, 0, whole);
        benchmark::DoNotOptimize(image.GetBitmap().Data());
    }
}

BENCHMARK(BM_GraphRecord<TOGibanjuMolekul, SpeedGraph>)->Name("BM_GraphRecord/Speeds");
BENCHMARK(BM_GraphRecord<TTlakSistem, PressureGraph>)->Name("BM_GraphRecord/Pressure");
BENCHMARK(BM_GraphRecord<TDifuzijaSistem, MixingGraph>)->Name("BM_GraphRecord/Mixing");
BENCHMARK(BM_GraphRecord<TTekocinaSistem, AggregationGraph>)->Name("BM_GraphRecord/Aggregation");
BENCHMARK(BM_GraphDraw<TOGibanjuMolekul, SpeedGraph>)->Name("BM_GraphDraw/Speeds")->ArgName("whole")->Arg(1)->Arg(0);
BENCHMARK(BM_GraphDraw<TTlakSistem, PressureGraph>)->Name("BM_GraphDraw/Pressure")->ArgName("whole")->Arg(1)->Arg(0);
BENCHMARK(BM_GraphDraw<TDifuzijaSistem, MixingGraph>)->Name("BM_GraphDraw/Mixing")->ArgName("whole")->Arg(1)->Arg(0);
BENCHMARK(BM_GraphDraw<TTekocinaSistem, AggregationGraph>)->Name("BM_GraphDraw/Aggregation")->ArgName("whole")->Arg(1)->Arg(0);

}  // namespace
}  // namespace partivo
