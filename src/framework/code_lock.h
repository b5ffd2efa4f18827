#pragma once
// A code lock's face as a data row: its controls (wheels stepped by taps, or
// keys pressed in turn), the answer, the clue or prerequisite it waits for,
// the flag its solution sets and what else the solution does. The close-up
// around it (its opener, the frames of its opening, its reward) stays the
// game's close-up model; this is the part every game's code lock shares.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_flags.h"
#include "framework/lock_entry.h"

namespace et {

struct CodeLock {
    // Wheels: clips `prefix`1, `prefix`2, …, one a target; a tap steps one face on, and the
    // lock is right when each shows its target face (`rule` says when a wrong setting counts).
    std::string prefix = "d";
    std::vector<int> targets;
    WheelRule rule = WheelRule::EveryTurned;
    // Keys (when there are no targets): the clips named in `keys`, right when pressed in the
    // order `sequence` spells ("m6m1m4"). With `press_frame` a key shows its frame 2 a moment.
    std::vector<std::string> keys;
    std::string sequence;
    bool press_frame = false;
    AllOf ready;                       // what the lock waits for; empty: nothing
    Flag flag;                         // set at the solution
    std::string sound;                 // every tap sounds it ("": silent)
    std::function<void(Clip&)> also;   // what else the solution does, given the lock clip

    bool wheels() const { return !targets.empty(); }
    // The names of the controls: prefix1 … for wheels, else the keys.
    std::vector<std::string> controls() const;
};

// One showing of a lock's face: the try in progress.
class CodeLockFace : public std::enable_shared_from_this<CodeLockFace> {
public:
    explicit CodeLockFace(const CodeLock& row);

    // Arms the controls among `lock`'s children, the entry empty and the wheels on their first
    // face. A right answer while `ready` holds disarms them, sets the flag, runs `also`, then
    // `opened` (the game's opening). Taps on the controls hold the returned face alive.
    static std::shared_ptr<CodeLockFace> arm(Clip& lock, const CodeLock& row, std::function<void(Clip&)> opened);

    const KeyEntry& entry() const { return keys_; }

private:
    void tapped(Clip& lock, std::size_t i);

    CodeLock row_;
    std::function<void(Clip&)> opened_;
    KeyEntry keys_;
    WheelCode wheels_;
};

// The face as a close-up's waiting step (StageRow::custom), armed each time it is shown.
std::function<void(Clip&)> codeLockStep(CodeLock row, std::function<void(Clip&)> opened);
// Sets the wheels of `row` to its answer (a lock shown open keeps showing what opened it).
void showAnswer(Clip& lock, const CodeLock& row);

}  // namespace et
