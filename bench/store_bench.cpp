// Loading and saving a store of many keys (a rating store grown over years,
// or a file planted to stall the start): both must grow with the file's size,
// not its square.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/desktop/posix_file_system.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/testing/temp_dir.h"

namespace {

void writeStoreOf(const std::filesystem::path& file, int keys) {
    std::ofstream out(file);
    out << "{";
    for (int k = 0; k < keys; ++k) out << (k ? "," : "") << "\"key" << k << "\": " << k;
    out << "}\n";
}

void BM_LoadManyKeys(benchmark::State& state) {
    et::testing::TempDir dir;
    writeStoreOf(dir.path() / "many.json", static_cast<int>(state.range(0)));
    et::Log log;
    et::PosixFileSystem fs;
    for (auto _ : state) {
        et::Stores stores(dir.path(), log, fs);
        benchmark::DoNotOptimize(stores.open("many").size());
    }
}
BENCHMARK(BM_LoadManyKeys)->Arg(10'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_SaveManyKeys(benchmark::State& state) {
    et::testing::TempDir dir;
    writeStoreOf(dir.path() / "many.json", static_cast<int>(state.range(0)));
    et::Log log;
    et::PosixFileSystem fs;
    et::Stores stores(dir.path(), log, fs);
    et::Store& store = stores.open("many");
    int n = 0;
    for (auto _ : state) {
        store.set("key0", ++n);
        benchmark::DoNotOptimize(store.flush().ok());
    }
}
BENCHMARK(BM_SaveManyKeys)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
