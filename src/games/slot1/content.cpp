/*
 * Builds the whole content of one game as data: four linked scenes with their spots, the close-ups
 * behind them, the item table, the bar, the item panel and the rules that open it. slot1Content
 * gathers it all; the row functions describe single close-ups, and closeup() wraps them in
 * factories that build a clip when called. The flags of MyVar3 are the shared state: a flag named
 * by a close-up's stage or lock turns up again in its spot's look rules, so the room and the
 * close-up agree. Items chain the places together, one close-up's reward being what another asks
 * for. Code runs only where a row is not enough: the balance, the medallion socket and the escape
 * door.
 */
#include "games/slot1/content.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/spot_looks.h"
#include "framework/staged_close_up.h"
#include "framework/try_feedback.h"
#include "games/slot1/pieces.h"
#include "games/slot1/places.h"
#include "games/slot1/puzzles.h"
#include "games/slot1/myvar3.h"

namespace et {

using namespace slot1;

namespace {

// ---------------------------------------------------------------- staged close-ups
// Each row: the resting frames in timeline order. A stage: its frame and label, hotspot, item
// (0 = a plain tap), flag, animation frames and label, the resting frame after it. A container
// shows open only from the frame before its rewards appear, so it is never seen open and empty
// while its animation runs out.

// A close-up of spot `key`: its art "slot1/close_<key>_<state>", its parts at "<key>.close.<part>".
StageRow closeRow(const std::string& key, int frames, const std::map<int, std::string>& states, std::vector<Rest> rests,
                  std::vector<Placement> parts = {}) {
    // The row points at the object gameArt() returns and does not copy it, so that object must
    // outlive the rows and the clips made from them. `rests` and `parts` are taken by value and
    // moved in.
    StageRow row{.art = &gameArt(), .place_prefix = key + ".close", .frames = frames, .rests = std::move(rests),
                 .parts = std::move(parts)};
    // Only frames where the picture changes have an entry: f1_m1 runs 54 frames on four pictures,
    // so its resting frame 6 has none of its own and belongs to the stretch that "bird" began at
    // 4.
    for (const auto& [frame, state] : states) row.pictures[frame] = gameArt().pic("close_" + key + "_" + state);
    return row;
}

// The frame numbers depend on each other. Each stage's go_to is the frame after its rest (1 to 2,
// 6 to 7) and its skip is the next rest (6, then 54), with input_on just before that. "open"
// starts at 53 for the reward at 54. Moving one rest means moving its neighbours' numbers too.
StageRow f1m1() {
    return closeRow("f1_m1", 54, {{1, "empty"}, {4, "bird"}, {7, "singing"}, {53, "open"}},
                    {{.frame = 1, .hotspot = "mc6", .item = 20, .flag = Flag{&MyVar3::obj3_hit}, .go_to = 2, .input_on = 5,
                      .skip = 6, .item_back = true},
                     {.frame = 6, .label = "a3", .hotspot = "mc7", .item = 1, .flag = Flag{&MyVar3::obj4_hit}, .go_to = 7,
                      .input_on = 53, .anim_label = "a4", .skip = 54, .item_back = true},
                     {.frame = 54, .label = "a5", .rewards = {10}}});
}

// One stage only, yet three pictures: "turning" at 10 falls inside the animation and has no rest,
// since a picture change needs no stop. Item 25 comes from f2_m5, and the reward 11 is what f2_m3
// asks for first.
StageRow f1m2() {
    return closeRow("f1_m2", 42, {{1, "closed"}, {10, "turning"}, {41, "open"}},
                    {{.frame = 1, .hotspot = "mc8", .item = 25, .flag = Flag{&MyVar3::obj5_hit}, .go_to = 2, .input_on = 41,
                      .skip = 42, .item_back = true},
                     {.frame = 42, .label = "a3", .rewards = {11}}});
}

// Two locks taken in a fixed order: the second hotspot, mc10, belongs to the rest at 22, which is
// where the first lock's animation ends. Item 5 comes from main_m4 and item 29 from f2_m4, so both
// of those come before this reward.
StageRow f1m3() {
    return closeRow("f1_m3", 51, {{1, "locked"}, {12, "silver_open"}, {50, "open"}},
                    {{.frame = 1, .hotspot = "mc9", .item = 5, .flag = Flag{&MyVar3::obj6_hit}, .go_to = 2, .input_on = 21,
                      .skip = 22, .item_back = true},
                     {.frame = 22, .label = "a3", .hotspot = "mc10", .item = 29, .flag = Flag{&MyVar3::obj7_hit}, .go_to = 23,
                      .input_on = 50, .anim_label = "a4", .skip = 51, .item_back = true},
                     {.frame = 51, .label = "a5", .rewards = {12}}});
}

// "f1" m4, frame 16, with both weights on: the beam leans to the heavier 2, and the weights
// (with the medallion halves under them) go down and up with their pans.
void leanBalance(Clip& cl) {
    // One weight alone does not tip the beam: it leans only when both flags are set, so the order
    // in which the weights go on makes no difference to the final picture.
    const bool both = flagSet(cl, Flag{&MyVar3::obj16_hit}) && flagSet(cl, Flag{&MyVar3::obj17_hit});
    if (Clip* beam = cl.child("beam")) beam->gotoAndStop(both ? 2 : 1);
    // The box "f1_m4.close.lean" is used for its y alone, as a distance to move and not as a
    // place.
    const double drop = both ? gameArt().box("f1_m4.close.lean").y : 0;
    // The marks lie at the close-up's origin, their weights placed inside them.
    if (Clip* s1 = cl.child("s1")) s1->setPosition(s1->x(), -drop);
    // The heights are set outright, not added to the present ones, so calling this again does not
    // make the pans drift. The two marks get opposite signs of the same drop, which keeps them in
    // step with the beam.
    if (Clip* s2 = cl.child("s2")) s2->setPosition(s2->x(), drop);
}

// "f1" m4, frame 16: the balance's pans take the weights (marks s1, s2), one per tap.
void curioPans(Clip& cl) {
    // The rest at 16 has no flag or go_to of its own; this check is what leads on to the rest at
    // 18. It asks for the two medallion halves to be taken, not just for the weights to be placed,
    // so neither half is left behind on a pan. Returning here also skips the wiring of the tap.
    if (flagSet(cl, Flag{&MyVar3::obj13_taken}) && flagSet(cl, Flag{&MyVar3::obj14_taken})) {
        cl.gotoAndStop(18);
        return;
    }
    // The marks are set from the flags each time the frame is prepared: a weight placed earlier
    // goes straight to "a1" without playing its drop again, and one not yet placed waits on frame
    // 1.
    for (const auto& [mark, placed] : {std::pair{"s1", Flag{&MyVar3::obj16_hit}}, std::pair{"s2", Flag{&MyVar3::obj17_hit}}})
        if (Clip* m = cl.child(mark)) {
            if (flagSet(cl, placed)) m->gotoAndStop("a1");
            else m->gotoAndStop(1);
        }
    leanBalance(cl);
    Clip* mc = cl.child("mc25");
    if (!mc) return;
    makeButton(*mc);
    // The handler holds `cl` by reference and looks the game up at each tap, so it may only run
    // while the close-up exists.
    mc->on(EventType::Tap, cl, "weigh", [&cl](const Event&) {
        GameDocument* doc = hostedGame(cl);
        if (!doc) return;
        // One hotspot covers both pans, so the selected item picks the pan, not the spot tapped:
        // 16 goes to s1 and 17 to s2. The return after a match keeps it to one weight a tap, and a
        // weight whose flag is already set is passed over.
        for (const auto& [item, flag, mark] : {std::tuple{16, Flag{&MyVar3::obj16_hit}, "s1"}, std::tuple{17, Flag{&MyVar3::obj17_hit}, "s2"}})
            if (doc->isSelected(item) && !flagSet(cl, flag)) {
                useUp(cl, item, flag);
                if (Clip* m = cl.child(mark)) m->gotoAndPlay(2);
                // Has to follow useUp, which is handed the flag that leanBalance reads: on the
                // second weight both flags must count for the beam to tip.
                leanBalance(cl);
                return;
            }
        // Reached when the selection is no weight still to be placed. refuseItem shakes the
        // selected item, or with nothing selected answers for the hotspot itself.
        if (Clip* hot = cl.child("mc25")) refuseItem(*hot);
    });
}

// A weight on one pan: frame 1 still, 2 input off, `on_at` input on, then "a1" with the medallion half.
Placement pan(const std::string& mark, int weight, int half, int on_at) {
    // The factory runs later than this call, so it keeps copies of the mark's name and numbers.
    // With first and last both 16, the mark exists on that frame alone, which is why the code that
    // looks up s1 and s2 allows for null.
    return Placement{
        .name = mark,
        .make = [mark, weight, half, on_at]() -> std::unique_ptr<Clip> {
            // The length follows from `on_at`: pan("s1", 16, 13, 11) makes 12 frames with "a1" on
            // frame 12, the weight showing from frame 2 and the medallion half 13 from frame 12.
            // The half thus appears only once the weight has settled.
            Timeline tl{.frames = on_at + 1, .labels = {{on_at + 1, "a1"}}, .art = {{1, ""}}};
            tl.placements.push_back(gameArt().placeAt(
                "weight", "f1_m4.close." + mark, [weight] { return artClip(gameArt().item(weight)); }, 2));
            tl.placements.push_back(pickUp(half, "f1_m4.close", on_at + 1));
            return partAnimation(std::move(tl), on_at);
        },
        .first = 16,
        .last = 16};
}

// The rests run 1, 16, 18, 24, 67, 90. The one at 16 names no item, hotspot or flag because
// curioPans does its work, with the beam, mc25, s1 and s2 placed on that frame only. Weights 16
// and 17 both come out of f1_m5, so this close-up cannot be finished before that one.
StageRow f1m4() {
    return closeRow("f1_m4", 90,
                    {{1, "locked"}, {9, "open"}, {16, "pans"}, {17, "open"}, {18, "ready"}, {21, "gear"}, {45, "spring"},
                     {80, "done"}},
                    {{.frame = 1, .hotspot = "mc24", .item = 10, .flag = Flag{&MyVar3::obj15_hit}, .go_to = 2, .input_on = 15,
                      .skip = 16},
                     {.frame = 16, .label = "a3", .custom = curioPans},
                     {.frame = 18, .label = "a6", .hotspot = "mc27", .item = 36, .flag = Flag{&MyVar3::obj18_hit}, .go_to = 19,
                      .input_on = 23, .anim_label = "a7", .skip = 24},
                     {.frame = 24, .label = "a8", .hotspot = "mc28", .item = 34, .flag = Flag{&MyVar3::obj19_hit}, .go_to = 25,
                      .input_on = 66, .anim_label = "a9", .skip = 67},
                     {.frame = 67, .label = "a10", .hotspot = "mc29", .item = 24, .flag = Flag{&MyVar3::obj20_hit}, .go_to = 68,
                      .input_on = 89, .anim_label = "a11", .skip = 90},
                     {.frame = 90, .label = "a12", .rewards = {15}}},
                    {gameArt().placeAt("beam", "f1_m4.close.beam",
                                       [] {
                                           return std::make_unique<Clip>(Timeline{
                                               .frames = 2,
                                               .art = {{1, "slot1/balance_level"}, {2, "slot1/balance_leaning"}}});
                                       },
                                       16, 16, 240),
                     gameArt().hotspotAt("mc25", "f1_m4.close.mc25", 16, 16), pan("s1", 16, 13, 11),
                     pan("s2", 17, 14, 15)});
}

// Item 12 is used twice, at 1 and again at 42, and each use names the other's flag in used_up_if,
// so the item is spent only when both are done. The rest at 41 has no hotspot: taking reward 16 is
// what moves on to 42, so the drawer stage cannot begin while the weight still lies in the tray.
StageRow f1m5() {
    return closeRow("f1_m5", 105,
                    {{1, "closed"}, {4, "lid_up"}, {25, "tray_out"}, {42, "lid_up"}, {60, "drawer_open"}, {95, "done"}},
                    {{.frame = 1, .hotspot = "mc30", .item = 12, .flag = Flag{&MyVar3::obj21_hit}, .go_to = 2, .input_on = 5,
                      .skip = 6, .item_back = true, .used_up_if = {Flag{&MyVar3::obj23_hit}}},
                     {.frame = 6, .label = "a3", .hotspot = "mc31", .item = 30, .flag = Flag{&MyVar3::obj22_hit}, .go_to = 7,
                      .input_on = 41, .anim_label = "a4", .skip = 41},
                     {.frame = 41, .label = "a5", .rewards = {16}, .after_taken = 42},
                     {.frame = 42, .label = "a6", .hotspot = "mc33", .item = 12, .flag = Flag{&MyVar3::obj23_hit}, .go_to = 43,
                      .input_on = 76, .anim_label = "a7", .skip = 77, .used_up_if = {Flag{&MyVar3::obj21_hit}}},
                     {.frame = 77, .label = "a8", .hotspot = "mc34", .item = 6, .flag = Flag{&MyVar3::obj24_hit}, .go_to = 78,
                      .input_on = 104, .anim_label = "a9", .skip = 105},
                     {.frame = 105, .label = "a10", .rewards = {17}}});
}

// Item 23 opens three things: this, f2_m2 and the panel for item 18. Each lists the flags of the
// other two in used_up_if, so the item goes with whichever is opened last. A fourth use would have
// to add its flag to all three lists.
StageRow f2m1() {
    return closeRow("f2_m1", 49, {{1, "closed"}, {48, "open"}},
                    {{.frame = 1, .hotspot = "mc11", .item = 23, .flag = Flag{&MyVar3::obj8_hit}, .go_to = 2, .input_on = 48,
                      .skip = 49, .item_back = true, .used_up_if = {Flag{&MyVar3::obj28_hit}, Flag{&MyVar3::obj9_hit}}},
                     {.frame = 49, .label = "a3", .rewards = {20}}});
}

// The second of item 23's three uses; its used_up_if holds obj28_hit and obj8_hit, the flags of
// the other two. The reward 28 is the first piece asked for by the panel of item 22.
StageRow f2m2() {
    return closeRow("f2_m2", 61, {{1, "closed"}, {60, "open"}},
                    {{.frame = 1, .hotspot = "mc12", .item = 23, .flag = Flag{&MyVar3::obj9_hit}, .go_to = 2, .input_on = 60,
                      .skip = 61, .item_back = true, .used_up_if = {Flag{&MyVar3::obj28_hit}, Flag{&MyVar3::obj8_hit}}},
                     {.frame = 61, .label = "a3", .rewards = {28}}});
}

// Three stages in a row: item 11, then item 27, then a plain tap, as the rest at 13 names no item.
// That last step therefore sets a Click flag, and the spot's look shows open only from that one.
StageRow f2m3() {
    return closeRow("f2_m3", 41, {{1, "stuck"}, {4, "oiled"}, {10, "ring"}, {25, "open"}},
                    {{.frame = 1, .hotspot = "mc13", .item = 11, .flag = Flag{&MyVar3::obj10_hit}, .go_to = 2, .input_on = 5,
                      .skip = 6},
                     {.frame = 6, .label = "a3", .hotspot = "mc14", .item = 27, .flag = Flag{&MyVar3::obj11_hit}, .go_to = 7,
                      .input_on = 12, .anim_label = "a4", .skip = 13},
                     {.frame = 13, .label = "a5", .hotspot = "mc15", .flag = Flag{&MyVar3::Click2}, .go_to = 14, .input_on = 40,
                      .anim_label = "a6", .skip = 41},
                     {.frame = 41, .label = "a7", .rewards = {24}}});
}

StageRow f2m4() {
    return closeRow("f2_m4", 34, {{1, "closed"}, {33, "open"}},
                    {{.frame = 1, .hotspot = "mc16", .item = 7, .flag = Flag{&MyVar3::obj12_hit}, .go_to = 2, .input_on = 33,
                      .skip = 34},
                     {.frame = 34, .label = "a3", .rewards = {29}}});
}

// There is no reward here; the result is the flag itself. main_m4 lists obj13_hit as its `ready`,
// and the spot in the room stays open until that lock is solved.
StageRow f3m2() {
    return closeRow("f3_m2", 18, {{1, "dark"}, {9, "lit"}},
                    {{.frame = 1, .hotspot = "mc20", .item = 3, .flag = Flag{&MyVar3::obj13_hit}, .go_to = 2, .input_on = 17,
                      .skip = 18},
                     {.frame = 18, .label = "a3"}});
}

// Item 31 comes from f3_m1, and the reward 32 is the last of the three pieces that the panel of
// item 22 takes.
StageRow f3m4() {
    return closeRow("f3_m4", 66, {{1, "closed"}, {65, "open"}},
                    {{.frame = 1, .hotspot = "mc22", .item = 31, .flag = Flag{&MyVar3::obj14_hit}, .go_to = 2, .input_on = 65,
                      .skip = 66},
                     {.frame = 66, .label = "a3", .rewards = {32}}});
}

// "main" m3: a plain tap opens the cupboard.
StageRow mainM3() {
    // No item and no reward: what counts is Click1, which the bell lock f3_m3 needs before it
    // accepts its answer.
    return closeRow("main_m3", 14, {{1, "closed"}, {5, "opening"}, {10, "open"}},
                    {{.frame = 1, .hotspot = "mc4", .flag = Flag{&MyVar3::Click1}, .go_to = 2, .input_on = 13, .skip = 14},
                     {.frame = 14, .label = "a3"}});
}

// ---------------------------------------------------------------- puzzles

std::map<std::string, std::string> keypadKeys() {
    // The order matters: the position gives the key its name, so "sun" is m1, "moon" m4 and "star"
    // m6. f3_m5 spells its answer in those names, so swapping two symbols here changes the
    // solution the player has to find.
    static const char* kSymbols[] = {"sun", "leaf", "crown", "moon", "anchor", "star", "heart", "key", "bell"};
    std::map<std::string, std::string> keys;
    for (int k = 0; k < 9; ++k) keys["m" + std::to_string(k + 1)] = std::string("slot1/key_") + kSymbols[k];
    return keys;
}

// Three wheels, one for each target. `ready` holds solve6, the flag of the pairs puzzle f2_m6, so
// the right digits open this only after that puzzle is done. Frame 2 is the face with the wheels;
// the opening runs from 3 to anim_end, and the reward is item 4.
PuzzleRow mainM1() {
    return {.key = "main_m1", .opener = "mc1", .wheel_art = "slot1/wheel_digit_", .faces = 10,
            .lock = {.targets = {6, 2, 3}, .ready = {Flag{&MyVar3::solve6}}, .flag = Flag{&MyVar3::solve1}}, .anim_end = 27, .rewards = {4},
            .art = {{1, "closed"}, {2, "face"}, {3, "closed"}, {10, "opening"}, {20, "open"}}};
}

// A single wheel of eight symbols, so it could be hit by trying them in turn; `ready` asks for
// obj13_hit from f3_m2 first. Its reward 5 opens the first lock of f1_m3.
PuzzleRow mainM4() {
    return {.key = "main_m4", .opener = "mc5", .wheel_art = "slot1/wheel_symbol_", .faces = 8,
            .lock = {.targets = {4}, .ready = {Flag{&MyVar3::obj13_hit}}, .flag = Flag{&MyVar3::solve4}}, .anim_end = 33, .rewards = {5},
            .art = {{1, "closed"}, {2, "face"}, {3, "closed"}, {12, "opening"}, {24, "open"}}};
}

// The only wheels here with 12 faces, and so the only ones where a target of 10 is in range beside
// the ten-faced ones' digits. The three rewards serve three places: 25 in f1_m2, 26 as an item
// with its own panel, 27 in f2_m3.
PuzzleRow f2m5() {
    return {.key = "f2_m5", .opener = "mc17", .wheel_art = "slot1/wheel_digit_", .faces = 12,
            .lock = {.targets = {10, 5}, .ready = {Flag{&MyVar3::obj2_hit}}, .flag = Flag{&MyVar3::solve2}}, .anim_end = 14, .rewards = {25, 26, 27},
            .art = {{1, "closed"}, {2, "face"}, {3, "closed"}, {7, "opening"}, {11, "open"}}};
}

// Two wheels around a socket. The lock waits for obj32_hit, and on opening it takes item 37 out of
// the player's hands, so the medallion can have no use after this.
PuzzleRow f3m1() {
    return {.key = "f3_m1", .opener = "mc19", .wheel_art = "slot1/wheel_digit_", .faces = 10,
            .lock = {.targets = {8, 6}, .ready = {Flag{&MyVar3::obj32_hit}}, .flag = Flag{&MyVar3::Click3},
                     .also = [](Clip& c) {
                         if (GameDocument* doc = hostedGame(c)) doc->takeAwayItem(37);  // the medallion stays in the lock
                     }},
            .anim_end = 19, .rewards = {31},
            .art = {{1, "closed"}, {2, "face"}, {3, "closed"}, {8, "opening"}, {14, "open"}},
            // The socket between the drums glows once the medallion is whole: until then the
            // drums' answer is refused, and the socket's split disc says what it waits for.
            .face_parts = {gameArt().placeAt("socket", "f3_m1.face.socket",
                                   [] { return std::make_unique<Clip>(Timeline{.frames = 2, .art = {{1, ""},
                                                                         {2, "slot1/medallion_socket_lit"}}}); },
                                   2, 2, 240)},
            .at_face = [](Clip& c) {
                // Reads the same flag as the lock's `ready`, so a lit socket means the drums'
                // answer will be accepted. If one of the two changes, the other has to change with
                // it.
                if (Clip* socket = c.child("socket")) socket->gotoAndStop(flagSet(c, Flag{&MyVar3::obj32_hit}) ? 2 : 1);
            }};
}

// A key lock with a single key: the sequence is the key's name written six times, so the answer is
// six taps on the bell. Click1, from the cupboard main_m3, has to be set before it counts.
PuzzleRow f3m3() {
    return {.key = "f3_m3", .opener = "mc21", .key_art = {{"m1", "slot1/bell"}}, .key_w = 190,
            .lock = {.sequence = "m1m1m1m1m1m1", .ready = {Flag{&MyVar3::Click1}}, .flag = Flag{&MyVar3::solve3}},
            .anim_end = 22, .rewards = {30},
            .art = {{1, "closed"}, {2, "face"}, {3, "closed"}, {10, "opening"}, {17, "open"}}};
}

// The sequence is key names run together: m6, m1, m4, which keypadKeys makes star, sun, moon.
// `ready` is the flag set by unlocking the diary in its panel. There are no rewards, as the way
// out follows at once.
PuzzleRow f3m5() {
    return {.key = "f3_m5", .opener = "mc23", .key_art = keypadKeys(),
            .lock = {.sequence = "m6m1m4", .ready = {Flag{&MyVar3::obj27_hit}}, .flag = Flag{&MyVar3::solve5},
                     .also = [](Clip& c) {
                         if (GameDocument* doc = hostedGame(c)) doc->takeAwayItem(19);  // the diary has done its work
                     }},
            .anim_end = 32,
            .art = {{1, "closed"}, {2, "face"}, {3, "solved"}},
            .at_open = [](Clip& c) {
                if (GameDocument* doc = hostedGame(c)) doc->takeAwayItem(19);
            },
            // The keypad's end starts the escape on its spot.
            .at_end = [](Clip& c) {
                // The close-up sits on frame 2 of the door spot alone, so playing on from 3 leaves
                // it behind. Keep this the last step: `c` should not be touched afterwards.
                if (Clip* spot = c.parent()) spot->gotoAndPlay(3);
            }};
}

// A pairs puzzle needs no targets, sequence or `ready`: it can be played from the start. Its flag
// solve6 is what main_m1 waits for, and its three rewards include item 23, the one with three
// uses.
PuzzleRow f2m6() {
    return {.key = "f2_m6", .kind = PuzzleKind::Pairs, .opener = "mc40", .lock = {.flag = Flag{&MyVar3::solve6}}, .anim_end = 12,
            .rewards = {21, 22, 23}, .art = {{1, "closed"}, {2, "face"}, {3, "closed"}, {7, "solved"}}};
}

// ---------------------------------------------------------------- spots

template <class Row>
std::function<std::unique_ptr<Clip>()> closeup(Row (*row)()) {
    // The row type picks the builder at compile time, so a row function of the wrong kind does not
    // build. row() is called inside the factory, which gives every opening of the close-up a fresh
    // row.
    if constexpr (std::is_same_v<Row, StageRow>) return [row] { return stagedCloseUp(row()); };
    else return [row] { return puzzleCloseUp(row()); };
}

SpotRow spot(int k, const std::string& key, SpotLooks looks, AllOf closed_when) {
    // The key is filled in here, so the tables below give it once and the looks cannot end up with
    // a different one.
    looks.key = key;
    return lookingSpotRow(gameArt(), k, std::move(looks), std::move(closed_when));
}

// A reward lying in a look until taken.
LookPart P(int frame, int item) { return lookReward(gameArt(), frame, item); }
// A reward ("o" N) on frame 2 of the mark `mark`, which shows once `placed` is set.
LookPart P(int frame, int item, std::string mark, Flag placed) {
    // The names are built from the item number: item 13 on mark s1 becomes "o13" at place
    // "obj13_0". `placed` is the flag of the weight on that pan, so the half does not show in the
    // room before its weight is on.
    const std::string n = std::to_string(item);
    LookPart p = lookReward(gameArt(), frame, item, "o" + n);
    p.place = "obj" + n + "_0";
    p.mark = std::move(mark);
    p.mark_when = std::move(placed);
    return p;
}

// "f3" m5: the keypad, then on frames 3 to 73 the door opening and the way out.
std::unique_ptr<SpotClip> doorSpot() {
    // The same box gives the spot its position in scenes(), which is why its corner is needed
    // below: art at -x, -y inside a spot standing at x, y lands on the stage's own origin.
    const Rect at = gameArt().box("f3_m5.look");
    Timeline tl{.frames = 73, .art = {{1, gameArt().lookArt("f3_m5", gameArt().looks("f3_m5")[1])}}};
    tl.placements.push_back(Placement{.name = "cl", .make = closeup(f3m5), .first = 2, .last = 2});
    // The door's opening covers the whole wall: drawn in stage coordinates, from the spot's corner.
    const std::pair<int, int> steps[] = {{3, 25}, {26, 50}, {51, 73}};
    // The three ranges must join without a gap and end on the timeline's last frame: 3 to 25, 26
    // to 50, 51 to 73. A frame left out would show no door at all.
    for (int i = 0; i < 3; ++i)
        tl.placements.push_back(placeArt({.name = "door", .art = "slot1/escape_" + std::to_string(i + 1),
                                          .first = steps[i].first, .last = steps[i].second, .x = -at.x, .y = -at.y}));
    auto s = std::make_unique<SpotClip>(tl);
    // The frame scripts keep this plain pointer. It stays good after the unique_ptr is handed on,
    // because the clip itself does not move and the scripts belong to it.
    SpotClip* raw = s.get();
    raw->setFrameScript(1, [raw] {
        // Holds the spot on its look; without it the timeline would run on into the keypad on
        // frame 2. The stop comes before the check so that gotoAndPlay can set it going again.
        raw->stop();
        // Only as the room's look: a game resumed zoomed into the keypad first shows its
        // close-up, and the door opens once the player zooms out (input stays on till then).
        GameDocument* doc = hostedGame(*raw);
        if (flagSet(*raw, Flag{&MyVar3::solve5}) && doc && doc->TopCount() != 5) raw->gotoAndPlay(3);
    });
    // Both ways into the escape pass here: the keypad's at_end, and frame 1 when the lock was
    // already solved. Input goes off for the whole run, and frame 73 turns it on again.
    raw->setFrameScript(3, [raw] {
        GameDocument* doc = hostedGame(*raw);
        if (!doc) return;
        doc->DisabledFunc();
        // The buttons live at two levels: Down_btn belongs to the view two parents up from this
        // spot, Left_btn and Right_btn to the game document. Any of them may be absent, so each is
        // checked.
        Clip* group = raw->parent();
        if (Clip* view = group ? group->parent() : nullptr)
            if (Clip* down = view->child("Down_btn")) down->setVisible(false);
        if (Clip* l = doc->child("Left_btn")) l->setVisible(false);
        if (Clip* r = doc->child("Right_btn")) r->setVisible(false);
    });
    // Input comes back before the jump to "finalpages", or the last page would open with it still
    // off. The jump stands last because it leaves the scene this spot belongs to.
    raw->setFrameScript(73, [raw] {
        raw->stop();
        GameDocument* doc = hostedGame(*raw);
        if (!doc) return;
        doc->EnabledFunc();
        doc->allremovedfuns();
        doc->gotoAndStop("finalpages");
    });
    return s;
}

// The scenes form a line, not a ring: main, f1, f2, f3, with an empty name at either end. A look
// rule reads: from this frame, with all these flags set, go to that frame. No rule leads to frame
// 2, which is left for the close-up.
std::vector<SceneRow> scenes() {
    SceneRow main{.label = "main", .right = "f1", .left = ""};
    // The clock main_m2 can be completed in either order: obj2_hit then obj1_hit goes 1, 3, 5, and
    // the other way round 1, 4, 5.
    main.spots = {
        spot(1, "main_m1", {.rules = {{1, {Flag{&MyVar3::solve1}}, 3}}, .parts = {P(3, 4)}, .closeup = closeup(mainM1)},
             {Flag{&MyVar3::obj4_taken}}),
        spot(2, "main_m2",
             // With its hands and its pendulum both in, the clock runs in the room too.
             {.rules = {{1, {Flag{&MyVar3::obj2_hit}}, 3},
                        {1, {Flag{&MyVar3::obj1_hit}}, 4},
                        {3, {Flag{&MyVar3::obj1_hit}}, 5},
                        {4, {Flag{&MyVar3::obj2_hit}}, 5}},
              .closeup = [] { return mantelClockCloseUp(); }},
             // Open until the clock safe is open and the pendulum is in too: closing it with the
             // safe alone would leave the pendulum nowhere to go.
             {Flag{&MyVar3::solve2}, Flag{&MyVar3::obj1_hit}}),
        spot(3, "main_m3", {.rules = {{1, {Flag{&MyVar3::Click1}}, 3}}, .closeup = closeup(mainM3)},
             {Flag{&MyVar3::solve3}}),
        spot(4, "main_m4", {.rules = {{1, {Flag{&MyVar3::solve4}}, 3}}, .parts = {P(3, 5)}, .closeup = closeup(mainM4)},
             {Flag{&MyVar3::obj5_taken}}),
    };
    SceneRow f1{.label = "f1", .right = "f2", .left = "main"};
    // Frame numbers are not the order of progress: the finished look is 3 throughout, so f1_m4
    // runs 1, 4, 5, 6, 7, 3 and f1_m5 runs 1, 4, 5, 6, 3. In f1_m4 the halves 13 and 14 are listed
    // on both 4 and 5, so one not yet taken is still there once both weights are on.
    f1.spots = {
        spot(1, "f1_m1",
             {.rules = {{1, {Flag{&MyVar3::obj4_hit}}, 3}, {1, {Flag{&MyVar3::obj3_hit}}, 4}, {4, {Flag{&MyVar3::obj4_hit}}, 3}}, .parts = {P(3, 10)},
              .closeup = closeup(f1m1)},
             {Flag{&MyVar3::obj10_taken}}),
        spot(2, "f1_m2", {.rules = {{1, {Flag{&MyVar3::obj5_hit}}, 3}}, .parts = {P(3, 11)}, .closeup = closeup(f1m2)},
             {Flag{&MyVar3::obj11_taken}}),
        spot(3, "f1_m3",
             {.rules = {{1, {Flag{&MyVar3::obj7_hit}}, 3}, {1, {Flag{&MyVar3::obj6_hit}}, 4}, {4, {Flag{&MyVar3::obj7_hit}}, 3}}, .parts = {P(3, 12)},
              .closeup = closeup(f1m3)},
             {Flag{&MyVar3::obj12_taken}}),
        spot(4, "f1_m4",
             {.rules = {{1, {Flag{&MyVar3::obj15_hit}}, 4},
                        {4, {Flag{&MyVar3::obj16_hit}, Flag{&MyVar3::obj17_hit}}, 5},
                        {5, {Flag{&MyVar3::obj18_hit}}, 6},
                        {6, {Flag{&MyVar3::obj19_hit}}, 7}, {7, {Flag{&MyVar3::obj20_hit}}, 3}},
              .parts = {P(4, 13, "s1", Flag{&MyVar3::obj16_hit}), P(4, 14, "s2", Flag{&MyVar3::obj17_hit}), P(5, 13), P(5, 14), P(3, 15)},
              .closeup = closeup(f1m4)},
             {Flag{&MyVar3::obj15_taken}}),
        spot(5, "f1_m5",
             {.rules = {{1, {Flag{&MyVar3::obj21_hit}}, 4},
                        {4, {Flag{&MyVar3::obj22_hit}}, 5},
                        {5, {Flag{&MyVar3::obj23_hit}}, 6},
                        {6, {Flag{&MyVar3::obj24_hit}}, 3}},
              .parts = {P(5, 16), P(3, 17)}, .closeup = closeup(f1m5)},
             {Flag{&MyVar3::obj17_taken}}),
    };
    SceneRow f2{.label = "f2", .right = "f3", .left = "f1"};
    // Where several rules leave frame 1, the one furthest along comes first: f2_m3 checks Click2,
    // then obj11_hit, then obj10_hit, so a spot shown late in the game goes to its latest look.
    // f2_m6 also waits for solve1 before it closes, so emptying it is not enough while main_m1 is
    // unsolved.
    f2.spots = {
        spot(1, "f2_m1", {.rules = {{1, {Flag{&MyVar3::obj8_hit}}, 3}}, .parts = {P(3, 20)}, .closeup = closeup(f2m1)},
             {Flag{&MyVar3::obj20_taken}}),
        spot(2, "f2_m2", {.rules = {{1, {Flag{&MyVar3::obj9_hit}}, 3}}, .parts = {P(3, 28)}, .closeup = closeup(f2m2)},
             {Flag{&MyVar3::obj28_taken}}),
        spot(3, "f2_m3",
             {.rules = {{1, {Flag{&MyVar3::Click2}}, 3},
                        {1, {Flag{&MyVar3::obj11_hit}}, 4},
                        {1, {Flag{&MyVar3::obj10_hit}}, 5},
                        {4, {Flag{&MyVar3::Click2}}, 3},
                        {5, {Flag{&MyVar3::obj11_hit}}, 4}},
              .parts = {P(3, 24)}, .closeup = closeup(f2m3)},
             {Flag{&MyVar3::obj24_taken}}),
        spot(4, "f2_m4", {.rules = {{1, {Flag{&MyVar3::obj12_hit}}, 3}}, .parts = {P(3, 29)}, .closeup = closeup(f2m4)},
             {Flag{&MyVar3::obj29_taken}}),
        spot(5, "f2_m5", {.rules = {{1, {Flag{&MyVar3::solve2}}, 3}},
                          .parts = {P(3, 25), P(3, 26), P(3, 27)}, .closeup = closeup(f2m5)},
             {Flag{&MyVar3::obj25_taken}, Flag{&MyVar3::obj26_taken}, Flag{&MyVar3::obj27_taken}}),
        spot(6, "f2_m6", {.rules = {{1, {Flag{&MyVar3::solve6}}, 3}},
                          .parts = {P(3, 21), P(3, 22), P(3, 23)}, .closeup = closeup(f2m6)},
             {Flag{&MyVar3::solve1}, Flag{&MyVar3::obj21_taken}, Flag{&MyVar3::obj22_taken}, Flag{&MyVar3::obj23_taken}}),
    };
    SceneRow f3{.label = "f3", .right = "", .left = "f2"};
    // f3_m2 stays open after its own step is done, until main_m4 is solved. The door, number 5,
    // does not go through spot(): doorSpot brings its own frames and scripts instead of look
    // rules.
    f3.spots = {
        spot(1, "f3_m1", {.rules = {{1, {Flag{&MyVar3::Click3}}, 3}}, .parts = {P(3, 31)}, .closeup = closeup(f3m1)},
             {Flag{&MyVar3::obj31_taken}}),
        spot(2, "f3_m2", {.rules = {{1, {Flag{&MyVar3::obj13_hit}}, 3}}, .closeup = closeup(f3m2)},
             {Flag{&MyVar3::solve4}}),
        spot(3, "f3_m3", {.rules = {{1, {Flag{&MyVar3::solve3}}, 3}}, .parts = {P(3, 30)}, .closeup = closeup(f3m3)},
             {Flag{&MyVar3::obj30_taken}}),
        spot(4, "f3_m4", {.rules = {{1, {Flag{&MyVar3::obj14_hit}}, 3}}, .parts = {P(3, 32)}, .closeup = closeup(f3m4)},
             {Flag{&MyVar3::obj32_taken}}),
        SpotRow{.number = 5, .x = gameArt().box("f3_m5.look").x, .y = gameArt().box("f3_m5.look").y, .make = doorSpot,
                .closed_when = {Flag{&MyVar3::solve5}}},
    };
    // Loose items lie in the scene views, under the spots.
    main.extras = {pickUp(1, "main.loose"), pickUp(3, "main.loose")};
    f1.extras = {pickUp(6, "f1.loose"), pickUp(7, "f1.loose"), pickUp(9, "f1.loose")};
    // Items 18 and 19 have close-ups of their own, on panel frames 5 and 3.
    f2.extras = {pickUp(18, "f2.loose"), pickUp(19, "f2.loose")};
    return {main, f1, f2, f3};
}

// ---------------------------------------------------------------- item close-ups (panel frames 3 to 7)

StageRow panelRow(int frame, int examined, int frames, const std::map<int, std::string>& states, std::vector<Rest> rests) {
    // `frame` only names the art and the places here ("panel_3_locked", "panel.3"); it does not
    // put the row on that frame. `examined` is the item the panel belongs to and must match the
    // item given for the same frame in the close_ups rules: 3 and 19, 4 and 26, 5 and 18, 6 and
    // 22, 7 and 4.
    const std::string n = std::to_string(frame);
    StageRow row{.art = &gameArt(), .place_prefix = "panel." + n, .frames = frames, .rests = std::move(rests),
                 .examined = examined};
    for (const auto& [f, state] : states) row.pictures[f] = gameArt().pic("panel_" + n + "_" + state);
    return row;
}

std::vector<Placement> panelParts() {
    std::vector<StageRow> rows = {
        panelRow(3, 19, 138, {{1, "locked"}, {60, "open"}},
                 // Input comes back as the diary shows open (frame 60); the rest of its run to the
                 // resting frame changes nothing on screen, so the close button answers at once.
                 {{.frame = 1, .hotspot = "mc46", .item = 33, .flag = Flag{&MyVar3::obj27_hit}, .go_to = 2, .input_on = 60,
                   .skip = 138, .deselect = true},
                  {.frame = 138, .label = "a3"}}),
        panelRow(4, 26, 15, {{1, "closed"}, {8, "open"}},
                 {{.frame = 1, .hotspot = "mc45", .item = 15, .flag = Flag{&MyVar3::obj26_hit}, .go_to = 2, .input_on = 14,
                   .skip = 15, .deselect = true},
                  {.frame = 15, .label = "a3", .rewards = {33}}}),
        panelRow(5, 18, 41, {{1, "closed"}, {20, "open"}},
                 {{.frame = 1, .hotspot = "mc47", .item = 23, .flag = Flag{&MyVar3::obj28_hit}, .go_to = 2, .input_on = 40,
                   .skip = 41, .item_back = true, .used_up_if = {Flag{&MyVar3::obj8_hit}, Flag{&MyVar3::obj9_hit}}},
                  {.frame = 41, .label = "a3", .rewards = {34}}}),
        panelRow(6, 22, 59, {{1, "square"}, {8, "circle"}, {30, "triangle"}, {52, "open"}},
                 {{.frame = 1, .hotspot = "mc48", .item = 28, .flag = Flag{&MyVar3::obj29_hit}, .go_to = 2, .input_on = 14,
                   .skip = 15, .deselect = true},
                  {.frame = 15, .label = "a3", .hotspot = "mc49", .item = 21, .flag = Flag{&MyVar3::obj30_hit}, .go_to = 16,
                   .input_on = 44, .anim_label = "a4", .skip = 45, .deselect = true},
                  {.frame = 45, .label = "a5", .hotspot = "mc50", .item = 32, .flag = Flag{&MyVar3::obj31_hit}, .go_to = 46,
                   .input_on = 58, .anim_label = "a6", .skip = 59, .deselect = true},
                  {.frame = 59, .label = "a7", .rewards = {35}}}),
        panelRow(7, 4, 12, {{1, "closed"}, {6, "open"}},
                 {{.frame = 1, .hotspot = "mc44", .flag = Flag{&MyVar3::open2}, .go_to = 2, .input_on = 11, .skip = 12},
                  {.frame = 12, .label = "a3", .rewards = {36}}}),
    };
    std::vector<Placement> parts;
    // The rows take their frames by position, from 3 up, so their order above has to follow the
    // numbers they pass to panelRow. A row put in the middle would shift those after it onto the
    // wrong frames.
    int frame = 3;
    for (StageRow& r : rows) {
        // Each factory keeps its own copy of the row, because `rows` is gone when this function
        // returns. All the clips can share the name "cl", as each is placed on a single frame of
        // its own.
        parts.push_back(Placement{.name = "cl", .make = [r] { return stagedCloseUp(r); }, .first = frame, .last = frame});
        ++frame;
    }
    // Frame 8 comes after the five staged rows and has its own builder; both the loose halves 13
    // and 14 and the whole item 37 open it.
    parts.push_back(Placement{.name = "cl", .make = [] { return assemblyCloseUp(); }, .first = 8, .last = 8});
    return parts;
}

}  // namespace

GameContent slot1Content() {
    GameContent c;
    c.scenes = scenes();
    for (int n = 1; n <= 37; ++n) {
        ItemRow item{.id = n, .art = gameArt().item(n)};
        // The unused numbers still get a row, so that the row at position n - 1 is always item n.
        if (n == 2 || n == 8) item.art = "";  // never given in this game
        if (n == 37) {
            // The medallion's frame; its two halves are the marks s1, s2 (StarVis).
            item.art = "slot1/item_37_ring";
            item.parts = {placeArt({.name = "s1", .art = gameArt().item(13), .visible = false}),
                          placeArt({.name = "s2", .art = gameArt().item(14), .visible = false})};
        }
        c.items.push_back(item);
    }
    c.bar = verticalBar(6, 84, 4, 6);
    const Rect panel = gameArt().box("panel");
    // Frame 1 is the closed panel; frames 3 to 8 draw their card in their clip; frame 2 is unused.
    c.panel = {.x = panel.x, .y = panel.y, .art = {"", "", "", "", "", "", "", ""}, .parts = panelParts(),
               .close_x = 596, .close_y = -18};
    // The close-up rule: item, panel frame, frames that block it, flags that block it.
    c.close_ups = {
        {.items = {19}, .frame = 3, .blocked_by = {2, 4, 5, 6, 7, 8}},
        {.items = {26}, .frame = 4, .blocked_by = {2, 3, 5, 6, 7, 8}},
        {.items = {18}, .frame = 5, .blocked_by = {2, 3, 4, 6, 7, 8}},
        {.items = {22}, .frame = 6, .blocked_by = {2, 3, 4, 5, 7, 8}},
        {.items = {4}, .frame = 7, .blocked_by = {2, 3, 4, 5, 6, 8}},
        {.items = {13, 14}, .frame = 8, .blocked_by = {2, 4, 5, 6, 7}, .unless_any = {Flag{&MyVar3::done1_hit}, Flag{&MyVar3::done2_hit}}},
        {.items = {37}, .frame = 8, .blocked_by = {2, 3, 4, 5, 6, 8}},
    };
    return c;
}

}  // namespace et
