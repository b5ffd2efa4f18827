#include "framework/staged_close_up.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/try_feedback.h"

namespace et {

Reward::Reward(int item) : name("obj" + std::to_string(item) + "_0"), pick{.item = item} {}

namespace {
std::string artAt(const std::map<int, std::string>& art, int frame) {
    auto it = art.upper_bound(frame);
    return it == art.begin() ? std::string{} : std::prev(it)->second;
}
std::string fadeName(const Fade& f) { return "fade" + std::to_string(f.first); }
}  // namespace

void addFade(Timeline& tl, const Fade& f, const std::string& to) {
    const std::string from = artAt(tl.art, f.first);
    if (from == to || to.empty() || f.on <= f.first) return;
    for (auto it = tl.art.upper_bound(f.first); it != tl.art.end() && it->first < f.on;) it = tl.art.erase(it);
    tl.art[f.first] = from;
    tl.art[f.on] = to;
    tl.placements.push_back(placeArt({.name = fadeName(f), .art = to, .first = f.first, .last = f.on - 1}));
}

void stepFade(Clip& c, const Fade& f, int frame) {
    if (Clip* fade = c.child(fadeName(f))) {
        fade->setInputEnabled(false);
        fade->setAlpha(static_cast<double>(frame - f.first + 1) / (f.on - f.first + 1));
    }
}

Timeline StagedCloseUp::timelineOf(const StageRow& row) {
    Timeline tl{.frames = row.frames, .labels = row.labels, .art = row.pictures};
    for (const Rest& r : row.rests) {
        if (!r.label.empty()) tl.labels[r.frame] = r.label;
        if (!r.anim_label.empty()) tl.labels[r.go_to] = r.anim_label;
        if (!r.hotspot.empty() && row.rings)
            tl.placements.push_back(
                row.art->hotspotAt(r.hotspot, row.place_prefix + "." + r.hotspot, r.frame, r.frame));
        for (const Reward& w : r.rewards)
            tl.placements.push_back(
                pickUpAt(*row.art, w.name, row.place_prefix + "." + w.name, w.pick, r.frame, r.frame));
    }
    // An animation shows its last picture fading in over its first, so the change plays out.
    if (row.fades)
        for (const Rest& r : row.rests)
            if (r.input_on) addFade(tl, {r.go_to, r.input_on}, artAt(tl.art, r.input_on));
    tl.placements.insert(tl.placements.end(), row.parts.begin(), row.parts.end());
    return tl;
}

StagedCloseUp::StagedCloseUp(StageRow row) : Clip(timelineOf(row)), row_(std::move(row)) {
    // Scripts per frame: an animation's end (input on, maybe the item back) runs before the
    // resting frame's own script when both fall on one frame.
    std::map<int, std::vector<std::function<void()>>> scripts;
    for (const Rest& r : row_.rests) {
        if (!r.input_on) continue;
        scripts[r.go_to].push_back([this, start = r.at_start] {
            if (GameDocument* doc = hostedGame(*this)) doc->DisabledFunc();
            if (start) start(*this);
        });
        if (row_.fades)
            for (int f = r.go_to; f < r.input_on; ++f)
                scripts[f].push_back([this, fade = Fade{r.go_to, r.input_on}, f] { stepFade(*this, fade, f); });
        scripts[r.input_on].push_back([this, r] {
            GameDocument* doc = hostedGame(*this);
            if (!doc) return;
            doc->EnabledFunc();
            if (r.item_back && r.item)
                if (Clip* item = doc->itemClip(r.item)) item->setAlpha(1);
        });
    }
    for (const Rest& r : row_.rests) scripts[r.frame].push_back([this, r] { atRest(r); });
    for (auto& [frame, fns] : scripts)
        setFrameScript(frame, [fns = fns] {
            for (const auto& fn : fns) fn();
        });
}

void StagedCloseUp::atRest(const Rest& r) {
    stop();
    if (r.custom) {
        r.custom(*this);
        return;
    }
    if (!r.hotspot.empty()) {
        if (flagSet(*this, r.flag)) {
            gotoAndStop(r.skip);
            return;
        }
        Clip* hot = child(r.hotspot);
        if (!hot) return;
        makeButton(*hot);
        hot->on(EventType::Tap, *this, "use_" + r.hotspot, [this, r](const Event&) { used(r); });
        return;
    }
    setFlag(*this, r.clue);
    bool all_taken = true;
    for (const Reward& w : r.rewards) {
        auto* p = childAs<PickUp>(w.name);
        if (flagSet(*this, takenFlagOf(w.pick))) continue;
        all_taken = false;
        if (!p) continue;
        p->refresh();
        // After the pick-up: an item close-up hands back its item; a mid-way reward moves on.
        p->on(p->takenBy(), *this, "taken", [this, p](const Event&) { rewardTaken(*p); });
    }
    if (all_taken && r.after_taken) gotoAndStop(r.after_taken);
}

void StagedCloseUp::rewardTaken(PickUp& p) {
    GameDocument* doc = hostedGame(*this);
    if (!doc || !p.taken()) return;
    if (row_.examined) {
        doc->takeAwayItem(row_.examined);
        doc->DragClip = false;
        if (Clip* panel = doc->panel()) panel->gotoAndStop(1);
        return;
    }
    for (const Rest& r : row_.rests)
        if (r.frame == currentFrame() && r.after_taken) {
            bool all = true;
            for (const Reward& w : r.rewards) all = all && flagSet(*this, takenFlagOf(w.pick));
            if (all) gotoAndStop(r.after_taken);
        }
}

void StagedCloseUp::used(const Rest& r) {
    GameDocument* doc = hostedGame(*this);
    if (!doc || flagSet(*this, r.flag)) return;
    Clip* hot = child(r.hotspot);
    if (r.item) {
        if (!doc->isSelected(r.item)) return refuseItem(hot ? *hot : *this);
        const bool used_up = !r.keeps_item && holds(*this, r.used_up_if);
        setFlag(*this, r.flag);
        if (Clip* item = doc->itemClip(r.item)) {
            if (r.deselect) item->gotoAndStop(1);
            else item->setAlpha(0);
        }
        if (used_up) doc->useUpTappedItem();
    } else {
        setFlag(*this, r.flag);
    }
    if (hot) {
        hot->handCursor = false;
        hot->off(EventType::Tap, *this, "use_" + r.hotspot);
    }
    if (r.input_on) gotoAndPlay(r.go_to);
    else gotoAndStop(r.go_to);
}

std::unique_ptr<Clip> stagedCloseUp(StageRow row) { return std::make_unique<StagedCloseUp>(std::move(row)); }

}  // namespace et
