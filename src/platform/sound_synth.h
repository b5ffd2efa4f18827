#pragma once
// The app's sound library, synthesised at start-up: no recorded files. Every
// sound is 16-bit PCM at 44100 Hz, in C major, peaking below -3 dBFS. The
// effects are stereo; the music loop, by far the longest, is mono to halve
// its memory, and the player puts it on both sides.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace et {

inline constexpr int kSoundSampleRate = 44100;
// The player's output, and the effects' layout.
inline constexpr int kSoundChannels = 2;

struct PcmSound {
    std::string name;
    // Interleaved left, right (one sample a frame when mono).
    std::vector<std::int16_t> samples;
    // Made to be played in a loop: the last frame runs on into the first.
    bool seamless_loop = false;
    int channels = kSoundChannels;  // 1 or 2

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double duration_ms() const { return 1000.0 * double(frames()) / kSoundSampleRate; }
};

class SoundBank {
public:
    SoundBank() = default;
    explicit SoundBank(std::vector<PcmSound> sounds) : sounds_(std::move(sounds)) {}

    // nullptr when the bank has no sound of that class (case-sensitive).
    const PcmSound* find(std::string_view name) const;
    const std::vector<PcmSound>& sounds() const { return sounds_; }

private:
    std::vector<PcmSound> sounds_;
};

// The sound classes the library holds: the two button clicks ("Button" for
// most buttons, the softer "button" for scene buttons), the pick-up chime
// "object", the code-button beep "numtext" and the music loop "bgSound".
inline constexpr std::array<std::string_view, 5> kSoundClassNames = {"Button", "button", "object",
                                                                     "numtext", "bgSound"};

// Deterministic: the same samples on every call.
SoundBank synthesiseSounds();

}  // namespace et
