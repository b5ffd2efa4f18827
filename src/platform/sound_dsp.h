#pragma once
// Small building blocks of the sound synthesiser: a seeded noise source, a
// table oscillator, a resonant band-pass and envelope shapes. Header-only so
// the inner loops inline; nothing here allocates per sample.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/wraps_on_purpose.h"

namespace et::dsp {

inline constexpr double kSampleRate = 44100.0;

inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double centsToRatio(double cents) { return std::pow(2.0, cents / 1200.0); }
inline float dbToGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

// xorshift32: tiny, fast and the same on every machine for a given seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    // Uniform in [-1, 1).
    ET_WRAPS_ON_PURPOSE float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<std::int32_t>(state_)) * (1.0f / 2147483648.0f);
    }

private:
    std::uint32_t state_;
};

// One period of a waveform with a guard point for interpolation. Built once
// per synthesis run and shared by all oscillators reading it.
class WaveTable {
public:
    static constexpr int kBits = 12;
    static constexpr int kSize = 1 << kBits;

    // harmonics[k] is the amplitude of harmonic k + 1.
    template <std::size_t N>
    static WaveTable fromHarmonics(const std::array<float, N>& harmonics) {
        WaveTable t;
        for (int i = 0; i <= kSize; ++i) {
            const double phase = 2.0 * std::numbers::pi * i / kSize;
            double v = 0.0;
            for (std::size_t k = 0; k < N; ++k) v += harmonics[k] * std::sin(phase * double(k + 1));
            t.values_[i] = static_cast<float>(v);
        }
        return t;
    }

    // phase is a 32-bit fraction of a period.
    float at(std::uint32_t phase) const {
        const std::uint32_t index = phase >> (32 - kBits);
        const float frac = static_cast<float>(phase & ((1u << (32 - kBits)) - 1)) *
                           (1.0f / static_cast<float>(1u << (32 - kBits)));
        const float a = values_[index];
        return a + (values_[index + 1] - a) * frac;
    }

private:
    std::array<float, kSize + 1> values_{};
};

// A phase accumulator; wraps exactly, so long notes do not drift.
class Oscillator {
public:
    Oscillator(const WaveTable& table, double hz)
        : table_(&table), step_(static_cast<std::uint32_t>(hz / kSampleRate * 4294967296.0)) {}
    ET_WRAPS_ON_PURPOSE float next() {
        const float v = table_->at(phase_);
        phase_ += step_;
        return v;
    }
    // Moves on as `samples` calls of next() would: the same phase, exactly,
    // so a note can be picked up part-way through.
    ET_WRAPS_ON_PURPOSE void skip(std::uint32_t samples) { phase_ += step_ * samples; }
    // The same oscillator read every `samples`-th sample: each next() gives
    // exactly what every samples-th call of this one's next() would.
    ET_WRAPS_ON_PURPOSE Oscillator every(std::uint32_t samples) const {
        Oscillator o = *this;
        o.step_ = step_ * samples;
        return o;
    }

private:
    const WaveTable* table_;
    std::uint32_t phase_ = 0;
    std::uint32_t step_;
};

// State-variable band-pass (trapezoidal form): stable at any setting, no DC
// gain, so filtered noise averages to zero.
class BandPass {
public:
    BandPass(double centre_hz, double q) {
        const double g = std::tan(std::numbers::pi * centre_hz / kSampleRate);
        const double k = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float next(float in) {
        const double v3 = in - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return static_cast<float>(v1);
    }

private:
    double a1_, a2_, a3_;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// 0 -> 1 over `length` samples with zero slope at both ends (no click).
inline float riseCosine(long i, long length) {
    if (i <= 0) return 0.0f;
    if (i >= length) return 1.0f;
    return 0.5f - 0.5f * static_cast<float>(std::cos(std::numbers::pi * double(i) / double(length)));
}

// Multiplier per sample for an exponential decay with time constant tau_s.
inline float decayPerSample(double tau_s) { return static_cast<float>(std::exp(-1.0 / (tau_s * kSampleRate))); }

inline long msToFrames(double ms) { return std::lround(ms * kSampleRate / 1000.0); }

}  // namespace et::dsp
