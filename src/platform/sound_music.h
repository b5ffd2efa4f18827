#pragma once
// The music loop: a slow I-vi-IV-V progression in C major on a soft pad, a
// bass note and a mallet melody. Rendered so that the buffer is exactly
// periodic: every note's tail that runs past the loop point is folded back
// onto the start, so the last frame runs on into the first without a jump.
#include <cstddef>
#include <vector>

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

// Mono, kLoopFrames samples, unscaled (the caller sets the level). Mono
// halves what the longest sound holds in memory; the player puts it on both sides.
std::vector<float> renderLoop();

}  // namespace et::music
