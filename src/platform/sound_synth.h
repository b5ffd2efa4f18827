#pragma once
// The app's sound library, synthesised: no recorded files. Every sound is
// 16-bit at 44100 Hz, in C major, peaking below -3 dBFS. The effects are
// short stereo PCM, made at start-up and held. The music loop, far longer,
// is mono and not made at start-up: the bank only names it, and a player
// plays it from the source the bank hands out (music::HeldLoop, which makes
// it as it is first heard and keeps it compact), putting it on both sides.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sound_source.h"

namespace et {

inline constexpr int kSoundSampleRate = 44100;
// The player's output, and the effects' layout.
inline constexpr int kSoundChannels = 2;

struct PcmSound {
    std::string name;
    // Interleaved left, right (one sample a frame when mono).
    std::vector<std::int16_t> samples;
    int channels = kSoundChannels;  // 1 or 2

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double duration_ms() const { return 1000.0 * double(frames()) / kSoundSampleRate; }
};

// A mono loop made as it is first played: the bank holds its name and length, and
// makes its source only for a player that will play it.
struct StreamedSound {
    std::string name;
    std::size_t frames = 0;  // in one loop
    std::unique_ptr<FrameSource> (*make_source)() = nullptr;

    double duration_ms() const { return 1000.0 * double(frames) / kSoundSampleRate; }
};

class SoundBank {
public:
    SoundBank() = default;
    SoundBank(std::vector<PcmSound> effects, StreamedSound music)
        : effects_(std::move(effects)), music_(std::move(music)) {}

    // Whether the bank has a sound of that class, effect or music (case-sensitive).
    bool has(std::string_view name) const { return findEffect(name) || isMusic(name); }
    // nullptr for the music and for a class the bank does not have.
    const PcmSound* findEffect(std::string_view name) const;
    bool isMusic(std::string_view name) const { return !music_.name.empty() && music_.name == name; }
    const std::vector<PcmSound>& effects() const { return effects_; }
    const StreamedSound& music() const { return music_; }

private:
    std::vector<PcmSound> effects_;
    StreamedSound music_;
};

// The sound classes the library holds: the two button clicks ("Button" for
// most buttons, the softer "button" for scene buttons), the pick-up chime
// "object", the code-button beep "numtext", the soft refusal "nope" (a wrong
// item or code) and the music loop "bgSound".
inline constexpr std::array<std::string_view, 6> kSoundClassNames = {"Button", "button", "object",
                                                                     "numtext", "nope", "bgSound"};

// Deterministic: the same samples on every call, and from every source.
SoundBank synthesiseSounds();

}  // namespace et
