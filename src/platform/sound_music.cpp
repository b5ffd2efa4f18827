#include "platform/sound_music.h"

#include <algorithm>

namespace et::music {
namespace {

struct Chord {
    int bass;                  // MIDI note
    std::array<int, 4> pad;    // MIDI notes
};

// I - vi - IV - V in C: Cmaj7, Am7, Fmaj7, G6, voiced close so the pad moves
// by steps.
constexpr std::array<Chord, kBarsPerPhrase> kChords = {{
    {48, {60, 64, 67, 71}},
    {45, {57, 60, 64, 67}},
    {41, {53, 57, 60, 64}},
    {43, {55, 59, 62, 64}},
}};

struct MelodyNote {
    int bar;        // 0 .. kBarsPerPhrase * kPhrases - 1
    float beat;     // within the bar
    float beats;    // held for
    int midi;
};

// Three phrases over the same four chords: a statement, a variation that
// climbs a little, and a quieter answer that leads back to the start.
constexpr MelodyNote kMelody[] = {
    {0, 0, 2, 79}, {0, 2, 2, 76},
    {1, 0, 1, 81}, {1, 1, 1, 79}, {1, 2, 2, 76},
    {2, 0, 1, 77}, {2, 1, 1, 76}, {2, 2, 2, 72},
    {3, 0, 2, 74}, {3, 2, 1, 71}, {3, 3, 1, 74},

    {4, 0, 2, 79}, {4, 2, 1, 84}, {4, 3, 1, 83},
    {5, 0, 2, 81}, {5, 2, 2, 76},
    {6, 0, 1, 77}, {6, 1, 1, 81}, {6, 2, 1, 79}, {6, 3, 1, 77},
    {7, 0, 2, 76}, {7, 2, 2, 74},

    {8, 0, 3, 76},
    {9, 0, 2, 72}, {9, 2, 2, 76},
    {10, 0, 2, 77}, {10, 2, 2, 72},
    {11, 0, 2, 74}, {11, 2, 1, 71}, {11, 3, 1, 74},
};

constexpr long secondsToFrames(double s) { return static_cast<long>(s * dsp::kSampleRate + 0.5); }

constexpr long kPadAttack = secondsToFrames(0.9);
constexpr long kPadRelease = secondsToFrames(1.6);
static_assert(kPadRelease < kFramesPerBar, "a chord's fade ends within the next bar");
constexpr double kPadDetuneCents = 5.0;
constexpr float kPadVoiceGain = 0.10f;
constexpr float kBassGain = 0.20f;

constexpr long kMelodyAttack = secondsToFrames(0.012);
constexpr long kMelodyRelease = secondsToFrames(0.35);
constexpr double kMelodyDecayS = 0.9;
constexpr float kMelodyGain = 0.42f;
constexpr float kMelodyOvertoneGain = 0.30f;
// The pad's voices and the tune at the levels the earlier stereo mix gave
// them on average over its two sides (0.8 and 0.45 per voice, 0.45 and 0.55
// for the tune), so the balance is unchanged in mono.
constexpr float kPadMix = kPadVoiceGain * (0.8f + 0.45f) / 2;
constexpr float kMelodyMix = (0.45f + 0.55f) / 2;

// The unscaled mix's RMS over one loop (its mean is below 1e-6, nothing to
// remove). Measured once rather than on every start: the tests measure it
// again and fail when the music changes without it.
constexpr double kMixRms = 0.20888891341149846;

constexpr long kDecayStride = 64;
// Mixed in blocks this long on the stack.
constexpr std::size_t kBlock = 256;

// Every chord has the same shape: swell in, hold to the bar line, fade out
// while the next chord swells in. `i` counts from the chord's bar line.
float padEnvelope(long i) {
    float e = i < kPadAttack ? dsp::riseCosine(i, kPadAttack) : 1.0f;
    if (i >= kFramesPerBar) e *= dsp::riseCosine(kPadRelease - 1 - (i - kFramesPerBar), kPadRelease);
    return e;
}

float melodyShape(long i, long held) {
    float shape = i < kMelodyAttack ? dsp::riseCosine(i, kMelodyAttack) : 1.0f;
    if (i >= held) shape *= dsp::riseCosine(kMelodyRelease - 1 - (i - held), kMelodyRelease);
    return shape;
}

}  // namespace

float Loop::Decay::at(long i) const {
    float e = every_stride[static_cast<std::size_t>(i / kDecayStride)];
    for (long r = i % kDecayStride; r > 0; --r) e *= per_sample;
    return e;
}

Loop::Loop()
    : sine_(dsp::WaveTable::fromHarmonics(std::array<float, 1>{1.0f})),
      soft_(dsp::WaveTable::fromHarmonics(std::array<float, 4>{1.0f, 0.22f, 0.08f, 0.03f})),
      overtones_(dsp::WaveTable::fromHarmonics(std::array<float, 3>{0.0f, 1.0f, 0.35f})),
      scale_(static_cast<float>(dsp::dbToGain(kRmsDbfs) / kMixRms) * 32767.0f) {
    const double up = dsp::centsToRatio(kPadDetuneCents);
    const auto voices = [&](const Chord& c, double ratio) {
        return std::array<dsp::Oscillator, 4>{
            dsp::Oscillator(soft_, dsp::midiToHz(c.pad[0]) * ratio), dsp::Oscillator(soft_, dsp::midiToHz(c.pad[1]) * ratio),
            dsp::Oscillator(soft_, dsp::midiToHz(c.pad[2]) * ratio), dsp::Oscillator(soft_, dsp::midiToHz(c.pad[3]) * ratio)};
    };
    for (const Chord& c : kChords)
        chords_.push_back(PadChord{voices(c, 1.0 / up), voices(c, up), dsp::Oscillator(sine_, dsp::midiToHz(c.bass))});

    long longest = 0;
    for (const MelodyNote& n : kMelody) {
        const long start = n.bar * kFramesPerBar + std::lround(n.beat * kFramesPerBeat);
        const long held = std::lround(n.beats * kFramesPerBeat);
        const double hz = dsp::midiToHz(n.midi);
        melody_.push_back(MelodyVoice{start, held, dsp::Oscillator(sine_, hz), dsp::Oscillator(overtones_, hz)});
        longest = std::max(longest, held + kMelodyRelease);
    }
    // A note's envelope falls by the same factor every frame; the values are
    // those of that running product, so a note sounds the same however it is cut.
    const auto decay = [&](double tau_s) {
        Decay d{dsp::decayPerSample(tau_s), {}};
        float e = 1.0f;
        for (long i = 0; i < longest; ++i, e *= d.per_sample)
            if (i % kDecayStride == 0) d.every_stride.push_back(e);
        return d;
    };
    body_decay_ = decay(kMelodyDecayS);
    shine_decay_ = decay(kMelodyDecayS / 3.0);
}

void Loop::render(std::size_t first_frame, std::span<std::int16_t> out) const { renderEvery(first_frame, 1, out); }

void Loop::renderEvery(std::size_t first_frame, std::size_t stride, std::span<std::int16_t> out) const {
    float mix[kBlock];
    stride = std::max<std::size_t>(stride, 1);
    std::size_t at = first_frame % frames();
    for (std::size_t done = 0; done < out.size();) {
        const std::size_t n = std::min(kBlock, out.size() - done);
        mixEvery(static_cast<long>(at), static_cast<long>(stride), std::span<float>(mix, n));
        // The level leaves the loudest frame far below full scale (the tests
        // hold it under -3 dBFS), so plain rounding needs no clamp.
        for (std::size_t k = 0; k < n; ++k) {
            const float v = mix[k] * scale_;
            out[done + k] = static_cast<std::int16_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
        }
        done += n;
        at = (at + n * stride) % frames();
    }
}

void Loop::renderUnscaled(std::size_t first_frame, std::span<float> out) const {
    mixEvery(static_cast<long>(first_frame % frames()), 1, out);
}

long Loop::Frames::before(long frame) const {
    if (frame <= from) return 0;
    return std::min(n, (frame - from + stride - 1) / stride);
}

void Loop::mixEvery(long at, long stride, std::span<float> out) const {
    for (std::size_t done = 0; done < out.size();) {
        // Up to the loop point at most, then on from the start.
        const Frames run{at, stride,
                         std::min(static_cast<long>(out.size() - done), (kLoopFrames - at + stride - 1) / stride)};
        float* mix = out.data() + done;
        std::fill(mix, mix + run.n, 0.0f);
        mixPad(run, mix);
        mixMelody(run, mix);
        done += static_cast<std::size_t>(run.n);
        at = (at + run.n * stride) % kLoopFrames;
    }
}

void Loop::mixPad(const Frames& at, float* mix) const {
    const long last = at.from + (at.n - 1) * at.stride;
    for (long bar = at.from / kFramesPerBar; bar <= last / kFramesPerBar; ++bar) {
        const long bar_line = bar * kFramesPerBar;
        const long k = at.before(bar_line), end = at.before(bar_line + kFramesPerBar);
        if (k == end) continue;
        const long offset = at.from + k * at.stride - bar_line;
        addChord(chords_[static_cast<std::size_t>(bar % kBarsPerPhrase)], offset, at.stride, mix + k, end - k);
        // The previous chord fading out; before the first bar, that is the
        // last chord of the loop.
        if (const long faded = std::min(end, at.before(bar_line + kPadRelease)); k < faded) {
            const auto previous = static_cast<std::size_t>((bar + kBarsPerPhrase - 1) % kBarsPerPhrase);
            addChord(chords_[previous], offset + kFramesPerBar, at.stride, mix + k, faded - k);
        }
    }
}

void Loop::addChord(const PadChord& chord, long offset, long stride, float* mix, long n) const {
    const auto skip = static_cast<std::uint32_t>(offset);
    const auto every = static_cast<std::uint32_t>(stride);
    const auto from = [&](dsp::Oscillator o) {
        o.skip(skip);
        return o.every(every);
    };
    std::array<dsp::Oscillator, 4> low = chord.low, high = chord.high;
    for (int v = 0; v < 4; ++v) low[v] = from(low[v]), high[v] = from(high[v]);
    dsp::Oscillator bass = from(chord.bass);
    // The two detuned voices of each note beat slowly against each other:
    // that is the pad's movement.
    for (long k = 0; k < n; ++k) {
        float pad = 0.0f;
        for (int v = 0; v < 4; ++v) pad += low[v].next() + high[v].next();
        const float root = bass.next() * kBassGain;
        mix[k] += padEnvelope(offset + k * stride) * (kPadMix * pad + root);
    }
}

void Loop::mixMelody(const Frames& at, float* mix) const {
    for (const MelodyVoice& note : melody_) {
        const long length = note.held + kMelodyRelease;
        // The note where it starts, then its tail past the loop point ringing on at the start.
        for (const long start : {note.start, note.start - kLoopFrames}) {
            const long k = at.before(start), end = at.before(start + length);
            if (k < end) addNote(note, at.from + k * at.stride - start, at.stride, mix + k, end - k);
        }
    }
}

void Loop::addNote(const MelodyVoice& note, long offset, long stride, float* mix, long n) const {
    dsp::Oscillator body = note.body, shine = note.shine;
    body.skip(static_cast<std::uint32_t>(offset));
    shine.skip(static_cast<std::uint32_t>(offset));
    body = body.every(static_cast<std::uint32_t>(stride));
    shine = shine.every(static_cast<std::uint32_t>(stride));
    // A mallet: the overtones die away three times as fast as the body.
    float env = body_decay_.at(offset), env_overtones = shine_decay_.at(offset);
    for (long k = 0; k < n; ++k) {
        const float v = (body.next() * env + shine.next() * env_overtones * kMelodyOvertoneGain) *
                        melodyShape(offset + k * stride, note.held) * kMelodyGain;
        // One step a frame, as the running product makes the decay, however many frames are skipped.
        for (long step = 0; step < stride; ++step) {
            env *= body_decay_.per_sample;
            env_overtones *= shine_decay_.per_sample;
        }
        mix[k] += kMelodyMix * v;
    }
}

}  // namespace et::music
