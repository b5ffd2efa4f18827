#pragma once
// Measurements of synthesised sounds, the same figures `sox -n stats` gives
// (peak and RMS in dBFS, DC offset as a fraction of full scale) plus a pitch
// estimate, so tests can hold the sounds to the art guide's rules.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/sound_synth.h"

namespace et::testing {

inline constexpr double kFullScale = 32768.0;

inline std::vector<double> channel(const PcmSound& s, int ch) {
    std::vector<double> out(s.frames());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = s.samples[i * std::size_t(s.channels) + ch] / kFullScale;
    return out;
}

inline double toDb(double v) { return 20.0 * std::log10(std::max(v, 1e-12)); }

inline double peakDbfs(const PcmSound& s) {
    int peak = 0;
    for (std::int16_t v : s.samples) peak = std::max(peak, std::abs(int(v)));
    return toDb(peak / kFullScale);
}

inline double rms(const std::vector<double>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double e = 0.0;
    for (std::size_t i = from; i < to; ++i) e += x[i] * x[i];
    return to > from ? std::sqrt(e / double(to - from)) : 0.0;
}

// Over every channel, as sox's "RMS lev dB" in its overall column. A mono
// sound played on both sides measures the same as its stereo copy would.
inline double rmsDbfs(const PcmSound& s) {
    double e = 0.0;
    for (std::int16_t v : s.samples) e += (v / kFullScale) * (v / kFullScale);
    return toDb(std::sqrt(e / double(std::max<std::size_t>(1, s.samples.size()))));
}

inline double dcOffset(const std::vector<double>& x) {
    double sum = 0.0;
    for (double v : x) sum += v;
    return x.empty() ? 0.0 : sum / double(x.size());
}

// Energy of x[from, from + n) at one frequency, Hann-windowed (Goertzel).
inline double energyAt(const std::vector<double>& x, std::size_t from, std::size_t n, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / kSoundSampleRate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < n && from + i < x.size(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1));
        const double s0 = x[from + i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

// The strongest frequency between lo and hi, searched on a 2-cent grid.
inline double dominantHz(const std::vector<double>& x, std::size_t from, std::size_t n, double lo, double hi) {
    double best_hz = lo, best = -1.0;
    for (double hz = lo; hz <= hi; hz *= std::pow(2.0, 2.0 / 1200.0)) {
        const double e = energyAt(x, from, n, hz);
        if (e > best) best = e, best_hz = hz;
    }
    return best_hz;
}

inline double hzToMidi(double hz) { return 69.0 + 12.0 * std::log2(hz / 440.0); }

inline bool inCMajor(int midi) {
    const int pc = ((midi % 12) + 12) % 12;
    return pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
}

// How fast the wave moves against how loud it is: a rough, monotone stand-in
// for the spectral centroid (for a sine it is 2 pi f / sample rate).
inline double brightness(const std::vector<double>& x) {
    double e = 0.0, d = 0.0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        e += x[i] * x[i];
        d += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    return e > 0.0 ? std::sqrt(d / e) : 0.0;
}

}  // namespace et::testing
