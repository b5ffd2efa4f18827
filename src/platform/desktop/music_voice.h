#pragma once
// The one music voice, shared by the game thread, which starts, stops and
// asks about the music, and the audio thread, which fills the device's
// buffers from it. The lock guards only the small cursor of the stream: the
// audio thread copies it out, makes the block without the lock and puts the
// advanced cursor back, so the game never waits for synthesis. A start or
// stop that comes while a block is being made wins over that block's cursor.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/desktop/music_stream.h"
#include "platform/sound_source.h"

namespace et {

class MusicVoice {
public:
    explicit MusicVoice(std::unique_ptr<FrameSource> source) : source_(std::move(source)) {}

    // Game thread. `id` names the play (never 0); a new play takes over the
    // voice, as MusicStream::start.
    void play(std::uint64_t id, std::size_t first_frame, int loops);
    // Stops the play if it holds the voice; says whether it did.
    bool stop(std::uint64_t id);
    void stopAll();
    bool isPlaying(std::uint64_t id) const;

    // Audio thread: `frames` interleaved stereo frames.
    void fill(std::int16_t* stereo, std::size_t frames);

private:
    void replace(const MusicStream& stream, std::uint64_t owner);

    // Made once. The game thread only asks its length; the audio thread, the
    // one that renders, may keep what it makes inside it.
    const std::unique_ptr<FrameSource> source_;
    mutable std::mutex lock_;
    MusicStream stream_;
    std::uint64_t owner_ = 0;  // the play that holds the voice, 0 for none
    std::uint64_t changes_ = 0;  // the game's starts and stops so far
};

}  // namespace et
