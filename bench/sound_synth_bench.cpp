// The sound library's costs: the effects are synthesised before the first
// frame (time the player waits); the music is played on the audio thread,
// so its cost is a share of one core for as long as it plays, and the memory
// it keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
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

const et::SoundBank& bank() {
    static const et::SoundBank b = et::synthesiseSounds();
    return b;
}

// Made once, when the player opens a device.
void BM_MakeMusicSource(benchmark::State& state) {
    for (auto _ : state) {
        auto source = bank().music().make_source();
        benchmark::DoNotOptimize(source);
    }
}
BENCHMARK(BM_MakeMusicSource)->Unit(benchmark::kMicrosecond);

// The process's resident memory in kB.
double residentKb() {
    std::ifstream in("/proc/self/statm");
    long size = 0, resident = 0;
    in >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

std::unique_ptr<et::FrameSource> synthesisedAsItPlays() { return std::make_unique<et::music::Loop>(); }
std::unique_ptr<et::FrameSource> asThePlayerPlaysIt() { return bank().music().make_source(); }

// The music as the mixer's hook plays it: stereo buffers of the device's
// size, one after another, round the loop point and on. The source is made
// and played once round first (as the player will have done after its first
// 41 s), so the figures are those of every later time round:
// "core_%" is the share of one core it needs to keep up at 44100 Hz, and
// "resident_kB" the memory the source holds once played, without the
// one-off cost of the bank.
void playMusic(benchmark::State& state, std::unique_ptr<et::FrameSource> (*make)()) {
    bank();
    const double before = residentKb();
    const auto buffer = static_cast<std::size_t>(state.range(0));
    const std::unique_ptr<et::FrameSource> source = make();
    et::MusicStream stream;
    stream.start(*source, 0, et::kLoopForever);
    std::vector<std::int16_t> out(2 * buffer);
    for (std::size_t played = 0; played < source->frames(); played += buffer) stream.fill(out.data(), buffer);
    state.counters["resident_kB"] = residentKb() - before;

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

void BM_PlayMusic(benchmark::State& state) { playMusic(state, asThePlayerPlaysIt); }
BENCHMARK(BM_PlayMusic)->Arg(1024)->Arg(256)->Unit(benchmark::kMicrosecond);

// The same music synthesised in full for every buffer, as the player's
// source does only the first time round: the figure to compare with.
void BM_PlayMusicSynthesisedAsItPlays(benchmark::State& state) { playMusic(state, synthesisedAsItPlays); }
BENCHMARK(BM_PlayMusicSynthesisedAsItPlays)->Arg(1024)->Unit(benchmark::kMicrosecond);

// The first time round the loop from a new source, in device buffers:
// "core_%" over those 41 s of music, and "worst_buffer_ms", the longest one
// buffer took (the device plays one in 23 ms).
void BM_PlayMusicFirstTimeRound(benchmark::State& state) {
    constexpr std::size_t kBuffer = 1024;
    std::vector<std::int16_t> out(2 * kBuffer);
    double seconds = 0.0, worst = 0.0, frames = 0.0;
    for (auto _ : state) {
        const std::unique_ptr<et::FrameSource> source = asThePlayerPlaysIt();
        et::MusicStream stream;
        stream.start(*source, 0, 1);
        for (std::size_t played = 0; played < source->frames(); played += kBuffer) {
            const auto start = std::chrono::steady_clock::now();
            stream.fill(out.data(), kBuffer);
            benchmark::ClobberMemory();
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds += took;
            worst = std::max(worst, took);
        }
        frames += double(source->frames());
    }
    state.counters["core_%"] = 100.0 * seconds * et::kSoundSampleRate / frames;
    state.counters["worst_buffer_ms"] = 1000.0 * worst;
}
BENCHMARK(BM_PlayMusicFirstTimeRound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Large blocks come fresh from the system and go back to it when freed,
    // so each run's resident memory is its own (glibc would otherwise raise
    // this threshold after a free and reuse an earlier run's pages).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
