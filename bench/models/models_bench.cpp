// One mouse-move frame of the NaCl model (turn every ion, sort, clear, draw
// 27 balls and the picture) beside a bare clear of the same display image,
// with a count of heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "drawing/Pomozno.h"
#include "models/Mol3D.h"
#include "platform/Assets.h"
#include "base/Globali.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting allocator for the whole program: a frame must not allocate.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC sees malloc's memory handed to free through operator delete and warns;
// here that pairing is the point.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

using namespace partivo;

namespace {
constexpr int kWidth = 1031, kHeight = 480;  // the display of a 1920 x 1080 screen

struct Fixture {
    Image display{kWidth, kHeight};
    Image sheet;
    Image formulas;
    std::unique_ptr<TMolekulaNaCl> nacl;
    Fixture() {
        sheet.Assign(LoadAsset("sprites.png", 289, 556));
        formulas.Assign(LoadAsset("formulas.png", 721, 149));
        nacl = TMolekula::Create<TMolekulaNaCl>(display, sheet, formulas,
                                                MetricsFor(1920, kWidth, kHeight));
    }
};
Fixture& F() {
    static Fixture f;
    return f;
}

void ReportAllocations(benchmark::State& state, long before) {
    const long count = gAllocations.load() - before;
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
}
}  // namespace

static void BM_ClearImage(benchmark::State& state) {
    Fixture& f = F();
    const long before = gAllocations.load();
    for (auto _ : state) {
        ClearImage(f.display);
        benchmark::DoNotOptimize(f.display.GetBitmap().Data());
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ClearImage);

static void BM_NaClRotate(benchmark::State& state) {
    Fixture& f = F();
    DisplayMetrics metrics = f.nacl->Metrics();
    metrics.look3D = state.range(0) != 0;
    f.nacl->SetMetrics(metrics);
    const long before = gAllocations.load();
    for (auto _ : state) {
        // A small drag step, as one mouse move gives.
        f.nacl->Rotate(0.05, -0.02);
        benchmark::DoNotOptimize(f.display.GetBitmap().Data());
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_NaClRotate)->ArgName("3d")->Arg(1)->Arg(0);
