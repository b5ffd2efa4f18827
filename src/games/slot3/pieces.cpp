#include "games/slot3/pieces.h"

#include "framework/art_clip.h"
#include "framework/try_feedback.h"
#include "framework/art_places.h"
#include "framework/game_document.h"
#include "games/slot3/art_places.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/vorlen2.h"

namespace et::slot3 {

Rect box(const std::string& key) {
    if (const slot3_art::Box* b = findArtRow(std::span<const slot3_art::Box>(slot3_art::kBoxes), key))
        return Rect{b->x, b->y, b->w, b->h};
    logUnknownArtKey("slot3", "layout box", key);
    return Rect{};
}

std::string pic(const std::string& name) { return "slot3/" + name; }
std::string itemArt(int n) { return pic("item_" + std::to_string(n)); }

Placement partAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make, int first,
                 int last) {
    const Rect b = box(key);
    return Placement{.name = std::move(name),
                     .make = [make = std::move(make), b] {
                         std::unique_ptr<Clip> c = make();
                         if (c && !c->hitArea()) c->setHitArea(Rect{0, 0, b.w, b.h});
                         return c;
                     },
                     .first = first, .last = last, .x = b.x, .y = b.y};
}

std::unique_ptr<Clip> target(const Rect& b) {
    auto c = std::make_unique<Clip>();
    c->setHitArea(Rect{0, 0, b.w, b.h});
    c->focusable = false;
    return c;
}

Placement targetAt(std::string name, const std::string& key, int first, int last) {
    const Rect b = box(key);
    return Placement{.name = std::move(name), .make = [b] { return target(b); }, .first = first, .last = last,
                     .x = b.x, .y = b.y};
}

Placement pictureAt(std::string name, const std::string& key, const std::string& art_id, int first, int last) {
    return partAt(std::move(name), key, [art_id] { return artClip(art_id); }, first, last);
}

FlagMark::FlagMark(const std::string& art_id, const bool* flag) : Clip(Timeline{.art = {{1, art_id}}}), flag_(flag) {
    setInputEnabled(false);
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

void FlagMark::refresh() {
    if (visible() != *flag_) setVisible(*flag_);
}

void refreshFlagMarks(Clip& c) {
    if (auto* m = dynamic_cast<FlagMark*>(&c)) m->refresh();
    for (const auto& k : c.children()) refreshFlagMarks(*k);
}

Placement flagMarkAt(std::string name, const std::string& key, const std::string& art_id, const bool* flag,
                     const std::string& origin, int first, int last) {
    const Rect b = box(key);
    const Rect o = origin.empty() ? Rect{} : box(origin);
    return Placement{.name = std::move(name),
                     .make = [art_id, flag] { return std::make_unique<FlagMark>(art_id, flag); },
                     .first = first, .last = last, .x = b.x - o.x, .y = b.y - o.y};
}

void arm(Clip& c, const Clip& owner, const std::string& method, std::function<void()> fn) {
    c.handCursor = true;
    c.focusable = false;
    c.on(EventType::Tap, owner, method, [fn = std::move(fn)](const Event&) { fn(); });
}

void disarm(Clip& c, const Clip& owner, const std::string& method) {
    c.handCursor = false;
    c.off(EventType::Tap, owner, method);
}

// ---------------------------------------------------------------- PickUp

PickUp::PickUp(PickUpRow row, const Rect& b) : Clip(Timeline{.art = {{1, itemArt(row.item)}}}), row_(std::move(row)) {
    // The item's 80-unit picture fills the box's width; the box says how tall a tap may land.
    setScale(b.w / 80.0);
    setHitArea(Rect{0, 0, 80, b.w > 0 ? 80 * b.h / b.w : 80});
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

void PickUp::refresh() {
    if (row_.flag && *row_.flag) {
        setVisible(false);
        handCursor = false;
        off(EventType::Press, *this, "take");
        return;
    }
    setVisible(true);
    handCursor = true;
    focusable = false;
    on(EventType::Press, *this, "take", [this](const Event&) { take(); });
}

void PickUp::take() {
    GameDocument* doc = hostedGame(*this);
    if (!doc || (row_.flag && *row_.flag)) return;
    if (row_.flag) *row_.flag = true;
    if (!row_.keeps_zoom) MyVar2::TopCount = 0;
    setVisible(false);
    handCursor = false;
    off(EventType::Press, *this, "take");
    if (row_.before) row_.before(*this);
    if (row_.counting) {
        auto* v = dynamic_cast<VORLEN2*>(doc);
        const bool first_held = MyVar2::IconCount <= 0;
        MyVar2::IconCount += 1;
        if (v) v->icon_text();
        if (first_held) doc->subtakeInv(row_.item);
    } else {
        doc->subtakeInv(row_.item);
    }
    if (row_.then) row_.then(*this);
}

Placement pickUpAt(std::string name, const std::string& key, PickUpRow row, int first, int last) {
    const Rect b = box(key);
    return Placement{.name = std::move(name),
                     .make = [row = std::move(row), b] { return std::make_unique<PickUp>(row, b); },
                     .first = first, .last = last, .x = b.x, .y = b.y};
}

// ---------------------------------------------------------------- the spot timeline

int lastFrame(const SpotTimeline& row) { return row.anim_end == 0 ? 2 : row.anim_end + 2; }

namespace {
std::string sceneKey(const std::string& key) {
    std::string k = key;
    if (auto at = k.find('_'); at != std::string::npos) k[at] = '.';
    return k;
}

// Frame 2 up to "ss" show the close-up; the resting looks lie in the scene.
bool closeUpFrame(const SpotTimeline& row, int frame) {
    return row.anim_end == 0 ? frame == 2 : frame >= 2 && frame <= row.anim_end + 1;
}
}  // namespace

std::function<std::unique_ptr<SpotClip>()> timelineSpot(SpotTimeline row) {
    return [row] {
        const int last = lastFrame(row);
        Timeline tl{.frames = last};
        tl.art = row.close_art;
        tl.art[1] = row.look_before;
        if (row.anim_end) tl.art[last] = row.look_after;
        if (row.anim_end) tl.labels[row.anim_end + 1] = "ss";
        tl.placements = row.parts;
        if (row.reward.item) tl.placements.push_back(pickUpAt("pt1", row.key + ".pt1", row.reward, row.anim_end + 1, row.anim_end + 1));
        auto s = std::make_unique<SpotClip>(std::move(tl));
        SpotClip* raw = s.get();
        const Rect look = box(sceneKey(row.key));
        raw->setEveryFrameScript([raw, row, look](int frame) {
            const bool close = closeUpFrame(row, frame);
            const Point at = close ? raw->closeup_at : raw->scene_at;
            raw->setPosition(at.x, at.y);
            // At rest the spot answers anywhere in its box; a close-up through its parts.
            const bool rest_box = !close && row.tapped_at_rest;
            raw->setHitArea(rest_box ? std::optional<Rect>(Rect{0, 0, look.w, look.h}) : std::nullopt);
        });
        raw->setFrameScript(1, [raw, row, last] {
            raw->stop();
            MyVar2::HitClip = false;
            if (row.done && *row.done && last > 2) raw->gotoAndStop(last);
        });
        raw->setFrameScript(2, [raw, row] {
            raw->stop();
            if (row.on_open) row.on_open(*raw);
            if (row.anim_end && row.done && *row.done) {
                raw->gotoAndStop("ss");
                return;
            }
            if (row.waiting) row.waiting(*raw);
        });
        if (!row.anim_end) return s;
        raw->setFrameScript(3, [raw, row] {
            if (GameDocument* doc = hostedGame(*raw); doc && row.input_lock) doc->DisabledFunc();
            if (row.at_start) row.at_start(*raw);
        });
        raw->setFrameScript(row.anim_end, [raw, row] {
            if (GameDocument* doc = hostedGame(*raw); doc && row.input_lock) doc->EnabledFunc();
            if (row.at_end) row.at_end(*raw);
        });
        raw->setFrameScript(row.anim_end + 1, [raw] { raw->stop(); });
        raw->setFrameScript(last, [raw, row] {
            raw->stop();
            MyVar2::HitClip = false;
            if (row.at_rest) row.at_rest(*raw);
        });
        return s;
    };
}

std::function<void(SpotClip&)> itemUse(int item, bool* done, std::function<void(GameDocument&)> remove) {
    return [item, done, remove](SpotClip& spot) {
        Clip* w1 = spot.child("w1");
        if (!w1) return;
        arm(*w1, spot, "use", [&spot, w1, item, done, remove] {
            GameDocument* doc = hostedGame(spot);
            if (!doc) return;
            if (!doc->isSelected(item)) return refuseItem(*w1);
            disarm(*w1, spot, "use");
            *done = true;
            if (remove) remove(*doc);
            else doc->useUpTappedItem();
            spot.gotoAndPlay(3);
        });
    };
}

std::unique_ptr<Clip> tapHotspot(HotspotRow row) {
    Timeline tl{.frames = row.frames, .art = row.art, .placements = row.parts};
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw, row] {
        raw->stop();
        if (*row.flag) {
            raw->gotoAndStop(row.frames);
            return;
        }
        Clip* w1 = raw->child("w1");
        if (!w1) return;
        arm(*w1, *raw, "first", [raw, w1, row] {
            GameDocument* doc = hostedGame(*raw);
            if (!doc) return;
            if (row.item && !doc->isSelected(row.item)) return refuseItem(*w1);
            disarm(*w1, *raw, "first");
            *row.flag = true;
            if (row.item) doc->useUpTappedItem();
            raw->gotoAndPlay(2);
        });
    });
    raw->setFrameScript(2, [raw, row] {
        if (GameDocument* doc = hostedGame(*raw)) doc->DisabledFunc();
        if (row.at_start) row.at_start(*raw);
    });
    raw->setFrameScript(row.input_on, [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->EnabledFunc();
    });
    raw->setFrameScript(row.frames, [raw, row] {
        raw->stop();
        if (row.at_last) row.at_last(*raw);
    });
    return c;
}

}  // namespace et::slot3
