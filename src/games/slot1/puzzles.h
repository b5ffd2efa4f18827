#pragma once
// The study's puzzle close-ups, which share one frame layout: frame 1 the
// puzzle closed with its opener, frame 2 its face (controls and its own
// `Down_btn`; the scene view's `Down_btn` takes no input meanwhile), frames 3
// to `anim_end` the opening, then "a3" with the rewards. Two kinds: code
// locks (wheels or keys) and the pair-find board.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/code_lock.h"
#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et::slot1 {

// A code lock (wheels or keys, framework/code_lock.h) or the pair-find board.
enum class PuzzleKind { Code, Pairs };

struct PuzzleRow {
    std::string key;                      // "main_m1": art and places
    PuzzleKind kind = PuzzleKind::Code;
    std::string opener;                   // "mc1"
    // Wheels: one art prefix and face count for the wheels d1, d2, ….
    std::string wheel_art;                // "slot1/wheel_digit_"
    int faces = 9;
    // Keys: their art (up / down) by key name; the lock's keys are these names.
    std::map<std::string, std::string> key_art;  // "m1" -> "slot1/key_sun"
    double key_w = 96;                           // the keys' picture width
    CodeLock lock;                        // the answer, prerequisite, flag and what else the solution does
    int anim_end = 0;                     // the last frame of the opening
    std::vector<int> rewards;             // pick-ups on "a3"
    std::map<int, std::string> art;       // key frame -> close-up state
    std::function<void(Clip&)> at_open;      // frame 3, besides input off
    std::function<void(Clip&)> at_end;       // the end frame, besides input on
    std::vector<Placement> face_parts;       // further parts of the face (frame 2)
    std::function<void(Clip&)> at_face;      // each time the face is shown
};

std::unique_ptr<Clip> puzzleCloseUp(PuzzleRow row);

// "main" m2: one hotspot taking items 35 and 9, each with its own animation
// (`ss` and `bb`); the close-up's own animation plays once both are in.
std::unique_ptr<Clip> mantelClockCloseUp();

// Panel frame 8: the assembly of items 13 and 14 into item 37.
std::unique_ptr<Clip> assemblyCloseUp();

}  // namespace et::slot1
