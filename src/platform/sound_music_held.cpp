#include "platform/sound_music_held.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace et::music {
namespace {

// The Kaiser window's shape: wide enough a main lobe to pass the loop's band
// flat, sidelobes low enough that the filter's images stay under 16-bit
// rounding (measured over the whole loop: 8 keeps every frame within 1 step).
constexpr double kKaiserBeta = 8.0;

// The modified Bessel function I0, by its power series (converges fast for
// the window's arguments).
double besselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// The interpolating filter at `t` kept samples from a kept sample: a sinc cut
// off at the kept rate's band edge, under a Kaiser window as wide as the taps.
double windowedSinc(double t, double half_width) {
    const double r = t / half_width;
    if (std::abs(r) >= 1.0) return 0.0;
    const double sinc = t == 0.0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    return sinc * besselI0(kKaiserBeta * std::sqrt(1.0 - r * r)) / besselI0(kKaiserBeta);
}

long floorDiv(long a, long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Kept samples filtered at a time, from a float copy on the stack.
constexpr long kChunk = 256;

std::int16_t toSample(float v) { return static_cast<std::int16_t>(v >= 0.0f ? v + 0.5f : v - 0.5f); }

}  // namespace

HeldLoop::HeldLoop() : kept_(new std::int16_t[static_cast<std::size_t>(kKept + kTaps - 1)]) {
    for (long p = 0; p < kRate; ++p) {
        std::array<double, kTaps> w{};
        double sum = 0.0;
        for (int j = 0; j < kTaps; ++j) {
            const long from_kept = j - kBehind;  // the tap's kept sample, from the one at or before the frame
            // On a kept sample the filter gives that sample alone, exactly.
            w[j] = p == 0 ? (from_kept == 0 ? 1.0 : 0.0)
                          : windowedSinc(double(p) / double(kRate) - double(from_kept), kTaps / 2.0);
            sum += w[j];
        }
        // Each frame's taps sum to one, so the low notes (the bass) keep their level.
        for (int j = 0; j < kTaps; ++j) weights_[j][p] = static_cast<float>(w[j] / sum);
    }
}

std::size_t HeldLoop::blocksMade() const {
    return static_cast<std::size_t>(std::count(made_.begin(), made_.end(), true));
}

void HeldLoop::makeBlock(long block) const {
    std::int16_t* kept = kept_.get();
    const long first = block * kBlock;
    synth_.renderEvery(static_cast<std::size_t>(first * kRate), kRate,
                       std::span<std::int16_t>(kept + first + kBehind, static_cast<std::size_t>(kBlock)));
    // The copies past either end of the loop, for windows across the loop point.
    for (long i = first; i < first + kBlock; ++i) {
        if (i < kAhead) kept[kKept + kBehind + i] = kept[i + kBehind];
        if (i >= kKept - kBehind) kept[i + kBehind - kKept] = kept[i + kBehind];
    }
    made_[static_cast<std::size_t>(block)] = true;
}

void HeldLoop::makeBlocks(long from, long to) const {
    const long last = floorDiv(to - 1, kBlock);
    for (long b = floorDiv(from, kBlock); b <= last; ++b) {
        const long block = ((b % kBlocks) + kBlocks) % kBlocks;
        if (!made_[static_cast<std::size_t>(block)]) makeBlock(block);
    }
}

void HeldLoop::render(std::size_t first_frame, std::span<std::int16_t> out) const {
    long at = static_cast<long>(first_frame % frames());
    std::size_t done = 0;
    while (done < out.size()) {
        // Up to the loop point at most, then on from the start.
        const long n = static_cast<long>(std::min<std::size_t>(out.size() - done, static_cast<std::size_t>(kLoopFrames - at)));
        const long first_kept = at / kRate, last_kept = (at + n - 1) / kRate;
        makeBlocks(first_kept - kBehind, last_kept + kAhead + 1);
        for (long from = first_kept; from <= last_kept; from += kChunk) {
            // Each kept sample is read by kTaps windows: made a float once.
            const long count = std::min(kChunk, last_kept + 1 - from);
            std::array<float, kChunk + kTaps - 1> x;
            const std::int16_t* kept = kept_.get() + from;  // kept sample from - kBehind
            for (long k = 0; k < count + kTaps - 1; ++k) x[static_cast<std::size_t>(k)] = kept[k];
            for (long m = from; m < from + count; ++m) {
                // The kRate frames from kept sample m on, from the kTaps kept samples around them.
                std::array<float, kRate> frame{};
                const float* window = x.data() + (m - from);
                for (int j = 0; j < kTaps; ++j)
                    for (long p = 0; p < kRate; ++p) frame[p] += window[j] * weights_[j][p];
                const long lo = std::max(at, m * kRate), hi = std::min(at + n, (m + 1) * kRate);
                // The filter's overshoot between samples is a small fraction of a
                // level that peaks far below full scale, so rounding needs no clamp.
                for (long f = lo; f < hi; ++f) out[done + static_cast<std::size_t>(f - at)] = toSample(frame[f - m * kRate]);
            }
        }
        done += static_cast<std::size_t>(n);
        at = (at + n) % kLoopFrames;
    }
}

}  // namespace et::music
