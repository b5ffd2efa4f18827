#pragma once
// The workshop's reusable pieces, each built from a row that reads like the
// game's tables: pick-ups, the white diamonds, spots whose looks follow the
// flags, and the one build most places share (use an item or tap to open,
// watch the animation, take what it revealed).
#include <functional>
#include <map>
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

namespace slot2 {

constexpr TimeMs kSolvedWaitMs = 300;  // a solved lock waits this long before it opens

std::string itemArt(int n);

// A part placed where the art's table puts it, its picture `art_w` wide in the art's units.
Placement placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                  int first = 1, int last = 0, double art_w = 80);
// A tap target: a faint dashed ring showing where to tap, taking taps anywhere in its box.
Placement hotspotAt(std::string name, const std::string& key, int first, int last);
// The close-up's own zoom-out button (puzzle faces).
Placement faceDownButton(int first, int last);
// The scene view's zoom-out button, reached through close-up, spot, spot group and view.
void setViewDownInput(const Clip& closeup, bool on);

// A pick-up of item `item` named `name`, on frame `frame` where the art puts `key`.
// `then` runs after it is taken.
Placement pickUp(std::string name, int item, const std::string& key, int frame,
                 std::function<void(PickUp&)> then = {});

// A white diamond lying in a resting frame: taken with a press; the count of
// diamonds held goes up and item 15 shows it. `then` runs after.
class Diamond : public Clip {
public:
    Diamond(std::string taken_flag, std::function<void(Diamond&)> then = {});
    void refresh();

private:
    void take();
    std::string flag_;
    std::function<void(Diamond&)> then_;
};
Placement diamondAt(std::string name, const std::string& key, int frame, std::function<void(Diamond&)> then = {});

// ---------------------------------------------------------------- spots and their looks

// A picture on a look frame, named `name` (`pt2`, `diamond2`, `s1`): shown
// unless `hidden_when` is set and, if `shown_when` is given, only once it is set.
struct LookPart {
    int frame;
    std::string name;
    std::string art;
    std::string hidden_when;
    std::string shown_when;
    double art_w = 80;
};
struct SpotLooks {
    std::string key;                 // "main_m2": art names and places
    int frames = 3;                  // the spot's frame count
    std::map<int, std::string> art;  // frame -> look state (frame 2 is the close-up's)
    std::vector<LookRule> rules;
    std::vector<LookPart> parts;
    std::function<std::unique_ptr<Clip>()> closeup;  // the close-up clip `cl` on frame 2
};
std::function<std::unique_ptr<SpotClip>()> lookingSpot(SpotLooks looks);
// The spot row for `looks`, placed where the art puts its look.
SpotRow spotRow(int k, SpotLooks looks, std::vector<std::string> closed_when);

// ---------------------------------------------------------------- the shared build

// One step offered on a frame: a tap on `hotspot` (with `item` selected, or
// any tap when `item` is 0) sets `flag` and goes to `then`, playing on from
// it or stopping there. A set `flag` leads straight on to `skip`.
struct Step {
    int frame = 1;
    std::string hotspot;
    int item = 0;
    std::string flag;
    int then = 2;
    bool play = true;
    int skip = 0;
};
// An animation: input off on `first`, on again on `on`.
struct Anim {
    int first, on;
};
// An animation that fades `to` in over the clip's own picture: the timeline shows the
// picture it had on `a.first` until `a.on`, with `to` laid over it and growing opaque.
void addFade(Timeline& tl, const Anim& a, const std::string& to);
// The fade's opacity on `frame` (frames a.first to a.on - 1).
void stepFade(Clip& c, const Anim& a, int frame);

// What the resting frame holds: pick-ups (`pt1`, `pt2`) or a white diamond (`diamond1`, `diamond2`).
struct Reward {
    std::string name;
    int item = 0;  // 0: a white diamond, whose taken flag is `name` + "_taken"
};
struct UseRow {
    std::string place_prefix;            // "main_m2.close", "MainOpener", "panel.4"
    std::map<int, std::string> art;      // key frame -> art id shown from it on
    int rest = 0;                        // the resting frame ("a3"), the last one
    std::map<int, std::string> labels;   // besides "a3" on the resting frame
    std::vector<Step> steps;
    std::vector<Anim> anims;
    std::vector<Reward> rewards;
    std::string clue;                    // a clue-seen flag the resting frame sets
    // Item close-ups whose reward replaces their item: taking it takes item
    // `examined` away and closes the panel.
    int examined = 0;
    std::vector<Placement> parts;        // further children
};
class UseCloseUp : public Clip {
public:
    explicit UseCloseUp(UseRow row);

private:
    static Timeline timelineOf(const UseRow& row);
    void atStep(const Step& s);
    void used(const Step& s);
    void atRest();
    void replaceExamined();
    UseRow row_;
};
std::unique_ptr<Clip> useCloseUp(UseRow row);

}  // namespace slot2
}  // namespace et
