#pragma once
// A close-up with stages, built from one row: its resting frames in timeline
// order, each offering either a stage (a hotspot taking an item, or a plain
// tap, then an animation) or rewards to pick up.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/game_art.h"
#include "framework/game_flags.h"
#include "framework/pick_up.h"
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
    // A stage offered here: a tap on `hotspot` (with `item` selected; 0 takes any tap)
    // sets `flag` and goes to `go_to`: plays on from it with input off until `input_on`,
    // or stops there when `input_on` is 0. Found with `flag` set, it goes on to `skip`.
    std::string hotspot;
    int item = 0;
    Flag flag;
    int go_to = 0, input_on = 0;
    std::string anim_label;  // the label of `go_to`
    int skip = 0;
    bool item_back = false;               // the item shows again at `input_on` (it went transparent)
    std::function<void(Clip&)> at_start;  // runs on `go_to`, after input goes off
    AllOf used_up_if;                     // the item is used up only once this holds (an empty AllOf: always)
    bool keeps_item = false;              // never used up by this stage
    bool deselect = false;                // the item goes back to frame 1 instead of going transparent
    // Pick-ups offered here, and where to go once they are all taken (0: stay).
    std::vector<Reward> rewards;
    int after_taken = 0;
    Flag clue;  // a clue-seen flag the frame sets as it is shown
    // A resting frame of its own kind: runs instead of the above.
    std::function<void(Clip&)> custom;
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
    static Timeline timelineOf(const StageRow& row);
    void atRest(const Rest& r);
    void used(const Rest& r);
    void rewardTaken(PickUp& p);
    StageRow row_;
};
std::unique_ptr<Clip> stagedCloseUp(StageRow row);

}  // namespace et
