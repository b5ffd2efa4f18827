// Frame times of the framework's animations as the windowed loop makes them
// (one frame of time, then a redraw of what changed): a scene change, a zoom
// into a spot and a page move of the bar, in both styles. The game is the
// benchmark game on slot 1's real art. Arg 0: the new pictures are not yet
// rasterised (what a player sees the first time); arg 1: they are cached.
// The figures are the frame counters; the iteration time includes setting up.
#include <chrono>
#include <string>

#include "bench/bench_app.h"
#include "bench_game.h"
#include "platform/runtime.h"
#include "render/art_library.h"

namespace et::bench {
namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::string toFirstScene(int slot) {
    return std::string(kToLevelMenu) + "tap lmc/m" + std::to_string(slot) +
           "\nwait-until red2 frame 3 timeout 10000\nwait 200\ntap @game/play_btn\ntap @game/next_btns\n"
           "expect @game label main\nwait 1000\n";
}

enum class Act { SceneChange, Zoom, Page };

// Taps that set up the measured step, and the step itself.
std::string setUp(Act act, Style style) {
    if (act != Act::Page) return "";
    std::string s;
    const int items = style == Style::Instant ? 24 : 12;
    for (int i = 0; i < items; ++i) s += "tap @game/view/bell\nwait 1000\n";
    return s;
}
std::string step(Act act, Style style) {
    switch (act) {
        case Act::SceneChange: return "tap @game/Right_btn\n";
        case Act::Zoom: return "tap @game/view/dor/m2\n";
        case Act::Page: return style == Style::Instant ? "tap @game/pannals/Up_Arr\n" : "tap @game/pannals/mov_up1\n";
    }
    return "";
}

void frames(benchmark::State& state, Act act, Style style) {
    const bool warm = state.range(0) != 0;
    auto log = quietLog();
    StageImage image;
    std::vector<double> frame_ms;
    const int slot = style == Style::Instant ? 1 : 2;
    // One second of frames covers the longest of the three (the faded 200 ms
    // wait and 22-frame fade, a one-second page move).
    constexpr int kFrames = 31;
    for (auto _ : state) {
        TempDir dir;
        AppConfig config{.data_dir = dir.path(), .headless = true, .games = &benchGames()};
        config.ads_unsupported = {true, true, true, false};  // no advert card over the game
        App app(config, *log);
        app.start();
        if (!drive(app, (toFirstScene(slot) + setUp(act, style)).c_str(), state)) return;
        Runtime& rt = app.runtime();
        Painter painter(app.art());
        image.paint(painter, rt.stage);
        if (warm) {
            // The step once, and back, so its pictures are in the cache.
            const std::string back = act == Act::SceneChange ? (style == Style::Instant ? "tap @game/Left_btn\n" : "tap @game/next_bg\n")
                                     : act == Act::Zoom      ? "tap @game/view/Down_btn\n"
                                     : style == Style::Instant ? "tap @game/pannals/Down_Arr\n"
                                                               : "tap @game/pannals/mov_dwn\n";
            if (!drive(app, (step(act, style) + "wait 1000\n").c_str(), state)) return;
            image.paint(painter, rt.stage);
            if (!drive(app, (back + "wait 1000\n").c_str(), state)) return;
            image.paint(painter, rt.stage);
        }
        auto t = Clock::now();
        if (!drive(app, step(act, style).c_str(), state)) return;
        if (rt.takeDirty()) image.paint(painter, rt.stage);
        frame_ms.push_back(msSince(t));
        for (int f = 1; f < kFrames; ++f) {
            t = Clock::now();
            rt.scheduler.advanceTo(Scheduler::nextTickAfter(rt.now_ms()));
            rt.disposeRetired();
            if (rt.takeDirty()) image.paint(painter, rt.stage);
            frame_ms.push_back(msSince(t));
        }
    }
    state.counters["frames"] = static_cast<double>(frame_ms.size());
    state.counters["frame_p50_ms"] = percentile(frame_ms, 50);
    state.counters["frame_p95_ms"] = percentile(frame_ms, 95);
    state.counters["frame_max_ms"] = percentile(frame_ms, 100);
}

void BM_SceneChangeInstant(benchmark::State& s) { frames(s, Act::SceneChange, Style::Instant); }
void BM_SceneChangeFaded(benchmark::State& s) { frames(s, Act::SceneChange, Style::Faded); }
void BM_ZoomInstant(benchmark::State& s) { frames(s, Act::Zoom, Style::Instant); }
void BM_ZoomFaded(benchmark::State& s) { frames(s, Act::Zoom, Style::Faded); }
void BM_PageBarUpright(benchmark::State& s) { frames(s, Act::Page, Style::Instant); }
void BM_PageBarSliding(benchmark::State& s) { frames(s, Act::Page, Style::Faded); }
BENCHMARK(BM_SceneChangeInstant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SceneChangeFaded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ZoomInstant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ZoomFaded)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageBarUpright)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageBarSliding)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace et::bench

BENCHMARK_MAIN();
