// What the player waits for and what a still screen costs: start-up to the
// first drawn frame, full-stage redraws, animation frames, an idle tick and a
// saved-record write.
#include <chrono>
#include <functional>

#include "bench/bench_app.h"
#include "platform/desktop/posix_file_system.h"
#include "platform/runtime.h"
#include "platform/store.h"
#include "render/art_library.h"
#include "shell/ads.h"

namespace et::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// (a) A first-run start: a fresh data folder, nothing rasterised yet, the
// shell put on stage and its splash drawn once. The window and the sound
// synthesis come on top of this in a windowed run (see sound_synth_bench).
void BM_StartToFirstFrame(benchmark::State& state) {
    auto log = quietLog();
    StageImage image;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<TempDir>();
        state.ResumeTiming();
        {
            App app(AppConfig{.data_dir = dir->path(), .headless = true}, *log);
            app.start();
            Painter painter(app.art());
            image.paint(painter, app.runtime().stage);
            state.PauseTiming();  // the teardown is not part of the start
        }
        dir.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// (b) Redrawing a whole screen whose pictures are already rasterised.
void fullRedraw(benchmark::State& state, const char* script) {
    auto log = quietLog();
    HeadlessApp headless(*log);
    if (!headless.reach(script, state)) return;
    App& app = headless.app;
    Painter painter(app.art());
    StageImage image;
    image.paint(painter, app.runtime().stage);  // warms the raster cache
    const std::size_t renders = app.art().stats().renders;
    for (auto _ : state) image.paint(painter, app.runtime().stage);
    // A warm redraw must rasterise nothing; if it does the figure is not a redraw.
    state.counters["rasterised"] = static_cast<double>(app.art().stats().renders - renders);
    state.counters["cached_MB"] = static_cast<double>(app.art().stats().cached_bytes) / (1 << 20);
}
void BM_RedrawLevelMenu(benchmark::State& state) { fullRedraw(state, kToLevelMenu); }
void BM_RedrawTitle(benchmark::State& state) { fullRedraw(state, kToTitle); }
void BM_RedrawGamePlayScreen(benchmark::State& state) { fullRedraw(state, kToPlayScreen); }
// (b') The first frame after a window resize, the play screen's: every
// picture rasterised and every text's fonts matched at the new scale. Each
// iteration draws at the next of a cycle of sizes, as a dragged window edge does.
void BM_RedrawAfterAResize(benchmark::State& state) {
    auto log = quietLog();
    HeadlessApp headless(*log);
    if (!headless.reach(kToPlayScreen, state)) return;
    App& app = headless.app;
    Painter painter(app.art());
    constexpr int kWidest = 960, kTallest = 640;
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidest, kTallest));
    CairoContext cr(surface.get());
    int step = 0;
    for (auto _ : state) {
        const int w = 400 + (step * 37) % 560, h = 300 + (step * 23) % 340;
        ++step;
        painter.paintStage(cr, app.runtime().stage, w, h);
        cairo_surface_flush(surface.get());
    }
}
BENCHMARK(BM_RedrawAfterAResize)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RedrawLevelMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawTitle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawGamePlayScreen)->Unit(benchmark::kMillisecond);

// Animation frames as the windowed loop makes them: one frame of time, then
// a full redraw. Each benchmark iteration plays the whole animation and
// times every frame; the counters are over all frames of all iterations.
// Arg 0: the first play, pictures rasterised as they appear (what a player
// sees the first time); arg 1: pictures already cached.
void animation(benchmark::State& state, const char* script, int shell_frame) {
    const bool warm = state.range(0) != 0;
    auto log = quietLog();
    auto art_log = quietLog();
    StageImage image;
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<Painter> painter;
    std::vector<double> frame_ms;
    std::size_t frames = 0;
    double cached_mb = 0;
    auto play = [&](bool record) -> bool {
        HeadlessApp headless(*log);
        if (!headless.reach(script, state)) return false;
        App& app = headless.app;
        Runtime& rt = app.runtime();
        Clip* shell = rt.stage.root();
        image.paint(*painter, rt.stage);  // the animation's first frame as it comes on screen
        while (shell->currentFrame() == shell_frame) {
            const auto t = Clock::now();
            rt.scheduler.advanceTo(Scheduler::nextTickAfter(rt.now_ms()));
            rt.disposeRetired();
            if (rt.takeDirty()) image.paint(*painter, rt.stage);
            if (record) {
                frame_ms.push_back(msSince(t));
                ++frames;
            }
        }
        // What the animation leaves in the cache once the next screen is drawn.
        image.paint(*painter, rt.stage);
        cached_mb = static_cast<double>(art->stats().cached_bytes) / (1 << 20);
        return true;
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (!art || !warm) {
            art = std::make_unique<ArtLibrary>(*art_log);
            painter = std::make_unique<Painter>(*art);
            if (warm && !play(false)) return;
        }
        state.ResumeTiming();
        if (!play(true)) return;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frame_p50_ms"] = percentile(frame_ms, 50);
    state.counters["frame_p95_ms"] = percentile(frame_ms, 95);
    state.counters["frame_max_ms"] = percentile(frame_ms, 100);
    state.counters["cached_MB_after"] = cached_mb;
}
// The splash turns, scales and fades its medallion; the intro cross-fades four pictures.
void BM_SplashAnimation(benchmark::State& state) { animation(state, "", 1); }
void BM_IntroAnimation(benchmark::State& state) { animation(state, kToIntro, 3); }
BENCHMARK(BM_SplashAnimation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IntroAnimation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// (c) A still level menu: one frame's worth of time with nothing to draw.
void BM_IdleLevelMenuFrame(benchmark::State& state) {
    auto log = quietLog();
    HeadlessApp headless(*log);
    if (!headless.reach(kToLevelMenu, state)) return;
    App& app = headless.app;
    Runtime& rt = app.runtime();
    rt.takeDirty();
    const bool wants = rt.stage.wantsTicks();
    std::size_t redraws = 0;
    for (auto _ : state) {
        rt.scheduler.advanceTo(rt.now_ms() + 1000 / Scheduler::kFramesPerSecond);
        rt.disposeRetired();
        redraws += rt.takeDirty();
    }
    // A still screen should want no ticks and mark nothing to draw.
    state.counters["wants_ticks"] = wants;
    state.counters["redraws"] = static_cast<double>(redraws);
    state.counters["timers"] = static_cast<double>(rt.scheduler.timerCount());
}
BENCHMARK(BM_IdleLevelMenuFrame);

// The same still menu, one stage tick forced (what a tick costs when something wants it).
void BM_LevelMenuStageTick(benchmark::State& state) {
    auto log = quietLog();
    HeadlessApp headless(*log);
    if (!headless.reach(kToLevelMenu, state)) return;
    App& app = headless.app;
    Runtime& rt = app.runtime();
    for (auto _ : state) rt.stage.tick();
}
BENCHMARK(BM_LevelMenuStageTick);

// (d) Saving a record of 40 keys: set, then flush through the real file
// system (temporary file, fsync, rename, folder fsync).
void BM_StoreWrite40Keys(benchmark::State& state) {
    auto log = quietLog();
    TempDir dir;
    PosixFileSystem fs;
    Stores stores(dir.path(), *log, fs);
    Store& store = stores.open("bench_record");
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < 40; ++k) {
            // A game's record: flags, counters and a few lists; one counter changes each round.
            const std::string key = "field_" + std::to_string(k);
            if (k % 4 == 0) store.set(key, k == 0 ? round : k);
            else if (k % 4 == 1) store.set(key, (k & 2) != 0);
            else if (k % 4 == 2) store.set(key, nlohmann::json::array({1, 0, 2, k}));
            else store.set(key, "item_" + std::to_string(k));
        }
        if (Status s = store.flush(); !s) {
            state.SkipWithError(("flush failed: " + s.error()).c_str());
            return;
        }
    }
}
BENCHMARK(BM_StoreWrite40Keys)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace et::bench

BENCHMARK_MAIN();
