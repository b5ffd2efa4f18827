#pragma once
// Playing the app's sounds by class name. Backends: SDL2_mixer on the
// desktop (platform/desktop/sdl_mixer_sound.h) and a recorder for tests
// (platform/testing/recording_sound.h).
#include <cstdint>
#include <string_view>

namespace et {

// A handle to one play of a sound. Ids are never reused within a run, so a
// stale handle (its sound ended or was stopped) names nothing rather than a
// later sound that happens to use the same mixer channel.
struct SoundChannel {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SoundChannel&) const = default;
};

// The loop count that means "until stopped" (the music asks for this).
inline constexpr int kLoopForever = 2147483647;

class SoundService {
public:
    virtual ~SoundService();

    // Whether the library holds a sound of this class (names are case-sensitive).
    virtual bool has(std::string_view soundClass) const = 0;
    // Plays the sound `loops` times in a row (1 = once; values below 1 count
    // as 1; kLoopForever loops until stopped), each time from `start_ms` into
    // the sound. An unknown class is logged and answered with an empty channel.
    virtual SoundChannel play(std::string_view soundClass, int loops = 1, int start_ms = 0) = 0;
    // Stopping an empty, stale or finished channel does nothing.
    virtual void stop(SoundChannel channel) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(SoundChannel channel) const = 0;
};

}  // namespace et
