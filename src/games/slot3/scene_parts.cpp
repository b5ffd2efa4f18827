// Parts that stand in a scene rather than being spots: the fish in the pond,
// the mushroom, the ladder with its two places; and the
// exit door, the spot that ends the game.
#include <cmath>

#include "framework/art_clip.h"
#include "framework/try_feedback.h"
#include "framework/game_document.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/parts.h"
#include "games/slot3/room_lines.h"
#include "platform/art_shapes.h"
#include "platform/clip_fields.h"
#include "platform/runtime.h"

namespace et::slot3 {

namespace {
// Local box of a layout box, relative to a part placed at `origin`.
double relX(const std::string& key, const Rect& origin) { return box(key).x - origin.x; }
double relY(const std::string& key, const Rect& origin) { return box(key).y - origin.y; }
}  // namespace

// ---------------------------------------------------------------- the fish

std::unique_ptr<Clip> fishSpot() {
    constexpr int kLast = 44;
    const Rect at = box("main.mm");
    StageRow row = tapOnce(kLast, 43, 16, Flag{&MyVar2::sharpstick_hitted},
                           {{1, pic("look_main_mm_pond")}, {2, pic("look_main_mm_spearing")}, {kLast, pic("look_main_mm_done")}},
                           {});
    row.parts.push_back(Placement{.name = "w1", .make = [at] { return target(at); }, .first = 1, .last = 1});
    row.parts.push_back(Placement{.name = "ss", .make = [] {
                                      auto c = artClip(pic("main_mm_ripples"));
                                      c->setInputEnabled(false);
                                      return c;
                                  },
                                  .first = kLast, .x = relX("main_mm.ss", at), .y = relY("main_mm.ss", at)});
    // The fish spot is no close-up: taking the fish leaves the zoom alone.
    Placement pt1 = pickUpAt(gameArt(), "pt1", "main_mm.pt1",
                             {.item = 17, .flag = Flag{&MyVar2::fish_taken}, .keeps_zoom = true, .then = [](Clip& p) {
                                  if (Clip* ss = p.parent() ? p.parent()->child("ss") : nullptr) ss->setVisible(false);
                              }},
                             kLast);
    pt1.x -= at.x;
    pt1.y -= at.y;
    row.parts.push_back(pt1);
    row.rests[1].custom = [](Clip& c) {
        if (Clip* ss = c.child("ss")) ss->setVisible(!flagSet(c, Flag{&MyVar2::fish_taken}));
    };
    return stagedCloseUp(std::move(row));
}

// ---------------------------------------------------------------- the mushroom

std::unique_ptr<Clip> mushroomSpot() {
    constexpr int kLast = 10;
    const Rect at = box("f1.mush");
    StageRow row = tapOnce(kLast, 9, 0, Flag{&MyVar2::mushroom_clicked},
                           {{1, pic("f1_mushroom_up")}, {2, pic("f1_mushroom_tipping")}, {kLast, pic("f1_mushroom_down")}}, {});
    row.parts.push_back(Placement{.name = "w1", .make = [at] { return target(at); }, .first = 1, .last = 1});
    Placement pt1 = pickUpAt(gameArt(), "pt1", "f1.mush.pt1", {.item = 9, .flag = Flag{&MyVar2::roman_taken1}}, kLast);
    pt1.x -= at.x;
    pt1.y -= at.y;
    row.parts.push_back(pt1);
    return stagedCloseUp(std::move(row));
}

// ---------------------------------------------------------------- the ladder

namespace {
// The ladder stands with its foot on a place's mark.
Point standingOn(const Rect& place, const Rect& ladder) {
    // Centred across the place, with the bottom edges level. A ladder 60 wide and 200 high on a
    // place at (40, 300) sized 100 by 20 stands at x = 40 + 20 = 60 and y = 320 - 200 = 120.
    return {place.x + (place.w - ladder.w) / 2, place.y + place.h - ladder.h};
}

class Ladder : public Clip {
public:
    Ladder() : Clip(timeline()) {
        setFrameScript(1, [this] { shown(); });
    }

private:
    static Timeline timeline() {
        Timeline tl;
        for (const char* place : {"df", "dd"}) {
            const Rect b = box(std::string("f1.") + place);
            tl.placements.push_back(Placement{.name = place, .make = [] {
                                                  auto c = artClip(pic("f1_ladder_place"));
                                                  c->setInputEnabled(false);
                                                  return c;
                                              },
                                              .x = b.x, .y = b.y});
        }
        tl.placements.push_back(Placement{.name = "dup", .make = [] { return artClip(pic("f1_ladder")); }});
        // The ladder is grabbed anywhere on it, between its rungs too, where a player aims.
        const Rect size = box("f1.lad");
        tl.placements.push_back(Placement{.name = "lad", .make = [size] {
                                              auto c = artClip(pic("f1_ladder"));
                                              c->setHitArea(Rect{0, 0, size.w, size.h});
                                              return c;
                                          }});
        return tl;
    }

    bool movable() const {
        return !(flagSet(*this, Flag{&MyVar2::num_9736_used}) && flagSet(*this, Flag{&MyVar2::blue_egg_taken}));
    }
    // Standing at the far place, by the wall (`dd`), rather than where it starts (`df`).
    bool atFarPlace() const {
        return flagSet(*this, Flag{&MyVar2::lad_hits2}) && !flagSet(*this, Flag{&MyVar2::lad_hits1});
    }

    void shown() {
        stop();
        takes = false;
        Clip* lad = child("lad");
        Clip* dup = child("dup");
        if (!lad || !dup) return;
        dup->setInputEnabled(false);
        lad->focusable = false;
        lad->handCursor = movable();
        lad->on(EventType::Press, *this, "pickUp", [this](const Event&) { pickUp(); });
        if (runtime()) {
            // Heard on the stage, not on the ladder, because lad is hidden during a drag and the
            // finger may be let go anywhere.
            runtime()->stage.on(EventType::Release, *this, "drop", [this](const Event&) { drop(); });
        }
        on(EventType::EnterFrame, *this, "follow", [this](const Event&) { follow(); });
        standAtItsPlace();
    }

    void standAtItsPlace() {
        Clip* lad = child("lad");
        Clip* dup = child("dup");
        if (!lad || !dup) return;
        const Rect size = box("f1.lad");
        const Point at = standingOn(box(atFarPlace() ? "f1.dd" : "f1.df"), size);
        lad->setRotation(0);
        wobble_left_ = 0;
        lad->setPosition(at.x, at.y);
        // The drag image waits behind the ladder, so only one ladder shows between drags.
        vx = at.x;
        vy = at.y;
        dup->setPosition(vx, vy);
    }

    void pickUp() {
        if (!movable() || takes || !runtime()) return;
        Clip* lad = child("lad");
        Clip* dup = child("dup");
        if (!lad || !dup) return;
        takes = true;
        lad->setVisible(false);
        const Point finger = runtime()->stage.pointer();
        pressed_at_ = finger;
        const Rect size = box("f1.lad");
        dup->setPosition(finger.x - size.w / 2, finger.y - size.h / 2);
        dup->setVisible(true);
    }

    // A tap without a drag: the ladder rocks on its foot and the room says how it moves.
    void wobble() {
        wobble_left_ = kWobbleFrames;
        // The drag image waits behind the ladder: out of sight while it rocks.
        if (Clip* dup = child("dup")) dup->setVisible(false);
        sayLine(*this, kLadderDrags);
    }

    void rock() {
        Clip* lad = child("lad");
        if (!lad || wobble_left_ <= 0) return;
        --wobble_left_;
        const double t = static_cast<double>(kWobbleFrames - wobble_left_);
        const double deg = wobble_left_ == 0 ? 0 : 7.0 * std::sin(t * 1.1) * wobble_left_ / kWobbleFrames;
        // Turned about the middle of its foot, which stays on the mark.
        const Rect size = box("f1.lad");
        const double a = deg * 3.14159265358979323846 / 180.0;
        const double fx = size.w / 2, fy = size.h;
        lad->setRotation(deg);
        if (wobble_left_ == 0)
            if (Clip* dup = child("dup")) dup->setVisible(true);
        lad->setPosition(vx + fx - (fx * std::cos(a) - fy * std::sin(a)), vy + fy - (fx * std::sin(a) + fy * std::cos(a)));
    }

    void follow() {
        rock();
        if (!takes || !runtime()) return;
        Clip* dup = child("dup");
        if (!dup) return;
        const Point finger = runtime()->stage.pointer();
        const Rect size = box("f1.lad");
        dup->setPosition(dup->x() + (finger.x - size.w / 2 - dup->x()) * 0.3,
                         dup->y() + (finger.y - size.h / 2 - dup->y()) * 0.3);
    }

    // Compares the art through the shapes service; without that service or the place, the answer
    // is false and a drop moves nothing.
    bool overlaps(const Clip& a, const char* place) const {
        const Clip* p = child(place);
        ArtShapes* shapes = runtime() ? runtime()->services.shapes : nullptr;
        return p && shapes && shapes->overlap(a, *p);
    }

    void drop() {
        if (!takes) return;
        Clip* lad = child("lad");
        Clip* dup = child("dup");
        if (!lad || !dup) return;
        const Point finger = runtime() ? runtime()->stage.pointer() : pressed_at_;
        const bool tapped = std::abs(finger.x - pressed_at_.x) < kTapSlop && std::abs(finger.y - pressed_at_.y) < kTapSlop;
        if (MyVar2* v = stateOf<MyVar2>(*this)) {
            if (overlaps(*dup, "dd") && v->lad_hits1 && !v->lad_hits2) {
                v->lad_hits2 = true;
                v->lad_hits1 = false;
            } else if (overlaps(*dup, "df") && v->lad_hits2 && !v->lad_hits1) {
                v->lad_hits2 = false;
                v->lad_hits1 = true;
            }
        }
        takes = false;
        standAtItsPlace();
        lad->setVisible(true);
        dup->setVisible(true);
        lad->handCursor = movable();
        if (tapped) wobble();
    }

    void onLeavingStage() override {
        // The listener holds a pointer to this clip but sits on the stage, so it is removed here;
        // otherwise a later release could call into a clip that is gone.
        if (runtime()) runtime()->stage.off(EventType::Release, *this, "drop");
    }

    std::optional<nlohmann::json> field(std::string_view name) const override {
        if (name == "takes") return takes;
        if (name == "vx") return vx;
        if (name == "vy") return vy;
        return Clip::field(name);
    }

    static constexpr int kWobbleFrames = 15;
    static constexpr double kTapSlop = 12;
    bool takes = false;
    double vx = 0, vy = 0;
    Point pressed_at_;
    int wobble_left_ = 0;
};
}  // namespace

std::unique_ptr<Clip> ladder() { return std::make_unique<Ladder>(); }

// ---------------------------------------------------------------- the exit door

namespace {
// Leaves the game for its final page after `wait`, input on again.
std::function<void(Clip&)> toFinalPage(TimeMs wait) {
    return [wait](Clip& door) {
        GameDocument* doc = hostedGame(door);
        if (!doc) return;
        doc->allremovedfuns();
        doc->EnabledFunc();
        doc->after(wait, [doc] { doc->gotoAndStop("finalpages"); });
    };
}
}  // namespace

// The key on the door's lock: it opens, and the game ends. The close-up and the opening are the
// spot's own frames, 2 to the last.
std::unique_ptr<SpotClip> exitDoor() {
    constexpr int kLast = 54;
    static constexpr TimeMs kFinalWaitMs = 500;
    const Flag unlocked{&MyVar2::key_hitted1};
    return stagedSpot(StageRow{
        .art = &gameArt(),
        .rings = false,
        .place_prefix = "main_m8",
        .frames = kLast,
        .pictures = {{1, pic("look_main_m8_closed")}, {2, pic("close_main_m8_closed")},
                     {3, pic("close_main_m8_opening")}, {30, pic("close_main_m8_open")}},
        .rests = {// Saved between the tap on the door and the final page: straight to the end.
                  {.frame = 1,
                   .custom =
                       [unlocked](Clip& door) {
                           if (flagSet(door, unlocked)) toFinalPage(0)(door);
                       }},
                  {.frame = 2,
                   .hotspot = "w1",
                   .item = 3,
                   .flag = unlocked,
                   .go_to = 3,
                   .input_on = kLast,
                   // The way back goes as the door opens.
                   .at_start =
                       [](Clip& door) {
                           Clip* view = door.parent() ? door.parent()->parent() : nullptr;
                           if (Clip* down = view ? view->child("Down_btn") : nullptr) down->setVisible(false);
                       },
                   .use_up =
                       [](GameDocument& doc) {
                           doc.TopCount() = 0;
                           doc.useUpTappedItem();
                       }},
                  {.frame = kLast, .custom = toFinalPage(kFinalWaitMs)}},
        .parts = {targetAt("w1", "main_m8.w1", 2, 2)},
        .spot = OnSpot{.close_last = kLast, .look_box = box("main.m8")}});
}

}  // namespace et::slot3
