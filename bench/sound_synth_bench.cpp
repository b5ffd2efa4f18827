// Start-up cost of the sound library: everything is synthesised before the
// first frame, so this is time the player waits.
#include <benchmark/benchmark.h>

#include "platform/sound_music.h"
#include "platform/sound_synth.h"

namespace {

void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        et::SoundBank bank = et::synthesiseSounds();
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

void BM_RenderMusicLoop(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<float> loop = et::music::renderLoop();
        benchmark::DoNotOptimize(loop);
    }
}
BENCHMARK(BM_RenderMusicLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
