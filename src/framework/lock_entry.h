#pragma once
// What a lock has been given so far, judged as a whole try: the keys of a
// tap-sequence lock or keypad, and the faces of a wheel lock. The lock shows
// the entry (a row of dots for keys; the wheels show themselves) and answers
// each whole try through answerTry (framework/try_feedback.h).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/try_feedback.h"
#include "platform/clip.h"

namespace et {

// The keys pressed, joined by name ("m6m1"), against the answer ("m6m1m4").
// Keys are named a letter and a number ("m1", "d12"), so the answer's letters
// count its presses.
// The entry is a whole try once it is as long as the answer: right when it is
// the answer, else wrong, and then it starts again, so a slip never leaves
// the lock unopenable until it is left.
class KeyEntry {
public:
    KeyEntry() = default;
    explicit KeyEntry(std::string answer) : answer_(std::move(answer)) {}

    TryResult press(const std::string& key);
    // Starts again, empty (a right answer the lock cannot take yet, say).
    void clear() {
        entered_.clear();
        presses_ = 0;
    }
    const std::string& entered() const { return entered_; }
    const std::string& answer() const { return answer_; }
    int presses() const { return presses_; }
    int answerPresses() const;

private:
    std::string answer_, entered_;
    int presses_ = 0;
};

// The wheels of a wheel lock: a tap steps one wheel to its next face, from
// the last face round to the first. Right when every wheel shows its target
// face. When a wrong setting is a whole try depends on the lock:
// - EveryTurned (code wheels): once every wheel has been turned at least once
//   since the lock was shown; from then on every turn is judged.
// - AsManySet (tiles or switches, two faces): once as many are off their
//   first face as the answer has, the pattern being as full as the answer.
enum class WheelRule { EveryTurned, AsManySet };

class WheelCode {
public:
    explicit WheelCode(std::vector<int> targets, WheelRule rule = WheelRule::EveryTurned)
        : targets_(std::move(targets)), turned_(targets_.size(), false), rule_(rule) {}

    // Every wheel back to its first face, none turned yet.
    void reset(const std::function<Clip*(std::size_t)>& wheel);
    // Wheel `i` one face on; the result of the try that makes.
    TryResult turn(std::size_t i, const std::function<Clip*(std::size_t)>& wheel);
    TryResult judge(const std::function<Clip*(std::size_t)>& wheel) const;
    std::size_t size() const { return targets_.size(); }

private:
    std::vector<int> targets_;
    std::vector<bool> turned_;
    WheelRule rule_;
};

// The row of dots that shows a key lock's entry: one filled dot a key
// pressed, one hollow dot a key still to come, on a plate as long as the
// answer. Placed by each lock where its face has room, by the middle of its
// top edge; it takes no taps of its own.
class EntryRow : public Clip {
public:
    static constexpr double kHeight = 44, kDotWidth = 22, kPadding = 40;
    static constexpr int kMaxDots = 8;  // the longest answer the plates are drawn for
    EntryRow();
    void show(const KeyEntry& entry);
    std::optional<nlohmann::json> field(std::string_view name) const override;

private:
    int shown_ = 0;
};

// One key of `lock` pressed: the entry grows, its row shows it, and a whole
// try is answered (a right one the lock cannot take yet starts the entry
// again, so the player can give it once the lock is ready). True when the
// lock may open.
bool answerKey(Clip& lock, KeyEntry& entry, const std::string& key, bool ready);
// One wheel of `lock` turned, its try answered. True when the lock may open.
bool answerWheel(Clip& lock, WheelCode& code, std::size_t i, const std::function<Clip*(std::size_t)>& wheel, bool ready);

// The row as a placement of a lock's face frame(s), the middle of its top edge at (x, y).
Placement entryRowAt(double x, double y, int first, int last);
// Shows `entry` on the lock's row "entry", if it has one.
void showEntry(const Clip& lock, const KeyEntry& entry);

}  // namespace et
