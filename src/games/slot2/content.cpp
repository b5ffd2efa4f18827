#include "games/slot2/content.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/pick_up.h"
#include "framework/spot_looks.h"
#include "framework/staged_close_up.h"
#include "games/slot2/places.h"
#include "games/slot2/puzzles.h"
#include "games/slot2/myvar1.h"

namespace et {

using namespace slot2;

namespace {

// ---------------------------------------------------------------- the shared build's places
// Each row: the art from its key frame on, the resting frame, the steps (frame, hotspot,
// item or 0 for a plain tap, flag, the frame it goes to), the animations (input off, on)
// and what the resting frame holds.

std::string closeArt(const std::string& key, const std::string& state) { return "slot2/close_" + key + "_" + state; }

// A use place: its art from key frames on, its stages, and what its resting frame ("a3",
// the last) holds. An animation fades its last picture in over its first.
StageRow useRow(std::string place_prefix, std::map<int, std::string> pictures, int rest, std::vector<Rest> stages,
                std::vector<Reward> rewards, Flag clue = {}, std::map<int, std::string> labels = {}, int examined = 0) {
    stages.push_back({.frame = rest, .label = "a3", .rewards = std::move(rewards), .clue = std::move(clue)});
    for (Rest& r : stages) {
        if (r.hotspot.empty()) continue;
        if (!r.skip) r.skip = rest;
        if (r.item) r.deselect = true;
    }
    return {.art = &gameArt(), .place_prefix = std::move(place_prefix), .frames = rest, .pictures = std::move(pictures),
            .labels = std::move(labels), .rests = std::move(stages), .fades = true, .examined = examined};
}

// A stage: `item` (0: a plain tap) on `hotspot` on `frame`, then the frames from `go_to`,
// playing with input off until `input_on` (0: stopping at `go_to`).
Rest stage(int frame, std::string hotspot, int item, Flag flag, int go_to, int input_on, int skip = 0) {
    return {.frame = frame, .hotspot = std::move(hotspot), .item = item, .flag = std::move(flag), .go_to = go_to,
            .input_on = input_on, .skip = skip};
}

// A white diamond lying in a resting frame: a counting pick-up of item 15.
Reward diamond(const std::string& name, Flag taken) {
    return {name, {.item = 15, .flag = std::move(taken), .counting = true}};
}
Reward pt(const std::string& name, int item) { return {name, {.item = item}}; }

// A one-step use place: item `item` at `mc1` plays from frame 2 to the resting frame.
StageRow oneStep(const std::string& key, int item, Flag flag, int enable, int rest, std::vector<Reward> rewards,
                 const std::string& before, const std::string& after, Flag clue = {}) {
    return useRow(key + ".close", {{1, closeArt(key, before)}, {(2 + enable) / 2, closeArt(key, after)}}, rest,
                  {stage(1, "mc1", item, std::move(flag), 2, enable)}, std::move(rewards), std::move(clue));
}

StageRow mainM1() { return oneStep("main_m1", 1, Flag{&MyVar1::obj1_hit}, 30, 31, {pt("pt2", 2)}, "closed", "open"); }

StageRow mainM2() {
    return useRow("main_m2.close",
                  {{1, closeArt("main_m2", "rusty")}, {2, closeArt("main_m2", "oiled")}, {28, closeArt("main_m2", "open")}},
                  54, {stage(1, "mc1", 4, Flag{&MyVar1::obj4_hit}, 2, 0, 2), stage(2, "mc2", 5, Flag{&MyVar1::obj5_hit}, 3, 53)},
                  {pt("pt2", 6)});
}

StageRow f1m2() { return oneStep("f1_m2", 6, Flag{&MyVar1::obj6_hit}, 28, 29, {pt("pt2", 11)}, "closed", "open"); }
StageRow f1m5() { return oneStep("f1_m5", 9, Flag{&MyVar1::obj9_hit}, 40, 41, {}, "off", "on", Flag{&MyVar1::hint1}); }
StageRow f2m1() { return oneStep("f2_m1", 8, Flag{&MyVar1::obj8_hit}, 32, 33, {pt("pt2", 5)}, "tied", "open"); }
StageRow f2m3() { return oneStep("f2_m3", 2, Flag{&MyVar1::obj2_hit}, 21, 22, {pt("pt2", 14)}, "closed", "open"); }
StageRow f3m1() { return oneStep("f3_m1", 19, Flag{&MyVar1::obj19_hit}, 36, 37, {}, "dark", "lit", Flag{&MyVar1::hint2}); }
StageRow f4m1() {
    return oneStep("f4_m1", 7, Flag{&MyVar1::obj7_hit}, 16, 17, {diamond("diamond2", Flag{&MyVar1::diamond2_taken})},
                   "nailed", "open");
}
StageRow f4m3() { return oneStep("f4_m3", 20, Flag{&MyVar1::obj20_hit}, 41, 42, {pt("pt2", 12)}, "bolted", "open"); }
StageRow f5m1() { return oneStep("f5_m1", 17, Flag{&MyVar1::obj17_hit}, 34, 35, {pt("pt2", 22)}, "planted", "dug"); }

StageRow f3m2() {
    return useRow("f3_m2.close",
                  {{1, closeArt("f3_m2", "bare")}, {2, closeArt("f3_m2", "geared")}, {18, closeArt("f3_m2", "running")}},
                  33, {stage(1, "mc1", 14, Flag{&MyVar1::obj14_hit}, 2, 0, 2), stage(2, "mc2", 18, Flag{&MyVar1::obj18_hit}, 3, 32)},
                  {pt("pt2", 19)});
}

// A hotspot standing in a room: used at scene scale, its art "hotspot_<name>_<state>".
StageRow roomPlace(const std::string& name, int item, Flag flag, int enable, int rest, std::vector<Reward> rewards,
                   const std::string& before, const std::string& after) {
    const std::string pic = "slot2/hotspot_" + name + "_";
    return useRow(name, {{1, pic + before}, {(2 + enable) / 2, pic + after}}, rest,
                  {stage(1, "mc1", item, std::move(flag), 2, enable)}, std::move(rewards));
}

Placement inRoom(const std::string& name, std::function<std::unique_ptr<Clip>()> make) {
    const Rect at = gameArt().box(name);
    return Placement{.name = name, .make = std::move(make), .x = at.x, .y = at.y};
}

Placement roomHotspot(StageRow row) {
    const std::string name = row.place_prefix;
    return inRoom(name, [row] { return stagedCloseUp(row); });
}

// A loose item: a one-frame clip holding only its pick-up `pt2`.
Placement looseItem(const std::string& name, int item) {
    return inRoom(name, [name, item] {
        auto c = std::make_unique<Clip>(Timeline{.placements = {pickUpAt(gameArt(), "pt2", name + ".pt2", {.item = item}, 1, 1)}});
        Clip* raw = c.get();
        raw->setFrameScript(1, [raw] { raw->stop(); });
        return c;
    });
}

// ---------------------------------------------------------------- spots

std::function<std::unique_ptr<Clip>()> use(StageRow (*row)()) {
    return [row] { return stagedCloseUp(row()); };
}
std::function<std::unique_ptr<Clip>()> code(const std::string& key) {
    for (const CodeCloseUpRow& row : slot2Codes())
        if (row.key == key) return [row] { return codeCloseUp(row); };
    return {};
}

LookPart reward(int frame, int item) { return lookReward(gameArt(), frame, item, "pt2"); }

// A spot with a scene look before (frame 1) and after (frame 3) its one change.
SpotRow twoLooks(int k, const std::string& key, Flag changed, std::vector<LookPart> parts,
                 std::function<std::unique_ptr<Clip>()> close, AllOf closed_when) {
    return lookingSpotRow(gameArt(), k,
                   {.key = key, .rules = {{1, {std::move(changed)}, 3}},
                    .parts = std::move(parts), .closeup = std::move(close)},
                   std::move(closed_when));
}

std::vector<SceneRow> scenes() {
    SceneRow main{.label = "main", .right = "f1", .left = ""};
    main.spots = {
        twoLooks(1, "main_m1", Flag{&MyVar1::obj1_hit}, {reward(3, 2)}, use(mainM1), {Flag{&MyVar1::obj2_taken}}),
        lookingSpotRow(gameArt(), 2,
                {.key = "main_m2",
                 .rules = {{1, {Flag{&MyVar1::obj4_hit}}, 3}, {3, {Flag{&MyVar1::obj5_hit}}, 4}},
                 .parts = {reward(4, 6)}, .closeup = use(mainM2)},
                {Flag{&MyVar1::obj6_taken}}),
        twoLooks(3, "main_m3", Flag{&MyVar1::solve1}, {reward(3, 3)}, code("main_m3"), {Flag{&MyVar1::obj3_taken}}),
    };
    main.extras = {roomHotspot(roomPlace("MainOpener", 0, Flag{&MyVar1::Click3}, 9, 10, {pt("pt2", 7)}, "closed", "open"))};

    SceneRow f1{.label = "f1", .right = "f2", .left = "main"};
    f1.spots = {
        twoLooks(1, "f1_m1", Flag{&MyVar1::solve2}, {reward(3, 10)}, code("f1_m1"), {Flag{&MyVar1::obj10_taken}}),
        twoLooks(2, "f1_m2", Flag{&MyVar1::obj6_hit}, {reward(3, 11)}, use(f1m2), {Flag{&MyVar1::obj11_taken}}),
        SpotRow{.number = 3, .x = gameArt().box("f1_m3.look").x, .y = gameArt().box("f1_m3.look").y, .make = exitSpot,
                .closed_when = {Flag{&MyVar1::obj10_hit}}},
        // The desk shows in the room what was done to it: lit with the battery in, then open
        // on the punched card once the third board is won.
        lookingSpotRow(gameArt(), 4,
                {.key = "f1_m4", .rules = {{1, {Flag{&MyVar1::obj12_hit}}, 3}, {3, {Flag{&MyVar1::solve5}}, 4}},
                 .parts = {{.frame = 4, .name = "pt1", .art = gameArt().item(13), .hidden_when = takenFlag(13)}},
                 .closeup = [] { return controlDeskCloseUp(); }},
                {Flag{&MyVar1::obj13_taken}}),
        twoLooks(5, "f1_m5", Flag{&MyVar1::obj9_hit}, {}, use(f1m5), {Flag{&MyVar1::solve2}}),
    };
    f1.extras = {looseItem("F1LooseItem", 8)};

    SceneRow f2{.label = "f2", .right = "f3", .left = "f1"};
    f2.spots = {
        twoLooks(1, "f2_m1", Flag{&MyVar1::obj8_hit}, {reward(3, 5)}, use(f2m1), {Flag{&MyVar1::obj5_taken}}),
        lookingSpotRow(gameArt(), 2,
                {.key = "f2_m2", .rules = {{1, {Flag{&MyVar1::diamond1_hit}, Flag{&MyVar1::diamond2_hit}}, 3}},
                 .parts = {{.frame = 1, .name = "s1", .art = "slot2/socket_full", .shown_when = Flag{&MyVar1::diamond1_hit}, .art_w = 56},
                           {.frame = 1, .name = "s2", .art = "slot2/socket_full", .shown_when = Flag{&MyVar1::diamond2_hit}, .art_w = 56},
                           reward(3, 9)},
                 .closeup = [] { return socketCloseUp(); }},
                {Flag{&MyVar1::obj9_taken}}),
        twoLooks(3, "f2_m3", Flag{&MyVar1::obj2_hit}, {reward(3, 14)}, use(f2m3), {Flag{&MyVar1::obj14_taken}}),
    };
    f2.extras = {roomHotspot(roomPlace("F2Opener", 0, Flag{&MyVar1::Click1}, 13, 14, {pt("pt1", 16), pt("pt2", 17)}, "closed", "open"))};

    SceneRow f3{.label = "f3", .right = "f4", .left = "f2"};
    f3.spots = {
        twoLooks(1, "f3_m1", Flag{&MyVar1::obj19_hit}, {}, use(f3m1), {Flag{&MyVar1::solve7}}),
        lookingSpotRow(gameArt(), 2,
                {.key = "f3_m2",
                 .rules = {{1, {Flag{&MyVar1::obj14_hit}}, 3}, {3, {Flag{&MyVar1::obj18_hit}}, 4}},
                 .parts = {reward(4, 19)}, .closeup = use(f3m2)},
                {Flag{&MyVar1::obj19_taken}}),
        twoLooks(3, "f3_m3", Flag{&MyVar1::solve6}, {reward(3, 1)}, [] { return buttonBoxCloseUp(); },
                 {Flag{&MyVar1::obj1_taken}}),
    };
    f3.extras = {roomHotspot(roomPlace("F3Opener", 0, Flag{&MyVar1::Click2}, 9, 10, {pt("pt2", 18)}, "closed", "open"))};

    SceneRow f4{.label = "f4", .right = "f5", .left = "f3"};
    f4.spots = {
        twoLooks(1, "f4_m1", Flag{&MyVar1::obj7_hit},
                 {{.frame = 3, .name = "diamond2", .art = gameArt().item(15), .hidden_when = Flag{&MyVar1::diamond2_taken}}}, use(f4m1),
                 {Flag{&MyVar1::diamond2_taken}}),
        twoLooks(2, "f4_m2", Flag{&MyVar1::solve7}, {reward(3, 21)}, code("f4_m2"), {Flag{&MyVar1::obj21_taken}}),
        twoLooks(3, "f4_m3", Flag{&MyVar1::obj20_hit}, {reward(3, 12)}, use(f4m3), {Flag{&MyVar1::obj12_taken}}),
    };
    f4.extras = {looseItem("F4LooseItem", 4)};

    SceneRow f5{.label = "f5", .right = "", .left = "f4"};
    f5.spots = {
        twoLooks(1, "f5_m1", Flag{&MyVar1::obj17_hit}, {reward(3, 22)}, use(f5m1), {Flag{&MyVar1::obj22_taken}}),
        twoLooks(2, "f5_m2", Flag{&MyVar1::solve8}, {reward(3, 24)}, code("f5_m2"), {Flag{&MyVar1::obj24_taken}}),
    };
    f5.extras = {looseItem("F5LooseItem", 23),
                 roomHotspot(roomPlace("F5UseSpot", 26, Flag{&MyVar1::obj26_hit}, 60, 61, {pt("pt2", 25)}, "idle", "dispensed"))};
    return {main, f1, f2, f3, f4, f5};
}

// ---------------------------------------------------------------- item close-ups (panel frames 2 to 7)

std::string panelArt(int frame, const std::string& state) { return "slot2/panel_" + std::to_string(frame) + "_" + state; }

std::vector<StageRow> panelRows() {
    return {
        // 2: the folded note; opened, it shows the bench safe's code.
        useRow("panel.2", {{1, panelArt(2, "folded")}, {2, panelArt(2, "open")}}, 2,
               {stage(1, "mc1", 0, Flag{&MyVar1::open1}, 2, 0)}, {}, Flag{&MyVar1::hint3}),
        // 3: the punched card, read as soon as it shows.
        useRow("panel.3", {{1, panelArt(3, "card")}}, 1, {}, {}, Flag{&MyVar1::hint4}),
        // 4: the clockwork box: open its lid, wind it with item 21, take the token.
        useRow("panel.4", {{1, panelArt(4, "closed")}, {2, panelArt(4, "open")}, {5, panelArt(4, "sprung")}}, 7,
               {stage(1, "mc1", 0, Flag{&MyVar1::open2}, 2, 0, 2), stage(2, "mc2", 21, Flag{&MyVar1::obj21_hit}, 3, 6)},
               {pt("pt2", 26)}, {}, {{3, "a2"}}, 23),
        // 5: the ticket, read as soon as it shows.
        useRow("panel.5", {{1, panelArt(5, "ticket")}}, 1, {}, {}, Flag{&MyVar1::hint5}),
        // 6: the casket: item 24 unlocks it, then its inner lid opens on the first white diamond.
        useRow("panel.6", {{1, panelArt(6, "locked")}, {10, panelArt(6, "inner")}, {27, panelArt(6, "open")}}, 35,
               {stage(1, "mc1", 24, Flag{&MyVar1::obj24_hit}, 2, 18, 19), stage(19, "mc2", 0, Flag{&MyVar1::open3}, 20, 34)},
               {diamond("diamond1", Flag{&MyVar1::diamond1_taken})}, {}, {{19, "a1"}, {20, "a2"}}, 22),
        // 7: the tin box: item 16 unlocks it on the hex key.
        useRow("panel.7", {{1, panelArt(7, "locked")}, {7, panelArt(7, "open")}}, 12,
               {stage(1, "mc2", 16, Flag{&MyVar1::obj16_hit}, 2, 11)}, {pt("pt2", 20)}, {}, {}, 3),
    };
}

// The panel's close button: nothing stays selected, and the panel closes.
std::unique_ptr<Clip> panelCloseButton() {
    auto b = artClip("framework/panel_close");
    Clip* raw = b.get();
    raw->setFrameScript(1, [raw] {
        raw->stop();
        makeButton(*raw);
        raw->on(EventType::Tap, *raw, "close_panel", [raw](const Event&) {
            GameDocument* doc = hostedGame(*raw);
            if (!doc) return;
            doc->deselectItems();
            doc->DragClip = false;
            if (Clip* p = doc->panel()) p->gotoAndStop(1);
        });
    });
    return b;
}

std::vector<Placement> panelParts() {
    std::vector<Placement> parts;
    int frame = 2;
    for (StageRow& r : panelRows()) {
        parts.push_back(Placement{.name = "cl", .make = [r] { return stagedCloseUp(r); }, .first = frame, .last = frame});
        ++frame;
    }
    parts.push_back(Placement{.name = "btn", .make = panelCloseButton, .first = 2, .last = 7, .x = 576, .y = -18});
    return parts;
}

}  // namespace

namespace {
// What a solved code does besides its flag: the clue item it needed leaves the bar.
std::function<void(Clip&)> takesAway(int clue_item) {
    if (!clue_item) return {};
    return [clue_item](Clip& c) {
        if (GameDocument* doc = hostedGame(c)) doc->takeAwayItem(clue_item);
    };
}

CodeCloseUpRow wheels(const std::string& key, const std::string& opener, std::vector<int> targets, Flag clue, Flag flag,
                      int clue_item, int enable, int reward) {
    return codeBox(key, opener, "slot2/wheel_", 9, 70,
                   {.targets = std::move(targets), .ready = {clue}, .flag = flag, .also = takesAway(clue_item)}, enable,
                   reward);
}
}  // namespace

// Key, opener, targets (the faces each clip must show), clue, solved flag, the clue item that
// leaves the bar, the frame taking input again (the next rests), the reward.
std::vector<CodeCloseUpRow> slot2Codes() {
    return {
        wheels("main_m3", "ss", {8, 5, 2, 7, 3}, Flag{&MyVar1::hint3}, Flag{&MyVar1::solve1}, 11, 18, 3),
        wheels("f4_m2", "mc1", {4, 1, 3}, Flag{&MyVar1::hint2}, Flag{&MyVar1::solve7}, 0, 19, 21),
        wheels("f5_m2", "mc1", {2, 4, 1}, Flag{&MyVar1::hint5}, Flag{&MyVar1::solve8}, 25, 11, 24),
        // The tiles: light (1) or turned dark (2), m1 to m9 row by row; a try is judged once as
        // many are dark as the pattern has.
        codeBox("f1_m1", "mc1", "slot2/tile_", 2, 90,
                {.prefix = "m", .targets = {1, 1, 2, 2, 2, 2, 1, 2, 2}, .rule = WheelRule::AsManySet,
                 .ready = {Flag{&MyVar1::hint1}}, .flag = Flag{&MyVar1::solve2}},
                12, 10),
    };
}

GameContent slot2Content() {
    GameContent c;
    c.scenes = scenes();
    for (int n = 1; n <= 26; ++n) {
        ItemRow item{.id = n, .art = gameArt().item(n)};
        if (n == 15) {
            // The count of white diamonds held, on the diamond's corner.
            TextStyle style{.size = 18, .rgb = 0x1b1410, .bold = true, .align = TextStyle::Align::Centre, .width = 28};
            item.parts = {placeArt({.name = "badge", .art = "slot2/count_badge", .x = 50, .y = 50}),
                          Placement{.name = "gtxt", .make = [style] { return textClip(Rect{50, 51, 28, 26}, style, "0"); }}};
        }
        c.items.push_back(item);
    }
    c.bar = verticalBar(6, 84, 4, 6);
    const Rect panel = gameArt().box("panel");
    c.panel = {.x = panel.x, .y = panel.y, .art = {"", "", "", "", "", "", ""}, .parts = panelParts()};
    // The close-up rule: item, the frame it opens, the frames that block it.
    c.close_ups = {
        {.items = {11}, .frame = 2, .blocked_by = {3, 4, 5, 6, 7}},
        {.items = {13}, .frame = 3, .blocked_by = {2, 4, 5, 6, 7}},
        {.items = {23}, .frame = 4, .blocked_by = {2, 3, 5, 6, 7}},
        {.items = {25}, .frame = 5, .blocked_by = {2, 3, 4, 5, 6, 7}},
        {.items = {22}, .frame = 6, .blocked_by = {2, 3, 4, 5, 7}},
        {.items = {3}, .frame = 7, .blocked_by = {2, 3, 4, 5, 6}},
    };
    return c;
}

}  // namespace et
