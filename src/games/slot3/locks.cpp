// The garden house's key and wheel locks, as rows of the framework's code lock.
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

CodeLock keyLock(AllOf ready, Flag done) {
    return CodeLock{.keys = {kKeys, kKeys + 4}, .sequence = kAnswer, .ready = std::move(ready), .flag = std::move(done),
                    .sound = "numtext"};
}

CodeLock wheelLock(CodeLock row) {
    row.sound = "numtext";
    row.also = [also = std::move(row.also)](Clip& spot) {
        if (GameDocument* doc = hostedGame(spot)) doc->TopCount() = 0;
        if (also) also(spot);
    };
    return row;
}

std::function<void(Clip&)> waitForCode(CodeLock lock) { return codeLockStep(std::move(lock), openSoon); }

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
        // Numbered from 1 to match wheelSequence; count must reach the length of the lock's
        // answer.
        const std::string name = "d" + std::to_string(i);
        out.push_back(partAt(name, key + "." + name, [face_art] { return framesClip(face_art); }, 2, last));
    }
    return out;
}

}  // namespace et::slot3
