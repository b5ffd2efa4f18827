#pragma once
// The workshop's locks: code close-ups (drums or tiles stepped by taps), the
// control desk's three tap boards, the two-button sequence, the two diamond
// sockets and the exit door.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/code_close_up.h"
#include "framework/scene_view.h"
#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et::slot2 {

// A code box (framework/code_close_up.h): the closed box with its opener, the
// code view of stepping clips (the lock's controls, showing faces `face_art`1 …
// `face_art``faces`, `face_w` wide), the opening fading in until `opened`,
// then "a3" with the reward `pt2`.
CodeCloseUpRow codeBox(const std::string& key, const std::string& opener, const std::string& face_art, int faces,
                       double face_w, CodeLock lock, int opened, int reward);

// "f1" m4: item 12 powers the desk, then three boards of twelve buttons.
std::unique_ptr<Clip> controlDeskCloseUp();
// "f3" m3: two buttons, a sequence of eight taps.
std::unique_ptr<Clip> buttonBoxCloseUp();
// "f2" m2: two sockets taking the white diamonds, then item 9.
std::unique_ptr<Clip> socketCloseUp();
// "f1" m3, the exit: item 10 in its lock; the door opens and the game ends.
std::unique_ptr<SpotClip> exitSpot();

}  // namespace et::slot2
