#include "platform/sound_music.h"

#include <algorithm>
#include <array>

#include "platform/sound_dsp.h"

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

constexpr double kPadAttackS = 0.9;
constexpr double kPadReleaseS = 1.6;
constexpr double kPadDetuneCents = 5.0;
constexpr float kPadVoiceGain = 0.10f;
constexpr float kBassGain = 0.20f;

constexpr double kMelodyAttackS = 0.012;
constexpr double kMelodyDecayS = 0.9;
constexpr double kMelodyReleaseS = 0.35;
constexpr float kMelodyGain = 0.42f;
constexpr float kMelodyOvertoneGain = 0.30f;
// The pad's voices and the tune at the levels the earlier stereo mix gave
// them on average over its two sides (0.8 and 0.45 per voice, 0.45 and 0.55
// for the tune), so the balance is unchanged in mono.
constexpr float kPadMix = kPadVoiceGain * (0.8f + 0.45f) / 2;
constexpr float kMelodyMix = (0.45f + 0.55f) / 2;

std::vector<float> riseShape(long length) {
    std::vector<float> shape(length);
    for (long i = 0; i < length; ++i) shape[i] = dsp::riseCosine(i, length);
    return shape;
}

// One phrase of pad and bass into the start of `out`, folded so that it
// loops by itself, then laid down once per phrase.
void renderPad(std::vector<float>& out, const dsp::WaveTable& soft, const dsp::WaveTable& sine) {
    const long attack = std::lround(kPadAttackS * dsp::kSampleRate);
    const long release = std::lround(kPadReleaseS * dsp::kSampleRate);
    const long span = kFramesPerBar + release;
    const std::vector<float> rise = riseShape(attack);
    const std::vector<float> fall = riseShape(release);

    // Every chord has the same shape: swell in, hold to the bar line, fade
    // out while the next chord swells in.
    std::vector<float> envelope(span);
    for (long i = 0; i < span; ++i) {
        float e = i < attack ? rise[i] : 1.0f;
        if (i >= kFramesPerBar) e *= fall[release - 1 - (i - kFramesPerBar)];
        envelope[i] = e;
    }

    const long phrase = kFramesPerBar * kBarsPerPhrase;
    static_assert(kPhrases >= 2, "the first phrase's tail is rendered into the second");
    const double up = dsp::centsToRatio(kPadDetuneCents);
    for (std::size_t c = 0; c < kChords.size(); ++c) {
        const Chord& chord = kChords[c];
        // Two slightly detuned voices per note beat slowly against each
        // other: that is the pad's movement. All voices of a chord run in one
        // pass over the buffer.
        std::array<dsp::Oscillator, 4> low_voice = {
            dsp::Oscillator(soft, dsp::midiToHz(chord.pad[0]) / up), dsp::Oscillator(soft, dsp::midiToHz(chord.pad[1]) / up),
            dsp::Oscillator(soft, dsp::midiToHz(chord.pad[2]) / up), dsp::Oscillator(soft, dsp::midiToHz(chord.pad[3]) / up)};
        std::array<dsp::Oscillator, 4> high_voice = {
            dsp::Oscillator(soft, dsp::midiToHz(chord.pad[0]) * up), dsp::Oscillator(soft, dsp::midiToHz(chord.pad[1]) * up),
            dsp::Oscillator(soft, dsp::midiToHz(chord.pad[2]) * up), dsp::Oscillator(soft, dsp::midiToHz(chord.pad[3]) * up)};
        dsp::Oscillator bass(sine, dsp::midiToHz(chord.bass));
        float* base = out.data() + static_cast<long>(c) * kFramesPerBar;
        for (long i = 0; i < span; ++i) {
            float pad = 0.0f;
            for (int v = 0; v < 4; ++v) pad += low_voice[v].next() + high_voice[v].next();
            const float low = bass.next() * kBassGain;
            base[i] += envelope[i] * (kPadMix * pad + low);
        }
    }
    // The last chord's fade runs into the second phrase; it belongs at the start.
    const std::size_t phrase_samples = static_cast<std::size_t>(phrase);
    for (std::size_t i = 0; i < static_cast<std::size_t>(release); ++i) {
        out[i] += out[phrase_samples + i];
        out[phrase_samples + i] = 0.0f;
    }
    for (int p = 1; p < kPhrases; ++p)
        std::copy(out.begin(), out.begin() + phrase_samples, out.begin() + p * phrase_samples);
}

void addMelody(std::vector<float>& loop, const dsp::WaveTable& sine, const dsp::WaveTable& overtones) {
    const long attack = std::lround(kMelodyAttackS * dsp::kSampleRate);
    const long release = std::lround(kMelodyReleaseS * dsp::kSampleRate);
    const std::vector<float> rise = riseShape(attack);
    const std::vector<float> fall = riseShape(release);
    const float decay = dsp::decayPerSample(kMelodyDecayS);
    const float overtone_decay = dsp::decayPerSample(kMelodyDecayS / 3.0);

    for (const MelodyNote& n : kMelody) {
        const long start = n.bar * kFramesPerBar + std::lround(n.beat * kFramesPerBeat);
        const long held = std::lround(n.beats * kFramesPerBeat);
        const double hz = dsp::midiToHz(n.midi);
        dsp::Oscillator body(sine, hz), shine(overtones, hz);
        float env = 1.0f, env_overtones = 1.0f;
        // A tail that runs past the loop point rings on at the start.
        long at = start;
        for (long i = 0; i < held + release; ++i, ++at) {
            if (at == kLoopFrames) at = 0;
            float shape = i < attack ? rise[i] : 1.0f;
            if (i >= held) shape *= fall[release - 1 - (i - held)];
            const float v = (body.next() * env + shine.next() * env_overtones * kMelodyOvertoneGain) * shape *
                            kMelodyGain;
            env *= decay;
            env_overtones *= overtone_decay;
            loop[at] += kMelodyMix * v;
        }
    }
}

}  // namespace

std::vector<float> renderLoop() {
    const auto sine = dsp::WaveTable::fromHarmonics(std::array<float, 1>{1.0f});
    const auto soft = dsp::WaveTable::fromHarmonics(std::array<float, 4>{1.0f, 0.22f, 0.08f, 0.03f});
    const auto overtones = dsp::WaveTable::fromHarmonics(std::array<float, 3>{0.0f, 1.0f, 0.35f});

    std::vector<float> loop(static_cast<std::size_t>(kLoopFrames), 0.0f);
    renderPad(loop, soft, sine);
    addMelody(loop, sine, overtones);
    return loop;
}

}  // namespace et::music
