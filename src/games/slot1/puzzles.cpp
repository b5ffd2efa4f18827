/*
 * Builds the study's puzzle close-ups: code locks and the pair board, which go as a filled-in row
 * to the shared codeCloseUp, and two item puzzles, which are clips of their own. For a lock,
 * codeControls supplies the face; for the pair board, armPairs wires the tiles and the opening
 * callback is called once the last pair is turned. The mantel clock and the panel assembly follow
 * one pattern: frame 1 reads the flags to restore what is already in, a tap spends the selected
 * item through useUp, and both flags set lead on to the finished picture. Their progress lives in
 * MyVar3, not in the clips.
 */
#include "games/slot1/puzzles.h"

#include "framework/art_clip.h"
#include "framework/code_close_up.h"
#include "framework/game_document.h"
#include "framework/lock_entry.h"
#include "framework/puzzle_face.h"
#include "framework/try_feedback.h"
#include "games/slot1/pieces.h"
#include "games/slot1/places.h"
#include "games/slot1/myvar3.h"
#include "platform/clip_fields.h"

namespace et::slot1 {

namespace {

constexpr TimeMs kMissMs = 200;         // the pair board's cross shows this long
// A key lock's row of entered keys: under the bell push, or under the keypad's keys.
constexpr double kEntryX = 545, kBellEntryY = 420, kKeypadEntryY = 458;

// An empty name gives a frame with no picture, which is how the cross and the two halves of the
// assembly stay hidden on frame 1.
std::unique_ptr<Clip> twoFrames(const std::string& up, const std::string& down) {
    return std::make_unique<Clip>(Timeline{.frames = 2, .art = {{1, up}, {2, down}}});
}

// The pair-find board's face: four pairs of tiles over a miss area. A tile tapped turns
// itself and its twin; a tap beside them is refused, the cross shown a moment. All found,
// the board sets its flag and opens.
std::vector<Placement> pairTiles(const std::string& face) {
    std::vector<Placement> out;
    // The miss area is listed first and the cross last, so that the tiles lie over the one and
    // under the other.
    out.push_back(gameArt().placeAt("wrg", face + "wrg", [] { return artClip("slot1/pair_miss"); }, 2, 2, 640));
    static const char* kPairs[] = {"anchor", "leaf", "crown", "fish"};
    for (int k = 1; k <= 4; ++k)
        for (const char* side : {"s", "n"}) {
            // Both tiles of a pair share one picture: s3 and n3 are both built from
            // slot1/pair_crown, with _0 on frame 1 and _1 on frame 2.
            const std::string name = side + std::to_string(k);
            const std::string art = std::string("slot1/pair_") + kPairs[k - 1];
            out.push_back(gameArt().placeAt(name, face + name, [art] { return twoFrames(art + "_0", art + "_1"); }, 2, 2));
        }
    out.push_back(gameArt().placeAt("xmark", face + "xmark", [] { return twoFrames("", "slot1/pair_cross"); }, 2, 2, 120));
    return out;
}

// Turns tile k on both sides, then looks through all eight tiles and leaves at the first one
// missing or still on frame 1. With pairs 1 to 3 turned the loop stops at s4; once pair 4 is
// turned too, it collects eight tiles and goes on to finish the board. No count is kept, so
// tapping a turned pair again adds nothing.
void pairFound(Clip& board, int k, const Flag& flag, const std::function<void()>& open) {
    for (const char* side : {"s", "n"})
        if (Clip* t = board.child(side + std::to_string(k))) t->gotoAndStop(2);
    std::vector<Clip*> tiles;
    for (int j = 1; j <= 4; ++j)
        for (const char* side : {"s", "n"}) {
            Clip* t = board.child(side + std::to_string(j));
            if (!t || t->currentFrame() != 2) return;
            tiles.push_back(t);
        }
    // The tap handlers come off before the board opens, so a late tap can neither show the cross
    // nor run the finish a second time.
    if (Clip* wrg = board.child("wrg")) wrg->off(EventType::Tap, board, "miss");
    setFlag(board, flag);
    for (Clip* t : tiles) {
        t->off(EventType::Tap, board, "find");
        t->handCursor = false;
    }
    open();
}

// Input goes off for the 200 ms the cross is up, so that misses do not overlap. The timer looks
// the document and the cross up again instead of keeping the pointers found now.
void pairMissed(Clip& board) {
    GameDocument* doc = hostedGame(board);
    if (!doc) return;
    doc->DisabledFunc();
    refuseTry(board);
    if (Clip* x = board.child("xmark")) x->gotoAndStop(2);
    board.after(kMissMs, [&board] {
        if (GameDocument* d = hostedGame(board)) d->EnabledFunc();
        if (Clip* x = board.child("xmark")) x->gotoAndStop(1);
    });
}

// Puts the cross and the tiles back to frame 1 before wiring them, so a half-finished board starts
// over; the flag is set for a finished board alone. The flag and the opening callback are copied
// into each tile's handler, because the handlers run after this call has returned.
void armPairs(Clip& board, const Flag& flag, const std::function<void()>& open) {
    if (Clip* x = board.child("xmark")) x->gotoAndStop(1);
    for (int k = 1; k <= 4; ++k)
        for (const char* side : {"s", "n"})
            if (Clip* t = board.child(side + std::to_string(k))) {
                t->gotoAndStop(1);
                makeButton(*t);
                t->on(EventType::Tap, board, "find", [&board, k, flag, open](const Event&) { pairFound(board, k, flag, open); });
            }
    if (Clip* wrg = board.child("wrg"))
        wrg->on(EventType::Tap, board, "miss", [&board](const Event&) { pairMissed(board); });
}

// The face's controls: wheels d1, d2, … of `faces` faces, or the row's keys drawn up and down
// with the row of entered keys under them.
std::vector<Placement> codeControls(const PuzzleRow& row) {
    std::vector<Placement> out;
    const std::string face = row.key + ".face.";
    // The makers below copy the art names and face count they need, so they do not depend on the
    // row staying alive.
    if (row.lock.wheels()) {
        for (const std::string& name : row.lock.controls())
            out.push_back(gameArt().placeAt(
                name, face + name,
                [art = row.wheel_art, faces = row.faces] {
                    Timeline w{.frames = faces};
                    // A wheel of ten digits comes round from 9 through 0 to 1.
                    for (int f = 1; f <= faces; ++f) w.art[f] = art + std::to_string(faces == 10 ? f % 10 : f);
                    return std::make_unique<Clip>(w);
                },
                2, 2, 70));
        return out;
    }
    for (const auto& [name, art] : row.key_art)
        out.push_back(gameArt().placeAt(
            name, face + name, [a = art] { return twoFrames(a + "_up", a + "_down"); }, 2, 2, row.key_w));
    // A lock with a single key is laid out as the bell push, its entry row at y 420; any other
    // number of keys puts the row at 458.
    out.push_back(entryRowAt(kEntryX, row.key_art.size() == 1 ? kBellEntryY : kKeypadEntryY, 2, 2));
    return out;
}

// ---------------------------------------------------------------- "main" m2

class MantelClock : public Clip {
public:
    // Frame 1 waits for the two items. Frames 2 to 25 are the clock's own animation, with input
    // switched off at 2 and back on at 25, and 26 is the finished clock. Entering frame 1 with
    // both flags set jumps straight to 26, passing over both input switches.
    MantelClock() : Clip(timeline()) {
        setFrameScript(1, [this] { restFrame(); });
        setFrameScript(2, [this] {
            if (GameDocument* doc = hostedGame(*this)) doc->DisabledFunc();
        });
        setFrameScript(25, [this] {
            if (GameDocument* doc = hostedGame(*this)) doc->EnabledFunc();
        });
        setFrameScript(26, [this] { stop(); });
    }

private:
    // A part going in: frame 1 nothing, then it appears (input off), its last frame "l" input on.
    static std::unique_ptr<Clip> part(int frames, const std::string& art) {
        // Passing `frames` as input_on gives input back on the part's own last frame. The label on
        // that frame lets restFrame show a part already in without playing it again.
        return partAnimation(Timeline{.frames = frames, .labels = {{frames, "l"}}, .art = {{1, ""}, {2, art}}}, frames);
    }
    static Timeline timeline() {
        Timeline tl{.frames = 26, .labels = {{26, "a5"}},
                    .art = {{1, "slot1/close_main_m2_bare"}, {26, "slot1/close_main_m2_running"}}};
        // Both parts are placed up to frame 25; on 26 the close-up's own picture of the running
        // clock takes over from them.
        tl.placements.push_back(Placement{.name = "ss", .make = [] { return part(30, "slot1/close_main_m2_pendulum_part"); },
                                          .first = 1, .last = 25});
        tl.placements.push_back(Placement{.name = "bb", .make = [] { return part(51, "slot1/close_main_m2_hands_part"); },
                                          .first = 1, .last = 25});
        // The hotspot is drawn as the outlines of what is still missing (frame 1 both, 2 the
        // hands, 3 the pendulum) and takes a tap anywhere on the clock, not only on its lines.
        tl.placements.push_back(gameArt().placeAt(
            "mc1", "main_m2.close.mc1",
            [] {
                auto mc = std::make_unique<Clip>(Timeline{.frames = 3,
                                                          .art = {{1, "slot1/clock_wants_both"},
                                                                  {2, "slot1/clock_wants_hands"},
                                                                  {3, "slot1/clock_wants_pendulum"}}});
                mc->setHitArea(Rect{0, 0, 220, 260});
                return mc;
            },
            1, 1, 220));
        return tl;
    }
    void showMissing() {
        // The later flag is tested first. With item 35 in and item 9 not, obj2_hit is false and
        // obj1_hit true, giving frame 2, the outline of the hands; with item 9 in, the result is
        // frame 3 whatever obj1_hit says.
        if (Clip* mc = child("mc1"))
            mc->gotoAndStop(flagSet(*this, Flag{&MyVar3::obj2_hit}) ? 3 : flagSet(*this, Flag{&MyVar3::obj1_hit}) ? 2 : 1);
    }
    void restFrame() {
        stop();
        if (flagSet(*this, Flag{&MyVar3::obj1_hit}) && flagSet(*this, Flag{&MyVar3::obj2_hit})) {
            gotoAndStop(26);
            return;
        }
        Clip* ss = child("ss");
        Clip* bb = child("bb");
        if (ss) ss->gotoAndStop(1);
        if (bb) bb->gotoAndStop(1);
        if (Clip* mc = child("mc1")) {
            makeButton(*mc);
            mc->on(EventType::Tap, *this, "place", [this](const Event&) { placed(); });
        }
        if (ss && flagSet(*this, Flag{&MyVar3::obj1_hit})) ss->gotoAndStop("l");
        if (bb && flagSet(*this, Flag{&MyVar3::obj2_hit})) bb->gotoAndStop("l");
        showMissing();
    }
    void placed() {
        GameDocument* doc = hostedGame(*this);
        if (!doc) return;
        // An item whose flag is already set falls through to the refusal, which returns before the
        // outline is redrawn. A successful use() has set its flag by the time it returns, so the
        // test for both flags below counts the item just placed.
        if (doc->isSelected(35) && !flagSet(*this, Flag{&MyVar3::obj1_hit})) use(35, Flag{&MyVar3::obj1_hit}, "ss");
        else if (doc->isSelected(9) && !flagSet(*this, Flag{&MyVar3::obj2_hit})) use(9, Flag{&MyVar3::obj2_hit}, "bb");
        else if (Clip* mc = child("mc1")) return refuseItem(*mc);
        else return;
        showMissing();
        if (flagSet(*this, Flag{&MyVar3::obj1_hit}) && flagSet(*this, Flag{&MyVar3::obj2_hit})) {
            doc->DisabledFunc();
            // Playing starts at 2 because frame 1 would run restFrame again, which with both flags
            // set jumps to 26 and skips the animation.
            after(kSolvedWaitMs, [this] { gotoAndPlay(2); });
        }
    }
    void use(int item, const Flag& flag, const std::string& part) {
        useUp(*this, item, flag);
        if (Clip* p = child(part)) p->gotoAndPlay(2);
    }
};

// ---------------------------------------------------------------- panel frame 8

class Assembly : public Clip {
public:
    // Frame 1 shows the sockets with whichever halves are in, and frame 2 the joined piece. The
    // halves may go in in either order, each with its own flag, and a return to frame 1 with both
    // in goes straight to frame 2.
    Assembly() : Clip(timeline()) {
        setFrameScript(1, [this] { socketsFrame(); });
        setFrameScript(2, [this] { stop(); });
    }

private:
    static Timeline timeline() {
        Timeline tl{.frames = 2, .art = {{1, "slot1/panel_8_sockets"}, {2, "slot1/panel_8_assembled"}}};
        tl.placements.push_back(gameArt().placeAt(
            "s1", "panel.8.s1", [] { return twoFrames("", "slot1/panel_8_half_left"); }, 1, 1, 300));
        tl.placements.push_back(gameArt().placeAt(
            "s2", "panel.8.s2", [] { return twoFrames("", "slot1/panel_8_half_right"); }, 1, 1, 300));
        // The hotspot lies over the halves, so a half in place never hides it.
        tl.placements.push_back(gameArt().hotspotAt("mc1", "panel.8.mc1", 1, 1));
        return tl;
    }
    void socketsFrame() {
        stop();
        if (flagSet(*this, Flag{&MyVar3::done1_hit}) && flagSet(*this, Flag{&MyVar3::done2_hit})) {
            gotoAndStop(2);
            return;
        }
        if (Clip* s1 = child("s1")) s1->gotoAndStop(flagSet(*this, Flag{&MyVar3::done1_hit}) ? 2 : 1);
        if (Clip* s2 = child("s2")) s2->gotoAndStop(flagSet(*this, Flag{&MyVar3::done2_hit}) ? 2 : 1);
        if (Clip* mc = child("mc1")) {
            makeButton(*mc);
            mc->on(EventType::Tap, *this, "fit", [this](const Event&) { fit(); });
        }
    }
    void fit() {
        GameDocument* doc = hostedGame(*this);
        if (!doc) return;
        if (doc->isSelected(13)) place(13, Flag{&MyVar3::done1_hit}, "s1");
        else if (doc->isSelected(14)) place(14, Flag{&MyVar3::done2_hit}, "s2");
        else if (Clip* mc = child("mc1")) return refuseItem(*mc);
        // obj32_hit marks the joining as done, so the wait is started once. If item 13 goes in
        // first, done2_hit is still false and the tap ends here; fitting 14 later meets the whole
        // condition. Item 37 is not given here: the document sees to that when the panel closes
        // from frame 8.
        if (flagSet(*this, Flag{&MyVar3::done1_hit}) && flagSet(*this, Flag{&MyVar3::done2_hit}) &&
            !flagSet(*this, Flag{&MyVar3::obj32_hit})) {
            setFlag(*this, Flag{&MyVar3::obj32_hit});
            doc->DisabledFunc();
            after(kSolvedWaitMs, [this] {
                // Input has to come back here, since the script on frame 2 does nothing but stop.
                if (GameDocument* d = hostedGame(*this)) d->EnabledFunc();
                gotoAndStop(2);
            });
        }
    }
    void place(int item, const Flag& flag, const std::string& mark) {
        useUp(*this, item, flag);
        if (Clip* m = child(mark)) m->gotoAndStop(2);
    }
};

}  // namespace

std::unique_ptr<Clip> puzzleCloseUp(PuzzleRow row) {
    const bool pairs = row.kind == PuzzleKind::Pairs;
    const bool keys = !pairs && !row.lock.wheels();
    // The study's keys are the names their art is given by, drawn up and down.
    if (row.lock.keys.empty())
        for (const auto& [name, art] : row.key_art) row.lock.keys.push_back(name);
    row.lock.press_frame = true;
    CodeCloseUpRow c{.art = &gameArt(), .key = row.key, .opener = row.opener, .lock = row.lock,
                     .face = pairs ? pairTiles(row.key + ".face.") : codeControls(row), .opened = row.anim_end,
                     .open_wait = kSolvedWaitMs,
                     // The keys stay as they are while the lock waits to open, and the keypad's
                     // end starts the escape rather than giving the scene's zoom-out back.
                     .input_off_waiting = !keys, .frees_view_when_open = !keys,
                     .entered_field = "strr", .answer_field = "strr1",
                     .at_face = row.at_face, .at_open = row.at_open, .at_end = row.at_end};
    // The picture's name is put together from the row: key "main_m1" with a state "x" asks for
    // "close_main_m1_x". Frames without an entry in row.art get no picture from here.
    for (const auto& [frame, state] : row.art) c.pictures[frame] = gameArt().pic("close_" + row.key + "_" + state);
    for (const Placement& p : row.face_parts) c.face.push_back(p);
    for (int item : row.rewards) c.rewards.push_back(Reward(item));
    // The pair board judges its own taps, so it needs the lock's flag to set when it is solved.
    // The flag is captured by value because the callback is used after the row is gone.
    if (pairs)
        c.custom_face = [flag = row.lock.flag](Clip& board, std::function<void()> open) { armPairs(board, flag, open); };
    return codeCloseUp(std::move(c));
}
std::unique_ptr<Clip> mantelClockCloseUp() { return std::make_unique<MantelClock>(); }
std::unique_ptr<Clip> assemblyCloseUp() { return std::make_unique<Assembly>(); }

}  // namespace et::slot1
