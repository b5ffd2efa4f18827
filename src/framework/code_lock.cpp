/*
 * Runs one try at a lock: arm() starts a new entry and hangs a tap listener on each control it
 * finds, tapped() passes a tap to the wheel or key check, and the tap that completes the answer
 * disarms the controls and reports the solution. A row with targets is a wheel lock throughout;
 * without them it works by keys.
 */
#include "framework/code_lock.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"

namespace et {

namespace {
constexpr TimeMs kKeyUpMs = 300;  // a pressed key comes back up after this
// The listener name shared by on() and off(), so that re-arming and disarming remove the listener
// arm() added.
const char* methodOf(const CodeLock& row) { return row.wheels() ? "turn" : "press"; }
}  // namespace

std::vector<std::string> CodeLock::controls() const {
    if (!wheels()) return keys;
    std::vector<std::string> names;
    // Names count from 1 while targets count from 0: three targets with prefix "d" give d1, d2,
    // d3.
    for (std::size_t i = 0; i < targets.size(); ++i) names.push_back(prefix + std::to_string(i + 1));
    return names;
}

CodeLockFace::CodeLockFace(const CodeLock& row) : row_(row), keys_(row.sequence), wheels_(row.targets, row.rule) {}

std::shared_ptr<CodeLockFace> CodeLockFace::arm(Clip& lock, const CodeLock& row, std::function<void(Clip&)> opened) {
    auto face = std::make_shared<CodeLockFace>(row);
    face->opened_ = std::move(opened);
    const std::vector<std::string> names = row.controls();
    if (row.wheels()) face->wheels_.reset([&lock, &names](std::size_t i) { return lock.child(names[i]); });
    else showEntry(lock, face->keys_);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Clip* c = lock.child(names[i]);
        if (!c) continue;
        if (!row.wheels()) c->gotoAndStop(1);
        makeButton(*c);
        // A control kept from an earlier showing answers to this try, not that one's.
        c->off(EventType::Tap, lock, methodOf(row));
        c->on(EventType::Tap, lock, methodOf(row), [face, &lock, i](const Event&) { face->tapped(lock, i); });
    }
    return face;
}

void CodeLockFace::tapped(Clip& lock, std::size_t i) {
    GameDocument* doc = hostedGame(lock);
    if (!doc) return;
    if (!row_.sound.empty()) doc->playSound(row_.sound);
    const std::vector<std::string> names = row_.controls();
    // Read afresh at each tap, so a prerequisite met while the face is showing counts from the
    // next tap.
    const bool ready = holds(*doc, row_.ready);
    bool opens = false;
    if (row_.wheels()) {
        opens = answerWheel(lock, wheels_, i, [&lock, &names](std::size_t j) { return lock.child(names[j]); }, ready);
    } else {
        if (Clip* k = lock.child(names[i]); k && row_.press_frame) {
            k->gotoAndStop(2);
            k->after(kKeyUpMs, [k] { k->gotoAndStop(1); });
        }
        opens = answerKey(lock, keys_, names[i], ready);
    }
    if (!opens) return;
    // The listeners own this face: hold it while they go.
    const std::shared_ptr<CodeLockFace> self = shared_from_this();
    for (const std::string& n : names)
        if (Clip* c = lock.child(n)) {
            c->handCursor = false;
            c->off(EventType::Tap, lock, methodOf(row_));
        }
    // The flag goes before the callbacks, so `also` and `opened_` already find the lock solved.
    setFlag(lock, row_.flag);
    if (row_.also) row_.also(lock);
    if (opened_) opened_(lock);
}

std::function<void(Clip&)> codeLockStep(CodeLock row, std::function<void(Clip&)> opened) {
    // The returned step keeps its own copy of the row and can run again; the face arm() returns is
    // dropped here because the listeners hold it.
    return [row = std::move(row), opened = std::move(opened)](Clip& lock) { CodeLockFace::arm(lock, row, opened); };
}

void showAnswer(Clip& lock, const CodeLock& row) {
    const std::vector<std::string> names = row.controls();
    // Key locks have no targets, so nothing moves for them.
    for (std::size_t i = 0; i < row.targets.size(); ++i)
        if (Clip* d = lock.child(names[i])) d->gotoAndStop(row.targets[i]);
}

}  // namespace et
