// What a scene's first picture costs at the window sizes players use: a room
// rasterised afresh at the window's own scale (a resized window, or a screen
// not in the cache yet). The frame that shows it waits for this.
#include <benchmark/benchmark.h>

#include "platform/log.h"
#include "render/art_library.h"
#include "render/stage_fit.h"

namespace et::bench {
namespace {

void BM_FirstRasterOfARoom(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Log log;
    log.setCapture(true);
    ArtLibrary art(log);
    const double scale = StageFit::of(w, h).scale;
    if (!art.raster("slot1/room_main", scale, scale)) {
        state.SkipWithError("slot1/room_main cannot be drawn");
        return;
    }
    for (auto _ : state) {
        art.dropCache();
        benchmark::DoNotOptimize(art.raster("slot1/room_main", scale, scale));
    }
    state.counters["scale"] = scale;
}
BENCHMARK(BM_FirstRasterOfARoom)
    ->Args({960, 640})
    ->Args({640, 480})
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Args({360, 770})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace et::bench

BENCHMARK_MAIN();
