#pragma once
// The garden house's reusable pieces: boxes from the art's layout, targets,
// marks of what was done, and its tap-once stage row.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_art.h"
#include "framework/flag_picture.h"
#include "framework/game_flags.h"
#include "framework/pick_up.h"
#include "framework/scene_view.h"
#include "framework/staged_close_up.h"
#include "platform/clip.h"

namespace et {

class GameDocument;

namespace slot3 {

// A box of the art's layout ("main_m2.m1"); a key the layout does not know is
// logged and answers an empty box at the origin.
Rect box(const std::string& key);
std::string pic(const std::string& name);  // "slot3/<name>"
// The garden house's art: its folder and its layout table (its parts lie in the boxes).
const GameArt& gameArt();

// A part placed at its layout box, taking taps anywhere in it.
Placement partAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                 int first = 1, int last = 0);
// A tap target: no picture of its own (the close-up's art shows the place), its box takes taps.
std::unique_ptr<Clip> target(const Rect& b);
Placement targetAt(std::string name, const std::string& key, int first = 1, int last = 0);
// A picture drawn to fill its layout box (art of the box's size).
Placement pictureAt(std::string name, const std::string& key, const std::string& art_id, int first = 1, int last = 0);
// A mark of what was done (a `FlagPicture`), drawn at its layout box (the picture is made at
// the box's size) while `flag` is set. `origin` is the layout box of the clip it is placed in
// ("" for a scene).
Placement flagMarkAt(std::string name, const std::string& key, const std::string& art_id, Flag flag,
                     const std::string& origin = "", int first = 1, int last = 0);
// Arms a target for taps: the hand cursor and `fn` as `method`.
void arm(Clip& c, const Clip& owner, const std::string& method, std::function<void()> fn);
void disarm(Clip& c, const Clip& owner, const std::string& method);

// A hotspot that stands in a scene or on a panel frame rather than being a spot, as a stage
// row: frame 1 waits for a tap on its target `w1` (with `item` selected, which is then used
// up; 0 = a plain tap), sets `flag` and plays from frame 2 with input off until `input_on`;
// the last frame (rests[1]) rests. Shown again once `flag` is set, it rests on its last frame.
StageRow tapOnce(int frames, int input_on, int item, Flag flag, std::map<int, std::string> pictures,
                 std::vector<Placement> parts);

}  // namespace slot3
}  // namespace et
