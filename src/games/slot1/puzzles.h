#pragma once
// The study's puzzle close-ups, which share one frame layout: frame 1 the
// puzzle closed with its opener, frame 2 its face (controls and its own
// `Down_btn`; the scene view's `Down_btn` takes no input meanwhile), frames 3
// to `anim_end` the opening, then "a3" with the rewards. Three kinds: wheel
// locks, tap-sequence locks and the pair-find board.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et::slot1 {

enum class PuzzleKind { Wheels, Sequence, Pairs };

struct PuzzleRow {
    std::string key;                      // "main_m1": art and places
    PuzzleKind kind = PuzzleKind::Wheels;
    std::string opener;                   // "mc1"
    // Wheels: one art prefix and face count per wheel d1, d2, …, and the target frames.
    std::string wheel_art;                // "slot1/wheel_digit_"
    int faces = 9;
    std::vector<int> targets;
    // Sequence: the keys' art (up / down) by key name, and the target text.
    std::map<std::string, std::string> keys;  // "m1" -> "slot1/key_sun"
    double key_w = 96;                        // the keys' picture width
    std::string sequence;                     // "m6m1m4"
    Flag prerequisite;                        // none: no prerequisite
    Flag flag;                                // set at the solution
    int anim_end = 0;                     // the last frame of the opening
    std::vector<int> rewards;             // pick-ups on "a3"
    std::map<int, std::string> art;       // key frame -> close-up state
    std::function<void(Clip&)> at_solution;  // what else the solution does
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
