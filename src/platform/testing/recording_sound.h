#pragma once
// A sound service for tests: plays nothing, records every call in order and
// keeps track of which channels are playing.
//
// It has no clock. A sound stays playing until it is stopped; a test lets
// time pass for the one-shots by calling finishOneShots(), which ends every
// sound that was not asked to loop until stopped.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sound.h"

namespace et {

class RecordingSound : public SoundService {
public:
    struct Event {
        enum class Kind { Play, Stop, StopAll };
        Kind kind = Kind::Play;
        // Play: the class asked for. Stop: the class that channel played
        // (empty when the channel was never handed out).
        std::string sound_class;
        int loops = 0;     // Play only, as asked
        int start_ms = 0;  // Play only
        // Play: the channel handed out (empty for an unknown class).
        SoundChannel channel;
        bool operator==(const Event&) const = default;
    };

    // Knows the classes of the synthesised library (kSoundClassNames).
    explicit RecordingSound(Log& log);

    bool has(std::string_view soundClass) const override;
    SoundChannel play(std::string_view soundClass, int loops = 1, int start_ms = 0) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;
    bool isPlaying(SoundChannel channel) const override;

    const std::vector<Event>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    void finishOneShots();
    // Classes of the sounds now playing, oldest first.
    std::vector<std::string> playingClasses() const;

private:
    struct Play {
        std::string sound_class;
        bool forever = false;
        bool playing = true;
    };

    Log& log_;
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, Play> plays_;  // every channel handed out, by id
    std::vector<Event> events_;
};

}  // namespace et
