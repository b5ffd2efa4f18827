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

const GameArt& gameArt() {
    static const GameArt a{.dir = "slot3"};
    return a;
}

std::string pic(const std::string& name) { return gameArt().pic(name); }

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

FlagMark::FlagMark(const std::string& art_id, Flag flag)
    : Clip(Timeline{.art = {{1, art_id}}}), flag_(std::move(flag)) {
    setInputEnabled(false);
    setFrameScript(1, [this] {
        stop();
        refresh();
    });
}

void FlagMark::refresh() {
    const bool set = flagSet(*this, flag_);
    if (visible() != set) setVisible(set);
}

void refreshFlagMarks(Clip& c) {
    if (auto* m = dynamic_cast<FlagMark*>(&c)) m->refresh();
    for (const auto& k : c.children()) refreshFlagMarks(*k);
}

Placement flagMarkAt(std::string name, const std::string& key, const std::string& art_id, Flag flag,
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

Placement pickUpAt(std::string name, const std::string& key, PickUpRow row, int first, int last) {
    const Rect b = box(key);
    return Placement{.name = std::move(name),
                     .make = [row = std::move(row), b]() -> std::unique_ptr<Clip> {
                         auto p = std::make_unique<PickUp>(row, gameArt().item(row.item));
                         // The item's 80-unit picture fills the box's width.
                         p->setScale(b.w / 80.0);
                         p->setHitArea(Rect{0, 0, 80, b.w > 0 ? 80 * b.h / b.w : 80});
                         return p;
                     },
                     .first = first,
                     .last = last,
                     .x = b.x,
                     .y = b.y};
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
            setFlag(*raw, Flag{&MyVar2::HitClip}, false);
            if (flagSet(*raw, row.done) && last > 2) raw->gotoAndStop(last);
        });
        raw->setFrameScript(2, [raw, row] {
            raw->stop();
            if (row.on_open) row.on_open(*raw);
            if (row.anim_end && flagSet(*raw, row.done)) {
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
            setFlag(*raw, Flag{&MyVar2::HitClip}, false);
            if (row.at_rest) row.at_rest(*raw);
        });
        return s;
    };
}

std::function<void(SpotClip&)> itemUse(int item, Flag done, std::function<void(GameDocument&)> remove) {
    return [item, done, remove](SpotClip& spot) {
        Clip* w1 = spot.child("w1");
        if (!w1) return;
        arm(*w1, spot, "use", [&spot, w1, item, done, remove] {
            GameDocument* doc = hostedGame(spot);
            if (!doc) return;
            if (!doc->isSelected(item)) return refuseItem(*w1);
            disarm(*w1, spot, "use");
            setFlag(spot, done);
            if (remove) remove(*doc);
            else doc->useUpTappedItem();
            spot.gotoAndPlay(3);
        });
    };
}

StageRow tapOnce(int frames, int input_on, int item, Flag flag, std::map<int, std::string> pictures,
                 std::vector<Placement> parts) {
    return StageRow{.art = &gameArt(),
                    .rings = false,
                    .frames = frames,
                    .pictures = std::move(pictures),
                    .rests = {{.frame = 1,
                               .hotspot = "w1",
                               .item = item,
                               .flag = std::move(flag),
                               .go_to = 2,
                               .input_on = input_on,
                               .skip = frames,
                               .deselect = true},
                              {.frame = frames}},
                    .parts = std::move(parts)};
}

}  // namespace et::slot3
