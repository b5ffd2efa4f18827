// Peak resident memory of the app showing the level menu: its own program,
// so nothing measured before it raises the high-water mark.
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "bench/bench_app.h"

namespace et::bench {
namespace {

// VmHWM and VmRSS in MB from /proc/self/status (0 when not readable).
double statusMb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

void BM_LevelMenuPeakMemory(benchmark::State& state) {
    auto log = quietLog();
    TempDir dir;
    for (auto _ : state) {
        App app(AppConfig{.data_dir = dir.path(), .headless = true}, *log);
        app.start();
        if (!drive(app, kToLevelMenu, state)) return;
        // The menu drawn once, as the window would show it.
        Painter painter(app.art());
        StageImage image;
        image.paint(painter, app.runtime().stage);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["maxrss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
        state.counters["VmHWM_MB"] = statusMb("VmHWM");
        state.counters["VmRSS_MB"] = statusMb("VmRSS");
        state.counters["art_cache_MB"] = static_cast<double>(app.art().stats().cached_bytes) / (1 << 20);
    }
}
BENCHMARK(BM_LevelMenuPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace et::bench

BENCHMARK_MAIN();
