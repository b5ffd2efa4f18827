#pragma once
// The garden house's reusable pieces: boxes from the art's layout, targets,
// pick-ups, and the one timeline every spot of this game follows (resting
// look, close-up, animation, "ss" with its reward, resting look after).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_art.h"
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
// A mark of what was done, drawn at its layout box (the picture is made at the box's size)
// while `flag` is set. It takes no input. It follows the flag as it is created and on
// `refreshFlagMarks` over a clip and everything under it (a room view as a close-up closes).
// `origin` is the layout box of the clip it is placed in ("" for a scene).
class FlagMark : public Clip {
public:
    FlagMark(const std::string& art_id, Flag flag);
    void refresh();

private:
    Flag flag_;
};
void refreshFlagMarks(Clip& c);
Placement flagMarkAt(std::string name, const std::string& key, const std::string& art_id, Flag flag,
                     const std::string& origin = "", int first = 1, int last = 0);
// Arms a target for taps: the hand cursor and `fn` as `method`.
void arm(Clip& c, const Clip& owner, const std::string& method, std::function<void()> fn);
void disarm(Clip& c, const Clip& owner, const std::string& method);

// A pick-up of item `item` drawn to fill its layout box; the box says how tall a press may land.
Placement pickUpAt(std::string name, const std::string& key, PickUpRow row, int first = 1, int last = 0);

// The spot timeline: frame 1 resting (its look), 2 the close-up, 3 … E the
// animation, E + 1 "ss" with the pick-up, E + 2 resting after. A spot whose
// close-up has no animation (a plain close-up) has two frames.
struct SpotTimeline {
    std::string key;             // "main_m4": layout and art names
    int anim_end = 0;            // E; 0 = a plain two-frame close-up
    Flag done;                   // the done flag
    bool input_lock = true;      // the animation switches input off
    // Art: close-up pictures from a frame on, looks of the first and last frames.
    std::map<int, std::string> close_art;
    std::string look_before, look_after;
    // Frame 2, unless done: arms the waiting step.
    std::function<void(SpotClip&)> waiting;
    // Frame E: the end step, after input is on again.
    std::function<void(SpotClip&)> at_end;
    // Frame 3, besides input off.
    std::function<void(SpotClip&)> at_start;
    // Frame 2, always, before the done test (a clue seen on opening).
    std::function<void(SpotClip&)> on_open;
    // The last frame, besides clearing HitClip.
    std::function<void(SpotClip&)> at_rest;
    // Children: placed by the row on the frames they say (the pick-up on "ss").
    std::vector<Placement> parts;
    PickUpRow reward;            // item 0: no pick-up
    // False: another clip of the scene shows and opens the spot; at rest it takes no tap.
    bool tapped_at_rest = true;
};
std::function<std::unique_ptr<SpotClip>()> timelineSpot(SpotTimeline row);
int lastFrame(const SpotTimeline& row);

// The waiting step of an item-use spot: a tap on `w1` with `item` selected
// sets the done flag, removes the item (`coomonremo`, or `remove`) and plays on from frame 3.
std::function<void(SpotClip&)> itemUse(int item, Flag done, std::function<void(GameDocument&)> remove = {});

// A hotspot that stands in a scene or on a panel frame rather than being a spot, as a stage
// row: frame 1 waits for a tap on its target `w1` (with `item` selected, which is then used
// up; 0 = a plain tap), sets `flag` and plays from frame 2 with input off until `input_on`;
// the last frame (rests[1]) rests. Shown again once `flag` is set, it rests on its last frame.
StageRow tapOnce(int frames, int input_on, int item, Flag flag, std::map<int, std::string> pictures,
                 std::vector<Placement> parts);

}  // namespace slot3
}  // namespace et
