// The sound library's costs: the effects are synthesised before the first
// frame (time the player waits); the music is made on the audio thread as
// it plays, so its cost is a share of one core for as long as it plays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/desktop/music_stream.h"
#include "platform/sound.h"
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

// Made once, when the player opens a device.
void BM_MakeMusicSource(benchmark::State& state) {
    for (auto _ : state) {
        et::music::Loop loop;
        benchmark::DoNotOptimize(loop);
    }
}
BENCHMARK(BM_MakeMusicSource)->Unit(benchmark::kMicrosecond);

// The music as the mixer's hook plays it: stereo buffers of the device's
// size (1024 frames), one after another, round the loop point and on.
// "core_%" is the share of one core it needs to keep up at 44100 Hz.
void BM_PlayMusic(benchmark::State& state) {
    const auto buffer = static_cast<std::size_t>(state.range(0));
    const et::music::Loop loop;
    et::MusicStream stream;
    stream.start(loop, 0, et::kLoopForever);
    std::vector<std::int16_t> out(2 * buffer);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        stream.fill(out.data(), buffer);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = double(state.iterations()) * double(buffer);
    state.SetItemsProcessed(static_cast<std::int64_t>(frames));
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["core_%"] = 100.0 * seconds * et::kSoundSampleRate / frames;
}
BENCHMARK(BM_PlayMusic)->Arg(1024)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
