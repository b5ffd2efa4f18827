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

namespace {
Timeline timelineOf(const StageRow& row) {
    Timeline tl{.frames = row.frames, .labels = row.labels, .art = row.pictures};
    // A spot's parts (a lock's keys and wheels) lie under its rewards, so a reward is what a tap reaches.
    if (row.spot) tl.placements = row.parts;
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
    if (!row.spot) tl.placements.insert(tl.placements.end(), row.parts.begin(), row.parts.end());
    return tl;
}

using FrameScripts = std::map<int, std::vector<std::function<void()>>>;

void rewardTaken(Clip& c, const StageRow& row, PickUp& p) {
    GameDocument* doc = hostedGame(c);
    if (!doc || !p.taken()) return;
    if (row.examined) {
        doc->takeAwayItem(row.examined);
        doc->DragClip = false;
        if (Clip* panel = doc->panel()) panel->gotoAndStop(1);
        return;
    }
    for (const Rest& r : row.rests)
        if (r.frame == c.currentFrame() && r.after_taken) {
            bool all = true;
            for (const Reward& w : r.rewards) all = all && flagSet(c, takenFlagOf(w.pick));
            if (all) c.gotoAndStop(r.after_taken);
        }
}

void used(Clip& c, const Rest& r) {
    GameDocument* doc = hostedGame(c);
    if (!doc || flagSet(c, r.flag)) return;
    Clip* hot = c.child(r.hotspot);
    if (r.item) {
        if (!doc->isSelected(r.item)) return refuseItem(hot ? *hot : c);
        const bool used_up = !r.keeps_item && holds(c, r.used_up_if);
        setFlag(c, r.flag);
        if (r.use_up) {
            if (used_up) r.use_up(*doc);
        } else {
            if (Clip* item = doc->itemClip(r.item)) {
                if (r.deselect) item->gotoAndStop(1);
                else item->setAlpha(0);
            }
            if (used_up) doc->useUpTappedItem();
        }
    } else {
        setFlag(c, r.flag);
    }
    if (hot) {
        hot->handCursor = false;
        hot->off(EventType::Tap, c, "use_" + r.hotspot);
    }
    if (r.input_on) c.gotoAndPlay(r.go_to);
    else c.gotoAndStop(r.go_to);
}

void atRest(Clip& c, const StageRow& row, const Rest& r) {
    c.stop();
    if (r.on_shown) r.on_shown(c);
    if (r.skip && flagSet(c, r.flag)) {
        c.gotoAndStop(r.skip);
        return;
    }
    if (r.custom) {
        r.custom(c);
        return;
    }
    if (!r.hotspot.empty()) {
        Clip* hot = c.child(r.hotspot);
        if (!hot) return;
        makeButton(*hot);
        hot->on(EventType::Tap, c, "use_" + r.hotspot, [&c, &r](const Event&) { used(c, r); });
        return;
    }
    setFlag(c, r.clue);
    bool all_taken = true;
    for (const Reward& w : r.rewards) {
        auto* p = c.childAs<PickUp>(w.name);
        if (flagSet(c, takenFlagOf(w.pick))) continue;
        all_taken = false;
        if (!p) continue;
        p->refresh();
        // After the pick-up: an item close-up hands back its item; a mid-way reward moves on.
        p->on(p->takenBy(), c, "taken", [&c, &row, p](const Event&) { rewardTaken(c, row, *p); });
    }
    if (all_taken && r.after_taken) c.gotoAndStop(r.after_taken);
}

// The frames' scripts of `row` on `c`, which owns the row: an animation's start and end (input
// off and on), then each resting frame. `scripts` may already hold what runs first on a frame.
void addStages(Clip& c, const StageRow& row, FrameScripts scripts = {}) {
    // An animation's end (input on, maybe the item back) runs before the resting frame's own
    // script when both fall on one frame.
    for (const Rest& r : row.rests) {
        if (!r.input_on) continue;
        scripts[r.go_to].push_back([&c, &r] {
            if (GameDocument* doc = hostedGame(c); doc && !r.keeps_input) doc->DisabledFunc();
            if (r.at_start) r.at_start(c);
        });
        if (row.fades)
            for (int f = r.go_to; f < r.input_on; ++f)
                scripts[f].push_back([&c, fade = Fade{r.go_to, r.input_on}, f] { stepFade(c, fade, f); });
        scripts[r.input_on].push_back([&c, &r] {
            GameDocument* doc = hostedGame(c);
            if (!doc) return;
            if (!r.keeps_input) doc->EnabledFunc();
            if (r.item_back && r.item)
                if (Clip* item = doc->itemClip(r.item)) item->setAlpha(1);
            if (r.at_end) r.at_end(c);
        });
    }
    for (const Rest& r : row.rests) scripts[r.frame].push_back([&c, &row, &r] { atRest(c, row, r); });
    for (auto& [frame, fns] : scripts)
        c.setFrameScript(frame, [fns = fns] {
            for (const auto& fn : fns) fn();
        });
}
}  // namespace

StagedCloseUp::StagedCloseUp(StageRow row) : Clip(timelineOf(row)), row_(std::move(row)) { addStages(*this, row_); }

StagedSpot::StagedSpot(StageRow row) : SpotClip(timelineOf(row)), row_(std::move(row)) {
    const OnSpot spot = row_.spot.value_or(OnSpot{});
    const auto close = [spot](int frame) { return frame >= spot.close_first && frame <= spot.close_last; };
    setEveryFrameScript([this, spot, close](int frame) {
        const Point at = close(frame) ? closeup_at : scene_at;
        setPosition(at.x, at.y);
        // At rest the spot answers anywhere in its look's box; a close-up through its parts.
        const bool rest_box = !close(frame) && spot.tapped_at_rest;
        setHitArea(rest_box ? std::optional<Rect>(Rect{0, 0, spot.look_box.w, spot.look_box.h}) : std::nullopt);
    });
    // Shown as a look in the scene, the spot is no longer zoomed.
    FrameScripts looks;
    for (const Rest& r : row_.rests)
        if (!close(r.frame))
            looks[r.frame].push_back([this] {
                if (GameDocument* doc = hostedGame(*this)) doc->HitClip() = false;
            });
    addStages(*this, row_, std::move(looks));
}

std::unique_ptr<SpotClip> stagedSpot(StageRow row) { return std::make_unique<StagedSpot>(std::move(row)); }

std::unique_ptr<Clip> stagedCloseUp(StageRow row) { return std::make_unique<StagedCloseUp>(std::move(row)); }

}  // namespace et
