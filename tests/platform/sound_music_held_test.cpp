// The music as the player plays it, from the loop kept at a quarter of the
// rate: the same stream as the synthesis makes, over the whole loop, however
// it is cut and wherever it starts, made only as far as it has been played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "platform/sound_music.h"
#include "platform/sound_music_held.h"
#include "platform/sound_synth.h"

namespace et {
namespace {

constexpr auto kHeldLoop = static_cast<std::size_t>(music::kLoopFrames);
constexpr auto kRate = static_cast<std::size_t>(music::HeldLoop::kRate);

// The loop as the synthesis makes it, in one go: the stream to match.
const std::vector<std::int16_t>& synthesised() {
    static const std::vector<std::int16_t> loop = [] {
        std::vector<std::int16_t> s(kHeldLoop);
        music::Loop().render(0, s);
        return s;
    }();
    return loop;
}

struct Difference {
    int largest = 0;            // in 16-bit steps
    std::size_t largest_at = 0;  // frame of the loop
    double rms = 0.0;
    std::size_t kept_frames_off = 0;  // frames on a kept sample that differ at all
};

// `got` against the synthesis from first_frame on.
Difference against(const std::vector<std::int16_t>& got, std::size_t first_frame) {
    Difference d;
    double energy = 0.0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::size_t frame = (first_frame + i) % kHeldLoop;
        const int off = std::abs(int(got[i]) - int(synthesised()[frame]));
        energy += double(off) * off;
        if (off > d.largest) d.largest = off, d.largest_at = frame;
        if (frame % kRate == 0 && off != 0) ++d.kept_frames_off;
    }
    d.rms = got.empty() ? 0.0 : std::sqrt(energy / double(got.size()));
    return d;
}

// `frames` frames from first_frame, asked for `block` frames at a time.
std::vector<std::int16_t> play(const FrameSource& from, std::size_t first_frame, std::size_t frames, std::size_t block) {
    std::vector<std::int16_t> out(frames, std::int16_t{-12345});  // a value the music never has
    for (std::size_t at = 0; at < frames; at += block)
        from.render(first_frame + at, std::span<std::int16_t>(out).subspan(at, std::min(block, frames - at)));
    return out;
}

void expectTheSameMusic(const Difference& d, std::size_t frames) {
    // Two steps in 32768 is 84 dB under full scale, 50 dB under the music's
    // own level: rounding, where a wrong note, a lost block or a shifted
    // stretch is thousands of steps off.
    EXPECT_LE(d.largest, 2) << "at frame " << d.largest_at;
    // Over a stretch long enough for the rounding to average out.
    if (frames >= 1000) {
        EXPECT_LT(d.rms, 0.5);
    }
    EXPECT_EQ(d.kept_frames_off, 0u) << "a kept sample is the synthesis's own frame";
}

// The whole loop and on past the loop point, in the device's buffers, from a
// new source that makes its blocks on the way: the stream the synthesis makes.
TEST(HeldMusic, SoundsTheSameAsTheSynthesisOverTheWholeLoop) {
    const music::HeldLoop held;
    const Difference d = against(play(held, 0, kHeldLoop + 5000, 1024), 0);
    expectTheSameMusic(d, kHeldLoop + 5000);
    std::cout << "held music against the synthesis: largest difference " << d.largest << " steps at frame "
              << d.largest_at << ", RMS " << d.rms << " steps\n";
}

// Each new source is made from wherever it is first played, so its blocks
// come in a different order; buffers of any size cut the filter's windows
// at different places. The stream must not change.
TEST(HeldMusic, TheSameStreamWhereverItStartsAndHoweverItIsCut) {
    const std::size_t bar = static_cast<std::size_t>(music::kFramesPerBar);
    struct Case {
        std::size_t first, frames, block;
    };
    const Case cases[] = {
        {1, 3000, 1},             // one frame at a time, off the kept samples
        {bar - 3, 9000, 37},      // across a chord change and a block boundary
        {kHeldLoop - 700, 3000, 256}, // across the loop point: both ends' blocks, made in that order
        {kHeldLoop - 2, 4, 4},        // the last two frames and the first two, in one go
        {7 * kHeldLoop + 12345, 5000, 4096},  // any position counts modulo the loop
        {5 * bar + 2, 2 * kHeldLoop, kHeldLoop + 1000},  // more than a loop in one buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from frame " + std::to_string(c.first) + " in blocks of " + std::to_string(c.block));
        const music::HeldLoop held;
        expectTheSameMusic(against(play(held, c.first, c.frames, c.block), c.first), c.frames);
        // Played again from what it has kept, the same again.
        EXPECT_EQ(play(held, c.first, c.frames, c.block), play(music::HeldLoop(), c.first, c.frames, c.frames));
    }
}

// Made as it is heard: a source that has played a second has made about a
// second of the loop (no stall while it makes the rest), and nothing is made
// before it plays.
TEST(HeldMusic, MakesOnlyWhatIsPlayed) {
    const music::HeldLoop held;
    EXPECT_EQ(held.blocksMade(), 0u);
    std::vector<std::int16_t> second(44100);
    held.render(kHeldLoop / 2, second);
    constexpr auto all = static_cast<std::size_t>(music::HeldLoop::kBlocks);
    EXPECT_GE(held.blocksMade(), 1u);
    EXPECT_LE(held.blocksMade(), 11u) << "of " << all << " blocks, for a second of " << kHeldLoop / 44100 << " s";
    std::vector<std::int16_t> loop(kHeldLoop);
    held.render(0, loop);
    EXPECT_EQ(held.blocksMade(), all);
}

// The bank hands the player the held loop.
TEST(HeldMusic, IsTheSourceThePlayerGets) {
    const auto source = synthesiseSounds().music().make_source();
    EXPECT_NE(dynamic_cast<const music::HeldLoop*>(source.get()), nullptr);
}

}  // namespace
}  // namespace et
