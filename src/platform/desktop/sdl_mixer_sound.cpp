#include "platform/desktop/sdl_mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include "platform/desktop/music_voice.h"

namespace et {
namespace {

// ~23 ms a buffer at 44100 Hz. Measured with the disk driver, the music
// playing: 1024 frames cost the audio thread 0.30 % of a core and 43
// wake-ups a second, 2048 frames 0.21 % and 22, 4096 about 0.1 % less again.
// A click waits for the buffer being mixed and then the device's own: up to
// 46 ms at 1024 frames, 93 ms at 2048, past the ~50 ms at which a button's
// sound stops feeling immediate. So the smaller buffer stays.
constexpr int kChunkFrames = 1024;
constexpr std::size_t kBytesPerFrame = kSoundChannels * sizeof(std::int16_t);

// Sets the audio driver hint for one SDL_InitSubSystem call and puts the
// previous value back, so the choice does not leak into the rest of the process.
class ScopedDriverHint {
public:
    explicit ScopedDriverHint(const char* driver) : active_(driver != nullptr) {
        if (!active_) return;
        if (const char* old = SDL_GetHint(SDL_HINT_AUDIODRIVER)) previous_ = old, had_previous_ = true;
        // Override: an SDL_AUDIODRIVER in the environment must not win here.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    ~ScopedDriverHint() {
        if (!active_) return;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (had_previous_) SDL_SetHint(SDL_HINT_AUDIODRIVER, previous_.c_str());
    }
    ScopedDriverHint(const ScopedDriverHint&) = delete;
    ScopedDriverHint& operator=(const ScopedDriverHint&) = delete;

private:
    bool active_;
    bool had_previous_ = false;
    std::string previous_;
};

// ALSA prints its own error lines to the terminal while SDL looks for a
// device (a dozen of them on a machine without sound). Our one log line says
// there is no sound; theirs are silenced by giving the library a handler that
// drops them. The library is loaded here only to set that handler (SDL loads
// the same copy later) and stays loaded; without ALSA there is nothing to do.
void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsaErrors() {
    static const bool done = [] {
        void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"));
        if (!set) return false;
        set(dropAlsaError);
        return true;
    }();
    (void)done;
}

}  // namespace

namespace {

// The mixer opened with no format changes allowed, so the buffer is 16-bit
// stereo in the machine's byte order. It comes in silent; effects are mixed
// on top afterwards.
void SDLCALL mixMusic(void* music, Uint8* stream, int len) {
    static_cast<MusicVoice*>(music)->fill(reinterpret_cast<std::int16_t*>(stream),
                                          static_cast<std::size_t>(len) / kBytesPerFrame);
}

}  // namespace

SdlMixerSound::SdlMixerSound(Log& log, SoundBank bank, SdlMixerSoundOptions options)
    : log_(log), bank_(std::move(bank)) {
    std::string why_not;
    const bool opened = options.force_dummy_driver ? openAudio("dummy", why_not) : openAudio(nullptr, why_not);
    if (!opened) log_.line("sound: no sound device (" + why_not + "); going on silently");

    for (const PcmSound& pcm : bank_.effects()) sounds_.push_back(Loaded{&pcm, nullptr, {}});
    if (audio_open_) {
        const int channels = Mix_AllocateChannels(std::max(1, options.mixer_channels));
        channel_owner_.assign(static_cast<std::size_t>(channels), 0);
        loadChunks();
        if (bank_.music().make_source) {
            music_ = std::make_unique<MusicVoice>(bank_.music().make_source());
            Mix_HookMusic(mixMusic, music_.get());
        }
    }
}

SdlMixerSound::~SdlMixerSound() {
    if (!audio_open_) return;
    Mix_HookMusic(nullptr, nullptr);  // waits for a running hook to return
    Mix_HaltChannel(-1);
    for (Loaded& s : sounds_) {
        for (auto& [frame, chunk] : s.from_frame) Mix_FreeChunk(chunk);
        if (s.whole) Mix_FreeChunk(s.whole);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerSound::openAudio(const char* driver, std::string& why_not) {
    silenceAlsaErrors();
    {
        ScopedDriverHint hint(driver);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why_not = SDL_GetError();
            return false;
        }
    }
    // No format changes allowed: SDL converts if the device differs, so the
    // synthesised buffers can be played as they are.
    if (Mix_OpenAudioDevice(kSoundSampleRate, AUDIO_S16SYS, kSoundChannels, kChunkFrames, nullptr, 0) != 0) {
        why_not = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    audio_open_ = true;
    return true;
}

void SdlMixerSound::loadChunks() {
    for (Loaded& s : sounds_) {
        s.whole = chunkFrom(s, 0);
        if (!s.whole) log_.line("sound: cannot load \"" + s.pcm->name + "\": " + Mix_GetError());
    }
}

Mix_Chunk* SdlMixerSound::chunkFrom(Loaded& sound, std::size_t first_frame) {
    if (first_frame == 0 && sound.whole) return sound.whole;
    if (const auto it = sound.from_frame.find(first_frame); it != sound.from_frame.end()) return it->second;
    // SDL_mixer only reads a quick-loaded buffer; the bank outlives the chunk.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound.pcm->samples.data()));
    const std::size_t length = (sound.pcm->frames() - first_frame) * kBytesPerFrame;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes + first_frame * kBytesPerFrame, static_cast<Uint32>(length));
    if (chunk && first_frame != 0) sound.from_frame.emplace(first_frame, chunk);
    return chunk;
}

SdlMixerSound::Loaded* SdlMixerSound::find(std::string_view soundClass) {
    for (Loaded& s : sounds_)
        if (s.pcm->name == soundClass) return &s;
    return nullptr;
}

bool SdlMixerSound::has(std::string_view soundClass) const { return bank_.has(soundClass); }

SoundChannel SdlMixerSound::play(std::string_view soundClass, int loops, int start_ms) {
    const bool music = bank_.isMusic(soundClass);
    Loaded* sound = music ? nullptr : find(soundClass);
    if (!music && !sound) {
        log_.line("sound: no sound class \"" + std::string(soundClass) + "\"");
        return {};
    }
    const std::size_t frames = music ? bank_.music().frames : sound->pcm->frames();
    const std::size_t first_frame =
        start_ms <= 0 ? 0 : static_cast<std::size_t>(std::int64_t(start_ms) * kSoundSampleRate / 1000);
    if (first_frame >= frames) {
        const double duration_ms = music ? bank_.music().duration_ms() : sound->pcm->duration_ms();
        log_.line("sound: \"" + std::string(soundClass) + "\" cannot start at " + std::to_string(start_ms) +
                  " ms, it is only " + std::to_string(std::lround(duration_ms)) + " ms long");
        return {};
    }
    const SoundChannel channel{next_id_++};
    if (!audio_open_ || (music && !music_)) {
        // Silent: only a play that never ends by itself needs remembering.
        if (loops >= kLoopForever) silent_loops_.insert(channel.id);
        return channel;
    }

    if (music) {
        music_->play(channel.id, first_frame, loops);
        return channel;
    }

    Mix_Chunk* chunk = chunkFrom(*sound, first_frame);
    if (!chunk) {
        log_.line("sound: cannot play \"" + sound->pcm->name + "\": " + Mix_GetError());
        return {};
    }
    // SDL counts repeats after the first play; -1 repeats until halted.
    const int repeats = loops >= kLoopForever ? -1 : std::max(loops, 1) - 1;
    const int mixer_channel = Mix_PlayChannel(-1, chunk, repeats);
    if (mixer_channel < 0) {
        log_.line("sound: cannot play \"" + sound->pcm->name + "\": " + Mix_GetError());
        return {};
    }
    if (static_cast<std::size_t>(mixer_channel) >= channel_owner_.size())
        channel_owner_.resize(static_cast<std::size_t>(mixer_channel) + 1, 0);
    channel_owner_[static_cast<std::size_t>(mixer_channel)] = channel.id;
    return channel;
}

int SdlMixerSound::mixerChannelOf(SoundChannel channel) const {
    if (!channel) return -1;
    const auto it = std::find(channel_owner_.begin(), channel_owner_.end(), channel.id);
    return it == channel_owner_.end() ? -1 : static_cast<int>(it - channel_owner_.begin());
}

void SdlMixerSound::stop(SoundChannel channel) {
    silent_loops_.erase(channel.id);
    if (music_ && music_->stop(channel.id)) return;
    const int mixer_channel = mixerChannelOf(channel);
    if (mixer_channel < 0) return;
    Mix_HaltChannel(mixer_channel);
    channel_owner_[static_cast<std::size_t>(mixer_channel)] = 0;
}

void SdlMixerSound::stopAll() {
    if (audio_open_) Mix_HaltChannel(-1);
    if (music_) music_->stopAll();
    silent_loops_.clear();
    std::fill(channel_owner_.begin(), channel_owner_.end(), 0);
}

bool SdlMixerSound::isPlaying(SoundChannel channel) const {
    if (silent_loops_.count(channel.id) != 0) return true;
    if (!audio_open_) return false;
    if (music_ && music_->isPlaying(channel.id)) return true;  // a music play has no mixer channel
    const int mixer_channel = mixerChannelOf(channel);
    return mixer_channel >= 0 && Mix_Playing(mixer_channel) != 0;
}

}  // namespace et
