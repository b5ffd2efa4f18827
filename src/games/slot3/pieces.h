#pragma once
// The garden house's reusable pieces: boxes from the art's layout, targets,
// pick-ups, and the one timeline every spot of this game follows (resting
// look, close-up, animation, "ss" with its reward, resting look after).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_flags.h"
#include "framework/scene_view.h"
#include "platform/clip.h"

namespace et {

class GameDocument;

namespace slot3 {

// A box of the art's layout ("main_m2.m1"); a key the layout does not know is
// logged and answers an empty box at the origin.
Rect box(const std::string& key);
std::string pic(const std::string& name);  // "slot3/<name>"
std::string itemArt(int n);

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
    FlagMark(const std::string& art_id, const bool* flag);
    void refresh();

private:
    const bool* flag_;
};
void refreshFlagMarks(Clip& c);
Placement flagMarkAt(std::string name, const std::string& key, const std::string& art_id, const bool* flag,
                     const std::string& origin = "", int first = 1, int last = 0);
// Arms a target for taps: the hand cursor and `fn` as `method`.
void arm(Clip& c, const Clip& owner, const std::string& method, std::function<void()> fn);
void disarm(Clip& c, const Clip& owner, const std::string& method);

// A pick-up of item `item` drawn in its box: shown until `flag` is set; a
// press sets it (and TopCount 0 unless `keeps_zoom`), hides it and gives the
// item. Counting pick-ups (the icons) raise IconCount instead and fly in only
// the first icon held. `before` runs just before the item is given, `then` after.
struct PickUpRow {
    int item = 0;
    bool* flag = nullptr;
    bool counting = false;
    bool keeps_zoom = false;
    std::function<void(Clip&)> before;  // runs before the item is given (and the record saved)
    std::function<void(Clip&)> then;
};
class PickUp : public Clip {
public:
    PickUp(PickUpRow row, const Rect& b);
    // Armed unless taken (then hidden).
    void refresh();

private:
    void take();
    PickUpRow row_;
};
Placement pickUpAt(std::string name, const std::string& key, PickUpRow row, int first = 1, int last = 0);

// The spot timeline: frame 1 resting (its look), 2 the close-up, 3 … E the
// animation, E + 1 "ss" with the pick-up, E + 2 resting after. A spot whose
// close-up has no animation (a plain close-up) has two frames.
struct SpotTimeline {
    std::string key;             // "main_m4": layout and art names
    int anim_end = 0;            // E; 0 = a plain two-frame close-up
    bool* done = nullptr;        // the done flag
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
// sets the done flag, removes the item (`useUpTappedItem`, or `remove`) and plays on from frame 3.
std::function<void(SpotClip&)> itemUse(int item, bool* done, std::function<void(GameDocument&)> remove = {});

// A hotspot that stands in a scene or on a panel frame rather than being a spot: frame 1
// waits for a tap on `w1` (with `item` selected, which is then used up; 0 = a plain tap),
// sets `flag` and plays from frame 2 with input off until `input_on`; the last frame rests.
// Shown again once `flag` is set, it rests on its last frame.
struct HotspotRow {
    int frames = 0;
    int input_on = 0;
    int item = 0;
    bool* flag = nullptr;
    std::map<int, std::string> art;
    std::vector<Placement> parts;
    std::function<void(Clip&)> at_start;  // frame 2, besides input off
    std::function<void(Clip&)> at_last;   // the last frame, besides stopping
};
std::unique_ptr<Clip> tapHotspot(HotspotRow row);

}  // namespace slot3
}  // namespace et
