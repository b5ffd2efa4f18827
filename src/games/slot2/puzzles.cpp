/*
 * Builds the close-ups of the workshop's locks and the spot that ends the game. A close-up here is
 * a clip whose frames are its states: a frame script stops it, reads the saved flags, and either
 * jumps past what is already solved or arms the taps. A right tap sets its flag first and then
 * moves the clip on, so a rebuilt close-up finds its place from the flags alone. The opening
 * animations run with the document's input off and hand it back on a later frame. The exit works
 * as a pair: its close-up zooms out and starts the door animation of the spot that holds it.
 */
#include "games/slot2/puzzles.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/lock_entry.h"
#include "framework/pick_up.h"
#include "framework/puzzle_face.h"
#include "framework/staged_close_up.h"
#include "framework/try_feedback.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/places.h"
#include "games/slot2/vorlen1.h"
#include "platform/clip_fields.h"

namespace et::slot2 {

namespace {

// Where the key locks show their row of entered keys: under a board's title, above the box's buttons.
constexpr double kDeskEntryX = 504, kDeskEntryY = 178;
constexpr double kBoxEntryX = 480, kBoxEntryY = 178;

// Does nothing when the clip has no game document. The calls come in pairs: whatever turns input
// off must lead to a frame or a timer that turns it on again.
void disableInput(const Clip& c) {
    if (GameDocument* doc = hostedGame(c)) doc->DisabledFunc();
}
void enableInput(const Clip& c) {
    if (GameDocument* doc = hostedGame(c)) doc->EnabledFunc();
}

// Input off on `first`, the fade laid by addFade growing opaque meanwhile, input on again (and
// the scene's zoom-out button free) on `on`.
void animation(Clip& c, int first, int on) {
    // For `animation(c, 2, 8)`, frame 2 turns input off and lays the first fade step, frames 3 to
    // 7 step the fade, and frame 8 turns input on. The range must match the one given to `addFade`
    // for the same timeline.
    const Fade a{first, on};
    c.setFrameScript(first, [&c, a] {
        disableInput(c);
        stepFade(c, a, a.first);
    });
    for (int f = first + 1; f < on; ++f) c.setFrameScript(f, [&c, a, f] { stepFade(c, a, f); });
    c.setFrameScript(on, [&c] {
        enableInput(c);
        setViewDownInput(c, true);
    });
}

// A clip whose frames are the faces `art` 1, 2, …; a tap steps to the next, after the last back to 1.
std::unique_ptr<Clip> stepper(const std::string& art, int faces) {
    // With 3 faces and the art name `x` the frames show `x1`, `x2` and `x3`; faces count from 1,
    // as frames do.
    Timeline tl{.frames = faces};
    for (int f = 1; f <= faces; ++f) tl.art[f] = art + std::to_string(f);
    auto c = std::make_unique<Clip>(tl);
    Clip* raw = c.get();
    // Without this stop the clip would run through its faces by itself. The tap that steps it is
    // not armed here.
    raw->setFrameScript(1, [raw] { raw->stop(); });
    return c;
}

// The face's own way back to the closed box.
void armFaceDown(Clip& c, int back_to) {
    Clip* down = c.child("Down_btn");
    if (!down) return;
    makeButton(*down);
    down->on(EventType::Tap, c, "leave_face", [&c, back_to](const Event&) {
        // The zoom-out button may have been switched off while the face was up, so it is freed
        // before the clip goes back.
        setViewDownInput(c, true);
        c.gotoAndStop(back_to);
    });
}

// ---------------------------------------------------------------- code close-ups

// The art of a workshop code close-up: closed, the face, closed again as the opening fades in.
CodeCloseUpRow workshopCloseUp(const std::string& key, const std::string& opener, CodeLock lock,
                               std::vector<Placement> face, int opened, Reward reward) {
    // The key names both art and layout: `f3_m3` gives `slot2/close_f3_m3_closed`, `_face` and
    // `_open`. Frame 1 is the closed box, frame 2 the face, and the opening starts at frame 3, so
    // face placements belong on frame 2.
    const std::string art = "slot2/close_" + key + "_";
    return {.art = &gameArt(),
            .key = key,
            .opener = opener,
            .pictures = {{1, art + "closed"}, {2, art + "face"}, {3, art + "closed"}},
            .fade_to = art + "open",
            .lock = std::move(lock),
            .face = std::move(face),
            .opened = opened,
            .rewards = {std::move(reward)}};
}

// ---------------------------------------------------------------- "f1" m4: the control desk

constexpr const char* kSymbols[] = {"circle", "square", "triangle", "star", "diamond", "cross",
                                    "heart",  "moon",   "hexagon",  "arrow", "ring",   "bar"};

// One tap board of the desk. The shift lets the three boards share one symbol list: on board `m`,
// with shift 3, button 1 shows symbol 3, the star, and button 10 wraps round to (9 + 3) mod 12 =
// 0, the circle.
struct Board {
    int frame;
    const char* prefix;  // its buttons' names: prefix 1 … prefix 12
    int shift;           // button k shows symbol (k - 1 + shift) mod 12
    const char* target;
    Flag flag;
    int next;            // the frame after it once solved
};
// The boards form a chain, 10 to 11 to 12, and 26 marks the last one, which `boardFrame` tests
// for. The frame scripts hold references to these rows, so the table must outlive the clips, as a
// namespace constant does.
const Board kBoards[] = {{10, "d", 0, "d2", Flag{&MyVar1::solve3}, 11},
                         {11, "m", 3, "m8", Flag{&MyVar1::solve4}, 12},
                         {12, "c", 6, "c9", Flag{&MyVar1::solve5}, 26}};

// The desk as one clip of 26 frames: dark on 1, lighting up over 2 to 8, lit on 9, the three
// boards on 10 to 12, opening over 13 to 25, open on 26. The flags `obj12_hit` and `solve3` to
// `solve5` decide how far a newly built desk skips ahead.
class ControlDesk : public Clip {
public:
    ControlDesk() : Clip(timeline()) {
        setFrameScript(1, [this] { powerFrame(); });
        animation(*this, 2, 8);
        setFrameScript(9, [this] { litFrame(); });
        for (const Board& b : kBoards) setFrameScript(b.frame, [this, &b] { boardFrame(b); });
        animation(*this, 13, 25);
        setFrameScript(26, [this] { stop(); });
    }

    // Makes the keys entered so far readable from outside under the name `record`; other names go
    // to the base clip.
    std::optional<nlohmann::json> field(std::string_view name) const override {
        if (name == "record") return taps_.entered();
        return Clip::field(name);
    }

private:
    // Static because it runs to build the argument of the base constructor, when no member of the
    // desk exists yet.
    static Timeline timeline() {
        const std::string art = "slot2/close_f1_m4_";
        Timeline tl{.frames = 26,
                    .labels = {{9, "a3"}, {10, "a4"}, {11, "a5"}, {12, "a6"}, {13, "a7"}, {26, "a8"}},
                    .art = {{1, art + "dark"}, {9, art + "lit"}, {10, art + "board_d"}, {11, art + "board_m"},
                            {12, art + "board_c"}, {13, art + "lit"}}};
        addFade(tl, {2, 8}, art + "lit");
        addFade(tl, {13, 25}, art + "open");
        tl.placements.push_back(gameArt().hotspotAt("mc1", "f1_m4.close.mc1", 1, 1));
        tl.placements.push_back(gameArt().hotspotAt("mc2", "f1_m4.close.mc2", 9, 9));
        // The way back is offered on the boards only, the frames whose script arms it.
        tl.placements.push_back(faceDownButton(10, 12));
        tl.placements.push_back(entryRowAt(kDeskEntryX, kDeskEntryY, 10, 12));
        for (const Board& b : kBoards)
            for (int k = 1; k <= 12; ++k) {
                const std::string art_id = std::string("slot2/button_") + kSymbols[(k - 1 + b.shift) % 12];
                tl.placements.push_back(gameArt().placeAt(
                    b.prefix + std::to_string(k), "f1_m4.face." + std::to_string(k),
                    [art_id] { return artClip(art_id); }, b.frame, b.frame, 84));
            }
        tl.placements.push_back(pickUpAt(gameArt(), "pt1", "f1_m4.close.pt1", {.item = 13}, 26, 26));
        return tl;
    }

    // The first state: waits for item 12, or goes straight to the lit desk when the item was
    // already used.
    void powerFrame() {
        stop();
        if (flagSet(*this, Flag{&MyVar1::obj12_hit})) {
            gotoAndStop(9);
            return;
        }
        Clip* mc1 = child("mc1");
        if (!mc1) return;
        makeButton(*mc1);
        mc1->on(EventType::Tap, *this, "power", [this, mc1](const Event&) {
            GameDocument* doc = hostedGame(*this);
            // The flag is tested again at the tap, so the item cannot be used up twice.
            if (!doc || flagSet(*this, Flag{&MyVar1::obj12_hit})) return;
            if (!doc->isSelected(12)) return refuseItem(*mc1);
            setFlag(*this, Flag{&MyVar1::obj12_hit});
            if (Clip* md = doc->itemClip(12)) md->gotoAndStop(1);
            // The flag is set and the item's clip put back to frame 1 before the item leaves the
            // bar; only then does the lighting animation start at frame 2, which turns input off.
            doc->useUpTappedItem();
            gotoAndPlay(2);
        });
    }

    // Reached from the lighting animation, from `powerFrame` on a desk already powered, and from a
    // board's way back. `solve5` belongs to the last board, so it alone tells that the desk is
    // open.
    void litFrame() {
        stop();
        if (flagSet(*this, Flag{&MyVar1::solve5})) {
            gotoAndStop(26);
            return;
        }
        Clip* mc2 = child("mc2");
        if (!mc2) return;
        makeButton(*mc2);
        mc2->on(EventType::Tap, *this, "boards", [this](const Event&) {
            // Zooming out is blocked while a board is up. `armFaceDown` frees it on the way back,
            // and the last board frees it after its wait.
            setViewDownInput(*this, false);
            // Entry is at the first board even when some are solved: with `solve3` set, frame 10
            // passes on to 11 at once, and so on to the first unsolved one.
            gotoAndStop(10);
        });
    }

    void boardFrame(const Board& b) {
        stop();
        armFaceDown(*this, 9);
        // Each visit starts with a fresh entry for this board's target, so keys left from another
        // board or an abandoned try do not count.
        taps_ = KeyEntry(b.target);
        if (flagSet(*this, b.flag)) {
            gotoAndStop(b.next);
            return;
        }
        showEntry(*this, taps_);
        for (int k = 1; k <= 12; ++k) {
            const std::string name = b.prefix + std::to_string(k);
            Clip* button = child(name);
            if (!button) continue;
            button->gotoAndStop(1);
            makeButton(*button);
            // The name is captured by value because it is local to the loop, while the board can
            // be held by reference as it lives in `kBoards`.
            button->on(EventType::Tap, *this, "press", [this, &b, name](const Event&) {
                // A press that does not complete the answer ends here; the flag is set only when
                // `answerKey` returns true.
                if (!answerKey(*this, taps_, name, true)) return;
                setFlag(*this, b.flag);
                if (b.next != 26) {
                    gotoAndStop(b.next);
                    return;
                }
                // Only the last board gets here. Input stays off through the wait, so no further
                // key can be pressed, and the fade from frame 13 turns it on again at frame 25.
                disableInput(*this);
                after(kSolvedWaitMs, [this] {
                    setViewDownInput(*this, true);
                    gotoAndPlay(13);
                });
            });
        }
    }

    KeyEntry taps_;
};

// ---------------------------------------------------------------- "f2" m2: the diamond sockets

std::unique_ptr<Clip> socket() {
    // Frame 1 has no art and frame 2 shows the filled socket. The clip takes no taps itself: `mc1`
    // handles them for both sockets.
    auto c = std::make_unique<Clip>(Timeline{.frames = 2, .art = {{2, "slot2/socket_full"}}});
    Clip* raw = c.get();
    raw->setFrameScript(1, [raw] { raw->stop(); });
    raw->setInputEnabled(false);
    return c;
}

// Two sockets filled one after the other by the same item, 15, whose number left is `WhiteCount`.
// Frame 1 waits for the diamonds, 2 to 14 fade the plate open, and 15 rests with item 9 to pick
// up. The sockets stay placed through all 15 frames, so the diamonds remain visible during the
// fade.
class SocketPlate : public Clip {
public:
    SocketPlate() : Clip(timeline()) {
        setFrameScript(1, [this] { socketsFrame(); });
        animation(*this, 2, 14);
        setFrameScript(15, [this] { stop(); });
    }

private:
    static Timeline timeline() {
        const std::string art = "slot2/close_f2_m2_";
        Timeline tl{.frames = 15, .labels = {{15, "a3"}}, .art = {{1, art + "closed"}}};
        addFade(tl, {2, 14}, art + "open");
        tl.placements.push_back(gameArt().hotspotAt("mc1", "f2_m2.close.mc1", 1, 1));
        tl.placements.push_back(gameArt().placeAt("s1", "f2_m2.close.s1", socket, 1, 15, 56));
        tl.placements.push_back(gameArt().placeAt("s2", "f2_m2.close.s2", socket, 1, 15, 56));
        tl.placements.push_back(pickUpAt(gameArt(), "pt2", "f2_m2.close.pt2", {.item = 9}, 15, 15));
        return tl;
    }

    // Redraws both sockets from their flags before deciding anything, so a close-up left with one
    // diamond in shows it again, and one with both in rests open on frame 15.
    void socketsFrame() {
        stop();
        const bool first_in = flagSet(*this, Flag{&MyVar1::diamond1_hit});
        const bool second_in = flagSet(*this, Flag{&MyVar1::diamond2_hit});
        if (Clip* s1 = child("s1")) s1->gotoAndStop(first_in ? 2 : 1);
        if (Clip* s2 = child("s2")) s2->gotoAndStop(second_in ? 2 : 1);
        if (first_in && second_in) {
            gotoAndStop(15);
            return;
        }
        Clip* mc1 = child("mc1");
        if (!mc1) return;
        makeButton(*mc1);
        mc1->on(EventType::Tap, *this, "place", [this](const Event&) { place(); });
    }

    void place() {
        // The cast is needed for the document's own state and its count label; it also gives null
        // when there is no document.
        auto* doc = dynamic_cast<VORLEN1*>(hostedGame(*this));
        if (!doc) return;
        if (!doc->isSelected(15)) {
            if (Clip* mc1 = child("mc1")) refuseItem(*mc1);
            return;
        }
        MyVar1& v = doc->var();
        // Read before any flag changes, as it picks the socket. With `WhiteCount` 2 and both
        // empty, the first tap fills `s1` and leaves 1; the next finds `diamond1_hit` set, fills
        // `s2`, leaves 0 and opens the plate.
        const bool second = v.diamond1_hit;
        if (second && v.diamond2_hit) return;
        (second ? v.diamond2_hit : v.diamond1_hit) = true;
        if (Clip* s = child(second ? "s2" : "s1")) s->gotoAndStop(2);
        v.WhiteCount -= 1;
        if (Clip* md = doc->itemClip(15)) md->gotoAndStop(1);
        // Puts slot markers 0 to 21 back to frame 1, skipping those that do not exist.
        for (int a = 0; a <= 21; ++a)
            if (Clip* nn = doc->slotMarker(a)) nn->gotoAndStop(1);
        // Must follow the decrement: it reads the count, and at 0 takes item 15 out of the bar.
        doc->AtextFun();
        if (second) gotoAndPlay(2);
    }
};

// ---------------------------------------------------------------- "f1" m3: the exit

void hideWayOut(Clip& spot) {
    // Turns input off and hides the zoom-out button and both arrows. The zoom-out button is found
    // two levels up, on the parent of the spot's own parent, so it is left alone when the spot is
    // not nested that way.
    GameDocument* doc = hostedGame(spot);
    if (!doc) return;
    doc->DisabledFunc();
    Clip* group = spot.parent();
    if (Clip* view = group ? group->parent() : nullptr)
        if (Clip* down = view->child("Down_btn")) down->setVisible(false);
    if (Clip* l = doc->child("Left_btn")) l->setVisible(false);
    if (Clip* r = doc->child("Right_btn")) r->setVisible(false);
}

// The exit's lock: locked on frame 1, open from frame 10, with input off from 2 to 17. Frame 17
// zooms out and passes control to the enclosing spot, whose frame 3 starts the door.
class ExitCloseUp : public Clip {
public:
    ExitCloseUp() : Clip(timeline()) {
        setFrameScript(1, [this] { lockFrame(); });
        setFrameScript(2, [this] { disableInput(*this); });
        setFrameScript(17, [this] {
            GameDocument* doc = hostedGame(*this);
            if (!doc) return;
            doc->EnabledFunc();
            // Fetched before the zoom-out, so that the last step does not depend on this clip's
            // place in the tree after `endFun1`.
            Clip* spot = parent();
            if (SpotGroup* group = doc->spotGroup()) group->endFun1();
            // Zoomed out, the door swings open in the room.
            if (spot) spot->gotoAndPlay(3);
        });
        setFrameScript(18, [this] { stop(); });
    }

private:
    static Timeline timeline() {
        const std::string art = "slot2/close_f1_m3_";
        Timeline tl{.frames = 18, .labels = {{2, "a3"}}, .art = {{1, art + "locked"}, {10, art + "open"}}};
        tl.placements.push_back(gameArt().hotspotAt("mc1", "f1_m3.close.mc1", 1, 1));
        return tl;
    }

    // With `obj10_hit` set the animation plays from label `a3`, which is frame 2, the same frame a
    // successful tap starts from.
    void lockFrame() {
        stop();
        if (flagSet(*this, Flag{&MyVar1::obj10_hit})) {
            // A game saved during the ending plays it on to the final page.
            gotoAndPlay("a3");
            return;
        }
        Clip* mc1 = child("mc1");
        if (!mc1) return;
        makeButton(*mc1);
        mc1->on(EventType::Tap, *this, "unlock", [this, mc1](const Event&) {
            GameDocument* doc = hostedGame(*this);
            if (!doc || flagSet(*this, Flag{&MyVar1::obj10_hit})) return;
            if (!doc->isSelected(10)) return refuseItem(*mc1);
            // Set before the animation, so an ending that was broken off is resumed and the item
            // is not asked for again.
            setFlag(*this, Flag{&MyVar1::obj10_hit});
            if (Clip* md = doc->itemClip(10)) md->gotoAndStop(1);
            doc->useUpTappedItem();
            gotoAndPlay(2);
        });
    }
};

}  // namespace

CodeCloseUpRow codeBox(const std::string& key, const std::string& opener, const std::string& face_art, int faces,
                       double face_w, CodeLock lock, int opened, int reward) {
    std::vector<Placement> face;
    // The faces take their names from the lock's controls, so this loop has to run before the lock
    // is moved into the close-up below.
    for (const std::string& name : lock.controls())
        face.push_back(gameArt().placeAt(
            name, key + ".face." + name, [face_art, faces] { return stepper(face_art, faces); }, 2, 2, face_w));
    return workshopCloseUp(key, opener, std::move(lock), std::move(face), opened, Reward{"pt2", {.item = reward}});
}

std::unique_ptr<Clip> controlDeskCloseUp() { return std::make_unique<ControlDesk>(); }
std::unique_ptr<Clip> buttonBoxCloseUp() {
    // Five taps on the round button, three on the square, once the hint is seen; the stick
    // that gave the hint leaves the bar, and the box opens at once.
    CodeLock lock{.keys = {"m1", "m2"},
                  .sequence = "m1m1m1m1m1m2m2m2",
                  .ready = {Flag{&MyVar1::hint4}},
                  .flag = Flag{&MyVar1::solve6},
                  .also = [](Clip& c) {
                      // Item 13's row in the bar ends with `solve6`, the flag this lock sets, so
                      // the bar also leaves it out when it is built from the flags.
                      if (GameDocument* doc = hostedGame(c)) doc->takeAwayItem(13);
                  }};
    std::vector<Placement> face{
        gameArt().placeAt("m1", "f3_m3.face.m1", [] { return artClip("slot2/seq_round"); }, 2, 2, 150),
        gameArt().placeAt("m2", "f3_m3.face.m2", [] { return artClip("slot2/seq_square"); }, 2, 2, 150),
        entryRowAt(kBoxEntryX, kBoxEntryY, 2, 2)};
    CodeCloseUpRow row = workshopCloseUp("f3_m3", "mc1", std::move(lock), std::move(face), 14, Reward{"pt2", {.item = 1}});
    row.open_wait = 0;
    row.input_off_waiting = false;
    // The keys entered are published under `record`, the same name the control desk answers to.
    row.entered_field = "record";
    return et::codeCloseUp(std::move(row));
}
std::unique_ptr<Clip> socketCloseUp() { return std::make_unique<SocketPlate>(); }

// Frame 1 is the door as seen in the room, frame 2 holds the close-up, 3 to 73 swing the door
// open, and 74 to 76 lead to the final page. A resumed ending joins at 74 and skips the swing.
std::unique_ptr<SpotClip> exitSpot() {
    Timeline tl{.frames = 76, .labels = {{74, "a3"}},
                .art = {{1, gameArt().lookArt("f1_m3", gameArt().looks("f1_m3")[1])},
                        {3, "slot2/exit_1"},
                        {26, "slot2/exit_2"},
                        {51, "slot2/exit_3"}}};
    tl.placements.push_back(Placement{.name = "cl", .make = [] { return std::make_unique<ExitCloseUp>(); }, .first = 2, .last = 2});
    auto s = std::make_unique<SpotClip>(tl);
    SpotClip* raw = s.get();
    raw->setFrameScript(1, [raw] {
        raw->stop();
        GameDocument* doc = hostedGame(*raw);
        // Only as the room's look: a game resumed zoomed into the lock plays its ending there.
        if (doc && flagSet(*raw, Flag{&MyVar1::obj10_hit}) && doc->TopCount() != 3) {
            doc->DisabledFunc();
            raw->gotoAndPlay("a3");
        }
    });
    // Input goes off here and comes back only at frame 75, so nothing can be tapped while the door
    // moves.
    raw->setFrameScript(3, [raw] { hideWayOut(*raw); });
    // The scene's own script shows the arrows after a resume into the ending: hide them again.
    raw->setFrameScript(75, [raw] {
        // The order matters: `hideWayOut` turns input off, so `enableInput` has to come after it
        // or the final page would be reached with input still off.
        hideWayOut(*raw);
        enableInput(*raw);
    });
    raw->setFrameScript(76, [raw] {
        raw->stop();
        GameDocument* doc = hostedGame(*raw);
        if (!doc) return;
        doc->allremovedfuns();
        doc->gotoAndStop("finalpages");
    });
    return s;
}

}  // namespace et::slot2
