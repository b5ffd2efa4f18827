#include "bench_game.h"

#include <cstring>
#include <string>

#include "framework/scene_view.h"
#include "framework/shell_host.h"
#include "games/slot1/art_places.h"
#include "platform/fields.h"

namespace et::bench {

namespace {

#define ET_BENCHVAR_FIELDS(X) \
    X(int, lastFrame, 0)      \
    X(int, TopCount, 0)       \
    X(bool, HitClip, false)   \
    X(bool, DragClip, false)  \
    X(double, panelFrame, 1.0) \
    X(int, given, 0)

template <int Slot>
struct BenchVar {
    ET_BENCHVAR_FIELDS(ET_DECLARE_STATIC_FIELD)
    static inline std::vector<int> array;
    static inline Store* so = nullptr;
    static FieldSet& fields() {
        static FieldSet set = [] {
            FieldSet set;
            ET_BENCHVAR_FIELDS(ET_REGISTER_FIELD)
            if constexpr (Slot == 1) set.add<std::vector<int>>("array", array, {});
            return set;
        }();
        return set;
    }
    static void reset_fun() { fields().resetAll(); }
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
    void ring() {
        ShellHost* shell = shellOf(*this);
        GameDocument* doc = shell ? shell->hostedGame() : nullptr;
        if (!doc) return;
        FieldSet& state = *doc->layout().state.fields;
        const int given = state.get("given")->get<int>();
        if (given >= most_) return;
        state.set("given", given + 1);
        doc->subtakeInv(kItems[given]);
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
        SceneRow& row = *std::find_if(c.scenes.begin(), c.scenes.end(), [&](const SceneRow& r) { return r.label == s.scene; });
        row.spots.push_back({.number = s.k, .x = at.x, .y = at.y,
                             .art = {"slot1/spot_" + base + "_" + s.state, "slot1/close_" + base + "_" + s.state}});
    }
    c.scenes[0].extras.push_back(Placement{.name = "bell", .make = [bar_slots] { return std::make_unique<Bell>(bar_slots); },
                                           .x = 820, .y = 470});
    for (int id : kItems) c.items.push_back({.id = id, .art = "slot1/item_" + std::to_string(id)});
    c.bar = style == Style::Instant ? verticalBar(6, 84, 4, 6) : horizontalBar(260, 490, 4, 3);
    c.panel = {.x = 240, .y = 120, .art = {"", "slot1/panel_3_locked", "slot1/panel_4_closed"}, .close_x = 424, .close_y = 100};
    c.close_ups = {{.items = {1}, .frame = 2, .blocked_by = {3}}, {.items = {3}, .frame = 3, .blocked_by = {2}}};
    return c;
}

template <class Var>
GameLayout benchLayout(Style style, const char* store) {
    const int slots = style == Style::Instant ? 24 : 12;
    return GameLayout{
        .art_dir = "slot1",
        .style = style,
        .content = benchContent(style, slots),
        .total = 37,
        .store_name = store,
        .state = StateBinding{.fields = &Var::fields(), .so = &Var::so, .TopCount = &Var::TopCount,
                              .HitClip = &Var::HitClip, .lastFrame = &Var::lastFrame,
                              .array = style == Style::Instant ? &Var::array : nullptr,
                              .DragClip = &Var::DragClip, .panelFrame = &Var::panelFrame,
                              .reset_fun = &Var::reset_fun},
        .score_box = layoutBox(slot1_art::kLayout, "final.score"),
    };
}

}  // namespace

std::unique_ptr<GameDocument> makeBenchGame(Style style) {
    return style == Style::Instant ? std::make_unique<GameDocument>(benchLayout<BenchVar<1>>(style, "benchgame1"))
                                   : std::make_unique<GameDocument>(benchLayout<BenchVar<2>>(style, "benchgame2"));
}

const std::vector<SlotGame>& benchGames() {
    static const std::vector<SlotGame> games = {
        SlotGame{},
        SlotGame{"BenchVar1", &BenchVar<1>::fields, &BenchVar<1>::reset_fun, &BenchVar<1>::so, "benchgame1",
                 [] { return makeBenchGame(Style::Instant); }},
        SlotGame{"BenchVar2", &BenchVar<2>::fields, &BenchVar<2>::reset_fun, &BenchVar<2>::so, "benchgame2",
                 [] { return makeBenchGame(Style::Faded); }},
    };
    return games;
}

}  // namespace et::bench
