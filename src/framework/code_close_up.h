#pragma once
// A code lock's close-up, built from one row: frame 1 the lock closed with its
// opener; frame 2 its face (the lock's controls, its own `Down_btn`, the scene
// view's locked meanwhile); from frame 3 the opening with input off, until
// `opened` gives input back; the next frame, "a3", rests with the rewards.
// A lock found solved shows "a3" at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/code_lock.h"
#include "framework/game_art.h"
#include "framework/staged_close_up.h"

namespace et {

struct CodeCloseUpRow {
    const GameArt* art = nullptr;          // where the opener and rewards go
    std::string key;                       // "main_m1": places "<key>.close.*"
    std::string opener;                    // "mc1": the hotspot of frame 1
    std::map<int, std::string> pictures;   // key frame -> art id shown from it on
    std::string fade_to;                   // the opening fades this in over frame 3's picture ("": none)
    CodeLock lock;
    std::vector<Placement> face;           // the controls and whatever else the face shows
    int opened = 0;                        // the opening's last frame: input back on
    std::vector<Reward> rewards;           // on "a3"
    TimeMs open_wait = 300;                // solved, the face shows this long before the opening (0: at once)
    bool input_off_waiting = true;         // input off during that wait
    bool frees_view_when_open = true;      // the scene's zoom-out takes taps again on `opened`
    // The names under which scripts read the keys entered so far and the answer ("": none).
    std::string entered_field, answer_field;
    // A face of its own kind in place of the code lock's controls: armed each time the face
    // shows, it sets the lock's flag itself and then calls `open`.
    std::function<void(Clip& close_up, std::function<void()> open)> custom_face;
    std::function<void(Clip&)> at_face;    // each time the face shows, before it is armed
    std::function<void(Clip&)> at_open;    // on frame 3, after input goes off
    std::function<void(Clip&)> at_end;     // on `opened`, after input comes back
};

std::unique_ptr<Clip> codeCloseUp(CodeCloseUpRow row);

}  // namespace et
