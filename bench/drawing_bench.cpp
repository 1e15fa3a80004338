// Per-frame drawing costs on the display image of a 1920 x 1080 screen.
#include <benchmark/benchmark.h>

#include <cstring>

#include "base/Globali.h"
#include "drawing/Pomozno.h"
#include "platform/Assets.h"

using namespace partivo;

namespace {
constexpr int kWidth = 1031, kHeight = 480;

struct Fixture {
    Image display{kWidth, kHeight};
    Image sheet;
    Fixture() { sheet.Assign(LoadAsset("sprites.png", 289, 556)); }
};
// The images are built at the first call, so the sheet is loaded once and shared by the benchmarks
// of this program.
Fixture& F() {
    static Fixture f;
    return f;
}
}  // namespace

// The baseline of ClearImage: the C library's memset of the same bytes
// (white is every bit set).
static void BM_Memset(benchmark::State& state) {
    Bitmap& bmp = F().display.GetBitmap();
    for (auto _ : state) {
        // One memset can cover the image because its rows are taken to lie back to back. The cast
        // widens the product before it is multiplied out.
        std::memset(bmp.Data(), 0xFF, static_cast<std::size_t>(kWidth) * kHeight * sizeof(Color));
        // Without these two the compiler could drop writes that nothing reads.
        benchmark::DoNotOptimize(bmp.Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Memset);

static void BM_ClearImage(benchmark::State& state) {
    for (auto _ : state) {
        ClearImage(F().display);
        benchmark::DoNotOptimize(F().display.GetBitmap().Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearImage);

static void BM_DrawBall(benchmark::State& state) {
    const bool look3D = state.range(0) != 0;
    const int sizeClass = static_cast<int>(state.range(1));
    int i = 0;
    for (auto _ : state) {
        // The mask keeps x within 50..561, so even the widest ball, 47 pixels, stays clear of the
        // image's sides while the position changes from call to call.
        DrawBall(F().display.GetCanvas(), 50 + (i++ & 511), 240, sizeClass, 3, F().sheet, look3D);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBall)
    ->ArgNames({"3d", "size"})
    ->Args({1, 1})
    ->Args({1, 7})
    ->Args({0, 1})
    ->Args({0, 7});

static void BM_DrawGrain(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        // The same walk as the balls': with the largest reach in GrainReachPx, 37, a grain at x 50
        // still begins at column 13.
        DrawGrain(F().display.GetCanvas(), 50 + (i++ & 511), 240, 1, 1, F().sheet);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawGrain);

static void BM_DrawBackground(benchmark::State& state) {
    for (auto _ : state) {
        DrawBackground(F().display, F().sheet);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBackground);

static void BM_DrawLegend(benchmark::State& state) {
    // Image and font are made before the loop, so that only the drawing is timed.
    Image legend(128, 65);
    Font font;
    font.pixelHeight = PointsToPixels(14);
    for (auto _ : state) {
        DrawLegend(legend, 1, F().sheet, font, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawLegend);
