// The tap-sequence and wheel locks: every tap sounds, and the lock opens only
// on the right answer with its clue already seen. A key lock judges the last
// four keys tapped, so the right answer after a slip still opens it.
#include <memory>
#include <string_view>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/parts.h"

namespace et::slot3 {

namespace {
constexpr TimeMs kOpenWaitMs = 200;
constexpr const char* kAnswer = "m1m2m3m4";
const char* const kKeys[] = {"m1", "m2", "m3", "m4"};

// 200 ms after the answer the close-up opens, unless the player has backed out meanwhile.
void openSoon(SpotClip& spot) {
    spot.after(kOpenWaitMs, [&spot] {
        if (spot.currentFrame() == 2) spot.gotoAndPlay(3);
    });
}
}  // namespace

std::function<void(SpotClip&)> tapSequence(std::function<bool()> ready, bool* done) {
    return [ready, done](SpotClip& spot) {
        auto entered = std::make_shared<std::string>();
        for (const char* name : kKeys) {
            Clip* k = spot.child(name);
            if (!k) continue;
            arm(*k, spot, "press", [&spot, entered, ready, done, name] {
                GameDocument* doc = hostedGame(spot);
                if (!doc) return;
                doc->playSound("numtext");
                *entered += name;
                // The last four keys count: a slip before them does not spoil the visit.
                const std::string_view answer = kAnswer;
                const bool right = entered->size() >= answer.size() &&
                                   std::string_view(*entered).substr(entered->size() - answer.size()) == answer;
                if (!right || !ready()) return;
                *done = true;
                for (const char* other : kKeys)
                    if (Clip* o = spot.child(other)) disarm(*o, spot, "press");
                openSoon(spot);
            });
        }
    };
}

std::function<void(SpotClip&)> wheelSequence(WheelLock lock) {
    return [lock](SpotClip& spot) {
        for (std::size_t i = 0; i < lock.answer.size(); ++i) {
            Clip* w = spot.child("d" + std::to_string(i + 1));
            if (!w) continue;
            w->gotoAndStop(1);
            arm(*w, spot, "turn", [&spot, w, lock] {
                GameDocument* doc = hostedGame(spot);
                if (!doc) return;
                doc->playSound("numtext");
                // A wheel stops at its last face rather than coming round again.
                if (w->currentFrame() < w->totalFrames()) w->gotoAndStop(w->currentFrame() + 1);
                for (std::size_t j = 0; j < lock.answer.size(); ++j) {
                    Clip* d = spot.child("d" + std::to_string(j + 1));
                    if (!d || d->currentFrame() != lock.answer[j]) return;
                }
                if (!lock.ready()) return;
                *lock.done = true;
                MyVar2::TopCount = 0;
                if (lock.also) lock.also(*doc);
                for (std::size_t j = 0; j < lock.answer.size(); ++j)
                    if (Clip* d = spot.child("d" + std::to_string(j + 1))) disarm(*d, spot, "turn");
                openSoon(spot);
            });
        }
    };
}

void showWheels(Clip& spot, const std::vector<int>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (Clip* d = spot.child("d" + std::to_string(i + 1))) d->gotoAndStop(frames[i]);
}

std::vector<Placement> keysOf(const std::string& key, const std::vector<std::string>& key_art, int last) {
    std::vector<Placement> out;
    for (std::size_t i = 0; i < key_art.size(); ++i) {
        const std::string name = kKeys[i];
        out.push_back(pictureAt(name, key + "." + name, key_art[i], 2, last));
    }
    return out;
}

std::vector<Placement> wheelsOf(const std::string& key, const std::vector<std::string>& face_art, int count, int last) {
    std::vector<Placement> out;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "d" + std::to_string(i);
        out.push_back(partAt(name, key + "." + name, [face_art] { return framesClip(face_art); }, 2, last));
    }
    return out;
}

}  // namespace et::slot3
