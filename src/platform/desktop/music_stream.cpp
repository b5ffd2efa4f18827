#include "platform/desktop/music_stream.h"

#include <algorithm>
#include <span>

#include "platform/sound.h"

namespace et {

void MusicStream::start(const FrameSource& source, std::size_t first_frame, int loops) {
    source_ = nullptr;
    if (first_frame >= source.frames()) return;
    source_ = &source;
    end_ = source.frames();
    first_ = at_ = first_frame;
    forever_ = loops >= kLoopForever;
    repeats_left_ = std::max(loops, 1) - 1;
}

void MusicStream::fill(std::int16_t* stereo, std::size_t frames) {
    // The mono frames go to the front of the buffer first ...
    std::size_t done = 0;
    while (source_ && done < frames) {
        const std::size_t run = std::min(frames - done, end_ - at_);
        source_->render(at_, std::span<std::int16_t>(stereo + done, run));
        done += run;
        at_ += run;
        if (at_ < end_) break;
        if (forever_ || repeats_left_-- > 0) at_ = first_;
        else source_ = nullptr;
    }
    // ... then spread to both sides from the back, so that every mono sample
    // is read before its place is written.
    for (std::size_t i = done; i > 0; --i) stereo[2 * i - 2] = stereo[2 * i - 1] = stereo[i - 1];
    std::fill(stereo + 2 * done, stereo + 2 * frames, std::int16_t{0});
}

}  // namespace et
