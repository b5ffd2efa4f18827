#pragma once
// The script lines a player taps from the title to a game's play screen: past
// the title and the intro, the game's slot on the level menu, its loading,
// and the moment its input stays locked after it loads.
#include <string>
#include <vector>

namespace et {

// `slot_clip`: the slot's clip on the level menu ("m1").
inline std::vector<std::string> linesToPlayScreen(const std::string& slot_clip) {
    return {"wait-until @shell label ends timeout 5000", "tap play_btn", "tap next_btns", "tap lmc/" + slot_clip,
            "wait-until red2 frame 3 timeout 10000", "wait 200"};
}

// The same lines as one script.
inline std::string scriptToPlayScreen(const std::string& slot_clip) {
    std::string text;
    for (const std::string& line : linesToPlayScreen(slot_clip)) text += line + "\n";
    return text;
}

}  // namespace et
