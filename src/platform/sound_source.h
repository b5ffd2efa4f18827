#pragma once
// A loop too long to hold whole at the full rate, made in blocks as it plays:
// mono 16-bit frames at 44100 Hz, each a function of its place in the loop
// alone, so a block can be asked for from any frame, in any size.
#include <cstddef>
#include <cstdint>
#include <span>

namespace et {

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The frames in one loop.
    virtual std::size_t frames() const = 0;
    // Writes out.size() frames from first_frame on (taken modulo frames());
    // past the last frame the loop runs on from frame 0. Called on the audio
    // thread, from one thread at a time: it must not allocate, block or touch
    // state shared with another thread (a source may keep what it has made).
    virtual void render(std::size_t first_frame, std::span<std::int16_t> out) const = 0;
};

}  // namespace et
