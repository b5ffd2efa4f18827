#include "games/slot3/content.h"

#include "games/slot3/clue_book.h"

#include "framework/art_clip.h"
#include "framework/game_document.h"
#include "framework/try_feedback.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/parts.h"
#include "games/slot3/room_lines.h"
#include "games/slot3/vorlen2.h"

namespace et {

using namespace slot3;

namespace {

// An unchecked cast, so these callbacks may run only in a VORLEN2 document; the function of the
// same name in collections.cpp tests the type instead.
VORLEN2& house(GameDocument& doc) { return static_cast<VORLEN2&>(doc); }

std::string look(const std::string& key, const std::string& state) { return pic("look_" + key + "_" + state); }

// The layout box of a spot's look in its scene: "main_m4" lies at "main.m4".
std::string sceneKey(std::string key) {
    if (auto at = key.find('_'); at != std::string::npos) key[at] = '.';
    return key;
}

// A spot of the house as a stage row: frame 1 its look, 2 its close-up (what `open` offers),
// 3 … E its animation, E + 1 "ss" with its rewards, E + 2 its look after. Without an
// animation (E = 0) it has the look and the close-up only. `states` names the close-up's
// pictures "close_<key>_<state>" from a frame on; the looks are the first and the last state's.
StageRow houseSpot(const std::string& key, int anim_end, const std::map<int, std::string>& states, Rest open,
                   std::vector<Placement> parts = {}, std::vector<Reward> rewards = {}) {
    const int last = anim_end ? anim_end + 2 : 2;
    StageRow row{.art = &gameArt(),
                 .rings = false,
                 .place_prefix = key,
                 .frames = last,
                 .parts = std::move(parts),
                 .spot = OnSpot{.close_last = anim_end ? anim_end + 1 : 2, .look_box = box(sceneKey(key))}};
    for (const auto& [frame, state] : states) row.pictures[frame] = pic("close_" + key + "_" + state);
    row.pictures[1] = look(key, states.begin()->second);
    open.frame = 2;
    if (!anim_end) {
        row.rests = {{.frame = 1}, std::move(open)};
        return row;
    }
    row.pictures[last] = look(key, states.rbegin()->second);
    open.go_to = 3;
    open.input_on = anim_end;
    open.skip = anim_end + 1;
    const Flag done = open.flag;
    row.rests = {{.frame = 1, .flag = done, .skip = last},
                 std::move(open),
                 {.frame = anim_end + 1, .label = "ss", .rewards = std::move(rewards)},
                 {.frame = last}};
    return row;
}

// An item used on the close-up's place `w1` sets `done` and plays the animation; the item is gone.
Rest useOn(int item, Flag done) { return {.hotspot = "w1", .item = item, .flag = std::move(done), .deselect = true}; }
StageRow itemUseSpot(const std::string& key, int anim_end, const std::map<int, std::string>& states, Rest use,
                     std::vector<Reward> rewards = {}) {
    return houseSpot(key, anim_end, states, std::move(use), {targetAt("w1", key + ".w1", 2, 2)}, std::move(rewards));
}
// The usual close-up pictures of an item-use spot: before from frame 2, during from 3, after from E.
std::map<int, std::string> useStates(int anim_end, std::string before, std::string during, std::string after) {
    return {{2, std::move(before)}, {3, std::move(during)}, {anim_end, std::move(after)}};
}

// The reward lying on "ss".
std::vector<Reward> reward(PickUpRow pick) { return {Reward{"pt1", std::move(pick)}}; }

// The rod goes out of the bar as it is used, and comes back after the first of its two uses
// (`other` the second), still selected.
Rest rodUse(Flag done, Flag other) {
    Rest r = useOn(10, std::move(done));
    r.use_up = [](GameDocument& doc) { house(doc).rod_used_fun(); };
    r.at_end = [other = std::move(other)](Clip& spot) {
        if (flagSet(spot, other)) return;
        if (GameDocument* doc = hostedGame(spot)) doc->subtakeInv(10);
    };
    return r;
}

PickUpRow icon(Flag flag) { return {.item = 1, .flag = std::move(flag), .counting = true}; }

// The axe's blow keeps input on: the player may back out while it falls.
Rest chopping() {
    Rest r = useOn(2, Flag{&MyVar2::axe_hitted});
    r.keeps_input = true;
    return r;
}

// A plain close-up: one picture, and the pick-ups lying in it.
StageRow plainSpot(const std::string& key, const std::string& state, std::vector<Reward> rewards,
                   std::function<void(Clip&)> on_open = {}) {
    return houseSpot(key, 0, {{2, state}}, {.on_shown = std::move(on_open), .rewards = std::move(rewards)});
}

// A lock close-up: its face waiting for the answer, the opening, then open with the reward.
StageRow lockSpot(const std::string& key, int anim_end, Flag done, std::function<void(Clip&)> waiting,
                  std::vector<Placement> parts, PickUpRow prize, const std::string& face = "locked") {
    return houseSpot(key, anim_end, {{2, face}, {3, "opening"}, {anim_end, "open"}},
                     {.flag = std::move(done), .custom = std::move(waiting)}, std::move(parts),
                     reward(std::move(prize)));
}

// A wheel lock: its wheels stay in their windows once it opens, showing the answer that opened it.
StageRow wheelLockSpot(const std::string& key, int anim_end, CodeLock lock, const std::vector<std::string>& faces,
                       PickUpRow prize) {
    lock = wheelLock(std::move(lock));
    StageRow row = lockSpot(key, anim_end, lock.flag, waitForCode(lock),
                            wheelsOf(key, faces, static_cast<int>(lock.targets.size()), anim_end + 1), prize);
    row.rests[1].on_shown = [lock](Clip& spot) {
        if (flagSet(spot, lock.flag)) showAnswer(spot, lock);
    };
    return row;
}

SpotRow spot(int k, const std::string& scene, StageRow row, AllOf closed) {
    const Rect b = box(scene + ".m" + std::to_string(k));
    return SpotRow{.number = k,
                   .x = b.x,
                   .y = b.y,
                   .make = [row = std::move(row)] { return stagedSpot(row); },
                   .closed_when = std::move(closed)};
}

Placement loose(const std::string& key, int item, Flag flag) {
    return pickUpAt(gameArt(), key.substr(key.find('.') + 1), key,
                    {.item = item, .flag = std::move(flag), .keeps_zoom = true});
}

// The clue viewer lies over every scene.
std::vector<Placement> overScene() { return {Placement{.name = "clues", .make = [] { return clueViewer(); }}}; }

// Zooming in or out: the clue book's button shows whether it opens, and the room view
// shows what was done in the close-up.
void roomAfterZoom(Clip& view, bool zoomed) {
    if (Clip* book = view.child("clues")) dimClueButton(*book, zoomed);
    if (!zoomed) refreshFlagPictures(view);
}

// A clue seen as its close-up opens goes into the clue book.
std::function<void(Clip&)> seen(Flag flag, const char* clue) {
    return [flag, clue](Clip& spot) {
        setFlag(spot, flag);
        if (GameDocument* doc = hostedGame(spot)) keepClue(*doc, clue);
    };
}

// A spot out of reach from where the ladder stands says so instead of opening.
std::function<bool(const GameDocument&)> reachedWhen(Flag ladder_here) {
    return [ladder_here](const GameDocument& doc) {
        if (flagSet(doc, ladder_here)) return true;
        if (const Clip* view = doc.child("view")) sayLine(*view, kTooHigh);
        return false;
    };
}

// The order is the wheel's face order and answers count from 1, since ten faces are answered with
// numbers up to 10. So {10, 8, 4, 7} in main_m3 stands for the digits 9, 7, 3, 6; moving a picture
// would change the code the player has to set.
const std::vector<std::string> kDigits = {
    pic("wheel_digit_0"), pic("wheel_digit_1"), pic("wheel_digit_2"), pic("wheel_digit_3"), pic("wheel_digit_4"),
    pic("wheel_digit_5"), pic("wheel_digit_6"), pic("wheel_digit_7"), pic("wheel_digit_8"), pic("wheel_digit_9")};
const std::vector<std::string> kFootprints = {pic("wheel_foot_1"), pic("wheel_foot_2"), pic("wheel_foot_3"),
                                              pic("wheel_foot_4"), pic("wheel_foot_5"), pic("wheel_foot_6")};

// ---------------------------------------------------------------- "main", the entry hall

SceneRow mainScene() {
    SceneRow s{.label = "main", .right = "f1", .left = ""};
    Rest brushing = useOn(5, Flag{&MyVar2::brush_hitted});
    // Opening the plaque shows the arrows; while the dust lies, it says something is under it.
    brushing.on_shown = [arrows = seen(Flag{&MyVar2::dir_seen}, "arrows")](Clip& spot) {
        arrows(spot);
        if (!flagSet(spot, Flag{&MyVar2::brush_hitted})) sayLine(spot, kCarvedUnderDust);
    };
    brushing.at_start = seen(Flag{&MyVar2::num_4132_seen}, "4132");
    StageRow brush = itemUseSpot("main_m1", 37, {{2, "dusty"}, {3, "brushing"}, {20, "clean"}}, std::move(brushing));
    s.spots = {
        spot(1, "main", brush, {Flag{&MyVar2::dir_used}, Flag{&MyVar2::num_4132_used}}),
        spot(2, "main",
             lockSpot("main_m2", 7, Flag{&MyVar2::dir_used}, waitForCode(keyLock({Flag{&MyVar2::dir_seen}}, Flag{&MyVar2::dir_used})),
                      keysOf("main_m2", {pic("key_arrow_up"), pic("key_arrow_left"), pic("key_arrow_down"), pic("key_arrow_right")}, 7),
                      icon(Flag{&MyVar2::icon1_taken})),
             {Flag{&MyVar2::icon1_taken}}),
        spot(3, "main",
             wheelLockSpot("main_m3", 11,
                           {.targets = {10, 8, 4, 7},
                            .ready = {Flag{&MyVar2::num_9736_seen}, Flag{&MyVar2::paper_seen}},
                            .flag = Flag{&MyVar2::num_9736_used},
                            .also = [](Clip& c) {
                                if (GameDocument* d = hostedGame(c)) house(*d).paper_used_fun();
                            }},
                           kDigits, icon(Flag{&MyVar2::icon3_taken})),
             {Flag{&MyVar2::icon3_taken}}),
        spot(4, "main",
             itemUseSpot("main_m4", 17, useStates(17, "shut", "prying", "open"),
                         rodUse(Flag{&MyVar2::rod_hitted1}, Flag{&MyVar2::rod_hitted2}),
                         reward({.item = 11, .flag = Flag{&MyVar2::roman_taken4}})),
             {Flag{&MyVar2::roman_taken4}}),
        spot(5, "main",
             wheelLockSpot("main_m5", 8,
                           {.targets = {4, 6, 2, 5, 3},
                            .ready = {Flag{&MyVar2::animal_foots_seen}},
                            .flag = Flag{&MyVar2::animal_foots_used}},
                           kFootprints, {.item = 13, .flag = Flag{&MyVar2::key_taken}}),
             {Flag{&MyVar2::key_taken}}),
        spot(6, "main",
             plainSpot("main_m6", "pot", {Reward{"s2", {.item = 20, .flag = Flag{&MyVar2::yellow_egg_taken}}}}),
             {Flag{&MyVar2::yellow_egg_taken}}),
        spot(7, "main",
             itemUseSpot("main_m7", 30, useStates(30, "tied", "cutting", "cut"), useOn(12, Flag{&MyVar2::scissor_hitted}),
                         reward({.item = 21, .flag = Flag{&MyVar2::red_egg_taken}})),
             {Flag{&MyVar2::red_egg_taken}}),
    };
    const Rect door = box("main.m8");
    s.spots.push_back(SpotRow{.number = 8, .x = door.x, .y = door.y, .make = exitDoor, .closed_when = {Flag{&MyVar2::key_hitted1}}});
    s.extras = {loose("main.s1", 4, Flag{&MyVar2::roman_taken5}),
                Placement{.name = "mm", .make = fishSpot, .x = box("main.mm").x, .y = box("main.mm").y}};
    s.over = overScene();
    // The fish hides while a close-up of the hall is open.
    s.on_zoom = [](Clip& view, bool zoomed) {
        roomAfterZoom(view, zoomed);
        if (Clip* mm = view.child("mm")) {
            mm->setVisible(!zoomed);
            mm->setInputLocked(zoomed);
        }
    };
    return s;
}

// ---------------------------------------------------------------- "f1", the potting room

// The wall panel as the room shows it: the numerals already set stand in their sockets
// (drawn as its own parts, so a tap on one still opens the panel).
std::unique_ptr<Clip> socketPanel() {
    Timeline tl{.art = {{1, look("f1_m4", "wall")}}};
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        tl.placements.push_back(flagMarkAt("n" + n, "f1.dc.r" + n, pic("f1_socket_filled_" + n), numeralsPlaced().flags[k - 1], "f1.dc"));
    }
    return std::make_unique<Clip>(std::move(tl));
}

// The wall's close-up opens from its panel in the scene (`dc`), which shows it at rest.
StageRow wallSpot() {
    StageRow row = houseSpot("f1_m4", 0, {{2, "wall"}}, {.on_shown = [](Clip& spot) {
                                 if (GameDocument* doc = hostedGame(spot)) keepClue(*doc, "numerals");
                             }},
                             romanSockets());
    row.pictures.erase(1);
    row.spot->tapped_at_rest = false;
    return row;
}

SceneRow pottingScene() {
    SceneRow s{.label = "f1", .right = "f2", .left = "main"};
    s.spots = {
        spot(1, "f1",
             itemUseSpot("f1_m1", 42, useStates(42, "whole", "chopping", "split"), chopping(),
                         reward(icon(Flag{&MyVar2::icon2_taken}))),
             {Flag{&MyVar2::icon2_taken}}),
        spot(2, "f1",
             lockSpot("f1_m2", 14, Flag{&MyVar2::num_4132_used},
                      waitForCode(keyLock({Flag{&MyVar2::num_4132_seen}}, Flag{&MyVar2::num_4132_used})),
                      keysOf("f1_m2", {pic("key_digit_4"), pic("key_digit_1"), pic("key_digit_3"), pic("key_digit_2")}, 14),
                      {.item = 6, .flag = Flag{&MyVar2::paper_taken}}),
             {Flag{&MyVar2::paper_taken}}),
        spot(3, "f1",
             itemUseSpot("f1_m3", 18, useStates(18, "stuck", "poking", "free"),
                         rodUse(Flag{&MyVar2::rod_hitted2}, Flag{&MyVar2::rod_hitted1}),
                         reward({.item = 12, .flag = Flag{&MyVar2::scissor_taken}})),
             {Flag{&MyVar2::scissor_taken}}),
        spot(4, "f1", wallSpot(), {Flag{&MyVar2::animal_foots_used}}),
        spot(5, "f1",
             itemUseSpot("f1_m5", 45, useStates(45, "stork", "feeding", "empty"), useOn(17, Flag{&MyVar2::fish_hitted}),
                         reward({.item = 18, .flag = Flag{&MyVar2::blue_egg_taken}})),
             {Flag{&MyVar2::blue_egg_taken}}),
        spot(6, "f1", plainSpot("f1_m6", "number", {}, seen(Flag{&MyVar2::num_9736_seen}, "9736")),
             {Flag{&MyVar2::num_9736_used}}),
    };
    s.spots[3].opened_by = "dc";
    s.spots[4].opens_if = reachedWhen(Flag{&MyVar2::lad_hits1});
    s.spots[5].opens_if = reachedWhen(Flag{&MyVar2::lad_hits2});
    s.extras = {partAt("dc", "f1.dc", socketPanel),
                Placement{.name = "mush", .make = mushroomSpot, .x = box("f1.mush").x, .y = box("f1.mush").y},
                loose("f1.s1", 19, Flag{&MyVar2::green_egg_taken}), loose("f1.s2", 10, Flag{&MyVar2::rod_taken}),
                Placement{.name = "ladder", .make = ladder}};
    s.over = overScene();
    s.on_zoom = roomAfterZoom;
    // Backing out with every numeral in place: the footprints have been seen.
    s.on_back = [](GameDocument& doc) {
        if (!holds(doc, numeralsPlaced())) return;
        setFlag(doc, Flag{&MyVar2::animal_foots_seen});
        keepClue(doc, "footprints");
    };
    return s;
}

// ---------------------------------------------------------------- "f2", the garden room

SceneRow gardenScene() {
    SceneRow s{.label = "f2", .right = "", .left = "f1"};
    StageRow slots = lockSpot("f2_m1", 13, Flag{&MyVar2::icon3_hitted}, iconSlots(), {},
                              // The countdown stops before the key is given, so the record it saves says so.
                              {.item = 3, .flag = Flag{&MyVar2::key_taken1}, .before = [](Clip& p) {
                                   if (auto* doc = dynamic_cast<VORLEN2*>(hostedGame(p))) doc->stopCountdown();
                               }},
                              "tablet");
    for (const char* mark : {"b1", "b2", "b3"})
        slots.parts.push_back(partAt(mark, std::string("f2_m1.") + mark, [] {
            auto m = framesClip({"", pic("icon_in_hollow")});
            m->setInputEnabled(false);
            return m;
        }, 2, 14));
    // Over the hollows, so a tap on a placed icon still reaches the tablet.
    slots.parts.push_back(targetAt("w1", "f2_m1.w1", 2, 2));
    // The tablet at rest shows the icons already set in it.
    const std::pair<const char*, Flag> placed[] = {
        {"1", Flag{&MyVar2::icon1_hitted}}, {"2", Flag{&MyVar2::icon2_hitted}}, {"3", Flag{&MyVar2::icon3_hitted}}};
    for (const auto& [k, flag] : placed)
        slots.parts.push_back(flagMarkAt(std::string("l") + k, std::string("f2.m1.b") + k, pic("icon_in_room_hollow"), flag,
                                         "f2.m1", 1, 1));
    s.spots = {
        spot(1, "f2", slots, {Flag{&MyVar2::key_taken1}}),
    };
    const Rect disc = box("f2.m2");
    s.spots.push_back(SpotRow{.number = 2, .x = disc.x, .y = disc.y, .make = ringPuzzle, .closed_when = {Flag{&MyVar2::brush_taken}},
                              .opens_if = [](const GameDocument& doc) { return !flagSet(doc, Flag{&MyVar2::puzzle_solved}); }});
    s.spots.push_back(spot(3, "f2",
                           plainSpot("f2_m3", "nest", {Reward{"s2", {.item = 8, .flag = Flag{&MyVar2::roman_taken3}}}}),
                           {Flag{&MyVar2::roman_taken3}}));
    s.spots.push_back(spot(4, "f2",
                           itemUseSpot("f2_m4", 12, useStates(12, "locked", "opening", "open"),
                                       useOn(13, Flag{&MyVar2::key_hitted}),
                                       reward({.item = 14, .flag = Flag{&MyVar2::knife_taken}})),
                           {Flag{&MyVar2::knife_taken}}));
    s.extras = {loose("f2.s1", 2, Flag{&MyVar2::axe_taken}), loose("f2.s2", 7, Flag{&MyVar2::roman_taken2}),
                loose("f2.s3", 15, Flag{&MyVar2::stick_taken})};
    s.over = overScene();
    s.on_zoom = roomAfterZoom;
    return s;
}

std::vector<ItemRow> items() {
    std::vector<ItemRow> out;
    for (int n = 1; n <= 22; ++n) out.push_back({.id = n, .art = gameArt().item(n), .park_x = -500, .park_y = 0});
    // The icon item carries its count; the holder its four eggs.
    out[0].parts.push_back(Placement{.name = "gtxt", .make = [] {
        auto t = textClip(Rect{44, 50, 34, 28}, TextStyle{.size = 20, .rgb = 0xffffff, .bold = true,
                                                          .align = TextStyle::Align::Centre, .width = 34});
        t->setInputEnabled(false);
        return t;
    }});
    const char* colours[] = {"green", "yellow", "red", "blue"};
    for (int i = 0; i < 4; ++i) {
        const std::string mark = "b" + std::to_string(i + 1);
        const std::string picture = pic(std::string("item_22_") + colours[i]);
        out[21].parts.push_back(Placement{.name = mark, .make = [picture] {
            auto m = framesClip({"", picture});
            m->setInputEnabled(false);
            return m;
        }});
    }
    return out;
}

}  // namespace

GameContent slot3Content() {
    GameContent c;
    c.scenes = {mainScene(), pottingScene(), gardenScene()};
    c.items = items();
    // Above the advert banner's strip along the bottom (50 units), out of its way.
    c.bar = horizontalBar(260, 490, 4, 3);
    // Frame 1 is the closed panel; 2 the stick, 3 the paper, 4 the egg holder.
    const Rect close = box("panel.btn");
    c.panel = {.art = {"", pic("panel_back"), pic("panel_back"), pic("panel_back")},
               .parts = {Placement{.name = "stick", .make = stickPanel, .first = 2, .last = 2},
                         Placement{.name = "paper", .make = paperPanel, .first = 3, .last = 3},
                         Placement{.name = "holder", .make = eggHolderPanel, .first = 4, .last = 4}},
               .close_x = close.x,
               .close_y = close.y};
    c.close_ups = {
        {.items = {6}, .frame = 3, .blocked_by = {2, 4}, .on_open = [](GameDocument& d) { house(d).paper_used_fun(); }},
        {.items = {15}, .frame = 2, .blocked_by = {3, 4}, .on_open = [](GameDocument& d) { house(d).stick_used_fun(); }},
        {.items = {18, 19, 20, 21}, .frame = 4, .blocked_by = {2, 3, 4},
         .unless_any = {Flag{&MyVar2::green_egg_clicked}, Flag{&MyVar2::yellow_egg_clicked},
                        Flag{&MyVar2::red_egg_clicked}, Flag{&MyVar2::blue_egg_clicked}}},
        {.items = {22}, .frame = 4, .blocked_by = {2, 3}, .on_open = [](GameDocument& d) { house(d).eggs_used_fun(); }},
    };
    return c;
}

}  // namespace et
