/*
 * Each start and stop goes through replace(), which swaps cursor and owner together and raises a
 * counter under the lock; fill() compares that counter to learn whether its cursor is still
 * current.
 */
#include "platform/desktop/music_voice.h"

namespace et {

// The caller must already hold lock_, which is not recursive.
void MusicVoice::replace(const MusicStream& stream, std::uint64_t owner) {
    stream_ = stream;
    owner_ = owner;
    ++changes_;
}

void MusicVoice::play(std::uint64_t id, std::size_t first_frame, int loops) {
    MusicStream stream;
    stream.start(*source_, first_frame, loops);
    const std::lock_guard<std::mutex> hold(lock_);
    replace(stream, id);
}

bool MusicVoice::stop(std::uint64_t id) {
    const std::lock_guard<std::mutex> hold(lock_);
    // A stale id must not stop a newer play, and 0 would match a voice nobody holds.
    if (id == 0 || id != owner_) return false;
    replace(MusicStream{}, 0);
    return true;
}

void MusicVoice::stopAll() {
    const std::lock_guard<std::mutex> hold(lock_);
    replace(MusicStream{}, 0);
}

bool MusicVoice::isPlaying(std::uint64_t id) const {
    const std::lock_guard<std::mutex> hold(lock_);
    return id != 0 && id == owner_ && stream_.playing();
}

void MusicVoice::fill(std::int16_t* stereo, std::size_t frames) {
    MusicStream cursor;
    std::uint64_t seen;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        cursor = stream_;
        seen = changes_;
    }
    cursor.fill(stereo, frames);
    // Had the start or stop come just after this block, the device would
    // have played the same block.
    const std::lock_guard<std::mutex> hold(lock_);
    // If changes_ was 5 at the copy and is 6 now, storing the cursor would undo that start or
    // stop.
    if (changes_ == seen) stream_ = cursor;
}

}  // namespace et
