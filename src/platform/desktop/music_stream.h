#pragma once
// A mono loop played onto a stereo output: its source makes each block as
// the device asks for it, and each frame's one sample goes to both sides. It
// keeps the loop count and the start point the sound service promises: every
// repeat begins again at the start frame.
//
// Not thread-safe by itself: the audio thread fills while the game starts
// and stops. It is a small, trivially copyable cursor, so the owner can copy
// it out under a lock, fill from the copy without the lock, and put it back.
#include <cstddef>
#include <cstdint>

#include "platform/sound_source.h"

namespace et {

class MusicStream {
public:
    // Plays the source from first_frame, `loops` times in a row (below 1
    // counts as 1; kLoopForever until stopped). Replaces whatever played.
    // The source must outlive the play.
    void start(const FrameSource& source, std::size_t first_frame, int loops);
    void stop() { source_ = nullptr; }
    bool playing() const { return source_ != nullptr; }
    // Writes `frames` interleaved stereo frames: the loop on both sides, then
    // silence once the last repeat has ended.
    void fill(std::int16_t* stereo, std::size_t frames);

private:
    const FrameSource* source_ = nullptr;  // nullptr when not playing
    std::size_t end_ = 0;
    std::size_t first_ = 0;
    std::size_t at_ = 0;
    bool forever_ = false;
    long long repeats_left_ = 0;  // after the current one
};

}  // namespace et
