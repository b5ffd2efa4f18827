#include "games/slot2/content.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "games/slot2/pieces.h"
#include "games/slot2/places.h"
#include "games/slot2/puzzles.h"

namespace et {

using namespace slot2;

namespace {

// ---------------------------------------------------------------- the shared build's places
// Each row: the art from its key frame on, the resting frame, the steps (frame, hotspot,
// item or 0 for a plain tap, flag, the frame it goes to), the animations (input off, on)
// and what the resting frame holds.

std::string closeArt(const std::string& key, const std::string& state) { return "slot2/close_" + key + "_" + state; }

// A one-step use place: item `item` at `mc1` plays from frame 2 to the resting frame.
UseRow oneStep(const std::string& key, int item, const std::string& flag, int enable, int rest,
               std::vector<Reward> rewards, const std::string& before, const std::string& after,
               const std::string& clue = "") {
    return {.place_prefix = key + ".close",
            .art = {{1, closeArt(key, before)}, {(2 + enable) / 2, closeArt(key, after)}},
            .rest = rest,
            .steps = {{.frame = 1, .hotspot = "mc1", .item = item, .flag = flag, .then = 2}},
            .anims = {{2, enable}},
            .rewards = std::move(rewards),
            .clue = clue};
}

UseRow mainM1() { return oneStep("main_m1", 1, "obj1_hit", 30, 31, {{"pt2", 2}}, "closed", "open"); }

UseRow mainM2() {
    return {.place_prefix = "main_m2.close",
            .art = {{1, closeArt("main_m2", "rusty")}, {2, closeArt("main_m2", "oiled")}, {28, closeArt("main_m2", "open")}},
            .rest = 54,
            .steps = {{.frame = 1, .hotspot = "mc1", .item = 4, .flag = "obj4_hit", .then = 2, .play = false, .skip = 2},
                      {.frame = 2, .hotspot = "mc2", .item = 5, .flag = "obj5_hit", .then = 3}},
            .anims = {{3, 53}},
            .rewards = {{"pt2", 6}}};
}

UseRow f1m2() { return oneStep("f1_m2", 6, "obj6_hit", 28, 29, {{"pt2", 11}}, "closed", "open"); }
UseRow f1m5() { return oneStep("f1_m5", 9, "obj9_hit", 40, 41, {}, "off", "on", "hint1"); }
UseRow f2m1() { return oneStep("f2_m1", 8, "obj8_hit", 32, 33, {{"pt2", 5}}, "tied", "open"); }
UseRow f2m3() { return oneStep("f2_m3", 2, "obj2_hit", 21, 22, {{"pt2", 14}}, "closed", "open"); }
UseRow f3m1() { return oneStep("f3_m1", 19, "obj19_hit", 36, 37, {}, "dark", "lit", "hint2"); }
UseRow f4m1() { return oneStep("f4_m1", 7, "obj7_hit", 16, 17, {{"diamond2", 0}}, "nailed", "open"); }
UseRow f4m3() { return oneStep("f4_m3", 20, "obj20_hit", 41, 42, {{"pt2", 12}}, "bolted", "open"); }
UseRow f5m1() { return oneStep("f5_m1", 17, "obj17_hit", 34, 35, {{"pt2", 22}}, "planted", "dug"); }

UseRow f3m2() {
    return {.place_prefix = "f3_m2.close",
            .art = {{1, closeArt("f3_m2", "bare")}, {2, closeArt("f3_m2", "geared")}, {18, closeArt("f3_m2", "running")}},
            .rest = 33,
            .steps = {{.frame = 1, .hotspot = "mc1", .item = 14, .flag = "obj14_hit", .then = 2, .play = false, .skip = 2},
                      {.frame = 2, .hotspot = "mc2", .item = 18, .flag = "obj18_hit", .then = 3}},
            .anims = {{3, 32}},
            .rewards = {{"pt2", 19}}};
}

// A hotspot standing in a room: used at scene scale, its art "hotspot_<name>_<state>".
UseRow roomPlace(const std::string& name, int item, const std::string& flag, int enable, int rest,
                 std::vector<Reward> rewards, const std::string& before, const std::string& after) {
    const std::string art = "slot2/hotspot_" + name + "_";
    return {.place_prefix = name,
            .art = {{1, art + before}, {(2 + enable) / 2, art + after}},
            .rest = rest,
            .steps = {{.frame = 1, .hotspot = "mc1", .item = item, .flag = flag, .then = 2}},
            .anims = {{2, enable}},
            .rewards = std::move(rewards)};
}

Placement inRoom(const std::string& name, std::function<std::unique_ptr<Clip>()> make) {
    const ArtPlace at = artPlace(name);
    return Placement{.name = name, .make = std::move(make), .x = at.x, .y = at.y};
}

Placement roomHotspot(UseRow row) {
    const std::string name = row.place_prefix;
    return inRoom(name, [row] { return useCloseUp(row); });
}

// A loose item: a one-frame clip holding only its pick-up `pt2`.
Placement looseItem(const std::string& name, int item) {
    return inRoom(name, [name, item] {
        auto c = std::make_unique<Clip>(Timeline{.placements = {pickUp("pt2", item, name + ".pt2", 1)}});
        Clip* raw = c.get();
        raw->setFrameScript(1, [raw] { raw->stop(); });
        return c;
    });
}

// ---------------------------------------------------------------- spots

std::function<std::unique_ptr<Clip>()> use(UseRow (*row)()) {
    return [row] { return useCloseUp(row()); };
}
std::function<std::unique_ptr<Clip>()> code(const std::string& key) {
    for (const CodeRow& row : slot2Codes())
        if (row.key == key) return [row] { return codeCloseUp(row); };
    return {};
}

LookPart reward(int frame, int item) {
    return {.frame = frame, .name = "pt2", .art = itemArt(item), .hidden_when = takenFlag(item)};
}

// A spot with a scene look before (frame 1) and after (frame 3) its one change.
SpotRow twoLooks(int k, const std::string& key, const std::string& before, const std::string& after,
                 const std::string& changed, std::vector<LookPart> parts,
                 std::function<std::unique_ptr<Clip>()> close, std::vector<std::string> closed_when) {
    return spotRow(k,
                   {.key = key, .art = {{1, before}, {3, after}}, .rules = {{1, {changed}, 3}}, .parts = std::move(parts),
                    .closeup = std::move(close)},
                   std::move(closed_when));
}

std::vector<SceneRow> scenes() {
    SceneRow main{.label = "main", .right = "f1", .left = ""};
    main.spots = {
        twoLooks(1, "main_m1", "closed", "open", "obj1_hit", {reward(3, 2)}, use(mainM1), {"obj2_taken"}),
        spotRow(2,
                {.key = "main_m2", .frames = 4, .art = {{1, "rusty"}, {3, "oiled"}, {4, "open"}},
                 .rules = {{1, {"obj4_hit"}, 3}, {3, {"obj5_hit"}, 4}}, .parts = {reward(4, 6)}, .closeup = use(mainM2)},
                {"obj6_taken"}),
        twoLooks(3, "main_m3", "closed", "open", "solve1", {reward(3, 3)}, code("main_m3"), {"obj3_taken"}),
    };
    main.extras = {roomHotspot(roomPlace("MainOpener", 0, "Click3", 9, 10, {{"pt2", 7}}, "closed", "open"))};

    SceneRow f1{.label = "f1", .right = "f2", .left = "main"};
    f1.spots = {
        twoLooks(1, "f1_m1", "closed", "open", "solve2", {reward(3, 10)}, code("f1_m1"), {"obj10_taken"}),
        twoLooks(2, "f1_m2", "closed", "open", "obj6_hit", {reward(3, 11)}, use(f1m2), {"obj11_taken"}),
        SpotRow{.number = 3, .x = artPlace("f1_m3.look").x, .y = artPlace("f1_m3.look").y, .make = exitSpot,
                .closed_when = {"obj10_hit"}},
        // The desk shows in the room what was done to it: lit with the battery in, then open
        // on the punched card once the third board is won.
        spotRow(4,
                {.key = "f1_m4", .frames = 4, .art = {{1, "dark"}, {3, "lit"}, {4, "open"}},
                 .rules = {{1, {"obj12_hit"}, 3}, {3, {"solve5"}, 4}},
                 .parts = {{.frame = 4, .name = "pt1", .art = itemArt(13), .hidden_when = takenFlag(13)}},
                 .closeup = [] { return controlDeskCloseUp(); }},
                {"obj13_taken"}),
        twoLooks(5, "f1_m5", "off", "on", "obj9_hit", {}, use(f1m5), {"solve2"}),
    };
    f1.extras = {looseItem("F1LooseItem", 8)};

    SceneRow f2{.label = "f2", .right = "f3", .left = "f1"};
    f2.spots = {
        twoLooks(1, "f2_m1", "tied", "open", "obj8_hit", {reward(3, 5)}, use(f2m1), {"obj5_taken"}),
        spotRow(2,
                {.key = "f2_m2", .art = {{1, "closed"}, {3, "open"}}, .rules = {{1, {"diamond1_hit", "diamond2_hit"}, 3}},
                 .parts = {{.frame = 1, .name = "s1", .art = "slot2/socket_full", .shown_when = "diamond1_hit", .art_w = 56},
                           {.frame = 1, .name = "s2", .art = "slot2/socket_full", .shown_when = "diamond2_hit", .art_w = 56},
                           reward(3, 9)},
                 .closeup = [] { return socketCloseUp(); }},
                {"obj9_taken"}),
        twoLooks(3, "f2_m3", "closed", "open", "obj2_hit", {reward(3, 14)}, use(f2m3), {"obj14_taken"}),
    };
    f2.extras = {roomHotspot(roomPlace("F2Opener", 0, "Click1", 13, 14, {{"pt1", 16}, {"pt2", 17}}, "closed", "open"))};

    SceneRow f3{.label = "f3", .right = "f4", .left = "f2"};
    f3.spots = {
        twoLooks(1, "f3_m1", "dark", "lit", "obj19_hit", {}, use(f3m1), {"solve7"}),
        spotRow(2,
                {.key = "f3_m2", .frames = 4, .art = {{1, "bare"}, {3, "geared"}, {4, "running"}},
                 .rules = {{1, {"obj14_hit"}, 3}, {3, {"obj18_hit"}, 4}}, .parts = {reward(4, 19)}, .closeup = use(f3m2)},
                {"obj19_taken"}),
        twoLooks(3, "f3_m3", "closed", "open", "solve6", {reward(3, 1)}, [] { return buttonBoxCloseUp(); },
                 {"obj1_taken"}),
    };
    f3.extras = {roomHotspot(roomPlace("F3Opener", 0, "Click2", 9, 10, {{"pt2", 18}}, "closed", "open"))};

    SceneRow f4{.label = "f4", .right = "f5", .left = "f3"};
    f4.spots = {
        twoLooks(1, "f4_m1", "nailed", "open", "obj7_hit",
                 {{.frame = 3, .name = "diamond2", .art = itemArt(15), .hidden_when = "diamond2_taken"}}, use(f4m1),
                 {"diamond2_taken"}),
        twoLooks(2, "f4_m2", "closed", "open", "solve7", {reward(3, 21)}, code("f4_m2"), {"obj21_taken"}),
        twoLooks(3, "f4_m3", "bolted", "open", "obj20_hit", {reward(3, 12)}, use(f4m3), {"obj12_taken"}),
    };
    f4.extras = {looseItem("F4LooseItem", 4)};

    SceneRow f5{.label = "f5", .right = "", .left = "f4"};
    f5.spots = {
        twoLooks(1, "f5_m1", "planted", "dug", "obj17_hit", {reward(3, 22)}, use(f5m1), {"obj22_taken"}),
        twoLooks(2, "f5_m2", "closed", "open", "solve8", {reward(3, 24)}, code("f5_m2"), {"obj24_taken"}),
    };
    f5.extras = {looseItem("F5LooseItem", 23),
                 roomHotspot(roomPlace("F5UseSpot", 26, "obj26_hit", 60, 61, {{"pt2", 25}}, "idle", "dispensed"))};
    return {main, f1, f2, f3, f4, f5};
}

// ---------------------------------------------------------------- item close-ups (panel frames 2 to 7)

std::string panelArt(int frame, const std::string& state) { return "slot2/panel_" + std::to_string(frame) + "_" + state; }

std::vector<UseRow> panelRows() {
    return {
        // 2: the folded note; opened, it shows the bench safe's code.
        {.place_prefix = "panel.2", .art = {{1, panelArt(2, "folded")}, {2, panelArt(2, "open")}}, .rest = 2,
         .steps = {{.frame = 1, .hotspot = "mc1", .flag = "open1", .then = 2, .play = false}}, .clue = "hint3"},
        // 3: the punched card, read as soon as it shows.
        {.place_prefix = "panel.3", .art = {{1, panelArt(3, "card")}}, .rest = 1, .clue = "hint4"},
        // 4: the clockwork box: open its lid, wind it with item 21, take the token.
        {.place_prefix = "panel.4",
         .art = {{1, panelArt(4, "closed")}, {2, panelArt(4, "open")}, {5, panelArt(4, "sprung")}},
         .rest = 7, .labels = {{3, "a2"}},
         .steps = {{.frame = 1, .hotspot = "mc1", .flag = "open2", .then = 2, .play = false, .skip = 2},
                   {.frame = 2, .hotspot = "mc2", .item = 21, .flag = "obj21_hit", .then = 3}},
         .anims = {{3, 6}}, .rewards = {{"pt2", 26}}, .examined = 23},
        // 5: the ticket, read as soon as it shows.
        {.place_prefix = "panel.5", .art = {{1, panelArt(5, "ticket")}}, .rest = 1, .clue = "hint5"},
        // 6: the casket: item 24 unlocks it, then its inner lid opens on the first white diamond.
        {.place_prefix = "panel.6",
         .art = {{1, panelArt(6, "locked")}, {10, panelArt(6, "inner")}, {27, panelArt(6, "open")}},
         .rest = 35, .labels = {{19, "a1"}, {20, "a2"}},
         .steps = {{.frame = 1, .hotspot = "mc1", .item = 24, .flag = "obj24_hit", .then = 2, .skip = 19},
                   {.frame = 19, .hotspot = "mc2", .flag = "open3", .then = 20}},
         .anims = {{2, 18}, {20, 34}}, .rewards = {{"diamond1", 0}}, .examined = 22},
        // 7: the tin box: item 16 unlocks it on the hex key.
        {.place_prefix = "panel.7", .art = {{1, panelArt(7, "locked")}, {7, panelArt(7, "open")}}, .rest = 12,
         .steps = {{.frame = 1, .hotspot = "mc2", .item = 16, .flag = "obj16_hit", .then = 2}},
         .anims = {{2, 11}}, .rewards = {{"pt2", 20}}, .examined = 3},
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
    for (UseRow& r : panelRows()) {
        parts.push_back(Placement{.name = "cl", .make = [r] { return useCloseUp(r); }, .first = frame, .last = frame});
        ++frame;
    }
    parts.push_back(Placement{.name = "btn", .make = panelCloseButton, .first = 2, .last = 7, .x = 576, .y = -18});
    return parts;
}

}  // namespace

namespace {
CodeRow wheels(const std::string& key, const std::string& opener, std::vector<int> targets, const std::string& clue,
               const std::string& flag, int clue_item, int enable, int rest, int reward) {
    return {.key = key, .opener = opener, .face_art = "slot2/wheel_", .faces = 9, .face_w = 70,
            .targets = std::move(targets), .clue = clue, .flag = flag, .clue_item = clue_item, .enable = enable,
            .rest = rest, .reward = reward};
}
}  // namespace

// Key, opener, targets (the faces each clip must show), clue, solved flag, the clue item that
// leaves the bar, the frame taking input again, the resting frame, the reward.
std::vector<CodeRow> slot2Codes() {
    return {
        wheels("main_m3", "ss", {8, 5, 2, 7, 3}, "hint3", "solve1", 11, 18, 19, 3),
        wheels("f4_m2", "mc1", {4, 1, 3}, "hint2", "solve7", 0, 19, 20, 21),
        wheels("f5_m2", "mc1", {2, 4, 1}, "hint5", "solve8", 25, 11, 12, 24),
        // The tiles: light (1) or turned dark (2), m1 to m9 row by row.
        CodeRow{.key = "f1_m1", .opener = "mc1", .clip_prefix = "m", .face_art = "slot2/tile_", .faces = 2,
                .face_w = 90, .targets = {1, 1, 2, 2, 2, 2, 1, 2, 2}, .clue = "hint1", .flag = "solve2", .enable = 12,
                .rest = 13, .reward = 10},
    };
}

GameContent slot2Content() {
    GameContent c;
    c.scenes = scenes();
    for (int n = 1; n <= 26; ++n) {
        ItemRow item{.id = n, .art = itemArt(n)};
        if (n == 15) {
            // The count of white diamonds held, on the diamond's corner.
            TextStyle style{.size = 18, .rgb = 0x1b1410, .bold = true, .align = TextStyle::Align::Centre, .width = 28};
            item.parts = {placeArt({.name = "badge", .art = "slot2/count_badge", .x = 50, .y = 50}),
                          Placement{.name = "gtxt", .make = [style] { return textClip(Rect{50, 51, 28, 26}, style, "0"); }}};
        }
        c.items.push_back(item);
    }
    c.bar = verticalBar(6, 84, 4, 6);
    const ArtPlace panel = artPlace("panel");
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
