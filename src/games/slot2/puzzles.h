#pragma once
// The workshop's locks: code close-ups (drums or tiles stepped by taps), the
// control desk's three tap boards, the two-button sequence, the two diamond
// sockets and the exit door.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/code_lock.h"
#include "framework/scene_view.h"
#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et::slot2 {

// A code close-up (framework/code_close_up.h): the closed box with its opener,
// the code view of stepping clips, the opening fading in, then "a3" with the
// reward `pt2`.
struct CodeRow {
    std::string key;                 // "main_m3": art and places
    std::string opener;              // "ss", "mc1"
    std::string face_art;            // "slot2/wheel_" or "slot2/tile_"
    int faces = 9;
    double face_w = 70;              // art width of one face
    CodeLock lock;                   // its stepping clips (d1, … or m1, …), answer, clue and flag
    int enable = 0;                  // the frame that takes input again; the next one rests
    int reward = 0;
};
std::unique_ptr<Clip> codeCloseUp(CodeRow row);

// "f1" m4: item 12 powers the desk, then three boards of twelve buttons.
std::unique_ptr<Clip> controlDeskCloseUp();
// "f3" m3: two buttons, a sequence of eight taps.
std::unique_ptr<Clip> buttonBoxCloseUp();
// "f2" m2: two sockets taking the white diamonds, then item 9.
std::unique_ptr<Clip> socketCloseUp();
// "f1" m3, the exit: item 10 in its lock; the door opens and the game ends.
std::unique_ptr<SpotClip> exitSpot();

}  // namespace et::slot2
