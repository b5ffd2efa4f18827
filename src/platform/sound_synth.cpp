#include "platform/sound_synth.h"

#include <algorithm>
#include <cmath>

#include "platform/sound_dsp.h"
#include "platform/sound_music_held.h"

namespace et {
namespace {

using Mono = std::vector<float>;
using Stereo = std::vector<float>;  // interleaved

struct Tables {
    dsp::WaveTable sine = dsp::WaveTable::fromHarmonics(std::array<float, 1>{1.0f});
};

// Effects sit in the middle of the stereo field.
Stereo centred(const Mono& mono) {
    Stereo out(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) out[2 * i] = out[2 * i + 1] = mono[i];
    return out;
}

// Fades the last `fade` frames to exactly zero, so a one-shot never ends on a step.
void fadeOutEnd(Mono& x, long fade) {
    const long n = static_cast<long>(x.size());
    for (long i = std::max(0L, n - fade); i < n; ++i) x[i] *= dsp::riseCosine(n - 1 - i, fade);
}

// ---- clicks: a band of noise with a fast swell and a short decay ----------

struct ClickShape {
    double length_ms;
    double centre_hz;  // on a note of C major, like everything else
    double q;
    double attack_ms;
    double decay_ms;
    double fade_ms;
    std::uint32_t seed;
};

// "Button": a firm tick around C7. "button": softer and higher, around G7,
// with a gentler onset and a wider band, so the two are told apart by ear.
constexpr ClickShape kButtonClick{30, 2093.0, 1.4, 1.2, 7.0, 5.0, 0x2545f491u};
constexpr ClickShape kSceneButtonClick{24, 3136.0, 0.9, 2.5, 5.0, 5.0, 0x6c8e9cf5u};

Mono renderClick(const ClickShape& s) {
    const long n = dsp::msToFrames(s.length_ms);
    const long attack = dsp::msToFrames(s.attack_ms);
    const float decay = dsp::decayPerSample(s.decay_ms / 1000.0);
    dsp::Noise noise(s.seed);
    // Two band-pass stages: a narrower, rounder band than one stage gives.
    dsp::BandPass first(s.centre_hz, s.q), second(s.centre_hz, s.q);
    Mono out(n);
    float env = 1.0f;
    for (long i = 0; i < n; ++i) {
        const float x = second.next(first.next(noise.next()));
        out[i] = x * dsp::riseCosine(i, attack) * env;
        if (i >= attack) env *= decay;
    }
    fadeOutEnd(out, dsp::msToFrames(s.fade_ms));
    return out;
}

Stereo renderButton(const Tables&) { return centred(renderClick(kButtonClick)); }
Stereo renderSceneButton(const Tables&) { return centred(renderClick(kSceneButtonClick)); }

// ---- the pick-up chime: two rising bell notes ----------------------------

struct BellPartial {
    double ratio;
    float gain;
    double decay_s;  // higher partials die away first, as on a struck bell
};
constexpr BellPartial kBellPartials[] = {{1.0, 1.0f, 0.42}, {2.0, 0.30f, 0.20}, {3.0, 0.12f, 0.10}, {4.16, 0.05f, 0.05}};

struct ChimeNote {
    double at_ms;
    int midi;
    float gain;
};
constexpr ChimeNote kChimeNotes[] = {{0, 79, 0.8f}, {120, 84, 1.0f}};  // G5 then C6
constexpr double kChimeLengthMs = 1100;
constexpr double kChimeAttackMs = 1.5;
constexpr double kChimeFadeMs = 80;

Stereo renderChime(const Tables& t) {
    Mono out(dsp::msToFrames(kChimeLengthMs), 0.0f);
    const long attack = dsp::msToFrames(kChimeAttackMs);
    for (const ChimeNote& note : kChimeNotes) {
        const long start = dsp::msToFrames(note.at_ms);
        for (const BellPartial& p : kBellPartials) {
            dsp::Oscillator osc(t.sine, dsp::midiToHz(note.midi) * p.ratio);
            const float decay = dsp::decayPerSample(p.decay_s);
            float env = note.gain * p.gain;
            for (long i = 0; start + i < static_cast<long>(out.size()); ++i) {
                out[start + i] += osc.next() * env * dsp::riseCosine(i, attack);
                env *= decay;
            }
        }
    }
    fadeOutEnd(out, dsp::msToFrames(kChimeFadeMs));
    return centred(out);
}

// ---- the code-button beep: a plain sine on C6 ----------------------------

constexpr int kBeepMidi = 84;
constexpr double kBeepLengthMs = 90;
constexpr double kBeepAttackMs = 4;
constexpr double kBeepReleaseMs = 30;

Stereo renderBeep(const Tables& t) {
    Mono out(dsp::msToFrames(kBeepLengthMs));
    const long attack = dsp::msToFrames(kBeepAttackMs);
    dsp::Oscillator osc(t.sine, dsp::midiToHz(kBeepMidi));
    for (long i = 0; i < static_cast<long>(out.size()); ++i) out[i] = osc.next() * dsp::riseCosine(i, attack);
    fadeOutEnd(out, dsp::msToFrames(kBeepReleaseMs));
    return centred(out);
}

// ---- the refusal: two soft falling notes, low and round --------------------

// E5 then C5: a short falling third under the beep and the chime, the same key,
// rounded by a touch of the octave so it is heard as "no" without a buzz.
struct NopeNote {
    double at_ms;
    int midi;
    double length_ms;
};
constexpr NopeNote kNopeNotes[] = {{0, 76, 95}, {105, 72, 140}};
constexpr double kNopeLengthMs = 260;
constexpr double kNopeAttackMs = 6;
constexpr double kNopeReleaseMs = 45;

Stereo renderNope(const Tables& t) {
    Mono out(dsp::msToFrames(kNopeLengthMs), 0.0f);
    const long attack = dsp::msToFrames(kNopeAttackMs);
    const long release = dsp::msToFrames(kNopeReleaseMs);
    for (const NopeNote& note : kNopeNotes) {
        const long start = dsp::msToFrames(note.at_ms);
        const long n = std::min(dsp::msToFrames(note.length_ms), static_cast<long>(out.size()) - start);
        dsp::Oscillator fundamental(t.sine, dsp::midiToHz(note.midi));
        dsp::Oscillator octave(t.sine, 2.0 * dsp::midiToHz(note.midi));
        for (long i = 0; i < n; ++i) {
            const float env = dsp::riseCosine(i, attack) * dsp::riseCosine(n - 1 - i, release);
            out[start + i] += (fundamental.next() + 0.18f * octave.next()) * env;
        }
    }
    return centred(out);
}

// ---- the library: one row per effect, then the music ---------------------

struct Recipe {
    std::string_view name;
    // Loudness over the whole sound; the music sits 11-14 dB under the effects.
    double rms_dbfs;
    Stereo (*render)(const Tables&);
};

constexpr Recipe kRecipes[] = {
    {"Button", -20.0, renderButton},
    {"button", -22.5, renderSceneButton},
    {"object", -21.0, renderChime},
    {"numtext", -22.0, renderBeep},
    {"nope", -23.0, renderNope},
};
constexpr std::string_view kMusicName = "bgSound";

constexpr bool recipesMatchClassNames() {
    if (std::size(kRecipes) + 1 != kSoundClassNames.size()) return false;
    for (std::size_t i = 0; i < std::size(kRecipes); ++i)
        if (kRecipes[i].name != kSoundClassNames[i]) return false;
    return kSoundClassNames.back() == kMusicName;
}
static_assert(recipesMatchClassNames(), "every sound class needs exactly one recipe");

std::unique_ptr<FrameSource> makeMusic() { return std::make_unique<music::HeldLoop>(); }

// Never above this, whatever the loudness target asks for: headroom for
// several sounds at once.
constexpr double kPeakCeilingDbfs = -3.5;

// A one-shot starts and ends at zero; removing its mean with a window that
// is zero at both ends keeps it so.
void removeDc(Stereo& x) {
    constexpr auto step = static_cast<std::size_t>(kSoundChannels);
    const std::size_t frames = x.size() / step;
    if (frames < 2) return;
    std::vector<float> window(frames);
    double weight = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        window[i] = 0.5f - 0.5f * static_cast<float>(std::cos(2.0 * std::numbers::pi * double(i) / double(frames - 1)));
        weight += window[i];
    }
    for (std::size_t ch = 0; ch < step; ++ch) {
        double sum = 0.0;
        for (std::size_t i = 0; i < frames; ++i) sum += x[step * i + ch];
        const float c = static_cast<float>(sum / weight);
        for (std::size_t i = 0; i < frames; ++i) x[step * i + ch] -= c * window[i];
    }
}

std::vector<std::int16_t> master(Stereo x, const Recipe& r) {
    removeDc(x);
    // Several partial sums, so the loop is not one long chain of additions.
    std::array<double, 4> energy_parts{};
    std::array<float, 4> peak_parts{};
    std::size_t i = 0;
    for (; i + 4 <= x.size(); i += 4)
        for (int k = 0; k < 4; ++k) {
            energy_parts[k] += x[i + k] * x[i + k];
            peak_parts[k] = std::max(peak_parts[k], std::fabs(x[i + k]));
        }
    for (; i < x.size(); ++i) {
        energy_parts[0] += x[i] * x[i];
        peak_parts[0] = std::max(peak_parts[0], std::fabs(x[i]));
    }
    const double energy = energy_parts[0] + energy_parts[1] + energy_parts[2] + energy_parts[3];
    const float peak = std::max(std::max(peak_parts[0], peak_parts[1]), std::max(peak_parts[2], peak_parts[3]));
    const double rms = std::sqrt(energy / double(std::max<std::size_t>(1, x.size())));
    float gain = rms > 0.0 ? static_cast<float>(dsp::dbToGain(r.rms_dbfs) / rms) : 0.0f;
    if (peak * gain > dsp::dbToGain(kPeakCeilingDbfs)) gain = dsp::dbToGain(kPeakCeilingDbfs) / peak;

    // The ceiling keeps every value well inside the 16-bit range, so plain
    // rounding needs no clamp.
    const float scale = gain * 32767.0f;
    std::vector<std::int16_t> pcm(x.size());
    for (i = 0; i < x.size(); ++i) {
        const float v = x[i] * scale;
        pcm[i] = static_cast<std::int16_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
    }
    return pcm;
}

}  // namespace

const PcmSound* SoundBank::findEffect(std::string_view name) const {
    for (const PcmSound& s : effects_)
        if (s.name == name) return &s;
    return nullptr;
}

SoundBank synthesiseSounds() {
    const Tables tables;
    std::vector<PcmSound> effects;
    effects.reserve(std::size(kRecipes));
    for (const Recipe& r : kRecipes) effects.push_back(PcmSound{std::string(r.name), master(r.render(tables), r), kSoundChannels});
    return SoundBank(std::move(effects), StreamedSound{std::string(kMusicName), static_cast<std::size_t>(music::kLoopFrames), makeMusic});
}

}  // namespace et
