#pragma once
// The music loop: a slow I-vi-IV-V progression in C major on a soft pad, a
// bass note and a mallet melody, synthesised (a whole loop at the full rate
// would be 3.6 MB; HeldLoop keeps it made once at a quarter of the rate, and
// is what the player plays). Every frame is worked out from its place in the
// loop alone: oscillator phases and envelopes follow from how far into its
// note the frame lies. So a block can be made from any first frame in any
// size, and the loop is seamless: each pad chord's fade runs on under the
// next chord, and a tail that runs past the loop point rings on at the start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sound_dsp.h"
#include "platform/sound_source.h"

namespace et::music {

inline constexpr int kBeatsPerMinute = 70;
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kBarsPerPhrase = 4;  // one chord a bar
inline constexpr int kPhrases = 3;
// 44100 * 60 / 70 = 37800 exactly, so bars and the loop are whole frames.
inline constexpr long kFramesPerBeat = 44100L * 60 / kBeatsPerMinute;
static_assert(44100L * 60 % kBeatsPerMinute == 0, "a beat must be a whole number of frames");
inline constexpr long kFramesPerBar = kFramesPerBeat * kBeatsPerBar;
inline constexpr long kLoopFrames = kFramesPerBar * kBarsPerPhrase * kPhrases;

// Loudness over the whole loop: 11-14 dB under the effects.
inline constexpr double kRmsDbfs = -33.5;

class Loop final : public FrameSource {
public:
    Loop();
    // The voices point into the loop's own wave tables.
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    std::size_t frames() const override { return static_cast<std::size_t>(kLoopFrames); }
    // At its level (kRmsDbfs).
    void render(std::size_t first_frame, std::span<std::int16_t> out) const override;
    // The mix before its level is set, as render() scales it.
    void renderUnscaled(std::size_t first_frame, std::span<float> out) const;
    // Every `stride`-th frame from first_frame on: out[k] is, exactly, frame
    // first_frame + k * stride of render(), at a stride-th of the cost.
    void renderEvery(std::size_t first_frame, std::size_t stride, std::span<std::int16_t> out) const;

private:
    struct PadChord {
        // Two slightly detuned voices per note, a little flat and a little sharp.
        std::array<dsp::Oscillator, 4> low, high;
        dsp::Oscillator bass;
    };
    struct MelodyVoice {
        long start;  // frame in the loop
        long held;   // frames before the release
        dsp::Oscillator body, shine;
    };
    // The exponential decays as a note's running product makes them, kept
    // every kDecayStride frames so that any frame's value is a few steps away.
    struct Decay {
        float per_sample;
        std::vector<float> every_stride;
        float at(long i) const;
    };

    // Frames from + k * stride for k in [0, n), all inside one loop, into mix[k].
    struct Frames {
        long from, stride, n;
        // How many of the frames lie before `frame`.
        long before(long frame) const;
    };
    void mixEvery(long from, long stride, std::span<float> out) const;
    // Add to `mix`.
    void mixPad(const Frames& at, float* mix) const;
    void addChord(const PadChord& chord, long offset, long stride, float* mix, long n) const;
    void mixMelody(const Frames& at, float* mix) const;
    void addNote(const MelodyVoice& note, long offset, long stride, float* mix, long n) const;

    dsp::WaveTable sine_, soft_, overtones_;
    std::vector<PadChord> chords_;
    std::vector<MelodyVoice> melody_;
    Decay body_decay_, shine_decay_;
    float scale_;  // from the unscaled mix to 16-bit samples at kRmsDbfs
};

}  // namespace et::music
