#pragma once
// What the app benchmarks share: a throw-away data folder, a quiet log, a
// headless app driven to a screen by a short script, and a stage-sized
// image to draw into.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/app.h"
#include "app/script_runner.h"
#include "platform/log.h"
#include "platform/stage.h"
#include "platform/testing/temp_dir.h"
#include "render/cairo_ptr.h"
#include "render/painter.h"

namespace et::bench {

// A temporary folder of the benchmark's own.
class TempDir : public testing::TempDir {
public:
    TempDir() : testing::TempDir("et-bench") {}
};

// The app logs its network interfaces and the like; a benchmark's output is its table.
inline std::unique_ptr<Log> quietLog() {
    auto log = std::make_unique<Log>();
    log->openFile("/dev/null");
    return log;
}

// The shell's screens as a player reaches them.
inline constexpr const char* kToTitle = "wait-until @shell label ends timeout 5000\n";
inline constexpr const char* kToIntro =
    "wait-until @shell label ends timeout 5000\n"
    "tap play_btn\n"
    "expect @shell frame 3\n";
inline constexpr const char* kToLevelMenu =
    "wait-until @shell label ends timeout 5000\n"
    "tap play_btn\n"
    "tap next_btns\n"
    "expect @shell label main\n";
inline constexpr const char* kToPlayScreen =
    "wait-until @shell label ends timeout 5000\n"
    "tap play_btn\n"
    "tap next_btns\n"
    "tap lmc/m1\n"
    "wait-until red2 frame 3 timeout 10000\n"
    "wait 200\n"
    "expect @game/loadbtn frame 2\n";

// Runs a script against the app; on failure the benchmark is skipped with the reason.
inline bool drive(App& app, const char* script, benchmark::State& state) {
    std::ostringstream out, err;
    ScriptRunner runner(app, out);
    if (runner.run(script, "bench", err)) return true;
    state.SkipWithError(("script failed: " + err.str()).c_str());
    return false;
}

// A headless app of the benchmark's own on a fresh data folder, started.
struct HeadlessApp {
    TempDir dir;
    App app;
    explicit HeadlessApp(Log& log) : app(AppConfig{.data_dir = dir.path(), .headless = true}, log) { app.start(); }
    // Drives it to a screen; on failure the benchmark is skipped with the reason.
    bool reach(const char* script, benchmark::State& state) { return drive(app, script, state); }
};

// A 960 x 640 target in the window's pixel format.
struct StageImage {
    static constexpr int kWidth = static_cast<int>(Stage::kWidth);
    static constexpr int kHeight = static_cast<int>(Stage::kHeight);
    CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight)};
    CairoContext cr{surface.get()};

    void paint(Painter& painter, const Stage& stage) {
        painter.paintStage(cr, stage, kWidth, kHeight);
        cairo_surface_flush(surface.get());
    }
};

// Nearest-rank percentile of the samples (0 < p <= 100).
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

}  // namespace et::bench
