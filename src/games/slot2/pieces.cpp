/*
 * Turns rows of data into the clips of this game: pick-ups, counted white diamonds, spot looks and
 * places where an item is used. For a use place, timelineOf lays out the frames and the
 * constructor then hangs scripts on them. A tap on a hotspot sets the step's flag and moves the
 * playhead on towards the resting frame, where the rewards wait. The flags hold the progress: a
 * step frame entered with its flag already set jumps ahead, so a reopened place resumes where it
 * was left. Diamonds also share one running count.
 */
#include "games/slot2/pieces.h"

#include <cmath>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/hotspot.h"
#include "framework/inventory_bar.h"
#include "framework/pick_up.h"
#include "framework/try_feedback.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/places.h"
#include "games/slot2/vorlen1.h"

namespace et::slot2 {

std::string itemArt(int n) { return "slot2/item_" + std::to_string(n); }

Placement placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make, int first,
                  int last, double art_w) {
    return placementAt(artPlace(key), std::move(name), std::move(make), first, last, art_w);
}

Placement hotspotAt(std::string name, const std::string& key, int first, int last) {
    static constexpr int kRadii[] = {30, 45, 60, 80};
    return hotspotPlacement(artPlace(key), std::move(name), "slot2/hot_", kRadii, first, last);
}

Placement faceDownButton(int first, int last) {
    return placeArt({.name = "Down_btn", .art = "framework/zoom_out", .first = first, .last = last, .x = 820, .y = 496});
}

// Any parent on the way up may be null, and then nothing is switched. The argument is inverted
// because the button stores a lock: on = true unlocks it.
void setViewDownInput(const Clip& closeup, bool on) {
    const Clip* spot = closeup.parent();
    const Clip* group = spot ? spot->parent() : nullptr;
    const Clip* view = group ? group->parent() : nullptr;
    if (Clip* d = view ? view->child("Down_btn") : nullptr) d->setInputLocked(!on);
}

// ---------------------------------------------------------------- PickUp

Placement pickUp(std::string name, int item, const std::string& key, int frame, std::function<void(PickUp&)> then) {
    return placeAt(
        std::move(name), key, [item, then] { return std::make_unique<PickUp>(item, itemArt(item), then); }, frame,
        frame);
}

// ---------------------------------------------------------------- Diamond

Diamond::Diamond(std::string taken_flag, std::function<void(Diamond&)> then)
    : Clip(Timeline{.art = {{1, itemArt(15)}}}), flag_(std::move(taken_flag)), then_(std::move(then)) {
    setHitArea(Rect{0, 0, InventoryBar::kSlotSize, InventoryBar::kSlotSize});
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

// Matches the clip to its flag. A taken diamond loses its hand cursor and press handler as well as
// its picture; the "take" key has to be the one used when the handler was added.
void Diamond::refresh() {
    if (flagSet(*this, flag_)) {
        handCursor = false;
        off(EventType::Press, *this, "take");
        setVisible(false);
        return;
    }
    setVisible(true);
    makeButton(*this);
    on(EventType::Press, *this, "take", [this](const Event&) { take(); });
}

// The flag is set before anything else happens, so a second press stops at the guard. The callback
// runs last, when the count, the flag and the bar have been dealt with.
void Diamond::take() {
    auto* doc = dynamic_cast<VORLEN1*>(hostedGame(*this));
    if (!doc || flagSet(*this, flag_)) return;
    setFlag(*this, flag_);
    // Read before the count is raised: from 0 this is true and the count becomes 1, while from 1
    // it is false and the count becomes 2. It is true again if the count has dropped back to 0.
    const bool first = MyVar1::WhiteCount <= 0;
    MyVar1::WhiteCount += 1;
    setVisible(false);
    doc->eff(*this);
    off(EventType::Press, *this, "take");
    doc->AtextFun();
    // The first diamond held brings item 15 into the bar; another only raises its count.
    if (first) doc->subtakeInv(15);
    else doc->showPickUpPicture(15);
    if (then_) then_(*this);
}

Placement diamondAt(std::string name, const std::string& key, int frame, std::function<void(Diamond&)> then) {
    // The flag name is derived from the clip name, so "diamond2" uses "diamond2_taken". It is
    // built before name is moved from.
    const std::string flag = name + "_taken";
    return placeAt(std::move(name), key, [flag, then] { return std::make_unique<Diamond>(flag, then); }, frame, frame);
}

// ---------------------------------------------------------------- looks

namespace {
// A picture on a look: shown as its flags say, never tappable.
std::unique_ptr<Clip> lookPicture(const LookPart& p) {
    auto c = std::make_unique<Clip>(Timeline{.art = {{1, p.art}}});
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw, p] {
        raw->stop();
        // An empty flag name sets no condition. When both are given, hidden_when wins: the picture
        // shows only with shown_when set and hidden_when unset.
        bool shown = p.hidden_when.empty() || !flagSet(*raw, p.hidden_when);
        if (!p.shown_when.empty()) shown = shown && flagSet(*raw, p.shown_when);
        raw->setVisible(shown);
    });
    raw->setInputEnabled(false);
    return c;
}
}  // namespace

// The factory holds its own copy of the looks, so it can build a spot after the caller's row is
// gone. Frame 2 is kept for the close-up; the other frames are looks, and their scripts follow the
// rules.
std::function<std::unique_ptr<SpotClip>()> lookingSpot(SpotLooks looks) {
    return [looks] {
        Timeline tl{.frames = looks.frames};
        for (const auto& [frame, state] : looks.art) tl.art[frame] = "slot2/spot_" + looks.key + "_" + state;
        if (looks.closeup) tl.placements.push_back(Placement{.name = "cl", .make = looks.closeup, .first = 2, .last = 2});
        for (const LookPart& p : looks.parts)
            tl.placements.push_back(placeAt(p.name, looks.key + ".look." + p.name, [p] { return lookPicture(p); },
                                            p.frame, p.frame, p.art_w));
        auto s = std::make_unique<SpotClip>(tl);
        SpotClip* raw = s.get();
        for (int f = 1; f <= looks.frames; ++f)
            if (f != 2)
                raw->setFrameScript(f, [raw, rules = looks.rules] {
                    raw->stop();
                    followLooks(*raw, rules);
                });
        return s;
    };
}

SpotRow spotRow(int k, SpotLooks looks, std::vector<std::string> closed_when) {
    // The place is looked up first because looks, with its key, is moved into the factory below.
    const ArtPlace at = artPlace(looks.key + ".look");
    return SpotRow{.number = k, .x = at.x, .y = at.y, .make = lookingSpot(std::move(looks)),
                   .closed_when = std::move(closed_when)};
}

// ---------------------------------------------------------------- the shared build

namespace {
// Finds the picture in force on a frame, which is the one with the highest key not above it. With
// keys 1 and 16, frame 15 gives the first picture and frame 16 the second; a frame before the
// first key gives an empty string.
std::string artAt(const std::map<int, std::string>& art, int frame) {
    auto it = art.upper_bound(frame);
    return it == art.begin() ? std::string{} : std::prev(it)->second;
}
// Named after the first frame, so that stepFade can find the overlay addFade made and animations
// starting on different frames stay apart.
std::string fadeName(const Anim& a) { return "fade" + std::to_string(a.first); }
}  // namespace

void addFade(Timeline& tl, const Anim& a, const std::string& to) {
    const std::string from = artAt(tl.art, a.first);
    // No overlay is made when the picture does not change, when there is no target, or when the
    // range is empty.
    if (from == to || to.empty() || a.on <= a.first) return;
    // Key pictures inside the range would cut the fade short, so they are dropped. With keys 1 and
    // 16 and an animation from 2 to 30, key 16 goes, the old picture holds from 2, the new one
    // starts at 30 and the overlay covers 2 to 29.
    for (auto it = tl.art.upper_bound(a.first); it != tl.art.end() && it->first < a.on;) it = tl.art.erase(it);
    tl.art[a.first] = from;
    tl.art[a.on] = to;
    tl.placements.push_back(placeArt({.name = fadeName(a), .art = to, .first = a.first, .last = a.on - 1}));
}

// Sets the overlay's opacity for one frame. From 2 to 30 it runs from 1/29 on frame 2 to 28/29 on
// frame 29, and frame 30 then shows the full picture. If addFade made no overlay, nothing happens.
void stepFade(Clip& c, const Anim& a, int frame) {
    if (Clip* fade = c.child(fadeName(a))) {
        fade->setInputEnabled(false);
        fade->setAlpha(static_cast<double>(frame - a.first + 1) / (a.on - a.first + 1));
    }
}

Timeline UseCloseUp::timelineOf(const UseRow& row) {
    Timeline tl{.frames = row.rest, .labels = row.labels, .art = row.art};
    tl.labels[row.rest] = "a3";
    for (const Step& s : row.steps)
        tl.placements.push_back(hotspotAt(s.hotspot, row.place_prefix + "." + s.hotspot, s.frame, s.frame));
    for (const Reward& r : row.rewards) {
        // A reward with item 0 is a white diamond, which carries its own flag and count.
        if (r.item) tl.placements.push_back(pickUp(r.name, r.item, row.place_prefix + "." + r.name, row.rest));
        else tl.placements.push_back(diamondAt(r.name, row.place_prefix + "." + r.name, row.rest));
    }
    // An animation shows its last picture fading in over its first, so the change plays out.
    for (const Anim& a : row.anims) addFade(tl, a, artAt(tl.art, a.on));
    tl.placements.insert(tl.placements.end(), row.parts.begin(), row.parts.end());
    return tl;
}

// The base class is built first, so timelineOf reads row before it is moved into row_.
UseCloseUp::UseCloseUp(UseRow row) : Clip(timelineOf(row)), row_(std::move(row)) {
    // Scripts per frame: an animation's first frame locks input before its fade starts.
    std::map<int, std::vector<std::function<void()>>> scripts;
    for (const Anim& a : row_.anims) {
        scripts[a.first].push_back([this] {
            if (GameDocument* doc = hostedGame(*this)) doc->DisabledFunc();
        });
        for (int f = a.first; f < a.on; ++f) scripts[f].push_back([this, a, f] { stepFade(*this, a, f); });
        // Releases the lock taken on a.first, so the playhead has to reach a.on or input stays
        // off.
        scripts[a.on].push_back([this] {
            if (GameDocument* doc = hostedGame(*this)) doc->EnabledFunc();
        });
    }
    for (const Step& s : row_.steps) scripts[s.frame].push_back([this, s] { atStep(s); });
    scripts[row_.rest].push_back([this] { atRest(); });
    // One frame can need several actions, for example when an animation ends on the resting frame.
    // They run in the order they were added, so there input is back on before atRest runs.
    for (auto& [frame, fns] : scripts)
        setFrameScript(frame, [fns = fns] {
            for (const auto& fn : fns) fn();
        });
}

void UseCloseUp::atStep(const Step& s) {
    stop();
    // The step was done earlier. A skip frame leads to the next step, whose own script checks its
    // flag in turn; a skip of 0 goes straight to the resting frame.
    if (flagSet(*this, s.flag)) {
        gotoAndStop(s.skip ? s.skip : row_.rest);
        return;
    }
    Clip* hot = child(s.hotspot);
    if (!hot) return;
    makeButton(*hot);
    hot->on(EventType::Tap, *this, "use_" + s.hotspot, [this, s](const Event&) { used(s); });
}

// Handles a tap on a step's hotspot. With item 0 a plain tap is enough; otherwise that item must
// be selected, and a wrong one is refused with the flag left unset, so the player can try again.
void UseCloseUp::used(const Step& s) {
    GameDocument* doc = hostedGame(*this);
    if (!doc || flagSet(*this, s.flag)) return;
    if (s.item) {
        if (!doc->isSelected(s.item)) {
            if (Clip* hot = child(s.hotspot)) refuseItem(*hot);
            return;
        }
        setFlag(*this, s.flag);
        if (Clip* item = doc->itemClip(s.item)) item->gotoAndStop(1);
        doc->useUpTappedItem();
    } else {
        setFlag(*this, s.flag);
    }
    // The hotspot is unhooked before the playhead moves, so it stops answering taps for a finished
    // step.
    if (Clip* hot = child(s.hotspot)) {
        hot->handCursor = false;
        hot->off(EventType::Tap, *this, "use_" + s.hotspot);
    }
    if (s.play) gotoAndPlay(s.then);
    else gotoAndStop(s.then);
}

void UseCloseUp::atRest() {
    stop();
    if (!row_.clue.empty()) setFlag(*this, row_.clue);
    if (!row_.examined) return;
    // childAs picks the event by the reward's type: diamonds are taken on Press, so their handler
    // listens for Press too. The separate "replace" key leaves the diamond's own "take" handler in
    // place.
    for (const Reward& r : row_.rewards) {
        if (auto* p = childAs<PickUp>(r.name))
            p->on(EventType::Tap, *this, "replace", [this](const Event&) { replaceExamined(); });
        if (auto* d = childAs<Diamond>(r.name))
            d->on(EventType::Press, *this, "replace", [this](const Event&) { replaceExamined(); });
    }
}

// The examined item gives way to what was found in it: it leaves the bar, and the panel goes back
// to frame 1, its closed state.
void UseCloseUp::replaceExamined() {
    GameDocument* doc = hostedGame(*this);
    if (!doc) return;
    doc->takeAwayItem(row_.examined);
    doc->DragClip = false;
    if (Clip* panel = doc->panel()) panel->gotoAndStop(1);
}

std::unique_ptr<Clip> useCloseUp(UseRow row) { return std::make_unique<UseCloseUp>(std::move(row)); }

}  // namespace et::slot2
