/*
 * Turns boxes of the art's layout into placements that scenes and close-ups hold, and ties taps
 * and flags to them. A box is read when its placement is built, while the clip comes later, when
 * the stored maker runs; what a maker needs is therefore captured by value. Keys and picture names
 * go through one shared art table, so the folder and layout are named in a single place.
 */
#include "games/slot3/pieces.h"

#include "framework/art_clip.h"
#include "framework/try_feedback.h"
#include "framework/game_document.h"
#include "games/slot3/art_places.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/vorlen2.h"

namespace et::slot3 {

Rect box(const std::string& key) { return gameArt().box(key); }

const GameArt& gameArt() {
    // Static because tapOnce() stores its address in the rows it returns, and those outlive the
    // call.
    static const GameArt a{.dir = "slot3", .layout = &slot3_art::kLayout, .pick_ups_at_picture_size = true};
    return a;
}

std::string pic(const std::string& name) { return gameArt().pic(name); }

Placement partAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make, int first,
                 int last) {
    const Rect b = box(key);
    return Placement{.name = std::move(name),
                     .make = [make = std::move(make), b] {
                         std::unique_ptr<Clip> c = make();
                         // A hit area chosen by the maker stays; the box is the fallback. It
                         // starts at 0, 0 because it is local to the clip.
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

Placement flagMarkAt(std::string name, const std::string& key, const std::string& art_id, Flag flag,
                     const std::string& origin, int first, int last) {
    const Rect b = box(key);
    // A child's position counts from its parent's corner: a mark at x 300 in a clip whose box
    // starts at 220 is placed at 80. Without an origin nothing is taken off.
    const Rect o = origin.empty() ? Rect{} : box(origin);
    return Placement{.name = std::move(name),
                     .make = [art_id, flag] { return std::make_unique<FlagPicture>(art_id, flag); },
                     .first = first, .last = last, .x = b.x - o.x, .y = b.y - o.y};
}

void arm(Clip& c, const Clip& owner, const std::string& method, std::function<void()> fn) {
    c.handCursor = true;
    c.focusable = false;
    c.on(EventType::Tap, owner, method, [fn = std::move(fn)](const Event&) { fn(); });
}

void disarm(Clip& c, const Clip& owner, const std::string& method) {
    c.handCursor = false;
    // The listener is matched by owner and method, so both must equal those given to arm().
    c.off(EventType::Tap, owner, method);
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
