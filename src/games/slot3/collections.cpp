// What the player gathers and puts in place: icons into the tablet's hollows,
// numerals into the wall's sockets, eggs into the holder; and the two item
// close-ups of the panel, the stick and the paper.
#include "framework/art_clip.h"
#include "framework/try_feedback.h"
#include "framework/game_document.h"
#include "games/slot3/clue_book.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/parts.h"
#include "games/slot3/vorlen2.h"

namespace et::slot3 {

namespace {
// Null for a clip without a document and for a document of another game, so callers test the
// result.
VORLEN2* house(const Clip& c) { return dynamic_cast<VORLEN2*>(hostedGame(c)); }

// A clip that plays an animation with input off from `off_at` to `on_at`.
void lockInput(Clip& c, int off_at, int on_at) {
    // The two frames must both be passed in play: a jump beyond `on_at` after `off_at` would leave
    // input off.
    c.setFrameScript(off_at, [&c] {
        if (GameDocument* doc = hostedGame(c)) doc->DisabledFunc();
    });
    c.setFrameScript(on_at, [&c] {
        if (GameDocument* doc = hostedGame(c)) doc->EnabledFunc();
    });
}
}  // namespace

// ---------------------------------------------------------------- icon slots

void showIconMarks(Clip& spot) {
    // Draws the three marks from their flags, frame 2 for filled and frame 1 for empty, so it can
    // be called after a placement as well as on a rebuilt spot.
    const std::pair<const char*, Flag> marks[] = {{"b1", Flag{&MyVar2::icon1_hitted}},
                                                  {"b2", Flag{&MyVar2::icon2_hitted}},
                                                  {"b3", Flag{&MyVar2::icon3_hitted}}};
    for (const auto& [name, filled] : marks)
        if (Clip* m = spot.child(name)) m->gotoAndStop(flagSet(spot, filled) ? 2 : 1);
}

// Returns the setup for the tablet's spot: it draws the marks and arms one target, `w1`, for all
// three hollows. The hollows fill in a fixed order, whichever icon is placed.
std::function<void(Clip&)> iconSlots() {
    return [](Clip& spot) {
        showIconMarks(spot);
        Clip* w1 = spot.child("w1");
        if (!w1) return;
        arm(*w1, spot, "place", [&spot, w1] {
            VORLEN2* doc = house(spot);
            if (!doc) return;
            // Played before the checks, so a refused tap sounds too.
            doc->playSound("numtext");
            MyVar2& v = doc->var();
            if (!doc->isSelected(1) || v.IconCount < 1) return refuseItem(*w1);
            // Fills the first empty hollow of the first two and stops there. Starting with two
            // icons, the first tap leaves 1 and refreshes the count through `icon_hitted_text`;
            // the second leaves 0 and calls `icon_used_fun`.
            for (bool* filled : {&v.icon1_hitted, &v.icon2_hitted}) {
                if (*filled) continue;
                *filled = true;
                v.IconCount -= 1;
                showIconMarks(spot);
                if (v.IconCount >= 1) doc->icon_hitted_text();
                else doc->icon_used_fun();
                return;
            }
            // Reached only with the first two hollows filled, so this is the third icon. The
            // target is disarmed before the spot plays on from frame 3.
            disarm(*w1, spot, "place");
            v.icon3_hitted = true;
            showIconMarks(spot);
            doc->icon_used_fun();
            spot.gotoAndPlay(3);
        });
    };
}

// ---------------------------------------------------------------- numeral sockets

const AllOf& numeralsPlaced() {
    // The order is part of the contract: `SocketRow::done` picks its flag by position, so entry 0
    // has to belong to socket 1.
    static const AllOf placed{Flag{&MyVar2::roman_hitted1}, Flag{&MyVar2::roman_hitted2}, Flag{&MyVar2::roman_hitted3},
                              Flag{&MyVar2::roman_hitted4}, Flag{&MyVar2::roman_hitted5}};
    return placed;
}

namespace {
// One numeral socket: its number from 1, the item it takes, and the frame of its animation at
// which input comes back.
struct SocketRow {
    int number;
    int item;
    int input_on;
    // The returned reference stays valid because `numeralsPlaced` keeps its list in a static.
    const Flag& done() const { return numeralsPlaced().flags[number - 1]; }
};
// For example, socket 3 takes item 8, turns input on at frame 32 and rests on frame 33.
const SocketRow kSockets[] = {{1, 9, 41}, {2, 7, 40}, {3, 8, 32}, {4, 11, 25}, {5, 4, 47}};

bool allNumeralsIn(const Clip& c) { return holds(c, numeralsPlaced()); }

// The footprint clue shows on the wall once every socket is filled.
void showFootprints(Clip& wall) {
    if (Clip* clue = wall.child("clue")) clue->setVisible(allNumeralsIn(wall));
}

// The numeral drops into its socket from above over the animation.
constexpr double kDrop = 70;

// A socket is its own tap target. Frame 1 waits for the item, frames from 2 on drop the numeral
// in, and the last frame is the filled state.
std::unique_ptr<Clip> socket(const SocketRow& row, const Rect& b) {
    // One frame after input returns, so the animation has passed `input_on` before the clip stops.
    const int last = row.input_on + 1;
    Timeline tl{.frames = last};
    tl.placements.push_back(Placement{.name = "numeral", .make = [row] {
                                          auto c = artClip(gameArt().item(row.item));
                                          c->setInputEnabled(false);
                                          return c;
                                      },
                                      .first = 2, .x = (b.w - 80) / 2, .y = (b.h - 80) / 2});
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setHitArea(Rect{0, 0, b.w, b.h});
    raw->setFrameScript(1, [raw, row, last] {
        raw->stop();
        // A socket filled earlier skips the drop and rests with its numeral in place.
        if (flagSet(*raw, row.done())) {
            raw->gotoAndStop(last);
            return;
        }
        Clip* w1 = raw;
        arm(*w1, *raw, "place", [raw, row] {
            GameDocument* doc = hostedGame(*raw);
            if (!doc) return;
            if (!doc->isSelected(row.item)) return refuseItem(*raw);
            // Disarmed before anything else changes, so a second tap cannot place the numeral
            // again. The flag is stored before the animation, so a drop that is cut short still
            // counts.
            disarm(*raw, *raw, "place");
            setFlag(*doc, row.done());
            doc->useUpTappedItem();
            raw->gotoAndPlay(2);
        });
    });
    lockInput(*raw, 2, row.input_on);
    raw->setEveryFrameScript([raw, row, b, last](int frame) {
        if (Clip* n = raw->child("numeral")) {
            // `t` runs from 0 at frame 2 to 1 at `input_on`. For socket 2, with `input_on` 40,
            // frame 21 gives 19 / 38 = 0.5: the numeral is 35 above its place with alpha 0.65. The
            // first branch holds it at 1 on the last frame.
            const double t = frame >= row.input_on ? 1.0 : double(frame - 2) / (row.input_on - 2);
            n->setY((b.h - 80) / 2 - kDrop * (1 - t));
            n->setAlpha(0.3 + 0.7 * t);
        }
        // The clue belongs to the wall, not the socket, so each socket asks its parent to check
        // again once its own drop has ended.
        if (frame == last && raw->parent()) showFootprints(*raw->parent());
    });
    raw->setFrameScript(last, [raw] { raw->stop(); });
    return c;
}
}  // namespace

// Builds the wall's children for frame 2: the footprint clue and the five sockets. The clue must
// keep the name `clue`, by which `showFootprints` finds it.
std::vector<Placement> romanSockets() {
    std::vector<Placement> out;
    const Rect clue = box("f1_m4.clue");
    out.push_back(Placement{.name = "clue", .make = [] {
                                auto c = artClip(pic("f1_m4_footprints"));
                                c->setInputEnabled(false);
                                Clip* raw = c.get();
                                raw->setFrameScript(1, [raw] {
                                    raw->stop();
                                    // Settles the clue when the wall is rebuilt; during play the
                                    // last socket's drop reveals it instead.
                                    raw->setVisible(allNumeralsIn(*raw));
                                });
                                return c;
                            },
                            .first = 2, .last = 2, .x = clue.x, .y = clue.y});
    for (const SocketRow& s : kSockets) {
        const std::string key = "f1_m4.r" + std::to_string(s.number);
        const Rect b = box(key);
        // The lambda copies the row and the box, as the box is local to this loop and the clip is
        // made later.
        out.push_back(Placement{.name = "r" + std::to_string(s.number), .make = [s, b] { return socket(s, b); },
                                .first = 2, .last = 2, .x = b.x, .y = b.y});
    }
    return out;
}

// ---------------------------------------------------------------- the panel's frames

std::unique_ptr<Clip> stickPanel() {
    // Frame 1 shows the stick, 2 to 14 lay it down, 15 waits for the knife, 16 to 42 whittle it,
    // and 43 offers the sharp stick. Two flags, `stick_clicked` and `knife_hitted`, let a reopened
    // panel resume at 15 or 43.
    constexpr int kLast = 43;
    Timeline tl{.frames = kLast, .art = {{1, pic("panel_2_stick")}, {2, pic("panel_2_laying")}, {15, pic("panel_2_ready")},
                                         {16, pic("panel_2_whittling")}, {kLast, pic("panel_2_sharp")}}};
    tl.placements.push_back(targetAt("w1", "panel2.w1", 1, 1));
    tl.placements.push_back(targetAt("w2", "panel2.w2", 15, 15));
    // Taking the sharp stick first uses up the plain one and then closes the panel, which has
    // nothing left to offer.
    tl.placements.push_back(pickUpAt(gameArt(), "pt1", "panel2.pt1",
                                     {.item = 16, .flag = Flag{&MyVar2::sharpstick_taken}, .keeps_zoom = true,
                                      .then = [](Clip& p) {
                                          if (VORLEN2* doc = house(p)) {
                                              doc->stick_used_fun();
                                              doc->panel_close();
                                          }
                                      }},
                                     kLast, kLast));
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] {
        raw->stop();
        // The later stage is tested first: a finished stick has both flags set, and testing
        // `stick_clicked` first would send it back to frame 15.
        if (flagSet(*raw, Flag{&MyVar2::knife_hitted})) {
            raw->gotoAndStop(kLast);
            return;
        }
        if (flagSet(*raw, Flag{&MyVar2::stick_clicked})) {
            raw->gotoAndStop(15);
            return;
        }
        if (Clip* w1 = raw->child("w1"))
            arm(*w1, *raw, "lay", [raw, w1] {
                disarm(*w1, *raw, "lay");
                // Set when the stick is tapped, not when it has been laid, so a panel closed in
                // between reopens at frame 15.
                setFlag(*raw, Flag{&MyVar2::stick_clicked});
                raw->gotoAndPlay(2);
            });
    });
    lockInput(*raw, 2, 14);
    // Reached both by playing through the laying and by the jump from frame 1, so the cut is armed
    // here and not at the first tap.
    raw->setFrameScript(15, [raw] {
        raw->stop();
        if (Clip* w2 = raw->child("w2"))
            arm(*w2, *raw, "cut", [raw, w2] {
                GameDocument* doc = hostedGame(*raw);
                if (!doc) return;
                // Item 14 is the only one accepted; anything else is refused and the target stays
                // armed.
                if (!doc->isSelected(14)) return refuseItem(*w2);
                disarm(*w2, *raw, "cut");
                setFlag(*doc, Flag{&MyVar2::knife_hitted});
                doc->useUpTappedItem();
                raw->gotoAndPlay(16);
            });
    });
    lockInput(*raw, 16, 42);
    raw->setFrameScript(kLast, [raw] { raw->stop(); });
    return c;
}

std::unique_ptr<Clip> paperPanel() {
    constexpr int kLast = 9;
    StageRow row = tapOnce(kLast, 8, 0, Flag{&MyVar2::paper_clicked},
                           {{1, pic("panel_3_folded")}, {2, pic("panel_3_unfolding")}, {kLast, pic("panel_3_open")}},
                           {targetAt("w1", "panel3.w1", 1, 1)});
    // Adds to the first rest of the staged close-up: it records the paper as seen and puts it in
    // the clue book. Reopening the panel adds no second page, as `keepClue` keeps a name once.
    row.rests[0].at_start = [](Clip& c) {
        setFlag(c, Flag{&MyVar2::paper_seen});
        if (GameDocument* doc = hostedGame(c)) keepClue(*doc, "paper");
    };
    return stagedCloseUp(std::move(row));
}

namespace {
// Ties an egg's item number to its flag, the clip that marks its cup and its picture. The flag is
// a member pointer, so the loops can both read and set it on the document's state.
struct EggRow {
    int item;
    bool MyVar2::*placed;
    const char* mark;
    const char* colour;
};
// The order a placing tap looks at the eggs in.
const EggRow kEggs[] = {{19, &MyVar2::green_egg_clicked, "b1", "green"},
                        {20, &MyVar2::yellow_egg_clicked, "b2", "yellow"},
                        {21, &MyVar2::red_egg_clicked, "b3", "red"},
                        {18, &MyVar2::blue_egg_clicked, "b4", "blue"}};

// Only moves marks forward to frame 2; an empty cup is left as its clip was built.
void showEggMarks(Clip& holder) {
    for (const EggRow& e : kEggs)
        if (Clip* m = holder.child(e.mark); m && flagSet(holder, Flag{e.placed})) m->gotoAndStop(2);
}

// The holder says what it waits for next, and what the moved eggs did.
void sayNextStep(Clip& holder) {
    Clip* say = holder.child("say");
    VORLEN2* doc = house(holder);
    if (!say || !doc) return;
    // Tested from the last state back to the first, because the earlier conditions still hold
    // later: once the eggs have moved, `all_egg_clicked` is set as well.
    if (doc->var().eggs_moved) say->setText("Click! The eggs are set: the stone disc in the garden room is free to turn now.");
    else if (doc->var().all_egg_clicked) say->setText("All four eggs are in. Tap the holder to set them.");
    else if (doc->anyEggPlaced()) say->setText("Tap an egg in the bar, then the holder: each egg has its cup.");
    else say->setText("An egg holder with four cups. Tap an egg in the bar, then the holder.");
}
}  // namespace

// Frame 1 takes the eggs in any order, 2 to 15 move them, and 16 shows them set. One target, `w1`,
// covers the holder, and the selected item decides which cup is filled. Setting the eggs takes one
// more tap after the fourth.
std::unique_ptr<Clip> eggHolderPanel() {
    constexpr int kLast = 16;
    Timeline tl{.frames = kLast,
                .art = {{1, pic("panel_4_holder")}, {2, pic("panel_4_moving")}, {kLast, pic("panel_4_moved")}}};
    for (const EggRow& e : kEggs) {
        const std::string key = std::string("panel4.") + e.mark;
        const std::string look = pic(std::string("egg_in_cup_") + e.colour);
        tl.placements.push_back(partAt(e.mark, key, [look] {
            // Frame 2 of the mark is the egg in its cup, the frame `showEggMarks` and the placing
            // tap go to.
            auto m = framesClip({"", look});
            m->setInputEnabled(false);
            return m;
        }, 1, 15));
    }
    // Over the cups, so a tap on an egg in place still reaches the holder.
    tl.placements.push_back(targetAt("w1", "panel4.w1", 1, 1));
    const Rect say = box("panel4.say");
    tl.placements.push_back(Placement{.name = "say", .make = [say] {
                                          auto t = textClip(Rect{0, 0, say.w, say.h},
                                                            TextStyle{.size = 20, .rgb = 0xf6f1ea, .bold = true,
                                                                      .align = TextStyle::Align::Centre, .width = say.w});
                                          t->setInputEnabled(false);
                                          return t;
                                      },
                                      .x = say.x, .y = say.y});
    auto c = std::make_unique<Clip>(std::move(tl));
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] {
        raw->stop();
        showEggMarks(*raw);
        sayNextStep(*raw);
        // Opening the holder is enough to earn the clue, before any egg is placed.
        if (GameDocument* doc = hostedGame(*raw)) keepClue(*doc, "eggs");
        if (flagSet(*raw, Flag{&MyVar2::eggs_moved})) {
            raw->gotoAndStop(kLast);
            return;
        }
        Clip* w1 = raw->child("w1");
        if (!w1) return;
        arm(*w1, *raw, "place", [raw, w1] {
            VORLEN2* doc = house(*raw);
            if (!doc) return;
            MyVar2& v = doc->var();
            // The tap after the fourth egg went in moves them.
            if (v.all_egg_clicked) {
                disarm(*w1, *raw, "place");
                raw->gotoAndPlay(2);
                return;
            }
            for (const EggRow& e : kEggs) {
                if (!doc->isSelected(e.item)) continue;
                v.*e.placed = true;
                // Counted after this egg's flag is set, so the last one sees its own: with green,
                // yellow and blue in, placing red makes all four true and sets `all_egg_clicked`.
                // With fewer in, the flag stays as it was.
                bool all = true;
                for (const EggRow& o : kEggs) all = all && v.*o.placed;
                if (all) v.all_egg_clicked = true;
                if (Clip* m = raw->child(e.mark)) m->gotoAndStop(2);
                doc->useUpTappedItem();
                sayNextStep(*raw);
                return;
            }
            // Reached when none of the four eggs is selected.
            refuseItem(*w1);
        });
    });
    // `eggs_moved` is stored as the movement starts, so a panel closed midway reopens on frame 16.
    // The text is cleared meanwhile and returns with the final message there.
    raw->setFrameScript(2, [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->DisabledFunc();
        setFlag(*raw, Flag{&MyVar2::eggs_moved});
        if (Clip* say = raw->child("say")) say->setText("");
    });
    // Input comes back one frame before the end, as frame 16 is also entered directly from frame
    // 1, where it was not turned off.
    raw->setFrameScript(15, [raw] {
        if (GameDocument* doc = hostedGame(*raw)) doc->EnabledFunc();
    });
    raw->setFrameScript(kLast, [raw] {
        raw->stop();
        sayNextStep(*raw);
    });
    return c;
}

}  // namespace et::slot3
