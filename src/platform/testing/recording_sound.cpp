/*
 * Stands in for a sound player by keeping two records: events_, the calls in order, and plays_,
 * the state of each channel handed out. play() adds to both, while stop(), stopAll() and
 * finishOneShots() only mark channels as no longer playing.
 */
#include "platform/testing/recording_sound.h"

#include <algorithm>

#include "platform/sound_synth.h"

namespace et {

RecordingSound::RecordingSound(Log& log) : log_(log) {}

bool RecordingSound::has(std::string_view soundClass) const {
    return std::find(kSoundClassNames.begin(), kSoundClassNames.end(), soundClass) != kSoundClassNames.end();
}

SoundChannel RecordingSound::play(std::string_view soundClass, int loops, int start_ms) {
    // Built before the class is checked, so a request for an unknown class is recorded too, with
    // an empty channel.
    Event e{Event::Kind::Play, std::string(soundClass), loops, start_ms, {}};
    if (!has(soundClass)) {
        log_.line("sound: no sound class \"" + std::string(soundClass) + "\"");
        events_.push_back(std::move(e));
        return {};
    }
    e.channel = SoundChannel{next_id_++};
    plays_[e.channel.id] = Play{e.sound_class, loops >= kLoopForever, true};
    events_.push_back(std::move(e));
    return events_.back().channel;
}

void RecordingSound::stop(SoundChannel channel) {
    const auto it = plays_.find(channel.id);
    Event e{Event::Kind::Stop, {}, 0, 0, channel};
    if (it != plays_.end()) {
        e.sound_class = it->second.sound_class;
        // The entry stays in plays_, so stopping the same channel again still records its class.
        it->second.playing = false;
    }
    events_.push_back(std::move(e));
}

void RecordingSound::stopAll() {
    for (auto& [id, p] : plays_) p.playing = false;
    events_.push_back(Event{Event::Kind::StopAll, {}, 0, 0, {}});
}

bool RecordingSound::isPlaying(SoundChannel channel) const {
    const auto it = plays_.find(channel.id);
    return it != plays_.end() && it->second.playing;
}

void RecordingSound::finishOneShots() {
    for (auto& [id, p] : plays_)
        if (!p.forever) p.playing = false;
}

std::vector<std::string> RecordingSound::playingClasses() const {
    std::vector<std::string> out;
    // Ids only grow and the map is sorted by id, which gives the oldest-first order.
    for (const auto& [id, p] : plays_)
        if (p.playing) out.push_back(p.sound_class);
    return out;
}

}  // namespace et
