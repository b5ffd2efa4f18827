#pragma once
// A mono loop played onto a stereo output: each frame's one sample goes to
// both sides as it is written, so the loop is held once in memory instead of
// as a stereo copy. It keeps the loop count and the start point the sound
// service promises: every repeat begins again at the start frame.
//
// Not thread-safe by itself: the audio thread calls fill() while the game
// starts and stops, so the owner guards it with a lock.
#include <cstddef>
#include <cstdint>

#include "platform/sound_synth.h"

namespace et {

class MusicStream {
public:
    // Plays a mono sound from first_frame, `loops` times in a row (below 1
    // counts as 1; kLoopForever until stopped). Replaces whatever played.
    // The sound must outlive the play.
    void start(const PcmSound& mono, std::size_t first_frame, int loops);
    void stop() { samples_ = nullptr; }
    bool playing() const { return samples_ != nullptr; }
    // Writes `frames` interleaved stereo frames: the loop's samples on both
    // sides, then silence once the last repeat has ended.
    void fill(std::int16_t* stereo, std::size_t frames);

private:
    const std::int16_t* samples_ = nullptr;  // nullptr when not playing
    std::size_t end_ = 0;
    std::size_t first_ = 0;
    std::size_t at_ = 0;
    bool forever_ = false;
    long long repeats_left_ = 0;  // after the current one
};

}  // namespace et
