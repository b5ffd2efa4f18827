#pragma once
// A close-up with stages, built from one row: its resting frames in timeline
// order, each offering either a stage (a hotspot taking an item, or a plain
// tap, then an animation) or rewards to pick up. The close-up is a clip of its
// own (on a spot's frame 2, on a panel frame), or, where a game's spots carry
// their close-up frames themselves, the spot.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/game_art.h"
#include "framework/game_flags.h"
#include "framework/pick_up.h"
#include "framework/scene_view.h"
#include "platform/clip.h"

namespace et {

// A pick-up a resting frame holds, named `name` and placed where the art puts
// "<place_prefix>.<name>".
struct Reward {
    std::string name;
    PickUpRow pick;
    Reward(int item);  // a plain pick-up named "obj<item>_0"
    Reward(std::string name, PickUpRow pick) : name(std::move(name)), pick(std::move(pick)) {}
};

struct Rest {
    int frame = 1;
    std::string label;  // "a3", … ("" for none)
    std::function<void(Clip&)> on_shown;  // runs first, each time the frame is shown
    // Found with `flag` set, the frame goes on to `skip` (any rest with both).
    // A stage offered here: a tap on `hotspot` (with `item` selected; 0 takes any tap)
    // sets `flag` and goes to `go_to`: plays on from it with input off until `input_on`,
    // or stops there when `input_on` is 0.
    std::string hotspot;
    int item = 0;
    Flag flag;
    int go_to = 0, input_on = 0;
    std::string anim_label;  // the label of `go_to`
    int skip = 0;
    bool item_back = false;               // the item shows again at `input_on` (it went transparent)
    std::function<void(Clip&)> at_start;  // runs on `go_to`, after input goes off
    std::function<void(Clip&)> at_end;    // runs on `input_on`, after input comes back
    bool keeps_input = false;             // the animation leaves input on (the player may back out of it)
    AllOf used_up_if;                     // the item is used up only once this holds (an empty AllOf: always)
    bool keeps_item = false;              // never used up by this stage
    bool deselect = false;                // the item goes back to frame 1 instead of going transparent
    // Uses the item up in place of `useUpTappedItem`, leaving its look as it is (the rod, which comes back).
    std::function<void(GameDocument&)> use_up;
    // Pick-ups offered here, and where to go once they are all taken (0: stay).
    std::vector<Reward> rewards;
    int after_taken = 0;
    Flag clue;  // a clue-seen flag the frame sets as it is shown
    // A resting frame of its own kind (a lock's keys): runs instead of the stage and rewards,
    // once the `skip` test has not moved on. Its own tap starts the animation from `go_to`.
    std::function<void(Clip&)> custom;
};

// A close-up whose frames are its spot's own (the garden house): the row builds the spot.
// Frames `close_first` … `close_last` are the close-up, drawn at the view's origin; the others
// are the spot's looks in the scene, where it is not zoomed (`HitClip` false) and, unless
// another clip opens it, answers a tap anywhere in `look_box`. Its parts lie under its rewards.
struct OnSpot {
    int close_first = 2, close_last = 2;
    Rect look_box;
    bool tapped_at_rest = true;
};

struct StageRow {
    const GameArt* art = nullptr;  // the game's art: where rings and rewards go
    bool rings = true;             // false: the hotspots are among `parts` (the art shows the place)
    std::string place_prefix;      // "f1_m1.close", "panel.4", "MainOpener"
    int frames = 0;
    std::map<int, std::string> pictures;  // key frame -> art id shown from it on
    std::map<int, std::string> labels;    // besides the rests' and animations' labels
    std::vector<Rest> rests;
    bool fades = false;  // an animation fades its last picture in over its first
    // Item close-ups: the item examined; taking a reward takes it away and closes the panel.
    int examined = 0;
    std::vector<Placement> parts;  // further children (marks)
    std::optional<OnSpot> spot;    // the close-up frames are the spot's own (see `stagedSpot`)
};

// An animation from `first` to `on`: the picture shown on `first` stays until `on`, with
// `to` laid over it growing opaque (`stepFade` on each frame between).
struct Fade {
    int first, on;
};
void addFade(Timeline& tl, const Fade& f, const std::string& to);
void stepFade(Clip& c, const Fade& f, int frame);

class StagedCloseUp : public Clip {
public:
    explicit StagedCloseUp(StageRow row);

private:
    StageRow row_;
};
std::unique_ptr<Clip> stagedCloseUp(StageRow row);

// The same stages on a spot whose close-up frames are its own (`row.spot` set).
class StagedSpot : public SpotClip {
public:
    explicit StagedSpot(StageRow row);

private:
    StageRow row_;
};
std::unique_ptr<SpotClip> stagedSpot(StageRow row);

}  // namespace et
