#include "platform/desktop/music_stream.h"

#include <algorithm>

#include "platform/sound.h"

namespace et {

void MusicStream::start(const PcmSound& mono, std::size_t first_frame, int loops) {
    samples_ = nullptr;
    if (mono.channels != 1 || first_frame >= mono.samples.size()) return;
    samples_ = mono.samples.data();
    end_ = mono.samples.size();
    first_ = at_ = first_frame;
    forever_ = loops >= kLoopForever;
    repeats_left_ = std::max(loops, 1) - 1;
}

void MusicStream::fill(std::int16_t* stereo, std::size_t frames) {
    std::size_t done = 0;
    while (samples_ && done < frames) {
        const std::size_t run = std::min(frames - done, end_ - at_);
        for (std::size_t i = 0; i < run; ++i) stereo[2 * (done + i)] = stereo[2 * (done + i) + 1] = samples_[at_ + i];
        done += run;
        at_ += run;
        if (at_ < end_) break;
        if (forever_ || repeats_left_-- > 0) at_ = first_;
        else samples_ = nullptr;
    }
    std::fill(stereo + 2 * done, stereo + 2 * frames, std::int16_t{0});
}

}  // namespace et
