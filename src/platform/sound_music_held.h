#pragma once
// The music loop as the player plays it: made once, block by block as it is
// first heard, and kept at a quarter of the rate (0.9 MB instead of the
// whole loop's 3.6 MB). Everything in the loop lies below 3.2 kHz (the
// melody's third partial on C6 is the highest), well inside the kept rate's
// 5.5 kHz band, so an interpolating filter gives back the full-rate stream:
// every fourth frame exactly, the others within a step or two of 16-bit
// rounding. Playing it is then a short filter per frame instead of the
// synthesis of every voice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/sound_music.h"
#include "platform/sound_source.h"

namespace et::music {

class HeldLoop final : public FrameSource {
public:
    // One kept sample for every kRate frames of the loop.
    static constexpr long kRate = 4;
    static constexpr long kKept = kLoopFrames / kRate;
    static_assert(kLoopFrames % kRate == 0, "the kept samples must tile the loop");
    // Taps per output frame; the filter spans this many kept samples.
    static constexpr int kTaps = 12;
    // Kept samples made at a time: 5040 frames of the loop, about 0.1 s.
    static constexpr long kBlock = 1260;
    static constexpr long kBlocks = kKept / kBlock;
    static_assert(kKept % kBlock == 0, "the blocks must tile the kept loop");

    HeldLoop();

    std::size_t frames() const override { return static_cast<std::size_t>(kLoopFrames); }
    // Makes the kept blocks this stretch needs on the way (synthesising only
    // the frames it keeps), so the first time round costs a quarter of the
    // synthesis and every later time far less. Not for two threads at once (the player calls it from its one
    // audio thread).
    void render(std::size_t first_frame, std::span<std::int16_t> out) const override;

    // The kept blocks made so far, for the tests and the benchmark.
    std::size_t blocksMade() const;

private:
    // The filter reaches this many kept samples back from the one at or
    // before a frame, and kTaps - 1 - kBehind ahead.
    static constexpr long kBehind = kTaps / 2 - 1;
    static constexpr long kAhead = kTaps - 1 - kBehind;

    // Makes every block the kept samples [from, to) touch, modulo the loop.
    void makeBlocks(long from, long to) const;
    void makeBlock(long block) const;

    Loop synth_;
    // For each tap, its weight at each of the kRate frames between two kept samples.
    std::array<std::array<float, kRate>, kTaps> weights_{};
    // kept_[i + kBehind] is kept sample i; the kBehind before and the kAhead
    // after the loop repeat its end and its start, so a window never wraps.
    // Left unset until made, so memory is taken only as the music plays.
    const std::unique_ptr<std::int16_t[]> kept_;
    mutable std::array<bool, kBlocks> made_{};
};

}  // namespace et::music
