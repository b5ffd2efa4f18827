/*
 * Builds one small game from slot 1's pictures in two styles, so the same rooms and items can be
 * timed under both kinds of motion. The tables of spots and items become scene rows, the chosen
 * style adds its bar, transitions and saving rules, and the result is joined to a state object of
 * the same style. In play, the bell reads and advances a counter held in that state, which decides
 * the item handed out next.
 */
#include "bench_game.h"

#include <cstring>
#include <string>

#include "framework/game_flags.h"
#include "framework/game_state.h"
#include "framework/scene_view.h"
#include "games/slot1/art_places.h"
#include "platform/field_values.h"

namespace et::bench {

namespace {

// One row for each field: type, name and value. The list is expanded twice in BenchVar, once to
// declare the members and once to register them, so a row added here gets both.
#define ET_BENCHVAR_FIELDS(X) \
    X(int, lastFrame, 0)      \
    X(int, TopCount, 0)       \
    X(bool, HitClip, false)   \
    X(bool, DragClip, false)  \
    X(double, panelFrame, 1.0) \
    X(int, given, 0)

// The benchmark game's state; the instant build's is "BenchVar1" (store
// "benchgame1", keeping the inventory order), the faded build's "BenchVar2".
struct BenchVar final : StateClass<BenchVar> {
    ET_BENCHVAR_FIELDS(ET_DECLARE_FIELD)
    std::vector<int> array;

    explicit BenchVar(bool instant)
        : StateClass(instant ? "BenchVar1" : "BenchVar2", instant ? "benchgame1" : "benchgame2"),
          keeps_order_(instant) {
        FieldSet& set = fields_;
        ET_BENCHVAR_FIELDS(ET_REGISTER_FIELD)
        if (instant) set.add<std::vector<int>>("array", array, {});
    }
    // Non-null just for the instant build, the same condition under which the constructor
    // registers array; change the two together.
    std::vector<int>* order() override { return keeps_order_ ? &array : nullptr; }

private:
    bool keeps_order_;
};

// The items slot 1 draws, in the order the bell gives them.
constexpr int kItems[] = {1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                          21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

class Bell : public Clip {
public:
    explicit Bell(int most) : Clip(Timeline{.art = {{1, "slot1/bell_up"}}}), most_(most) {
        setFrameScript(1, [this] {
            handCursor = true;
            on(EventType::Tap, *this, "ring", [this](const Event&) { ring(); });
        });
    }

private:
    // Does nothing when no game hosts the clip or when given has reached most_. The count moves on
    // before subtakeInv runs: with given at 0 the tap passes item 1 and leaves 1, so the next tap
    // passes item 3. most_ is 12 or 24, within the 35 entries of kItems.
    void ring() {
        GameDocument* doc = hostedGame(*this);
        if (!doc) return;
        int& given = doc->stateAs<BenchVar>().given;
        if (given >= most_) return;
        doc->subtakeInv(kItems[given++]);
    }
    int most_;
};

Point lookAt(const std::string& key) {
    const Rect b = layoutBox(slot1_art::kLayout, key);
    return {b.x, b.y};
}

struct SpotArt {
    const char* scene;
    int k;
    const char* state;
};
constexpr SpotArt kSpots[] = {
    {"main", 1, "closed"}, {"main", 2, "bare"},   {"main", 3, "closed"}, {"main", 4, "closed"},
    {"f1", 1, "bird"},     {"f1", 2, "closed"},   {"f1", 3, "locked"},   {"f1", 4, "locked"},
    {"f1", 5, "closed"},   {"f2", 1, "closed"},   {"f2", 2, "closed"},   {"f2", 3, "stuck"},
    {"f2", 4, "closed"},   {"f2", 5, "closed"},   {"f2", 6, "closed"},   {"f3", 1, "closed"},
    {"f3", 2, "dark"},     {"f3", 3, "closed"},   {"f3", 4, "closed"},
};

GameContent benchContent(Style style, int bar_slots) {
    GameContent c;
    c.scenes = {{.label = "main", .right = "f1"},
                {.label = "f1", .right = "f2", .left = "main"},
                {.label = "f2", .right = "f3", .left = "f1"},
                {.label = "f3", .left = "f2"}};
    for (const SpotArt& s : kSpots) {
        const std::string base = std::string(s.scene) + "_m" + std::to_string(s.k);
        const Point at = lookAt(base + ".look");
        // Each scene named in kSpots needs a row above, because the search result is dereferenced
        // at once. The entry main, 1, closed gives the base main_m1, the place main_m1.look and
        // the picture slot1/spot_main_m1_closed.
        SceneRow& row = *std::find_if(c.scenes.begin(), c.scenes.end(), [&](const SceneRow& r) { return r.label == s.scene; });
        row.spots.push_back({.number = s.k, .x = at.x, .y = at.y,
                             .art = {"slot1/spot_" + base + "_" + s.state, "slot1/close_" + base + "_" + s.state}});
    }
    // bar_slots is captured by value because make can run after this function has returned.
    c.scenes[0].extras.push_back(Placement{.name = "bell", .make = [bar_slots] { return std::make_unique<Bell>(bar_slots); },
                                           .x = 820, .y = 470});
    for (int id : kItems) c.items.push_back({.id = id, .art = "slot1/item_" + std::to_string(id)});
    // The last two arguments multiply to the slot count that benchLayout passes in, 4 x 6 = 24 or
    // 4 x 3 = 12, which is also the bell's limit.
    c.bar = style == Style::Instant ? verticalBar(6, 84, 4, 6) : horizontalBar(260, 490, 4, 3);
    c.panel = {.x = 240, .y = 120, .art = {"", "slot1/panel_3_locked", "slot1/panel_4_closed"}, .close_x = 424, .close_y = 100};
    c.close_ups = {{.items = {1}, .frame = 2, .blocked_by = {3}}, {.items = {3}, .frame = 3, .blocked_by = {2}}};
    return c;
}

GameLayout benchLayout(Style style) {
    const bool faded = style == Style::Faded;
    const int slots = faded ? 12 : 24;
    return GameLayout{
        .art_dir = "slot1",
        .transition = faded ? Transition::Fade : Transition::Cut,
        .bar_motion = faded ? BarMotion::Slide : BarMotion::Page,
        .panel_persistence = faded ? PanelPersistence::Saved : PanelPersistence::NotSaved,
        .scene_arrows = faded ? SceneArrows::RightAndBack : SceneArrows::LeftAndRight,
        .content = benchContent(style, slots),
        .total = 37,
        .arrow_sound = faded ? "button" : "Button",
        .save_at_pick_up = faded,
        .flags_on_instructions = faded,
        .clue_reset = !faded,
        .panel_close_wait_ms = faded ? 500 : 300,
        .score_box = layoutBox(slot1_art::kLayout, "final.score"),
    };
}

}  // namespace

// One style picks both layout and state, so array is registered exactly when the layout is the
// instant one. The document takes ownership of the state.
std::unique_ptr<GameDocument> makeBenchGame(Style style, Stores& stores) {
    return std::make_unique<GameDocument>(benchLayout(style), std::make_unique<BenchVar>(style == Style::Instant),
                                          stores);
}

// Built on the first call and kept until the program ends, so callers may hold its address. The
// blank first entry puts the instant build at index 1 and the faded one at 2. The names repeat
// those in BenchVar's constructor.
const std::vector<SlotGame>& benchGames() {
    static const std::vector<SlotGame> games = {
        SlotGame{},
        SlotGame{"BenchVar1", "benchgame1", [] { return std::make_unique<BenchVar>(true); },
                 [](Stores& stores) { return makeBenchGame(Style::Instant, stores); }},
        SlotGame{"BenchVar2", "benchgame2", [] { return std::make_unique<BenchVar>(false); },
                 [](Stores& stores) { return makeBenchGame(Style::Faded, stores); }},
    };
    return games;
}

}  // namespace et::bench
