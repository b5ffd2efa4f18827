#pragma once
// The desktop sound service on SDL2_mixer, playing the synthesised library.
//
// It opens only SDL's audio subsystem. When no sound device can be opened
// (a server, CI, a machine without sound) it says so once in the log and goes
// on silently without opening any audio at all: no mixer, no audio thread
// waking the process many times a second to play into nothing. It never
// fails. The mixer is process-wide: keep one instance.
//
// Silent, it still answers like a player: has() knows the library, play()
// hands out fresh channels, and a sound played with kLoopForever (the music)
// counts as playing until it is stopped; a finite play counts as already over.
//
// The effects play on mixer channels. The music plays through the mixer's
// music hook, which has the bank's music source make each block as the device
// asks for it and puts it on both sides; nothing holds the whole loop, and
// without a device the source is never made. There is one music voice, so
// playing the music again restarts it and the earlier handle reads as stopped.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/sound.h"
#include "platform/sound_synth.h"

struct Mix_Chunk;

namespace et {

class MusicVoice;

struct SdlMixerSoundOptions {
    // Play on SDL's dummy driver, which mixes in real time into nothing: tests
    // use it to run the real mixer without a device. Without this, a missing
    // device means silence with no audio opened.
    bool force_dummy_driver = false;
    // How many sounds can play at once.
    int mixer_channels = 16;
};

class SdlMixerSound : public SoundService {
public:
    SdlMixerSound(Log& log, SoundBank bank, SdlMixerSoundOptions options = {});
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    bool has(std::string_view soundClass) const override;
    SoundChannel play(std::string_view soundClass, int loops = 1, int start_ms = 0) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;
    bool isPlaying(SoundChannel channel) const override;

    // The SDL audio driver in use; empty when silent (no audio opened).
    const std::string& driver() const { return driver_; }

private:
    struct Loaded {
        const PcmSound* pcm = nullptr;
        Mix_Chunk* whole = nullptr;
        // Chunks that start part-way in, made on first use and kept: they
        // point into the same samples and cost a few bytes each.
        std::map<std::size_t, Mix_Chunk*> from_frame;
    };

    bool openAudio(const char* driver, std::string& why_not);
    void loadChunks();
    Mix_Chunk* chunkFrom(Loaded& sound, std::size_t first_frame);
    Loaded* find(std::string_view soundClass);
    int mixerChannelOf(SoundChannel channel) const;

    Log& log_;
    SoundBank bank_;
    bool audio_open_ = false;
    std::string driver_;
    std::vector<Loaded> sounds_;
    // The id of the play each mixer channel was last given; a stale handle
    // no longer matches once its channel has been reused.
    std::vector<std::uint64_t> channel_owner_;
    std::uint64_t next_id_ = 1;
    // Shared with the audio thread through the hook; made only when audio is open.
    std::unique_ptr<MusicVoice> music_;
    // Silent only: the plays that loop until stopped.
    std::set<std::uint64_t> silent_loops_;
};

}  // namespace et
