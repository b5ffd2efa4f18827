// The tap-sequence and wheel locks: every tap sounds, and the lock opens only
// on the right answer with its clue already seen. A whole wrong try is
// answered (framework/try_feedback.h) and the keys start again.
#include <memory>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/lock_entry.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/parts.h"

namespace et::slot3 {

namespace {
constexpr TimeMs kOpenWaitMs = 200;
constexpr const char* kAnswer = "m1m2m3m4";
const char* const kKeys[] = {"m1", "m2", "m3", "m4"};
// Where each key lock shows its row of entered keys: amid the four arrows, or on the drawer
// under the four digits.
struct EntryPlace {
    const char* key;
    double x, y;
};
constexpr EntryPlace kEntryPlaces[] = {{"main_m2", 479, 258}, {"f1_m2", 480, 348}};

// 200 ms after the answer the close-up opens, unless the player has backed out meanwhile.
void openSoon(Clip& spot) {
    spot.after(kOpenWaitMs, [&spot] {
        if (spot.currentFrame() == 2) spot.gotoAndPlay(3);
    });
}
}  // namespace

std::function<void(Clip&)> tapSequence(AllOf ready, Flag done) {
    return [ready, done](Clip& spot) {
        auto entered = std::make_shared<KeyEntry>(kAnswer);
        showEntry(spot, *entered);
        for (const char* name : kKeys) {
            Clip* k = spot.child(name);
            if (!k) continue;
            arm(*k, spot, "press", [&spot, entered, ready, done, name] {
                GameDocument* doc = hostedGame(spot);
                if (!doc) return;
                doc->playSound("numtext");
                if (!answerKey(spot, *entered, name, holds(*doc, ready))) return;
                setFlag(spot, done);
                for (const char* other : kKeys)
                    if (Clip* o = spot.child(other)) disarm(*o, spot, "press");
                openSoon(spot);
            });
        }
    };
}

std::function<void(Clip&)> wheelSequence(WheelLock lock) {
    return [lock](Clip& spot) {
        const auto at = [&spot](std::size_t i) { return spot.child("d" + std::to_string(i + 1)); };
        auto code = std::make_shared<WheelCode>(lock.answer);
        code->reset(at);
        for (std::size_t i = 0; i < lock.answer.size(); ++i) {
            Clip* w = at(i);
            if (!w) continue;
            arm(*w, spot, "turn", [&spot, i, at, code, lock] {
                GameDocument* doc = hostedGame(spot);
                if (!doc) return;
                doc->playSound("numtext");
                if (!answerWheel(spot, *code, i, at, holds(*doc, lock.ready))) return;
                setFlag(spot, lock.done);
                doc->TopCount() = 0;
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
    for (const EntryPlace& p : kEntryPlaces)
        if (key == p.key) out.push_back(entryRowAt(p.x, p.y, 2, 2));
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
