#pragma once
// The study's reusable pieces: pick-ups, reward pictures on a spot's looks,
// spots whose looks follow the flags, and the staged close-up, each built
// from a row that reads like the game's tables.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_content.h"
#include "framework/game_flags.h"
#include "framework/look_rules.h"
#include "framework/pick_up.h"
#include "framework/scene_view.h"
#include "platform/clip.h"

namespace et {

class GameDocument;

namespace slot1 {

// A part placed where the art's table puts it ("f1_m1.close.mc6"), its picture
// `art_w` wide in the art's units.
Placement placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                  int first = 1, int last = 0, double art_w = 80);
std::string itemArt(int n);
// A hotspot: a faint brass ring showing where to tap, sized for the place `key`.
Placement hotspotAt(std::string name, const std::string& key, int first, int last);

// An item used up at a place: its flag set, its clip made transparent, out of the bar.
void useUp(const Clip& place, int item, const std::string& flag);

// A part that plays in on its own (a mark, a piece put in place): frame 1 still and
// empty, input off from frame 2, on again at `input_on`, resting (stopped) on the last frame.
std::unique_ptr<Clip> partAnimation(Timeline tl, int input_on);

// A pick-up of item `item` on a close-up frame (or a loose item), named `obj` N `_0`
// and placed where the art puts `<place_prefix>.objN_0`. `then` runs after it is taken.
Placement pickUp(int item, const std::string& place_prefix, int frame = 1,
                 std::function<void(PickUp&)> then = {});

// A reward's picture on a look frame (named like its pick-up), hidden once taken.
// With `mark`, it sits on frame 2 of a two-frame mark of that name, shown once
// `placed` is set.
struct LookPicture {
    int frame;
    int item;
    std::string mark;
    std::string placed;
};
struct SpotLooks {
    std::string key;                 // "f1_m1": art names and places
    int frames = 3;                  // the spot's frame count
    std::map<int, std::string> art;  // frame -> look art (frame 2 is the close-up's)
    std::vector<LookRule> rules;
    std::vector<LookPicture> pictures;
    std::function<std::unique_ptr<Clip>()> closeup;  // the close-up clip `cl` on frame 2
};
// Builds the spot: frame 1 stops and follows the look rules.
std::function<std::unique_ptr<SpotClip>()> lookingSpot(SpotLooks looks);

// One resting point of a staged close-up: either a stage (a hotspot taking an
// item, or a plain tap, then an animation) or pick-ups to take.
struct Rest {
    int frame = 1;
    std::string label;        // "a3", … ("" on frame 1)
    // A stage offered here.
    std::string hotspot;      // "mc6"
    int item = 0;             // 0: a plain tap
    std::string flag;
    int anim_first = 0, anim_last = 0;
    std::string anim_label;   // the label of anim_first ("" for frame 2)
    int next = 0;             // the resting frame after the animation
    bool opaque_again = false;               // the item shows again at anim_last
    std::vector<std::string> used_up_if;     // kept unless all these are already set ("" list: always used up)
    bool keeps_item = false;                 // never used up by this stage
    bool deselect = false;                   // item close-ups: set the item back to frame 1, not transparent
    // Pick-ups offered here, and where to go once they are all taken (0: stay).
    std::vector<int> rewards;
    int after_taken = 0;
    // A resting frame of its own kind: runs instead of the above.
    std::function<void(Clip&)> custom;
};
struct StagedRow {
    std::string key;          // "f1_m1": art close_<key>_<state>, places <key>.close.<part>
    int frames = 0;
    std::map<int, std::string> art;  // key frame -> close-up state shown from it on
    std::vector<Rest> rests;
    // Item close-ups: the item examined; taking a reward takes it away and closes the panel.
    int examined = 0;
    std::string place_prefix;  // defaults to key + ".close"
    std::vector<Placement> parts;  // further children (marks)
};
class StagedCloseUp : public Clip {
public:
    explicit StagedCloseUp(StagedRow row);

private:
    static Timeline timelineOf(const StagedRow& row);
    void atRest(const Rest& r);
    void used(const Rest& r);
    void rewardTaken(PickUp& p);
    StagedRow row_;
};
std::unique_ptr<Clip> stagedCloseUp(StagedRow row);

}  // namespace slot1
}  // namespace et
