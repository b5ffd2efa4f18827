// The music loop as its source makes it: the same samples however it is cut
// into blocks and wherever it starts, seamless at the loop point, and held to
// the art guide's rules for the music (level, steadiness, key, tempo).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sound_measure.h"
#include "platform/sound_music.h"
#include "platform/sound_synth.h"

namespace et {
namespace {

using testing::channel;

constexpr auto kLoopLength = static_cast<std::size_t>(music::kLoopFrames);

const music::Loop& source() {
    static const music::Loop loop;
    return loop;
}

// One loop made in one go: the reference the other ways of making it must equal.
const PcmSound& wholeLoop() {
    static const PcmSound loop = [] {
        PcmSound s{"bgSound", std::vector<std::int16_t>(kLoopLength), 1};
        source().render(0, s.samples);
        return s;
    }();
    return loop;
}

std::int16_t streamAt(std::size_t frame) { return wholeLoop().samples[frame % kLoopLength]; }

// `frames` frames from first_frame, asked for `block` frames at a time.
std::vector<std::int16_t> inBlocks(const FrameSource& from, std::size_t first_frame, std::size_t frames,
                                   std::size_t block) {
    std::vector<std::int16_t> out(frames, std::int16_t{-12345});  // a value the music never has
    for (std::size_t at = 0; at < frames; at += block)
        from.render(first_frame + at, std::span<std::int16_t>(out).subspan(at, std::min(block, frames - at)));
    return out;
}

// The first frame at which `got` leaves the stream from first_frame, or -1.
long firstDifference(const std::vector<std::int16_t>& got, std::size_t first_frame) {
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != streamAt(first_frame + i)) return static_cast<long>(i);
    return -1;
}

// Blocks of any size cut the notes, chords and envelopes at different places:
// the samples must not change. Past the loop point the stream runs on from its start.
TEST(MusicLoop, TheSameSamplesWhateverTheBlockSize) {
    for (const std::size_t block : {std::size_t{1}, std::size_t{37}, std::size_t{4096}, kLoopLength + 5000}) {
        SCOPED_TRACE("blocks of " + std::to_string(block));
        EXPECT_EQ(firstDifference(inBlocks(source(), 0, kLoopLength + 5000, block), 0), -1);
    }
}

// Played from a start point (the music is played from any millisecond), the
// stream is that stretch of the loop: notes already sounding are picked up
// part-way, with their phase and envelope where they would be.
TEST(MusicLoop, StartingAnywhereGivesThatStretchOfTheStream) {
    const std::size_t bar = static_cast<std::size_t>(music::kFramesPerBar);
    const std::size_t beat = static_cast<std::size_t>(music::kFramesPerBeat);
    const std::size_t starts[] = {
        1,                    // the first frame's phases already moved on
        beat / 2 + 3,         // inside a melody note's decay
        bar - 1,              // on a chord change
        bar + 20000,          // the previous chord still fading out
        5 * bar + 2 * beat,   // on a note's first frame
        kLoopLength - 700,          // across the loop point, where tails ring on at the start
        kLoopLength - 1,
        kLoopLength,                // the same as 0
        7 * kLoopLength + 12345,    // any position counts modulo the loop
    };
    for (const std::size_t first : starts) {
        SCOPED_TRACE("from frame " + std::to_string(first));
        EXPECT_EQ(firstDifference(inBlocks(source(), first, 3000, 1024), first), -1);
        EXPECT_EQ(firstDifference(inBlocks(music::Loop(), first, 300, 300), first), -1)
            << "a second source made the same music";
    }
}

// Running on from the last frame into the first, the step and the change of
// slope at the loop point must look like any other inside the music. The
// pad's last chord and the last note fade out across the loop point: a tail
// not carried over to the start would show here as a jump.
TEST(MusicLoop, JoinsAtTheLoopPointWithoutAJump) {
    const std::vector<double> x = channel(wholeLoop(), 0);
    double max_step = 0.0, max_bend = 0.0;
    for (std::size_t i = 2; i < x.size(); ++i) {
        max_step = std::max(max_step, std::abs(x[i] - x[i - 1]));
        max_bend = std::max(max_bend, std::abs(x[i] - 2 * x[i - 1] + x[i - 2]));
    }
    std::vector<std::int16_t> join(4);
    source().render(kLoopLength - 2, join);  // the last two frames, then the first two
    const auto at = [&](int i) { return join[static_cast<std::size_t>(i)] / testing::kFullScale; };
    for (int i = 1; i < 4; ++i) EXPECT_LE(std::abs(at(i) - at(i - 1)), max_step) << "step " << i << " at the loop point";
    for (int i = 2; i < 4; ++i)
        EXPECT_LE(std::abs(at(i) - 2 * at(i - 1) + at(i - 2)), max_bend) << "bend " << i << " at the loop point";
    EXPECT_GT(std::abs(at(2)), 10.0 / testing::kFullScale) << "the loop should not merely start in silence";
}

TEST(MusicLoop, SitsAtItsLevelWellBelowFullScale) {
    EXPECT_NEAR(testing::rmsDbfs(wholeLoop()), music::kRmsDbfs, 0.05);
    EXPECT_LT(testing::peakDbfs(wholeLoop()), -3.0);
    EXPECT_LT(std::abs(testing::dcOffset(channel(wholeLoop(), 0))), 2e-4);
}

TEST(MusicLoop, IsWholeBeatsAtACalmTempo) {
    EXPECT_GE(music::kBeatsPerMinute, 60);
    EXPECT_LE(music::kBeatsPerMinute, 80);
    EXPECT_EQ(source().frames(), kLoopLength);
    EXPECT_EQ(kLoopLength * music::kBeatsPerMinute % (std::size_t(kSoundSampleRate) * 60), 0u)
        << "the loop is not a whole number of beats";
}

TEST(MusicLoop, SitsTenToFifteenDbUnderEveryEffect) {
    const SoundBank bank = synthesiseSounds();
    const double music = testing::rmsDbfs(wholeLoop());
    for (const PcmSound& effect : bank.effects()) {
        const double gap = testing::rmsDbfs(effect) - music;
        EXPECT_GE(gap, 10.0) << effect.name;
        EXPECT_LE(gap, 15.0) << effect.name;
    }
}

// Unobtrusive for minutes: no second of the loop is much louder or quieter
// than the whole (no bursts, no drop-outs).
TEST(MusicLoop, LoudnessIsSteady) {
    const std::vector<double> x = channel(wholeLoop(), 0);
    const double whole = testing::toDb(testing::rms(x));
    for (std::size_t from = 0; from + kSoundSampleRate <= x.size(); from += kSoundSampleRate) {
        const double second = testing::toDb(testing::rms(x, from, from + kSoundSampleRate));
        EXPECT_NEAR(second, whole, 6.0) << "second starting at frame " << from;
    }
}

TEST(MusicLoop, EnergyIsInCMajor) {
    const std::vector<double> x = channel(wholeLoop(), 0);
    constexpr std::size_t kWindow = 16384;
    double in_key = 0.0, total = 0.0;
    for (std::size_t from = 0; from + kWindow <= x.size(); from += x.size() / 12) {
        for (int note = 55; note <= 96; ++note) {
            const double e = testing::energyAt(x, from, kWindow, 440.0 * std::pow(2.0, (note - 69) / 12.0));
            total += e;
            if (testing::inCMajor(note)) in_key += e;
        }
    }
    ASSERT_GT(total, 0.0);
    EXPECT_GT(in_key / total, 0.99);
}

}  // namespace
}  // namespace et
