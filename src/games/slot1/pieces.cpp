#include "games/slot1/pieces.h"

#include <cmath>

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/hotspot.h"
#include "framework/inventory_bar.h"
#include "framework/pick_up.h"
#include "framework/try_feedback.h"
#include "games/slot1/places.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace et::slot1 {

std::string itemArt(int n) { return "slot1/item_" + std::to_string(n); }

Placement placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make, int first,
                  int last, double art_w) {
    return placementAt(artPlace(key), std::move(name), std::move(make), first, last, art_w);
}

Placement hotspotAt(std::string name, const std::string& key, int first, int last) {
    static constexpr int kRadii[] = {30, 45, 60, 80, 100, 120};
    return hotspotPlacement(artPlace(key), std::move(name), "slot1/hot_", kRadii, first, last);
}

void useUp(const Clip& place, int item, const std::string& flag) {
    GameDocument* doc = hostedGame(place);
    if (!doc) return;
    setFlag(place, flag);
    if (Clip* c = doc->itemClip(item)) c->setAlpha(0);
    doc->useUpTappedItem();
}

std::unique_ptr<Clip> partAnimation(Timeline tl, int input_on) {
    const int last = tl.frames;
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] { raw->stop(); });
    raw->setFrameScript(2, [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->DisabledFunc();
    });
    const auto on = [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->EnabledFunc();
    };
    if (input_on == last) {
        raw->setFrameScript(last, [raw, on] {
            raw->stop();
            on();
        });
    } else {
        raw->setFrameScript(input_on, on);
        raw->setFrameScript(last, [raw] { raw->stop(); });
    }
    return c;
}

// ---------------------------------------------------------------- PickUp

Placement pickUp(int item, const std::string& place_prefix, int frame, std::function<void(PickUp&)> then) {
    const std::string name = "obj" + std::to_string(item) + "_0";
    return placeAt(name, place_prefix + "." + name,
                   [item, then] { return std::make_unique<PickUp>(item, itemArt(item), then); }, frame, frame);
}

// ---------------------------------------------------------------- looks

namespace {
// A reward's picture on a look: shown until the item is taken.
class RewardPicture : public Clip {
public:
    explicit RewardPicture(int item) : Clip(Timeline{.art = {{1, itemArt(item)}}}), item_(item) {
        setFrameScript(1, [this] {
            stop();
            setVisible(!flagSet(*this, takenFlag(item_)));
        });
        setInputEnabled(false);
    }

private:
    int item_;
};
}  // namespace

std::function<std::unique_ptr<SpotClip>()> lookingSpot(SpotLooks looks) {
    return [looks] {
        Timeline tl{.frames = looks.frames};
        for (const auto& [frame, art] : looks.art) tl.art[frame] = "slot1/spot_" + looks.key + "_" + art;
        if (looks.closeup) tl.placements.push_back(Placement{.name = "cl", .make = looks.closeup, .first = 2, .last = 2});
        for (const LookPicture& p : looks.pictures) {
            const std::string pick = "obj" + std::to_string(p.item) + "_0";
            Placement pl = placeAt(pick, looks.key + ".look." + pick,
                                   [item = p.item] { return std::make_unique<RewardPicture>(item); }, p.frame, p.frame);
            if (!p.mark.empty()) {
                // The picture ("o" N) rides on frame 2 of the mark, which shows it once placed.
                pl.name = "o" + std::to_string(p.item);
                pl.first = pl.last = 2;
                tl.placements.push_back(Placement{
                    .name = p.mark,
                    .make = [pl, placed = p.placed]() -> std::unique_ptr<Clip> {
                        auto m = std::make_unique<Clip>(Timeline{.frames = 2, .placements = {pl}});
                        Clip* raw = m.get();
                        raw->setFrameScript(1, [raw, placed] {
                            raw->stop();
                            if (flagSet(*raw, placed)) raw->gotoAndStop(2);
                        });
                        raw->setFrameScript(2, [raw] { raw->stop(); });
                        return m;
                    },
                    .first = p.frame,
                    .last = p.frame});
                continue;
            }
            tl.placements.push_back(pl);
        }
        auto s = std::make_unique<SpotClip>(tl);
        SpotClip* raw = s.get();
        std::vector<int> look_frames{1};
        for (const auto& [frame, art] : looks.art)
            if (frame >= 3) look_frames.push_back(frame);
        for (int f : look_frames)
            raw->setFrameScript(f, [raw, rules = looks.rules] {
                raw->stop();
                followLooks(*raw, rules);
            });
        return s;
    };
}

// ---------------------------------------------------------------- staged close-up

Timeline StagedCloseUp::timelineOf(const StagedRow& row) {
    Timeline tl{.frames = row.frames};
    const std::string prefix = row.place_prefix.empty() ? row.key + ".close" : row.place_prefix;
    const std::string art_prefix = row.examined ? "slot1/panel_" : "slot1/close_";
    for (const auto& [frame, state] : row.art) tl.art[frame] = art_prefix + row.key + "_" + state;
    for (const Rest& r : row.rests) {
        if (!r.label.empty()) tl.labels[r.frame] = r.label;
        if (!r.anim_label.empty()) tl.labels[r.anim_first] = r.anim_label;
        if (!r.hotspot.empty())
            tl.placements.push_back(hotspotAt(r.hotspot, prefix + "." + r.hotspot, r.frame, r.frame));
        for (int item : r.rewards) tl.placements.push_back(pickUp(item, prefix, r.frame));
    }
    tl.placements.insert(tl.placements.end(), row.parts.begin(), row.parts.end());
    return tl;
}

StagedCloseUp::StagedCloseUp(StagedRow row) : Clip(timelineOf(row)), row_(std::move(row)) {
    // Scripts per frame: an animation's end (input on, maybe the item back) runs before the
    // resting frame's own script when both fall on one frame.
    std::map<int, std::vector<std::function<void()>>> scripts;
    for (const Rest& r : row_.rests) {
        if (r.anim_first) {
            scripts[r.anim_first].push_back([this] {
                if (GameDocument* doc = hostedGame(*this)) doc->DisabledFunc();
            });
            scripts[r.anim_last].push_back([this, r] {
                GameDocument* doc = hostedGame(*this);
                if (!doc) return;
                doc->EnabledFunc();
                if (r.opaque_again && r.item)
                    if (Clip* item = doc->itemClip(r.item)) item->setAlpha(1);
            });
        }
        scripts[r.frame].push_back([this, r] { atRest(r); });
    }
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
            gotoAndStop(r.next);
            return;
        }
        Clip* hot = child(r.hotspot);
        if (!hot) return;
        hot->handCursor = true;
        hot->focusable = false;
        hot->on(EventType::Tap, *this, "use_" + r.hotspot, [this, r](const Event&) { used(r); });
        return;
    }
    bool all_taken = true;
    for (int item : r.rewards) {
        const std::string name = "obj" + std::to_string(item) + "_0";
        if (auto* p = dynamic_cast<PickUp*>(child(name))) {
            if (!flagSet(*this, takenFlag(item))) {
                all_taken = false;
                p->refresh();
                // After the pick-up: an item close-up hands back its item; a mid-way reward moves on.
                p->on(EventType::Tap, *this, "taken", [this, p](const Event&) { rewardTaken(*p); });
            }
        } else if (!flagSet(*this, takenFlag(item))) {
            all_taken = false;
        }
    }
    if (all_taken && r.after_taken) gotoAndStop(r.after_taken);
}

void StagedCloseUp::rewardTaken(PickUp& p) {
    GameDocument* doc = hostedGame(*this);
    if (!doc || !flagSet(*this, takenFlag(p.item()))) return;
    if (row_.examined) {
        doc->takeAwayItem(row_.examined);
        doc->DragClip = false;
        if (Clip* panel = doc->panel()) panel->gotoAndStop(1);
        return;
    }
    for (const Rest& r : row_.rests)
        if (r.frame == currentFrame() && r.after_taken) {
            bool all = true;
            for (int item : r.rewards) all = all && flagSet(*this, takenFlag(item));
            if (all) gotoAndStop(r.after_taken);
        }
}

void StagedCloseUp::used(const Rest& r) {
    GameDocument* doc = hostedGame(*this);
    if (!doc || flagSet(*this, r.flag)) return;
    Clip* hot = child(r.hotspot);
    if (r.item) {
        if (!doc->isSelected(r.item)) return refuseItem(hot ? *hot : *this);
        const bool used_up = !r.keeps_item && allSet(*this, r.used_up_if);
        setFlag(*this, r.flag);
        if (Clip* item = doc->itemClip(r.item)) {
            if (r.deselect) item->gotoAndStop(1);
            else item->setAlpha(0);
        }
        if (used_up) doc->useUpTappedItem();
    } else {
        setFlag(*this, r.flag);
        if (hot) {
            hot->handCursor = false;
            hot->off(EventType::Tap, *this, "use_" + r.hotspot);
        }
    }
    gotoAndPlay(r.anim_first);
}

std::unique_ptr<Clip> stagedCloseUp(StagedRow row) { return std::make_unique<StagedCloseUp>(std::move(row)); }

}  // namespace et::slot1
